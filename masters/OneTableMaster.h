#pragma once
// Windows of the one-table masters (registry names B_MarketingOfficer, B_MarketingAreas,
// B_Disease, B_Dept, B_Specialization, B_ServiceTypes, and the surgical store's B_Srg_MedTypes and
// Srg_MedUnit), each with the caption of its definition.
// The short master lists (marketing officers, areas, diseases, departments, specialisations, service
// types): one form class driven by a definition per list. A form only adds rows: it shows the next
// key, takes the typed values, asks, inserts one row stamped with the time and the login, and clears.
#include <QString>
#include <vector>

#include "platform/ui/FirstGenForm.h"

class QLineEdit;

namespace masters {

// One text box of a master form and the column it fills.
struct MasterField {
    const char* column;
    const char* box;    // objectName
    const char* label;
    bool required;      // an empty box refuses the save
    int maxLength;      // the column's width, so nothing typed is cut off by the server
};

enum class MasterList { None, ListBox, ComboBox };

struct MasterDef {
    const char* form;       // the form's name, as registered and as its objectName
    const char* caption;    // window caption and banner
    const char* table;      // the table the statements name
    const char* listTable;  // the table name the list reads
    MasterField key;        // the key: column, box, label; required when the key box is tested too
    std::vector<MasterField> fields;
    MasterList listKind;
    const char* listName;
    const char* refusal;    // shown when a tested box is empty
    const char* activity;   // activity line before the first typed value; empty for none
    // The stamp columns of a new row (time, login) and the rows the list shows.
    const char* stampDate = "Edate";
    const char* stampBy = "Eby";
    const char* listCondition = " where Dsable= 0";
    // The row takes the key read again just before its insert, not the one shown when Save was
    // pressed: the number another workstation saved meanwhile is passed over.
    bool keyAtSave = false;
};

const std::vector<MasterDef>& oneTableMasters();
// The definition of the named form; throws when there is none.
const MasterDef& oneTableMaster(const QString& form);

}  // namespace masters

class OneTableMaster : public ui::FirstGenForm {
    Q_OBJECT
public:
    explicit OneTableMaster(const masters::MasterDef& def, QWidget* parent = nullptr);

    const masters::MasterDef& definition() const { return def_; }

    void Form_Load() override;
    void Clear() override;
    void GenerateID() override;

protected:
    void cmdSAVE_Click() override;
    void cmdClear_Click() override;
    void cmdExit_Click() override;

private:
    const masters::MasterDef& def_;
    QLineEdit* keyBox_ = nullptr;
    std::vector<QLineEdit*> boxes_;  // in the order of def_.fields
};
