#include "masters/ReportControl.h"

#include "core/DbConnect.h"
#include "core/Globals.h"
#include "core/Session.h"
#include "platform/data/Data.h"
#include "platform/report/Registry.h"
#include "platform/report/Viewer.h"
#include "platform/ui/FormBase.h"
#include "platform/ui/MsgBox.h"
#include "reports/masters/MarketingAreas.h"

namespace masters {

namespace {

constexpr int kBadFormula = 20515;

// The year database the program works in, reached with the logon of the control's text.
data::ConnectionParams logonParams(const QString& connect) {
    data::ConnectionParams p = core::MainConn.params();
    bool user = false, password = false;
    for (const QString& part : connect.split(';', Qt::SkipEmptyParts)) {
        const QString key = part.section('=', 0, 0).trimmed().toLower();
        user = user || key == "uid" || key == "user";
        password = password || key == "pwd" || key == "password";
    }
    const data::ConnectionParams given = data::parseConnectionString(connect);
    if (user) p.user = given.user;
    if (password) p.password = given.password;
    return p;
}

}  // namespace

ReportControl::ReportControl(QWidget* owner, const QString& name) : QObject(owner), owner_(owner) { setObjectName(name); }

ReportControl::~ReportControl() {
    if (preview_) preview_->viewer()->setReportSource(nullptr);
}

void ReportControl::Reset() {
    Connect.clear();
    DiscardSavedData = false;
    SelectionFormula.clear();
    Selection.clear();
    ReportTitle.clear();
    ReportFileName.clear();
    WindowTitle.clear();
    WindowState = 0;
    WindowShowPrintBtn = false;
}

void ReportControl::setAction(int action) {
    if (action != 1) return;
    // A formula is never made from text here; the reports that use this control select their rows.
    if (!SelectionFormula.trimmed().isEmpty())
        throw rt::RuntimeError(kBadFormula, "A selection formula is not accepted by this report: " + SelectionFormula);
    std::unique_ptr<report::Document> doc = report::openDocument(ReportFileName);
    if (DiscardSavedData) doc->discardSavedData();
    if (!ReportTitle.isEmpty()) doc->setTitle(ReportTitle);
    if (Selection.isEmpty()) doc->clearRecordSelection();
    else doc->setRecordSelection(Selection);
    const QString own = doc->parameter(reports::kOwnData).toString();
    if (!own.isEmpty()) {
        data::Connection conn;
        conn.Open(logonParams(Connect));
        data::Recordset rs = conn.Query(own);
        doc->setDataSource(report::RowSet{rs.columns(), rs.rows()});
    }
    // A condition on a field the report does not read fails here, before the preview changes.
    for (const report::Condition& c : Selection)
        if (doc->hasDataSource() && doc->data().indexOf(c.field) < 0)
            throw rt::RuntimeError(report::err::NoSuchField, "The report's data has no field named " + c.field + ".");
    if (!preview_) {
        preview_ = new report::ViewerDialog(owner_);
        preview_->setObjectName(objectName() + "Preview");
    }
    preview_->setWindowTitle(WindowTitle.isEmpty() ? doc->title() : WindowTitle);
    report::ReportViewer* v = preview_->viewer();
    v->setPrintButtonVisible(WindowShowPrintBtn);
    v->setReportSource(doc.get());
    doc_ = std::move(doc);
    v->viewReport();
    if (WindowState == 2) preview_->showMaximized();
    else preview_->showNormal();
    preview_->raise();
}

void ShowFileReport(ReportControl& c, const QString& RptName, const QString& RptCondition, const QString& RptTitle) {
    try {
        c.Reset();
        c.Connect = core::FndRptLogon();
        c.DiscardSavedData = true;
        c.SelectionFormula = RptCondition;
        c.ReportFileName = core::session().RptPath + RptName;
        c.WindowTitle = RptTitle;
        c.WindowState = 2;
        c.WindowShowPrintBtn = true;
        c.setAction(1);
    } catch (const std::exception& e) {
        ui::FormBase::showError(e, ui::vbInformation, "Velkor");
    }
}

}  // namespace masters
