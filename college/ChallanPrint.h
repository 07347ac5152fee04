#pragma once
// Window of the fee challan's print (registry name Clg_Rpt_Chalan), opened modeless by the challan
// form's "&Print": the challan of a number in the viewer, from where it is printed. One instance and
// one document: printing another challan replaces what it shows.
#include <memory>

#include "platform/ui/FirstGenForm.h"

namespace report {
class Document;
class ReportViewer;
}  // namespace report

class ChallanPrint : public ui::FirstGenForm {
    Q_OBJECT
public:
    explicit ChallanPrint(QWidget* parent = nullptr);
    ~ChallanPrint() override;

    void Form_Activate() override;
    // The challan of that number (the text of "Challan No"); an empty report when there is none.
    void ShowRpt(const QString& number = QString()) override;

private:
    report::ReportViewer* CRViewer1;
    std::unique_ptr<report::Document> doc_;
};
