#include "college/FeeChallan.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/services/ActivityLog.h"
#include "core/services/AmountInWords.h"
#include "core/services/FormHelpers.h"
#include "core/services/Lists.h"
#include "core/mainwindow/MenuCommands.h"
#include "core/services/ServerTime.h"
#include "core/startup/Session.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/system/System.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"

using college::ChallanLine;

namespace {

void refuse(const QString& text) { ui::MsgBox(text, ui::vbInformation, "Velkor"); }

void fixed(QComboBox* c, const QStringList& items) {
    const QSignalBlocker hold(c);
    c->clear();
    ui::AddItems(c, items);
    c->setCurrentIndex(-1);
}

}  // namespace

FeeChallan::FeeChallan(QWidget* parent) : ui::FirstGenForm(parent) {
    setObjectName("Clg_ChallanForm");
    setEnterMovesFocus(false);
    QWidget* b = body();
    auto* outer = new QVBoxLayout(b);
    auto* g = new QGridLayout;
    outer->addLayout(g);
    auto box = [b](const char* name, int width = 200) {
        auto* e = new QLineEdit(b);
        e->setObjectName(name);
        e->setMinimumWidth(width);
        return e;
    };
    auto list = [b](const char* name) {
        auto* c = new QComboBox(b);
        c->setObjectName(name);
        c->setMinimumContentsLength(18);
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        return c;
    };
    txtChalNo = box("txtChalNo", 120);
    txtChalNo->setStyleSheet("QLineEdit { background-color: #000080; color: #ffffff; font-weight: bold; }");
    CmbBankAc = list("CmbBankAc");
    txtStName = box("txtStName", 260);
    cmbCourse = list("cmbCourse");
    cmbYear = list("cmbYear");
    txtRlNo = box("txtRlNo");
    CmbSsson = list("CmbSsson");
    DTPDueDate = new ui::DateBox(b);
    DTPDueDate->setObjectName("DTPDueDate");
    CmbVenu = list("CmbVenu");
    CmbFee = list("CmbFee");
    txtAmount = box("txtAmount", 120);
    txtTtlAmount = box("txtTtlAmount", 120);
    txtTtlAmount->setReadOnly(true);
    auto button = [b](const QString& caption, const char* name) {
        auto* x = new ui::AMButton(caption, b);
        x->setObjectName(name);
        return x;
    };
    AMButton1 = button("Del Row", "AMButton1");
    AMButton2 = button("&Print", "AMButton2");
    AMButton3 = button("<<", "AMButton3");
    AMButton4 = button(">>", "AMButton4");

    g->addWidget(new QLabel("Challan No", b), 0, 0);
    g->addWidget(txtChalNo, 0, 1);
    g->addWidget(new QLabel("Bank Account", b), 0, 2);
    g->addWidget(CmbBankAc, 0, 3);
    g->addWidget(new QLabel("Name", b), 1, 0);
    g->addWidget(txtStName, 1, 1);
    g->addWidget(new QLabel("Course", b), 1, 2);
    g->addWidget(cmbCourse, 1, 3);
    g->addWidget(new QLabel("Year", b), 2, 0);
    g->addWidget(cmbYear, 2, 1);
    g->addWidget(new QLabel("Roll No", b), 2, 2);
    g->addWidget(txtRlNo, 2, 3);
    g->addWidget(new QLabel("Session", b), 3, 0);
    g->addWidget(CmbSsson, 3, 1);
    g->addWidget(new QLabel("Payment Due Date", b), 3, 2);
    g->addWidget(DTPDueDate, 3, 3);

    auto* entry = new QGridLayout;
    outer->addLayout(entry);
    entry->addWidget(new QLabel("Venue", b), 0, 0);
    entry->addWidget(new QLabel("Description", b), 0, 1);
    entry->addWidget(new QLabel("Amount", b), 0, 2);
    entry->addWidget(CmbVenu, 1, 0);
    entry->addWidget(CmbFee, 1, 1);
    entry->addWidget(txtAmount, 1, 2);
    entry->setColumnStretch(1, 1);
    makeGrid();
    FGrid->setMinimumHeight(200);
    outer->addWidget(FGrid, 1);
    auto* foot = new QHBoxLayout;
    outer->addLayout(foot);
    foot->addWidget(AMButton1);
    foot->addWidget(AMButton3);
    foot->addWidget(AMButton4);
    foot->addWidget(AMButton2);
    foot->addStretch(1);
    foot->addWidget(new QLabel("Total Amount", b));
    foot->addWidget(txtTtlAmount);

    onEnter(CmbFee, [this] { GridEntery(); });
    onEnter(txtAmount, [this] { GridEntery(); });
    connect(CmbVenu, &QComboBox::currentIndexChanged, this, guarded([this] { FillFees(); }));
    connect(CmbFee, &QComboBox::currentIndexChanged, this, guarded([this] { ShowRate(); }));
    connect(FGrid, &ui::FlexGrid::DblClick, this, guarded([this] { FGrid_DblClick(); }));
    connect(AMButton1, &QPushButton::clicked, this, guarded([this] { DelRow(); }));
    connect(AMButton2, &QPushButton::clicked, this, guarded([this] { AMButton2_Click(); }));
    connect(AMButton3, &QPushButton::clicked, this, guarded([this] { AMButton3_Click(); }));
    connect(AMButton4, &QPushButton::clicked, this, guarded([this] { AMButton4_Click(); }));
    GridHead();
}

void FeeChallan::Form_Load() {
    setCaption("Challan Form");
    run([this] { Clear(); });
}

void FeeChallan::Form_Activate() { run([this] { ui::FirstGenForm::Form_Activate(); }); }

void FeeChallan::Clear() {
    cmdSAVE->setEnabled(true);
    txtChalNo->clear();
    ClearSub();
    txtChalNo->setText(rt::CStr(college::NextChallanNo()));
}

void FeeChallan::ClearSub() {
    txtStName->clear();
    txtRlNo->clear();
    txtAmount->clear();
    txtTtlAmount->clear();
    core::FillCombo(this, "CmbBankAc", "ac_subcodes_party", "SubDes", 0,
                    " where Dsable = 0 and Mainid = '16' and upper(Vnu) = ?", false, {core::session().CurLoginTo.toUpper()});
    core::FillCombo(this, "cmbCourse", "ac_vouchertypes", "VDESC", 0, " where Dsable = 0 and Vtp = 'Program'");
    core::FillCombo(this, "CmbSsson", "ac_vouchertypes", "VDESC", 0, " where Dsable = 0 and Vtp = 'Seson'");
    fixed(cmbYear, {"I Year", "II Year", "III Year", "IV Year", "V Year", "VI Year", "VII Year"});
    core::SetDatePicker(this, "DTPDueDate");
    fixed(CmbVenu, {"Hostel", "College"});
    GridHead();
}

void FeeChallan::GridHead() {
    using H = ui::FlexGrid;
    FGrid->setHeadings({{"Sr #", 700, H::flexAlignCenterCenter},
                        {"Venue", 1500, H::flexAlignLeftCenter},
                        {"Desc", 4700, H::flexAlignLeftCenter},
                        {"Amount", 1000, H::flexAlignLeftCenter}});
    lines_.clear();
    LineCount = 0;
    EditRowNo = 0;
    EditFlag = 0;
}

void FeeChallan::FillFees() {
    core::FillCombo(this, "CmbFee", "ac_vouchertypes", "VDESC", 0,
                    " where Dsable = 0 and Vtp = 'ChallanPay' and Cata = ?", false, {ui::ComboText(CmbVenu)});
}

void FeeChallan::ShowRate() {
    txtAmount->setText("0");
    const QString fee = ui::ComboText(CmbFee);
    if (fee.isEmpty()) return;
    txtAmount->setText(college::FeeHeadRate(fee));
}

ChallanLine FeeChallan::entryLine() const {
    return {QString(), ui::ComboText(CmbVenu), ui::ComboText(CmbFee), txtAmount->text()};
}

void FeeChallan::putLine(int row, const ChallanLine& l) {
    FGrid->setTextMatrix(row, 0, l.srNo);
    FGrid->setTextMatrix(row, 1, l.venue);
    FGrid->setTextMatrix(row, 2, l.desc);
    FGrid->setTextMatrix(row, 3, l.amount);
    lines_[row - 1] = l;
}

void FeeChallan::GridEntery() {
    const QString amount = txtAmount->text();
    // Written as typed: "1,000" is no amount here (never 1000 to one clerk and 1 to another).
    if (!rt::IsTypedNumber(amount)) return refuse("Invalid Voucher No");
    if (ui::ListIndex(CmbVenu) < 0 || ui::ListIndex(CmbFee) < 0 || rt::TypedValue(amount) == 0)
        return refuse("Invalid Entery");
    if (ChkFeeInGrid(ui::ComboText(CmbFee)) == 1) return refuse("Duplicate Entery");
    if (EditFlag == 0) Add2Grid();
    else AddEditedRow();
    EditFlag = 0;
    FndTotal();
    sys::Beep(350, 60);
    if (LineCount > 6) core::ScrollDown(FGrid);
    CmbVenu->setFocus(Qt::OtherFocusReason);
}

short FeeChallan::ChkFeeInGrid(const QString& fee) const {
    for (int r = 0; r <= LineCount; ++r)
        if (FGrid->TextMatrix(r, 2) == fee) return 1;
    return 0;
}

void FeeChallan::Add2Grid() {
    ChallanLine l = entryLine();
    ++LineCount;
    l.srNo = QString::number(LineCount);
    FGrid->AddItem(QStringList{l.srNo, l.venue, l.desc, l.amount});
    lines_.append(l);
}

void FeeChallan::AddEditedRow() {
    ChallanLine l = entryLine();
    l.srNo = QString::number(EditRowNo);
    putLine(EditRowNo, l);
}

void FeeChallan::FGrid_DblClick() {
    if (EditFlag == 1) return refuse("Can not Edit Row");
    EditSelRow();
}

void FeeChallan::EditSelRow() {
    const int row = FGrid->Row();
    if (row < 1) return;
    const ChallanLine l = lines_.value(row - 1);
    EditRowNo = row;
    // A step that cannot be done ends the taking back quietly.
    if (!ui::SelectText(CmbVenu, l.venue)) return;
    if (!ui::SelectText(CmbFee, l.desc)) return;
    txtAmount->setText(l.amount);
    putLine(row, {l.srNo, QString(), QString(), QString()});
    EditFlag = 1;
    FndTotal();
}

void FeeChallan::DelRow() {
    if (EditFlag == 0) return refuse("Select Row Firstly");
    FGrid->RemoveItem(EditRowNo);
    lines_.removeAt(EditRowNo - 1);
    --LineCount;
    EditFlag = 0;
    for (int r = 1; r <= LineCount; ++r) {
        lines_[r - 1].srNo = QString::number(r);
        FGrid->setTextMatrix(r, 0, lines_[r - 1].srNo);
    }
    FndTotal();
}

void FeeChallan::FndTotal() {
    // An empty amount (a line taken back) counts 0 and shows it.
    double total = 0;
    for (int r = 1; r <= LineCount; ++r) {
        if (lines_[r - 1].amount.isEmpty()) {
            lines_[r - 1].amount = "0";
            FGrid->setTextMatrix(r, 3, "0");
        }
        total += rt::Val(lines_[r - 1].amount);
    }
    txtTtlAmount->setText(rt::CStr(total));
}

void FeeChallan::cmdSAVE_Click() {
    if (txtChalNo->text().isEmpty() || ui::ListIndex(CmbBankAc) < 0 || txtStName->text().isEmpty() ||
        ui::ListIndex(cmbCourse) < 0 || ui::ListIndex(cmbYear) < 0 || txtRlNo->text().isEmpty() ||
        ui::ListIndex(CmbSsson) < 0 || EditFlag == 1 || LineCount == 0)
        return refuse("Invalid Entery ");
    FndTotal();
    try {
        SaveEntery();
    } catch (const std::exception& e) {
        showError(e);
    }
}

void FeeChallan::SaveEntery() {
    const double number = college::NextChallanNo();
    txtChalNo->setText(rt::CStr(number));
    college::ChallanHeader h;
    h.cid = qint64(number);
    h.bank = ui::ComboText(CmbBankAc);
    h.name = txtStName->text();
    h.course = ui::ComboText(cmbCourse);
    h.year = ui::ComboText(cmbYear);
    h.rollNo = txtRlNo->text();
    h.session = ui::ComboText(CmbSsson);
    h.dueDate = DTPDueDate->dateTimeValue();
    h.eby = core::session().CurUser;
    h.edate = core::FndServerNow();
    // The total of the lines as they are stored, so the header never disagrees with them.
    h.total = 0;
    for (const ChallanLine& l : lines_) h.total += rt::TypedValue(l.amount);
    h.total = rt::Rounded15(h.total);  // as the total box shows it: 0.1 + 0.2 is 0.3
    h.words = core::NumToWords(h.total);
    college::SaveChallan(h, lines_);
    core::cEvent("Challan Form Saved # " + txtChalNo->text() + " Bank A/c " + h.bank + " --> " + h.name + " --> " +
                 h.course + " - " + h.year + " - ");
    ui::MsgBox("Record is Saved", ui::vbInformation, "Velkor");
    Clear();
}

void FeeChallan::AMButton2_Click() {
    QWidget* w = ui::FormRegistry::load("Clg_Rpt_Chalan");
    auto* print = qobject_cast<ui::FormBase*>(w);
    if (!print) {
        core::tellFormNotAvailable("Clg_Rpt_Chalan");
        return;
    }
    print->ShowRpt(txtChalNo->text());
    ui::FormRegistry::open("Clg_Rpt_Chalan");
}

// "0" and "-1" count as no challan shown: "<<" then goes to the newest, ">>" to the first.
void FeeChallan::AMButton3_Click() {
    const QString shown = txtChalNo->text();
    double number;
    if (!shown.isEmpty() && shown != QLatin1String("0") && shown != QLatin1String("-1")) {
        const std::optional<qint64> n = rt::TypedWholeNumber(shown);
        number = n ? college::ChallanBefore(*n) : -1;
    } else {
        number = college::NewestChallan();
    }
    txtChalNo->setText(rt::CStr(number));
    FndNavigation();
}

void FeeChallan::AMButton4_Click() {
    const QString shown = txtChalNo->text();
    double number;
    if (!shown.isEmpty() && shown != QLatin1String("0") && shown != QLatin1String("-1")) {
        const std::optional<qint64> n = rt::TypedWholeNumber(shown);
        number = n ? college::ChallanAfter(*n) : 0;
    } else {
        number = college::FirstChallan();
    }
    txtChalNo->setText(rt::CStr(number));
    FndNavigation();
}

void FeeChallan::FndNavigation() {
    ClearSub();
    cmdSAVE->setEnabled(false);
    const std::optional<college::StoredChallan> c = college::SavedChallan(txtChalNo->text());
    if (c) {
        txtStName->setText(c->name);
        txtRlNo->setText(c->rollNo);
        // A value its list no longer offers leaves that list without a choice.
        ui::SetComboText(CmbBankAc, c->bank);
        ui::SetComboText(cmbCourse, c->course);
        ui::SetComboText(cmbYear, c->year);
        ui::SetComboText(CmbSsson, c->session);
        if (c->dueDate.isValid()) DTPDueDate->setValue(c->dueDate);
        txtTtlAmount->setText(c->total);
    }
    AddGridRows();
}

void FeeChallan::AddGridRows() {
    GridHead();
    for (const ChallanLine& l : college::SavedChallanLines(txtChalNo->text())) {
        FGrid->AddItem(QStringList{l.srNo, l.venue, l.desc, l.amount});
        lines_.append(l);
    }
    LineCount = int(lines_.size());
    FndTotal();
}
