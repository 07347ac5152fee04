#include "hr/LeaveApproval.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/services/ActivityLog.h"
#include "core/services/ErrorHandler.h"
#include "platform/runtime/Dates.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TickDelegate.h"

namespace {
constexpr int kTickCol = 9;
constexpr int kKeyCol = 1;
const QString kCaption = QStringLiteral("Leave Approval By DA");
}  // namespace

LeaveApproval::LeaveApproval(QWidget* parent) : ui::FirstGenForm(parent, 0) {
    setObjectName("FrmDaAppr");
    setEnterMovesFocus(false);
    auto* outer = new QVBoxLayout(body());
    lblHeading = new QLabel(kCaption, body());
    lblHeading->setObjectName("lblHeading");
    QFont hf = lblHeading->font();
    hf.setPointSize(14);
    hf.setBold(true);
    lblHeading->setFont(hf);
    lblHeading->setAlignment(Qt::AlignCenter);
    outer->addWidget(lblHeading);

    auto* top = new QGridLayout;
    top->addWidget(new QLabel("Status", body()), 0, 0);
    cmbStatus = new QComboBox(body());
    cmbStatus->setObjectName("cmbStatus");
    cmbStatus->setEditable(false);
    cmbStatus->setMinimumWidth(160);
    top->addWidget(cmbStatus, 0, 1);
    // The two select boxes lie in one place; one shows at a time.
    Check1 = new QCheckBox("Select All Vouvhers", body());
    Check1->setObjectName("Check1");
    Check2 = new QCheckBox("Un Select All Vouvhers", body());
    Check2->setObjectName("Check2");
    top->addWidget(Check1, 0, 2);
    top->addWidget(Check2, 0, 2);
    Check2->hide();
    top->addWidget(new QLabel("Remarks", body()), 1, 0);
    txtRemarks = new QLineEdit(body());
    txtRemarks->setObjectName("txtRemarks");
    txtRemarks->setMaxLength(150);
    top->addWidget(txtRemarks, 1, 1, 1, 2);
    top->setColumnStretch(3, 1);
    outer->addLayout(top);

    makeGrid();
    FGrid->setItemDelegateForColumn(kTickCol, new ui::TickDelegate(FGrid));
    FGrid->setMinimumSize(850, 380);  // every column in sight
    outer->addWidget(FGrid, 1);

    AMButton2 = new ui::AMButton("Approved ", Frame1);
    AMButton2->setObjectName("AMButton2");
    AMButton2->setMinimumWidth(110);
    buttonRow()->addWidget(AMButton2);
    buttonRow()->addStretch(1);

    connect(AMButton2, &QPushButton::clicked, this, guarded([this] { AMButton2_Click(); }));
    connect(Check1, &QCheckBox::clicked, this, guarded([this] { Check1_Click(); }));
    connect(Check2, &QCheckBox::clicked, this, guarded([this] { Check2_Click(); }));
    connect(FGrid, &ui::FlexGrid::Click, this, guarded([this] {
                if (FGrid->Row() >= FGrid->FixedRows()) CheckRow(FGrid->Row());
            }));
    GridHead();
}

void LeaveApproval::Form_Load() {
    core::Proc p("Form_Load", "FrmDaAppr", core::OwnerKind::Form);
    p.runSilent([this] {
        setCaption(kCaption);
        Clear();
    });
}

void LeaveApproval::Clear() {
    LdVcforApproval();
    cmbStatus->clear();
    cmbStatus->addItems({"NOT Approve", "Approve"});
    ui::setListIndex(cmbStatus, -1);
}

void LeaveApproval::GridHead() {
    using H = ui::FlexGrid;
    // The code and the two dates are a little wider than the old screen's, so that the heading and a
    // whole date in the workstation's format are read without being cut.
    FGrid->setHeadings({{"Sr#", 700, H::flexAlignCenterCenter},
                        {"Fwd ID", 700, H::flexAlignLeftCenter},
                        {"Emp Code", 1000, H::flexAlignLeftCenter},
                        {"Emp Name", 2000, H::flexAlignLeftTop},
                        {"From", 1300, H::flexAlignLeftCenter},
                        {"To", 1300, H::flexAlignLeftCenter},
                        {"N Days", 700, H::flexAlignLeftCenter},
                        {"Leave Type", 1500, H::flexAlignLeftCenter},
                        {"Remarks", 2000, H::flexAlignLeftCenter},
                        {"Check", 1000, H::flexAlignLeftCenter}});
}

void LeaveApproval::LdVcforApproval() {
    GridHead();
    const QString fmt = rt::workstationDateFormat();
    int n = 0;
    FGrid->setRedraw(false);
    // A failure part way shows its description and leaves the rows read so far.
    run([&] {
        store_.Forwarded([&](const hr::LeaveRequest& r) {
            FGrid->AddItem(QStringList{QString::number(++n), QString::number(r.id), r.empCode, r.empName,
                                       r.from.toString(fmt), r.to.toString(fmt), QString::number(r.days),
                                       r.leaveType, r.remarks, ui::TickDelegate::Unticked()});
        });
    });
    FGrid->setRedraw(true);
}

void LeaveApproval::CheckAll(int on) {
    const QString mark = on ? ui::TickDelegate::Ticked() : ui::TickDelegate::Unticked();
    for (int r = FGrid->FixedRows(); r < FGrid->Rows(); ++r) FGrid->setTextMatrix(r, kTickCol, mark);
}

void LeaveApproval::CheckRow(int row) {
    const bool unticked = FGrid->TextMatrix(row, kTickCol) == ui::TickDelegate::Unticked();
    FGrid->setTextMatrix(row, kTickCol, unticked ? ui::TickDelegate::Ticked() : ui::TickDelegate::Unticked());
}

void LeaveApproval::Check1_Click() {
    Check1->hide();
    Check2->show();
    Check2->setChecked(false);
    CheckAll(1);
}

void LeaveApproval::Check2_Click() {
    Check2->hide();
    Check1->show();
    Check1->setChecked(false);
    CheckAll(0);
}

void LeaveApproval::AMButton2_Click() {
    if (ui::ListIndex(cmbStatus) < 0) {
        ui::MsgBox("Please Select Status", ui::vbInformation, "Velkor");
        cmbStatus->setFocus();
        return;
    }
    if (txtRemarks->text().isEmpty()) txtRemarks->setText("N/A");
    const QString status = ui::ComboText(cmbStatus);
    std::vector<qint64> keys;
    for (int r = FGrid->FixedRows(); r < FGrid->Rows(); ++r)
        if (FGrid->TextMatrix(r, kTickCol) == ui::TickDelegate::Ticked())
            keys.push_back(FGrid->TextMatrix(r, kKeyCol).toLongLong());
    // All ticked requests are decided or none is; the activity lines follow the commit.
    store_.Decide(keys, status, txtRemarks->text());
    for (qint64 key : keys) core::cEvent("Leaves " + status + " by D/A - " + QString::number(key));
    ui::MsgBox("Record is Updated", ui::vbOKOnly);
    Clear();
}
