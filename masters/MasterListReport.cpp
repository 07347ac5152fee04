#include "masters/MasterListReport.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <stdexcept>

#include "core/startup/Globals.h"
#include "core/services/Lists.h"
#include "core/startup/Session.h"
#include "masters/DoctorStore.h"
#include "masters/ReportControl.h"
#include "masters/ServiceStore.h"
#include "platform/report/Registry.h"
#include "platform/report/Viewer.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"

namespace masters {

const std::vector<ListReportDef>& listReports() {
    static const std::vector<ListReportDef> defs = {
        {"Rpt_Service", "Service Scroll", ListReportKind::ServicesByType, "", "", ""},
        {"Rpt_Doctors", "Doctors's Report", ListReportKind::OwnFile, "Doctors.rpt", "", ""},
        {"Rpt_MarketingAreas", "Marketing Areas", ListReportKind::ControlFile, "MarketingAreas.rpt", "Marketing Areas",
         "Marea"},
        {"Rpt_PatientsList", "Patient's Report", ListReportKind::ControlFile, "Patients.rpt", "List of Patients",
         "Patients"},
    };
    return defs;
}

const ListReportDef& listReport(const QString& form) {
    for (const ListReportDef& d : listReports())
        if (form == QLatin1String(d.form)) return d;
    throw std::invalid_argument("no list report " + form.toStdString());
}

}  // namespace masters

using namespace masters;

namespace {
QString dotted(const QString& caption) { return QString(19, '.') + caption + QString(19, '.'); }
}  // namespace

MasterListReport::MasterListReport(const ListReportDef& def, QWidget* parent)
    : ui::FirstGenForm(parent, 0), def_(def) {
    setObjectName(def.form);
    setEnterMovesFocus(false);
    auto* box = new QVBoxLayout(body());
    switch (def.kind) {
        case ListReportKind::ServicesByType: {
            setFrameFill(true);
            auto* top = new QHBoxLayout;
            box->addLayout(top);
            auto* pick = new QVBoxLayout;
            top->addLayout(pick);
            pick->addWidget(new QLabel("Service Type", body()));
            CmbSrvType = new QComboBox(body());
            CmbSrvType->setObjectName("CmbSrvType");
            CmbSrvType->setEditable(false);
            CmbSrvType->setMinimumContentsLength(24);
            pick->addWidget(CmbSrvType);
            AMButton1 = new ui::AMButton("Show Report", body());
            AMButton1->setObjectName("AMButton1");
            top->addWidget(AMButton1, 0, Qt::AlignBottom);
            top->addStretch(1);
            break;
        }
        case ListReportKind::OwnFile:
            setFrameFill(true);
            AMButton1 = new ui::AMButton(dotted("Show Report"), body());
            AMButton1->setObjectName("AMButton1");
            box->addWidget(AMButton1, 0, Qt::AlignLeft);
            break;
        case ListReportKind::ControlFile:
            AMButton1 = new ui::AMButton(dotted("Show Report"), body());
            AMButton1->setObjectName("AMButton1");
            box->addWidget(AMButton1);
            control_ = new ReportControl(this, def.control);
            break;
    }
    if (def.kind == ListReportKind::ControlFile) {
        resize(520, 220);
    } else {
        CRViewer = new report::ReportViewer(body());
        CRViewer->setObjectName("CRViewer");
        box->addWidget(CRViewer, 1);
        resize(900, 700);
    }

    connect(AMButton1, &QPushButton::clicked, this, guarded([this] {
                if (def_.kind == ListReportKind::ServicesByType) ShowRpt();
                else ShwRpt(def_.file, "", def_.title);
            }));
}

MasterListReport::~MasterListReport() {
    if (CRViewer) CRViewer->setReportSource(nullptr);
}

void MasterListReport::Form_Load() {
    run([this] {
        setCaption(def_.caption);
        if (def_.kind == ListReportKind::ServicesByType) Clear();
    });
}

void MasterListReport::Clear() {
    if (def_.kind != ListReportKind::ServicesByType) return;
    core::FillCombo(this, "CmbSrvType", "b_servicetype", "St_Name", 0, " where Dsable= 0 ");
    ShowRpt();
}

void MasterListReport::ShowRpt(const QString&) {
    if (def_.kind != ListReportKind::ServicesByType) return;
    run([this] {
        // The type as the list shows it (upper case); the server compares it without letter case.
        data::Recordset rs = ActiveServices(ui::ComboText(CmbSrvType));
        report::Document& doc = report::sharedDocument("Cr_Services");
        report::showList(CRViewer, doc, report::RowSet{rs.columns(), rs.rows()}, "Service Scroll");
    });
}

void MasterListReport::ShwRpt(const QString& RptName, const QString& RptCondition, const QString& RptTitle) {
    if (def_.kind == ListReportKind::ControlFile) return ShowFileReport(*control_, RptName, RptCondition, RptTitle);
    if (def_.kind != ListReportKind::OwnFile) return;
    try {
        data::Recordset rs = AllDoctors();
        std::unique_ptr<report::Document> doc = report::openDocument(core::session().RptPath + RptName);
        doc->discardSavedData();
        doc->setDataSource(report::RowSet{rs.columns(), rs.rows()});
        CRViewer->setReportSource(doc.get());
        report_ = std::move(doc);
        CRViewer->viewReport();
        CRViewer->setZoom(94);
    } catch (const std::exception& e) {
        // A report that cannot be shown says so: the list left in the viewer is not a fresh one.
        showError(e, ui::vbInformation, "Velkor");
    }
}
