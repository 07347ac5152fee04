#include "stores/counters/HandwrittenSales.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/services/ActivityLog.h"
#include "core/services/Lists.h"
#include "core/services/Messages.h"
#include "core/startup/Session.h"
#include "outdoor/VoucherStore.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/system/System.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "stores/common/StoreFormKit.h"
#include "stores/counters/HandwrittenSaleStore.h"

namespace {

constexpr int kCols = 9;

void tell(const char* msg) { ui::MsgBox(msg, ui::vbInformation, "Velkor"); }

// An amount as the sale's checks take it: a plain number, no thousands separator.
bool isAmount(const QString& text) { return stores::isPlainNumber(text) && rt::IsNumeric(text); }
double amount(const QString& text) { return isAmount(text) ? rt::CDbl(text) : 0; }

}  // namespace

HandwrittenSales::HandwrittenSales(QWidget* parent) : ui::FirstGenForm(parent, 0) {
    setObjectName("Ac_RcrdSale");
    auto* v = new QVBoxLayout(body());
    auto* g = new QGridLayout;
    v->addLayout(g);
    txtSrNo = stores::textBox(body(), "txtSrNo", false, 80);
    CmbVenu = stores::pickList(body(), "CmbVenu", 180);
    txtVcNo = stores::textBox(body(), "txtVcNo", false, 100);
    DtpD = new ui::DateBox(body());
    DtpD->setObjectName("DtpD");
    CmbDetail = stores::pickList(body(), "CmbDetail", 300);
    CmbDetail->setEditable(true);
    CmbDetail->setInsertPolicy(QComboBox::NoInsert);
    txtGross = stores::textBox(body(), "txtGross", false, 90);
    txtDis = stores::textBox(body(), "txtDis", false, 80);
    txtNetAmnt = stores::textBox(body(), "txtNetAmnt", true, 90);
    txtRate = stores::textBox(body(), "txtRate", true);
    txtRate->hide();
    txtTtlAmnt = stores::textBox(body(), "txtTtlAmnt", true, 110);
    txtComments = stores::textBox(body(), "txtComments", false, 420);

    const std::pair<const char*, QWidget*> top[] = {{"Sr No", txtSrNo},       {"Venu", CmbVenu},
                                                    {"Voucher No", txtVcNo},  {"Date", DtpD},
                                                    {"Detail", CmbDetail},    {"Gross Amount", txtGross},
                                                    {"Disc", txtDis},         {"Net Amount", txtNetAmnt}};
    int col = 0;
    for (const auto& [label, w] : top) {
        g->addWidget(new QLabel(label, body()), 0, col);
        g->addWidget(w, 1, col++);
    }
    g->addWidget(txtRate, 1, col);

    grid_ = makeGrid("FGrid", body());
    // Six vouchers in sight: the seventh scrolls the grid.
    grid_->setMinimumWidth(960);
    grid_->setFixedHeight(grid_->horizontalHeader()->sizeHint().height() + 6 * grid_->verticalHeader()->defaultSectionSize() +
                          2 * grid_->frameWidth() + 2);
    v->addWidget(grid_);

    auto* foot = new QHBoxLayout;
    v->addLayout(foot);
    foot->addWidget(new QLabel("Comments", body()));
    foot->addWidget(txtComments, 1);
    foot->addWidget(new QLabel("Total Amount", body()));
    foot->addWidget(txtTtlAmnt);

    auto button = [this](const char* name, const char* caption) {
        auto* b = new ui::AMButton(caption, Frame1);
        b->setObjectName(name);
        buttonRow()->addWidget(b);
        return b;
    };
    AMButton1 = button("AMButton1", "Save");
    AMButton2 = button("AMButton2", "X");
    AMButton3 = button("AMButton3", "<<");
    AMButton4 = button("AMButton4", ">>");
    AMButton5 = button("AMButton5", "Scroll");

    connect(AMButton1, &QPushButton::clicked, this, guarded([this] { save(); }));
    connect(AMButton2, &QPushButton::clicked, this, guarded([this] { DelRow(); }));
    connect(AMButton3, &QPushButton::clicked, this, guarded([this] { step(true); }));
    connect(AMButton4, &QPushButton::clicked, this, guarded([this] { step(false); }));
    connect(AMButton5, &QPushButton::clicked, this, guarded([] { ui::FormRegistry::open("Ac_Sale_Rpt"); }));
    connect(CmbDetail, &QComboBox::editTextChanged, this, guarded([this] { chooseService(); }));
    connect(CmbDetail, &QComboBox::activated, this, guarded([this] { chooseService(); }));
    connect(txtGross, &QLineEdit::textChanged, this, [this] { NetAmnt(); });
    connect(txtDis, &QLineEdit::textChanged, this, [this] { NetAmnt(); });
    connect(grid_, &ui::FlexGrid::DblClick, this, guarded([this] { gridDblClick(); }));

    onEnter(CmbVenu, [this] { txtVcNo->setFocus(); });
    onEnter(txtVcNo, [this] { DtpD->setFocus(); });
    onEnter(DtpD, [this] { CmbDetail->setFocus(); });
    onEnter(CmbDetail, [this] { txtDis->setFocus(); });
    onEnter(txtGross, [this] { txtDis->setFocus(); });
    onEnter(txtDis, [this] { GridEntery(); });
}

void HandwrittenSales::Form_Load() {
    setCaption("Record Sale");
    Clear();
}

void HandwrittenSales::Clear() {
    txtVcNo->clear();
    core::FillCombo(this, "CmbVenu", "ac_vouchertypes", "VDESC", 0, " where Dsable= 0 and Vtp='vnu'");
    DtpD->setValue(QDate::currentDate());
    core::FillCombo(this, "CmbDetail", "B_Service", "S_Name", 0, " where Dsable= 0");
    CmbDetail->setEditText(QString());
    txtGross->clear();
    txtDis->clear();
    NetAmnt();  // the emptied boxes read "0"
    txtNetAmnt->clear();
    GenID();
    GridHead();
    txtTtlAmnt->setText("0");
    txtComments->clear();
    browsing_ = false;
}

void HandwrittenSales::GenID() { txtSrNo->setText(QString::number(qlonglong(stores::LastSaleBatch()) + 1)); }

void HandwrittenSales::GridHead() {
    grid_->setHeadings({{"Sr #", 700, ui::FlexGrid::flexAlignCenterCenter},
                        {"Venu", 1800, ui::FlexGrid::flexAlignLeftCenter},
                        {"Voucher No", 1100, ui::FlexGrid::flexAlignLeftCenter},
                        {"Date", 1300, ui::FlexGrid::flexAlignLeftCenter},
                        {"CmbDetail", 4000, ui::FlexGrid::flexAlignLeftCenter},
                        {"Gross", 1000, ui::FlexGrid::flexAlignLeftCenter},
                        {"DisC", 800, ui::FlexGrid::flexAlignLeftCenter},
                        {"Net Amnt", 1000, ui::FlexGrid::flexAlignLeftCenter},
                        {"RATE", 0, ui::FlexGrid::flexAlignLeftCenter}});
    LineCount = EditRowNo = EditMode = 0;
    dates_.clear();
}

void HandwrittenSales::chooseService() {
    txtGross->setText("0");
    txtGross->setText(outdoor::ServiceCharge(ui::ComboText(CmbDetail)));
}

void HandwrittenSales::NetAmnt() {
    if (txtDis->text().isEmpty()) txtDis->setText("0");
    if (txtGross->text().isEmpty()) txtGross->setText("0");
    // A box that is no number leaves the net as it was; the entry's checks refuse it.
    if (isAmount(txtGross->text()) && isAmount(txtDis->text()))
        txtNetAmnt->setText(stores::plainNumber(rt::CDbl(txtGross->text()) - rt::CDbl(txtDis->text())));
}

// The list's entry the service box names (letter case aside), empty when it names none.
QString HandwrittenSales::serviceEntry() const {
    const int i = ui::FindItem(CmbDetail, ui::ComboText(CmbDetail));
    return i < 0 ? QString() : CmbDetail->itemText(i);
}

void HandwrittenSales::GridEntery() {
    // The voucher number is a whole number as its column holds it; a fraction would be cut silently.
    if (!isAmount(txtVcNo->text()) || !rt::TypedWholeNumber(txtVcNo->text())) {
        tell("Invalid Voucher No");
        txtVcNo->setFocus();
        return;
    }
    if (!isAmount(txtGross->text())) return tell("Invalid Amount");
    if (!isAmount(txtDis->text())) return tell("Invalid Amount");
    NetAmnt();
    if (amount(txtNetAmnt->text()) <= 0 || txtVcNo->text().isEmpty() || CmbVenu->currentIndex() < 0 ||
        serviceEntry().isEmpty())
        return tell("Invalid Entery");
    // A voucher entered while a saved batch is shown starts a new batch.
    if (browsing_) {
        GridHead();
        GenID();
        FndTotal();
        browsing_ = false;
    }
    txtRate->setText(outdoor::ServiceCharge(serviceEntry()));
    if (EditMode == 0) Add2Grid();
    else AddEditedRow();
    FndTotal();
    sys::Beep(350, 60);
    if (LineCount > 6) {
        grid_->doItemsLayout();  // the scroll range counts the row just added
        grid_->ScrollDown();
    }
    CmbVenu->setFocus();
}

void HandwrittenSales::rowCells(int row) {
    grid_->setTextMatrix(row, 1, ui::ComboText(CmbVenu));
    grid_->setTextMatrix(row, 2, txtVcNo->text().trimmed());
    const QDate d = DtpD->dateTimeValue().date();
    grid_->setTextMatrix(row, 3, d.toString(rt::workstationDateFormat()));
    grid_->setTextMatrix(row, 4, serviceEntry());
    grid_->setTextMatrix(row, 5, txtGross->text().trimmed());
    grid_->setTextMatrix(row, 6, txtDis->text().trimmed());
    grid_->setTextMatrix(row, 7, txtNetAmnt->text());
    grid_->setTextMatrix(row, 8, txtRate->text());
    dates_[row - 1] = d;
}

void HandwrittenSales::Add2Grid() {
    ++LineCount;
    grid_->setRows(LineCount + 1);
    dates_.append(QDate());
    grid_->setTextMatrix(LineCount, 0, QString::number(LineCount));
    rowCells(LineCount);
    EditMode = 0;
}

void HandwrittenSales::AddEditedRow() {
    grid_->setTextMatrix(EditRowNo, 0, QString::number(EditRowNo));
    rowCells(EditRowNo);
    EditMode = 0;
}

void HandwrittenSales::gridDblClick() {
    if (EditMode == 1) return tell("Can not Edit Row");
    // The rows of a saved batch are not changed from the form.
    if (browsing_) return;
    EditSelRow();
}

void HandwrittenSales::EditSelRow() {
    const int row = grid_->Row();
    if (row < 1 || row > LineCount) return;
    EditRowNo = short(row);
    CmbVenu->setCurrentIndex(ui::FindItem(CmbVenu, grid_->TextMatrix(row, 1)));
    txtVcNo->setText(grid_->TextMatrix(row, 2));
    DtpD->setValue(dates_.value(row - 1));
    CmbDetail->setEditText(grid_->TextMatrix(row, 4));
    txtGross->setText(grid_->TextMatrix(row, 5));
    txtDis->setText(grid_->TextMatrix(row, 6));
    txtNetAmnt->setText(grid_->TextMatrix(row, 7));
    for (int c = 1; c <= 7; ++c) grid_->setTextMatrix(row, c, QString());
    EditMode = 1;
    FndTotal();
}

void HandwrittenSales::DelRow() {
    if (EditMode == 0) return tell("Select Row Firstly");
    grid_->RemoveItem(EditRowNo);
    dates_.removeAt(EditRowNo - 1);
    --LineCount;
    EditMode = 0;
    for (int r = 1; r <= LineCount; ++r) grid_->setTextMatrix(r, 0, QString::number(r));
    FndTotal();
}

void HandwrittenSales::FndTotal() {
    double total = 0;
    for (int r = 1; r < grid_->Rows(); ++r) total += amount(grid_->TextMatrix(r, 7));
    txtTtlAmnt->setText(stores::plainNumber(total));
}

void HandwrittenSales::save() {
    // A shown saved batch is stored already.
    if (LineCount == 0 || EditMode == 1 || browsing_) return tell("Nothing to Save");
    if (txtComments->text().isEmpty()) txtComments->setText("-");
    GenID();
    QList<stores::SaleVoucher> vouchers;
    for (int r = 1; r <= LineCount; ++r) {
        stores::SaleVoucher v;
        v.line = grid_->TextMatrix(r, 0).toInt();
        v.venue = grid_->TextMatrix(r, 1);
        v.number = rt::TypedWholeNumber(grid_->TextMatrix(r, 2)).value_or(0);
        v.date = dates_.value(r - 1);
        v.service = grid_->TextMatrix(r, 4);
        v.gross = amount(grid_->TextMatrix(r, 5));
        v.discount = amount(grid_->TextMatrix(r, 6));
        v.net = amount(grid_->TextMatrix(r, 7));
        v.rate = rt::Val(grid_->TextMatrix(r, 8));
        vouchers << v;
    }
    const qint64 batch =
        stores::SaveSaleBatch(vouchers, txtComments->text(), amount(txtTtlAmnt->text()), core::session().CurUser);
    txtSrNo->setText(QString::number(batch));
    core::cEvent("Manual Vc Inserted - " + txtSrNo->text() + " - Amnt of " + txtTtlAmnt->text() + " - " +
                 txtComments->text());
    core::MsgSaved();
    Clear();
}

void HandwrittenSales::step(bool previous) {
    // The batch number is a key: "1,5" holds none (never batch 15 or 1).
    const std::optional<qlonglong> key = stores::typedKey(txtSrNo->text());
    browsing_ = true;
    if (!key) {
        // No number: the last (or first) batch's number only, the grid as it is.
        const double to = previous ? stores::LastSaleBatch() : stores::FirstSaleBatch();
        txtSrNo->setText(QString::number(qlonglong(to)));
        return;
    }
    const double at = double(*key);
    double to;
    if (previous) to = at != -1 ? stores::SaleBatchBefore(at) : stores::LastSaleBatch();
    else to = at != -1 ? stores::SaleBatchAfter(at) : stores::FirstSaleBatch();
    txtSrNo->setText(QString::number(qlonglong(to)));
    AddGridRows(to);
}

void HandwrittenSales::AddGridRows(double batch) {
    GridHead();
    for (const stores::SavedSaleVoucher& s : stores::SaleBatch(batch)) {
        const QDate d = s.date.toDate();
        grid_->AddItem(QStringList{stores::cellText(s.line), stores::cellText(s.venue), stores::cellText(s.number),
                                   d.toString(rt::workstationDateFormat()), stores::cellText(s.service),
                                   stores::cellText(s.gross), stores::cellText(s.discount), stores::cellText(s.net),
                                   QString()});
        dates_.append(d);
    }
    LineCount = short(grid_->Rows() - 1);
    FndTotal();
}
