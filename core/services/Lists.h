#pragma once
// Filling the lists of the forms (a QComboBox or QListWidget found by objectName): from a table,
// and the fixed lists.
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>

class QWidget;

namespace core {

// Fills the list with displayField of "select * from " + table + condition (condition empty or
// starting with a blank), upper-cased unless keepCase. Each entry's item data (Qt::UserRole) is the
// row's column at position itemDataCol, or none when itemDataCol is 1000. The list's own signals
// are held while it fills, and no entry is left selected. Stops silently at the first failure; but
// a list left empty because the server cannot be reached is filled again once it is back (before the
// form's next handler runs, or when a statement has a session again), keeping what the form put into
// it meanwhile (its own entries, the choice, a typed text), and the form says so once.
void FillCombo(QWidget* form, const QString& controlName, const QString& table, const QString& displayField,
               double itemDataCol, const QString& condition, bool keepCase = false,
               const QVariantList& params = {});
// What the form does to a list right after filling it (sorting it, a choice of its own), done again
// after that refill; nothing when the list's last fill went through.
void AfterRefill(QWidget* form, const QString& controlName, std::function<void()> step);
// The item data of an entry of a list filled above; 0 when it carries none.
qint32 ListItemData(QWidget* list, int index);
// "GENERAL" and "LAB TESTS".
void FillSrvGroups(QWidget* form, const QString& controlName);
// Empties the named list; for "GENERAL" fills cmbService with the live services.
void FillGroupSrv(QWidget* form, const QString& controlName, const QString& group);

void FillLabSpecTypes(QWidget* form, const QString& controlName);
void FillNumCombo(QWidget* form, const QString& controlName);
void FillVerifyOpt(QWidget* form, const QString& controlName);
// The kinds of the earlier asset code list: "Unit Code", "Floor Code", "Room Code", "Asset Category".
void FillAssetCodeTypes(QWidget* form, const QString& controlName);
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
