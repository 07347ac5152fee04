#pragma once
// Windows "Define Combo" (registry name frmLabDefineCombo) and "Define Units" (frmLabUnits).
// The laboratory's short value lists, one form class driven by a definition per list: the coded
// result values, each under its Combo ID (0 to 100), and the units test parameters carry. The form
// shows the next ID, lists the enabled values, steps through every stored ID, takes a value from the
// grid or by stepping for an update, and inserts or updates it stamped with the login and the
// workstation clock. Rows are never deleted; an update enables a disabled value again.
#include <QString>
#include <QVariant>
#include <vector>

#include "lab/definitions/KeyStepping.h"
#include "lab/definitions/ValueListStore.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/SecondGenForm.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace lab {

struct ValueListDef {
    const char* form;      // registry name and objectName
    const char* caption;   // window caption
    const char* heading;   // the banner over the fields
    const char* textLabel; // label of txtDesc
    const ValueTable& table;
    std::vector<ui::FlexGrid::Heading> columns;
    int idCol, textCol, comboCol;  // where the grid shows ID, text and Combo ID (-1: not shown)
    const char* savedLine;    // activity line of an insert, before the value
    const char* updatedLine;  // activity line of an update, before the value
};

const ValueListDef& valueList(const QString& form);  // throws for a form that is none of them

}  // namespace lab

class ValueListForm : public ui::SecondGenForm {
    Q_OBJECT
public:
    explicit ValueListForm(const lab::ValueListDef& def, QWidget* parent = nullptr);

    void Form_Load() override;
    Q_INVOKABLE void Clear() override;
    void ClearSub() override;
    void FndNavMain(const QVariant& id) override;
    void UpdateItemTypes(qint64 id);
    void GridHead();
    void LoadGrid(const lab::ValueFilter& filter = {});

private:
    void cmdSAVE_Click();
    void Step(lab::StepDirection d);
    void FGrid_DblClick();
    void CmbComboID_Click();
    // Chooses a Combo ID as the user would, so the grid shows that list; false when it is no entry.
    bool chooseComboId(const QVariant& comboId);
    QVariant chosenComboId() const;

    const lab::ValueListDef& def_;
    lab::ValueListStore store_;
    std::vector<lab::ListValue> lines_;  // the grid's data rows, in order
    QLabel* lblHeading;
    QLineEdit* txtItemID;
    QComboBox* CmbComboID = nullptr;
    QLineEdit* txtDesc;
};
