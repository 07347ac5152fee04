#pragma once
// The earlier coding scheme's code forms, none on the menu: frmFAcodes "DEFINE CODES" and frmFAItem
// "DEFINE FIX ASSESTS ITEMS" (fa_codes), frmFA_LocationCode and frmFA_Departments (locations and
// departments under a unit), frmFAClass (classes under a category) and frmFAClassType (types under a
// category and a class): one second-generation form class driven by a definition. A form lists the
// enabled rows of its table by its list's value and by name, adds named codes with the list's value,
// and loads a row by a click in the grid to change its list value only (the name and code boxes are
// read-only while a row is loaded: only the list value is written).
#include <QString>
#include <QStringList>
#include <functional>

#include "assets/FaCodeStore.h"
#include "platform/ui/SecondGenForm.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace assets {

struct FaCodeFormDef {
    const char* form;        // registry name and objectName
    const char* title;       // the title label
    int titleTwips;          // its width
    FaTable table;
    const char* listName;    // objectName of the list
    const char* listLabel;
    const char* gridListHeading;  // grid column 1
    // nullptr: the four fixed kinds, filled once at load; else the enabled fa_codes rows of this kind,
    // upper-cased and sorted, refilled by every Clear (so none is chosen after one).
    const char* listKind;
    bool classList;          // the types' class list (cmbClass), following the chosen category
    QStringList tabOrder;    // objectNames; "AMButton(n)" for the buttons, FGrid for the grid; first has the focus
    bool importButton;       // the hidden cmdImportAssests
};

const FaCodeFormDef& faCodeForm(const QString& form);  // throws for a form that is none of them

}  // namespace assets

class FaCodeForm : public ui::SecondGenForm {
    Q_OBJECT
public:
    explicit FaCodeForm(const assets::FaCodeFormDef& def, QWidget* parent = nullptr);

    void Form_Load() override;
    void Clear() override;
    void ClearSub() override;
    void SaveValues() override;
    void GridHead();
    // The grid refilled: by the list value, or by part of the name, or all rows.
    void FillGird(const assets::FaFilter& filter = {});

private:
    void FndDistrict(const QString& name);
    void gridClicked();
    void listChosen();
    void setLoaded(bool loaded);
    void fillUnitsOrCategories();
    void categoryChosen();
    bool refused(const QString& listValue, const QString& classValue);

    const assets::FaCodeFormDef& def_;
    QLabel* Label1;
    QLineEdit* txtDistID;
    QLineEdit* txtName;
    QLineEdit* txtCode;
    QComboBox* list_;
    QComboBox* cmbClass = nullptr;
};
