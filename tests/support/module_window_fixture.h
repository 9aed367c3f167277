#pragma once

#include <QString>
#include <QStringList>
#include <Qt>
#include <variant>

#include "support/gui_test_support.h"

namespace pulsaris {
class DropDownList;
class Edit;
}  // namespace pulsaris

namespace pulsaris::testing {

// What every module window test starts from: for each test function a fresh main window with the
// module opened through its launch handler (through OpenModule for a module that has none), and
// the regional settings put back after it. Then what a user does on that window and reads from
// it, control by control.
class ModuleWindowFixture : public MainWindowTest {
  Q_OBJECT

 protected:
  using Launch = void (TForm1::*)();
  using Opening = std::variant<Launch, TModule>;
  explicit ModuleWindowFixture(Launch launch) : opening_(launch) {}
  explicit ModuleWindowFixture(TModule module) : opening_(module) {}

  Edit* EditNamed(const char* name) const;
  DropDownList* ListNamed(const char* name) const;
  // What a field shows: an edit's text, or a text box's.
  QString Shown(const QString& name) const;
  bool Visible(const char* name) const;
  // How the main window offers the module, as a user meets it: the opened window's caption, its
  // Modules menu entry and its side-bar button as "text | hint" (the entry after "- " where a
  // separator comes before it), and the control that has the focus as the window opens. Empty
  // when the window opened is not this module's.
  QStringList HowTheMainWindowOffers(TModule module) const;

  void Type(const char* edit, const QString& text);
  // Typed or pasted over the whole text.
  void Enter(const char* edit, const QString& text, bool paste);
  // A pick in the open list: it raises the list's event, also for the item already shown.
  void Pick(const char* list, int index);
  // The arrow keys on the closed list, one item at a time; a disabled list takes none.
  void PickWithKeys(const char* list, int index);
  // A mouse click on the box of a check box or radio button.
  void Click(const char* button);
  void ClickArrow(const char* upDown, Qt::ArrowType arrow);
  // Keys to the control that has the focus, as the keyboard order brought it there.
  void PressOnFocus(Qt::Key key);
  // Over the whole text of the focused edit.
  void TypeOnFocus(const QString& text);

 private slots:
  void initTestCase();
  void init();
  void cleanup();

 private:
  // Between showing the main window and opening the module: where a test changes what the
  // window's creation must set back.
  virtual void BeforeOpening() {}
  // Opens the module; false when its window did not open.
  virtual bool Open(const Opening& opening) = 0;
  // The window the helpers act on: the one opened, or the one a test opened since.
  virtual QWidget* Window() const = 0;

  Opening opening_;
};

// The fixture with the module's own window class, as `window`.
template <class TWindow>
class ModuleWindowTest : public ModuleWindowFixture {
 protected:
  using ModuleWindowFixture::ModuleWindowFixture;

  TWindow* window = nullptr;

 private:
  bool Open(const Opening& opening) final {
    window = std::visit([this](auto how) { return OpenModule<TWindow>(*form, how); }, opening);
    return window;
  }
  QWidget* Window() const final { return window; }
};

}  // namespace pulsaris::testing
