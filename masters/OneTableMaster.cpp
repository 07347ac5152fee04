#include "masters/OneTableMaster.h"

#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <stdexcept>

#include "core/services/ActivityLog.h"
#include "core/services/FormHelpers.h"
#include "core/startup/Globals.h"
#include "core/services/Lists.h"
#include "core/services/Lookups.h"
#include "core/services/Messages.h"
#include "core/startup/Session.h"
#include "masters/OneTableStore.h"
#include "platform/ui/MsgBox.h"

namespace masters {

const std::vector<MasterDef>& oneTableMasters() {
    static const std::vector<MasterDef> defs = {
        {"B_MarketingOfficer", "Marketing Officer's Information", "b_marketingofficers", "b_marketingofficers",
         {"MO_ID", "txtMoId", "Reg ID", true, 0},
         {{"MO_Name", "txtMoName", "MO Name", true, 100},
          {"MO_FName", "txtFName", "Father Name", true, 100},
          {"MO_Adress", "txtAdress", "Adress", true, 250},
          {"MO_Phone1", "txtPhone1", "Phone 1", true, 50},
          {"MO_Cell", "txtPhone2", "Phone 2", false, 50}},
         MasterList::None, "", "Please Fill all Information", ""},
        {"B_MarketingAreas", "Marketing Area", "b_areas", "B_Areas",
         {"Ar_ID", "txtAreaCode", "Area Code", false, 0},
         {{"Ar_Name", "txtAreaName", "Area Name", true, 100}},
         MasterList::ListBox, "LstArea", "Please enter Area Name", ""},
        {"B_Disease", "Disease", "b_disease", "b_disease",
         {"D_ID", "txtDCode", " Code", false, 0},
         {{"D_Name", "txtDName", "Disease", true, 100}},
         MasterList::ListBox, "LstDisease", "Please enter Disease", ""},
        {"B_Dept", "Departments", "b_depts", "b_depts",
         {"Dept_ID", "txtDptCode", "Dept ID", false, 0},
         {{"Dept_Name", "txtDptName", "Name", true, 100}},
         MasterList::ListBox, "LstDept", "Please enter Disease", ""},
        {"B_Specialization", "Speicalization", "b_specailization", "b_specailization",
         {"Sp_ID", "txtspCode", "Sp ID", false, 0},
         {{"Sp_Name", "txtsptName", "Name", true, 100}},
         MasterList::ListBox, "LstSpecial", "Please enter Disease", ""},
        {"B_ServiceTypes", "Services Type", "b_servicetype", "b_servicetype",
         {"St_Id", "txtSrvCode", " Service Type ID", false, 0},
         {{"St_Name", "txtSrvName", "Service Type Name", true, 100}},
         MasterList::ComboBox, "cmbService", "Please enter Disease", "Saved - Service - "},
        // The surgical store's lists: no disabled rows, stamped by Enterydate and LoginName.
        {"B_Srg_MedTypes", "Medicine Types", "b_medicinetype", "b_medicinetype",
         {"CodeID", "txtCode", "Code", false, 0},
         {{"Item_Types", "txtName", "Type", true, 100}},
         MasterList::ListBox, "LstSpecial", "Please Enter all Information", "", "Enterydate", "LoginName", "", true},
        {"Srg_MedUnit", "Packing Units", "b_unit", "b_unit",
         {"Unit_ID", "txtCode", "Code", false, 0},
         {{"Unit_Name", "txtName", "Type", true, 100}},
         MasterList::ListBox, "LstSpecial", "Please Enter all Information", "", "Enterydate", "LoginName", "", true},
    };
    return defs;
}

const MasterDef& oneTableMaster(const QString& form) {
    for (const MasterDef& d : oneTableMasters())
        if (form == QLatin1String(d.form)) return d;
    throw std::invalid_argument("no master form " + form.toStdString());
}

}  // namespace masters

using namespace masters;

OneTableMaster::OneTableMaster(const MasterDef& def, QWidget* parent) : ui::FirstGenForm(parent), def_(def) {
    setObjectName(def.form);
    // Tab moves between the fields; Enter has no meaning on these forms.
    setEnterMovesFocus(false);

    auto* grid = new QGridLayout(body());
    int row = 0;
    auto addRow = [&](const MasterField& f) {
        auto* label = new QLabel(f.label, body());
        label->setObjectName(QString("lbl") + f.box);
        auto* box = new QLineEdit(body());
        box->setObjectName(f.box);
        if (f.maxLength > 0) box->setMaxLength(f.maxLength);
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row, 1);
        ++row;
        return box;
    };
    keyBox_ = addRow(def.key);
    keyBox_->setReadOnly(true);
    keyBox_->setFocusPolicy(Qt::NoFocus);
    keyBox_->setStyleSheet("QLineEdit { background-color: #000080; color: #ffffff; }");
    for (const MasterField& f : def.fields) boxes_.push_back(addRow(f));

    QWidget* list = nullptr;
    if (def.listKind == MasterList::ListBox) list = new QListWidget(body());
    else if (def.listKind == MasterList::ComboBox) list = new QComboBox(body());
    if (list) {
        list->setObjectName(def.listName);
        grid->addWidget(list, row, 1);
        if (def.listKind == MasterList::ListBox) list->setMinimumHeight(200);
    }
    grid->setColumnMinimumWidth(1, 260);
}

void OneTableMaster::Form_Load() {
    setCaption(def_.caption);
    QList<std::pair<QString, QString>> limits;
    for (const MasterField& f : def_.fields) limits.append(std::pair<QString, QString>(f.box, f.column));
    core::LimitToColumns(this, def_.table, limits);
    Clear();
}

void OneTableMaster::Clear() {
    keyBox_->clear();
    for (QLineEdit* b : boxes_) b->clear();
    if (def_.listKind != MasterList::None)
        core::FillCombo(this, def_.listName, def_.listTable, def_.fields.front().column, 0, def_.listCondition, false);
    GenerateID();
}

void OneTableMaster::GenerateID() {
    // A key read from a failed query would repeat an existing one: the box stays empty instead and
    // the next save reads it again.
    keyBox_->clear();
    const double m = core::FndMaxValue(def_.key.column, def_.table, "");
    keyBox_->setText(QString::number(m > -1 ? qlonglong(m) + 1 : 1000));
}

void OneTableMaster::cmdSAVE_Click() {
    auto refuse = [&] { ui::MsgBox(def_.refusal, ui::vbOKOnly | ui::vbInformation, "Velkor"); };
    if (def_.key.required && keyBox_->text().isEmpty()) return refuse();
    for (size_t i = 0; i < boxes_.size(); ++i)
        if (def_.fields[i].required && boxes_[i]->text().isEmpty()) return refuse();
    if (keyBox_->text().isEmpty()) {
        try {
            GenerateID();
        } catch (const std::exception& e) {
            return showError(e);
        }
    }

    // The row is the boxes as they stand when Save is pressed; the key too, unless the form takes
    // it at the insert.
    QStringList columns{def_.key.column};
    QVariantList values{keyBox_->text().toLongLong()};
    for (size_t i = 0; i < boxes_.size(); ++i) {
        columns << def_.fields[i].column;
        values << boxes_[i]->text();
    }
    const QString stamp = core::session().CurDateTime.isEmpty()
                              ? QDateTime::currentDateTime().toString("yyyy-MM-dd hh:mm:ss")
                              : core::session().CurDateTime;
    columns << def_.stampDate << def_.stampBy;
    values << stamp << core::session().CurUser;
    const QString name = boxes_.front()->text();

    if (!core::MsgSave()) return;
    try {
        // Read again now: the row takes it (keyAtSave), else the box shows the key a further save
        // would take, should this insert fail.
        GenerateID();
    } catch (const std::exception& e) {
        return showError(e);
    }
    if (def_.keyAtSave) values[0] = keyBox_->text().toLongLong();
    try {
        InsertMasterRow(def_, columns, values);
    } catch (const std::exception& e) {
        return showError(e);
    }
    if (*def_.activity) core::cEvent(def_.activity + name);
    core::MsgSaved();
    Clear();
}

void OneTableMaster::cmdClear_Click() {
    if (core::MsgClear()) Clear();
}

void OneTableMaster::cmdExit_Click() {
    if (core::MsgExit()) Unload();
}
