#pragma once
// The print logs of documents (Printing) and laboratory reports (Lab_Printing).
#include <QString>

namespace core {

// One Printing row (key: maximum SrID plus one). No handler: a failure goes to the caller.
void InsPrintLog(const QString& kind, double number, const QString& operation, const QString& disc);
// 1 (after "Report is already printed on <Dat> by  <Login>") when the document has a "Printed" row.
int IsPrinted(const QString& kind, double number);
// One Lab_Printing row; False after a reported failure. The seventh text is not used.
bool LogPrinting(double reportId, double labNo, double patId, double billNo, const QString& patInfo,
                 const QString& service, const QString& unused = QString());

}  // namespace core
