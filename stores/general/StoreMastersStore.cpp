#include "stores/general/StoreMastersStore.h"

#include "core/startup/Globals.h"
#include "core/services/Lookups.h"
#include "masters/LocationStore.h"
#include "platform/data/Data.h"
#include "platform/data/Transaction.h"

namespace stores {

using core::MainConn;

qlonglong NextPartyID() { return masters::NextLocationID(); }

void InsertParty(const Party& p, const QString& by, const QString& store) {
    data::Transaction t(MainConn);
    MainConn.Execute("insert into str_clients (SrNo,CName,Ph,ClntType,EntryBy,STRType) values(?,?,?,?,?,?)",
                     {p.id, p.name, p.phone, p.type, by, store});
    t.commit();
}

int RenameParty(qlonglong id, const QString& name, const QString& store) {
    data::Transaction t(MainConn);
    const int n = MainConn.Execute("Update str_clients set CName = ? WHERE SrNo = ? AND STRType = ?", {name, id, store});
    t.commit();
    return n;
}

qlonglong NextItemTypeID() { return qlonglong(core::FndMaxValue("SrNo", "STR_itemtypes", "")) + 1; }

void InsertItemType(const ItemType& it, const QString& by, const QString& store) {
    data::Transaction t(MainConn);
    MainConn.Execute("insert into STR_itemtypes (SrNo,Hname,Hcode,STRType,EntryBy,HeadFor) values(?,?,?,?,?,?)",
                     {it.id, it.name, it.code, store, by, it.headFor});
    t.commit();
}

qlonglong NextUnitID() { return qlonglong(core::FndMaxValue("SrNo", "str_itmunits", "")) + 1; }

void InsertUnit(qlonglong id, const QString& unit) {
    data::Transaction t(MainConn);
    MainConn.Execute("insert into str_itmunits (SrNo,ItmUnit) values(?,?)", {id, unit});
    t.commit();
}

}  // namespace stores
