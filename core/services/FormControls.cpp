#include "core/services/FormControls.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QWidget>
#include <utility>

#include "platform/runtime/Error.h"
#include "platform/ui/Controls.h"

namespace core {

QWidget* Control(QWidget* form, const QString& name) {
    if (!form) throw rt::RuntimeError(91, "Object variable or With block variable not set");
    // A form's lists and boxes are looked up by name on every clearing: a search through all its
    // controls each time. The control found is kept, and taken again only while it is still alive,
    // still called so and still on that form.
    static QHash<std::pair<const QWidget*, QString>, QPointer<QWidget>> found;
    const std::pair<const QWidget*, QString> key{form, name};
    if (const auto it = found.constFind(key); it != found.constEnd())
        if (QWidget* w = it->data(); w && w->objectName() == name && form->isAncestorOf(w)) return w;
    QWidget* w = form->findChild<QWidget*>(name);
    if (!w) throw rt::RuntimeError(730, "Control '" + name + "' not found");
    if (found.size() >= 4096) found.clear();
    found.insert(key, w);
    return w;
}

QString ControlText(QWidget* control) {
    // Never a null string: an empty control gives "", stored as an empty text.
    if (auto* e = qobject_cast<QLineEdit*>(control)) return ui::TextOrEmpty(e->text());
    if (auto* l = qobject_cast<QLabel*>(control)) return ui::LabelText(l);
    if (auto* c = qobject_cast<QComboBox*>(control)) return ui::ComboText(c);
    if (auto* t = qobject_cast<QPlainTextEdit*>(control)) return ui::TextOrEmpty(t->toPlainText());
    if (auto* t = qobject_cast<QTextEdit*>(control)) return ui::TextOrEmpty(t->toPlainText());
    if (auto* d = qobject_cast<QDateTimeEdit*>(control)) return ui::TextOrEmpty(d->text());
    if (auto* b = qobject_cast<QAbstractButton*>(control)) return ui::TextOrEmpty(b->text());
    throw rt::RuntimeError(438, "Object doesn't support this property or method");
}

void SetControlText(QWidget* control, const QString& text) {
    if (auto* e = qobject_cast<QLineEdit*>(control)) return e->setText(text);
    if (auto* l = qobject_cast<QLabel*>(control)) return l->setText(text);
    if (auto* c = qobject_cast<QComboBox*>(control)) {
        if (c->isEditable()) return c->setEditText(text);
        return c->setCurrentIndex(c->findText(text, Qt::MatchFixedString));
    }
    if (auto* t = qobject_cast<QPlainTextEdit*>(control)) return t->setPlainText(text);
    if (auto* t = qobject_cast<QTextEdit*>(control)) return t->setPlainText(text);
    if (auto* b = qobject_cast<QAbstractButton*>(control)) return b->setText(text);
    throw rt::RuntimeError(438, "Object doesn't support this property or method");
}

void SetControlText(QWidget* form, const QString& name, const QString& text) {
    SetControlText(Control(form, name), text);
}

}  // namespace core
