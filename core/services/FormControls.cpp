#include "core/services/FormControls.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

#include "platform/runtime/Error.h"

namespace core {

QWidget* Control(QWidget* form, const QString& name) {
    if (!form) throw rt::RuntimeError(91, "Object variable or With block variable not set");
    QWidget* w = form->findChild<QWidget*>(name);
    if (!w) throw rt::RuntimeError(730, "Control '" + name + "' not found");
    return w;
}

QString ControlText(QWidget* control) {
    if (auto* e = qobject_cast<QLineEdit*>(control)) return e->text();
    if (auto* l = qobject_cast<QLabel*>(control)) return l->text();
    if (auto* c = qobject_cast<QComboBox*>(control)) return c->currentText();
    if (auto* t = qobject_cast<QPlainTextEdit*>(control)) return t->toPlainText();
    if (auto* t = qobject_cast<QTextEdit*>(control)) return t->toPlainText();
    if (auto* d = qobject_cast<QDateTimeEdit*>(control)) return d->text();
    if (auto* b = qobject_cast<QAbstractButton*>(control)) return b->text();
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
