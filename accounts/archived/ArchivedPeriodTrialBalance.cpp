#include "accounts/archived/ArchivedPeriodTrialBalance.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "accounts/archived/PeriodTrialBalanceStore.h"
#include "core/startup/Session.h"
#include "platform/report/Registry.h"
#include "platform/report/Viewer.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"
#include "reports/accounts/ArchivedPeriodTrialBalance.h"

ArchivedPeriodTrialBalance::ArchivedPeriodTrialBalance(QWidget* parent) : ui::FirstGenForm(parent, 0) {
    setObjectName("Ac_Rpt_TrailForOTH");
    setFrameFill(true);
    auto* box = new QVBoxLayout(body());
    auto* Frame2 = new QFrame(body());
    Frame2->setObjectName("Frame2");
    auto* row = new QHBoxLayout(Frame2);
    D1 = new ui::DateBox(Frame2);
    D1->setObjectName("D1");
    auto* Label1 = new QLabel("To", Frame2);
    Label1->setObjectName("Label1");
    D2 = new ui::DateBox(Frame2);
    D2->setObjectName("D2");
    cmdSAVE_ = new ui::AMButton("&Show Trail", Frame2);
    cmdSAVE_->setObjectName("cmdSAVE");
    Command1 = new ui::AMButton("&Show", Frame2);
    Command1->setObjectName("Command1");
    LblProgress = new QLabel("Up to", Frame2);
    LblProgress->setObjectName("LblProgress");
    LblProgress->setMinimumWidth(60);
    auto* Label5 = new QLabel("Done", Frame2);
    Label5->setObjectName("Label5");
    for (QWidget* w : std::initializer_list<QWidget*>{D1, Label1, D2, cmdSAVE_, Command1, LblProgress, Label5})
        row->addWidget(w);
    row->addStretch(1);
    box->addWidget(Frame2);
    CRViewer1 = new report::ReportViewer(body());
    CRViewer1->setObjectName("CRViewer1");
    box->addWidget(CRViewer1, 1);
    resize(1200, 700);

    connect(cmdSAVE_, &QPushButton::clicked, this, [this] { busy([this] { SelDiscClients(); }); });
    connect(Command1, &QPushButton::clicked, this, [this] { busy([this] { SelLedger(); }); });
}

ArchivedPeriodTrialBalance::~ArchivedPeriodTrialBalance() { CRViewer1->setReportSource(nullptr); }

void ArchivedPeriodTrialBalance::Form_Load() {
    setCaption("Trail Balance");
    D1->setValue(QDate::currentDate());
    D2->setValue(QDate::currentDate());
    Clear();
}

void ArchivedPeriodTrialBalance::busy(const std::function<void()>& fn) {
    cmdSAVE_->setEnabled(false);
    Command1->setEnabled(false);
    try {
        fn();
    } catch (const rt::RuntimeError& e) {
        ui::MsgBox(e.description(), ui::vbOKOnly);
    }
    cmdSAVE_->setEnabled(true);
    Command1->setEnabled(true);
}

void ArchivedPeriodTrialBalance::SelDiscClients() {
    LblProgress->setText("0");
    // Each group's descriptions come with it; the walk records nothing and writes nothing, its outcome
    // is the count.
    const QList<accounts::PeriodGroup> groups =
        accounts::PeriodGroups(D1->dateTimeValue().date(), D2->dateTimeValue().date());
    LblProgress->setText(QString::number(groups.size()));
}

void ArchivedPeriodTrialBalance::SelLedger() {
    const QDate from = D1->dateTimeValue().date(), to = D2->dateTimeValue().date();
    // A failure leaves the viewer empty.
    CRViewer1->setReportSource(nullptr);
    report::RowSet rows = accounts::PeriodTrialBalanceRows(from, to);
    if (!report_) report_ = report::openDocument(reports::kAc_Rpt_TrailBal);
    report_->setDataSource(std::move(rows));
    report_->discardSavedData();
    const core::Session& s = core::session();
    report_->setTitle(" ** " + s.CurFYear + " ** Trial Balance - " + s.CurLoginTo + " From " +
                      rt::Format(QDateTime(from, QTime(0, 0)), "DD-MMM-YYYY") + " UpTo " +
                      rt::Format(QDateTime(to, QTime(0, 0)), "DD-MMM-YYYY"));
    CRViewer1->setReportSource(report_.get());
    CRViewer1->setZoom(100);
    CRViewer1->viewReport();
}
