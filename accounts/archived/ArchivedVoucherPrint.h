#pragma once
// Window "2008 - 2009 Voucher Print" (registry name Ac_Other0809VCprint): the voucher saved last by
// the 2008-09 voucher entry, read from the book when the window loads.
#include <memory>

#include "platform/ui/FirstGenForm.h"

namespace report {
class Document;
class ReportViewer;
}  // namespace report

class ArchivedVoucherPrint : public ui::FirstGenForm {
    Q_OBJECT
public:
    explicit ArchivedVoucherPrint(QWidget* parent = nullptr);
    ~ArchivedVoucherPrint() override;

    void Form_Load() override;
    void ShowRpt(const QString& condition = QString()) override;

private:
    report::ReportViewer* CRViewer1;
    std::unique_ptr<report::Document> report_;
};
