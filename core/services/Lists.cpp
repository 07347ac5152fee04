#include "core/services/Lists.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QSignalBlocker>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

#include "core/services/ErrorHandler.h"
#include "core/services/FormControls.h"
#include "core/startup/Globals.h"
#include "platform/data/ServerProbe.h"
#include "platform/runtime/Runtime.h"
#include "platform/settings/SiteSettings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormBase.h"
#include "platform/ui/Guard.h"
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

// ---- lists the server's absence left empty ----
//
// A fill that fails because the server cannot be reached is kept, per list (a later fill of the list
// replaces it, a good one drops it), and done again as soon as the server answers: noticed by a look
// at the server from the event loop while a fill waits, before the form's next handler runs, when the
// user enters or opens a waiting list, or once a statement has a session again. Meanwhile the form
// says once that its lists wait for the server.

namespace {

struct PendingFill {
    QPointer<QWidget> form;
    QPointer<QWidget> list;
    QString table, displayField, condition;
    double itemDataCol = 1000;
    bool keepCase = false;
    QVariantList params;
    std::vector<std::function<void()>> after;  // what the form did to the list after the fill
};

std::vector<PendingFill>& pendingFills() {
    static std::vector<PendingFill> fills;
    return fills;
}

// The forms told that their lists wait for the server, until those lists are filled.
QList<QPointer<QWidget>>& toldForms() {
    static QList<QPointer<QWidget>> forms;
    return forms;
}

const QString kListsAway = QStringLiteral(
    "The database server cannot be reached, so the lists of this window are empty. They are filled again as soon "
    "as the server is back.");

void purge() {
    std::erase_if(pendingFills(), [](const PendingFill& p) { return !p.form || !p.list; });
    toldForms().removeIf([](const QPointer<QWidget>& f) { return f.isNull(); });
}

PendingFill* pendingOf(const QWidget* list) {
    for (PendingFill& p : pendingFills())
        if (p.list == list) return &p;
    return nullptr;
}

bool hasPending(const QWidget* form) {
    purge();
    for (const PendingFill& p : pendingFills())
        if (p.form == form) return true;
    return false;
}

void watchList(QWidget* list);
void unwatchList(QWidget* list);
void watchServer();

// The list is as its last fill left it: nothing waits for the server any more.
void settled(QWidget* form, QWidget* list) {
    if (pendingFills().empty() && toldForms().isEmpty()) return;
    if (pendingOf(list)) unwatchList(list);
    std::erase_if(pendingFills(), [list](const PendingFill& p) { return p.list == list; });
    if (!hasPending(form)) toldForms().removeAll(QPointer<QWidget>(form));
}

void installHooks();

void awaitServer(PendingFill fill) {
    installHooks();
    QWidget* form = fill.form;
    QWidget* list = fill.list;
    if (PendingFill* p = pendingOf(fill.list)) *p = std::move(fill);
    else pendingFills().push_back(std::move(fill));
    watchList(list);
    watchServer();
    if (toldForms().contains(QPointer<QWidget>(form))) return;
    toldForms() << QPointer<QWidget>(form);
    ui::MsgBox(kListsAway, ui::vbExclamation);
}

// What a list shows besides its entries from the server: the entries the form added, the choice, a
// typed text.
struct ListState {
    QStringList texts;
    QVariantList data;
    QString chosen;
    bool hasChoice = false;
    QString typed;
};

ListState stateOf(QWidget* w) {
    ListState s;
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        for (int i = 0; i < c->count(); ++i) {
            s.texts << c->itemText(i);
            s.data << c->itemData(i, Qt::UserRole);
        }
        s.hasChoice = c->currentIndex() >= 0;
        s.chosen = c->currentText();
        if (c->isEditable()) s.typed = c->currentText();
    } else if (auto* l = qobject_cast<QListWidget*>(w)) {
        for (int i = 0; i < l->count(); ++i) {
            s.texts << l->item(i)->text();
            s.data << l->item(i)->data(Qt::UserRole);
        }
        s.hasChoice = l->currentRow() >= 0;
        if (s.hasChoice) s.chosen = l->currentItem()->text();
    }
    return s;
}

void restore(QWidget* w, const ListState& s) {
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        c->setCurrentIndex(s.hasChoice ? c->findText(s.chosen, Qt::MatchExactly) : -1);
        if (c->isEditable() && c->currentText() != s.typed) c->setEditText(s.typed);
    } else if (auto* l = qobject_cast<QListWidget*>(w)) {
        int row = -1;
        for (int i = 0; s.hasChoice && i < l->count() && row < 0; ++i)
            if (l->item(i)->text() == s.chosen) row = i;
        l->setCurrentRow(row);
    }
}

// The fill done again; what the form put into the list meanwhile stays. Raises when the statement fails.
void refill(const PendingFill& p) {
    QWidget* list = p.list;
    ListRows rows(p.displayField, p.itemDataCol, p.keepCase);
    MainConn.Query("select * from " + p.table + p.condition, p.params, rows);
    const QSignalBlocker hold(list);
    auto* combo = qobject_cast<QComboBox*>(list);
    const QSignalBlocker holdTyping(combo ? static_cast<QObject*>(combo->lineEdit()) : nullptr);
    const ListState kept = stateOf(list);
    clearList(list);
    addEntries(list, rows.texts, rows.data);
    QStringList extra;
    QVariantList extraData;
    for (qsizetype i = 0; i < kept.texts.size(); ++i) {
        if (rows.texts.contains(kept.texts[i])) continue;
        extra << kept.texts[i];
        extraData << kept.data[i];
    }
    addEntries(list, extra, extraData);
    restore(list, kept);
    for (const std::function<void()>& step : p.after) step();
}

// Every fill of the form that waits for the server, done again while the server answers.
void refillForm(QWidget* form) {
    std::vector<QPointer<QWidget>> lists;
    for (const PendingFill& p : pendingFills())
        if (p.form == form) lists.push_back(p.list);
    for (const QPointer<QWidget>& list : lists) {
        const PendingFill* p = list ? pendingOf(list) : nullptr;
        if (!p) continue;
        const PendingFill fill = *p;
        try {
            refill(fill);
        } catch (const rt::RuntimeError& e) {
            if (Proc::isOutage(e)) return;  // still away: the others wait as well
        } catch (const std::exception&) {
        }
        // Filled, or failed otherwise: left as a fill that failed so is left.
        if (list) settled(form, list);
    }
    if (!hasPending(form)) toldForms().removeAll(QPointer<QWidget>(form));
}

// Before a handler of a form runs: its lists first, so its next save finds them full.
void beforeHandler(QWidget* form, bool command) {
    // A new action of the user may try the server again at once, though a try has just gone unanswered.
    MainConn.allowTries();
    if (!MainConn.isOpen() || MainConn.transactionPending() || !hasPending(form)) return;
    // A keystroke does not wait on a connect attempt while the server is away; a command tries.
    if (!MainConn.linked() && !command) return;
    refillForm(form);
}

// Once a statement has a session again, the lists are filled as soon as the program is idle, so a
// list is full before the user picks from it.
bool g_refillPosted = false;

bool mayRefill();
bool refillAll();

void refillWhenIdle() {
    g_refillPosted = false;
    if (!mayRefill() || !MainConn.linked()) return;
    refillAll();
}

// Whether a refill may run now: never inside a handler (a message box it waits on included) or while
// a transaction of the main connection is open.
bool mayRefill() { return !ui::insideHandler() && MainConn.isOpen() && !MainConn.transactionPending(); }

// Every waiting fill of every form, done again now; true when none waits any more.
bool refillAll() {
    purge();
    QList<QPointer<QWidget>> forms;
    for (const PendingFill& p : pendingFills())
        if (!forms.contains(p.form)) forms << p.form;
    for (const QPointer<QWidget>& form : forms) {
        if (form) refillForm(form);
        if (!MainConn.linked()) break;  // away again: one try is enough for all
    }
    purge();
    return pendingFills().empty();
}

// While a fill waits, a look at the server every kLookMs from the event loop (ServerProbe: no wait for
// a server that is away, hung or out of reach), and the waiting lists filled through the main
// connection as soon as it greets. A greeting that the refill then finds no server behind makes the
// looks rarer, so a server that greets but takes no session is not knocked at over and over. Nothing
// is looked at while no fill waits.
class ServerWatch : public QObject {
public:
    static constexpr int kLookMs = 500;
    static constexpr int kDueMs = 3000;       // a greeting this old no longer says the server is there
    static constexpr int kMostPauseMs = 30000;

    ServerWatch() {
        tick_.setInterval(kLookMs);
        connect(&tick_, &QTimer::timeout, this, &ServerWatch::onTick);
        connect(&probe_, &data::ServerProbe::answered, this, &ServerWatch::onAnswered);
    }

    void watch() {
        if (!tick_.isActive()) tick_.start();
    }
    void watchList(QWidget* list) {
        if (!list) return;
        list->installEventFilter(this);
        for (QWidget* part : partsOf(list)) part->installEventFilter(this);
    }
    void unwatchList(QWidget* list) {
        if (!list) return;
        list->removeEventFilter(this);
        for (QWidget* part : partsOf(list)) part->removeEventFilter(this);
    }

protected:
    // Entering or opening a waiting list tries the server at once, as a command does.
    bool eventFilter(QObject* watched, QEvent* e) override {
        switch (e->type()) {
            case QEvent::FocusIn:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                break;
            case QEvent::KeyPress:
                if (!opensList(watched, static_cast<QKeyEvent*>(e))) return false;
                break;
            default:
                return false;
        }
        QWidget* w = qobject_cast<QWidget*>(watched);
        const PendingFill* p = nullptr;
        for (QWidget* at = w; at && !p; at = at->parentWidget()) p = pendingOf(at);
        if (!p || !mayRefill()) return false;
        const QPointer<QWidget> form = p->form;
        MainConn.allowTries();
        refillForm(form);
        if (pendingFills().empty()) stop();
        return false;
    }

private:
    // The widgets of a list that take the user's clicks and keys besides the list itself.
    static QList<QWidget*> partsOf(QWidget* list) {
        QList<QWidget*> parts;
        if (auto* c = qobject_cast<QComboBox*>(list)) {
            if (c->lineEdit()) parts << c->lineEdit();
        } else if (auto* l = qobject_cast<QListWidget*>(list)) {
            parts << l->viewport();
        }
        return parts;
    }
    // The keys that drop a list down.
    static bool opensList(QObject* watched, const QKeyEvent* k) {
        QComboBox* c = qobject_cast<QComboBox*>(watched);
        if (!c && watched->parent()) c = qobject_cast<QComboBox*>(watched->parent());
        if (!c) return false;
        const bool alt = k->modifiers() & Qt::AltModifier;
        return k->key() == Qt::Key_F4 || (alt && (k->key() == Qt::Key_Down || k->key() == Qt::Key_Up)) ||
               (!c->isEditable() && k->key() == Qt::Key_Space);
    }

    void stop() {
        tick_.stop();
        probe_.cancel();
        answered_.invalidate();
        pause_ = 0;
    }

    void onTick() {
        purge();
        if (pendingFills().empty()) return stop();
        if (!mayRefill()) return;  // looked at again once the handler or the transaction is over
        if (answered_.isValid() && answered_.elapsed() < kDueMs) return refill();
        if (MainConn.linked()) return refill();  // a statement has a session again meanwhile
        if (probe_.busy() || (resume_.isValid() && resume_.elapsed() < pause_)) return;
        probe_.start(MainConn.params());
    }

    void onAnswered(bool up) {
        if (!up) return;
        answered_.start();
        if (mayRefill()) refill();
    }

    void refill() {
        answered_.invalidate();
        MainConn.allowTries();
        if (refillAll()) return stop();
        if (MainConn.linked()) return;  // filled what could be; the rest failed otherwise
        pause_ = pause_ == 0 ? 2 * kLookMs : std::min(2 * pause_, kMostPauseMs);
        resume_.start();
    }

    QTimer tick_;
    data::ServerProbe probe_;
    QElapsedTimer answered_;  // the server greeted and a refill is due
    QElapsedTimer resume_;    // since the last refill found no server behind a greeting
    int pause_ = 0;           // how long no look follows it
};

ServerWatch* serverWatch() {
    static QPointer<ServerWatch> watch;
    QCoreApplication* app = QCoreApplication::instance();
    if (!watch && app && app->thread() == QThread::currentThread()) {
        watch = new ServerWatch;
        watch->setParent(app);
    }
    return watch;
}

void watchServer() {
    if (ServerWatch* w = serverWatch()) w->watch();
}
void watchList(QWidget* list) {
    if (ServerWatch* w = serverWatch()) w->watchList(list);
}
void unwatchList(QWidget* list) {
    if (ServerWatch* w = serverWatch()) w->unwatchList(list);
}

void onRelink(data::Connection& conn) {
    if (&conn != &MainConn || g_refillPosted || pendingFills().empty()) return;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || app->thread() != QThread::currentThread()) return;
    g_refillPosted = true;
    QTimer::singleShot(0, app, refillWhenIdle);
}

void installHooks() {
    static const bool installed = [] {
        ui::setHandlerEntryHook(beforeHandler);
        data::setRelinkHook(onRelink);
        return true;
    }();
    (void)installed;
}

// Every action of the user may try the server again (Connection::allowTries): the hooks are there
// from the start, not only once a list waits.
[[maybe_unused]] const bool g_hooks = (installHooks(), true);

}  // namespace

void FillCombo(QWidget* form, const QString& controlName, const QString& table, const QString& displayField,
               double itemDataCol, const QString& condition, bool keepCase, const QVariantList& params) {
    QWidget* list = nullptr;
    try {
        list = Control(form, controlName);
        {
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
        }
        settled(form, list);
    } catch (const rt::RuntimeError& e) {
        // Otherwise silent, as ever: the list stays as far as it got.
        if (!list) return;
        if (Proc::isOutage(e)) awaitServer({form, list, table, displayField, condition, itemDataCol, keepCase, params, {}});
        else settled(form, list);
    } catch (const std::exception&) {
        if (list) settled(form, list);
    }
}

void AfterRefill(QWidget* form, const QString& controlName, std::function<void()> step) {
    const QWidget* list = form ? form->findChild<QWidget*>(controlName) : nullptr;
    if (PendingFill* p = list ? pendingOf(list) : nullptr) p->after.push_back(std::move(step));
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
