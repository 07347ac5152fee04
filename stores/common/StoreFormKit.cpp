#include "stores/common/StoreFormKit.h"

#include <memory>

#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

#include "core/services/ServerTime.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormBase.h"
#include "platform/ui/NumberBoxes.h"
#include "platform/ui/Guard.h"

namespace stores {

namespace {
class LeaveWatch : public QObject {
public:
    LeaveWatch(ui::FormBase* form, QWidget* w, std::function<void()> fn) : QObject(w), form_(form), fn_(std::move(fn)) {
        w->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* ev) override {
        if (ev->type() == QEvent::FocusOut) form_->run(fn_);
        return false;
    }

private:
    ui::FormBase* form_;
    std::function<void()> fn_;
};
}  // namespace

void onLeave(ui::FormBase* form, QWidget* w, std::function<void()> fn) { new LeaveWatch(form, w, std::move(fn)); }

void serverDateOnLeave(ui::FormBase* form, QLineEdit* box) {
    ui::fitWidest(box, kStoredTimeSample);
    onLeave(form, box, [box] {
        const QString t = core::FndServerTime(box->text());
        if (t != box->text()) box->setText(t);
    });
}

QVariant boundNumber(const QString& text) {
    const rt::TypedNumber n = rt::ReadTypedNumber(text);
    if (!n.ok()) return QVariant();
    return n.value;
}

std::optional<qlonglong> typedKey(const QString& text) { return rt::TypedWholeNumber(text, rt::kIntColumn); }

bool keyRefused(const QString& text, QLineEdit* box, const QString& caption) {
    return ui::NumberRefused(text, box, caption, rt::kIntColumn, "Velkor");
}

std::optional<qlonglong> documentSerial(QLineEdit* box, const QString& caption, bool replacing) {
    if (!replacing) return box->text().toLongLong();
    const std::optional<double> tsr = ui::SavedNumber(box, caption, rt::kIntColumn);
    if (!tsr) return std::nullopt;
    return qlonglong(*tsr);
}

QLineEdit* textBox(QWidget* parent, const char* name, bool locked, int minWidth) {
    auto* b = new QLineEdit(parent);
    b->setObjectName(name);
    b->setReadOnly(locked);
    if (locked) b->setFocusPolicy(Qt::NoFocus);
    if (minWidth) b->setMinimumWidth(minWidth);
    return b;
}

int labelledRow(QWidget* parent, QGridLayout* g, int row, std::initializer_list<std::pair<const char*, QWidget*>> controls) {
    int c = 0;
    for (const auto& [caption, w] : controls) {
        g->addWidget(new QLabel(caption, parent), row, c);
        g->addWidget(w, row + 1, c++);
    }
    return c;
}

QComboBox* pickList(QWidget* parent, const char* name, int minWidth) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setMinimumWidth(minWidth);
    return c;
}

void onListChange(QComboBox* list, QObject* context, std::function<void()> fn) {
    auto shown = std::make_shared<QString>(ui::ComboText(list));
    auto check = [list, shown, fn] {
        if (ui::ComboText(list) == *shown) return;
        *shown = ui::ComboText(list);
        fn();
    };
    ui::connect(list, &QComboBox::editTextChanged, context, check);
    ui::connect(list, &QComboBox::currentIndexChanged, context, check);
    ui::connect(list, &QComboBox::activated, context, check);
}

QComboBox* editableList(QWidget* parent, const char* name, int minWidth) {
    QComboBox* c = pickList(parent, name, minWidth);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->completer()->setCaseSensitivity(Qt::CaseSensitive);
    return c;
}

namespace {
constexpr int kStoredRole = Qt::UserRole + 7;
}

void showStoredEntry(QComboBox* list, const QString& text) {
    int i = list->findText(text, Qt::MatchFixedString);
    if (i < 0 && !text.isEmpty()) {
        list->addItem(text);
        i = list->count() - 1;
        list->setItemData(i, true, kStoredRole);
    }
    list->setCurrentIndex(i);
}

void dropStoredEntries(QComboBox* list) {
    for (int i = list->count() - 1; i >= 0; --i)
        if (list->itemData(i, kStoredRole).toBool()) list->removeItem(i);
}

QPushButton* rowButton(QWidget* parent, QHBoxLayout* row, const char* name, const QString& caption) {
    auto* b = new ui::AMButton(caption, parent);
    b->setObjectName(name);
    row->addWidget(b);
    return b;
}

void paintViewOnly(QWidget* form) {
    form->setAutoFillBackground(true);
    QPalette p = form->palette();
    p.setColor(QPalette::Window, QColor(255, 0, 0));
    form->setPalette(p);
}

QString plainNumber(double d) { return QString::number(d, 'g', 15); }

QString cellText(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

bool isPlainNumber(const QString& text) {
    static const QRegularExpression plain(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)\\s*$"));
    return plain.match(text).hasMatch();
}

}  // namespace stores
