#pragma once
// Ac_Rpt_TrailBalanceOTH: the trial balance of an archived book (see ArchivedBookViewer.h).
#include "accounts/archived/ArchivedBookViewer.h"

class ArchivedTrialBalanceViewer : public ArchivedBookViewer {
    Q_OBJECT
public:
    explicit ArchivedTrialBalanceViewer(QWidget* parent = nullptr);
    void ShowRpt(const QString& condition = QString()) override;
};
