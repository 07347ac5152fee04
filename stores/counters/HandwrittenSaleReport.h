#pragma once
// Window "Voucher Report" (registry name Ac_Sale_Rpt): the hand-written sale vouchers of a date range,
// of one venue or of all (the empty entry), in the viewer on the form (document Ac_Rpt_Sale). Opened
// by "Scroll" of the sale record; reads only.
#include <memory>

#include "platform/ui/FirstGenForm.h"

class QComboBox;

namespace report {
class Document;
class ReportViewer;
}  // namespace report

namespace ui {
class DateBox;
}

class HandwrittenSaleReport : public ui::FirstGenForm {
    Q_OBJECT
public:
    explicit HandwrittenSaleReport(QWidget* parent = nullptr);
    ~HandwrittenSaleReport() override;

    void Form_Load() override;
    void Clear() override;
    void ShwReport();

protected:
    void cmdSAVE_Click() override { ShwReport(); }

private:
    ui::DateBox* D1;
    ui::DateBox* D2;
    QComboBox* CmbVenu;
    report::ReportViewer* CRViewer1;
    std::unique_ptr<report::Document> report_;  // Ac_Rpt_Sale, made at the first run
};
