#pragma once
// The document tables every store room writes (STR_Transcations and its lines): the numbers of a new
// document and the reads of a saved one. TMN is numbered over every document of every store, TSR within
// the document's type and store, each the largest plus one; the unique keys of the tables refuse a
// number another workstation took meanwhile. All run on core::MainConn with bound values.
#include <QString>

namespace stores {

qlonglong NextDocumentNo();
qlonglong NextDocumentSerial(const QString& type, const QString& store);
// Deletes the document's header and lines (inside the caller's transaction).
void DeleteDocument(qlonglong tmn);

}  // namespace stores
