// Every module window as the side bar opens it, so a module added to the catalog is checked too:
// group boxes drawn as the layouts assume, labels clear of their controls and level with the
// text beside them, and window icons that stand out of the title bar.

#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>

#include "support/gui_test_support.h"

using namespace pulsaris;
using namespace pulsaris::testing;

namespace {

// Space a label's text keeps from a control beside it, in pixels: at 2 the text reads as
// touching. Above or below a control the text's line box, which holds the line's own spacing,
// must only not touch it.
constexpr int kSpaceBeside = 3;
constexpr int kSpaceAboveOrBelow = 1;
// A label beside a control is the control's label up to this far from it.
constexpr int kRowReach = 32;
// A title-bar icon is made out by its body: this share of its square at least differs visibly
// from the bar, by more than kVisibleDifference in a colour channel.
constexpr double kIconBody = 0.4;
constexpr int kVisibleDifference = 40;

QRect InWindow(const QWidget* widget, const QWidget* window) {
  return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

// The widgets the layout places: the window's own children and those of its group boxes.
QList<QWidget*> LayoutWidgets(QWidget* window) {
  QList<QWidget*> widgets;
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    QWidget* parent = widget->parentWidget();
    const bool placed =
        parent == window || (qobject_cast<QGroupBox*>(parent) && window->isAncestorOf(parent));
    if (placed && !widget->isWindow()) widgets << widget;
  }
  return widgets;
}

// What a label's text must keep clear of: every placed widget but labels and the group boxes
// that hold the label.
QList<QWidget*> Obstacles(QWidget* window, const QLabel* label) {
  QList<QWidget*> obstacles = LayoutWidgets(window);
  obstacles.removeIf([label](QWidget* widget) {
    return qobject_cast<QLabel*>(widget) || widget->isAncestorOf(label);
  });
  return obstacles;
}

QList<QLabel*> Labels(QWidget* window) {
  QList<QLabel*> labels;
  for (QWidget* widget : LayoutWidgets(window)) {
    auto* label = qobject_cast<QLabel*>(widget);
    if (label && !label->text().isEmpty()) labels << label;
  }
  return labels;
}

// Where a plain-text label draws its text, in the label's coordinates.
QRect LabelText(const QLabel* label) {
  const QFontMetrics metrics = label->fontMetrics();
  const int margin = label->margin();
  QRect area = label->contentsRect().adjusted(margin, margin, -margin, -margin);
  int indent = label->indent();
  if (indent < 0) indent = label->frameWidth() > 0 ? metrics.horizontalAdvance(u'x') / 2 : 0;
  const Qt::Alignment alignment =
      QStyle::visualAlignment(label->layoutDirection(), label->alignment());
  if (alignment & Qt::AlignLeft) area.setLeft(area.left() + indent);
  if (alignment & Qt::AlignRight) area.setRight(area.right() - indent);
  if (alignment & Qt::AlignTop) area.setTop(area.top() + indent);
  if (alignment & Qt::AlignBottom) area.setBottom(area.bottom() - indent);
  const int flags = int(alignment) | (label->wordWrap() ? Qt::TextWordWrap : 0);
  return label->style()->itemTextRect(metrics, area, flags, label->isEnabled(), label->text());
}

bool SingleLine(const QLabel* label) {
  return LabelText(label).height() < 2 * label->fontMetrics().height();
}

bool RowsMeet(const QRect& a, const QRect& b) {
  return a.top() <= b.bottom() && b.top() <= a.bottom();
}
bool ColumnsMeet(const QRect& a, const QRect& b) {
  return a.left() <= b.right() && b.left() <= a.right();
}

// The space a label's text lacks from a control: positive when it is too close.
int SpaceLacking(const QRect& text, const QRect& control) {
  if (RowsMeet(text, control) && ColumnsMeet(text, control)) return kSpaceBeside + 1;
  if (RowsMeet(text, control)) {
    const int gap = std::max(control.left() - text.right(), text.left() - control.right()) - 1;
    return kSpaceBeside - gap;
  }
  if (ColumnsMeet(text, control)) {
    const int gap = std::max(control.top() - text.bottom(), text.top() - control.bottom()) - 1;
    return kSpaceAboveOrBelow - gap;
  }
  return 0;
}

// The baseline of the text a control shows, in window coordinates, or nothing for a control
// that shows no one-line text.
std::optional<int> TextBaseline(QWidget* control, const QWidget* window) {
  const QFontMetrics metrics = control->fontMetrics();
  if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    const QRect cursor = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    return edit->mapTo(window, QPoint(0, cursor.top() + metrics.ascent())).y();
  }
  if (auto* list = qobject_cast<QComboBox*>(control); list && !list->isEditable()) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.currentText = list->currentText();
    option.frame = list->hasFrame();
    option.subControls = QStyle::SC_All;
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, list);
    const QRect text = list->style()->itemTextRect(metrics, field.adjusted(1, 0, -1, 0),
                                                   Qt::AlignLeft | Qt::AlignVCenter,
                                                   list->isEnabled(), option.currentText);
    return list->mapTo(window, QPoint(0, text.top() + metrics.ascent())).y();
  }
  return std::nullopt;
}

QStyleOptionGroupBox GroupBoxOption(const QGroupBox* box) {
  QStyleOptionGroupBox option;
  option.initFrom(box);
  option.text = box->title();
  option.lineWidth = 1;
  option.textAlignment = box->alignment();
  option.subControls = QStyle::SC_GroupBoxFrame;
  if (!box->title().isEmpty()) option.subControls |= QStyle::SC_GroupBoxLabel;
  if (box->isFlat()) option.features |= QStyleOptionFrame::Flat;
  return option;
}

QRect StyleRect(const QGroupBox* box, QStyle::SubControl part) {
  const QStyleOptionGroupBox option = GroupBoxOption(box);
  return box->style()->subControlRect(QStyle::CC_GroupBox, &option, part, box);
}

// The group box alone, children left out, as it paints itself.
QImage Painted(QGroupBox* box) {
  QImage image(box->size(), QImage::Format_RGB32);
  image.fill(box->palette().color(box->backgroundRole()));
  box->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
  return image;
}

// The first row, from the top down, that differs from the row above it in a column away from the
// caption and the side lines: the frame's top line as drawn.
int TopLineDrawn(const QImage& image, const QRect& caption) {
  int bestStart = 0;
  int bestLength = 0;
  for (int x = 4, start = 4; x <= image.width() - 4; ++x) {
    const bool free = x < image.width() - 4 &&
                      (caption.isNull() || x < caption.left() - 1 || x > caption.right() + 1);
    if (!free) {
      if (x - start > bestLength) {
        bestStart = start;
        bestLength = x - start;
      }
      start = x + 1;
    }
  }
  const int x = bestStart + bestLength / 2;
  for (int y = 1; y < image.height(); ++y) {
    if (image.pixel(x, y) != image.pixel(x, y - 1)) return y;
  }
  return -1;
}

bool DiffersVisibly(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                   std::abs(qBlue(a) - qBlue(b))}) > kVisibleDifference;
}

}  // namespace

class TestWindowLayout : public MainWindowTest {
  Q_OBJECT

 private:
  std::map<QString, ModuleWindow*> windows_;  // by side-bar caption

  ModuleWindow* Window(const QString& name) const { return windows_.at(name); }

  void OpenEveryModule() {
    QList<QToolButton*> buttons =
        form->findChild<QWidget*>(QStringLiteral("mxOutlookBar1"))->findChildren<QToolButton*>();
    for (QToolButton* button : buttons) {
      button->click();
      QMdiSubWindow* child = form->ClientArea()->activeSubWindow();
      QVERIFY2(child, qPrintable(button->text()));
      windows_[button->text()] = qobject_cast<ModuleWindow*>(child->widget());
    }
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // Edits place their text as they paint.
    for (const auto& [name, window] : windows_) window->parentWidget()->grab();
  }

  template <class Widget>
  void RowsForEach(const std::function<QList<Widget*>(QWidget*)>& widgets) {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    for (const auto& [name, window] : windows_) {
      for (Widget* widget : widgets(window)) {
        QTest::addRow("%s/%s", qPrintable(name), qPrintable(widget->objectName()))
            << name << widget->objectName();
      }
    }
  }

 private slots:
  void initTestCase() {
    PrepareGuiTest();
    QVERIFY(ShowMainWindow());
    OpenEveryModule();
    QVERIFY(windows_.size() >= 5);
  }
  void cleanupTestCase() { CloseMainWindow(); }

  // The style's answer is where the lines are drawn: the checks below rely on it.
  void groupBoxFrameDrawnWhereTheStyleSays_data() {
    RowsForEach<QGroupBox>([](QWidget* window) { return window->findChildren<QGroupBox*>(); });
  }
  void groupBoxFrameDrawnWhereTheStyleSays() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    auto* box = Find<QGroupBox>(Window(window), qPrintable(name));
    const QRect frame = StyleRect(box, QStyle::SC_GroupBoxFrame);
    QCOMPARE(TopLineDrawn(Painted(box), StyleRect(box, QStyle::SC_GroupBoxLabel)), frame.top());
  }

  // The caption sits on the top line: the line runs through the caption's text height.
  void groupBoxCaptionOnTheTopLine_data() {
    RowsForEach<QGroupBox>([](QWidget* window) {
      QList<QGroupBox*> boxes = window->findChildren<QGroupBox*>();
      boxes.removeIf([](QGroupBox* box) { return box->title().isEmpty(); });
      return boxes;
    });
  }
  void groupBoxCaptionOnTheTopLine() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    auto* box = Find<QGroupBox>(Window(window), qPrintable(name));
    const QRect frame = StyleRect(box, QStyle::SC_GroupBoxFrame);
    const QRect caption = StyleRect(box, QStyle::SC_GroupBoxLabel);
    QVERIFY2(caption.top() < frame.top() && frame.top() < caption.bottom(),
             qPrintable(QStringLiteral("caption rows %1-%2, top line %3")
                            .arg(caption.top())
                            .arg(caption.bottom())
                            .arg(frame.top())));
    const int textWidth = box->fontMetrics().horizontalAdvance(box->title());
    QVERIFY2(caption.width() >= textWidth && box->rect().contains(caption),
             qPrintable(QStringLiteral("caption %1 px wide at %2 in a box %3 px wide")
                            .arg(textWidth)
                            .arg(caption.left())
                            .arg(box->width())));
  }

  // No control stands on or crosses a frame line, nor the caption.
  void groupBoxChildrenInsideTheFrame_data() {
    RowsForEach<QWidget>([](QWidget* window) {
      QList<QWidget*> children = LayoutWidgets(window);
      children.removeIf(
          [](QWidget* widget) { return !qobject_cast<QGroupBox*>(widget->parentWidget()); });
      return children;
    });
  }
  void groupBoxChildrenInsideTheFrame() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    auto* child = Find<QWidget>(Window(window), qPrintable(name));
    auto* box = qobject_cast<QGroupBox*>(child->parentWidget());
    const QRect frame = StyleRect(box, QStyle::SC_GroupBoxFrame);
    const QRect caption = StyleRect(box, QStyle::SC_GroupBoxLabel);
    // Inside the lines, which are two pixels thick.
    const QRect inside = frame.adjusted(2, 2, -2, -2);
    QVERIFY2(inside.contains(child->geometry()) && !caption.intersects(child->geometry()),
             qPrintable(QStringLiteral("%1 at %2,%3 %4x%5; inside the frame: %6,%7 to %8,%9")
                            .arg(name)
                            .arg(child->x())
                            .arg(child->y())
                            .arg(child->width())
                            .arg(child->height())
                            .arg(inside.left())
                            .arg(inside.top())
                            .arg(inside.right())
                            .arg(inside.bottom())));
  }

  void labelTextFitsItsLabel_data() { RowsForEach<QLabel>(Labels); }
  void labelTextFitsItsLabel() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    auto* label = Find<QLabel>(Window(window), qPrintable(name));
    const QRect text = LabelText(label);
    QVERIFY2(label->rect().contains(text),
             qPrintable(QStringLiteral("text %1x%2 at %3,%4 in a label %5x%6")
                            .arg(text.width())
                            .arg(text.height())
                            .arg(text.left())
                            .arg(text.top())
                            .arg(label->width())
                            .arg(label->height())));
  }

  void labelTextClearOfControls_data() { RowsForEach<QLabel>(Labels); }
  void labelTextClearOfControls() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    ModuleWindow* module = Window(window);
    auto* label = Find<QLabel>(module, qPrintable(name));
    const QRect text = LabelText(label).translated(label->mapTo(module, QPoint(0, 0)));
    QStringList tooClose;
    for (QWidget* control : Obstacles(module, label)) {
      const int lacking = SpaceLacking(text, InWindow(control, module));
      if (lacking > 0) {
        tooClose << QStringLiteral("%1 (%2 px short)").arg(control->objectName()).arg(lacking);
      }
    }
    QVERIFY2(tooClose.isEmpty(), qPrintable(tooClose.join(QStringLiteral(", "))));
  }

  // A one-line label beside a control that shows text: both texts on one baseline.
  void labelLevelWithTheTextBesideIt_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("control");
    for (const auto& [caption, window] : windows_) {
      for (QLabel* label : Labels(window)) {
        if (!SingleLine(label)) continue;
        const QRect text = LabelText(label).translated(label->mapTo(window, QPoint(0, 0)));
        QWidget* nearest = nullptr;
        int nearestGap = 0;
        for (QWidget* control : Obstacles(window, label)) {
          const QRect place = InWindow(control, window);
          const bool sameGroup = control->parentWidget() == label->parentWidget();
          if (!RowsMeet(text, place) || !sameGroup || !control->isVisibleTo(window) ||
              !TextBaseline(control, window)) {
            continue;
          }
          const int gap = std::max(place.left() - text.right(), text.left() - place.right());
          if (gap > kRowReach) continue;
          if (!nearest || gap < nearestGap) {
            nearest = control;
            nearestGap = gap;
          }
        }
        if (!nearest) continue;
        QTest::addRow("%s/%s", qPrintable(caption), qPrintable(label->objectName()))
            << caption << label->objectName() << nearest->objectName();
      }
    }
  }
  void labelLevelWithTheTextBesideIt() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, control);
    ModuleWindow* module = Window(window);
    auto* label = Find<QLabel>(module, qPrintable(name));
    const int labelBaseline =
        label->mapTo(module, QPoint(0, LabelText(label).top() + label->fontMetrics().ascent())).y();
    const std::optional<int> controlBaseline =
        TextBaseline(Find<QWidget>(module, qPrintable(control)), module);
    QVERIFY(controlBaseline);
    QVERIFY2(std::abs(labelBaseline - *controlBaseline) <= 1,
             qPrintable(QStringLiteral("label's baseline at %1, %2's at %3")
                            .arg(labelBaseline)
                            .arg(control)
                            .arg(*controlBaseline)));
  }

  // Drawn for the screen's pixels: a 16-pixel icon on a screen at twice the scale has 32.
  void windowIconSharpAtEveryScale_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<qreal>("scale");
    for (const auto& [name, window] : windows_) {
      QTest::addRow("%s x1", qPrintable(name)) << name << qreal(1);
      QTest::addRow("%s x2", qPrintable(name)) << name << qreal(2);
    }
  }
  void windowIconSharpAtEveryScale() {
    QFETCH(QString, window);
    QFETCH(qreal, scale);
    const QPixmap icon = Window(window)->windowIcon().pixmap(QSize(16, 16), scale);
    QCOMPARE(icon.size(), QSize(16, 16) * scale);
    QCOMPARE(icon.deviceIndependentSize(), QSizeF(16, 16));
  }

  void titleBarIconStandsOut_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("active");
    for (const auto& [name, window] : windows_) {
      QTest::addRow("%s active", qPrintable(name)) << name << true;
      QTest::addRow("%s inactive", qPrintable(name)) << name << false;
    }
  }
  void titleBarIconStandsOut() {
    QFETCH(QString, window);
    QFETCH(bool, active);
    auto* child = qobject_cast<QMdiSubWindow*>(Window(window)->parentWidget());
    QMdiSubWindow* other = nullptr;
    for (QMdiSubWindow* each : form->ClientArea()->subWindowList()) {
      if (each != child) other = each;
    }
    QVERIFY(other);
    form->ClientArea()->setActiveSubWindow(active ? child : other);
    QCOMPARE(form->ClientArea()->activeSubWindow() == child, active);

    QStyleOptionTitleBar option;
    option.initFrom(child);
    option.titleBarFlags = child->windowFlags();
    option.titleBarState = active ? Qt::WindowActive : Qt::WindowNoState;
    option.icon = child->windowIcon();
    option.subControls = QStyle::SC_All;
    option.rect.setHeight(child->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, child));
    const QRect icon = child->style()->subControlRect(QStyle::CC_TitleBar, &option,
                                                      QStyle::SC_TitleBarSysMenu, child);
    QVERIFY(!icon.isEmpty());
    const QImage bar = child->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal scale = bar.devicePixelRatio();
    const int size = std::min(icon.width(), icon.height());
    const QRect square(icon.center().x() - size / 2, icon.center().y() - size / 2, size, size);
    int body = 0;
    for (int y = int(square.top() * scale); y <= int((square.bottom() + 1) * scale) - 1; ++y) {
      // The bar's own colour on this row, beside the icon.
      const QRgb ground = bar.pixel(int((icon.right() + 3) * scale), y);
      for (int x = int(square.left() * scale); x <= int((square.right() + 1) * scale) - 1; ++x) {
        if (DiffersVisibly(bar.pixel(x, y), ground)) ++body;
      }
    }
    const double share = body / (size * size * scale * scale);
    QVERIFY2(share >= kIconBody,
             qPrintable(QStringLiteral("%1 % of the icon shows").arg(share * 100, 0, 'f', 1)));
  }
};

PULSARIS_OFFSCREEN_TEST_MAIN(TestWindowLayout)
#include "tst_window_layout.moc"
