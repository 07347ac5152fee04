#pragma once
// What the two voucher and requisition report forms share: the kind options "Vouchers" and
// "Requistion" (one always chosen), the report options (none chosen when cleared), the label and
// list of the item or party to narrow to, the two date boxes in their frame, "Show &Report" and
// "E&xit" with MsgExit.
#include <QAbstractButton>  // FormBase.h holds a QPointer to one

#include "platform/ui/FirstGenForm.h"

class QBoxLayout;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace ui {
class DateBox;
}

namespace surgical {

class TransReportForm : public ui::FirstGenForm {
    Q_OBJECT
public:
    explicit TransReportForm(QWidget* parent = nullptr);

    // The list for the chosen report option: the medicines for "Item Wise", emptied otherwise.
    virtual void FndDesc();

protected:
    // A report option in the second group, as the form names and captions it.
    QRadioButton* addOption(const char* name, const char* caption);
    // The kind of the chosen kind option ("Voucher", "Requisition"); empty, told "Plz select
    // Transcation type", when neither is chosen.
    QString chosenKind();
    // Both kinds back to "Vouchers", the dates to today, no report option, "Item Name", an empty list.
    void clearChoices();
    // A report option was chosen: label and list follow it.
    virtual void optionChosen();

    void cmdExit_Click() override;

    QBoxLayout* top_;           // the choices' row, for a form's own controls
    QRadioButton* Voucher;
    QRadioButton* Requisition;
    QRadioButton* OptDatewise;
    QRadioButton* OptItem;
    QLabel* LblIS;
    QComboBox* CmbDescption;
    ui::DateBox* FromDate;
    ui::DateBox* ToDate;
    QAbstractButton* AMButton1;

private:
    QGroupBox* options_;
    QButtonGroup* optionGroup_;
};

}  // namespace surgical
