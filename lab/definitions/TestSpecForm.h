#pragma once
// Windows "Test Specs" (registry name frmLabTestSpec) and "Service Types" (FrmLabSrvTypes).
// One form class over two tables, driven by a definition per form: the test specifications (the
// values of the service master's laboratory attribute lists, each under one of four categories) and
// the test groups (no category; a hidden emergency-slip flag loaded and written back). The form
// shows the next ID, lists every row, looks a row up by stepping, by Enter in the ID box or by a
// double click on the list, and inserts or updates it. Any change of the ID box empties the fields.
#include <QString>
#include <QVariant>
#include <vector>

#include "lab/definitions/KeyStepping.h"
#include "lab/definitions/TestSpecStore.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/SecondGenForm.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace lab {

struct TestSpecDef {
    const char* form;      // registry name and objectName
    const char* caption;   // window caption
    const char* heading;   // the banner over the fields
    const char* idLabel;
    const char* textLabel;
    const char* clearCaption, *backCaption, *forwardCaption;
    const SpecTable& table;
    std::vector<ui::FlexGrid::Heading> columns;
    int emergencyCol;          // where the grid shows the emergency flag (-1: nowhere)
    const char* savedLine;     // activity line of an insert, before the value
    bool focusValueAfterInsert;
};

const TestSpecDef& testSpecForm(const QString& form);  // throws for a form that is none of them

}  // namespace lab

class TestSpecForm : public ui::SecondGenForm {
    Q_OBJECT
public:
    explicit TestSpecForm(const lab::TestSpecDef& def, QWidget* parent = nullptr);

    void Form_Load() override;
    void Form_Activate() override;
    Q_INVOKABLE void Clear() override;
    void ClearSub() override;
    void FndNavMain(const QVariant& id) override;
    void UpdateItemTypes();
    void GridHead();
    void LoadGrid();

private:
    void cmdSAVE_Click();
    void Step(lab::StepDirection d);
    void txtItemID_Enter();
    void FGrid_DblClick();
    lab::SpecValue shown() const;

    const lab::TestSpecDef& def_;
    lab::TestSpecStore store_;
    std::vector<lab::SpecValue> lines_;  // the grid's data rows, in order
    QLabel* lblHeading;
    QLineEdit* txtItemID;
    QLineEdit* txtDesc;
    QComboBox* CmbTestCat = nullptr;
    QCheckBox* ChkDsable;
    QCheckBox* chkEmergencySlip;
};
