#pragma once
// Window "Cash Scroll" (registry name Clg_PrsScroll): the prospectus sales or the received forms of a
// date range, optionally of one programme and one venue, and their export. Opened modal by the
// prospectus sale's "Scroll" and modeless by the form receiving's. Neither maximised nor centred.
#include "platform/ui/FirstGenForm.h"

class QComboBox;

namespace report {
class ReportViewer;
}
namespace ui {
class AMButton;
class DateBox;
}  // namespace ui

class ProspectusScroll : public ui::FirstGenForm {
    Q_OBJECT
public:
    explicit ProspectusScroll(QWidget* parent = nullptr);
    ~ProspectusScroll() override;

    void Form_Load() override;
    void Form_Activate() override;
    void Clear() override;
    void ShowRpt(const QString& = QString()) override;
    void Command1_Click();  // "Export"

private:
    ui::DateBox* DD1;
    ui::DateBox* DD2;
    QComboBox* CmbType;
    QComboBox* CmbCat;
    QComboBox* CmbVenue;
    ui::AMButton* AMButton6;
    ui::AMButton* AMButton1;
    ui::AMButton* Command1;
    report::ReportViewer* CRViewer1;
};
