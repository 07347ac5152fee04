#include "core/services/Messages.h"

#include "platform/ui/MsgBox.h"

namespace core {

using namespace ui;

short MsgClear() { return MsgBox("         Are You sure to clear form", vbYesNo | vbInformation, "Clear") == vbYes ? 1 : 0; }
short MsgSave() { return MsgBox("         Are You sure to save  record", vbYesNo | vbInformation, "Save") == vbYes ? 1 : 0; }
short MsgExit() { return MsgBox("         Are You sure to Exit", vbYesNo | vbInformation, "Exit") == vbYes ? 1 : 0; }
void MsgSaved() { MsgBox("         Record is saved", vbOKOnly | vbInformation, "Saved"); }
bool MsgDelete(const QString& item) {
    return MsgBox("Are You sure to Delete \n" + item, vbYesNo | vbCritical, "Delete") == vbYes;
}

}  // namespace core
