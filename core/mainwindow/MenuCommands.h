#pragma once
// The main window's commands: the menu tree of MenuTable built on a window, and the dispatcher that
// runs a command by control name through its guards (the workstation's service right, the item's own
// Enabled state) before it opens the command's form through the form registry. Menu items and toolbar
// buttons both come here, so a button whose menu item is disabled gets that command's refusal.
#include <QString>

class QAction;
class QMainWindow;
class QWidget;

namespace core {

// Adds the table's menus to the window's menu bar: one QMenu per top menu and sub-menu, one QAction
// per command and separator, each named by its control name (the QMenu and its menuAction both), with
// the caption, shortcut, visibility and designed Enabled state of its row. Choosing an item runs
// runMenuCommand(window, control).
void buildMenusFromTable(QMainWindow* window);

// The menu item (action) of a control name on the window, or nullptr.
QAction* menuItem(QWidget* window, const QString& control);

// The workstation's service right for a service (a menu caption, compared as the database compares
// texts): true when a row of login_system_rights for WorkstationID and the caption has a non-zero
// SrNo; otherwise it shows the refusal (title "Norvex") and answers false. A failed look-up refuses
// the same way, its error written to the error log only.
bool ChkServiceRight(const QString& caption);
bool ChkServiceRight(const QAction* item);

// Runs the command of a control name as choosing its item would: guards in order (service right, then
// the item's Enabled state), then the form's opening style or the window action. Forms are opened by
// name through ui::FormRegistry; a form not registered shows one message naming it. Forms opened with
// a Clear step must offer Clear() as a slot or Q_INVOKABLE. "Exit" asks MsgExit and on Yes ends the
// program at once (EndProgram), without the window's closing steps (END Session, the sign-in mark,
// temporary files, unloading the forms).
void runMenuCommand(QMainWindow* window, const QString& control);

// "Toolbar" command: hides the toolbar strip "Picture1" when it is shown and shows it when hidden.
void ToolBaR_Click(QMainWindow* window);

// The name staff know a form by: `caption` when given (a menu's or a button's text, its & marks
// dropped), else the caption of the first menu command that opens the form; empty when neither.
QString formCaption(const QString& form, const QString& caption = QString());
// The message shown for a command whose form is not in this build, in the command's own words.
QString formNotAvailableText(const QString& caption);
// Shows that message for the form of a command (its caption as formCaption finds it); the form's
// internal name goes to the program's log only.
void tellFormNotAvailable(const QString& form, const QString& caption = QString());

}  // namespace core
