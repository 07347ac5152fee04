#include "admin/FileEncoding.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>

namespace fileenc {

QByteArray encodeLine(const QByteArray& line) {
    QByteArray digits;
    digits.reserve(line.size() * 3);
    for (const char ch : line) {
        const int code = static_cast<unsigned char>(ch);
        const QByteArray n = QByteArray::number(code);
        if (n.size() == 2) digits += kShortPrefix;
        else if (n.size() == 1) digits += kLongPrefix;
        digits += n;
    }
    std::reverse(digits.begin(), digits.end());
    return digits;
}

std::optional<QByteArray> decodeLine(const QByteArray& line) {
    if (line.size() % 3 != 0) return std::nullopt;
    QByteArray digits = line;
    std::reverse(digits.begin(), digits.end());
    QByteArray out;
    out.reserve(digits.size() / 3);
    for (qsizetype i = 0; i < digits.size(); i += 3) {
        const char a = digits[i], b = digits[i + 1], c = digits[i + 2];
        if (!std::isdigit(static_cast<unsigned char>(a)) || !std::isdigit(static_cast<unsigned char>(b)) ||
            !std::isdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
        int code;
        if (a == kShortPrefix) code = (b - '0') * 10 + (c - '0');
        else if (a == kLongPrefix[0]) code = c - '0';
        else code = (a - '0') * 100 + (b - '0') * 10 + (c - '0');
        if (code > 255) return std::nullopt;
        out += char(code);
    }
    return out;
}

bool forEachLine(const QString& path, const std::function<bool(const QByteArray&)>& fn) {
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) return false;
    QByteArray line;
    bool pendingCr = false;  // a CR seen at the end of the last chunk: a following LF belongs to it
    while (true) {
        const QByteArray chunk = in.read(64 * 1024);
        if (chunk.isEmpty()) break;
        for (const char ch : chunk) {
            if (pendingCr) {
                pendingCr = false;
                if (ch == '\n') continue;
            }
            if (ch == '\r') {
                if (!fn(line)) return true;
                line.clear();
                pendingCr = true;
                continue;
            }
            line += ch;
        }
    }
    if (in.error() != QFileDevice::NoError) return false;
    if (!line.isEmpty()) fn(line);
    return true;
}

namespace {

Outcome rewrite(const QString& path, QString* error, bool encode) {
    auto fail = [&](const QString& what) {
        if (error) *error = what;
        return Outcome::Failed;
    };
    if (!QFile::exists(path)) return fail("File not found");
    if (!encode) {
        bool encoded = true;
        if (!forEachLine(path, [&](const QByteArray& l) { return encoded = decodeLine(l).has_value(); }))
            return fail("Permission denied");
        if (!encoded) return Outcome::NotEncoded;
    }
    QSaveFile out(path);
    bool any = false, written = true;
    const bool read = forEachLine(path, [&](const QByteArray& l) {
        if (!any && !out.open(QIODevice::WriteOnly)) return written = false;
        any = true;
        const QByteArray text = encode ? encodeLine(l) : *decodeLine(l);
        written = out.write(text) == text.size() && out.write("\r\n", 2) == 2;
        return written;
    });
    if (!read) return fail("Permission denied");
    if (!any && written) return Outcome::Done;  // nothing to rewrite
    if (!written || !out.commit()) return fail(out.errorString().isEmpty() ? "Permission denied" : out.errorString());
    return Outcome::Done;
}

}  // namespace

Outcome encodeFile(const QString& path, QString* error) { return rewrite(path, error, true); }
Outcome decodeFile(const QString& path, QString* error) { return rewrite(path, error, false); }

}  // namespace fileenc
