#pragma once
// The main window's menu tree as data, in designer order: every top menu, sub-menu, separator and
// command with its control name (objectName), caption (exactly, blanks included: menu and service
// rights compare captions character for character), shortcut, what the command runs and its guards.
// buildMenusFromTable() (MenuCommands.h) turns it into QMenus and QActions; runMenuCommand() runs a
// row's command.
#include <QString>
#include <vector>

namespace core {

enum class MenuKind { TopMenu, SubMenu, Item, Separator };

// What choosing the item does.
enum class MenuAction {
    None,           // the item has no command
    OpenForm,       // opens `form` through the form registry
    Exit,           // asks MsgExit and ends the program at once
    GetUpdate,      // the program update download
    ToggleToolbar,  // shows or hides the toolbar strip
};

// How the form is opened after the guards.
enum class OpenHow {
    Show,         // modeless
    Dialog,       // modal; the command waits until it closes
    QuietDialog,  // as Dialog, errors while creating or showing are ignored
    Maximise,     // modeless, then maximised
    Reset,        // modeless, maximised, brought to the front, then its Clear
    ShowClear,    // modeless, then its Clear
    DialogClear,  // modal, then its Clear once closed
};

// Guards, tested in this order.
enum MenuGuard : unsigned {
    NoGuard = 0,
    GuardServiceRight = 1,   // ChkServiceRight with the item's caption
    GuardEnabled = 2,        // the item's own Enabled state; disabled: nothing happens
    GuardEnabledTold = 4,    // as GuardEnabled, but disabled shows "You have no authority"
};

// What an error raised while the command runs does.
enum class OnError {
    Short,   // "Error n (description) in procedure <control>_Click of Form MDIForm1"
    Logged,  // error row, description + " in procedure <control>_Click of Form MDIForm1", rollback
    Quiet,   // nothing
};

struct MenuEntry {
    int level = 0;  // 0 = top menu, 1 = its entries, 2 = entries of a sub-menu, ...
    MenuKind kind = MenuKind::Item;
    const char* control = "";
    const char* caption = "";
    const char* shortcut = "";      // QKeySequence text, "" = none
    bool visible = true;
    bool enabled = true;            // as designed, before the menu rights
    MenuAction action = MenuAction::None;
    const char* form = "";
    OpenHow how = OpenHow::Show;
    unsigned guards = NoGuard;
    const char* refusalTitle = "";  // title of "You have no authority"; "" = the program's title
    OnError onError = OnError::Short;

    QString controlName() const { return QString::fromUtf8(control); }
    QString captionText() const { return QString::fromUtf8(caption); }
    QString formName() const { return QString::fromUtf8(form); }
    bool modal() const {
        return how == OpenHow::Dialog || how == OpenHow::QuietDialog || how == OpenHow::DialogClear;
    }

    MenuEntry key(const char* k) const { MenuEntry e = *this; e.shortcut = k; return e; }
    MenuEntry hide() const { MenuEntry e = *this; e.visible = false; return e; }
    MenuEntry disable() const { MenuEntry e = *this; e.enabled = false; return e; }
    MenuEntry titled(const char* t) const { MenuEntry e = *this; e.refusalTitle = t; return e; }
    MenuEntry errors(OnError o) const { MenuEntry e = *this; e.onError = o; return e; }
};

// Every row, in designer order (the nesting follows from the levels).
const std::vector<MenuEntry>& menuTable();
// The row of a control name, or nullptr.
const MenuEntry* menuEntry(const QString& control);
// The menu rights themselves (MNU/RPT names, exact captions) are in MenuRights.h.

// The texts the guards show.
QString noServiceRightText();   // "Your system has no right for this service \r\n Please contact to accounts dept"
QString noServiceRightTitle();  // "Norvex"
QString noAuthorityText();      // "You have no authority"

}  // namespace core
