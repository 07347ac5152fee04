#include "stores/lab/LabStockVoucher.h"

#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "core/services/ActivityLog.h"
#include "core/services/ErrorHandler.h"
#include "core/services/FormHelpers.h"
#include "core/services/Lists.h"
#include "core/services/ServerTime.h"
#include "core/startup/Session.h"
#include "lab/definitions/KeyStepping.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/system/System.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"

namespace {
const char* const kForm = "frmLabStock";

void norvex(const char* text) { ui::MsgBox(text, ui::vbInformation, "Norvex"); }

// The quantity box selects its whole text when it gets the focus.
class SelectingBox : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* e) override {
        QLineEdit::focusInEvent(e);
        QTimer::singleShot(0, this, [this] { selectAll(); });
    }
};
}  // namespace

LabStockVoucher::LabStockVoucher(QWidget* parent) : ui::SecondGenForm(parent) {
    setObjectName(kForm);
    setCaption("STOCK LAB");
    lines_ = new StockLines(this);
    lines_->setObjectName("StockLines");
    auto* v = new QVBoxLayout(body());
    auto* title = new QLabel("STOCK LAB", body());
    title->setObjectName("lblTitle");
    QFont f = title->font();
    f.setPointSize(16);
    f.setBold(true);
    title->setFont(f);
    v->addWidget(title, 0, Qt::AlignHCenter);

    auto* g = new QGridLayout;
    v->addLayout(g);
    auto label = [&](const char* t, int r, int c) { g->addWidget(new QLabel(t, body()), r, c); };
    auto lineBox = [&](const char* name) {
        auto* b = new QLineEdit(body());
        b->setObjectName(name);
        return b;
    };
    auto combo = [&](const char* name, bool editable, int width) {
        auto* c = new QComboBox(body());
        c->setObjectName(name);
        c->setEditable(editable);
        if (editable) c->setInsertPolicy(QComboBox::NoInsert);
        c->setMinimumWidth(width);
        return c;
    };
    txtBillNo = lineBox("txtBillNo");
    txtBillNo->setMaximumWidth(120);
    txtDate = new ui::DateBox(body());
    txtDate->setObjectName("txtDate");
    txtDate->setCustomFormat("dd-MMM-yyyy");
    CmbType = combo("CmbType", false, 90);
    cmbTrfFrom = combo("cmbTrfFrom", true, 240);
    cmbTransferTo = combo("cmbTransferTo", true, 240);
    cmbTransferTo->setVisible(false);
    CmbItem = combo("CmbItem", false, 360);
    txtQty = new SelectingBox(body());
    txtQty->setObjectName("txtQty");
    txtQty->setMaximumWidth(100);
    lblUnit = new QLabel(body());
    lblUnit->setObjectName("lblUnit");
    txtPoNo = lineBox("txtPoNo");
    txtPerchi = lineBox("txtPerchi");
    txtVeh = lineBox("txtVeh");
    CmbDriver = combo("CmbDriver", true, 200);
    txtStock = lineBox("txtStock");
    txtPrice = lineBox("txtPrice");
    TxtPurPice = lineBox("TxtPurPice");
    for (QWidget* w : {static_cast<QWidget*>(txtStock), static_cast<QWidget*>(txtPrice), static_cast<QWidget*>(TxtPurPice)})
        w->setVisible(false);

    label("ID", 0, 0);
    g->addWidget(txtBillNo, 0, 1);
    label("Date", 0, 2);
    g->addWidget(txtDate, 0, 3);
    label("Type", 0, 4);
    g->addWidget(CmbType, 0, 5);
    label("Transfer From", 1, 0);
    g->addWidget(cmbTrfFrom, 1, 1);
    label("PO #", 1, 2);
    g->addWidget(txtPoNo, 1, 3);
    label("Perchi No", 1, 4);
    g->addWidget(txtPerchi, 1, 5);
    label("Vehicle", 2, 0);
    g->addWidget(txtVeh, 2, 1);
    label("Driver", 2, 2);
    g->addWidget(CmbDriver, 2, 3);

    auto* entry = new QHBoxLayout;
    v->addLayout(entry);
    auto* cmdAddItem = new ui::AMButton("<< Add Item", body());
    cmdAddItem->setObjectName("cmdAddItem");
    entry->addWidget(new QLabel("Item", body()));
    entry->addWidget(CmbItem);
    entry->addWidget(cmdAddItem);
    entry->addWidget(new QLabel("Qty", body()));
    entry->addWidget(txtQty);
    entry->addWidget(lblUnit);
    entry->addStretch(1);

    makeGrid("FGrid", body());
    FGrid->setMinimumSize(760, 200);
    v->addWidget(FGrid, 1);

    auto* buttons = new QHBoxLayout;
    v->addLayout(buttons);
    addButton(0, "CLEAR", buttons);
    addButton(1, "SAVE", buttons);
    addButton(2, "EXIT", buttons);
    addButton(3, "PRV", buttons);
    addButton(4, "NEXT", buttons);
    addButton(5, "PRINT", buttons);
    buttons->addStretch(1);
    setSaveButton(button(1), "SAVE");

    connect(CmbItem, &QComboBox::currentTextChanged, this, guarded([this] { FndItemDetail(ui::ComboText(CmbItem)); }));
    onEnter(CmbItem, [this] { txtQty->setFocus(); });
    onEnter(txtQty, [this] { GridEntery(); });
    connect(FGrid, &ui::FlexGrid::DblClick, this, [this] {
        if (lines_->editMode == 1) return norvex("Can not Edit Row");
        try {
            EditSelRow();
        } catch (const std::exception&) {
        }
    });
    connect(cmdAddItem, &QPushButton::clicked, this, guarded([] {
        QWidget* w = ui::FormRegistry::open("frmItemsAdd");
        if (w) {
            w->raise();
            w->activateWindow();
        }
    }));
    GridHead();
}

void LabStockVoucher::Form_Load() {
    Clear();
    CenterForm();
    core::SetDatePicker(this, "txtDate");
}

void LabStockVoucher::AMButton_Click(int Index) {
    switch (Index) {
        case 0: return Clear();
        case 1: return SaveValues();
        case 2: return Unload();
        case 3: return PreviousRecord();
        case 4: return NextRecord();
        default: return;  // PRINT: no voucher print is defined
    }
}

void LabStockVoucher::Clear() {
    txtBillNo->clear();
    txtBillNo->setReadOnly(!property("loadedOnce").toBool());
    // A number read from a failure is never shown: the box stays empty and the failure is told.
    run([this] { txtBillNo->setText(QString::number(labstock::NextStockVoucherNo())); });
    core::FillCombo(this, "CmbItem", "Items", "ItemName", 0, " where Dsable <> 1 ");
    CmbItem->setCurrentIndex(-1);
    core::FillCombo(this, "cmbTrfFrom", "godown", "GdName", 0, " where dsable = 0");
    core::FillCombo(this, "cmbTransferTo", "godown", "GdName", 0, " where dsable = 0");
    for (QComboBox* c : {cmbTrfFrom, cmbTransferTo}) {
        c->setCurrentIndex(-1);
        c->setCurrentText(QString());
    }
    showSaveMode();
    ClearSub();
}

void LabStockVoucher::ClearSub() {
    txtDate->setValue(QDateTime::currentDateTime());
    CmbType->clear();
    CmbType->addItems({"IN", "OUT"});
    CmbType->setCurrentIndex(0);
    CmbItem->setCurrentIndex(-1);
    GridHead();
    txtQty->clear();
    lblUnit->clear();
    for (QLineEdit* b : {txtPoNo, txtPerchi, txtVeh}) b->clear();
    CmbDriver->setCurrentText(QString());
}

void LabStockVoucher::GridHead() {
    using H = ui::FlexGrid;
    FGrid->setHeadings({{"Sr #", 700, H::flexAlignCenterCenter},
                        {"Description", 7200, H::flexAlignLeftCenter},
                        {"Stock", 0, H::flexAlignLeftCenter},
                        {"Price", 0, H::flexAlignLeftCenter},
                        {"Qty", 1100, H::flexAlignCenterCenter},
                        {"Purchase Price", 0, H::flexAlignLeftCenter},
                        {"ItemID", 0, H::flexAlignLeftCenter}});
    lines_->lines.clear();
    lines_->editRow = 0;
    lines_->editMode = 0;
}

void LabStockVoucher::FndItemDetail(const QString& item) {
    (void)item;  // nothing is looked up for the item chosen
    txtStock->setText("0");
    txtPrice->setText("0");
    TxtPurPice->setText("0");
    lblUnit->clear();
}

void LabStockVoucher::showLine(int row) {
    const labstock::StockLine& l = lines_->lines[row - 1];
    const QStringList cells{QString::number(row), l.description, l.stock, l.price, QString::number(l.qty),
                            l.purchase == 0 && l.itemId.isNull() ? QString() : rt::CStr(l.purchase),
                            l.itemId.isNull() ? QString() : l.itemId.toString()};
    for (int c = 0; c < cells.size(); ++c) FGrid->setTextMatrix(row, c, cells[c]);
}

void LabStockVoucher::GridEntery() {
    // The quantity column holds whole numbers of an INT: a fraction, a count past its range or a
    // grouped "1,000" (read as 1) would be stored as another quantity.
    const rt::TypedNumber typed = rt::ReadTypedNumber(txtQty->text(), rt::kIntColumn);
    const std::optional<qint64> qty = typed.ok() ? std::optional<qint64>(qint64(typed.value)) : std::nullopt;
    if (!qty) {
        norvex("Invalid Qty");
        txtQty->setFocus();
        return;
    }
    if (txtPrice->text().isEmpty() || txtStock->text().isEmpty() || txtQty->text().isEmpty() ||
        CmbItem->currentIndex() < 0 || *qty <= 0)
        return norvex("Invalid Entery");
    labstock::StockLine l;
    l.description = ui::ComboText(CmbItem);
    l.stock = txtStock->text();
    l.price = txtPrice->text();
    l.qty = *qty;
    l.purchase = rt::Val(TxtPurPice->text());
    l.itemId = qlonglong(core::ListItemData(CmbItem, CmbItem->currentIndex()));
    int row;
    if (lines_->editMode == 0) {
        if (lines_->count() >= 32767) rt::raise(rt::err::Overflow);
        lines_->lines.append(l);
        row = lines_->count();
        FGrid->setRows(row + 1);
    } else {
        row = lines_->editRow;
        lines_->lines[row - 1] = l;
        lines_->editMode = 0;
    }
    showLine(row);
    sys::Beep(350, 60);
    if (lines_->count() > 6) {
        // The new row counts in the scroll range before the line down, so the newest line stays in sight.
        FGrid->doItemsLayout();
        FGrid->ScrollDown();
    }
    CmbItem->setFocus();
}

void LabStockVoucher::EditSelRow() {
    const int row = FGrid->RowSel();
    if (row < 1 || row > lines_->count()) return;
    lines_->editRow = row;
    const QString stock = FGrid->TextMatrix(row, 2), price = FGrid->TextMatrix(row, 3);
    const QString qty = FGrid->TextMatrix(row, 4), purchase = FGrid->TextMatrix(row, 5);
    ui::SelectText(CmbItem, FGrid->TextMatrix(row, 1));
    txtStock->setText(stock);
    txtPrice->setText(price);
    TxtPurPice->setText(purchase);
    txtQty->setText(qty);
    for (int c = 1; c <= 5; ++c) FGrid->setTextMatrix(row, c, QString());
    lines_->editMode = 1;
}

void LabStockVoucher::SaveValues() {
    if (ui::ComboText(cmbTrfFrom).isEmpty()) return norvex("Select Transfer from");
    if (lines_->count() < 1 || lines_->editMode == 1) {
        ui::MsgBox("Can not Save enter. Please check values", ui::vbInformation, "");
        return;
    }
    if (isUpdateMode()) {
        ui::MsgBox("Can not Update", ui::vbCritical, "Norvex");
        return;
    }
    if (!txtPoNo->text().isEmpty() && !rt::IsTypedNumber(txtPoNo->text())) return norvex("Invalid PO No");
    core::Proc p("SaveValues", kForm, core::OwnerKind::Form);
    if (!p.run([&] { SaveVoucher(); })) return;
    // Reading the lines' stock comes after the commit: a failure there is told and the save goes on.
    run([this] { labstock::ReadLineStocks(lines_->lines); });
    core::cEvent("Stock " + ui::ComboText(CmbType) + "  " + " -->  " + ui::ComboText(cmbTrfFrom) + " - " +
                 ui::ComboText(cmbTransferTo));
    ui::MsgBox("Record is Saved", ui::vbInformation, "");
    Clear();
}

void LabStockVoucher::SaveVoucher() {
    labstock::StockVoucher v;
    v.date = txtDate->dateTimeValue().toString("yyyy-MM-dd hh:mm:ss");
    v.type = ui::ComboText(CmbType);
    v.godown = ui::ComboText(cmbTrfFrom);
    v.driver = ui::ComboText(CmbDriver);
    v.vehicle = txtVeh->text();
    v.perchi = txtPerchi->text();
    v.enteredAt = QDateTime::currentDateTime().toString("yyyy-MM-dd hh:mm:ss");
    v.poNo = txtPoNo->text().isEmpty() ? 0 : rt::TypedValue(txtPoNo->text());
    v.transferTo = ui::ComboText(cmbTransferTo);
    // The number free at the write, not the one shown at the clearing: another workstation may have taken it.
    txtBillNo->setText(QString::number(labstock::SaveStockVoucher(v, lines_->lines, core::session().CurUser)));
}

void LabStockVoucher::FndNavMain(const QVariant& key) {
    core::Proc p("FndNavMain", kForm, core::OwnerKind::Form);
    p.run(
        [&] {
            p.at(10);
            ClearSub();
            p.at(20);
            const auto h = labstock::FindStockVoucher(key.toDouble());
            if (h) {
                txtDate->setValue(h->date);
                ui::SelectText(cmbTrfFrom, h->godown);
                p.at(30);
                const auto rows = labstock::StockVoucherLines(key.toDouble());
                FGrid->setRows(int(rows.size()) + 1);
                for (int r = 1; r <= rows.size(); ++r) {
                    labstock::StockLine l;
                    l.description = rows[r - 1].first;
                    l.stock = l.price = "0";
                    l.qty = qlonglong(rt::Val(rows[r - 1].second));
                    lines_->lines.append(l);
                    const QStringList cells{QString::number(r), l.description, "0", "0", rows[r - 1].second, QString(), QString()};
                    for (int c = 0; c < cells.size(); ++c) FGrid->setTextMatrix(r, c, cells[c]);
                }
            }
            p.at(40);
            showUpdateMode();
            txtBillNo->setReadOnly(false);
            setProperty("loadedOnce", true);
        },
        /*rollback=*/false);
}

void LabStockVoucher::PreviousRecord() { Step(true); }
void LabStockVoucher::NextRecord() { Step(false); }

void LabStockVoucher::Step(bool previous) {
    const lab::KeyColumn column{"stkmain", "StKMnID"};
    const auto dir = previous ? lab::StepDirection::Back : lab::StepDirection::Forward;
    lab::KeyStep s;
    try {
        s = lab::StepKey(column, txtBillNo->text(), dir);
    } catch (const std::exception&) {
        // A failed step shows the end it was heading from, and loads nothing.
        try {
            s = lab::StepKey(column, QString(), dir);
            txtBillNo->setText(QString::number(qlonglong(s.key)));
        } catch (const std::exception&) {
        }
        return;
    }
    txtBillNo->setText(QString::number(qlonglong(s.key)));
    if (s.load) FndNavMain(s.key);
}
