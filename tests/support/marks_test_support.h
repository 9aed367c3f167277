#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace pulsaris::testing {

// One step of a user on a window, as the test tables write it:
//   "type NAME TEXT"  types TEXT over the whole text of an edit (TEXT may be empty)
//   "paste NAME TEXT" pastes TEXT over it
//   "up NAME", "down NAME"  the arrow keys in a spin box's edit
//   "pick NAME INDEX" the arrow keys on a drop-down list, one item at a time
//   "click NAME"      a mouse click on a check box or radio button
//   "menu CAPTION"    the menu entry with that caption
void Act(QWidget* window, const QString& step);
void ActAll(QWidget* window, const QStringList& steps);

// The names of the controls drawn as inputs not taken, and as stale results; sorted.
QStringList InvalidInputs(const QWidget* window);
QStringList StaleResults(const QWidget* window);

// A table of marks, a row a case: the steps, then the inputs drawn as not taken and the results
// drawn stale, in any order.
void AddMarkColumns();
void AddMarkRow(const char* name, const QStringList& steps, QStringList invalid, QStringList stale);
// Takes the current row's steps on the window and compares its marks with the row's.
void CheckMarks(QWidget* window);

}  // namespace pulsaris::testing
