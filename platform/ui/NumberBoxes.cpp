#include "platform/ui/NumberBoxes.h"

#include <QLineEdit>

#include "platform/ui/MsgBox.h"

namespace ui {

std::optional<double> SavedNumber(const QString& text, QWidget* focus, const QString& caption,
                                  const rt::NumberColumn& column, std::optional<double> emptyAs, const QString& title) {
    const rt::TypedNumber n = rt::ReadTypedNumber(text, column, emptyAs);
    if (n.ok()) return n.value;
    MsgBox(rt::TypedNumberRefusal(caption, text, n, column) + QStringLiteral(" Nothing was saved."), vbInformation,
           title);
    if (focus) focus->setFocus(Qt::OtherFocusReason);
    return std::nullopt;
}

std::optional<double> SavedNumber(QLineEdit* box, const QString& caption, const rt::NumberColumn& column,
                                  std::optional<double> emptyAs, const QString& title) {
    return SavedNumber(box->text(), box, caption, column, emptyAs, title);
}

std::optional<double> EnteredNumber(QLineEdit* box, const QString& caption, const rt::NumberColumn& column,
                                    std::optional<double> emptyAs, const QString& title) {
    const rt::TypedNumber n = rt::ReadTypedNumber(box->text(), column, emptyAs);
    if (n.ok()) return n.value;
    MsgBox(rt::TypedNumberRefusal(caption, box->text(), n, column), vbInformation, title);
    box->setFocus(Qt::OtherFocusReason);
    return std::nullopt;
}

}  // namespace ui
