#include "core/services/ListExport.h"

#include <QDir>

#include "core/startup/Session.h"
#include "platform/report/Output.h"
#include "platform/runtime/Error.h"
#include "platform/ui/MsgBox.h"

namespace core {

QString ExportShownList(const report::Document& doc, const QString& fileName) {
    if (!doc.hasDataSource()) {
        ui::MsgBox("No report to export", ui::vbInformation, "Velkor");
        return QString();
    }
    try {
        return report::exportXlsx(doc, QDir(session().ExportPath).filePath(fileName));
    } catch (const rt::RuntimeError& e) {
        ui::MsgBox(e.description());
    }
    return QString();
}

}  // namespace core
