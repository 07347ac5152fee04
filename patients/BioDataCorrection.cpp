#include "patients/BioDataCorrection.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>

#include "core/services/ActivityLog.h"
#include "core/services/ErrorHandler.h"
#include "core/services/ErrorLog.h"
#include "core/services/FormHelpers.h"
#include "core/startup/Globals.h"
#include "core/services/ServerTime.h"
#include "core/startup/Session.h"
#include "patients/BioDataStore.h"
#include "platform/data/Transaction.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NumberBoxes.h"

namespace {

const char* const kCaption = "Update Patient Biodata";

ui::TextBox* textBox(QWidget* parent, const char* name, int maxLength = 0) {
    auto* t = new ui::TextBox(parent);
    t->setObjectName(name);
    if (maxLength) t->setMaxLength(maxLength);
    return t;
}

// Editable, so a stored text that is no entry still shows and is written back as it stands.
QComboBox* list(QWidget* parent, const char* name, int width) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setMinimumContentsLength(width);
    return c;
}

void refill(QComboBox* c, const QStringList& entries, bool keepFirst) {
    c->clear();
    ui::AddItems(c, entries);
    ui::setListIndex(c, keepFirst ? 0 : -1);
    if (!keepFirst) c->setEditText(QString());
}

QString orDash(const QVariant& v) { return v.isNull() ? QStringLiteral("-") : v.toString(); }

}  // namespace

BioDataCorrection::BioDataCorrection(Variant v, QWidget* parent) : ui::FirstGenForm(parent, 0), variant_(v) {
    setObjectName(formName());
    QWidget* b = body();
    auto* grid = new QGridLayout(b);

    txtPatid = textBox(b, "txtPatid");
    txtPName = textBox(b, "txtPName");
    txtPName->setReadOnly(!admin());
    lblSerachof = new QLabel("SO/ DO", b);
    lblSerachof->setObjectName("lblSerachof");
    CmbWDS = list(b, "CmbWDS", 6);
    txtSO = textBox(b, "txtSO");
    txtNID = textBox(b, "txtNID");
    txtPage = textBox(b, "txtPage", 2);
    cmbAge = list(b, "cmbAge", 8);
    cmbSex = list(b, "cmbSex", 8);
    txtAdress = textBox(b, "txtAdress");
    txtPhone = textBox(b, "txtPhone");
    txtMobile = textBox(b, "txtMobile");
    txtRemarks = textBox(b, "txtRemarks");
    txtHisHon = textBox(b, "txtHisHon");
    txtHisHon->setReadOnly(true);  // the looked-up patient is the one corrected
    TxtRegOn = textBox(b, "TxtRegOn");
    TxtRegOn->setReadOnly(true);
    txtPName->setMinimumWidth(280);

    int r = 0;
    auto row = [&](QWidget* caption, QWidget* w, QWidget* extra = nullptr, bool extraFirst = false) {
        grid->addWidget(caption, r, 0);
        if (extra) {
            auto* pair = new QHBoxLayout;
            pair->addWidget(extraFirst ? extra : w, extraFirst ? 0 : 1);
            pair->addWidget(extraFirst ? w : extra, extraFirst ? 1 : 0);
            grid->addLayout(pair, r, 1);
        } else {
            grid->addWidget(w, r, 1);
        }
        ++r;
    };
    auto caption = [&](const QString& text) { return new QLabel(text, b); };
    row(caption("Patient ID"), txtPatid);
    row(caption("Patient Name"), txtPName);
    row(lblSerachof, txtSO, CmbWDS, /*extraFirst=*/true);
    row(caption("National ID"), txtNID);
    row(caption("Age"), txtPage, cmbAge);
    row(caption("Sex"), cmbSex);
    row(caption("Address"), txtAdress);
    row(caption("Phone"), txtPhone);
    row(caption("Mobile"), txtMobile);
    row(caption("Remarks"), txtRemarks);
    row(caption("History #"), txtHisHon);
    row(caption("Reg On"), TxtRegOn);

    CmdSave = new ui::AMButton("Update", b);
    CmdSave->setObjectName("CmdSave");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CmdSave);
    if (admin()) {
        AMButton1 = new ui::AMButton("Exit", b);
        AMButton1->setObjectName("AMButton1");
        buttons->addWidget(AMButton1);
        connect(AMButton1, &QAbstractButton::clicked, this, [this] { Unload(); });
    }
    grid->addLayout(buttons, r++, 0, 1, 2);

    connect(txtPatid, &QLineEdit::textChanged, this, guarded([this] { ClearSub(); }));
    onEnter(txtPatid, [this] { txtPatid_KeyPress(); });
    connect(CmdSave, &QAbstractButton::clicked, this, [this] { InsrtUpdTable(); });

    if (admin()) {
        auto* frame = new QGroupBox(b);
        frame->setObjectName("FrameToken");
        auto* g = new QGridLayout(frame);
        txtTokenNo = textBox(frame, "txtTokenNo");
        txtName = new QLabel(frame);
        txtName->setObjectName("txtName");
        txtAmount = new QLabel(frame);
        txtAmount->setObjectName("txtAmount");
        cmdLabForward = new ui::AMButton("Donot Forward to Lab", frame);
        cmdLabForward->setObjectName("cmdLabForward");
        g->addWidget(new QLabel("Token No", frame), 0, 0);
        g->addWidget(txtTokenNo, 0, 1);
        g->addWidget(new QLabel("Entered By ", frame), 1, 0);
        g->addWidget(txtName, 1, 1);
        g->addWidget(new QLabel("Amount", frame), 2, 0);
        g->addWidget(txtAmount, 2, 1);
        g->addWidget(cmdLabForward, 3, 0, 1, 2);
        g->setRowStretch(4, 1);
        txtName->setMinimumWidth(200);
        grid->addWidget(frame, 0, 2, r, 1);
        connect(txtTokenNo, &QLineEdit::textChanged, this, [this] {
            txtName->clear();
            txtAmount->clear();
        });
        onEnter(txtTokenNo, [this] { txtTokenNo_KeyPress(); });
        connect(cmdLabForward, &QAbstractButton::clicked, this, [this] { cmdLabForward_Click(); });
    }
    // A window of its own, not in the main window's area: its size is the fields' size.
    resize(admin() ? 940 : 600, 600);
}

QString BioDataCorrection::formName() const { return admin() ? "Pat_BioDataAdmin" : "Pat_BioDataUpd"; }

void BioDataCorrection::Form_Load() {
    setCaption(kCaption);
    core::LimitToColumns(this, "Patient_Information",
                         {{"txtPName", "P_Name"}, {"txtSO", "P_Sof"}, {"txtNID", "P_NID"}, {"txtAdress", "P_Adress"},
                          {"txtPhone", "P_Phone"}, {"txtMobile", "Mobile"}, {"txtRemarks", "PRemarks"}});
    Clear();
}

void BioDataCorrection::Clear() {
    txtPatid->clear();
    ClearSub();
    if (admin()) {
        txtTokenNo->clear();
        txtName->clear();
        txtAmount->clear();
    }
}

void BioDataCorrection::ClearSub() {
    loaded_.reset();
    for (ui::TextBox* t : {txtPName, txtSO, txtNID, txtPage, txtAdress, txtPhone, txtMobile, txtHisHon, txtRemarks,
                           TxtRegOn})
        t->clear();
    refill(cmbSex, {"Female", "Male"}, true);
    refill(cmbAge, {"Minute", "Hours", "Days", "Month", "Year"}, false);
    refill(CmbWDS, {"S / O", "D / O", "W / O"}, false);
}

void BioDataCorrection::txtPatid_KeyPress() {
    // As typed: "1,5" is no patient number (never patient 15, nor 1).
    const rt::TypedNumber n = rt::ReadTypedNumber(txtPatid->text());
    if (!n.ok()) {
        ui::MsgBox("Enter Valid Registration ID", ui::vbInformation, "Velkor");
        return;
    }
    FndPatientInfo(n.value);
}

void BioDataCorrection::FndPatientInfo(double patientId) {
    patients::BioData partial;
    try {
        ClearSub();
        const std::optional<patients::BioData> found = patients::FindPatient(patientId, &partial);
        if (!found) return;
        show(*found);
        loaded_ = found->id;
    } catch (const std::exception& e) {
        show(partial);  // the fields before the failing one, as far as they were read
        showError(e);
    }
}

void BioDataCorrection::show(const patients::BioData& b) {
    const int n = b.read;
    if (n > 0) txtPName->setText(b.name);
    if (n > 1) txtSO->setText(b.relativeName);
    if (n > 2) txtNID->setText(b.nationalId);
    if (n > 3) txtPage->setText(b.age.toString());
    if (n > 4) txtAdress->setText(b.address);
    if (n > 5) txtPhone->setText(b.phone);
    if (n > 6) txtMobile->setText(orDash(b.mobile));
    if (n > 7) txtHisHon->setText(b.regId);
    if (n > 8) txtRemarks->setText(orDash(b.remarks));
    if (n > 9) TxtRegOn->setText(rt::Format(b.registered) + " --> " + b.enteredBy);
    if (n > 10) ui::SetComboText(cmbSex, b.sex);
    if (n > 11) ui::SetComboText(cmbAge, b.ageUnit);
    if (n > 12) ui::SetComboText(CmbWDS, b.relation);
}

patients::BioData BioDataCorrection::typed() const {
    static const QRegularExpression wholeNumber(QStringLiteral("^\\s*\\d+\\s*$"));
    if (!wholeNumber.match(txtPage->text()).hasMatch())
        throw rt::RuntimeError(13, "The age must be a whole number");
    patients::BioData b;
    b.id = *loaded_;
    b.name = txtPName->text();
    b.relation = ui::ComboText(CmbWDS);
    b.relativeName = txtSO->text();
    b.nationalId = txtNID->text();
    b.age = txtPage->text().trimmed().toInt();
    b.ageUnit = ui::ComboText(cmbAge);
    b.sex = ui::ComboText(cmbSex);
    b.address = txtAdress->text();
    b.phone = txtPhone->text();
    b.mobile = txtMobile->text();
    b.remarks = txtRemarks->text();
    return b;
}

// The history copy, the field updates, the carried name and the activity line, all or nothing.
void BioDataCorrection::correct() {
    data::Transaction t(core::MainConn);
    if (!loaded_ ||
        patients::CopyToHistory(*loaded_, core::session().CurUser, core::FndServerNow()) == 0)
        throw rt::RuntimeError(-1, "No patient is looked up: type the patient number and press Enter");
    const patients::BioData b = typed();
    patients::UpdateBioData(b, admin());
    if (admin()) patients::CarryName(b.id, b.name);
    core::cEvent("Patient Biodata Updated His # " + txtHisHon->text());
    t.commit();
}

void BioDataCorrection::InsrtUpdTable() {
    if (ui::MsgBox("         Are You sure to Update  record", ui::vbYesNo | ui::vbInformation, "Update") != ui::vbYes)
        return;
    if (admin()) {
        // A transaction some earlier failure left open is not this correction's to keep.
        try {
            if (core::MainConn.transactionPending()) core::MainConn.RollbackTrans();
        } catch (const std::exception&) {
        }
        core::Proc p("InsrtUpdTable", formName(), core::OwnerKind::Form);
        const bool done = p.run([&] {
            p.at(10);
            correct();
        });
        if (!done) return;
    } else {
        try {
            correct();
        } catch (const std::exception& e) {
            showError(e);
            return;
        }
    }
    ui::MsgBox("Record is Updated", ui::vbInformation, "Velkor");
    ClearSub();
    txtPatid->setFocus();
}

void BioDataCorrection::txtTokenNo_KeyPress() {
    try {
        // A serial that is no whole number finds no voucher (never the one of its leading digits): it
        // is refused as the block button refuses it. An empty box looks nothing up.
        if (ui::NumberRefused(txtTokenNo, "Token No", rt::kIntColumn, "Velkor")) return;
        const std::optional<qint64> serial = rt::TypedWholeNumber(txtTokenNo->text(), rt::kIntColumn);
        if (!serial) return;
        const std::optional<patients::TokenVoucher> v = patients::FindTokenVoucher(double(*serial));
        if (!v) return;
        if (v->blocked) {
            ui::MsgBox("Voucher is Already Updated for Lab");
            return;
        }
        txtName->setText(v->issuedBy + "   " + rt::Format(v->date, "dd-mmm-yy"));
        txtAmount->setText(rt::Format(v->grandTotal));
    } catch (const std::exception& e) {
        showError(e);
    }
}

void BioDataCorrection::cmdLabForward_Click() {
    try {
        // The serial as typed: "TKN-1000" or "1,5" blocks no voucher, least of all voucher 1.
        const QString typed = txtTokenNo->text();
        const rt::TypedNumber serial = rt::ReadTypedNumber(typed, rt::kIntColumn);
        if (!serial.ok()) {
            ui::MsgBox(rt::TypedNumberRefusal("Token No", typed, serial, rt::kIntColumn), ui::vbInformation, "Velkor");
            txtTokenNo->setFocus();
            return;
        }
        // Flag, login and time in one statement: never a flag without who set it.
        if (patients::BlockTokenForLab(serial.value, core::session().CurUser) == 0) {
            ui::MsgBox("No voucher has the serial " + rt::Format(serial.value), ui::vbInformation, "Velkor");
            return;
        }
        core::cEvent("Dsable Lab TKN " + txtTokenNo->text());
        ui::MsgBox("Voucher Updated");
        Clear();
    } catch (const std::exception& e) {
        showError(e);
    }
}
