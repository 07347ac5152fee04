#pragma once
// Window of the prospectus sale (registry name Clg_PrsSale; its load caption is "Printed Form Series
// "), from College > "Prospectus Sale": sells a prospectus at a sale point under that point's next
// receipt number ("Regular" 3000, "Complementary" free), shows the receipt at once, prints it when
// "Auto Printing" is ticked, and finds receipts by receipt or form number. The programmes offered are
// those of the default form series.
#include <memory>

#include <QVariantList>

#include "platform/ui/FirstGenForm.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace report {
class Document;
class ReportViewer;
}  // namespace report
namespace ui {
class AMButton;
}

class ProspectusSale : public ui::FirstGenForm {
    Q_OBJECT
public:
    explicit ProspectusSale(QWidget* parent = nullptr);
    ~ProspectusSale() override;

    void Form_Load() override;
    void Form_Activate() override;
    void Clear() override;
    void GenID();
    void SaveEntery();
    // The rows of Clg_ProspSale the condition selects (values bound) in the viewer.
    void ShowSlips(const QString& condition, const QVariantList& params);
    void AMButton1_Click();  // "&Find"
    void AMButton2_Click();  // "Scroll"

protected:
    void cmdSAVE_Click() override { SaveEntery(); }

private:
    report::Document& document();

    QComboBox* CmbProgram;
    QComboBox* CmbSession;
    QComboBox* CmbType;
    QComboBox* CmbSalePoint;
    QLineEdit* TxtRecNo;
    QLineEdit* txtFrmNo;
    QLineEdit* txtName;
    QCheckBox* AutoPrinting;
    QLineEdit* TxtFndRcept;
    QLineEdit* txtFndFrmNo;
    ui::AMButton* AMButton1;
    ui::AMButton* AMButton2;
    report::ReportViewer* CRViewer1;
    std::unique_ptr<report::Document> doc_;
};
