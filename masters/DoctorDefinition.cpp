#include "masters/DoctorDefinition.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "core/services/ActivityLog.h"
#include "core/services/ErrorLog.h"
#include "core/services/FormHelpers.h"
#include "core/startup/Globals.h"
#include "core/services/Lists.h"
#include "core/services/Messages.h"
#include "core/startup/Session.h"
#include "masters/DoctorStore.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"

using namespace masters;

DoctorDefinition::DoctorDefinition(QWidget* parent) : ui::FirstGenForm(parent) {
    setObjectName("B_Doctor");
    setEnterMovesFocus(false);

    auto* outer = new QHBoxLayout(body());
    auto* grid = new QGridLayout();
    outer->addLayout(grid);
    int row = 0;
    auto label = [&](const QString& text, QWidget* field, const QString& unit = QString()) {
        auto* l = new QLabel(text, body());
        l->setObjectName("lbl" + field->objectName());
        grid->addWidget(l, row, 0);
        grid->addWidget(field, row, 1);
        if (!unit.isEmpty()) grid->addWidget(new QLabel(unit, body()), row, 2);
        ++row;
    };
    auto box = [&](const char* name, const QString& text, int maxLength, const QString& unit = QString()) {
        auto* b = new QLineEdit(body());
        b->setObjectName(name);
        b->setMaxLength(maxLength);
        label(text, b, unit);
        return b;
    };
    auto list = [&](const char* name, const QString& text) {
        auto* c = new QComboBox(body());
        c->setObjectName(name);
        label(text, c);
        return c;
    };

    txtDrId = box("txtDrId", "Doctor ID", 11);
    txtDrId->setReadOnly(true);
    txtDrId->setFocusPolicy(Qt::NoFocus);
    txtDrId->setStyleSheet("QLineEdit { background-color: #000080; color: #ffffff; }");
    txtdrname = box("txtdrname", " Name", 100);
    txtFName = box("txtFName", "Father Name", 100);
    txtAdress = box("txtAdress", "Adress", 250);
    txtPhone1 = box("txtPhone1", "Phone 1", 50);
    txtPhone2 = box("txtPhone2", "Phone 2", 50);
    cmbDrSpecilization = list("cmbDrSpecilization", "Speicallization");
    CmbDrDept = list("CmbDrDept", "Department");
    txtconsultionFee = box("txtconsultionFee", "Consultant Fee", 15, "Rs");
    txtComission = box("txtComission", "Comission", 2, "%");
    chkdisable = new QCheckBox("Disable", body());
    chkdisable->setObjectName("chkdisable");
    grid->addWidget(chkdisable, row++, 1);
    grid->setColumnMinimumWidth(1, 260);

    lstDesc = new QListWidget(body());
    lstDesc->setObjectName("lstDesc");
    lstDesc->setMinimumWidth(240);
    outer->addWidget(lstDesc);
    connect(lstDesc, &QListWidget::itemClicked, this, guarded([this] { FndDetail(); }));
}

void DoctorDefinition::Form_Load() {
    setCaption("Doctor's Information");
    core::LimitToColumns(this, "b_doctors",
                         {{"txtdrname", "Dr_Name"}, {"txtFName", "Dr_Fname"}, {"txtAdress", "Dr_Adress"},
                          {"txtPhone1", "Dr_Phone1"}, {"txtPhone2", "Dr_Phone2"}});
    Clear();
    core::FillCombo(this, "CmbDrDept", "b_depts", "Dept_Name", 0, " where Dsable= 0", false);
    core::FillCombo(this, "cmbDrSpecilization", "b_specailization", "Sp_Name", 0, " where Dsable= 0", false);
    fillDoctors();
}

void DoctorDefinition::fillDoctors() { core::FillCombo(this, "lstDesc", "b_doctors", "Dr_Name", 0, " where Dsable= 0", false); }

void DoctorDefinition::Clear() {
    ClearSub();
    GenerateID();
    showSaveMode();
}

void DoctorDefinition::ClearSub() {
    for (QLineEdit* b : {txtDrId, txtdrname, txtFName, txtAdress, txtPhone1, txtPhone2, txtconsultionFee, txtComission})
        b->clear();
    for (QComboBox* c : {cmbDrSpecilization, CmbDrDept}) {
        ui::DropStoredTexts(c);  // a loaded doctor's own texts are no choice for another one
        ui::setListIndex(c, -1);
    }
    chkdisable->setChecked(false);
}

void DoctorDefinition::GenerateID() {
    // No key is taken from a failed read: the box stays empty and the save is refused.
    txtDrId->clear();
    const double m = MaxDoctorID();
    txtDrId->setText(QString::number(m > -1 ? qlonglong(m) + 1 : 1000));
}

int DoctorDefinition::ChkBlankFields() {
    const bool blank = txtDrId->text().isEmpty() || txtdrname->text().isEmpty() || txtPhone1->text().isEmpty() ||
                       txtconsultionFee->text().isEmpty() || txtComission->text().isEmpty() ||
                       ui::ComboText(cmbDrSpecilization).isEmpty() || ui::ComboText(CmbDrDept).isEmpty() ||
                       !rt::IsTypedNumber(txtconsultionFee->text()) || !rt::IsTypedNumber(txtComission->text());
    if (!blank) return 0;
    ui::MsgBox("Please Fill All Information", ui::vbOKOnly | ui::vbInformation, "Velkor");
    return 1;
}

void DoctorDefinition::cmdSAVE_Click() {
    if (ChkBlankFields()) return;
    if (isUpdateMode()) {
        UpdRecord();
        return;
    }
    const QString stamp = core::session().CurDateTime.isEmpty()
                              ? QDateTime::currentDateTime().toString("yyyy-MM-dd hh:mm:ss")
                              : core::session().CurDateTime;
    const Doctor d = typed();
    if (!core::MsgSave()) return;
    try {
        GenerateID();
        InsertDoctor(d, stamp, core::session().CurUser);
    } catch (const std::exception& e) {
        return showError(e);
    }
    core::MsgSaved();
    core::cEvent("Saved - New Doctor - " + d.name);
    Clear();
}

void DoctorDefinition::FndDetail() {
    int line = 0;
    try {
        line = 10;
        ClearSub();
        line = 20;
        QListWidgetItem* entry = lstDesc->currentItem();
        const qint32 id = entry ? core::ListItemData(lstDesc, lstDesc->row(entry)) : 0;
        const std::optional<DoctorText> found = FindDoctor(id);
        line = 30;
        if (found) {
            const DoctorText& t = *found;
            txtDrId->setText(t.id);
            txtdrname->setText(t.name);
            txtFName->setText(t.fatherName);
            txtAdress->setText(t.address);
            txtPhone1->setText(t.phone1);
            txtPhone2->setText(t.phone2);
            txtconsultionFee->setText(t.consultationFee);
            txtComission->setText(t.commission);
            // As stored, listed or not (disabled since): an update writes them back as they stand.
            ui::ShowStoredText(cmbDrSpecilization, t.specialization);
            ui::ShowStoredText(CmbDrDept, t.department);
            line = 40;
            OldValues = t.name + "_" + t.commission + "_" + t.department;
        }
        line = 50;
        showUpdateMode();
    } catch (const rt::RuntimeError& e) {
        QString description = e.description();
        core::SaveErrorLog(description, "FndDetail", QString::number(line), "B_Doctor");
        ui::MsgBox("Line No " + QString::number(line) + "  " + e.description() + " in procedure FndDetail of Form B_Doctor");
    }
}

void DoctorDefinition::UpdRecord() {
    const QString key = txtDrId->text();
    // One statement: a doctor is never left half updated, and the commission typed is the one kept.
    try {
        UpdateDoctor(typed());
    } catch (const std::exception& e) {
        return showError(e);
    }
    ui::MsgBox("Record is Updated");
    QListWidgetItem* listed = lstDesc->currentItem();
    const QString activity = "Update Dr_" + key + " N Nm " + txtdrname->text() + " OName " +
                             (listed ? listed->text() : QString()) + " From " + OldValues + "_NewComs_" +
                             txtComission->text();
    ui::MsgBox(activity);
    ClearSub();
    fillDoctors();
    core::cEvent(activity);
}

Doctor DoctorDefinition::typed() const {
    Doctor d;
    d.id = txtDrId->text().toLongLong();
    d.name = txtdrname->text();
    d.fatherName = txtFName->text();
    d.address = txtAdress->text();
    d.phone1 = txtPhone1->text();
    d.phone2 = txtPhone2->text();
    d.specialization = ui::ComboText(cmbDrSpecilization);
    d.department = ui::ComboText(CmbDrDept);
    d.consultationFee = rt::TypedValue(txtconsultionFee->text());
    d.commission = rt::TypedValue(txtComission->text());
    d.disabled = chkdisable->isChecked();
    return d;
}

void DoctorDefinition::cmdClear_Click() {
    if (core::MsgClear()) Clear();
}

void DoctorDefinition::cmdExit_Click() {
    if (core::MsgExit()) Unload();
}
