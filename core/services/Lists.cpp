#include "core/services/Lists.h"

#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>
#include <QWidget>

#include "core/services/ErrorHandler.h"
#include "core/services/FormControls.h"
#include "core/startup/Globals.h"
#include "platform/runtime/Runtime.h"
#include "platform/settings/SiteSettings.h"
#include "platform/ui/FormBase.h"
#include "platform/ui/MsgBox.h"

namespace core {

namespace {

// The list controls the forms fill: a combo box or a list box.
void clearList(QWidget* w) {
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->clear();
    if (auto* l = qobject_cast<QListWidget*>(w)) return l->clear();
    throw rt::RuntimeError(438, "Object doesn't support this property or method");
}

int addListItem(QWidget* w, const QString& text) {
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        c->addItem(text);
        return c->count() - 1;
    }
    if (auto* l = qobject_cast<QListWidget*>(w)) {
        l->addItem(text);
        return l->count() - 1;
    }
    throw rt::RuntimeError(438, "Object doesn't support this property or method");
}

void setItemData(QWidget* w, int index, qint32 value) {
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->setItemData(index, value, Qt::UserRole);
    if (auto* l = qobject_cast<QListWidget*>(w)) return l->item(index)->setData(Qt::UserRole, value);
}

// No entry chosen after a fill, as the old lists were left.
void unselect(QWidget* w) {
    if (auto* c = qobject_cast<QComboBox*>(w)) c->setCurrentIndex(-1);
}

// A fixed list: emptied and filled; a failure shows "<description>  <number>  ".
void fillFixed(QWidget* form, const QString& controlName, const QStringList& items) {
    try {
        QWidget* list = Control(form, controlName);
        const QSignalBlocker hold(list);
        clearList(list);
        for (const QString& item : items) addListItem(list, item);
        unselect(list);
    } catch (const rt::RuntimeError& e) {
        ui::MsgBox(e.description() + "  " + QString::number(e.number()) + "  ", ui::vbOKOnly);
    }
}

}  // namespace

void FillCombo(QWidget* form, const QString& controlName, const QString& table, const QString& displayField,
               double itemDataCol, const QString& condition, bool keepCase, const QVariantList& params) {
    resumeNext([&] {
        QWidget* list = Control(form, controlName);
        const QSignalBlocker hold(list);
        clearList(list);
        data::Recordset rs;
        rs.Open("select * from " + table + condition, MainConn, params);
        // Unselect whatever happens below: the entries added so far stay.
        struct Unselect {
            QWidget* w;
            ~Unselect() { unselect(w); }
        } leaveUnselected{list};
        while (!rs.eof()) {
            const QVariant shown = rs.Fields(displayField);
            if (shown.isNull()) rt::raise(rt::err::InvalidUseOfNull);
            const QString text = rt::CStr(shown);
            const int index = addListItem(list, keepCase ? text : text.toUpper());
            if (itemDataCol != 1000) setItemData(list, index, rt::CLng(rs.Fields(int(itemDataCol))));
            rs.MoveNext();
        }
        rs.Close();
    });
}

qint32 ListItemData(QWidget* list, int index) {
    if (auto* c = qobject_cast<QComboBox*>(list)) return c->itemData(index, Qt::UserRole).toInt();
    if (auto* l = qobject_cast<QListWidget*>(list)) {
        QListWidgetItem* item = l->item(index);
        return item ? item->data(Qt::UserRole).toInt() : 0;
    }
    return 0;
}

void FillSrvGroups(QWidget* form, const QString& controlName) {
    try {
        QWidget* list = Control(form, controlName);
        const QSignalBlocker hold(list);
        clearList(list);
        addListItem(list, QString("General").toUpper());
        addListItem(list, QString("lab tests").toUpper());
        unselect(list);
    } catch (const rt::RuntimeError& e) {
        ui::FormBase::showError(e);
    }
}

void FillGroupSrv(QWidget* form, const QString& controlName, const QString& group) {
    try {
        QWidget* list = Control(form, controlName);
        {
            const QSignalBlocker hold(list);
            clearList(list);
        }
        // Only the capitalised group matches, as the group list shows it.
        if (group == QString("General").toUpper())
            FillCombo(form, "cmbService", "B_Service", "S_Name", 0, " where Dsable= 0", false);
    } catch (const rt::RuntimeError& e) {
        ui::FormBase::showError(e);
    }
}

void FillLabSpecTypes(QWidget* form, const QString& controlName) {
    fillFixed(form, controlName, {"Sample Require", "CarryOut", "Report", "Category"});
}

void FillNumCombo(QWidget* form, const QString& controlName) {
    QStringList numbers;
    for (int i = 0; i <= 100; ++i) numbers << QString::number(i);
    fillFixed(form, controlName, numbers);
}

void FillVerifyOpt(QWidget* form, const QString& controlName) { fillFixed(form, controlName, {"Verify", "Verify & Print"}); }

void FillAssetCodeTypes(QWidget* form, const QString& controlName) {
    fillFixed(form, controlName, {"Unit Code", "Floor Code", "Room Code", "Asset Category"});
}

void FillVcTypeList(QWidget* form, const QString& controlName) {
    fillFixed(form, controlName, {kVcTypeTavk, kVcTypeBilled});
}

void FillLocationList(QWidget* form, const QString& controlName) {
    const settings::Site& site = settings::site();
    fillFixed(form, controlName, {kLocationTavk, site.branch1, site.branch2});
}

}  // namespace core
