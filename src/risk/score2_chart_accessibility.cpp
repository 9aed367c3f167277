/*
 * Presents the risk chart view to screen readers as a table of cells. ChartTableAccessible wraps
 * the view widget and makes one ChartCellAccessible per table index on demand. It registers each
 * cell with QAccessible and keeps its id until the table interface is destroyed. Both read the
 * chart through ChartOf, which calls the view's Picture() and so can recompute an outdated
 * picture. Without a chart the table has no rows, columns or children. PlaceAt, RowOf and ColumnOf
 * convert between table coordinates and chart places, so the table follows the painted order.
 */
#include "risk/score2_chart_accessibility.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QWindow>

#include "risk/score2_chart_view.h"
#include "widgets/controls/accessible_factory.h"
#include "widgets/qt_text.h"

namespace pulsaris {

namespace {

// Each age band gives one row per systolic band; the columns hold the non-HDL bands twice,
// non-smokers first.
constexpr int kRows = kChartAgeBands * kChartSystolicBands;
constexpr int kColumns = 2 * kChartNonHdlBands;

// A row and column of the table as a cell of the chart.
TScore2ChartPlace PlaceAt(int row, int column) {
  // Age and systolic bands are counted from the bottom of the chart, so row 0 is the oldest band
  // at its highest pressure, and within a band the row remainder steps the pressure down.
  return {column / kChartNonHdlBands, kChartAgeBands - 1 - row / kChartSystolicBands,
          kChartSystolicBands - 1 - row % kChartSystolicBands, column % kChartNonHdlBands};
}

// Inverse of PlaceAt for rows, which focusChild needs to find the patient's cell.
int RowOf(const TScore2ChartPlace& place) {
  return (kChartAgeBands - 1 - place.age) * kChartSystolicBands + kChartSystolicBands - 1 -
         place.systolic;
}

int ColumnOf(const TScore2ChartPlace& place) {
  return place.smoker * kChartNonHdlBands + place.nonHdl;
}

// Null when the view is gone or its picture has no chart; the call can recompute an outdated
// picture through Picture().
const TScore2Chart* ChartOf(const Score2ChartView* view) {
  if (!view) return nullptr;
  const auto& chart = view->Picture().chart;
  return chart ? &*chart : nullptr;
}

// A cell is only a row and column of a view, not a QObject. Its QPointer turns null once the view
// is destroyed; isValid is then false, and geometry, text and parent come back empty. Text and
// state are looked up on each call, so one interface serves whatever the chart shows.
class ChartCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  ChartCellAccessible(Score2ChartView* view, int row, int column)
      : view_(view), row_(row), column_(column) {}

  bool isValid() const override { return view_ != nullptr; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }

  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return view_ ? QAccessible::queryAccessibleInterface(view_) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

  QString text(QAccessible::Text kind) const override {
    const TScore2Chart* chart = ChartOf(view_);
    if (!chart) return {};
    const TScore2ChartPlace place = PlaceAt(row_, column_);
    if (kind == QAccessible::Name) return Text(ChartCellName(chart->Cell(place)));
    if (kind == QAccessible::Description) return Text(ChartCellDescription(*chart, place));
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    if (!view_) return {};
    // ChartCellRect is in the view's logical coordinates, so only the top-left corner is mapped to
    // the screen and the size is kept.
    const QRect area = ChartCellRect(PlaceAt(row_, column_)).toAlignedRect();
    return {view_->mapToGlobal(area.topLeft()), area.size()};
  }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.readOnly = true;
    const TScore2Chart* chart = ChartOf(view_);
    // Without a chart every cell counts as invisible, even while the view is shown.
    state.invisible = !chart || !view_->isVisible();
    // Only the patient's place is focused, and only while the view has keyboard focus, as in the
    // table's focusChild.
    state.focused = chart && view_->hasFocus() && chart->patient == PlaceAt(row_, column_);
    return state;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableCellInterface) {
      return static_cast<QAccessibleTableCellInterface*>(this);
    }
    return nullptr;
  }

  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return column_; }
  int rowIndex() const override { return row_; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

  const Score2ChartView* View() const { return view_; }

 private:
  QPointer<Score2ChartView> view_;
  int row_;
  int column_;
};

// cells_ maps a child index to the registered id of its cell, so repeated child() calls for one
// index give the same interface.
class ChartTableAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit ChartTableAccessible(Score2ChartView* view)
      : QAccessibleWidget(view, QAccessible::Table) {}
  ~ChartTableAccessible() override {
    // Cells made by child() are registered with QAccessible; deleting them by id here ends their
    // lifetime with the table.
    for (QAccessible::Id id : std::as_const(cells_)) QAccessible::deleteAccessibleInterface(id);
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  // Without cells, the description says why.
  QString text(QAccessible::Text kind) const override {
    if (kind != QAccessible::Description) return QAccessibleWidget::text(kind);
    const TChartPicture& picture = View()->Picture();
    if (!picture.chart) return picture.message;
    // With a chart, the outside note, when present, follows the title after a full stop.
    return picture.outsideNote.isEmpty()
               ? picture.title
               : picture.title + QStringLiteral(". ") + picture.outsideNote;
  }

  // Zero without a chart, since rowCount and columnCount are then 0, so child() and cellAt reject
  // every index.
  int childCount() const override { return rowCount() * columnCount(); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    if (const auto found = cells_.constFind(index); found != cells_.constEnd()) {
      return QAccessible::accessibleInterface(*found);
    }
    // Indices are row-major: index = row * kColumns + column.
    auto* cell = new ChartCellAccessible(View(), index / kColumns, index % kColumns);
    cells_.insert(index, QAccessible::registerAccessibleInterface(cell));
    return cell;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const auto* cell = dynamic_cast<const ChartCellAccessible*>(child);
    // Cells of another view, interfaces of another type, and any lookup while there is no chart
    // all give -1.
    if (!cell || cell->View() != View() || !ChartOf(View())) return -1;
    return cell->rowIndex() * kColumns + cell->columnIndex();
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const TScore2Chart* chart = ChartOf(View());
    if (!chart) return nullptr;
    // Every cell is tested until one contains the point, so gaps, axes and the legend give null.
    const QPointF point = View()->mapFromGlobal(QPoint(x, y));
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        if (ChartCellRect(PlaceAt(row, column)).contains(point)) return cellAt(row, column);
      }
    }
    return nullptr;
  }
  // The patient's cell has the focus while the chart has it.
  QAccessibleInterface* focusChild() const override {
    const TScore2Chart* chart = ChartOf(View());
    if (!chart || !View()->hasFocus()) return nullptr;
    return cellAt(RowOf(chart->patient), ColumnOf(chart->patient));
  }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
    return child(row * kColumns + column);
  }
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QString columnDescription(int column) const override {
    if (column < 0 || column >= columnCount()) return {};
    // Row 0 only serves to reach the column's smoker and non-HDL band, which do not depend on the
    // row.
    const TScore2ChartPlace place = PlaceAt(0, column);
    return Text(ChartColumnText(place.smoker, place.nonHdl));
  }
  QString rowDescription(int row) const override {
    if (row < 0 || row >= rowCount()) return {};
    const TScore2ChartPlace place = PlaceAt(row, 0);
    return Text(ChartRowText(place.age, place.systolic));
  }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return ChartOf(View()) ? kColumns : 0; }
  int rowCount() const override { return ChartOf(View()) ? kRows : 0; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  // Cells stand for places, not values: they stay valid whatever the chart shows.
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  Score2ChartView* View() const { return static_cast<Score2ChartView*>(widget()); }

  // Mutable because the const child() creates and records cells.
  mutable QHash<int, QAccessible::Id> cells_;
};

}  // namespace

// Binds ChartTableAccessible to Score2ChartView widgets through the shared factory helper.
void InstallChartAccessibility() {
  InstallAccessibleInterface<Score2ChartView, ChartTableAccessible>();
}

}  // namespace pulsaris
