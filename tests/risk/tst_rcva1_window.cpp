#include <QAction>
#include <QGroupBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

#include "core/numeric_text.h"
#include "risk/rcva1_window.h"
#include "support/gui_test_support.h"
#include "support/marks_test_support.h"
#include "support/module_window_fixture.h"
#include "widgets/controls/choice_controls.h"
#include "widgets/controls/edit.h"

using namespace pulsaris;
using namespace pulsaris::testing;

namespace {
// Texts the window shows or reports, built from UTF-8 because of their accents.
const QString kUnder1 = QString::fromUtf8("inférieur à 1%");
const QString kInvalid = QString::fromUtf8("Opération en virgule flottante incorrecte.");
const QString kOverflow = QString::fromUtf8("Débordement en virgule flottante.");
const QString kHeadline = QStringLiteral("CHD(MI and Coronary Death) Risk Prediction");
}  // namespace

class TestRcva1Window : public ModuleWindowTest<Tfrcva1> {
  Q_OBJECT

 public:
  // Hands the fixture the main form's RCV1Click member; every slot below then works on the
  // fixture's window, form and dialogs.
  TestRcva1Window() : ModuleWindowTest(&TForm1::RCV1Click) {}

 private:
  // The result as displayed in the risk edit, read by control name.
  QString Result() const { return Shown("risk"); }

 private slots:
  // Its menu entry, side-bar button and caption, and where the keyboard starts.
  void offeredByTheMainWindow() {
    QCOMPARE(HowTheMainWindowOffers(TModule::Rcv1),
             (QStringList{"RCV I", "RCV | Risque cardio vasculaire I - Framingham",
                          "RCV I | Risque cardio vasculaire I - Framingham", "duree"}));
  }

  void opensWithTheLayoutValues() {
    QCOMPARE(window->windowTitle(), QStringLiteral("RCV I"));
    QCOMPARE(window->size(), QSize(341, 346));
    QCOMPARE(Find<QGroupBox>(window, "GroupBox1")->title(), QStringLiteral("Facteurs de risque"));
    // Opening must leave '.' as the decimal separator, which the lipid texts below are typed with.
    QCOMPARE(DecimalSeparator(), '.');
    const QStringList texts{Shown("Edit1"),
                            Shown("Edit2"),
                            Shown("Edit3"),
                            Shown("Edit4"),
                            ListNamed("sexe")->currentText(),
                            ListNamed("ComboBox2")->currentText(),
                            ListNamed("ComboBox3")->currentText(),
                            ListNamed("duree")->currentText()};
    QCOMPARE(texts, (QStringList{"70", "1.30", "0.6", "119", "Homme", "Pas de traitement",
                                 "Non Fumeur", "10 ans"}));
    // Pressure starts at 119, below where the treatment list is enabled, so the list opens
    // disabled.
    QVERIFY(!ListNamed("ComboBox2")->isEnabled());
    QVERIFY(Find<QLineEdit>(window, "risk")->isReadOnly());
    QVERIFY(Find<QLineEdit>(window, "risk")->font().bold());
    QCOMPARE(Result(), QStringLiteral("9%"));
    // The spin boxes' writes as the window became visible filled age and pressure.
    QCOMPARE(window->Worksheet().Cell(0, 1), std::string("4.2485"));
    QCOMPARE(window->Worksheet().Cell(0, 4), std::string("4.7791"));
    QCOMPARE(window->Worksheet().Cell(0, 5), std::string("0"));
    QVERIFY(dialogs->errors.isEmpty());
  }

  // Picks a woman first, so 2% after both the menu action and the side-bar click shows that both
  // reused the open window instead of a fresh one at 9%. After closing, the reference is cleared
  // and the button builds a new window back at its opening values.
  void opensOnceFromTheMenuAndTheSideBar() {
    PickWithKeys("sexe", 1);
    QCOMPARE(Result(), QStringLiteral("2%"));
    form->findChild<QAction*>("RCV1")->trigger();
    QTest::mouseClick(form->findChild<QToolButton*>("Button1"), Qt::LeftButton);
    QCOMPARE(form->ClientArea()->subWindowList().size(), 1);
    QCOMPARE(form->ClientArea()->activeSubWindow()->widget(), window);
    QCOMPARE(Result(), QStringLiteral("2%"));
    form->ModuleReference(TModule::Rcv1)->close();
    QCOMPARE(form->ModuleReference(TModule::Rcv1), nullptr);
    QTest::mouseClick(form->findChild<QToolButton*>("Button1"), Qt::LeftButton);
    auto* reopened = qobject_cast<Tfrcva1*>(form->ClientArea()->activeSubWindow()->widget());
    QVERIFY(reopened);
    QCOMPARE(Find<DropDownList>(reopened, "sexe")->currentIndex(), 0);
    QCOMPARE(TextOf(reopened, "risk"), QStringLiteral("9%"));
  }

  void sexAndHorizon_data() {
    QTest::addColumn<int>("sex");
    QTest::addColumn<int>("horizon");
    QTest::addColumn<QString>("expected");
    QTest::newRow("man, 10 years") << 0 << 1 << "9%";
    QTest::newRow("man, 5 years") << 0 << 0 << "4%";
    QTest::newRow("woman, 10 years") << 1 << 1 << "2%";
    QTest::newRow("woman, 5 years") << 1 << 0 << kUnder1;
  }
  void sexAndHorizon() {
    QFETCH(int, sex);
    QFETCH(int, horizon);
    QFETCH(QString, expected);
    // The horizon is picked before the sex, so the final result comes from the sex pick with the
    // horizon already set.
    PickWithKeys("duree", horizon);
    PickWithKeys("sexe", sex);
    QCOMPARE(Result(), expected);
  }

  void otherInputs_data() {
    QTest::addColumn<QString>("age");
    QTest::addColumn<QString>("cholesterol");
    QTest::addColumn<QString>("hdl");
    QTest::addColumn<QString>("pressure");
    QTest::addColumn<int>("smoker");
    QTest::addColumn<QString>("expected");
    QTest::newRow("oldest") << "79"
                            << "1.30"
                            << "0.6"
                            << "119" << 0 << "15%";
    QTest::newRow("younger") << "45"
                             << "1.30"
                             << "0.6"
                             << "119" << 0 << kUnder1;
    QTest::newRow("higher cholesterol") << "70"
                                        << "2"
                                        << "0.6"
                                        << "119" << 0 << "11%";
    QTest::newRow("lower HDL") << "70"
                               << "1.30"
                               << "0.4"
                               << "119" << 0 << "13%";
    // For the window's start profile, smoking leaves the men's 10-year result at 9%.
    QTest::newRow("smoker") << "70"
                            << "1.30"
                            << "0.6"
                            << "119" << 1 << "9%";
    // 13% in full precision; the four-decimal cells give 0.1350.
    QTest::newRow("rounding through the cells") << "56"
                                                << "1.89"
                                                << "0.32"
                                                << "172" << 0 << "14%";
  }
  void otherInputs() {
    QFETCH(QString, age);
    QFETCH(QString, cholesterol);
    QFETCH(QString, hdl);
    QFETCH(QString, pressure);
    QFETCH(int, smoker);
    QFETCH(QString, expected);
    // Enters every row's texts, even those equal to the opening ones, then the smoker pick, and
    // reads the result once; no error box may appear.
    TypeInto(EditNamed("Edit1"), age);
    TypeInto(EditNamed("Edit2"), cholesterol);
    TypeInto(EditNamed("Edit3"), hdl);
    TypeInto(EditNamed("Edit4"), pressure);
    PickWithKeys("ComboBox3", smoker);
    QCOMPARE(Result(), expected);
    QVERIFY(dialogs->errors.isEmpty());
  }

  // Smoking never lowers the risk: ln age in the smoker term stops at 70 years for men and 78
  // for women (values derived by rcv1_reference.py beside this file).
  void smokerAgeCap_data() {
    QTest::addColumn<QString>("age");
    QTest::addColumn<QString>("hdl");
    QTest::addColumn<QString>("pressure");
    QTest::addColumn<int>("sex");
    QTest::addColumn<int>("smoker");
    QTest::addColumn<int>("horizon");
    QTest::addColumn<QString>("expected");
    // clang-format off
    QTest::newRow("smoking man of 75") << "75" << "0.45" << "140" << 0 << 1 << 1 << "21%";
    QTest::newRow("non-smoking man of 75") << "75" << "0.45" << "140" << 0 << 0 << 1 << "20%";
    QTest::newRow("smoking man of 79") << "79" << "0.45" << "140" << 0 << 1 << 1 << "22%";
    QTest::newRow("non-smoking man of 79") << "79" << "0.45" << "140" << 0 << 0 << 1 << "22%";
    QTest::newRow("smoking woman of 79") << "79" << "0.35" << "160" << 1 << 1 << 1 << "20%";
    QTest::newRow("smoking woman of 79, 5 years") << "79" << "0.35" << "160" << 1 << 1 << 0 << "8%";
    QTest::newRow("non-smoking woman of 79") << "79" << "0.35" << "160" << 1 << 0 << 1 << "19%";
    QTest::newRow("smoking woman of 78") << "78" << "0.35" << "160" << 1 << 1 << 1 << "19%";
    // clang-format on
  }
  void smokerAgeCap() {
    QFETCH(QString, age);
    QFETCH(QString, hdl);
    QFETCH(QString, pressure);
    QFETCH(int, sex);
    QFETCH(int, smoker);
    QFETCH(int, horizon);
    QFETCH(QString, expected);
    // Cholesterol is fixed at 2.40, and the treatment list must still be at index 0, so the
    // pressure of 140 on its own picks no treatment.
    TypeInto(EditNamed("Edit1"), age);
    TypeInto(EditNamed("Edit2"), QStringLiteral("2.40"));
    TypeInto(EditNamed("Edit3"), hdl);
    TypeInto(EditNamed("Edit4"), pressure);
    PickWithKeys("sexe", sex);
    PickWithKeys("ComboBox3", smoker);
    PickWithKeys("duree", horizon);
    QCOMPARE(ListNamed("ComboBox2")->currentIndex(), 0);
    QCOMPARE(Result(), expected);
    QVERIFY(dialogs->errors.isEmpty());
  }

  // Crosses the 119/120 pressure boundary with the arrow keys. Going up enables the treatment list
  // at index 0 and keeps 9%, and picking treatment gives 12%. Going down disables the list, resets
  // it to untreated, writes 0 in cell (0,5) and brings back 9%. A pick on the disabled list does
  // nothing, and going up again leaves it untreated.
  void treatmentFromTheArrows() {
    Edit* pressure = EditNamed("Edit4");
    DropDownList* treatment = ListNamed("ComboBox2");
    pressure->setFocus();
    QTest::keyClick(pressure, Qt::Key_Up);
    QCOMPARE(pressure->text(), QStringLiteral("120"));
    QVERIFY(treatment->isEnabled());
    QCOMPARE(treatment->currentIndex(), 0);
    QCOMPARE(Result(), QStringLiteral("9%"));
    PickWithKeys("ComboBox2", 1);
    QCOMPARE(Result(), QStringLiteral("12%"));
    pressure->setFocus();
    QTest::keyClick(pressure, Qt::Key_Down);
    QCOMPARE(pressure->text(), QStringLiteral("119"));
    QVERIFY(!treatment->isEnabled());
    QCOMPARE(treatment->currentText(), QStringLiteral("Pas de traitement"));
    QCOMPARE(window->Worksheet().Cell(0, 5), std::string("0"));
    QCOMPARE(Result(), QStringLiteral("9%"));
    PickWithKeys("ComboBox2", 1);  // a disabled list takes no pick
    QCOMPARE(treatment->currentIndex(), 0);
    pressure->setFocus();
    QTest::keyClick(pressure, Qt::Key_Up);
    QVERIFY(treatment->isEnabled());
    QCOMPARE(treatment->currentIndex(), 0);
    QCOMPARE(Result(), QStringLiteral("9%"));
  }

  // From 130 mmHg with treatment (13%), the user types or pastes another pressure.
  void treatmentAroundTheThreshold_data() {
    // Outside 90-200, non-numeric, decimal or empty texts leave the list enabled, the treatment at
    // 1 and the result at 13%. Only 119 and 90 disable it and write 0.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("paste");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("treatment");
    QTest::addColumn<QString>("expected");
    QTest::newRow("120 keeps the treatment") << "120" << false << true << 1 << "12%";
    QTest::newRow("119 drops it") << "119" << false << false << 0 << "9%";
    QTest::newRow("lowest") << "90" << false << false << 0 << "6%";
    QTest::newRow("highest") << "200" << false << true << 1 << "21%";
    QTest::newRow("beyond the range") << "250" << false << true << 1 << "13%";
    QTest::newRow("below the range") << "89" << true << true << 1 << "13%";
    QTest::newRow("letters") << "abc" << false << true << 1 << "13%";
    QTest::newRow("decimal") << "119.5" << true << true << 1 << "13%";
    QTest::newRow("emptied") << "" << false << true << 1 << "13%";
  }
  void treatmentAroundTheThreshold() {
    QFETCH(QString, text);
    QFETCH(bool, paste);
    QFETCH(bool, enabled);
    QFETCH(int, treatment);
    QFETCH(QString, expected);
    TypeInto(EditNamed("Edit4"), QStringLiteral("130"));
    PickWithKeys("ComboBox2", 1);
    QCOMPARE(Result(), QStringLiteral("13%"));
    Enter("Edit4", text, paste);
    QCOMPARE(EditNamed("Edit4")->text(), text);
    QCOMPARE(ListNamed("ComboBox2")->isEnabled(), enabled);
    QCOMPARE(ListNamed("ComboBox2")->currentIndex(), treatment);
    // Cell (0,5) must follow the list's index, so disabling resets the worksheet as well as the
    // list.
    QCOMPARE(window->Worksheet().Cell(0, 5), std::to_string(treatment));
    QCOMPARE(Result(), expected);
    QVERIFY(dialogs->errors.isEmpty());
  }

  void ageKeepsItsLastValidValue_data() {
    // Texts the age edit does not take: outside 30-79 as its hint says, or not a plain integer.
    // Enter pastes where the row says so.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("paste");
    QTest::newRow("too young") << "25" << false;
    QTest::newRow("too old") << "80" << false;
    QTest::newRow("letters") << "abc" << false;
    QTest::newRow("decimal") << "45.5" << true;
    QTest::newRow("exponent") << "5e1" << true;
    QTest::newRow("beyond 16 bits") << "99999999999" << true;
    QTest::newRow("emptied") << "" << false;
  }
  void ageKeepsItsLastValidValue() {
    QFETCH(QString, text);
    QFETCH(bool, paste);
    Enter("Edit1", text, paste);
    QCOMPARE(EditNamed("Edit1")->text(), text);
    // The edit keeps showing the text while cell (0,1) keeps ln 70 as 4.2485 and the result stays
    // 9%.
    QCOMPARE(window->Worksheet().Cell(0, 1), std::string("4.2485"));
    QCOMPARE(Result(), QStringLiteral("9%"));
    QVERIFY(dialogs->errors.isEmpty());
  }

  // No message: the worksheet keeps its value, as the other horizon shows.
  void textsThatDoNotConvertLeaveTheCell_data() {
    QTest::addColumn<QByteArray>("edit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("paste");
    QTest::newRow("cholesterol emptied") << QByteArray("Edit2") << "" << false;
    QTest::newRow("cholesterol letters") << QByteArray("Edit2") << "abc" << false;
    QTest::newRow("cholesterol zero") << QByteArray("Edit2") << "0.00" << false;
    QTest::newRow("cholesterol comma") << QByteArray("Edit2") << "1,3" << true;
    QTest::newRow("cholesterol with unit") << QByteArray("Edit2") << "1.3 g/L" << true;
    QTest::newRow("HDL blank") << QByteArray("Edit3") << "   " << true;
    QTest::newRow("HDL zero") << QByteArray("Edit3") << "0" << false;
    QTest::newRow("HDL underflows to zero") << QByteArray("Edit3") << "1e-50" << true;
    QTest::newRow("HDL beyond extended range") << QByteArray("Edit3") << "1e5000" << true;
    QTest::newRow("HDL tab") << QByteArray("Edit3") << "\t0.4" << true;
  }
  // 9% alone would not show whether the cell changed. Switching to 5 years evaluates again and
  // gives 4%, the start profile's value, so the earlier cholesterol or HDL is what was read.
  void textsThatDoNotConvertLeaveTheCell() {
    QFETCH(QByteArray, edit);
    QFETCH(QString, text);
    QFETCH(bool, paste);
    Enter(edit.constData(), text, paste);
    QCOMPARE(EditNamed(edit.constData())->text(), text);
    QCOMPARE(Result(), QStringLiteral("9%"));
    PickWithKeys("duree", 0);
    QCOMPARE(Result(), QStringLiteral("4%"));
    QVERIFY(dialogs->errors.isEmpty());
  }

  // The step fails before writing: error box, no recalculation, the window carries on.
  void failingStepsShowTheErrorBox_data() {
    QTest::addColumn<QByteArray>("edit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("valid");
    QTest::addColumn<QString>("expected");
    QTest::newRow("negative cholesterol typed")
        << QByteArray("Edit2") << "-1" << false << kInvalid << "2"
        << "11%";
    QTest::newRow("negative HDL typed")
        << QByteArray("Edit3") << "-0.5" << false << kInvalid << "0.4"
        << "13%";
    QTest::newRow("cholesterol beyond a float")
        << QByteArray("Edit2") << "1e39" << true << kOverflow << "2"
        << "11%";
    QTest::newRow("just beyond the float maximum")
        << QByteArray("Edit3") << "3.5e38" << true << kOverflow << "0.4"
        << "13%";
    QTest::newRow("negative beyond a float")
        << QByteArray("Edit3") << "-1e39" << true << kOverflow << "0.4"
        << "13%";
  }
  void failingStepsShowTheErrorBox() {
    QFETCH(QByteArray, edit);
    QFETCH(QString, text);
    QFETCH(bool, paste);
    QFETCH(QString, message);
    QFETCH(QString, valid);
    QFETCH(QString, expected);
    // In column 0, row 2 holds cholesterol and row 3 holds HDL.
    const int row = edit == "Edit2" ? 2 : 3;
    const std::string before = window->Worksheet().Cell(0, row);
    Enter(edit.constData(), text, paste);
    // Exactly one error box with the step's message, while the edit keeps the bad text and the
    // cell keeps its previous log.
    QCOMPARE(dialogs->errors, QStringList{message});
    QCOMPARE(EditNamed(edit.constData())->text(), text);
    QCOMPARE(window->Worksheet().Cell(0, row), before);
    QCOMPARE(Result(), QStringLiteral("9%"));
    PickWithKeys("duree", 0);
    QCOMPARE(Result(), QStringLiteral("4%"));
    PickWithKeys("duree", 1);
    // A valid text afterwards recalculates, giving 11% for cholesterol 2 and 13% for HDL 0.4 as in
    // otherInputs, and adds no second error box.
    TypeInto(EditNamed(edit.constData()), valid);
    QCOMPARE(Result(), expected);
    QCOMPARE(dialogs->errors.size(), 1);
  }

  void onlyTheRiskLabelShowsItsHint_data() {
    // The edits keep their range in the hint property, but none of them reaches the status bar;
    // only Label10 shows text there, the headline.
    QTest::addColumn<QByteArray>("control");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Edit1") << QByteArray("Edit1") << "[30-79] ans"
                           << "";
    QTest::newRow("Edit2") << QByteArray("Edit2") << "[1.3 - 3.2] g/L"
                           << "";
    QTest::newRow("Edit3") << QByteArray("Edit3") << "[0.2 - 1.0] g/L"
                           << "";
    QTest::newRow("Edit4") << QByteArray("Edit4") << "[90 - 200] mmHg"
                           << "";
    QTest::newRow("Label10") << QByteArray("Label10") << "" << kHeadline;
  }
  void onlyTheRiskLabelShowsItsHint() {
    QFETCH(QByteArray, control);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    auto* widget = Find<QWidget>(window, control.constData());
    QCOMPARE(widget->property("hint").toString(), stored);
    // Start from the other status text, so that the move shows a change.
    if (shown.isEmpty()) {
      QTest::mouseMove(Find<QWidget>(window, "Label10"));
      QTRY_COMPARE(form->StatusText(0), kHeadline);
    } else {
      QTest::mouseMove(window, QPoint(300, 225));
      QTRY_COMPARE(form->StatusText(0), QString());
    }
    QTest::mouseMove(widget);
    QTRY_COMPARE(form->StatusText(0), shown);
  }

  void aboutBoxFromItsMenu() {
    // The module menu comes last on the menu bar, holding copy, a separator and Infos. Infos shows
    // one information box and leaves the result at 9%.
    QMenu* menu = window->ModuleMenu();
    QCOMPARE(form->menuBar()->actions().constLast(), menu->menuAction());
    QCOMPARE(menu->title(), QStringLiteral("&RCV I"));
    QCOMPARE(menu->actions().size(), 3);
    QCOMPARE(menu->actions().constFirst()->text(), QStringLiteral("&Copier les résultats"));
    QVERIFY(menu->actions()[1]->isSeparator());
    QCOMPARE(menu->actions().constLast()->text(), QStringLiteral("&Infos"));
    menu->actions().constLast()->trigger();
    QCOMPARE(dialogs->informations.size(), 1);
    QVERIFY(dialogs->informations[0].startsWith(
        QStringLiteral("RCV 1.0\r\nRisque Cardio Vasculaire Absolu\r\n\r\n")));
    QVERIFY(dialogs->informations[0].contains(QString::fromUtf8("l'équipe Pulsaris")));
    QCOMPARE(Result(), QStringLiteral("9%"));
  }

  void tabOrder_data() {
    QTest::addColumn<QString>("pressure");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("treatment disabled")
        << "119"
        << QStringList{"duree", "risk", "sexe", "Edit1", "Edit2", "Edit3", "Edit4", "ComboBox3"};
    QTest::newRow("treatment enabled")
        << "120" << QStringList{"duree", "risk",  "sexe",      "Edit1",    "Edit2",
                                "Edit3", "Edit4", "ComboBox2", "ComboBox3"};
  }
  void tabOrder() {
    QFETCH(QString, pressure);
    QFETCH(QStringList, order);
    // Starts at duree and records each focused widget's name before pressing Tab, so the list is
    // the order from that start. ComboBox2 joins between Edit4 and ComboBox3 only when a pressure
    // of 120 enables it.
    TypeInto(EditNamed("Edit4"), pressure);
    ListNamed("duree")->setFocus();
    QStringList visited;
    for (qsizetype i = 0; i < order.size(); ++i) {
      QWidget* focused = QApplication::focusWidget();
      QVERIFY(focused);
      visited << focused->objectName();
      QTest::keyClick(focused, Qt::Key_Tab);
    }
    QCOMPARE(visited, order);
  }

  // Plain at a glance: inputs the calculation does not take as shown, results of other inputs
  // than those on screen.
  void marks_data() {
    // Each row names the steps to perform, then the inputs and results expected to carry a mark.
    // The mended comma clears both marks, while picking the horizon after a non-numeric HDL keeps
    // them.
    AddMarkColumns();
    const auto row = AddMarkRow;
    // clang-format off
    row("opening", {}, {}, {});
    row("cholesterol with a comma", {"type Edit2 1,30"}, {"Edit2"}, {"risk"});
    row("comma mended", {"type Edit2 1,30", "type Edit2 1.30"}, {}, {});
    row("HDL of 0", {"type Edit3 0"}, {"Edit3"}, {"risk"});
    row("negative HDL", {"type Edit3 -1"}, {"Edit3"}, {"risk"});
    row("horizon picked while HDL is no number", {"paste Edit3 abc", "pick duree 0"}, {"Edit3"}, {"risk"});
    row("age beyond the range", {"type Edit1 25"}, {"Edit1"}, {"risk"});
    row("pressure arrow to the treatment", {"up Edit4", "pick ComboBox2 1"}, {}, {});
    row("sex and horizon", {"pick sexe 1", "pick duree 0"}, {}, {});
    // clang-format on
  }
  void marks() { CheckMarks(window); }
};

PULSARIS_OFFSCREEN_TEST_MAIN(TestRcva1Window)
#include "tst_rcva1_window.moc"
