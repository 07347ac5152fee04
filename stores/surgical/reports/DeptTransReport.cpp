#include "stores/surgical/reports/DeptTransReport.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include "core/services/Lists.h"
#include "core/startup/Session.h"
#include "masters/ReportControl.h"
#include "platform/runtime/Dates.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"
#include "reports/stores/SurgicalStore.h"

DeptTransReport::DeptTransReport(QWidget* parent) : surgical::TransReportForm(parent) {
    setObjectName("Rpt_Srg_TransReports");
    TrasnRpt = new masters::ReportControl(this, "TrasnRpt");
    QWidget* b = body();
    // The party and the direction on a row of their own, so the frame stays narrow.
    auto* second = new QHBoxLayout;
    static_cast<QBoxLayout*>(b->layout())->addLayout(second);
    auto* dept = new QVBoxLayout;
    dept->addWidget(new QLabel("Dept Name", b));
    cmbDept = new QComboBox(b);  // pick only
    cmbDept->setObjectName("cmbDept");
    cmbDept->setMinimumContentsLength(24);
    dept->addWidget(cmbDept);
    second->addLayout(dept);
    auto* direction = new QGroupBox("Transcation Type", b);
    auto* dl = new QVBoxLayout(direction);
    CmbTransType = new QComboBox(direction);
    CmbTransType->setObjectName("CmbTransType");
    dl->addWidget(CmbTransType);
    second->addWidget(direction);
    second->addStretch(1);
    // No viewer here: the frame takes the choices' size, centred in the window.
    setFrameFill(false);
    resize(1200, 300);
    connect(AMButton1, &QAbstractButton::clicked, this, guarded([this] {
        const QString kind = chosenKind();
        if (kind.isEmpty()) return;
        QList<report::Condition> direction;
        const QString d = ui::ComboText(CmbTransType);
        if (d == "In" || d == "Out") direction << report::Condition{"Trans_Type", report::Compare::Equal, d};
        ShowReport(kind, direction);
    }));
}

void DeptTransReport::Form_Load() {
    setCaption("Dept's Reports");
    Clear();
}

void DeptTransReport::Clear() {
    clearChoices();
    CmbTransType->clear();
    CmbTransType->addItems({"In", "Out", "All"});
    CmbTransType->setCurrentIndex(2);
    core::FillCombo(this, "cmbDept", "Supplier", "Sname", 1000, "");
}

// The period runs from the first day's midnight to the second day's midnight, as the dates compare
// with the stored times.
void DeptTransReport::ShowReport(const QString& kind, const QList<report::Condition>& direction) {
    if (!OptDatewise->isChecked() && !OptItem->isChecked()) return;
    const QDate from = FromDate->dateTimeValue().date(), to = ToDate->dateTimeValue().date();
    const QString fromText = from.toString(rt::workstationDateFormat()), toText = to.toString(rt::workstationDateFormat());
    QList<report::Condition> selection{
        {"ClientName", report::Compare::Equal, ui::ComboText(cmbDept)},
        {"Trans_Date", report::Compare::GreaterOrEqual, QDateTime(from, QTime(0, 0))},
        {"Trans_Date", report::Compare::LessOrEqual, QDateTime(to, QTime(0, 0))}};
    QString title = "From " + fromText + " to " + toText;
    if (OptItem->isChecked()) {
        selection << report::Condition{"Descrption", report::Compare::Equal, ui::ComboText(CmbDescption)};
        title += " of " + ui::ComboText(CmbDescption);
    }
    selection << report::Condition{"VRTypes", report::Compare::Equal, kind};
    selection << direction;
    ShowRpt(reports::kS_Dept_Trans_Detail, selection, title);
}

// The rows come through the program's own connection (no logon text); the selection's values stay
// bound values.
void DeptTransReport::ShowRpt(const QString& RptName, const QList<report::Condition>& selection,
                              const QString& title) {
    try {
        TrasnRpt->Reset();
        TrasnRpt->DiscardSavedData = true;
        TrasnRpt->Selection = selection;
        TrasnRpt->ReportFileName = core::session().SrgRptPath + RptName;
        TrasnRpt->WindowTitle = title;
        TrasnRpt->WindowState = 2;
        TrasnRpt->WindowShowPrintBtn = true;
        TrasnRpt->setAction(1);
    } catch (const std::exception& e) {
        ui::FormBase::showError(e, ui::vbInformation, "Velkor");
    }
}
