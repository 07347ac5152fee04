#pragma once
// Window "Store Demand" (registry name STR_RPT_MinStk): the login store's items at or below their
// minimum stock, or every enabled item of it.
#include <QAbstractButton>

#include "platform/ui/FirstGenForm.h"

class QCheckBox;

namespace report {
class ReportViewer;
}

class MinimumStock : public ui::FirstGenForm {
    Q_OBJECT
public:
    explicit MinimumStock(QWidget* parent = nullptr);
    ~MinimumStock() override;

    void Form_Load() override;
    void ShowRpt(const QString& = QString()) override;

private:
    QCheckBox* Check1;
    report::ReportViewer* CRViewer1;
};
