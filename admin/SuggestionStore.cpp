#include "admin/SuggestionStore.h"

#include "core/startup/Globals.h"
#include "platform/data/Data.h"
#include "platform/data/Transaction.h"

namespace admin {

using core::MainConn;

QString SuggestionStatementText(const Suggestion& s) {
    return "insert into Sugg_Comp(SubType,sTo,sFrm,Descr,staus) values('" + s.type + "','" + s.to + "','" + s.from +
           "','" + s.text + "','P')";
}

void SaveSuggestion(const Suggestion& s) {
    data::Transaction t(MainConn);
    MainConn.Execute("insert into Sugg_Comp(SubType,sTo,sFrm,Descr,staus) values(?,?,?,?,'P')",
                     {s.type, s.to, s.from, s.text});
    t.commit();
}

}  // namespace admin
