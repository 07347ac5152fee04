#pragma once
// Windows of the master lists (registry names Rpt_Service "Service Scroll", Rpt_Doctors "Doctors's
// Report", Rpt_MarketingAreas "Marketing Areas", Rpt_PatientsList "Patient's Report"): one form
// class driven by a definition per list.
//  - the services list: every active service, of one service type when one is picked, shown in the
//    form's viewer through the document Cr_Services. It opens with the unfiltered list; "Show Report"
//    runs the list again with the type picked at that moment.
//  - the doctors list: every doctor, disabled ones included, from the report file "Doctors.rpt" shown
//    in the form's viewer. The viewer is empty until the first "Show Report"; each press opens the
//    file anew and re-reads the doctors.
//  - the marketing areas and patients lists: a report file that reads its own rows, run by a report
//    control into a preview window of its own, maximised. The form is a small panel with its banner
//    and "Show Report".
#include <QAbstractButton>  // FormBase.h holds a QPointer to one
#include <QString>
#include <memory>
#include <vector>

#include "platform/ui/FirstGenForm.h"

class QComboBox;

namespace report {
class Document;
class ReportViewer;
}  // namespace report

namespace masters {

class ReportControl;

enum class ListReportKind {
    ServicesByType,  // the viewer, fed with the services of the picked type
    OwnFile,         // the viewer, a report file fed with the doctors
    ControlFile,     // a report control and its preview window
};

struct ListReportDef {
    const char* form;     // registry name and objectName
    const char* caption;  // window caption and banner
    ListReportKind kind;
    const char* file;     // the report file within RptPath (not for ServicesByType)
    const char* title;    // the preview window's title (ControlFile)
    const char* control;  // the report control's name (ControlFile)
};

const std::vector<ListReportDef>& listReports();
// The definition of the named form; throws when there is none.
const ListReportDef& listReport(const QString& form);

}  // namespace masters

class MasterListReport : public ui::FirstGenForm {
    Q_OBJECT
public:
    explicit MasterListReport(const masters::ListReportDef& def, QWidget* parent = nullptr);
    ~MasterListReport() override;

    const masters::ListReportDef& definition() const { return def_; }

    void Form_Load() override;
    // The services list: fills the type list (nothing picked) and shows the list.
    void Clear() override;
    // The services list: builds and shows it; the argument is not used.
    void ShowRpt(const QString& unused = QString()) override;
    // The file lists: RptName is the report file within RptPath; the viewer form takes neither
    // condition nor title, the report control's form passes both (only the empty formula is
    // accepted). An error is shown with its description (information icon, "Velkor") and what was
    // shown stays.
    void ShwRpt(const QString& RptName, const QString& RptCondition = QString(), const QString& RptTitle = QString());

    // The report the doctors list shows in its viewer.
    const report::Document* Report() const { return report_.get(); }

private:
    const masters::ListReportDef& def_;
    QComboBox* CmbSrvType = nullptr;
    ui::AMButton* AMButton1 = nullptr;
    report::ReportViewer* CRViewer = nullptr;
    masters::ReportControl* control_ = nullptr;
    std::unique_ptr<report::Document> report_;  // the report last opened, which the viewer shows
};
