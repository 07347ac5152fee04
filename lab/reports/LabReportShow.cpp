#include "lab/reports/LabReportShow.h"

#include "core/services/ErrorHandler.h"
#include "platform/report/Output.h"
#include "platform/report/Registry.h"
#include "platform/report/Viewer.h"
#include "platform/ui/MsgBox.h"
#include "reports/lab/CultureReport.h"
#include "reports/lab/TestResultReport.h"

namespace lab {

LabReportShow::LabReportShow(Options options) : options_(std::move(options)) {}
LabReportShow::~LabReportShow() = default;

report::Document& LabReportShow::ordinary() {
    if (!ordinary_) ordinary_ = report::openDocument(reports::kCr_Lab_Report);
    return *ordinary_;
}

report::Document& LabReportShow::culture() {
    if (!culture_) culture_ = report::openDocument(reports::kCr_Lab_ReportMicro);
    return *culture_;
}

ShowOutcome LabReportShow::show(const LabReportRequest& r, const std::function<report::ReportViewer*()>& window,
                                const std::function<void()>& close) {
    const bool own = options_.labReportWindow;
    const double labNo = own ? r.labNo : 0;
    if (r.billNo == 0 && r.reportId == 0 && r.patientId == 0 && labNo == 0) {
        ui::MsgBox("Invalid Report", ui::vbInformation, "Norvex");
        return ShowOutcome::Refused;
    }
    ShowOutcome outcome = ShowOutcome::Failed;
    core::Proc p("ShowRpt", options_.form, core::OwnerKind::Form);
    p.run([&] {
        double organs = -1;
        if (own && r.reportId != 0) {
            p.at(10);
            organs = OrganCount(r.reportId);
            p.at(20);
            if (organs > 0) UpdateOrganColumns(r.reportId);
        }
        p.at(30);
        report::RowSet rows = LabReportRows(BuildLabReportQuery(r, organs, own));
        if (r.printFlag == -1 && rows.size() == 0) {
            // Nothing to print: the caller must not record a print that did not happen.
            ui::MsgBox("Invalid Report", ui::vbInformation, "Norvex");
            outcome = ShowOutcome::NotPrinted;
            return;
        }
        p.at(40);
        const bool micro = r.department.compare("Micro", Qt::CaseInsensitive) == 0;
        report::Document& doc = micro ? culture() : ordinary();
        report::ReportViewer* viewer = window();
        doc.setDataSource(std::move(rows));
        doc.discardSavedData();
        if (own) microShown_ = micro;
        viewer->setReportSource(&doc);
        if (own && micro) {
            doc.setSuppress("PageHeaderSection2", r.showDept == -1);
            doc.setSuppress("InfectionControl", r.showDept != -1);
        }
        doc.setTitle(QString());
        if (r.printFlag == -1) {
            p.at(50);
            report::printOut(doc, 1);
            outcome = ShowOutcome::Printed;
            close();
            return;
        }
        p.at(60);
        viewer->setZoom(110);
        viewer->viewReport();
        outcome = ShowOutcome::Previewed;
    }, false);
    return outcome;
}

}  // namespace lab
