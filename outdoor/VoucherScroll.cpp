#include "outdoor/VoucherScroll.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/services/Lists.h"
#include "core/startup/Session.h"
#include "outdoor/ReportLists.h"
#include "outdoor/VoucherReportStore.h"
#include "platform/report/Registry.h"
#include "platform/report/Viewer.h"
#include "platform/runtime/Dates.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"
#include "reports/outdoor/VoucherScroll.h"

namespace {

constexpr const char* kCaption = "Vouchers Scroll";

QString shortDate(const ui::DateBox* box) { return box->dateTimeValue().date().toString(rt::workstationDateFormat()); }

}  // namespace

VoucherScroll::VoucherScroll(QWidget* parent) : ui::FirstGenForm(parent, 0) {
    setObjectName("Rpt_CashDpst");
    setFrameFill(true);
    auto* box = new QVBoxLayout(body());
    auto* top = new QGridLayout;
    box->addLayout(top);

    DtpFrom = new ui::DateBox(body());
    DtpFrom->setObjectName("DtpFrom");
    DtpTo = new ui::DateBox(body());
    DtpTo->setObjectName("DtpTo");
    CmbLogin = outdoor::reportList(body(), "CmbLogin", 14);
    CmbCashCredit = outdoor::reportList(body(), "CmbCashCredit", 14);
    CmbVtype = outdoor::reportList(body(), "CmbVtype", 14);
    cmbLocation = outdoor::reportList(body(), "cmbLocation", 14);
    cmbVcType = outdoor::reportList(body(), "cmbVcType", 14);
    chkShowDetail = new QCheckBox("Show Detail", body());
    chkShowDetail->setObjectName("chkShowDetail");
    chkShowVc = new QCheckBox("Show Vc Type", body());
    chkShowVc->setObjectName("chkShowVc");
    AMButton1 = new ui::AMButton("Show Report", body());
    AMButton1->setObjectName("AMButton1");
    // Placed on the form long ago and never given a job.
    Command1 = new QPushButton("Command1", body());
    Command1->setObjectName("Command1");
    Command1->hide();

    struct Labelled {
        const char* label;
        QWidget* field;
    };
    const Labelled fields[] = {{"From", DtpFrom},          {"To", DtpTo},
                               {"Login Name", CmbLogin},   {"Payment Type", CmbCashCredit},
                               {"Voucher Type", CmbVtype}, {"Location", cmbLocation},
                               {"Token Type", cmbVcType}};
    int col = 0;
    for (const Labelled& f : fields) {
        top->addWidget(new QLabel(f.label, body()), 0, col);
        top->addWidget(f.field, 1, col);
        ++col;
    }
    top->addWidget(chkShowDetail, 0, col);
    top->addWidget(chkShowVc, 1, col);
    top->addWidget(AMButton1, 1, col + 1);
    top->addWidget(Command1, 0, col + 1);
    top->setColumnStretch(col + 2, 1);

    CRViewer1 = new report::ReportViewer(body());
    CRViewer1->setObjectName("CRViewer1");
    box->addWidget(CRViewer1, 1);
    resize(1200, 700);

    connect(AMButton1, &QPushButton::clicked, this, guarded([this] { AMButton1_Click(); }));
}

VoucherScroll::~VoucherScroll() { CRViewer1->setReportSource(nullptr); }

void VoucherScroll::Form_Load() {
    run([this] {
        setCaption(kCaption);
        DtpFrom->setValue(QDate::currentDate());
        DtpTo->setValue(QDate::currentDate());
        outdoor::FillScrollLogins(this, "CmbLogin");
        Clear();
        ui::SetComboText(CmbLogin, core::session().CurUser);
    });
}

void VoucherScroll::Clear() {
    CmbVtype->clear();
    ui::AddItems(CmbVtype, {"Posted", "Refund", "Cancelled"});
    CmbCashCredit->clear();
    ui::AddItems(CmbCashCredit, {"", "Cash", "Credit"});
    ui::setListIndex(CmbCashCredit, -1);
    CmbLogin->addItem("");
    txtFomCaption->setText(kCaption);
    core::FillLocationList(this, "cmbLocation");
    cmbLocation->addItem("");
    ui::setListIndex(cmbLocation, -1);
    core::FillVcTypeList(this, "cmbVcType");
    cmbVcType->addItem("");
    ui::setListIndex(cmbVcType, -1);
    ui::SetComboText(CmbVtype, "Posted");
    chkShowDetail->setChecked(false);
    chkShowVc->setChecked(false);
}

void VoucherScroll::AMButton1_Click() {
    if (ui::ComboText(CmbVtype).isEmpty()) {
        ui::MsgBox("Select Type", ui::vbInformation, "Velkor");
        return;
    }
    SelVc();
}

void VoucherScroll::SelVc() {
    run([this] {
        outdoor::ScrollChoice choice;
        choice.from = DtpFrom->dateTimeValue().date();
        choice.to = DtpTo->dateTimeValue().date();
        // The choices in their order, each with its piece of the title.
        QString pieces;
        choice.login = ui::ComboText(CmbLogin);
        if (!choice.login.isEmpty()) pieces += "  By " + choice.login;
        choice.payment = ui::ComboText(CmbCashCredit);
        if (choice.payment == "Cash") pieces += " -> Cash";
        if (choice.payment == "Credit") pieces += " -> Credit";
        choice.status = ui::ComboText(CmbVtype);
        if (!choice.status.isEmpty()) pieces += " -> " + choice.status;
        choice.location = ui::ComboText(cmbLocation);
        if (!choice.location.isEmpty()) pieces += " -> " + choice.location;
        choice.tokenType = ui::ComboText(cmbVcType);
        if (!choice.tokenType.isEmpty()) pieces += " -> " + choice.tokenType;

        const QString title =
            QStringLiteral("Vouchers Scroll From ") + shortDate(DtpFrom) + " to " + shortDate(DtpTo) + pieces;
        txtFomCaption->setText(title);

        report::RowSet rows = outdoor::ScrollRows(choice);
        if (!report_) report_ = report::openDocument(reports::kCashDeposit);
        report_->setDataSource(std::move(rows));
        report_->discardSavedData();

        const bool detail = chkShowDetail->isChecked();
        report_->setSuppress(reports::kScrollDetail, !detail);
        report_->setSuppress(reports::kScrollBrief, detail);
        report_->setSuppress(reports::kScrollTokenType, !chkShowVc->isChecked());

        CRViewer1->setReportSource(report_.get());
        report_->setTitle(title);
        CRViewer1->viewReport();
    });
}
