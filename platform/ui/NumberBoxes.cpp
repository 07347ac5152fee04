#include "platform/ui/NumberBoxes.h"

#include <QLineEdit>

#include "platform/ui/MsgBox.h"

namespace ui {

QString NumberRefusal(const QString& caption, const QString& text, const rt::NumberColumn& column,
                      std::optional<double> emptyAs) {
    const rt::TypedNumber n = rt::ReadTypedNumber(text, column, emptyAs);
    if (n.ok()) return QString();
    return rt::TypedNumberRefusal(caption, text, n, column) + QStringLiteral(" Nothing was saved.");
}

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

QString CellCaption(const QString& column, int line) { return column + " of line " + QString::number(line); }

std::optional<double> SavedCellNumber(const QString& text, int line, const QString& column,
                                      const rt::NumberColumn& numbers, std::optional<double> emptyAs,
                                      const QString& title) {
    return SavedNumber(text, nullptr, CellCaption(column, line), numbers, emptyAs, title);
}

}  // namespace ui
