#pragma once
// The reversible digit encoding of the file enciphering tool. Each byte of a line becomes a group of
// three digits (its code, widened by a prefix when it has fewer digits), the groups are joined and the
// whole is reversed. Lines end at CR LF or CR (a lone LF is a byte of its line); each written line ends
// with CR LF. There is no key: this hides text from a glance and protects nothing.
#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace fileenc {

// The prefixes widen a two-digit code (kShortPrefix + code) and a one-digit code (kLongPrefix + code).
// Their first digits and 1 and 2 (three-digit codes) differ, so a group's first digit tells its kind.
inline constexpr char kShortPrefix = '3';
inline constexpr const char* kLongPrefix = "40";

QByteArray encodeLine(const QByteArray& line);
// nullopt when the line is not an encoded one (a length that is not a multiple of three, anything
// but digits, a group whose code is above 255).
std::optional<QByteArray> decodeLine(const QByteArray& line);

// Calls fn with each line of the file's bytes, without its end; false when reading fails.
bool forEachLine(const QString& path, const std::function<bool(const QByteArray& line)>& fn);

enum class Outcome { Done, NotEncoded, Failed };
// Rewrites the file, every line encoded (or decoded), through a fresh file in the same folder that
// replaces it in one step: a failure leaves the file as it was. A file without lines stays as it is.
// On Failed, error holds the description.
Outcome encodeFile(const QString& path, QString* error);
Outcome decodeFile(const QString& path, QString* error);

}  // namespace fileenc
