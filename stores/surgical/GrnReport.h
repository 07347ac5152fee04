#pragma once
// Window "GRN Reports" (registry name Rpt_Srg_GRN).
// The goods received lines of a period ("S_Grn_Detail.rpt" in the form's viewer): all of them, for
// one medicine ("Item Wise") or for one supplier ("Supplier Wise"); the other options narrow nothing.
#include <QAbstractButton>  // FormBase.h holds a QPointer to one
#include <memory>

#include "platform/ui/FirstGenForm.h"
#include "stores/surgical/SurgicalReportStore.h"

class QComboBox;
class QLabel;
class QRadioButton;

namespace report {
class Document;
class ReportViewer;
}  // namespace report
namespace ui {
class DateBox;
}

class GrnReport : public ui::FirstGenForm {
    Q_OBJECT
public:
    explicit GrnReport(QWidget* parent = nullptr);
    ~GrnReport() override;

    void Form_Load() override;
    void Clear() override;
    void ShowReport();
    void ShowRpt(const QString& RptName, const surgical::GrnReportFilter& filter);
    void FndDesc();

protected:
    void cmdExit_Click() override;

private:
    void optionChosen();

    ui::DateBox* FromDate;
    ui::DateBox* ToDate;
    QRadioButton* OptReciptwise;
    QRadioButton* OptDatewise;
    QRadioButton* OptItem;
    QRadioButton* OptSupplier;
    QRadioButton* OptDeptWise;
    QLineEdit* txtReciptno;
    QLabel* LblIS;
    QComboBox* CmbDescption;
    QAbstractButton* AMButton1;
    report::ReportViewer* CRViewer;
public:
    const report::Document* shownReport() const { return report_.get(); }
private:
    std::unique_ptr<report::Document> report_;
};
