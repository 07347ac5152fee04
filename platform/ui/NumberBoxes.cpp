#include "platform/ui/NumberBoxes.h"

#include <QLineEdit>

#include "platform/ui/MsgBox.h"

namespace ui {

namespace {

std::optional<double> typedNumber(const QString& text, QWidget* focus, const QString& caption,
                                  const rt::NumberColumn& column, std::optional<double> emptyAs, const QString& title,
                                  const QString& after) {
    const rt::TypedNumber n = rt::ReadTypedNumber(text, column, emptyAs);
    if (n.ok()) return n.value;
    MsgBox(rt::TypedNumberRefusal(caption, text, n, column) + after, vbInformation, title);
    if (focus) focus->setFocus(Qt::OtherFocusReason);
    return std::nullopt;
}

}  // namespace

std::optional<double> SavedNumber(const QString& text, QWidget* focus, const QString& caption,
                                  const rt::NumberColumn& column, std::optional<double> emptyAs, const QString& title) {
    return typedNumber(text, focus, caption, column, emptyAs, title, QStringLiteral(" Nothing was saved."));
}

std::optional<double> SavedNumber(QLineEdit* box, const QString& caption, const rt::NumberColumn& column,
                                  std::optional<double> emptyAs, const QString& title) {
    return SavedNumber(box->text(), box, caption, column, emptyAs, title);
}

std::optional<double> LookupNumber(const QString& text, QWidget* focus, const QString& caption,
                                   const rt::NumberColumn& column, std::optional<double> emptyAs,
                                   const QString& title) {
    return typedNumber(text, focus, caption, column, emptyAs, title, QString());
}

std::optional<double> LookupNumber(QLineEdit* box, const QString& caption, const rt::NumberColumn& column,
                                   std::optional<double> emptyAs, const QString& title) {
    return LookupNumber(box->text(), box, caption, column, emptyAs, title);
}

bool NumberRefused(const QString& text, QWidget* focus, const QString& caption, const rt::NumberColumn& column,
                   const QString& title) {
    return !typedNumber(text, focus, caption, column, 0.0, title, QString());
}

bool NumberRefused(QLineEdit* box, const QString& caption, const rt::NumberColumn& column, const QString& title) {
    return NumberRefused(box->text(), box, caption, column, title);
}

}  // namespace ui
