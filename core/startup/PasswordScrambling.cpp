#include "core/startup/PasswordScrambling.h"

#include "platform/runtime/Error.h"

namespace core {

namespace {
// The fixed shift of the stored-password scrambling; every workstation must use the same one.
constexpr int kPwdShift = 3;

QString shifted(const QString& text, int by) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const int code = c.unicode() + by;
        if (c.unicode() > 255 || code < 0 || code > 255) rt::raise(rt::err::InvalidCall);
        out += QChar(code);
    }
    return out;
}
}  // namespace

QString EncodePwd(const QString& text) { return shifted(text, kPwdShift); }
QString DecodePwd(const QString& text) { return shifted(text, -kPwdShift); }

}  // namespace core
