#include "patients/ReferToOtherDept.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "core/startup/Globals.h"
#include "core/services/Lists.h"
#include "core/startup/Session.h"
#include "patients/ConsultationStore.h"
#include "patients/DoctorsDesk.h"
#include "platform/data/Transaction.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormBase.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MsgBox.h"

namespace {

const char* const kNoPatient = "Please select patient firstly";

QComboBox* list(QWidget* parent, const char* name) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setMinimumContentsLength(24);
    return c;
}

}  // namespace

ReferToOtherDept::ReferToOtherDept(QWidget* parent) : QDialog(parent) {
    setObjectName("Frm_Ref_to_Othr");
    auto* g = new QGridLayout(this);
    CmbDrDept = list(this, "CmbDrDept");
    cmbRefDoctor = list(this, "cmbRefDoctor");
    txtComents = new ui::TextBox(this);
    txtComents->setObjectName("txtComents");
    cmdDone = new QPushButton("Done", this);
    cmdDone->setObjectName("cmdDone");
    cmdDone->setAutoDefault(false);
    g->addWidget(new QLabel("Department", this), 0, 0);
    g->addWidget(CmbDrDept, 0, 1);
    g->addWidget(new QLabel("Referred to Doctor", this), 1, 0);
    g->addWidget(cmbRefDoctor, 1, 1);
    g->addWidget(new QLabel("Comments", this), 2, 0);
    g->addWidget(txtComents, 2, 1);
    g->addWidget(cmdDone, 3, 1, Qt::AlignRight);
    ui::connect(CmbDrDept, &QComboBox::currentIndexChanged, this, [this] { CmbDrDept_Click(); });
    ui::connect(cmdDone, &QPushButton::clicked, this, [this] { cmdDone_Click(); });
}

DoctorsDesk* ReferToOtherDept::desk() {
    return qobject_cast<DoctorsDesk*>(ui::FormRegistry::instance("FrmDoctorsDesk"));
}

int ReferToOtherDept::exec() {
    if (!Form_Load()) {
        // Closed before it shows: the next "Refer" makes a new one.
        deleteLater();
        return Rejected;
    }
    return QDialog::exec();
}

bool ReferToOtherDept::Form_Load() {
    try {
        setWindowTitle("Refer to other Dept");
        core::FillCombo(this, "CmbDrDept", "b_depts", "Dept_Name", 0, " where Dsable= 0");
        txtComents->clear();
        DoctorsDesk* d = desk();
        const patients::DeskPick pick = d ? d->Referral() : patients::DeskPick{};
        if (!pick.patientId.isEmpty() && !pick.token.isEmpty()) {
            cmdDone->setEnabled(true);
            return true;
        }
        ui::MsgBox(kNoPatient, ui::vbInformation, "Velkor");
        cmdDone->setEnabled(false);
    } catch (const std::exception& e) {
        ui::FormBase::showError(e);
    }
    return false;
}

void ReferToOtherDept::CmbDrDept_Click() {
    try {
        cmbRefDoctor->clear();
        const QString dept = ui::ComboText(CmbDrDept);
        if (dept.isEmpty()) return;
        core::FillCombo(this, "cmbRefDoctor", "B_Doctors", "Dr_Name", 0, " WHERE Dsable = 0 and Dr_Dept=?", false,
                        {dept});
    } catch (const std::exception& e) {
        ui::FormBase::showError(e);
    }
}

void ReferToOtherDept::cmdDone_Click() {
    try {
        DoctorsDesk* d = desk();
        const patients::DeskPick pick = d ? d->Referral() : patients::DeskPick{};
        if (pick.patientId.isEmpty() || pick.token.isEmpty()) {
            ui::MsgBox(kNoPatient, ui::vbInformation, "Velkor");
            return;
        }
        if (txtComents->text().isEmpty()) txtComents->setText("-");
        // An empty choice would blank the voucher's doctor and send the patient to no doctor's list.
        if (ui::ComboText(CmbDrDept).isEmpty() || ui::ComboText(cmbRefDoctor).isEmpty()) {
            ui::MsgBox("Please select the Department and the Doctor", ui::vbInformation, "Velkor");
            return;
        }
        {
            // The referral and the voucher's new doctor together: a referral recorded while the
            // patient stays with the old doctor would be a false record.
            data::Transaction t(core::MainConn);
            patients::InsertReferral({core::session().CurUser, ui::ComboText(cmbRefDoctor), ui::ComboText(CmbDrDept),
                                      txtComents->text(), pick.token});
            patients::SetVoucherDoctor(pick.token, ui::ComboText(cmbRefDoctor));
            t.commit();
        }
        d->Referral(true);
        ui::MsgBox("Record is saved", ui::vbInformation, "Velkor");
        ui::setListIndex(CmbDrDept, -1);
        ui::setListIndex(cmbRefDoctor, -1);
    } catch (const std::exception& e) {
        ui::FormBase::showError(e);
    }
}
