#pragma once
// Window "STR Trancations" (registry name STR_RPT_Trancations): the login store's documents of one
// type and a date range, line by line or one row per document, narrowed by supplier, head, voucher
// type, item, code, zero average price, voucher number or part of the description, or the summary
// per type and head; the listing exports to a spreadsheet. A year database whose document lines lack
// the average columns gets them at the first failed showing.
#include <QAbstractButton>
#include <memory>

#include "platform/ui/FirstGenForm.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace report {
class Document;
class ReportViewer;
}  // namespace report
namespace ui {
class DateBox;
}
namespace stores {
struct TransactionChoice;
}

class StoreTransactions : public ui::FirstGenForm {
    Q_OBJECT
public:
    explicit StoreTransactions(QWidget* parent = nullptr);
    ~StoreTransactions() override;

    void Form_Load() override;
    void Clear() override;
    void LdSelStrItems();
    void ShowRpt(const QString& = QString()) override;
    void ShowRptSmry();

protected:
    void cmdSAVE_Click() override;

private:
    QString typeText() const;
    // The server's error for a column the table lacks or a malformed statement.
    static bool isCommandError(const std::exception& e);
    static void AddMissingColumns();
    void Export();

    QRadioButton *OptGrn, *OptSIN, *OptSRN, *oPTVc, *optAll, *optAvgZero;
    QComboBox *CmbDmandFrom, *CmbItemType, *cmbItems, *cmbVcType;
    QLineEdit *txtItemCode, *txtVcLike, *txtLike;
    ui::DateBox *FromDate, *ToDate;
    QCheckBox *Check1, *chkTransSumary, *Check2, *chkItemHeader;
    QLabel* Label1;
    report::ReportViewer* CRViewer1;
    std::unique_ptr<stores::TransactionChoice> choice_;
    QString TitleText;
    std::unique_ptr<report::Document> shown_;   // the listing or summary on view
    std::unique_ptr<report::Document> export_;  // the last listing, for "Excel"
};
