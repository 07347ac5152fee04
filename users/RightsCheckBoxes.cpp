#include "users/RightsCheckBoxes.h"

#include <QCheckBox>
#include <QWidget>

#include "core/services/ErrorHandler.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Runtime.h"
#include "users/RightsStore.h"

namespace users {

QVariant TickLoginRights(const QString& login, QWidget* form) {
    QVariantList captions;
    core::resumeNext([&] { captions = LoginRightCaptions(login); });
    // Each row on its own: a row that fails (a NULL caption) is skipped and the next one still ticks.
    for (const QVariant& caption : captions) core::resumeNext([&] { TickRightCheckBox(rt::CStr(caption), form); });
    return QVariant();
}

QVariant TickRightCheckBox(const QString& caption, QWidget* form) {
    if (!form) throw rt::RuntimeError(91, "Object variable or With block variable not set");
    for (QCheckBox* box : form->findChildren<QCheckBox*>())
        if (box->text() == caption) box->setChecked(true);
    return QVariant();
}

}  // namespace users
