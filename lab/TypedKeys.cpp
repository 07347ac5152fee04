#include "lab/TypedKeys.h"

#include <QLineEdit>

#include "platform/ui/MsgBox.h"

namespace lab {

std::optional<double> PrintedNumber(QLineEdit* box, const QString& caption) {
    const QString text = box->text();
    const rt::TypedNumber n = rt::ReadTypedNumber(text, rt::kIntColumn, 0.0);
    if (n.ok()) return n.value;
    ui::MsgBox(rt::TypedNumberRefusal(caption, text, n, rt::kIntColumn) + QStringLiteral(" Nothing was printed."),
               ui::vbInformation);
    box->setFocus(Qt::OtherFocusReason);
    return std::nullopt;
}

}  // namespace lab
