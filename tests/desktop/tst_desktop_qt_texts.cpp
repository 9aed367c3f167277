/*
 * Checks that Qt's print dialog, its overwrite question and a line edit's context menu show French
 * texts, reached through the walk window (TFwalk). HOME is pointed at a temporary directory before
 * the desktop is prepared, so the file the print dialog proposes lies under its Documents folder.
 * init removes that file so each test starts without it. WhileModal runs an action that opens a
 * modal dialog and hands the dialog to a callback that reads and closes it. Nesting one WhileModal
 * inside another reaches the message box raised from within the print dialog.
 */
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "support/desktop_test_support.h"
#include "walk_test/walk6_window.h"

using namespace pulsaris;
using namespace pulsaris::testing;

// Qt's own windows and menus speak French, as the rest of the program.
class TestDesktopQtTexts : public DesktopMainWindowTest {
  Q_OBJECT

 private:
  // The directory serves as HOME for the whole run and is deleted with the test object.
  QTemporaryDir home;

  // The tests expect the print dialog to propose exactly this path.
  QString ProposedFile() const {
    return QDir(home.path()).filePath(QStringLiteral("Documents/test_de_marche_6mn.pdf"));
  }

  // Triggers the menu slot, then looks up the module's subwindow. Returns null if none opened or
  // its widget is not a TFwalk.
  TFwalk* OpenWalk() {
    form->estmarche1Click();
    QMdiSubWindow* child = form->ModuleReference(TModule::Walk);
    return child ? qobject_cast<TFwalk*>(child->widget()) : nullptr;
  }

  // Gathers the titles and texts of visible group boxes, labels and buttons; hidden widgets are
  // left out. Callers only test membership, so the order does not matter.
  static QStringList VisibleTexts(QWidget* dialog) {
    QStringList texts;
    for (QGroupBox* box : dialog->findChildren<QGroupBox*>()) {
      if (box->isVisible()) texts << box->title();
    }
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
      if (label->isVisible()) texts << label->text();
    }
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
      if (button->isVisible()) texts << button->text();
    }
    return texts;
  }

  // Matches the text exactly, including the & mnemonic marker. Returns the first visible match, or
  // null.
  static QPushButton* Button(QWidget* dialog, const QString& text) {
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
      if (button->isVisible() && button->text() == text) return button;
    }
    return nullptr;
  }

 private slots:
  // HOME must be set before PrepareDesktopTest. Unsetting XDG_CONFIG_HOME makes the configuration
  // fall back to a folder under that HOME as well.
  void initTestCase() {
    // The print dialog proposes a file in the user's documents folder: a private one.
    QVERIFY(home.isValid());
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("Documents")));
    qputenv("HOME", home.path().toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");
    PrepareDesktopTest();
  }
  void init() {
    QFile::remove(ProposedFile());
    QVERIFY(ShowMainWindow());
  }
  void cleanup() { CloseMainWindow(); }

  void printDialog() {
    TFwalk* walk = OpenWalk();
    QVERIFY(walk);
    QString caption;
    QStringList texts;
    QVERIFY(WhileModal([walk] { walk->Imprimer1Click(); },
                       [&](QWidget* dialog) {
                         caption = WindowSystemCaption(dialog);
                         texts = VisibleTexts(dialog);
                         // Escape cancels the dialog, so nothing is written; the last check of
                         // printDialog relies on that.
                         RealKeys(QStringLiteral("Escape"));
                       }));
    QCOMPARE(caption, QStringLiteral("Imprimer"));
    for (const char* text : {"Imprimante", "&Nom :", "Emplacement :", "Type :",
                             "&Fichier de sortie :", "P&ropriétés", "Im&primer", "Annuler"}) {
      QVERIFY2(texts.contains(QString::fromUtf8(text)), text);
    }
    QVERIFY(!QFile::exists(ProposedFile()));
  }

  // Each row gives the button to press in the question and whether a PDF should then replace the
  // file.
  void overwriteQuestion_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("printed");
    QTest::newRow("no keeps the file") << "&Non" << false;
    QTest::newRow("yes prints over it") << "&Oui" << true;
  }
  void overwriteQuestion() {
    QFETCH(QString, answer);
    QFETCH(bool, printed);
    {
      // An existing file makes Imprimer ask before overwriting. The inner scope closes the file
      // before the dialog opens.
      QFile earlier(ProposedFile());
      QVERIFY(earlier.open(QIODevice::WriteOnly));
      earlier.write("earlier report");
    }
    TFwalk* walk = OpenWalk();
    QVERIFY(walk);
    SeenMessageBox question;
    bool dialogStayed = false;
    QVERIFY(WhileModal([walk] { walk->Imprimer1Click(); },
                       [&](QWidget* dialog) {
                         QPushButton* print = Button(dialog, QStringLiteral("Im&primer"));
                         QVERIFY(print);
                         WhileModal([&] { RealClick(print, print->rect().center()); },
                                    [&](QWidget* box) {
                                      question = ReadMessageBox(box);
                                      QPushButton* pick = Button(box, answer);
                                      QVERIFY(pick);
                                      RealClick(pick, pick->rect().center());
                                    });
                         // Gives the dialog time to close after printing. After "&Non" it stays
                         // open and is cancelled with Escape.
                         QTest::qWait(100);
                         dialogStayed = dialog->isVisible();
                         if (dialogStayed) RealKeys(QStringLiteral("Escape"));
                       }));
    QVERIFY(question.shown);
    QCOMPARE(question.caption, QStringLiteral("Imprimer"));
    QCOMPARE(question.icon, QMessageBox::Question);
    // The question puts a non-breaking space before "?", as French typography does, and shows the
    // path with native separators.
    QCOMPARE(question.text, QString::fromUtf8("%1 existe.\nVoulez-vous l'écraser\u00a0?")
                                .arg(QDir::toNativeSeparators(ProposedFile())));
    QCOMPARE(question.buttons, (QStringList{"&Oui", "&Non"}));
    QCOMPARE(question.defaultButton, QStringLiteral("&Non"));
    QCOMPARE(dialogStayed, !printed);
    QFile file(ProposedFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A "%PDF" header means the file was printed over; after "&Non" the earlier text remains.
    QCOMPARE(file.readAll().startsWith("%PDF"), printed);
  }

  void editContextMenu() {
    TFwalk* walk = OpenWalk();
    QVERIFY(walk);
    auto* edit = Find<QLineEdit>(walk, "eage");
    // Button 3 is the right button, which opens the context menu.
    RealClick(edit, edit->rect().center(), 3);
    QMenu* menu = WaitForPopupMenu();
    QVERIFY(menu);
    const QStringList entries = MenuEntries(menu);
    RealKeys(QStringLiteral("Escape"));
    // "-" stands for a separator, and each shortcut follows a tab.
    QCOMPARE(entries, (QStringList{"&Annuler\tCtrl+Z", "&Rétablir\tCtrl+Maj+Z", "-",
                                   "Co&uper\tCtrl+X", "Cop&ier\tCtrl+C", "Co&ller\tCtrl+V",
                                   "Supprimer", "-", "Tout sélectionner\tCtrl+A"}));
  }
};

PULSARIS_DESKTOP_TEST_MAIN(TestDesktopQtTexts)
#include "tst_desktop_qt_texts.moc"
