#pragma once
// The refusal of a new document whose number is that of the stored document the form shows: written
// under the next number it would be a second copy of that document, moving its stock once more.
#include <QString>

#include "platform/runtime/Error.h"

namespace stores {

class DocumentShownIsStored : public rt::RuntimeError {
public:
    // kind: "voucher", "requisition", "demand", "goods received note", "return note", "transfer".
    DocumentShownIsStored(const QString& kind, qint64 number)
        : rt::RuntimeError(rt::err::InvalidCall, "The " + kind + " shown, number " + QString::number(number) +
                                                     ", is already saved; press Clear to enter a new one") {}
};

}  // namespace stores
