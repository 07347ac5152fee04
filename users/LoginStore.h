#pragma once
// The statements on the login rows and the venues a login may sign in to, for the login, password and
// account forms. Every function runs on MainConn (the year database); failures are raised to the caller.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

class QWidget;

namespace users {

// What the login checks a typed password against: the first login row of a name.
struct LoginPasswords {
    QVariant pwd, pwd2;  // stored forms; NULL matches nothing
    QVariant dept;
};

// A login's marks as the account form shows them.
struct LoginAccount {
    QVariant disabled;  // Dsable as stored
    QVariant madeOn;    // Edate as stored
    QVariant vcBilled, vcBilledMultiple, vcCash;
};

// A new login row.
struct NewLogin {
    qlonglong key = 0;
    QString name;
    QString storedPwd;
    QString madeOn;
    QString madeBy;
};

// The marks an account update writes.
struct LoginMarks {
    int disabled = 0;
    int vcBilled = 0, vcBilledMultiple = 0, vcCash = 0;
};

class LoginStore {
public:
    // True when name may sign in to venue (both compared upper-cased).
    static bool MayLoginTo(const QString& name, const QString& venue);
    // The TempDiscForAll row's value, or nothing when there is no such row.
    static std::optional<QVariant> TempDiscForAll();
    static void AddTempDiscForAll();
    static std::optional<LoginPasswords> Passwords(const QString& name);
    // Every stored password of the rows of that name.
    static QList<QVariant> StoredPasswords(const QString& name);
    static void SetPassword(const QString& name, const QString& storedPwd);
    // Where the login signed in last (LoginOn); "-" frees the mark.
    static void SetSignedInAt(const QString& name, const QString& computer);

    // The largest Logid; -1 for an empty table.
    static double MaxLoginId();
    static bool NameInUse(const QString& name);
    static void Add(const NewLogin& login);
    static std::optional<LoginAccount> Account(const QString& name);
    static void SetMarks(const QString& name, const LoginMarks& marks);

    // The names (vENU) of the active venues (loginto, Dsable 0) in the order read, as stored: a NULL
    // name stays NULL, so that the form meets it at its own row, after the rows before it.
    static QVariantList ActiveVenues();
    // Fills the list with the active venues through core::FillCombo (a failure stops the filling
    // silently).
    static void FillActiveVenues(QWidget* form, const QString& list);
    // The venues (LoginTo) stored for a login, its name compared upper-cased, in the order read, as
    // stored (a NULL stays NULL).
    static QVariantList VenuesOf(const QString& name);
    static void AddVenue(const QString& name, const QString& venue);
    static void RemoveVenues(const QString& name);
    // One row per venue, all under save number srNo; one statement.
    static void AddVenues(const QString& name, const QStringList& venues, int srNo);

    // Makes document typNo printable as an original again.
    static void EnableOriginalPrint(double typNo);
};

}  // namespace users
