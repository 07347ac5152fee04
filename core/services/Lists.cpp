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
#include "platform/ui/Controls.h"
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

// The entries of a fill, in one step (ui::AddItems).
void addEntries(QWidget* w, const QStringList& texts, const QVariantList& data = {}) {
    if (auto* c = qobject_cast<QComboBox*>(w)) return ui::AddItems(c, texts, data);
    if (auto* l = qobject_cast<QListWidget*>(w)) return ui::AddItems(l, texts, data);
    throw rt::RuntimeError(438, "Object doesn't support this property or method");
}

// The rows of a list's statement as entries: the shown column's texts and, when asked, each row's
// item data, taken as the rows come. The first row that cannot be an entry (a NULL text, a missing
// column) ends the list, and so does item data that is no number, after its entry: the entries
// before stay, as a fill entry by entry left them.
class ListRows : public data::RowSink {
public:
    ListRows(const QString& displayField, double itemDataCol, bool keepCase)
        : field_(displayField), dataCol_(int(itemDataCol)), withData_(itemDataCol != 1000), keepCase_(keepCase) {}
    void begin(const QStringList& columns, int rows) override {
        texts.clear();
        data.clear();
        stopped_ = false;
        shown_ = -1;
        for (int i = 0; i < columns.size() && shown_ < 0; ++i)
            if (columns[i].compare(field_, Qt::CaseInsensitive) == 0) shown_ = i;
        if (rows > 0) texts.reserve(rows);
    }
    void row(QVariantList& values) override {
        if (stopped_) return;
        if (shown_ < 0 || values[shown_].isNull()) {
            stopped_ = true;
            return;
        }
        const QString text = rt::CStr(values[shown_]);
        texts << (keepCase_ ? text : text.toUpper());
        if (!withData_) return;
        if (dataCol_ < 0 || dataCol_ >= values.size()) {
            stopped_ = true;
            return;
        }
        try {
            data << QVariant(rt::CLng(values[dataCol_]));
        } catch (const std::exception&) {
            stopped_ = true;
        }
    }
    QStringList texts;
    QVariantList data;  // with data asked for: one per entry, but for an entry whose data failed

private:
    QString field_;
    int dataCol_;
    bool withData_;
    bool keepCase_;
    int shown_ = -1;
    bool stopped_ = false;
};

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
        addEntries(list, items);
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
        // Unselect whatever happens below: the entries added stay.
        struct Unselect {
            QWidget* w;
            ~Unselect() { unselect(w); }
        } leaveUnselected{list};
        ListRows rows(displayField, itemDataCol, keepCase);
        MainConn.Query("select * from " + table + condition, params, rows);
        addEntries(list, rows.texts, rows.data);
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
        addEntries(list, {QString("General").toUpper(), QString("lab tests").toUpper()});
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
