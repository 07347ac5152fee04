#include "stores/common/StoreDocuments.h"

#include "core/Globals.h"
#include "core/Lookups.h"
#include "platform/data/Data.h"

namespace stores {

qlonglong NextDocumentNo() { return qlonglong(core::FndMaxValue("TMN", "STR_Transcations", "")) + 1; }

qlonglong NextDocumentSerial(const QString& type, const QString& store) {
    return qlonglong(core::FndMaxValue("TSR", "STR_Transcations", " where Ttype = ? and Strtyp = ?", {type, store})) + 1;
}

void DeleteDocument(qlonglong tmn) {
    core::MainConn.Execute("delete from str_transcations where TMN = ?", {tmn});
    core::MainConn.Execute("delete from str_transcations_detail where MnTrans = ?", {tmn});
}

}  // namespace stores
