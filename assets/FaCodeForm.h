#pragma once
// The earlier coding scheme's code forms (registry names frmFAcodes "DEFINE CODES" and frmFAItem
// "DEFINE FIX ASSESTS ITEMS", no menu item): one second-generation form class driven by a definition.
// A form lists the enabled rows of its table by list value and name, adds named codes with their list
// value, and loads a row by a click in the grid to change its list value only (the name and code boxes
// are read-only while a row is loaded: only the list value is written).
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
    std::function<void(QWidget* form, const QString& list)> fillList;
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
    void FillGird(const std::optional<QString>& listValue = std::nullopt,
                  const std::optional<QString>& nameLike = std::nullopt);

private:
    void FndDistrict(const QString& name);
    void gridClicked();
    void listChosen();
    void setLoaded(bool loaded);

    const assets::FaCodeFormDef& def_;
    QLabel* Label1;
    QLineEdit* txtDistID;
    QLineEdit* txtName;
    QLineEdit* txtCode;
    QComboBox* list_;
};
