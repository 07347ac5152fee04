#pragma once
// Window "Test Parameters" (registry name frmLabTestParameters): the printed lines of each laboratory
// test (lab_Parameters). Handlers are split over TestParameters.cpp (fields, lists, clearing, keep
// states, ID box and stepping), TestParametersSave.cpp (save, update, "&Update All", priority typing,
// find) and TestParametersList.cpp (the parameter list, row loading, the coded-value pop-up).
//
// New lines carry over the test, the head and the next priority; a name is refused twice within one
// test and sub-heading; only the built-in login updates a loaded line. The head and sub-heading
// boxes keep their fields across clearing while their background is not white (a click switches).
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

#include "lab/definitions/KeyStepping.h"
#include "lab/definitions/ParameterStore.h"
#include "platform/ui/SecondGenForm.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

class TestParameters : public ui::SecondGenForm {
    Q_OBJECT
public:
    explicit TestParameters(QWidget* parent = nullptr);

    void Form_Load() override;
    Q_INVOKABLE void Clear() override;
    void ClearSub() override;
    void LoadUnits();
    void UpdateItemTypes(double TestID);
    void GridHead();
    void LoadGrid(const lab::ParameterFilter& filter = {});
    void LoadRow(int row, int col);

    // Where the "Ref Val" cell of a row leads: the reference ranges of that parameter.
    struct RangeTarget {
        QString parameter, parameterId, test, testCode;
    };

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    // TestParameters.cpp
    void cmbServiceType_Click();
    void CmbTests_Click();
    void CmbComboID_Click();
    void txtitemid_Change();
    void txtitemid_Enter();
    void Step(lab::StepDirection d);
    void loadById(double key);
    // The fields from a row as the list shows it (its 27 texts), the female text beside.
    void fillFrom(const QStringList& cells, const QVariant& female);
    static QStringList cellsOf(const lab::ParameterRow& r);
    void setIdQuietly(const QString& text);  // the ID box written without emptying the fields
    void chooseServiceType(const QString& type);
    void chooseTest(const QString& test);
    void toggleKeep(QLineEdit* box);
    bool kept(const QLineEdit* box) const;
    // TestParametersSave.cpp
    void cmdSAVE_Click();
    void UpdateAll();
    void Find();
    void FGrid_KeyPress(int KeyAscii);
    // The fields to store; nothing after a number box was refused.
    std::optional<lab::TestParameter> fields() const;
    // TestParametersList.cpp
    void ComboDetail(double listNumber);
    void FGrid_DblClick();
    void openRanges(const RangeTarget& t);

    // The list's lines as shown, column by column (27 texts each).
    std::vector<QStringList> lines_;
    QString lastTest_, lastType_;  // remembered by the save
    bool holdIdChange_ = false;
    QString shownId_;

    QLabel* lblTitle;
    QLineEdit *txtitemid, *txtParticluar, *txtPriority, *txtPriorityHead, *txtHead, *txtResults, *txtSubHeadingNo,
        *txtSubHeading, *txtFindParticular;
    QLineEdit *txtHeadNo, *txtSuperSc, *txtMale, *txtFemale, *txtChildren, *txtNewBorn, *txtRemarks;
    QComboBox *cmbServiceType, *CmbTests, *cmbUnit, *CmbComboID;
    QCheckBox *chkBold, *chkReferRngOnNxtLine, *chkLabReceptionPrint, *chk100PerCalc;
    QPlainTextEdit* txtComboDetail;
};
