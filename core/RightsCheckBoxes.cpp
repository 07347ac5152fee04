#include "core/RightsCheckBoxes.h"

#include <QCheckBox>
#include <QWidget>

#include "core/ErrorHandler.h"
#include "core/Globals.h"
#include "platform/runtime/Runtime.h"

namespace core {

QVariant TickLoginRights(const QString& login, QWidget* form) {
    resumeNext([&] {
        data::Recordset rs;
        rs.Open("select * from loginrights where updLogin=?", MainConn, {login});
        while (!rs.eof()) {
            TickRightCheckBox(rt::CStr(rs.Fields("DisplayMnu")), form);
            rs.MoveNext();
        }
        rs.Close();
    });
    return QVariant();
}

QVariant TickRightCheckBox(const QString& caption, QWidget* form) {
    if (!form) throw rt::RuntimeError(91, "Object variable or With block variable not set");
    for (QCheckBox* box : form->findChildren<QCheckBox*>())
        if (box->text() == caption) box->setChecked(true);
    return QVariant();
}

}  // namespace core
