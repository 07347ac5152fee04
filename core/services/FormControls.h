#pragma once
// Controls of a form reached by their name, the way the shared procedures address any form that
// carries the controls they fill: text boxes, labels, lists and date boxes alike.
#include <QString>

class QWidget;

namespace core {

// The control named name among the form's children; raises 730 when the form has none of that name
// and 91 when there is no form.
QWidget* Control(QWidget* form, const QString& name);
// The text a user sees in a text box, label, list's edit box, button or date box; "" (never a null
// string) when it shows nothing.
QString ControlText(QWidget* control);
// Sets that text; raises 438 for a control that shows no text.
void SetControlText(QWidget* control, const QString& text);
void SetControlText(QWidget* form, const QString& name, const QString& text);

}  // namespace core
