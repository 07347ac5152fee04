#pragma once
// Shared procedures of the forms: one-line reads and new keys, list filling, the patient and item
// frames, print logs, general-store stock helpers, the fixed-asset check, the laboratory report
// query and small form helpers.
//
// The caller writes the field, table and condition texts; values that a user typed or picked go
// into the condition as "?" with their values in params, never into the text.
//
// Shared recordsets: FndMaxValue, FndMinValue, FillCombo, FndPatInfo, PatNavigation, FndItemByName
// and FndDiscForAll replace MainRs and leave it closed; FndSubItmSrNo does the same with ThirdRs.
// Do not call them while walking those recordsets; FndValue leaves them alone.
#include <QString>
#include <QVariant>
#include <QVariantList>

class QWidget;

namespace core {

// ---- Lookups and numbering ----

// Largest value of field in table under condition, -1 when there is none. A failed statement is not
// "none": it is raised to the caller, whose handler reports it, so no key is ever taken from a failure.
double FndMaxValue(const QString& field, const QString& table, const QString& condition,
                   const QVariantList& params = {});
// Smallest value, 0 when there is none or it is no number. A failed statement is raised, as above.
double FndMinValue(const QString& field, const QString& table, const QString& condition,
                   const QVariantList& params = {});
// The value of the column named field in the first row, as text; "0" when there is no row or the
// value is NULL. A failed statement, or a field that names no column of the result, is raised to
// the caller's handler: a rate or a right that could not be read is never taken for "0".
QString FndValue(const QString& field, const QString& table, const QString& condition,
                 const QVariantList& params = {});
// One UPDATE; a failure shows the server's text and the caller goes on.
void UpdTable(const QString& table, const QString& setList, const QString& condition,
              const QVariantList& params = {});

// ---- Lists (QComboBox or QListWidget found by objectName) ----

// Fills the list with displayField of "select * from " + table + condition (condition empty or
// starting with a blank), upper-cased unless keepCase. Each entry's item data (Qt::UserRole) is the
// row's column at position itemDataCol, or none when itemDataCol is 1000. The list's own signals
// are held while it fills, and no entry is left selected. Stops silently at the first failure.
void FillCombo(QWidget* form, const QString& controlName, const QString& table, const QString& displayField,
               double itemDataCol, const QString& condition, bool keepCase = false,
               const QVariantList& params = {});
// The item data of an entry of a list filled above; 0 when it carries none.
qint32 ListItemData(QWidget* list, int index);
// "GENERAL" and "LAB TESTS".
void FillSrvGroups(QWidget* form, const QString& controlName);
// Empties the named list; for "GENERAL" fills cmbService with the live services.
void FillGroupSrv(QWidget* form, const QString& controlName, const QString& group);

// ---- Patient frame: txtPatientID txtNIC txtage TxtRegOn txtarea txtadd txtSex lblSerachof ----

// Empties the frame; a missing control raises to the caller.
void ClearPatInfo(QWidget* form);
// Fills the frame by P_ID / P_RegID; nothing found or any failure leaves it empty, silently.
void FndPatInfo(QWidget* form, double patId);
void PatNavigation(QWidget* form, const QString& regId);

// ---- Item frame: txtUnit txtRate txtStock txtAmount txtexpirydate txtQty txtitmcode ----

void ClearItemInfo(QWidget* form);
void FndItemByName(QWidget* form, const QString& itemName);
// Quantity times rate, each taken at 15 significant digits; 0 on overflow.
double CalcAmount(double a, double b);
// amount less percentage of it; 0 on overflow.
double LessPercent(double amount, double percentage);

// ---- Print logs ----

// One Printing row (key: maximum SrID plus one). No handler: a failure goes to the caller.
void InsPrintLog(const QString& kind, double number, const QString& operation, const QString& disc);
// 1 (after "Report is already printed on <Dat> by  <Login>") when the document has a "Printed" row.
int IsPrinted(const QString& kind, double number);
// One Lab_Printing row; False after a reported failure. The seventh text is not used.
bool LogPrinting(double reportId, double labNo, double patId, double billNo, const QString& patInfo,
                 const QString& service, const QString& unused = QString());

// ---- General-store stock (the store is CurLoginTo) ----

// Recounts PrcStk of the item's rows in the store: its "I" lines less its "O" lines, in one
// statement. quantity and movement are accepted for the callers and not used.
void UpdStock(const QString& itemCode, double quantity = 0, const QString& movement = QString());
// Sum of AcpQty of v_str_transcations under condition (" where ..."), 0 when none or failed.
double SumTranscQty(const QString& condition, const QVariantList& params = {});
// Stores the rate on every row of that description in the store.
void UpdPurchaseRate(const QString& itemDescription, double rate);
// srno of the item's row in the store, 0 when none. Replaces ThirdRs. No handler.
double FndSubItmSrNo(const QString& itemCode);
// 1 when the date's month is the one after LastClosedMonth (January after December), else 0
// after a message. A text that is no date raises.
short ChkStoreMonth(const QString& dateText);

// ---- Fixed-asset item check ----

// False (after a message) when an active fixed-asset main item lacks its category, class or type.
// serial 0 and code "0" mean any.
bool FndFixItemDetail(qint64 serial, const QString& code, const QString& store);

// ---- Laboratory report query ----

// The SELECT of the laboratory report document; conditions (each starting " AND ") are appended
// after one blank. It only builds text: "?" placeholders in conditions take the caller's params.
QString GenLabRptQry(const QString& conditions);

// ---- Small form helpers and fixed lists ----

// 1 when the date lies in PeriodFrom..PeriodTo, else 0 (no message; the caller shows its own).
short ChkDateInPeriod(const QVariant& d);
QString KeepDigits(const QString& text);
void SetWhiteBack(QWidget* form, QWidget* frame);
// Today and now in the named date box, shown "dd-MMM-yyyy".
void SetDatePicker(QWidget* form, const QString& controlName);
// major.minor.revision of the program, without leading zeros.
QString FndVersion();
void SelAllText(QWidget* textBox);
// Hands the chosen account to the open accounts voucher entry (AcEntryForm), hides Ac_Fnd_Party.
void PutAcInVcEntry(const QString& mainId, const QString& controlId, const QString& subId, const QString& mainDesc,
                    const QString& controlDesc, const QString& subDesc);
// Reloads DiscForAllValue from the TempDiscForAll switch of mislenousN.
void FndDiscForAll();
void FillLabSpecTypes(QWidget* form, const QString& controlName);
void FillNumCombo(QWidget* form, const QString& controlName);
void FillVerifyOpt(QWidget* form, const QString& controlName);
// The ordinary voucher type (cash, or credit for a corporate client) and the site's own location.
// Both read "Tavk"; they are not the registry's application name, which happens to read the same.
inline const QString kVcTypeTavk = QStringLiteral("Tavk");
inline const QString kVcTypeBilled = QStringLiteral("Billed");
inline const QString kLocationTavk = QStringLiteral("Tavk");
// kVcTypeTavk and kVcTypeBilled.
void FillVcTypeList(QWidget* form, const QString& controlName);
// kLocationTavk and the two branch locations (settings::Site branch1, branch2).
void FillLocationList(QWidget* form, const QString& controlName);

}  // namespace core
