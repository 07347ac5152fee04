#pragma once
// The statements of the general store's catalogue: main items (str_mianitems), shared by every store,
// and the items each store holds (str_subitems). Keys are the largest of the table plus one, read just
// before the insert; the keys of the tables refuse one that another workstation took meanwhile, and a
// store holds one row per description. All run on core::MainConn with bound values; failures are
// raised for the form's handler.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QList>
#include <optional>

namespace stores {

struct MainItem {
    qlonglong srNo = 0;  // SrNO
    QString code;
    QString description;
    QString type;   // Typ
    QString unit;   // PkUnit
    QVariant perPack, purPrice, salePrice, minStock;  // numbers, NULL when none
};

// The next SrNO of the main items.
qlonglong NextMainItemID();
// Hcode of the first item type of that name in any store; "0" when none.
QString TypePrefix(const QString& type);
// One above the largest serial of the type's codes in every store (the number after the code's last
// "-"), 1 for a type without items. A code of the type that does not end in a number is raised: a
// serial read past it could repeat a code.
qlonglong NextTypeSerial(const QString& type);
// The code of the serial: prefix, "-" and at least four digits.
QString ItemCode(const QString& prefix, qlonglong serial);
// Adds the main item (CurStock 0), entered by `by` in `store`.
void InsertMainItem(const MainItem& m, const QString& by, const QString& store);
// The main item of that description (letter case ignored) or else of that code; the last stored of
// several.
std::optional<MainItem> FindMainItem(const QString& description, const QString& code);

struct StoreItem {
    qlonglong mainSrNo = 0;
    QString code, description, store, type, unit;
    QVariant opStock, minStock, purchaseRate, saleRate, perPack;
};

// Whether the store holds an item of that description.
bool StoreHolds(const QString& store, const QString& description);
// The descriptions of the store's items whose main item (not the store row) is of that type, as added.
QStringList StoreItemsOfMainType(const QString& type, const QString& store);
qlonglong NextStoreItemID();
// Adds the store item under that srno with no present stock, entered by `by`.
void InsertStoreItem(qlonglong srno, const StoreItem& s, const QString& by);

// ---- the store item finder ----
struct FoundItem {
    QString code, type, description, unit, perPack, purchaseRate, saleRate, stock, store;
};
// The store's items of exactly that code.
QList<FoundItem> StoreItemsByCode(const QString& code, const QString& store);
// The store's items whose description holds the text; the database's pattern characters in it act as
// patterns.
QList<FoundItem> StoreItemsByDescription(const QString& text, const QString& store);

// ---- asset classification of the fixed-asset main items ----
struct FixedAssetItem {
    qlonglong srNo = 0;
    QString code, description, category, cls, type;
};
// The store's main items of the types 'FIX ITEMS', 'FIX ITEM' and 'FIXED ITEM' (disabled ones too).
QList<FixedAssetItem> FixedAssetItems(const QString& store);
struct AssetClassification {
    QString category, cls, type, categoryCode, classCode, typeCode;
};
// Writes the six asset columns of the main item; the rows it found.
int ClassifyMainItem(qlonglong srNo, const AssetClassification& c);

// The updates of one item (by its code), each in one transaction; the rows their statements found.
int UpdateSaleRate(const QString& code, double rate);      // every store's row and the main item
int UpdatePurchaseRate(const QString& code, double rate);  // every store's row and the main item
// Every store's row, the main item, and the lines of the documents of that description.
int UpdateUnit(const QString& code, const QString& description, const QString& unit);
int UpdateMinStock(const QString& code, double minStock);  // every store's row
int UpdateOpeningRate(const QString& code, const QString& store, double rate);  // that store's row

}  // namespace stores
