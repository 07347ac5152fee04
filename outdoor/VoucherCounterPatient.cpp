// The voucher counter's patient: the look-up by patient number, which decides what kind of visit this
// is (admitted or not, the ward, the service types the cashier may sell, the general discount and its
// colour) and pre-selects the doctor of the patient's latest voucher; and the hand-over of a patient
// registered without a fee; the quick registration of the new-patient frame.
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>

#include "core/services/ActivityLog.h"
#include "core/services/ErrorHandler.h"
#include "core/services/Messages.h"
#include "core/services/ErrorLog.h"
#include "core/startup/Globals.h"
#include "core/services/PatientFrame.h"
#include "core/startup/Session.h"
#include "outdoor/PatientStore.h"
#include "outdoor/VoucherCounter.h"
#include "outdoor/VoucherStore.h"
#include "platform/data/Data.h"
#include "platform/runtime/Runtime.h"
#include "platform/system/System.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NumberBoxes.h"

namespace {

const QString kForm = QStringLiteral("Form1");

// The service types a look-up leaves in CmbSrvType.
const QString kAllTypes = QStringLiteral(" where Dsable= 0");
const QString kBilledOnlyTypes =
    QStringLiteral(" where Dsable= 0 and (St_Name ='SENT OUT LABORATORY ' OR St_Name ='LABORATORY')");
const QString kDiscountedLoadTypes =
    QStringLiteral(" where Dsable= 0 and (St_Name ='LABORATORY'  or St_Name = 'RADIOLOGY')");
const QString kDentalTypes = QStringLiteral(" where Dsable= 0 and (St_Name ='DENTAL')");

// No ward: what the store answers when the patient has no admission row.
const QString kNotAdmitted = QStringLiteral("0");
const QString kNoWard = QStringLiteral("N/A");

}  // namespace

void VoucherCounter::wirePatientLookUp() {
    // Enter runs the look-up instead of moving on; the look-up puts the cursor where it belongs.
    onEnter(txtPatid, [this] { txtPatid_KeyPress(13); });
    connect(cmdNewPatient, &QPushButton::clicked, this, guarded([this] { cmdNewPatient_Click(); }));
    connect(cmdSaveNewPat, &QPushButton::clicked, this, guarded([this] { cmdSaveNewPat_Click(); }));
    connect(cmdClearNewPat, &QPushButton::clicked, this, guarded([this] { ClearNewPat(); }));
}

void VoucherCounter::cmdNewPatient_Click() { framNewPatent->setVisible(framNewPatent->isHidden()); }

void VoucherCounter::cmdSaveNewPat_Click() {
    core::Proc p("cmdSaveNewPat_Click", kForm, core::OwnerKind::Form);
    p.run([&] {
        p.at(10);
        if (core::session().YearOpen == 0) {
            ui::MsgBox("Voucher Can not Save in " + core::session().CurFYear, ui::vbCritical, "Velkor");
            return;
        }
        p.at(20);
        // The age is stored as typed: "1,5" is neither 1 nor 15; an empty box is age 0.
        const std::optional<double> age = ui::SavedNumber(txtAgeNew, "Age", rt::kDoubleColumn, 0);
        if (!age) return;
        txtDate->setText(core::session().CurDateTime);
        p.at(30);
        if (core::MsgSave() != 1) {
            ClearNewPat();
            return;
        }
        p.at(40);
        // The number is read again just before the insert; a failed read has been reported and no
        // number is guessed.
        if (!FndPatIDNew()) return;
        p.at(50);
        outdoor::Patient patient;
        patient.id = qint64(rt::CDbl(txtregid->text()));
        patient.regId = txtPatienID->text();
        patient.name = txtPName->text();
        patient.relativeName = txtSO->text();
        patient.nationalId = txtNID->text();
        patient.age = *age;
        patient.ageUnit = ui::ComboText(cmbAge);
        patient.sex = ui::ComboText(cmbSex);
        patient.address = txtAdress->text();
        patient.phone = txtPhone->text();
        patient.area = ui::ComboText(cmbArea);
        patient.comments = txtComents->text();
        patient.enteredBy = core::session().CurUser;
        patient.relation = ui::ComboText(CmbWDS);
        // No date of birth: the bypass asks for none.
        outdoor::InsertPatient(patient);
        p.at(60);
        core::cEvent("Saved - ACCOUNT BYPASS Patient - " + patient.regId + "~" + txtregid->text());
        p.at(70);
        txtPatid->setText(txtregid->text());
        txtPatid_KeyPress(13);
        p.at(80);
        ClearNewPat();
    });
}

void VoucherCounter::txtPatid_KeyPress(int KeyAscii) {
    if (KeyAscii != 13) return;
    core::Proc p("txtPatid_KeyPress", kForm, core::OwnerKind::Form);
    QString ward;  // shown in the message of a failure, as far as it was read
    auto report = [&](const rt::RuntimeError& e) {
        const int line = p.line();
        QString description = e.description();
        core::SaveErrorLog(description, p.name(), QString::number(line), kForm);
        ui::MsgBox(QString::number(line) + "    " + ward + "\n" + description + p.words(), ui::vbOKOnly);
    };
    try {
        p.at(10);
        SetBackColour(BackColour::ButtonFace);
        p.at(20);
        const std::optional<double> typed = outdoor::TypedPatientNumber(txtPatid->text());
        if (!typed) return;
        // Only a text that reads as a number gets this far, and it reaches the statements bound.
        const double patientId = *typed;
        p.at(30);
        ui::setListIndex(cmbPatName, -1);
        p.at(40);
        // Any admission row counts, the first one the server returns: the sheet has no discharge state.
        ward = outdoor::AdmissionWard(outdoor::PatientKey(patientId));
        const bool admitted = ward != kNotAdmitted;
        const bool billedOnly = core::session().RightVcBilled && !core::session().RightVcCash;
        p.at(50);
        FillList(CmbSrvType, {"b_servicetype", "St_Name", billedOnly ? kBilledOnlyTypes : kAllTypes});
        if (admitted) {
            p.at(60);
            if (core::session().DiscountedLoad == 1) {
                FillList(CmbSrvType, {"b_servicetype", "St_Name", kDiscountedLoadTypes});
                txtGrPrDis->setText("40");
                SetBackColour(BackColour::DiscountedLoad);
            }
            // Without the discounted load an admitted patient keeps the general discount shown.
        } else {
            p.at(60);
            txtGrPrDis->setText("0");
        }
        p.at(70);
        GridHead();
        FndCredit();
        ClearForm();
        p.at(80);
        if (core::session().UserDept.toUpper() == "DENTAL") FillList(CmbSrvType, {"b_servicetype", "St_Name", kDentalTypes});
        p.at(90);
        core::FndPatInfo(this, patientId);
        p.at(100);
        FndPatLstDetail();
        p.at(110);
        if (rt::Val(core::session().DiscForAllValue) != 0) {
            txtGrPrDis->setText(core::session().DiscForAllValue);
            SetBackColour(BackColour::FullDiscount);
        }
        p.at(120);
        sys::Beep(600, 60);
        CmbDrDept->setFocus(Qt::OtherFocusReason);
        if (!frmAutoVc->isHidden()) txtATokenNo->setFocus(Qt::OtherFocusReason);
        p.at(130);
        setListText(CmbWards, admitted ? ward : kNoWard);
    } catch (const rt::RuntimeError& e) {
        report(e);
    } catch (const std::exception& e) {
        report(rt::RuntimeError(-1, QString::fromLocal8Bit(e.what())));
    }
}

VoucherCounter* VoucherCounter::HandOverPatient(double patientId) {
    // Opening loads a closed counter (which clears itself for a new voucher) or brings it forward.
    auto* counter = qobject_cast<VoucherCounter*>(ui::FormRegistry::open(kForm));
    if (!counter) return nullptr;
    counter->txtPatid->setText(QString::number(qint64(patientId)));
    core::FndPatInfo(counter, patientId);
    return counter;
}
