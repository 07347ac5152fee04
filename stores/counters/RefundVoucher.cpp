#include "stores/counters/RefundVoucher.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "core/services/ActivityLog.h"
#include "core/services/AmountInWords.h"
#include "core/services/ErrorHandler.h"
#include "core/services/Lists.h"
#include "core/services/Messages.h"
#include "core/startup/Session.h"
#include "outdoor/VoucherPrint.h"
#include "outdoor/VoucherStore.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "outdoor/CounterLines.h"
#include "stores/counters/CounterVoucherStore.h"
#include "outdoor/PatientLookup.h"
#include "stores/general/StoreMasterLayout.h"

namespace {

const QString kForm = QStringLiteral("FrmVcRtrn");
const QString kPrefix = QStringLiteral("RFN-");
const QString kRefundMark = QStringLiteral("RNF");

void info(const QString& text) { ui::MsgBox(text, ui::vbInformation, "Velkor"); }

// Shows a failure's description in a plain box.
template <class F> bool plain(F&& body) {
    try {
        body();
        return true;
    } catch (const rt::RuntimeError& e) {
        ui::MsgBox(e.description(), ui::vbOKOnly);
    } catch (const std::exception& e) {
        ui::MsgBox(QString::fromLocal8Bit(e.what()), ui::vbOKOnly);
    }
    return false;
}

// A box or cell as the number it is written as; 0 for a text that is none ("1,5" included).
double number(const QString& text) { return rt::IsTypedNumber(text) ? rt::TypedValue(text) : 0; }

QLineEdit* locked(QLineEdit* box) {
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

}  // namespace

RefundVoucher::RefundVoucher(QWidget* parent) : ui::FirstGenForm(parent, 0) {
    setObjectName(kForm);
    auto* grid = new QGridLayout(body());
    txtFregid = stores::textRow(body(), grid, 0, "txtFregid", "Registration ID");
    txtName = locked(stores::textRow(body(), grid, 1, "txtName", ""));
    txtregid = locked(new QLineEdit(body()));
    txtregid->setObjectName("txtregid");
    txtregid->hide();
    txtVcNo = locked(stores::textRow(body(), grid, 2, "txtVcNo", "Voucher No"));
    txtAgVcNo = stores::textRow(body(), grid, 3, "txtAgVcNo", "Against Voucher No");
    auto* options = new QHBoxLayout;
    Option1 = new QRadioButton("Medicine Voucher", body());
    Option1->setObjectName("Option1");
    Option2 = new QRadioButton("Other Voucher", body());
    Option2->setObjectName("Option2");
    options->addWidget(Option1);
    options->addWidget(Option2);
    grid->addLayout(options, 4, 1);
    CmbProg = stores::listRow(body(), grid, 5, "CmbProg", "Type");
    Combo1 = stores::listRow(body(), grid, 6, "Combo1", "Description");
    txtRat = locked(stores::textRow(body(), grid, 7, "txtRat", "Rate"));
    txtTrail = stores::textRow(body(), grid, 8, "txtTrail", "Trail");
    txtAmnt = locked(stores::textRow(body(), grid, 9, "txtAmnt", "Amount"));
    auto* del = new ui::AMButton("X", body());
    del->setObjectName("CmdDeleteRow");
    grid->addWidget(del, 9, 2);
    makeGrid("FGrid", body());
    FGrid->setMinimumHeight(180);
    grid->addWidget(FGrid, 10, 0, 1, 3);
    txtNetAmount = locked(stores::textRow(body(), grid, 11, "txtNetAmount", "Net Amount"));
    txtRmrk = stores::textRow(body(), grid, 12, "txtRmrk", "Remarks");
    auto* buttons = new QHBoxLayout;
    const char* names[] = {"AMButton1", "AMButton2", "AMButton3", "AMButton4", "AMButton5"};
    const char* captions[] = {"Save", "Clear", "Print", "<<", ">>"};
    QList<ui::AMButton*> b;
    for (int i = 0; i < 5; ++i) {
        b << new ui::AMButton(captions[i], body());
        b[i]->setObjectName(names[i]);
        buttons->addWidget(b[i]);
    }
    grid->addLayout(buttons, 13, 0, 1, 3);

    lines_ = new outdoor::CounterLines(7, 2, this);
    lookup_ = new outdoor::PatientLookup(txtFregid, txtName, txtregid, this);

    setEnterOrder({txtFregid, txtAgVcNo, CmbProg, Combo1, txtTrail});
    onEnter(txtFregid, [this] {
        plain([this] {
            if (lookup_->lookUp()) txtAgVcNo->setFocus();
        });
    });
    onEnter(txtTrail, [this] { GridEntery(); });
    connect(Option1, &QRadioButton::clicked, this, [this] { plain([this] { fillTypes(); }); });
    connect(Option2, &QRadioButton::clicked, this, [this] { plain([this] { fillTypes(); }); });
    connect(CmbProg, &QComboBox::currentIndexChanged, this, [this] { plain([this] { FndDesc(); }); });
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { plain([this] { FndRate(); }); });
    connect(txtRat, &QLineEdit::textChanged, this, [this] { FndAmount(); });
    connect(txtTrail, &QLineEdit::textChanged, this, [this] { FndAmount(); });
    connect(FGrid, &ui::FlexGrid::DblClick, this, [this] { EditSelRow(); });
    connect(del, &QPushButton::clicked, this, [this] { plain([this] { CmdDeleteRow_Click(); }); });
    connect(b[0], &QPushButton::clicked, this, [this] { SaveEntery(); });
    connect(b[1], &QPushButton::clicked, this, [this] { plain([this] { Clear(); }); });
    connect(b[2], &QPushButton::clicked, this, [this] { PrintVoucher(); });
}

void RefundVoucher::Form_Load() {
    setCaption("Refund Voucher");
    // Errors while opening are passed over.
    try {
        Clear();
    } catch (const std::exception&) {
    }
}

bool RefundVoucher::medicine() const { return Option1->isChecked(); }

// A number looked up with Enter that names a patient.
bool RefundVoucher::registered() const {
    const QString id = txtregid->text();
    return !id.isEmpty() && id != "0" && id != "-";
}

void RefundVoucher::Clear() {
    for (QLineEdit* box : {txtNetAmount, txtRmrk, txtregid, txtName, txtFregid, txtVcNo}) box->clear();
    ClearSub();
    GridHead();
    // Without the server no serial can be proposed (the save takes its own): the lists are still
    // filled, or filled once it is back.
    core::Proc("Clear", kForm, core::OwnerKind::Form).runOrSkipWhileAway([this] { GenerateID(); });
    txtAgVcNo->clear();
    Option1->setEnabled(true);
    Option2->setEnabled(true);
    Option2->setChecked(true);
    fillTypes();
}

void RefundVoucher::ClearSub() {
    ui::setListIndex(CmbProg, -1);
    ui::setListIndex(Combo1, -1);
    txtRat->clear();
    txtTrail->clear();
    txtAmnt->clear();
}

void RefundVoucher::GridHead() {
    FGrid->setHeadings({{"Sr #", 700, ui::FlexGrid::flexAlignCenterCenter},
                        {"Type", 2200, ui::FlexGrid::flexAlignLeftCenter},
                        {"Description", 4400, ui::FlexGrid::flexAlignLeftCenter},
                        {"Rate", 900, ui::FlexGrid::flexAlignCenterCenter},
                        {"Trail", 800, ui::FlexGrid::flexAlignCenterCenter},
                        {"Amount", 1200, ui::FlexGrid::flexAlignCenterCenter},
                        {"MedID", 1000, ui::FlexGrid::flexAlignLeftCenter}});
    lines_->clear();
}

void RefundVoucher::GenerateID() { txtVcNo->setText(QString::number(outdoor::NextSerial(0))); }

void RefundVoucher::fillTypes() {
    CmbProg->clear();
    Combo1->clear();
    ClearSub();
    if (medicine()) {
        const outdoor::ListSource& l = outdoor::kSurgicalItemTypes;
        core::FillCombo(this, "CmbProg", l.table, l.field, 0, l.condition);
    } else {
        core::FillCombo(this, "CmbProg", "b_servicetype", "St_Name", 0, " where Dsable= 0");
    }
}

void RefundVoucher::FndDesc() {
    const outdoor::ListSource& l = medicine() ? outdoor::kHospitalItemsOfType : outdoor::kServicesOfType;
    core::FillCombo(this, "Combo1", l.table, l.field, 0, l.condition, false, {ui::ComboText(CmbProg)});
}

void RefundVoucher::FndRate() {
    const int i = ui::ListIndex(Combo1);
    if (i < 0) return;
    // An item's rate is its own row's of the hospital store, found by its key.
    txtRat->setText(medicine() ? outdoor::ItemSaleRate(core::ListItemData(Combo1, i))
                               : outdoor::ServiceCharge(ui::ComboText(Combo1)));
}

void RefundVoucher::FndAmount() {
    if (txtTrail->text().isEmpty()) {
        const QSignalBlocker hold(txtTrail);
        txtTrail->setText("1");
    }
    // The amount written with the line: rate times quantity as both are written.
    const QString rate = txtRat->text(), trail = txtTrail->text();
    if (!rt::IsTypedNumber(rate) || !rt::IsTypedNumber(trail)) return;
    // Fifteen digits: six would write 1234567 back as 1.23457e+06, and store that.
    txtAmnt->setText(QString::number(rt::TypedValue(rate) * rt::TypedValue(trail), 'g', 15));
}

void RefundVoucher::GridEntery() {
    if (!Option1->isChecked() && !Option2->isChecked()) return info("Select an option");
    if (!registered()) return info("Enter Registration ID");
    const QString trail = txtTrail->text();
    if (number(txtAmnt->text()) <= 0 || !rt::IsTypedNumber(trail) || rt::TypedValue(trail) < 0 ||
        !rt::IsTypedNumber(txtRat->text()) ||
        ui::ComboText(Combo1).isEmpty() || ui::ListIndex(Combo1) < 0)
        return info("Invalid Entery");
    if (lines_->find(ui::ComboText(Combo1)) != 0) {
        info("Duplicate Entery");
        Combo1->setFocus();
        return;
    }
    const outdoor::CounterLines::Line line{QString(), ui::ComboText(CmbProg), ui::ComboText(Combo1), txtRat->text(),
                                            txtTrail->text(), txtAmnt->text(), "-1"};
    if (lines_->editing()) {
        lines_->replace(lines_->editRow(), line);
        lines_->endEdit();
    } else {
        lines_->append(line);
    }
    showLines();
    FndNetAmount();
    Combo1->setFocus();
    Option1->setEnabled(false);
    Option2->setEnabled(false);
}

void RefundVoucher::showLines() {
    const int count = lines_->count();
    FGrid->setRows(count + 1);
    for (int r = 1; r <= count; ++r)
        for (int c = 0; c < 7; ++c) FGrid->setTextMatrix(r, c, lines_->cell(r, c));
}

void RefundVoucher::EditSelRow() {
    if (!lines_->editing()) {
        const int row = FGrid->Row();
        if (row < 1 || row > lines_->count()) return;
        const outdoor::CounterLines::Line line = lines_->at(row);
        ui::SetComboText(CmbProg, line[1]);
        ui::SetComboText(Combo1, line[2]);
        txtRat->setText(line[3]);
        txtTrail->setText(line[4]);
        txtAmnt->setText(line[5]);
        lines_->beginEdit(row);
        showLines();
    }
    FndNetAmount();
}

void RefundVoucher::CmdDeleteRow_Click() {
    if (!lines_->editing()) return info("Select Row Firstly");
    lines_->remove(lines_->editRow());
    lines_->endEdit();
    showLines();
    FndNetAmount();
}

void RefundVoucher::FndNetAmount() {
    double net = 0;
    for (int r = 1; r <= lines_->count(); ++r) net += number(lines_->cell(r, 5));
    txtNetAmount->setText(QString::number(net, 'g', 15));
}

QList<QVariantList> RefundVoucher::RefundLineValues() const {
    QList<QVariantList> rows;
    for (const outdoor::CounterLines::Line& l : lines_->all()) {
        const QString med = l[6].isEmpty() ? QStringLiteral("0") : l[6];
        rows << QVariantList{rt::CDbl(QVariant(l[0])), l[1], l[2], rt::TypedValue(l[3]), rt::TypedValue(l[4]),
                             0, 0, rt::TypedValue(l[5]), 0, 0, rt::CDbl(QVariant(med)), kRefundMark};
    }
    return rows;
}

void RefundVoucher::SaveEntery() {
    if (!Option1->isChecked() && !Option2->isChecked()) return info("Select an option");
    if (!registered()) return info("Enter Registration ID");
    if (txtNetAmount->text().isEmpty() || number(txtNetAmount->text()) == 0) return info("Nothing to save");
    // An open row has blank cells: it is written back or removed first.
    if (lines_->editing()) return info("Cannot Save Grid Err");
    if (core::MsgSave() != 1) return;
    // A failure rolls the voucher back; the lines stay for another try.
    plain([this] {
        GenerateID();
        const double net = rt::TypedValue(txtNetAmount->text());
        const QString service = ui::ComboText(Combo1);
        counters::CounterVoucher v;
        v.tokenPrefix = kPrefix;
        v.firstSerial = 0;
        v.header = {
            {"T_PRegNo", txtregid->text()},
            {"T_Mo", "NON"},
            {"T_RefDr", "None"},
            {"T_Service", service},
            {"T_Disease", "None"},
            {"T_PCondition", "Normal"},
            {"T_Corp", "None"},
            {"TtlAmount", net},
            {"VcDis", 0},
            {"GrandTtl", net},
            {"T_Cash", net},
            {"T_Cred", 0},
            {"T_Eby", core::session().CurUser},
            {"Dr_Coms", 0},
            {"GrPrDis", 0},
            {"NumtoText", core::NumToWords(net)},
            {"RNF", kRefundMark},
        };
        v.lineColumns = {"SrNo",   "SrvType", "Srvice",   "Rate",   "Trail", "TrlDisc",
                         "Disc",   "Amount",  "DrComs", "MnVcDisc", "MedcID", "PM"};
        v.lines = RefundLineValues();
        const qint64 serial = counters::WriteVoucher(v);
        printSerial_ = serial;
        core::session().PrintVcSrNo = double(serial);
        core::MsgSaved();
        core::cEvent("Saved - Token - " + outdoor::TokenOf(kPrefix, serial) + " - Patient - " + txtregid->text());
        Clear();
    });
}

void RefundVoucher::PrintVoucher() {
    // Only the refund saved here; never a serial another form left behind.
    if (!printSerial_) {
        ui::MsgBox("No refund voucher has been saved on this form since the last print. Nothing is printed.",
                   ui::vbInformation, "Velkor");
        return;
    }
    const double serial = double(*printSerial_);
    printSerial_.reset();
    plain([serial] { outdoor::PrintVoucherSlips(serial, true); });
    core::session().PrintVcSrNo = 0;
}
