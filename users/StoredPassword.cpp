#include "users/StoredPassword.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStringList>

#include "core/startup/Globals.h"
#include "core/startup/PasswordScrambling.h"

namespace users {

namespace {

const QString kPrefix = QStringLiteral("$pbkdf2-sha256$");
constexpr int kRounds = 20000;
constexpr int kSaltBytes = 16;
constexpr int kKeyBytes = 32;
constexpr auto kB64 = QByteArray::Base64Encoding | QByteArray::OmitTrailingEquals;

// PBKDF2-HMAC-SHA256 of one block: the key is exactly one digest long.
QByteArray derive(const QString& plain, const QByteArray& salt, int rounds) {
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, plain.toUtf8());
    mac.addData(salt);
    mac.addData(QByteArray("\0\0\0\1", 4));
    QByteArray u = mac.result();
    QByteArray key = u;
    for (int i = 1; i < rounds; ++i) {
        mac.reset();
        mac.addData(u);
        u = mac.result();
        for (qsizetype j = 0; j < key.size(); ++j) key[j] = char(key[j] ^ u[j]);
    }
    return key;
}

bool sameBytes(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

bool hashMatches(const QString& stored, const QString& typed) {
    const QStringList parts = stored.mid(kPrefix.size()).split('$');
    if (parts.size() != 3) return false;
    bool ok = false;
    const int rounds = parts[0].toInt(&ok);
    if (!ok || rounds < 1 || rounds > 10'000'000) return false;
    const QByteArray salt = QByteArray::fromBase64(parts[1].toLatin1(), kB64);
    const QByteArray key = QByteArray::fromBase64(parts[2].toLatin1(), kB64);
    if (salt.isEmpty() || key.size() != kKeyBytes) return false;
    return sameBytes(derive(typed, salt, rounds), key);
}

}  // namespace

QString HashPwd(const QString& plain) {
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    return kPrefix + QString::number(kRounds) + '$' + QString::fromLatin1(salt.toBase64(kB64)) + '$' +
           QString::fromLatin1(derive(plain, salt, kRounds).toBase64(kB64));
}

bool IsHashedPwd(const QString& stored) { return stored.startsWith(kPrefix); }

QString NewStoredPwd(const QString& plain, const QString& column) {
    const QString hashed = HashPwd(plain);
    data::Recordset rs;
    rs.Open("SELECT CHARACTER_MAXIMUM_LENGTH FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() "
            "AND TABLE_NAME = 'login' AND COLUMN_NAME = ?",
            core::MainConn, {column});
    const QVariant width = rs.eof() ? QVariant() : rs.Fields(0);
    if (!width.isNull() && width.toLongLong() >= hashed.size()) return hashed;
    return core::EncodePwd(plain);
}

bool PwdMatches(const QVariant& stored, const QString& typed) {
    if (stored.isNull() || !stored.isValid()) return false;
    const QString text = stored.toString();
    if (IsHashedPwd(text)) return hashMatches(text, typed);
    try {
        return core::DecodePwd(text) == typed;
    } catch (const rt::RuntimeError&) {
        return false;
    }
}

}  // namespace users
