#pragma once
// Window "Find Item" (registry name Srg_FindItem).
// The surgical store's medicine finder: medicines listed by type, part of the name, "Capital" or
// "Revenue", or code, with stock and price; a picked medicine's name, minimum and opening stock,
// price and unit corrected in place, its name in Stock_Detail too.
#include <QAbstractButton>  // FormBase.h holds a QPointer to one
#include <QString>
#include <QVariantList>

#include "platform/ui/FirstGenForm.h"

class QComboBox;
class QLineEdit;

class MedicineFinder : public ui::FirstGenForm {
    Q_OBJECT
public:
    explicit MedicineFinder(QWidget* parent = nullptr);

    void Form_Load() override;
    void Clear() override;
    void ClearNav();
    void GridHead();
    void FndDetail(const QString& condition, const QVariantList& params = {});
    void FndItem();
    void ClearItem();

private:
    enum class Filter { Head, Name, Type, Code };
    void useFilter(Filter f);
    void Update();

    QComboBox* CmbHead;
    QComboBox* cmbItems;
    QComboBox* CmbType;
    QLineEdit* txtItemCode;
    QLineEdit* txtCode;
    QLineEdit* txtDescr;
    QLineEdit* txtMinStock;
    QLineEdit* txtReqStock;
    QLineEdit* txtOpStock;
    QLineEdit* txtCatagory;
    QLineEdit* txtPrice;
    QComboBox* Combo4;
    QAbstractButton* AMButton1;
    QAbstractButton* AMButton2;
    bool quiet_ = false;  // while the other filters are emptied
};
