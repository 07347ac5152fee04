#pragma once
// The statements of the general store's small masters: the parties of a store (str_clients), its item
// types (STR_itemtypes) and the unit names all stores share (str_itmunits). Keys are the largest SrNo
// of the whole table plus one, read just before the insert; the table's key refuses one that another
// workstation took meanwhile, and the failure reaches the form. All run on core::MainConn with bound
// values, each write in a transaction of its own.
#include <QString>
#include <QStringList>

namespace stores {

// The party types the party form offers, in its order.
inline const QStringList kPartyTypes{QStringLiteral("Client"), QStringLiteral("Supplier"), QStringLiteral("Purchaser")};

struct Party {
    qlonglong id = 0;
    QString name;   // CName
    QString phone;  // Ph
    QString type;   // ClntType
};

struct ItemType {
    qlonglong id = 0;
    QString name;     // Hname
    QString code;     // Hcode, the code prefix of its main items
    QString headFor;  // HeadFor
};

// The next SrNo of str_clients (over every type and store; the locations form numbers it the same way).
qlonglong NextPartyID();
// Adds the party, entered by `by` in the store `store`.
void InsertParty(const Party& p, const QString& by, const QString& store);
// Renames the party of that key in the store (CName only); the rows it matched.
int RenameParty(qlonglong id, const QString& name, const QString& store);

qlonglong NextItemTypeID();
void InsertItemType(const ItemType& t, const QString& by, const QString& store);

qlonglong NextUnitID();
void InsertUnit(qlonglong id, const QString& unit);

}  // namespace stores
