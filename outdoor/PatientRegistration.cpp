#include "outdoor/PatientRegistration.h"
#include "outdoor/PatientStore.h"
#include "outdoor/VoucherStore.h"

#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QLabel>

#include "core/services/ActivityLog.h"
#include "core/services/DateChecks.h"
#include "core/services/ErrorHandler.h"
#include "core/services/FormHelpers.h"
#include "core/startup/Globals.h"
#include "core/services/Lists.h"
#include "core/mainwindow/MainWindow.h"
#include "core/services/Messages.h"
#include "core/services/PatientHistory.h"
#include "core/services/ServerTime.h"
#include "core/startup/Session.h"
#include "outdoor/PatientAge.h"
#include "outdoor/VoucherCounter.h"
#include "outdoor/VoucherPrint.h"
#include "platform/data/Transaction.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/system/System.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"

namespace outdoor {
namespace {
PatientNumberListener* g_numberListener = nullptr;
}  // namespace
void setPatientNumberListener(PatientNumberListener* listener) { g_numberListener = listener; }
}  // namespace outdoor

namespace {

const QString kForm = QStringLiteral("Form2");

// The speaker, heard by a sys::BeepRecorder: frequency in Hz, duration in ms.
void Beep(int hz, int ms) { sys::Beep(hz, ms); }

// The login the main window's status bar shows (its first panel); empty without a main window.
QString statusBarLogin() {
    MainWindow* main = MainWindow::instance();
    return main ? main->panelText(1) : QString();
}

ui::TextBox* textBox(QWidget* parent, const char* name, int maxLength = 0) {
    auto* t = new ui::TextBox(parent);
    t->setObjectName(name);
    if (maxLength) t->setMaxLength(maxLength);
    return t;
}

QComboBox* list(QWidget* parent, const char* name, bool editable = false) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(editable);
    if (editable) c->setInsertPolicy(QComboBox::NoInsert);
    c->setMinimumContentsLength(18);
    return c;
}

QLabel* caption(QWidget* parent, const QString& text, const char* name = nullptr) {
    auto* l = new QLabel(text, parent);
    if (name) l->setObjectName(name);
    return l;
}

// A list the save needs a choice in takes its first entry when the user chose none.
void chooseFirstWhenUnchosen(QComboBox* c) {
    if (ui::ListIndex(c) < 0 && c->count() > 0) ui::setListIndex(c, 0);
}

}  // namespace

PatientRegistration::PatientRegistration(QWidget* parent) : ui::FirstGenForm(parent) {
    setObjectName(kForm);
    buildControls();
}

void PatientRegistration::buildControls() {
    QWidget* b = body();
    auto* grid = new QGridLayout(b);

    txtPatienID = textBox(b, "txtPatienID");
    txtPatienID->setReadOnly(true);
    txtregid = textBox(b, "txtregid");
    txtregid->setReadOnly(true);
    txtPName = textBox(b, "txtPName");
    CmbWDS = list(b, "CmbWDS");
    CmbWDS->setMinimumContentsLength(6);
    txtSO = textBox(b, "txtSO");
    txtNID = textBox(b, "txtNID");
    txtage = textBox(b, "txtage", 2);
    cmbAge = list(b, "cmbAge");
    cmbAge->setMinimumContentsLength(8);
    cmbSex = list(b, "cmbSex");
    dtpDOB = new ui::DateBox(b);
    dtpDOB->setObjectName("dtpDOB");
    dtpDOB->setCheckBox(true);
    dtpDOB->setCustomFormat("dd/MM/yyyy HH:mm");
    dtpDOB->setEmpty();
    txtAdress = textBox(b, "txtAdress");
    txtPhone = textBox(b, "txtPhone");
    cmbArea = list(b, "cmbArea");
    txtComents = textBox(b, "txtComents", 20);
    CmbDrDept = list(b, "CmbDrDept", true);
    cmbRefDoctor = list(b, "cmbRefDoctor");
    cmbMarketingOff = list(b, "cmbMarketingOff");
    CmbSrvType = list(b, "CmbSrvType");
    cmbService = list(b, "cmbService", true);
    txtServiceRate = textBox(b, "txtServiceRate");
    txtServiceRate->setReadOnly(true);
    txtDate = textBox(b, "txtDate");
    txtDate->setLocked(true);
    lblService = caption(b, "Service", "lblService");
    lblFee = caption(b, "Fee Rs", "lblFee");

    int r = 0;
    auto row = [&](const QString& text, QWidget* w, QWidget* extra = nullptr) {
        grid->addWidget(caption(b, text), r, 0);
        if (extra) {
            auto* pair = new QHBoxLayout;
            pair->addWidget(w, 1);
            pair->addWidget(extra);
            grid->addLayout(pair, r, 1);
        } else {
            grid->addWidget(w, r, 1);
        }
        ++r;
    };
    row("Registration ID", txtPatienID, txtregid);
    row("Patient Name", txtPName);
    {
        auto* pair = new QHBoxLayout;
        pair->addWidget(CmbWDS);
        pair->addWidget(txtSO, 1);
        grid->addLayout(pair, r++, 1);
    }
    row("National ID", txtNID);
    row("Age", txtage, cmbAge);
    row("Sex", cmbSex);
    row("DOB", dtpDOB);
    row("Address", txtAdress);
    row("Phone", txtPhone);
    row("Area", cmbArea);
    row("Comments", txtComents);

    int f = 0;
    auto feeRow = [&](QLabel* label, QWidget* w) {
        grid->addWidget(label, f, 2);
        grid->addWidget(w, f, 3);
        ++f;
    };
    feeRow(caption(b, "Department"), CmbDrDept);
    feeRow(caption(b, "Referred to Doctor"), cmbRefDoctor);
    feeRow(caption(b, "Marketing Officer"), cmbMarketingOff);
    feeRow(caption(b, "Service Type"), CmbSrvType);
    feeRow(lblService, cmbService);
    feeRow(lblFee, txtServiceRate);
    feeRow(caption(b, "Date"), txtDate);
    grid->setColumnMinimumWidth(2, 120);

    setEnterOrder({txtPName, CmbWDS, txtSO, txtNID, txtage, cmbAge, cmbSex, dtpDOB, txtAdress, txtPhone, cmbArea,
                   txtComents, CmbDrDept, cmbRefDoctor, cmbMarketingOff, CmbSrvType, cmbService});
    onEnter(txtPhone, [this] { CmdSave_Click(); });

    connect(txtage, &ui::TextBox::Change, this, [this] { txtage_Change(); });
    connect(cmbAge, &QComboBox::currentIndexChanged, this, [this] { setDobFromAge(); });
    connect(cmbService, &QComboBox::editTextChanged, this, [this] { cmbService_Change(); });
    connect(CmbDrDept, &QComboBox::editTextChanged, this, [this] { CmbDrDept_Change(); });
    connect(txtServiceRate, &ui::TextBox::Change, this, [this] { txtServiceRate_Change(); });
    connect(txtDate, &QLineEdit::editingFinished, this, [this] { txtDate_LostFocus(); });
}

bool PatientRegistration::isDentalUser() const { return core::session().UserDept.toUpper() == "DENTAL"; }

void PatientRegistration::Form_Load() {
    core::Proc p("Form_Load", kForm, core::OwnerKind::Form);
    p.run([&] {
        p.at(10);
        setCaption("Patient's Registration");
        core::LimitToColumns(this, "Patient_Information",
                             {{"txtPName", "P_Name"}, {"txtSO", "P_Sof"}, {"txtNID", "P_NID"}, {"txtAdress", "P_Adress"},
                              {"txtPhone", "P_Phone"}, {"txtComents", "P_Coments"}});
        txtDate->setText(core::session().CurDateTime);
        p.at(20);
        Clear();
        p.at(30);
        core::FillCombo(this, "CmbDrDept", "b_depts", "Dept_Name", 1000,
                        isDentalUser() ? " where Dsable= 0 and Dept_Name ='Dental Department'" : " where Dsable= 0");
        p.at(40);
        core::FillCombo(this, "cmbMarketingOff", "B_MarketingOfficers", "MO_Name", 1000, " WHERE Dsable = 0");
    });
}

void PatientRegistration::Clear() {
    core::Proc p("Clear", kForm, core::OwnerKind::Form);
    p.run([&] {
        p.at(10);
        feeUnread_ = false;
        for (ui::TextBox* t : {txtregid, txtPName, txtSO, txtNID, txtage, txtAdress, txtPhone, txtComents,
                               txtServiceRate})
            t->clear();
        p.at(20);
        cmbArea->clear();
        cmbAge->clear();
        cmbSex->clear();
        dtpDOB->setEmpty();
        p.at(30);
        ui::AddItems(cmbSex, {"Male", "Female"});
        ui::setListIndex(cmbSex, 0);
        ui::AddItems(cmbAge, outdoor::AgeUnits());
        ui::setListIndex(cmbAge, cmbAge->count() - 1);  // "Year"
        CmbWDS->clear();
        ui::AddItems(CmbWDS, {"S / O", "D / O", "W / O"});
        ui::setListIndex(CmbWDS, 0);
        p.at(40);
        core::FillCombo(this, "cmbArea", "B_Areas", "Ar_Name", 1000, " where Dsable= 0");
        p.at(50);
        core::FillCombo(this, "CmbSrvType", "b_servicetype", "St_Name", 1000,
                        isDentalUser() ? " where Dsable= 0 and (St_Name ='DENTAL')"
                                       : " where Dsable= 0 and St_Name='EXAMINATION FEE'");
        if (CmbSrvType->count() > 0) ui::setListIndex(CmbSrvType, 0);
        p.at(60);
        core::FillCombo(this, "cmbService", "B_Service", "S_Name", 1000, " where Dsable= 0 and SrvType=?", false,
                        {ui::ComboText(CmbSrvType)});
        p.at(70);
        FndPatID();
        p.at(80);
        // A login that may issue billed vouchers only never takes a fee here.
        const bool billedOnly = core::session().RightVcBilled && !core::session().RightVcCash;
        if (billedOnly) {
            cmbService->setEditText("ONLY REGISTRATION");
            txtServiceRate->setText("0");
            feeUnread_ = false;  // this login takes no fee
        }
        for (QWidget* w : std::initializer_list<QWidget*>{cmbService, lblService, txtServiceRate, lblFee})
            w->setVisible(!billedOnly);
    });
}

bool PatientRegistration::FndPatID() {
    core::Proc p("FndPatID", kForm, core::OwnerKind::Form);
    const bool ok = p.run([&] {
        p.at(10);
        const double max = outdoor::MaxPatientID();
        const double next = max > -1 ? max + 1 : 1000;
        p.at(20);
        txtregid->setText(QString::number(qint64(next)));
        txtPatienID->setText("OPD-" + txtregid->text());
    });
    if (!ok) {
        // A number shown from a failed look-up would be a guess.
        txtregid->clear();
        txtPatienID->clear();
    }
    return ok;
}

int PatientRegistration::BlankExt() {
    core::Proc p("BlankExt", kForm, core::OwnerKind::Form);
    int stop = 1;
    p.run([&] {
        p.at(10);
        if (txtPName->text().isEmpty() || txtSO->text().isEmpty() || txtage->text().isEmpty() ||
            ui::ComboText(cmbAge).isEmpty() || ui::ComboText(cmbArea).isEmpty() || ui::ComboText(cmbSex).isEmpty() ||
            txtAdress->text().isEmpty()) {
            ui::MsgBox("Please enter all basic information ", ui::vbInformation, "Velkor");
            return;
        }
        p.at(20);
        // An age is a number, and never below nought (it would put the date of birth ahead of today).
        // Refused with a message: the beep alone tells nothing on a machine without sound.
        // "1,5" is no age here: it would be stored as 15.
        if (!rt::IsTypedNumber(txtage->text()) || rt::TypedValue(txtage->text()) < 0) {
            ui::MsgBox("Invalid Age", ui::vbInformation, "Velkor");
            txtage->setFocus(Qt::OtherFocusReason);
            return;
        }
        p.at(30);
        if (feeUnread_) {
            ui::MsgBox("The fee of the service could not be read. Choose the service again.", ui::vbInformation,
                       "Velkor");
            return;
        }
        stop = 0;
    });
    return stop;
}

void PatientRegistration::CmdSave_Click() {
    core::Proc p("CmdSave_Click", kForm, core::OwnerKind::Form);
    p.run([&] {
        p.at(10);
        if (core::session().YearOpen == 0) {
            ui::MsgBox("Voucher Can not Save in " + core::session().CurFYear, ui::vbCritical, "Velkor");
            return;
        }
        p.at(20);
        VcSrNo = 0;
        chooseFirstWhenUnchosen(cmbArea);
        chooseFirstWhenUnchosen(cmbMarketingOff);
        p.at(30);
        if (BlankExt() == 1) {
            Beep(400, 50);
            return;
        }
        p.at(40);
        if (txtPhone->text().length() < 11) {
            ui::MsgBox("Invalid Phone No", ui::vbInformation, "Norvex");
            return;
        }
        p.at(50);
        if (txtSO->text() != "-" && ui::ListIndex(CmbWDS) < 0) {
            ui::MsgBox("Plz Select Title Type", ui::vbInformation, "Velkor");
            return;
        }
        p.at(60);
        if (txtDate->text().isEmpty()) {
            ui::MsgBox("Please Enter Date", ui::vbInformation);
            return;
        }
        txtDate->setText(core::session().CurDateTime);
        p.at(70);
        if (core::session().CurUser.toUpper() != statusBarLogin()) {
            ui::MsgBox("Can not Save Voucher . Restart your program", ui::vbCritical, "Velkor");
            return;
        }
        p.at(80);
        core::UpdCurrentTime();
        p.at(90);
        if (core::MsgSave() != 1) {
            Clear();
            return;
        }
        p.at(100);
        if (core::ChkCurrentTime() == 0) return;
        p.at(110);
        if (!FndPatID()) return;
        const double patientId = rt::CDbl(txtregid->text());
        if (outdoor::g_numberListener) outdoor::g_numberListener->numberTaken(patientId);
        p.at(120);
        const QVariant dob = dtpDOB->Value();
        if (dob.isNull()) rt::raise(rt::err::InvalidUseOfNull);  // the age was typed, then the date emptied
        outdoor::Patient patient;
        patient.id = qint64(patientId);
        patient.regId = txtPatienID->text();
        patient.name = txtPName->text();
        patient.relativeName = txtSO->text();
        patient.nationalId = txtNID->text();
        patient.age = rt::TypedValue(txtage->text());
        patient.ageUnit = ui::ComboText(cmbAge);
        patient.sex = ui::ComboText(cmbSex);
        patient.address = txtAdress->text();
        patient.phone = txtPhone->text();
        patient.area = ui::ComboText(cmbArea);
        patient.comments = txtComents->text();
        patient.enteredBy = core::session().CurUser;
        patient.relation = ui::ComboText(CmbWDS);
        patient.dob = dob.toDateTime();
        outdoor::InsertPatient(patient);
        p.at(130);
        if (rt::Val(txtServiceRate->text()) > 0) {
            SaveVoucher();
            if (VcSrNo > 0)
                core::InsertIntoPatHistory(txtPatienID->text(), txtPName->text(), "Voucher", ui::ComboText(cmbRefDoctor),
                                           "OutDoor", "vouchermaster ", ui::ComboText(cmbService),
                                           ui::ComboText(CmbSrvType), "TKN-" + QString::number(qint64(VcSrNo)));
        }
        p.at(140);
        core::cEvent("Saved - Patient - Form 2 " + txtPatienID->text());
        p.at(150);
        core::MsgSaved();
        p.at(160);
        if (VcSrNo > 0) PrintPerchi(VcSrNo);
        else HandOverToCounter(patientId);
        p.at(170);
        Clear();
    });
}

QString PatientRegistration::GenerateVcID() {
    core::Proc p("GenerateVcID", kForm, core::OwnerKind::Form);
    QString token;
    VcSrNo = 0;
    p.run([&] {
        p.at(10);
        VcSrNo = double(outdoor::NextVoucherSerial());
        p.at(20);
        token = "TKN-" + QString::number(qint64(VcSrNo));
    });
    return token;
}

void PatientRegistration::SaveVoucher() {
    core::Proc p("SaveVoucher", kForm, core::OwnerKind::Form);
    const bool ok = p.run([&] {
        p.at(10);
        // The serial is taken under the counters' serial lock, inside the transaction that writes it.
        data::ServerLock serialLock(core::MainConn, outdoor::VoucherSerialLock());
        // A header without its line would be a voucher that bills nothing: the header, the line and
        // the activity line that records them, all or none.
        data::Transaction voucher(core::MainConn);
        const QString token = GenerateVcID();
        if (token.isEmpty()) return;
        const qint64 serial = qint64(VcSrNo);
        const double fee = rt::CDbl(txtServiceRate->text());
        const QString service = ui::ComboText(cmbService);
        p.at(20);
        const outdoor::FeeVoucher fv{serial, token, txtPatienID->text(), ui::ComboText(cmbRefDoctor), service,
                                     core::session().CurUser, ui::ComboText(cmbMarketingOff), fee};
        outdoor::InsertFeeVoucherHeader(fv);
        p.at(30);
        outdoor::InsertFeeVoucherLine(fv);
        p.at(40);
        core::cEvent("Perchi Form2 : " + QString::number(serial) + " Saved_" + service + "_Amount_" +
                     txtServiceRate->text());
        voucher.commit();
    });
    // Nothing written: no history event and no slip follow.
    if (!ok) VcSrNo = 0;
}

void PatientRegistration::PrintPerchi(double serial) {
    core::Proc p("PrintPerchi", kForm, core::OwnerKind::Form);
    p.run([&] {
        p.at(10);
        outdoor::PrintVoucherSlips(serial, true, outdoor::PowerUser::Unchanged);
    });
}

void PatientRegistration::HandOverToCounter(double patientId) { VoucherCounter::HandOverPatient(patientId); }

void PatientRegistration::cmdClear_Click() {
    if (core::MsgClear() == 1) Clear();
}

void PatientRegistration::cmdExit_Click() {
    if (core::MsgExit() == 1) Unload();
}

void PatientRegistration::txtage_Change() {
    if (txtage->text().isEmpty()) {
        dtpDOB->setValue(QDate::currentDate());
        dtpDOB->setEmpty();
        return;
    }
    setDobFromAge();
}

// The date of birth follows the age in the unit shown, whichever of the two changed. A text that is
// no age leaves it as it is (the save refuses such an age).
void PatientRegistration::setDobFromAge() {
    const QString age = txtage->text();
    if (age.isEmpty() || !rt::IsTypedNumber(age)) return;
    const double years = rt::TypedValue(age);
    if (years < 0) return;
    dtpDOB->setValue(outdoor::DobFromAge(years, ui::ComboText(cmbAge), QDateTime::currentDateTime()));
}

void PatientRegistration::cmbService_Change() {
    QString fee;
    auto read = [&] { fee = outdoor::ServiceCharge(ui::ComboText(cmbService)); };
    bool ok = false;
    if (feeUnread_) {
        // Told already: not again at every letter typed.
        try {
            read();
            ok = true;
        } catch (const std::exception&) {
        }
    } else {
        core::Proc p("cmbService_Change", kForm, core::OwnerKind::Form);
        ok = p.run([&] {
            p.at(10);
            read();
        }, false);
    }
    // A fee that cannot be read is no fee of nought.
    feeUnread_ = !ok;
    if (ok) txtServiceRate->setText(fee);
    else txtServiceRate->clear();
}

void PatientRegistration::CmbDrDept_Change() {
    core::FillCombo(this, "cmbRefDoctor", "B_Doctors", "Dr_Name", 1000, " WHERE Dsable = 0 and Dr_Dept=?", false,
                    {ui::ComboText(CmbDrDept)});
}

void PatientRegistration::txtServiceRate_Change() {
    core::resumeNext([&] {
        const QString fee = txtServiceRate->text();
        if (fee.isEmpty() || !rt::IsNumeric(fee) || rt::CDbl(fee) == 0) {
            for (QComboBox* c : {CmbDrDept, cmbRefDoctor, cmbMarketingOff}) ui::setListIndex(c, -1);
        }
    });
}

void PatientRegistration::txtDate_LostFocus() { core::FormatDateBox(txtDate->text(), this, "txtDate"); }
