#pragma once
// The services list: every active service, of one service type when one is picked, shown in the
// form's viewer through the document Cr_Services. It opens with the unfiltered list; "Show Report"
// runs the list again with the type picked at that moment.
#include <QAbstractButton>  // FormBase.h holds a QPointer to one

#include "platform/ui/FirstGenForm.h"

class QComboBox;

namespace report {
class ReportViewer;
}

class Rpt_Service : public ui::FirstGenForm {
    Q_OBJECT
public:
    explicit Rpt_Service(QWidget* parent = nullptr);
    ~Rpt_Service() override;

    void Form_Load() override;
    // Fills the type list (nothing picked) and shows the list.
    void Clear() override;
    // Builds and shows the services list; the argument is not used.
    void ShowRpt(const QString& unused = QString()) override;

    QComboBox* CmbSrvType = nullptr;
    ui::AMButton* AMButton1 = nullptr;
    report::ReportViewer* CRViewer = nullptr;
};
