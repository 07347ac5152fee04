#pragma once
// The item frame of the forms: txtUnit txtRate txtStock txtAmount txtexpirydate txtQty txtitmcode.
#include <QString>

class QWidget;

namespace stores {

void ClearItemInfo(QWidget* form);
void FndItemByName(QWidget* form, const QString& itemName);
// Quantity times rate, each taken at 15 significant digits; 0 on overflow.
double CalcAmount(double a, double b);
// amount less percentage of it; 0 on overflow.
double LessPercent(double amount, double percentage);

}  // namespace stores
