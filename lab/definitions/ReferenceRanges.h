#pragma once
// Window of the reference ranges of one test parameter (registry name frmLabTestPRefRanges, heading
// "REFERENCE VALUES"), opened from the "Ref Val" cell of the parameter list for one answer: it lists
// the stored ranges of that parameter within that test (sex, age band and its unit, low, high), adds
// ranges and deletes one by double-click after the delete question. It takes only part of the frame:
// centred at its own fixed size, no gradient, not maximised; its buttons styled once; Esc and "EXIT"
// (button 2 of the array) close it.
#include <QString>
#include <QVariant>
#include <vector>

#include "lab/definitions/RangeStore.h"
#include "platform/ui/SecondGenForm.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

class ReferenceRanges : public ui::SecondGenForm {
    Q_OBJECT
public:
    explicit ReferenceRanges(QWidget* parent = nullptr);

    // Opens a fresh window for the parameter (its name and TestID) of the test (its name and code),
    // modal to the program; nothing comes back.
    static ReferenceRanges* Open(const QString& parameter, const QString& parameterId, const QString& test,
                                 const QString& testCode);

    void Form_Load() override;
    Q_INVOKABLE void Clear() override;
    void ClearSub() override;
    void GridHead();
    void FillGird(const QString& condition = QString());

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void CmdSave_Click();
    void DeleteItem();

    std::vector<lab::ReferenceRange> lines_;  // the grid's data rows
    QLabel *lblHeading, *lblTestName, *lblRefRangesOF, *lblCount;
    QComboBox *cmbSex, *cmbAge, *cmbKIT;
    QLineEdit *txtAgeFrom, *txtAgeTo;
    QPlainTextEdit *txtRLow, *txtRHigh;
};
