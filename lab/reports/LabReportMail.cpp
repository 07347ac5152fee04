#include "lab/reports/LabReportMail.h"

#include <QDir>

#include "core/services/ErrorLog.h"
#include "core/startup/Session.h"
#include "core/mainwindow/WindowHelpers.h"
#include "lab/reports/MailDialog.h"
#include "platform/report/Output.h"
#include "platform/runtime/Error.h"
#include "platform/ui/FormRegistry.h"

namespace lab {

QString LabReportMailPath() { return QDir(core::session().WorkFolder).filePath("LabReport.pdf"); }

void EmailLabReport(const report::Document& standard, const report::Document& culture, bool microShown) {
    int line = 0;
    try {
        line = 10;
        const QString folder = core::session().WorkFolder;
        // No work folder would put the file in whatever folder the program runs in.
        if (folder.isEmpty() || QDir::isRelativePath(folder)) throw rt::RuntimeError(76, "Path not found");
        const QString path = LabReportMailPath();
        line = 20;
        core::EmptyFolder(folder);
        line = 30;
        core::CheckFolder(folder, true);
        line = 40;
        const report::Document& doc = microShown ? culture : standard;
        line = 50;
        report::exportPdf(doc, path);
        line = 60;
        MailDialog::setAttachmentPath(path);
        line = 70;
        if (!ui::FormRegistry::has("frmEmail")) throw rt::RuntimeError(424, "Object required");
        ui::FormRegistry::open("frmEmail");  // modal: returns when the window has closed
    } catch (const rt::RuntimeError& e) {
        // A row, no message: the report stays on show as it was.
        QString text = e.description();
        core::SaveErrorLog(text, "cmdEmail_Click", QString::number(line), "rpt_LabReport");
    } catch (const std::exception& e) {
        QString text = QString::fromLocal8Bit(e.what());
        core::SaveErrorLog(text, "cmdEmail_Click", QString::number(line), "rpt_LabReport");
    }
}

}  // namespace lab
