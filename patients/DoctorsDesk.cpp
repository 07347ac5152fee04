// The doctor's desk: controls, opening, the awaiting list, picking, clearing, the save, the
// printouts and the buttons.
#include "patients/DoctorsDesk.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "core/startup/Globals.h"
#include "core/mainwindow/MenuCommands.h"
#include "core/services/Messages.h"
#include "core/services/PatientHistory.h"
#include "core/services/ServerTime.h"
#include "core/startup/Session.h"
#include "masters/ReportControl.h"
#include "outdoor/VoucherPrint.h"
#include "platform/data/Transaction.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "reports/patients/Consultations.h"

namespace patients {
namespace {
KeyTakenListener* g_keyListener = nullptr;
}
void setKeyTakenListener(KeyTakenListener* listener) { g_keyListener = listener; }
}  // namespace patients

namespace {

const QString kForm = QStringLiteral("FrmDoctorsDesk");
const QString kReferral = QStringLiteral("Frm_Ref_to_Othr");
const char* const kStamp = "yyyy-MM-dd hh:mm:ss";

ui::TextBox* textBox(QWidget* parent, const char* name, bool locked = false) {
    auto* t = new ui::TextBox(parent);
    t->setObjectName(name);
    t->setLocked(locked);
    return t;
}

QComboBox* list(QWidget* parent, const char* name, bool editable = false) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(editable);
    if (editable) c->setInsertPolicy(QComboBox::NoInsert);
    c->setMinimumContentsLength(16);
    return c;
}

QPlainTextEdit* memo(QWidget* parent, const char* name) {
    auto* m = new QPlainTextEdit(parent);
    m->setObjectName(name);
    m->setTabChangesFocus(true);
    m->setFixedHeight(44);
    return m;
}

ui::AMButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new ui::AMButton(caption, parent);
    b->setObjectName(name);
    return b;
}

QLabel* caption(QWidget* parent, const QString& text) { return new QLabel(text, parent); }

ui::FlexGrid* grid(QWidget* parent, const char* name) {
    auto* g = new ui::FlexGrid(parent);
    g->setObjectName(name);
    return g;
}

}  // namespace

DoctorsDesk::DoctorsDesk(QWidget* parent) : ui::FirstGenForm(parent) {
    setObjectName(kForm);
    buildControls();
    wirePickers();
}

DoctorsDesk::~DoctorsDesk() = default;

void DoctorsDesk::buildControls() {
    QWidget* b = body();
    auto* top = new QGridLayout(b);
    top->setContentsMargins(0, 0, 0, 0);

    // ---- the doctor and the awaiting list ----
    auto* listBox = new QGroupBox(b);
    auto* lv = new QVBoxLayout(listBox);
    cmbRefDoctor = list(listBox, "cmbRefDoctor");
    LblAwtPat = new QLabel("0", listBox);
    LblAwtPat->setObjectName("LblAwtPat");
    auto* doctorRow = new QHBoxLayout;
    doctorRow->addWidget(caption(listBox, "Doctor Name"));
    doctorRow->addWidget(cmbRefDoctor, 1);
    lv->addLayout(doctorRow);
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(caption(listBox, "Awaiting Patients"));
    countRow->addWidget(LblAwtPat);
    countRow->addStretch(1);
    lv->addLayout(countRow);
    FGrid = makeGrid("FGrid", listBox);
    FGrid->setMinimumSize(440, 220);
    lv->addWidget(FGrid, 1);
    auto* buttons = new QHBoxLayout;
    AMButton1 = button(listBox, "AMButton1", "History");
    AMButton2 = button(listBox, "AMButton2", "Refresh");
    AMButton3 = button(listBox, "AMButton3", "Refer");
    AMButton4 = button(listBox, "AMButton4", "View Detail");
    for (ui::AMButton* x : {AMButton1, AMButton2, AMButton3, AMButton4}) buttons->addWidget(x);
    lv->addLayout(buttons);
    top->addWidget(listBox, 0, 0);

    // ---- the patient and the consultation ----
    auto* consult = new QGroupBox(b);
    auto* cg = new QGridLayout(consult);
    txtTokenNo = textBox(consult, "txtTokenNo", true);
    txtPatid = textBox(consult, "txtPatid", true);
    txtPatInfo = textBox(consult, "txtPatInfo", true);
    txtBP = textBox(consult, "txtBP");
    txtPulse = textBox(consult, "txtPulse");
    txtWeight = textBox(consult, "txtWeight");
    DtpNxtApp = new ui::DateBox(consult);
    DtpNxtApp->setObjectName("DtpNxtApp");
    txtDisPage = textBox(consult, "txtDisPage");
    txtHistory = memo(consult, "txtHistory");
    txtDiagnose = memo(consult, "txtDiagnose");
    txtRemarks = memo(consult, "txtRemarks");
    cg->addWidget(caption(consult, "Token No"), 0, 0);
    cg->addWidget(txtTokenNo, 0, 1);
    cg->addWidget(caption(consult, "Patient ID"), 0, 2);
    cg->addWidget(txtPatid, 0, 3);
    cg->addWidget(caption(consult, "Patient Info"), 1, 0);
    cg->addWidget(txtPatInfo, 1, 1, 1, 3);
    cg->addWidget(caption(consult, "B.P"), 2, 0);
    cg->addWidget(txtBP, 2, 1);
    cg->addWidget(caption(consult, "Pulse"), 2, 2);
    cg->addWidget(txtPulse, 2, 3);
    cg->addWidget(caption(consult, "Weight"), 3, 0);
    cg->addWidget(txtWeight, 3, 1);
    cg->addWidget(caption(consult, "Discount %age"), 3, 2);
    cg->addWidget(txtDisPage, 3, 3);
    cg->addWidget(caption(consult, "Next Appointment"), 4, 0);
    cg->addWidget(DtpNxtApp, 4, 1);
    cg->addWidget(caption(consult, "History"), 5, 0);
    cg->addWidget(txtHistory, 5, 1, 1, 3);
    cg->addWidget(caption(consult, "Diagnose"), 6, 0);
    cg->addWidget(txtDiagnose, 6, 1, 1, 3);
    cg->addWidget(caption(consult, "Remarls"), 7, 0);
    cg->addWidget(txtRemarks, 7, 1, 1, 3);
    top->addWidget(consult, 0, 1);

    // ---- tests ----
    auto* testsBox = new QGroupBox("Tests", b);
    auto* tg = new QGridLayout(testsBox);
    TVTests = new QTreeWidget(testsBox);
    TVTests->setObjectName("TVTests");
    TVTests->setHeaderHidden(true);
    TVTests->setMinimumSize(220, 180);
    FgSelTest = grid(testsBox, "FgSelTest");
    FgSelTest->setMinimumSize(300, 150);
    txtTestAmount = textBox(testsBox, "txtTestAmount", true);
    tg->addWidget(TVTests, 0, 0, 2, 1);
    tg->addWidget(FgSelTest, 0, 1, 1, 2);
    tg->addWidget(caption(testsBox, "Amount"), 1, 1, Qt::AlignRight);
    tg->addWidget(txtTestAmount, 1, 2);
    top->addWidget(testsBox, 1, 0);

    // ---- medicines ----
    auto* medBox = new QGroupBox("Medicines", b);
    auto* mg = new QGridLayout(medBox);
    CmbMedTypes = list(medBox, "CmbMedTypes");
    CmbMedTime = list(medBox, "CmbMedTime");
    txtMedSchudle = list(medBox, "txtMedSchudle", true);
    txtMedSchudle->setMinimumContentsLength(8);
    MGrid = grid(medBox, "MGrid");
    MGrid->setMinimumSize(300, 110);
    txtMedAmount = textBox(medBox, "txtMedAmount", true);
    txtOthrMed = textBox(medBox, "txtOthrMed");
    mg->addWidget(caption(medBox, "Type"), 0, 0);
    mg->addWidget(CmbMedTypes, 0, 1);
    mg->addWidget(caption(medBox, "Medicine"), 0, 2);
    mg->addWidget(CmbMedTime, 0, 3);
    mg->addWidget(caption(medBox, "Schedule"), 0, 4);
    mg->addWidget(txtMedSchudle, 0, 5);
    mg->addWidget(MGrid, 1, 0, 1, 6);
    mg->addWidget(caption(medBox, "Others"), 2, 0);
    mg->addWidget(txtOthrMed, 2, 1, 1, 3);
    mg->addWidget(caption(medBox, "Amount"), 2, 4, Qt::AlignRight);
    mg->addWidget(txtMedAmount, 2, 5);
    top->addWidget(medBox, 1, 1);

    RptDr = new masters::ReportControl(this, "RptDr");

    setEnterOrder({txtBP, txtPulse, txtWeight, txtDisPage, DtpNxtApp, txtHistory, txtDiagnose, txtRemarks});
    // Enter in the doctor box lists that doctor's patients; a pick with the mouse alone does not.
    onEnter(cmbRefDoctor, [this] { run([this] { Clear(); }); });
    connect(FGrid, &ui::FlexGrid::DblClick, this, [this] { run([this] { FGrid_DblClick(); }); });
    connect(AMButton1, &QAbstractButton::clicked, this, [this] { History_Click(); });
    connect(AMButton2, &QAbstractButton::clicked, this, [this] { Refresh_Click(); });
    connect(AMButton3, &QAbstractButton::clicked, this, [this] { Refer_Click(); });
    connect(AMButton4, &QAbstractButton::clicked, this, [this] { ViewDetail_Click(); });
}

void DoctorsDesk::Form_Load() {
    run([this] {
        setCaption("Doctor Desk");
        Clear();
        LoadMedType();
        LoadMedine();
        LdTree();
        patients::FillActiveDoctors(this, "cmbRefDoctor");
    });
}

void DoctorsDesk::GridHead() {
    using G = ui::FlexGrid;
    FGrid->setHeadings({{"Sr#", 700, G::flexAlignCenterCenter},
                        {"Patient ID", 1200, G::flexAlignLeftCenter},
                        {"Patient Name", 2500, G::flexAlignLeftCenter},
                        {"Vocher No", 1200, G::flexAlignLeftCenter},
                        {"Amount", 800, G::flexAlignLeftCenter}});
}

void DoctorsDesk::Clear() {
    GridHead();
    PatStatus();
    ClearSub();
    SelMedGrid();
}

void DoctorsDesk::ClearSub() {
    for (QLineEdit* t : {static_cast<QLineEdit*>(txtTestAmount), static_cast<QLineEdit*>(txtBP),
                         static_cast<QLineEdit*>(txtPulse), static_cast<QLineEdit*>(txtWeight)})
        t->clear();
    txtRemarks->clear();
    txtTokenNo->clear();
    txtPatid->clear();
    txtPatInfo->clear();
    txtDisPage->setText("0");
    txtDiagnose->clear();
    txtMedAmount->clear();
    txtMedSchudle->setEditText(QString());
    txtHistory->clear();
    txtOthrMed->clear();
    ui::setListIndex(CmbMedTypes, -1);
    ui::setListIndex(CmbMedTime, -1);
    DtpNxtApp->setValue(core::session().CurDateTime.isEmpty() ? QVariant(QDateTime::currentDateTime())
                                                              : QVariant(core::session().CurDateTime));
    SelGridHead();
    FillSchedules();
}

void DoctorsDesk::PatStatus() {
    // No doctor chosen lists the vouchers whose doctor is an empty text.
    const QString doctor = ui::ComboText(cmbRefDoctor);
    if (filling_) {
        // One fill at a time; a fill for another doctor follows the running one.
        if (doctor != fillingFor_) refillPending_ = true;
        return;
    }
    QPointer<DoctorsDesk> self(this);
    filling_ = true;
    fillingFor_ = doctor;
    try {
        const QList<patients::AwaitingVoucher> rows = patients::AwaitingVouchers(doctor);
        FGrid->setRows(1);
        LblAwtPat->setText("0");
        int n = 0;
        for (const patients::AwaitingVoucher& v : rows) {
            ++n;
            FGrid->AddItem(QStringList{QString::number(n), v.patientId, v.patientName, v.token, v.amount.toString()});
            LblAwtPat->setText(QString::number(n));
            QCoreApplication::processEvents();
            if (!self) return;
            if (refillPending_) break;
        }
    } catch (...) {
        filling_ = false;
        refillPending_ = false;
        throw;
    }
    filling_ = false;
    if (refillPending_) {
        refillPending_ = false;
        PatStatus();
    }
}

void DoctorsDesk::FGrid_DblClick() {
    const int r = FGrid->Row();
    if (r < 1 || r >= FGrid->Rows()) return;
    const QString token = FGrid->TextMatrix(r, 3), patient = FGrid->TextMatrix(r, 1), name = FGrid->TextMatrix(r, 2);
    ClearSub();
    txtTokenNo->setText(token);
    txtPatid->setText(patient);
    txtPatInfo->setText(name);
}

bool DoctorsDesk::ChkEntries() {
    if (txtPatid->text().isEmpty() || txtTokenNo->text().isEmpty() || !rt::IsTypedNumber(txtDisPage->text())) {
        ui::MsgBox("Please select Patient", ui::vbInformation, "Velkor");
        return true;
    }
    if (ui::ComboText(cmbRefDoctor).isEmpty()) {
        ui::MsgBox("Select Doctor Name", ui::vbInformation, "Velkor");
        return true;
    }
    if (txtRemarks->toPlainText().isEmpty() && txtWeight->text().isEmpty() && txtPulse->text().isEmpty() &&
        txtBP->text().isEmpty() && tests_.isEmpty() && medicines_.isEmpty()) {
        ui::MsgBox("Nothing to Save", ui::vbInformation, "Velkor");
        return true;
    }
    return false;
}

bool DoctorsDesk::ChkTokenDoctor() {
    const std::optional<QString> doctor = patients::TokenDoctor(txtTokenNo->text());
    if (!doctor) return false;
    if (doctor->toUpper() != ui::ComboText(cmbRefDoctor).toUpper()) {
        ui::MsgBox("Select Patient is in A/c of " + doctor->toUpper(), ui::vbInformation, "Velkor");
        return false;
    }
    return true;
}

void DoctorsDesk::GenID() {
    const double max = patients::MaxConsultationKey();
    DrChkID = max == -1 ? 1000 : max + 1;
}

void DoctorsDesk::cmdSave_Click() {
    run([this] {
        if (ChkEntries()) return;
        if (!ChkTokenDoctor()) return;
        if (core::MsgSave() != 1) return;
        GenID();
        const qint64 key = qint64(DrChkID);
        if (patients::g_keyListener) patients::g_keyListener->keyTaken(key);

        patients::Consultation c;
        c.key = key;
        c.token = txtTokenNo->text();
        c.patientId = txtPatid->text();
        c.bp = txtBP->text();
        c.pulse = txtPulse->text();
        c.weight = txtWeight->text();
        c.nextAppointment = DtpNxtApp->dateTimeValue().toString(kStamp);
        c.history = txtHistory->toPlainText();
        c.diagnosis = txtDiagnose->toPlainText();
        c.discountPercent = rt::TypedValue(txtDisPage->text());
        c.remarks = txtRemarks->toPlainText();
        c.doctor = ui::ComboText(cmbRefDoctor);
        c.savedAt = core::FndServerTime(core::FndServerNow());
        c.savedBy = core::session().CurUser;
        const QList<patients::TestLine> tests = TstValues(key);
        const QList<patients::MedicineLine> medicines = MedValues(key);
        const QString other = txtOthrMed->text();
        const bool writeOther = !other.isEmpty() && other != "-";

        {
            // The consultation, its lines and the token's mark together: a consultation without its
            // mark would leave the patient waiting.
            data::Transaction t(core::MainConn);
            patients::InsertConsultation(c);
            patients::InsertTestLines(key, tests);
            patients::InsertMedicineLines(key, medicines);
            if (writeOther) patients::InsertOtherMedicine(key, other);
            patients::MarkConsulted(c.token);
            t.commit();
        }

        const QString receipt = "DR-" + QString::number(key);
        const QString doctor = c.doctor, patient = c.patientId, name = txtPatInfo->text();
        const QString& source = patients::kPrescribedLinesTable;
        for (const patients::TestLine& l : tests)
            core::InsertIntoPatHistory(patient, name, "Refered Tests ", doctor, "OutDoor", source, l.service, l.type,
                                       receipt);
        for (const patients::MedicineLine& l : medicines)
            core::InsertIntoPatHistory(patient, name, "Refered Medicine", doctor, "OutDoor", source, l.description,
                                       "-", receipt);
        if (writeOther)
            core::InsertIntoPatHistory(patient, name, "Refered Medicine", doctor, "OutDoor", source, other, "-",
                                       receipt);
        core::MsgSaved();
        ShwRpt();
        Clear();
    });
}

void DoctorsDesk::ShwRpt() {
    masters::ShowFileReport(*RptDr, reports::kDrChkRpt, {{"DrChkID", report::Compare::Equal, DrChkID}}, QString(),
                            ui::vbOKOnly, QString());
}

void DoctorsDesk::History_Click() {
    masters::ShowFileReport(*RptDr, reports::kPatientHistoryRpt,
                            {{"PatID", report::Compare::Equal, txtPatid->text()}}, QString(), ui::vbOKOnly,
                            QString());
}

void DoctorsDesk::Refresh_Click() {
    run([this] { PatStatus(); });
}

void DoctorsDesk::Refer_Click() {
    run([this] {
        if (!ui::FormRegistry::has(kReferral)) {
            core::tellFormNotAvailable(kReferral, AMButton3->text());
            return;
        }
        ui::FormRegistry::open(kReferral);
    });
}

void DoctorsDesk::ViewDetail_Click() {
    try {
        const QString token = txtTokenNo->text();
        if (token.isEmpty()) return;
        outdoor::PreviewVoucher(rt::Val(token.mid(4)));
    } catch (const std::exception& e) {
        showError(e, ui::vbInformation, "Velkor");
    }
}

patients::DeskPick DoctorsDesk::Referral(bool referred) {
    if (referred) {
        txtTokenNo->clear();
        txtPatid->clear();
        PatStatus();
    }
    return {txtTokenNo->text(), txtPatid->text()};
}

void DoctorsDesk::cmdClear_Click() {
    run([this] {
        if (core::MsgClear() != 1) return;
        Clear();
    });
}

void DoctorsDesk::cmdExit_Click() {
    if (core::MsgExit() == 1) Unload();
}
