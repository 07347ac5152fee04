#pragma once
// Stored forms of login passwords (login.Pwd, login.Pwd2).
//
// Rows written by older versions hold the password through the reversible character shift of
// core::EncodePwd: nearly the secret itself. Every password this program writes is stored as a salted
// PBKDF2-HMAC-SHA256 hash instead, "$pbkdf2-sha256$<rounds>$<salt>$<key>"; both forms are read, so
// existing sites keep working and a row moves to the hash the next time its password is set. Nothing
// can turn a hash back into the password: forms may set a password, never show the stored one.
#include <QString>
#include <QVariant>

namespace users {

// A new salted hash of plain (a fresh salt every call).
QString HashPwd(const QString& plain);
bool IsHashedPwd(const QString& stored);

// The stored form to write into column (of table login) of the year database open on MainConn: the
// hash, or the old shift when that column is too narrow to hold a hash (a site's older table), so a
// write never truncates into a password nobody can type.
QString NewStoredPwd(const QString& plain, const QString& column = QStringLiteral("Pwd"));

// True when typed is the password stored as stored, in either form, compared exactly (case and blanks
// count). A NULL or missing stored value matches nothing, and neither does a stored text that the
// shift cannot turn back.
bool PwdMatches(const QVariant& stored, const QString& typed);

}  // namespace users
