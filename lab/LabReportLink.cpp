#include "lab/LabReportLink.h"

#include "core/MenuCommands.h"
#include "platform/ui/MsgBox.h"

namespace lab {

namespace {
LabReportListener* g_listener = nullptr;
}

void setLabReportListener(LabReportListener* listener) { g_listener = listener; }

void ShowLabReport(const LabReportRequest& r) {
    if (g_listener) g_listener->requested(r);
    ui::MsgBox(core::formNotAvailableText("rpt_LabReport"), ui::vbOKOnly | ui::vbInformation);
}

}  // namespace lab
