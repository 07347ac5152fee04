#include "stores/counters/ConsultationVoucher.h"

#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/services/ActivityLog.h"
#include "core/services/AmountInWords.h"
#include "core/services/Lists.h"
#include "core/services/Messages.h"
#include "core/startup/Session.h"
#include "outdoor/VoucherPrint.h"
#include "outdoor/VoucherStore.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NumberBoxes.h"
#include "stores/common/StoreFormKit.h"
#include "stores/counters/DoctorVoucherStore.h"

namespace {

void tell(const char* msg) { ui::MsgBox(msg, ui::vbInformation, "Velkor"); }

QString num(double d) { return stores::plainNumber(d); }

// A database error of a look-up, shown under the procedure's name.
template <class F>
bool titled(const char* title, F&& fn) {
    try {
        fn();
        return true;
    } catch (const rt::RuntimeError& e) {
        ui::MsgBox(e.description(), ui::vbInformation, title);
    }
    return false;
}

QString stamp(const QVariant& v) {
    if (v.isNull()) return QString();
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().toString("yyyy-MM-dd hh:mm:ss");
    return v.toString();
}

}  // namespace

ConsultationVoucher::ConsultationVoucher(QWidget* parent) : ui::FirstGenForm(parent) {
    setObjectName("Form3_DrVc");
    build();
    setSaveButton(cmdSAVE, "&Save");

    // A typed id that is no whole number ("1,000") is refused naming the box, and finds nobody.
    onEnter(txtPatid, [this] {
        ui::NumberRefused(txtPatid, "Patient ID", rt::kBigIntColumn, "Velkor");
        FndPatDetail(txtPatid->text());
    });
    onEnter(cmbPatName, [this] {
        const int i = ui::FindItem(cmbPatName, ui::ComboText(cmbPatName));
        if (i >= 0) FndPatDetail(QString::number(core::ListItemData(cmbPatName, i)));
    });
    connect(CmbDrChkNo, &QComboBox::activated, this, guarded([this] { ClearNav(); }));
    connect(CmbDrChkNo, &QComboBox::currentIndexChanged, this, guarded([this] { ClearNav(); }));
    onEnter(CmbDrChkNo, [this] {
        ui::NumberRefused(ui::ComboText(CmbDrChkNo), CmbDrChkNo, "Reference", rt::kBigIntColumn, "Velkor");
        FndChkupBasic();
    });
    connect(Option1, &QRadioButton::clicked, this, [this] { mode_ = "Med"; });
    connect(Option2, &QRadioButton::clicked, this, [this] { mode_ = "Tests"; });
    connect(AMButton1, &QPushButton::clicked, this, guarded([this] { refresh(); }));
    connect(CmbSrvType, &QComboBox::editTextChanged, this, guarded([this] { LdSrvType(); }));
    connect(CmbSrvType, &QComboBox::activated, this, guarded([this] { LdSrvType(); }));
    connect(cmbService, &QComboBox::editTextChanged, this, guarded([this] { chooseItem(); }));
    connect(cmbService, &QComboBox::activated, this, guarded([this] { chooseItem(); }));
    connect(txtServiceRate, &QLineEdit::textChanged, this, [this] { lineTotal(); });
    connect(txtTrails, &QLineEdit::textChanged, this, [this] { lineTotal(); });
    onEnter(cmbService, [this] { GridEntery(); });
    onEnter(txtTrails, [this] { GridEntery(); });
    connect(CmdAdd, &QPushButton::clicked, this, guarded([this] { GridEntery(); }));
    connect(cmdEdit, &QPushButton::clicked, this, guarded([this] { EditRow(); }));
    connect(grid_, &ui::FlexGrid::DblClick, this, guarded([this] { EditRow(); }));
    connect(cmdDelete, &QPushButton::clicked, this, guarded([this] { deleteRow(); }));
    connect(txtCash, &QLineEdit::textChanged, this, guarded([this] { SumAmount(); }));
}

void ConsultationVoucher::build() {
    auto* v = new QVBoxLayout(body());
    auto box = [this](const char* name, bool locked, int width = 0) { return stores::textBox(body(), name, locked, width); };
    auto list = [this](const char* name, int width, bool editable) {
        QComboBox* c = stores::pickList(body(), name, width);
        c->setEditable(editable);
        if (editable) c->setInsertPolicy(QComboBox::NoInsert);
        return c;
    };
    auto label = [this](const char* t) { return new QLabel(t, body()); };

    auto* top = new QGridLayout;
    v->addLayout(top);
    txtPatid = box("txtPatid", false, 90);
    cmbPatName = list("cmbPatName", 260, true);
    CmbDrChkNo = list("CmbDrChkNo", 110, false);
    CmbDrChkNo->setMaximumWidth(160);
    txtPatRegID = box("txtPatRegID", true, 100);
    txtPatName = box("txtPatName", true, 200);
    txtChkDate = box("txtChkDate", true, 150);
    txtChkDate->setMaximumWidth(180);
    txtDrName = box("txtDrName", true, 140);
    txtVoucher = box("txtVoucher", true, 110);
    txtVoucher->setMaximumWidth(140);
    txtTser = box("txtTser", true, 70);
    txtTser->setMaximumWidth(90);
    const std::pair<const char*, QWidget*> first[] = {
        {"Patient ID", txtPatid}, {"Patient Name", cmbPatName}, {"Reference", CmbDrChkNo}, {"Vocher No", txtVoucher}};
    int col = 0;
    for (const auto& [t, w] : first) {
        top->addWidget(label(t), 0, col);
        top->addWidget(w, 1, col++);
    }
    top->addWidget(txtTser, 1, col);
    top->setColumnStretch(col + 1, 1);
    auto* regRow = new QHBoxLayout;
    regRow->addWidget(txtPatRegID);
    regRow->addWidget(txtPatName, 1);
    top->addWidget(label("Reg ID"), 2, 0);
    top->addLayout(regRow, 3, 0, 1, 2);
    top->addWidget(label("Checkup Date"), 2, 2);
    top->addWidget(txtChkDate, 3, 2);
    top->addWidget(label("Doctor Name"), 2, 3);
    top->addWidget(txtDrName, 3, 3, 1, 2);

    auto* modes = new QHBoxLayout;
    v->addLayout(modes);
    auto* entry = new QHBoxLayout;
    v->addLayout(entry);
    Option1 = new QRadioButton("Medicine", body());
    Option1->setObjectName("Option1");
    Option2 = new QRadioButton("Services", body());
    Option2->setObjectName("Option2");
    AMButton1 = new ui::AMButton("Refresh", body());
    AMButton1->setObjectName("AMButton1");
    CmbSrvType = list("CmbSrvType", 200, true);
    cmbService = list("cmbService", 300, true);
    txtServiceRate = box("txtServiceRate", true, 70);
    txtTrails = box("txtTrails", false, 50);
    txtAmnt = box("txtAmnt", true, 80);
    auto button = [this](const char* name, const char* caption) {
        auto* b = new ui::AMButton(caption, body());
        b->setObjectName(name);
        return b;
    };
    CmdAdd = button("CmdAdd", "&Add");
    cmdEdit = button("cmdEdit", "&Edit");
    cmdDelete = button("cmdDelete", "&Delete");
    // The mode and the lists on one row, the figures and the line's buttons on the next.
    for (QWidget* w : {static_cast<QWidget*>(Option1), static_cast<QWidget*>(Option2), static_cast<QWidget*>(AMButton1)})
        modes->addWidget(w);
    const std::pair<const char*, QWidget*> lists[] = {{"Service Type", CmbSrvType}, {"Service", cmbService}};
    for (const auto& [t, w] : lists) {
        modes->addWidget(label(t));
        modes->addWidget(w);
    }
    modes->addStretch(1);
    const std::pair<const char*, QWidget*> figures[] = {
        {"Rate ", txtServiceRate}, {"Trails", txtTrails}, {"Total", txtAmnt}};
    for (const auto& [t, w] : figures) {
        entry->addWidget(label(t));
        entry->addWidget(w);
    }
    for (QWidget* w : {CmdAdd, cmdEdit, cmdDelete}) entry->addWidget(w);
    entry->addStretch(1);

    grid_ = makeGrid("FGrid", body());
    grid_->setMinimumSize(900, 240);
    v->addWidget(grid_, 1);

    auto* amounts = new QHBoxLayout;
    v->addLayout(amounts);
    txtTotalAmount = box("txtTotalAmount", true, 90);
    txtDrDiscPer = box("txtDrDiscPer", true, 50);
    txtGrandTotal = box("txtGrandTotal", true, 90);
    txtCash = box("txtCash", false, 90);
    txtCredit = box("txtCredit", true, 90);
    const std::pair<const char*, QWidget*> sums[] = {{"Amount", txtTotalAmount}, {"Disc  %age", txtDrDiscPer},
                                                     {"Grand Total", txtGrandTotal}, {"Cash", txtCash},
                                                     {"Credit", txtCredit}};
    amounts->addStretch(1);
    for (const auto& [t, w] : sums) {
        amounts->addWidget(label(t));
        amounts->addWidget(w);
    }
}

void ConsultationVoucher::Form_Load() {
    setCaption("Vochers ( Tests / Medicine )");
    Clear();
}

// ---- resetting ----

void ConsultationVoucher::Clear() {
    txtPatid->clear();
    // Every active patient in one statement, the list's signals held while it fills.
    core::FillCombo(this, "cmbPatName", "Patient_Information", "P_Name", 0, " WHERE Dsable = 0");
    cmbPatName->setEditText(QString());
    CmbDrChkNo->clear();
    ClearNav();
    txtPatRegID->clear();
    txtPatName->clear();
    for (QLineEdit* b : {txtGrandTotal, txtCash, txtCredit, txtDrDiscPer}) b->setText("0");
    EditMode = 0;
    GridHead();
    GenerateID();
    mode_ = "-";
    ClearItms();
}

void ConsultationVoucher::ClearNav() {
    txtChkDate->clear();
    txtDrName->clear();
    txtDrDiscPer->setText("0");
    ClearInvalid();
}

void ConsultationVoucher::ClearInvalid() {
    GridHead();
    txtDrDiscPer->setText("0");
    txtCash->setText("0");
    SumAmount();
}

void ConsultationVoucher::ClearItms() {
    txtServiceRate->setText("0");
    txtTrails->setText("1");
    txtAmnt->setText("0");
}

void ConsultationVoucher::GridHead() {
    using G = ui::FlexGrid;
    grid_->setHeadings({{"Sr #", 700, G::flexAlignCenterCenter},
                        {"Service Type", 2700, G::flexAlignLeftCenter},
                        {"Service Name", 5000, G::flexAlignLeftCenter},
                        {"Rate", 900, G::flexAlignCenterCenter},
                        {"Trail", 800, G::flexAlignCenterCenter},
                        {"Disc Rs", 0, G::flexAlignCenterCenter},
                        {"Disc", 0, G::flexAlignCenterCenter},
                        {"Amount", 1200, G::flexAlignCenterCenter},
                        {"", 0, G::flexAlignLeftCenter},
                        {"SrvType", 0, G::flexAlignLeftCenter},
                        {"Status", 1000, G::flexAlignLeftCenter}});
    LineCount = editRow_ = EditMode = 0;
}

void ConsultationVoucher::GenerateID() {
    // A proposal: the serial saved is taken again under the serial lock inside the save.
    const double max = outdoor::MaxVoucherSerial();
    const qint64 serial = max > -1 ? qint64(max) + 1 : 1000;
    txtTser->setText(QString::number(serial));
    txtVoucher->setText(stores::DoctorToken(serial));
}

// ---- the patient and his consultation ----

void ConsultationVoucher::FndPatDetail(const QString& patientId) {
    CmbDrChkNo->clear();
    ClearInvalid();
    txtPatRegID->clear();
    txtPatName->clear();
    ClearNav();
    // A typed text that is no whole number finds nobody ("1,000" is not patient 1).
    const std::optional<qint64> id = rt::TypedWholeNumber(patientId);
    if (!id) return;
    const auto p = stores::PatientWithConsultation(*id);
    if (!p) return;
    txtPatRegID->setText(p->registrationId);
    txtPatName->setText(p->name);
    FndChkupDetail(p->registrationId);
}

void ConsultationVoucher::FndChkupDetail(const QString& registrationId) {
    const QSignalBlocker hold(CmbDrChkNo);
    QStringList keys;
    for (qint64 key : stores::ConsultationsOf(registrationId)) keys << QString::number(key);
    ui::AddItems(CmbDrChkNo, keys);
    CmbDrChkNo->setCurrentIndex(CmbDrChkNo->count() ? 0 : -1);
}

void ConsultationVoucher::FndChkupBasic() {
    txtChkDate->clear();
    txtDrName->clear();
    txtDrDiscPer->setText("0");
    GridHead();
    const std::optional<qint64> key = rt::TypedWholeNumber(ui::ComboText(CmbDrChkNo));
    if (!key) return SumAmount();
    titled("FndChkupBasic", [&] {
        if (const auto c = stores::ConsultationOf(*key)) {
            txtChkDate->setText(stamp(c->date));
            txtDrName->setText(stores::cellText(c->doctor));
            txtDrDiscPer->setText(c->discountPercent.isNull() ? QStringLiteral("0") : num(c->discountPercent.toDouble()));
        }
    });
    LdDetail(*key);
}

void ConsultationVoucher::LdDetail(qint64 consultation) {
    titled("LdDetail", [&] {
        const QList<stores::Prescription> rows = stores::CodedPrescriptions(consultation);
        for (const stores::Prescription& p : rows) {
            const QString price = num(FndRate(p.kind, p.name));
            grid_->AddItem(QStringList{QString::number(grid_->Rows()), p.type, p.name, price, "1", "0", "0", price, p.code,
                                       p.kind, p.status});
        }
        LineCount = short(grid_->Rows() - 1);
    });
    SumAmount();
}

double ConsultationVoucher::FndRate(const QString& kind, const QString& name) {
    double price = 0;
    titled("FndRate", [&] { price = stores::PriceOf(kind, name); });
    return price;
}

// ---- the line entry ----

void ConsultationVoucher::refresh() {
    if (mode_ != "Med") mode_ = "Tests";
    fillTypes();
}

void ConsultationVoucher::fillTypes() {
    if (mode_ == "Med") core::FillCombo(this, "CmbSrvType", "b_medicinetype", "Item_Types", 0, QString());
    else core::FillCombo(this, "CmbSrvType", "b_servicetype", "St_Name", 0, " where Dsable= 0");
}

void ConsultationVoucher::LdSrvType() {
    const QString type = ui::ComboText(CmbSrvType);
    if (mode_ == "Med")
        core::FillCombo(this, "cmbService", "items", "Item_Name", 0, " where Dsable= 0 and Item_Type=?", false, {type});
    else core::FillCombo(this, "cmbService", "B_Service", "S_Name", 0, " where Dsable= 0 and SrvType=?", false, {type});
}

void ConsultationVoucher::chooseItem() {
    ClearItms();
    txtServiceRate->setText(num(FndRate(mode_, ui::ComboText(cmbService))));
}

void ConsultationVoucher::lineTotal() {
    txtAmnt->setText(num(rt::Val(txtServiceRate->text()) * rt::Val(txtTrails->text())));
}

void ConsultationVoucher::GridEntery() {
    const QString total = txtAmnt->text(), qty = txtTrails->text(), rate = txtServiceRate->text();
    // Quantity and rate are written as typed (the amount is their product): "1,5" is no number here.
    if (!rt::IsNumeric(total) || rt::CDbl(total) == 0 || qty.isEmpty() || !rt::IsTypedNumber(qty) || rate.isEmpty() ||
        !rt::IsTypedNumber(rate))
        return tell("Invalid Entery");
    if (EditMode == 1) AddEditedRow();
    else Add2Grid();
    SumAmount();
}

void ConsultationVoucher::entryCells(int row) {
    grid_->setTextMatrix(row, 1, ui::ComboText(CmbSrvType));
    grid_->setTextMatrix(row, 2, ui::ComboText(cmbService));
    grid_->setTextMatrix(row, 3, txtServiceRate->text());
    grid_->setTextMatrix(row, 4, txtTrails->text());
    grid_->setTextMatrix(row, 5, "0");
    grid_->setTextMatrix(row, 6, "0");
    grid_->setTextMatrix(row, 7, txtAmnt->text());
    grid_->setTextMatrix(row, 8, "0");
    grid_->setTextMatrix(row, 9, mode_);
}

void ConsultationVoucher::Add2Grid() {
    ++LineCount;
    grid_->setRows(LineCount + 1);
    grid_->setTextMatrix(LineCount, 0, QString::number(LineCount));
    entryCells(LineCount);
    grid_->setTextMatrix(LineCount, 10, QString());
    EditMode = 0;
}

void ConsultationVoucher::AddEditedRow() {
    grid_->setTextMatrix(editRow_, 0, QString::number(editRow_));
    entryCells(editRow_);
    EditMode = 0;
}

void ConsultationVoucher::EditRow() {
    if (EditMode == 1) return tell("You have already edited row");
    const int row = grid_->Row();
    // With no line there is nothing to take.
    if (row < 1 || row > LineCount) return;
    editRow_ = short(row);
    mode_ = grid_->TextMatrix(row, 9) == "Med" ? "Med" : "Tests";
    fillTypes();
    QStringList cells;
    for (int c = 0; c < grid_->Cols(); ++c) cells << grid_->TextMatrix(row, c);
    CmbSrvType->setEditText(cells.value(1));
    cmbService->setEditText(cells.value(2));
    txtServiceRate->setText(cells.value(3));
    txtTrails->setText(cells.value(4));
    txtAmnt->setText(cells.value(7));
    for (int c = 1; c <= 8; ++c) grid_->setTextMatrix(row, c, QString());
    EditMode = 1;
    SumAmount();
}

void ConsultationVoucher::deleteRow() {
    if (EditMode != 1) return tell("Select Row Firstly");
    grid_->RemoveItem(editRow_);
    --LineCount;
    EditMode = 0;
    for (int r = 1; r <= LineCount; ++r) grid_->setTextMatrix(r, 0, QString::number(r));
    SumAmount();
}

void ConsultationVoucher::SumAmount() {
    double total = 0;
    for (int r = 1; r < grid_->Rows(); ++r) {
        if (grid_->TextMatrix(r, 7).isEmpty()) grid_->setTextMatrix(r, 7, "0");
        total += rt::Val(grid_->TextMatrix(r, 7));
    }
    const double grand = total - rt::Val(txtDrDiscPer->text()) * total / 100;
    txtTotalAmount->setText(num(total));
    txtGrandTotal->setText(num(grand));
    txtCredit->setText(num(grand - rt::Val(txtCash->text())));
}

// ---- the save ----

short ConsultationVoucher::ZeroAmntExt() {
    for (int r = 1; r < grid_->Rows(); ++r) {
        if (rt::Val(grid_->TextMatrix(r, 7)) != 0) continue;
        ui::MsgBox(grid_->TextMatrix(r, 2) + " has " + grid_->TextMatrix(r, 7) + " amount \n" +
                       "U can not save. Update or remove row no " + grid_->TextMatrix(r, 0),
                   ui::vbOKOnly);
        return 1;
    }
    return 0;
}

short ConsultationVoucher::ChkVoucherEntry() {
    const bool refused = LineCount < 1 || txtDrName->text().isEmpty() || txtPatRegID->text().isEmpty() ||
                         ui::ComboText(CmbDrChkNo).isEmpty() || !rt::IsTypedNumber(txtCash->text()) ||
                         !rt::IsTypedNumber(txtDrDiscPer->text()) || EditMode == 1 || rt::Val(txtGrandTotal->text()) < 1;
    if (refused) tell("Please Fill From Completely");
    return refused ? 1 : 0;
}

void ConsultationVoucher::cmdSAVE_Click() {
    if (ZeroAmntExt() == 1) return;
    if (!rt::IsNumeric(txtGrandTotal->text()) || rt::CDbl(txtGrandTotal->text()) == 0)
        return ui::MsgBox(" Cannot save ", ui::vbInformation, "Velkor"), void();
    if (ChkVoucherEntry() == 1) return;
    if (!core::MsgSave()) return;
    GenerateID();
    save();
}

void ConsultationVoucher::save() {
    stores::DoctorVoucher v;
    v.patientId = txtPatRegID->text();
    v.doctor = txtDrName->text();
    v.service = ui::ComboText(cmbService);
    v.amount = rt::Val(txtTotalAmount->text());
    v.grandTotal = rt::Val(txtGrandTotal->text());
    v.cash = rt::TypedValue(txtCash->text());
    v.credit = rt::Val(txtCredit->text());
    v.discountPercent = rt::TypedValue(txtDrDiscPer->text());
    v.enteredBy = core::session().CurUser;
    v.amountInWords = core::NumToWords(v.grandTotal);
    v.consultation = rt::TypedWholeNumber(ui::ComboText(CmbDrChkNo)).value_or(0);
    const double share = outdoor::LineShare(v.amount - v.grandTotal, LineCount);
    // The cells as typed numbers: the line entry let only such rates and quantities in.
    auto cell = [this](int r, int c) { return rt::ReadTypedNumber(grid_->TextMatrix(r, c), rt::kDoubleColumn, 0.0).value; };
    for (int r = 1; r <= LineCount; ++r) {
        if (grid_->TextMatrix(r, 6).isEmpty()) grid_->setTextMatrix(r, 6, "0");
        outdoor::VoucherLine l;
        l.srNo = cell(r, 0);
        l.srvType = grid_->TextMatrix(r, 1);
        l.service = grid_->TextMatrix(r, 2);
        l.rate = cell(r, 3);
        l.trials = cell(r, 4);
        l.trialDiscount = cell(r, 5);
        l.discount = cell(r, 6);
        l.amount = cell(r, 7);
        l.doctorCommission = 0;  // column 8 holds the prescription's code, no commission
        l.voucherDiscount = share;
        v.lines << l;
    }
    qint64 serial = 0;
    try {
        serial = stores::SaveDoctorVoucher(v);
    } catch (const stores::PaidMarkError& e) {
        ui::MsgBox(e.description(), ui::vbInformation, "Upd Vouher");
        return;
    } catch (const rt::RuntimeError& e) {
        ui::MsgBox(e.description(), ui::vbInformation, "Velkor");
        return;
    }
    const QString token = stores::DoctorToken(serial);
    core::MsgSaved();
    core::session().PrintVcSrNo = double(serial);
    core::cEvent("Saved - Dr Token - " + token + " - Patient - " + v.patientId);
    Clear();
    outdoor::PrintVoucherSlips(double(serial), true);
}

void ConsultationVoucher::cmdClear_Click() {
    if (core::MsgClear()) Clear();
}

void ConsultationVoucher::cmdExit_Click() {
    if (core::MsgExit()) Unload();
}
