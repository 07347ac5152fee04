#include "users/RightsCheckBoxes.h"

#include <QCheckBox>
#include <QWidget>

#include "core/services/ErrorHandler.h"
#include "platform/runtime/Error.h"
#include "users/RightsStore.h"

namespace users {

QVariant TickLoginRights(const QString& login, QWidget* form) {
    core::resumeNext([&] {
        for (const QString& caption : LoginRightCaptions(login)) TickRightCheckBox(caption, form);
    });
    return QVariant();
}

QVariant TickRightCheckBox(const QString& caption, QWidget* form) {
    if (!form) throw rt::RuntimeError(91, "Object variable or With block variable not set");
    for (QCheckBox* box : form->findChildren<QCheckBox*>())
        if (box->text() == caption) box->setChecked(true);
    return QVariant();
}

}  // namespace users
