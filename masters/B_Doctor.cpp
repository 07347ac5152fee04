#include "masters/B_Doctor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "core/ActivityLog.h"
#include "core/ErrorLog.h"
#include "core/Globals.h"
#include "core/Lists.h"
#include "core/Lookups.h"
#include "core/Messages.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"

using core::MainConn;
using core::MainRs;

namespace {
// A column left NULL (a row written elsewhere) loads as an empty box rather than failing the load.
QString shown(const QVariant& v) { return v.isNull() ? QString() : rt::CStr(v); }
}  // namespace

B_Doctor::B_Doctor(QWidget* parent) : ui::FirstGenForm(parent) {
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

void B_Doctor::Form_Load() {
    setCaption("Doctor's Information");
    Clear();
    core::FillCombo(this, "CmbDrDept", "b_depts", "Dept_Name", 0, " where Dsable= 0", false);
    core::FillCombo(this, "cmbDrSpecilization", "b_specailization", "Sp_Name", 0, " where Dsable= 0", false);
    fillDoctors();
}

void B_Doctor::fillDoctors() { core::FillCombo(this, "lstDesc", "b_doctors", "Dr_Name", 0, " where Dsable= 0", false); }

void B_Doctor::Clear() {
    ClearSub();
    GenerateID();
    showSaveMode();
}

void B_Doctor::ClearSub() {
    for (QLineEdit* b : {txtDrId, txtdrname, txtFName, txtAdress, txtPhone1, txtPhone2, txtconsultionFee, txtComission})
        b->clear();
    ui::setListIndex(cmbDrSpecilization, -1);
    ui::setListIndex(CmbDrDept, -1);
    chkdisable->setChecked(false);
}

void B_Doctor::GenerateID() {
    // No key is taken from a failed read: the box stays empty and the save is refused.
    txtDrId->clear();
    const double m = core::FndMaxValue("Dr_Id", "b_doctors", "");
    txtDrId->setText(QString::number(m > -1 ? qlonglong(m) + 1 : 1000));
}

int B_Doctor::ChkBlankFields() {
    const bool blank = txtDrId->text().isEmpty() || txtdrname->text().isEmpty() || txtPhone1->text().isEmpty() ||
                       txtconsultionFee->text().isEmpty() || txtComission->text().isEmpty() ||
                       ui::ComboText(cmbDrSpecilization).isEmpty() || ui::ComboText(CmbDrDept).isEmpty() ||
                       !rt::IsNumeric(txtconsultionFee->text()) || !rt::IsNumeric(txtComission->text());
    if (!blank) return 0;
    ui::MsgBox("Please Fill All Information", ui::vbOKOnly | ui::vbInformation, "Velkor");
    return 1;
}

void B_Doctor::cmdSAVE_Click() {
    if (ChkBlankFields()) return;
    if (isUpdateMode()) {
        UpdRecord();
        return;
    }
    const QString stamp = core::CurDateTime.isEmpty()
                              ? QDateTime::currentDateTime().toString("yyyy-MM-dd hh:mm:ss")
                              : core::CurDateTime;
    const QString name = txtdrname->text();
    const QVariantList values{txtDrId->text().toLongLong(),
                              name,
                              txtFName->text(),
                              txtAdress->text(),
                              txtPhone1->text(),
                              txtPhone2->text(),
                              ui::ComboText(cmbDrSpecilization),
                              ui::ComboText(CmbDrDept),
                              rt::CDbl(txtconsultionFee->text()),
                              rt::CDbl(txtComission->text()),
                              stamp,
                              core::CurUser};
    if (!core::MsgSave()) return;
    try {
        GenerateID();
        MainConn.Execute("insert into b_doctors (Dr_Id,Dr_Name,Dr_Fname,Dr_Adress,Dr_Phone1,Dr_Phone2,Dr_Special,"
                         "Dr_Dept,Dr_ConsltFee,Dr_Comission,Dr_Edate,Dr_Eby) values ( ?,?,?,?,?,?,?,?,?,?,?,? )",
                         values);
    } catch (const std::exception& e) {
        return showError(e);
    }
    core::MsgSaved();
    core::cEvent("Saved - New Doctor - " + name);
    Clear();
}

void B_Doctor::FndDetail() {
    int line = 0;
    try {
        line = 10;
        ClearSub();
        line = 20;
        QListWidgetItem* entry = lstDesc->currentItem();
        const qint32 id = entry ? core::ListItemData(lstDesc, lstDesc->row(entry)) : 0;
        if (MainRs.isOpen()) MainRs.Close();
        MainRs.Open("select * from b_doctors where Dr_Id=?", MainConn, {id});
        line = 30;
        if (!MainRs.eof()) {
            txtDrId->setText(shown(MainRs.Fields("Dr_Id")));
            txtdrname->setText(shown(MainRs.Fields("Dr_Name")));
            txtFName->setText(shown(MainRs.Fields("Dr_Fname")));
            txtAdress->setText(shown(MainRs.Fields("Dr_Adress")));
            txtPhone1->setText(shown(MainRs.Fields("Dr_Phone1")));
            txtPhone2->setText(shown(MainRs.Fields("Dr_Phone2")));
            txtconsultionFee->setText(shown(MainRs.Fields("Dr_ConsltFee")));
            txtComission->setText(shown(MainRs.Fields("Dr_Comission")));
            ui::SelectText(cmbDrSpecilization, shown(MainRs.Fields("Dr_Special")));
            ui::SelectText(CmbDrDept, shown(MainRs.Fields("Dr_Dept")));
            line = 40;
            OldValues = shown(MainRs.Fields("Dr_Name")) + "_" + shown(MainRs.Fields("Dr_Comission")) + "_" +
                        shown(MainRs.Fields("Dr_Dept"));
        }
        MainRs.Close();
        line = 50;
        showUpdateMode();
    } catch (const rt::RuntimeError& e) {
        QString description = e.description();
        core::SaveErrorLog(description, "FndDetail", QString::number(line), "B_Doctor");
        ui::MsgBox("Line No " + QString::number(line) + "  " + e.description() + " in procedure FndDetail of Form B_Doctor");
    }
}

void B_Doctor::UpdRecord() {
    const QString key = txtDrId->text();
    // One statement: a doctor is never left half updated, and the commission typed is the one kept.
    try {
        MainConn.Execute("Update b_doctors set Dr_Name = ?, Dr_Fname = ?, Dr_Adress = ?, Dr_Phone1 = ?, "
                         "Dr_Phone2 = ?, Dr_ConsltFee = ?, Dr_Comission = ?, Dr_Special = ?, Dr_Dept = ?, "
                         "dsable = ? where Dr_Id = ?",
                         {txtdrname->text(), txtFName->text(), txtAdress->text(), txtPhone1->text(),
                          txtPhone2->text(), rt::CDbl(txtconsultionFee->text()), rt::CDbl(txtComission->text()),
                          ui::ComboText(cmbDrSpecilization), ui::ComboText(CmbDrDept),
                          chkdisable->isChecked() ? 1 : 0, key.toLongLong()});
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

void B_Doctor::cmdClear_Click() {
    if (core::MsgClear()) Clear();
}

void B_Doctor::cmdExit_Click() {
    if (core::MsgExit()) Unload();
}
