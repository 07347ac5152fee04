#pragma once
// The doctors list: every doctor, disabled ones included, from the report file "Doctors.rpt" fed
// with "SELECT * FROM b_doctors" and shown in the form's viewer. The viewer is empty until the first
// "Show Report"; each press opens the file anew and re-reads the doctors.
#include <QAbstractButton>  // FormBase.h holds a QPointer to one
#include <memory>

#include "platform/ui/FirstGenForm.h"

namespace report {
class Document;
class ReportViewer;
}  // namespace report

class Rpt_Doctors : public ui::FirstGenForm {
    Q_OBJECT
public:
    explicit Rpt_Doctors(QWidget* parent = nullptr);
    ~Rpt_Doctors() override;

    void Form_Load() override;
    // RptName: the report file within RptPath; the other two are not used by this form. An error is
    // shown with its description (information icon, "Velkor") and the viewer keeps what it showed.
    void ShwRpt(const QString& RptName, const QString& RptCondition = QString(), const QString& RptTitle = QString());

    ui::AMButton* AMButton1 = nullptr;
    report::ReportViewer* CRViewer = nullptr;
    const report::Document* Report() const { return report_.get(); }

private:
    std::unique_ptr<report::Document> report_;  // the report last opened, which the viewer shows
};
