#pragma once
// Window "Bill Report" (registry name Rpt_Pat_Free): the print of one means assessment. The stored
// row of the number in the id box ("Search" or Enter), or of the number the assessment form hands
// over (ShwReport), shown through the document Cr_Pat_Free in the viewer, which prints and exports it.
// The one document instance of the form is bound anew at every show.
//
// The button array: 1 "Search", 0 "CLEAR", 2 "EXIT".
#include <memory>

#include "platform/runtime/Error.h"
#include "platform/ui/SecondGenForm.h"

class QLineEdit;

namespace report {
class Document;
class ReportViewer;
}  // namespace report

class MeansAssessmentPrint : public ui::SecondGenForm {
    Q_OBJECT
public:
    static constexpr const char* kName = "Rpt_Pat_Free";

    explicit MeansAssessmentPrint(QWidget* parent = nullptr);
    ~MeansAssessmentPrint() override;

    void Form_Load() override;
    void Form_Activate() override;
    Q_INVOKABLE void Clear() override;
    // Selects the assessment of that number and shows it.
    void ShwReport(double AID);
    void bringToFront();

    // The message of a number that does not convert: "Error 13 (Type mismatch) in procedure
    // AMButton_Click of Form Rpt_Pat_Free"; nothing is shown.
    static void refuseNumber(const rt::RuntimeError& e);

protected:
    void AMButton_Click(int Index) override;

private:
    void search();

    QLineEdit* txtBillNo;
    report::ReportViewer* CRViewer1;
    std::unique_ptr<report::Document> report_;
};
