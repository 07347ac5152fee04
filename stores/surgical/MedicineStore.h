#pragma once
// The statements of the surgical store's medicines (items, Item_Code and Item_Name) and of the
// renaming that reaches the note and voucher lines. All run on core::MainConn with bound values;
// failures are raised as rt::RuntimeError for the form's handler.
#include <QString>
#include <QVariant>
#include <optional>

namespace surgical {

// The workstation clock as the forms stamp new rows with it ("yyyy-mm-dd hh:mm:ss").
QString workstationTime();

struct Medicine {
    QVariant code;
    QString name;
    QString type;
    QString unit;
    QVariant purchasePrice;
    QVariant salePrice;
    QVariant openingStock;
    QVariant currentStock;
    QVariant minimumStock;
};

// The next medicine number: the largest Item_Code plus one, 1000 for the first.
qint64 NextMedicineCode();
// The first row of that name (letter case ignored), if any.
std::optional<Medicine> FindMedicineByName(const QString& name);
// The name of the medicine of that number; empty when none.
QString MedicineNameByCode(qint64 code);
// Whether a medicine other than those named `except` carries the name (letter case ignored).
bool MedicineNameInUse(const QString& name, const QString& except = QString());

// A new medicine under the next number read now (current stock 0, enabled), unless another
// medicine has its name: then nothing is written and the result is empty. Returns the number used.
std::optional<qint64> InsertMedicine(const Medicine& m, const QString& user, const QString& stamp);
// The four figures of every medicine of that name, in one statement.
void UpdateMedicineFigures(const QString& name, const QVariant& purchasePrice, const QVariant& salePrice,
                           const QVariant& openingStock, const QVariant& minimumStock);
// Renames the medicine in items, in the goods received note lines and in the voucher lines, all or
// nothing. False (nothing written) when another medicine carries the new name.
bool RenameMedicine(const QString& oldName, const QString& newName);

}  // namespace surgical

#include <QList>

namespace surgical {

// A medicine as the item finder lists it.
struct FoundMedicine {
    QString type, code, name, unit, stock, minStock, opStock, price;
};
// The medicines under a condition (" where ..." with its bound values, or empty for all).
QList<FoundMedicine> FindMedicines(const QString& condition, const QVariantList& params);
// The finder's correction of the medicine of that code: name, minimum and opening stock, price and
// unit, and the name in Stock_Detail, all or nothing. False (nothing written) when another medicine
// carries the new name.
bool CorrectMedicine(qint64 code, const QString& name, double minStock, double opStock, double price,
                     const QString& unit);

}  // namespace surgical
