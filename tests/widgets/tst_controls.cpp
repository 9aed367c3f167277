/*
 * Exercises the widget wrappers Edit, UpDown, DropDownList, RadioButton and CheckBox, and the
 * cholesterol unit switch, in a GUI test. Tests drive the widgets with simulated keys, mouse
 * clicks, pastes and writes made by code. They check when the OnChange and OnClick callbacks fire,
 * what text results and where the cursor ends. Other tests check how a floating-point error raised
 * in a handler is reported through RecordingDialogs and cuts short every handler above it. The
 * SpinBox and CholesterolSwitch fixtures build the shared setups and record events or count
 * rewrites. initTestCase runs PrepareGuiTest before any slot. The decimal and thousands separators
 * are process-wide, so the tests that change them set them back.
 */
#include <QClipboard>
#include <QInputMethodEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "core/float_checks.h"
#include "core/numeric_text.h"
#include "risk/cholesterol_units.h"
#include "support/gui_test_support.h"
#include "widgets/controls/choice_controls.h"
#include "widgets/controls/dispatch.h"
#include "widgets/controls/edit.h"
#include "widgets/controls/unit_switch.h"
#include "widgets/controls/up_down.h"

using namespace pulsaris;
using namespace pulsaris::testing;

// An edit joined to a spin box with range 40 to 80 at 50, counting their events.
struct SpinBox {
  // Declared first, because members are initialized in declaration order and the two widgets below
  // need the window as their parent. The window deletes them as its children.
  QWidget window;
  Edit* edit = new Edit(&window);
  UpDown* upDown = new UpDown(&window);
  QStringList events;  // "change:<text>" and "click:<position>"
  // When true, the change handler reads Position. clickEventOnlyWhenThePositionIsNew uses this to
  // show that such a read suppresses the click.
  bool readInChange = false;

  // The text and range are set before the handlers are attached, so setup records nothing and
  // every test starts with an empty events list.
  SpinBox() {
    edit->setText(QStringLiteral("50"));
    upDown->Initialize(edit, 40, 80, 50);
    edit->OnChange = [this] {
      events << QStringLiteral("change:") + edit->text();
      if (readInChange) upDown->Position();
    };
    // Logs Position as it reads at the moment of the click, so the entry shows the value the click
    // reported.
    upDown->OnClick = [this] { events << QStringLiteral("click:%1").arg(upDown->Position()); };
  }
};

// A cholesterol unit list, mmol/L then g/L, its texts in g/L, over two edits, counting rewrites.
struct CholesterolSwitch {
  DropDownList list;
  Edit total, hdl;
  int rewrites = 0;

  CholesterolSwitch(const QString& totalText, const QString& hdlText) {
    list.addItems({QStringLiteral("mmol/L"), QStringLiteral("g/L")});
    // Index 1 is g/L and Tag is set to match, so both agree on the unit the starting texts are in.
    // unitSwitch checks that Tag follows the list or returns to 1.
    list.SetItemIndex(1);
    list.Tag = 1;
    total.setText(totalText);
    hdl.setText(hdlText);
    // Attached after setText, so rewrites counts only writes made by SwitchUnitTexts.
    total.OnChange = [this] { ++rewrites; };
    hdl.OnChange = [this] { ++rewrites; };
  }
};

class TestControls : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { PrepareGuiTest(); }

  // The count goes 1, 1, 2, 3, 4. SetText raises a change only when the text differs,
  // WriteNotifying raises one even for the same text, and one typed key and one paste each raise
  // one.
  void editChangeEvents() {
    Edit edit;
    int changes = 0;
    edit.OnChange = [&] { ++changes; };
    edit.SetText(QStringLiteral("5"));
    QCOMPARE(changes, 1);
    edit.SetText(QStringLiteral("5"));  // the same text raises nothing
    QCOMPARE(changes, 1);
    edit.WriteNotifying(QStringLiteral("5"));
    QCOMPARE(changes, 2);
    QTest::keyClicks(&edit, QStringLiteral("1"));
    QCOMPARE(changes, 3);
    PasteInto(&edit, QStringLiteral("x"));
    QCOMPARE(changes, 4);
  }

  // Every typed character that is not a digit is dropped, including an AltGr chord and a character
  // committed by an input method, while Backspace still edits.
  void digitsOnlyRefusesTypedKeysButNotPaste() {
    Edit edit;
    edit.SetDigitsOnly(true);
    QTest::keyClicks(&edit, QStringLiteral("1a2 -.3"));
    QCOMPARE(edit.text(), QStringLiteral("123"));
    QTest::keyClicks(&edit, QStringLiteral("@"), Qt::ControlModifier | Qt::AltModifier);  // AltGr
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("é"));
    QApplication::sendEvent(&edit, &composed);
    QCOMPARE(edit.text(), QStringLiteral("123"));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QCOMPARE(edit.text(), QStringLiteral("12"));
    // The text keeps a letter and a space after the paste, so the digit filter applies to typing
    // only.
    PasteInto(&edit, QStringLiteral("4x 5"));
    QCOMPARE(edit.text(), QStringLiteral("4x 5"));
  }

  // Only the first line of the pasted text goes in, with LF, CRLF, CR and U+2028 all ending it.
  // That line replaces the selection or goes in at the cursor. For example, "1234" with "23"
  // selected and "7\r\n8" pasted gives "1"+"7"+"4" = "174", with the cursor at 2. An empty first
  // line leaves "15" unchanged, yet the test still expects one change event.
  void aPasteKeepsTheFirstLine_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("selectionStart");  // the cursor when nothing is selected
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("cursor");  // after what went in
    // clang-format off
    QTest::newRow("LF, over all")          << "5"    << 0 << 1 << "98\n97"        << "98" << 2;
    QTest::newRow("CR LF")                 << ""     << 0 << 0 << "98\r\n97"      << "98" << 2;
    QTest::newRow("CR")                    << ""     << 0 << 0 << "98\r97"        << "98" << 2;
    QTest::newRow("final break")           << ""     << 0 << 0 << "120\n"         << "120" << 3;
    QTest::newRow("Unicode line separator") << ""    << 0 << 0 << "6\u20287"      << "6" << 1;
    QTest::newRow("three lines")           << ""     << 0 << 0 << "1\n2\n3"       << "1" << 1;
    QTest::newRow("inside the text")       << "15"   << 1 << 0 << "98\n97"        << "1985" << 3;
    QTest::newRow("over part of the text") << "1234" << 1 << 2 << "7\r\n8"        << "174" << 2;
    QTest::newRow("empty first line")      << "15"   << 1 << 0 << "\n97"          << "15" << 1;
    QTest::newRow("one line")              << "15"   << 1 << 0 << "4x 5"          << "14x 55" << 5;
    // clang-format on
  }
  void aPasteKeepsTheFirstLine() {
    QFETCH(QString, before);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(QString, pasted);
    QFETCH(QString, after);
    QFETCH(int, cursor);
    Edit edit;
    edit.setText(before);
    QStringList changes;
    edit.OnChange = [&] { changes << edit.text(); };
    edit.setSelection(selectionStart, selectionLength);
    // With nothing selected, the cursor is placed explicitly so that the paste lands at
    // selectionStart.
    if (selectionLength == 0) edit.setCursorPosition(selectionStart);
    QApplication::clipboard()->setText(pasted);
    // Ctrl+V goes through the widget's own key handling, with the clipboard filled just before.
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit.text(), after);
    // Exactly one change per paste, carrying the final text rather than any intermediate one.
    QCOMPARE(changes, QStringList{after});
    QCOMPARE(edit.cursorPosition(), cursor);
  }

  // Text written by code is cut at the first line break too, and the single change already reports
  // "12".
  void textWrittenByCodeKeepsItsFirstLine() {
    Edit edit;
    QStringList changes;
    edit.OnChange = [&] { changes << edit.text(); };
    edit.SetText(QStringLiteral("12\n34"));
    QCOMPARE(edit.text(), QStringLiteral("12"));
    QCOMPARE(changes, QStringList{"12"});
  }

  // The arrow keys go round the group in the layout's order and act as a click on the button
  // they reach, the focus included: a click event that moves it elsewhere keeps it there.
  void arrowKeysOnRadioButtons_data() {
    // Indices follow screen position. Rows cover wrapping at both ends, and a disabled bottom
    // button is skipped, so Down from the middle reaches the top.
    QTest::addColumn<int>("start");  // 0 top, 1 middle, 2 bottom
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("reached");
    QTest::addColumn<bool>("disableBottom");
    // clang-format off
    QTest::newRow("Down")                   << 0 << int(Qt::Key_Down)  << 1 << false;
    QTest::newRow("Right")                  << 0 << int(Qt::Key_Right) << 1 << false;
    QTest::newRow("Up")                     << 1 << int(Qt::Key_Up)    << 0 << false;
    QTest::newRow("Left")                   << 1 << int(Qt::Key_Left)  << 0 << false;
    QTest::newRow("Down from the bottom")   << 2 << int(Qt::Key_Down)  << 0 << false;
    QTest::newRow("Up from the top")        << 0 << int(Qt::Key_Up)    << 2 << false;
    QTest::newRow("over a disabled button") << 1 << int(Qt::Key_Down)  << 0 << true;
    // clang-format on
  }
  void arrowKeysOnRadioButtons() {
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, reached);
    QFETCH(bool, disableBottom);
    QWidget window;
    // Created out of the layout's order, which is top to bottom.
    RadioButton* buttons[3];
    // The default focus chain follows creation order, so a pass here shows that the arrows follow
    // position on screen, not the focus chain.
    buttons[2] = new RadioButton(&window);
    buttons[0] = new RadioButton(&window);
    buttons[1] = new RadioButton(&window);
    auto* edit = new Edit(&window);
    // The buttons sit 20 pixels apart at y 10, 30 and 50, with the edit below them at 80.
    for (int i = 0; i < 3; ++i) buttons[i]->setGeometry(10, 10 + 20 * i, 60, 17);
    edit->setGeometry(10, 80, 60, 21);
    buttons[2]->setEnabled(!disableBottom);
    QStringList clicks;
    for (int i = 0; i < 3; ++i) {
      // Each handler records its index and then moves the focus to the edit. The final hasFocus
      // check shows that the key handling does not take the focus back after the click.
      buttons[i]->OnClick = [&, i] {
        clicks << QString::number(i);
        edit->setFocus();
      };
    }
    window.show();
    // Waits for an active window so that setFocus and the key event reach the button.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    buttons[start]->setChecked(true);
    buttons[start]->setFocus();
    // Cleared so that only the click caused by the arrow key is counted.
    clicks.clear();
    QTest::keyClick(buttons[start], Qt::Key(key));
    QVERIFY(buttons[reached]->isChecked());
    QCOMPARE(clicks, QStringList{QString::number(reached)});
    QVERIFY(edit->hasFocus());
  }

  // Position reads the edit's text. A text that is above the range, not a whole number, or empty
  // (0, below 40) reads as 50, the position given to Initialize. A comma is read as a group
  // separator, so "7,0" reads as 70.
  void readingThePosition_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::newRow("in range") << "65" << 65;
    QTest::newRow("above the range") << "85" << 50;
    QTest::newRow("letters") << "abc" << 50;
    QTest::newRow("decimals") << "60.5" << 50;
    QTest::newRow("empty counts as 0, out of range") << "" << 50;
    QTest::newRow("grouped") << "7,0" << 70;
    QTest::newRow("lower bound") << "40" << 40;
    QTest::newRow("beyond 16 bits") << "65586" << 50;
  }
  void readingThePosition() {
    QFETCH(QString, text);
    QFETCH(int, position);
    SpinBox spin;
    TypeInto(spin.edit, text);
    QCOMPARE(spin.upDown->Position(), position);
  }

  // With the minimum lowered to 0, empty text reads as 0. The empty row above falls back only
  // because 0 lies outside 40 to 80.
  void emptyTextReadsZeroWhenInRange() {
    SpinBox spin;
    spin.upDown->SetMin(0);
    TypeInto(spin.edit, QString());
    QCOMPARE(spin.upDown->Position(), 0);
  }

  // Raising the minimum above the typed value clamps what Position returns to 45 but never
  // rewrites the text, even after the read.
  void raisingMinLeavesTextAndReadsTheBound() {
    SpinBox spin;
    TypeInto(spin.edit, QStringLiteral("42"));
    QCOMPARE(spin.upDown->Position(), 42);
    spin.upDown->SetMin(45);
    QCOMPARE(spin.edit->text(), QStringLiteral("42"));
    QCOMPARE(spin.upDown->Position(), 45);
    QCOMPARE(spin.edit->text(), QStringLiteral("42"));
  }

  // A step starts from the typed text and stays within 40 to 80 without wrapping. Text that cannot
  // be read steps from 50, giving 51.
  void arrowsStepWithinTheRange_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("after");
    QTest::newRow("up") << "50" << int(Qt::Key_Up) << "51";
    QTest::newRow("down") << "50" << int(Qt::Key_Down) << "49";
    QTest::newRow("no wrap at the top") << "80" << int(Qt::Key_Up) << "80";
    QTest::newRow("no wrap at the bottom") << "40" << int(Qt::Key_Down) << "40";
    QTest::newRow("from the typed text") << "60" << int(Qt::Key_Up) << "61";
    QTest::newRow("invalid text steps the last position") << "abc" << int(Qt::Key_Up) << "51";
  }
  void arrowsStepWithinTheRange() {
    QFETCH(QString, text);
    QFETCH(int, key);
    QFETCH(QString, after);
    SpinBox spin;
    TypeInto(spin.edit, text);
    QTest::keyClick(spin.edit, Qt::Key(key));
    QCOMPARE(spin.edit->text(), after);
  }

  // Step writes the text, which raises the change, and then raises the click only if the position
  // is still new. Once the change handler has read 52, the click is skipped.
  void clickEventOnlyWhenThePositionIsNew() {
    SpinBox spin;
    spin.upDown->Step(1);
    QCOMPARE(spin.events, (QStringList{"change:51", "click:51"}));
    spin.events.clear();
    spin.readInChange = true;  // the change handler reads the position, as Recalculate does
    spin.upDown->Step(1);
    QCOMPARE(spin.events, QStringList{"change:52"});
  }

  // Step writes the value with the thousands separator, "," by default, and Position reads it
  // back, also after the separator becomes U+202F. The separator is static, so it is reset at the
  // end to keep it from leaking into later tests.
  void groupsThousands() {
    QWidget window;
    auto* edit = new Edit(&window);
    auto* upDown = new UpDown(&window);
    edit->setText(QStringLiteral("999"));
    upDown->Initialize(edit, 0, 2000, 999);
    upDown->Step(1);
    QCOMPARE(edit->text(), QStringLiteral("1,000"));
    QCOMPARE(upDown->Position(), 1000);
    UpDown::SetThousandsSeparator(QStringLiteral("\u202f"));
    upDown->Step(1);
    QCOMPARE(edit->text(), QStringLiteral("1\u202f001"));
    QCOMPARE(upDown->Position(), 1001);
    UpDown::SetThousandsSeparator(QStringLiteral(","));
  }

  // SetPosition with 50, the value last read or set, does nothing and leaves "typed". A new value
  // is written and raises a change but no click. The value 90 is limited to 80.
  void settingThePosition_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("last read or set: nothing") << 50 << "typed" << QStringList{};
    QTest::newRow("new value") << 60 << "60" << QStringList{"change:60"};
    QTest::newRow("limited to the range") << 90 << "80" << QStringList{"change:80"};
  }
  void settingThePosition() {
    QFETCH(int, value);
    QFETCH(QString, text);
    QFETCH(QStringList, events);
    SpinBox spin;
    spin.edit->setText(QStringLiteral("typed"));
    spin.upDown->SetPosition(value);
    QCOMPARE(spin.edit->text(), text);
    QCOMPARE(spin.events, events);
  }

  // dialogs.errors collects each reported error message. Every step's change handler raises an
  // overflow.
  void aHeldArrowStopsAtAnError() {
    RecordingDialogs dialogs;
    SpinBox spin;
    spin.window.show();
    // Gives the control a definite size before its first tool button is pressed.
    spin.upDown->resize(16, 21);
    spin.edit->OnChange = [] { RaiseOverflow(); };
    auto* arrow = spin.upDown->findChildren<QToolButton*>().constFirst();
    QTest::mousePress(arrow, Qt::LeftButton);
    // Held past the repeat delay: the first repeat fails, and nothing steps after it.
    QTRY_COMPARE(dialogs.errors.size(), 1);
    QTest::qWait(2 * arrow->autoRepeatDelay());
    QCOMPARE(dialogs.errors.size(), 1);
    // After the error the arrow is no longer down although the mouse is still held, which is what
    // stops the auto-repeat.
    QVERIFY(!arrow->isDown());
    QTest::mouseRelease(arrow, Qt::LeftButton);
  }

  // WriteOnShow raises the change even though the text is already "50".
  void writeOnShowAlwaysRaisesTheChange() {
    SpinBox spin;
    spin.upDown->WriteOnShow();
    QCOMPARE(spin.events, QStringList{"change:50"});
  }

  // SetItemIndex from code raises no click, while the activated signal, as a user pick emits it,
  // raises one even for the same item. RadioButton::SetChecked raises the click ("second"), but a
  // mouse click on a checked button does not. CheckBox raises only when the state changes, so the
  // second SetChecked(true) counts nothing and the mouse click unchecks the box.
  void listsAndButtons() {
    DropDownList list;
    list.addItems({"a", "b"});
    int clicks = 0;
    list.OnClick = [&] { ++clicks; };
    list.SetItemIndex(1);
    QCOMPARE(clicks, 0);
    emit list.activated(1);  // a pick of the item already selected still counts
    QCOMPARE(clicks, 1);

    QWidget group;
    auto* first = new RadioButton(&group);
    auto* second = new RadioButton(&group);
    second->move(0, 30);
    group.show();
    first->setChecked(true);
    QStringList radio;
    first->OnClick = [&] { radio << "first"; };
    second->OnClick = [&] { radio << "second"; };
    second->SetChecked(true);
    QTest::mouseClick(second, Qt::LeftButton);  // already checked: no event
    QTest::mouseClick(first, Qt::LeftButton);
    QCOMPARE(radio, (QStringList{"second", "first"}));

    CheckBox box;
    box.show();
    int boxClicks = 0;
    box.OnClick = [&] { ++boxClicks; };
    box.SetChecked(true);
    box.SetChecked(true);
    QTest::mouseClick(&box, Qt::LeftButton);
    QCOMPARE(boxClicks, 2);
    QVERIFY(!box.Checked());
  }

  // The error raised in the inner handler also ends the outer one, so "outer after" is never
  // logged. One message is reported, and the inner text keeps its new value.
  void anErrorStopsEveryNestedHandler() {
    RecordingDialogs dialogs;
    Edit outer;
    Edit inner;
    QStringList trace;
    inner.OnChange = [&] {
      trace << "inner";
      RaiseDivisionByZero();
    };
    outer.OnChange = [&] {
      trace << "outer before";
      inner.SetText(QStringLiteral("x"));  // nested, as a change made by code
      trace << "outer after";
    };
    QTest::keyClicks(&outer, QStringLiteral("1"));
    QCOMPARE(trace, (QStringList{"outer before", "inner"}));
    QCOMPARE(dialogs.errors,
             QStringList{QString::fromUtf8("Division par zéro en virgule flottante.")});
    QCOMPARE(inner.text(), QStringLiteral("x"));  // what changed before the error stays changed
    trace.clear();
    inner.OnChange = [&] { trace << "inner"; };
    // The outer handler sets "x" again, which is inner's current text, so SetText raises no inner
    // change and the trace holds only the outer entries.
    QTest::keyClicks(&outer, QStringLiteral("2"));  // the program carries on
    QCOMPARE(trace, (QStringList{"outer before", "outer after"}));
  }

  // A switch to mmol/L (x 2.58, two decimals) reads the texts as the window does, writes them with
  // the process's separator, or refuses every text when one has no mmol/L equivalent: beyond
  // 1.19e4932 / 2.58 g/L, the product leaves the extended range.
  void unitSwitch_data() {
    QTest::addColumn<char>("separator");
    QTest::addColumn<bool>("eitherSeparator");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("hdl");
    QTest::addColumn<QString>("totalAfter");
    QTest::addColumn<QString>("hdlAfter");
    QTest::addColumn<bool>("refused");
    // clang-format off
    QTest::newRow("point texts under a point")          << '.' << false << "2.00"     << "0.50"     << "5.16"     << "1.29"     << false;
    QTest::newRow("comma texts under a point, either")  << '.' << true  << "2,00"     << "0,5"      << "5.16"     << "1.29"     << false;
    QTest::newRow("point texts under a comma, either")  << ',' << true  << "2.00"     << "0.5"      << "5,16"     << "1,29"     << false;
    QTest::newRow("mixed texts, either")                << '.' << true  << "2,00"     << "0.50"     << "5.16"     << "1.29"     << false;
    QTest::newRow("a comma under a point is no number") << '.' << false << "2,00"     << "0.50"     << "2,00"     << "1.29"     << false;
    QTest::newRow("HDL with no mmol/L equivalent")      << '.' << false << "2.00"     << "1e4932"   << "2.00"     << "1e4932"   << true;
    QTest::newRow("HDL just beyond, either")            << '.' << true  << "2,00"     << "1,1e4932" << "2,00"     << "1,1e4932" << true;
    QTest::newRow("total with no mmol/L equivalent")    << ',' << true  << "1.1e4932" << "0,50"     << "1.1e4932" << "0,50"     << true;
    // clang-format on
  }
  void unitSwitch() {
    QFETCH(char, separator);
    QFETCH(bool, eitherSeparator);
    QFETCH(QString, total);
    QFETCH(QString, hdl);
    QFETCH(QString, totalAfter);
    QFETCH(QString, hdlAfter);
    QFETCH(bool, refused);
    // Set before the form is built. It is restored before the first QCOMPARE, because a failing
    // QCOMPARE returns from the slot and would leave the separator changed for later tests.
    SetDecimalSeparator(separator);
    CholesterolSwitch form(total, hdl);
    // The list now shows mmol/L while Tag still holds 1 from the fixture.
    form.list.SetItemIndex(0);
    QString error;
    try {
      SwitchUnitTexts(
          form.list, {&form.total, &form.hdl}, kCholesterolConversions,
          eitherSeparator ? TDecimalReading::EitherSeparator : TDecimalReading::ProcessSeparator);
    } catch (const FloatingPointError& e) {
      error = QString::fromUtf8(e.what());
    }
    SetDecimalSeparator('.');
    QCOMPARE(form.total.text(), totalAfter);
    QCOMPARE(form.hdl.text(), hdlAfter);
    QCOMPARE(error, refused ? QString::fromUtf8(kOverflowMessage.data()) : QString());
    // Refused, the list goes back to g/L, where the texts still are, and nothing is rewritten.
    QCOMPARE(form.list.ItemIndex(), refused ? 1 : 0);
    QCOMPARE(form.list.Tag, refused ? 1 : 0);
    // Rewrites are counted only for a refusal, where none may happen. A successful switch's count
    // is not checked.
    if (refused) QCOMPARE(form.rewrites, 0);
  }
};

PULSARIS_OFFSCREEN_TEST_MAIN(TestControls)
#include "tst_controls.moc"
