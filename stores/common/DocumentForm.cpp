#include "stores/common/DocumentForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "core/services/ServerTime.h"
#include "core/startup/Session.h"
#include "platform/runtime/Error.h"
#include "platform/ui/FormBase.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Controls.h"
#include "stores/common/StoreFormKit.h"

namespace stores {

QLineEdit* bannerBox(QWidget* parent) {
    QLineEdit* b = textBox(parent, "FrmHead", true, 600);
    QFont f = b->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    b->setFont(f);
    return b;
}

HeaderBand buildHeaderBand(QWidget* parent, QGridLayout* g, QWidget* date, bool stepping) {
    HeaderBand h;
    h.txtRecptNo = textBox(parent, "txtRecptNo");
    h.txtRecSrnO = textBox(parent, "txtRecSrnO");
    h.txtRefrence = textBox(parent, "txtRefrence", false, 200);
    h.CmbDepts = pickList(parent, "CmbDepts");
    h.txtComnts = textBox(parent, "txtComnts", false, 320);
    h.AMButton6 = h.AMButton7 = nullptr;
    if (stepping) {
        h.AMButton6 = new ui::AMButton("<<", parent);
        h.AMButton6->setObjectName("AMButton6");
        h.AMButton7 = new ui::AMButton(">>", parent);
        h.AMButton7->setObjectName("AMButton7");
    }
    auto label = [&](const char* t, int r, int c) { g->addWidget(new QLabel(t, parent), r, c); };
    label("Receipt No", 0, 0);
    auto* nos = new QHBoxLayout;
    nos->addWidget(h.txtRecptNo);
    nos->addWidget(h.txtRecSrnO);
    g->addLayout(nos, 0, 1);
    label("Date", 0, 2);
    g->addWidget(date, 0, 3);
    label("Reference", 0, 4);
    g->addWidget(h.txtRefrence, 0, 5);
    if (stepping) {
        auto* steps = new QHBoxLayout;
        steps->addWidget(h.AMButton6);
        steps->addWidget(h.AMButton7);
        g->addLayout(steps, 0, 6);
    }
    label("Deptartment", 1, 0);
    g->addWidget(h.CmbDepts, 1, 1);
    label("Comments", 1, 2);
    g->addWidget(h.txtComnts, 1, 3, 1, 3);
    return h;
}

void bandEnterRoad(ui::FormBase* form, const HeaderBand& h, QWidget* date) {
    form->onEnter(date, [r = h.txtRefrence] { r->setFocus(); });
    form->onEnter(h.txtRefrence, [d = h.CmbDepts] { d->setFocus(); });
    form->onEnter(h.CmbDepts, [c = h.txtComnts] { c->setFocus(); });
}

void dateTextOnLeave(ui::FormBase* form, QLineEdit* box) {
    ui::fitWidest(box, kStoredTimeSample);
    onLeave(form, box, [box] {
        QString t;
        try {
            t = core::FndServerTime(box->text());
        } catch (const rt::RuntimeError& e) {
            if (e.number() != rt::err::TypeMismatch) throw;
            return;
        }
        if (t != box->text()) box->setText(t);
    });
}

DocumentHeader headerFromBand(const HeaderBand& b, const QString& type) {
    DocumentHeader h;
    h.tmn = b.txtRecptNo->text().toLongLong();
    h.tsr = b.txtRecSrnO->text().toLongLong();
    h.type = type;
    h.store = core::session().CurLoginTo;
    h.reference = b.txtRefrence->text();
    h.supplier = ui::ComboText(b.CmbDepts);
    h.comments = b.txtComnts->text();
    h.by = core::session().CurUser;
    return h;
}

bool stepNumber(QLineEdit* box, const QString& type, bool previous) {
    const QString& store = core::session().CurLoginTo;
    // The box's number is a key: "1,5" or "2.5" holds none and steps as an empty box does.
    const std::optional<qlonglong> key = typedKey(box->text());
    std::optional<double> from;
    if (key && *key != -1) from = double(*key);
    const double number = previous ? PreviousDocument(type, store, from) : NextDocument(type, store, from);
    box->setText(QString::number(qlonglong(number)));
    return key.has_value();
}

std::optional<double> documentNumber(const QString& box) {
    const std::optional<qlonglong> key = typedKey(box);
    if (!key || *key == 0) return std::nullopt;
    return double(*key);
}

void showNumbers(QLineEdit* number, QLineEdit* serial, const DocumentNumbers& written) {
    number->setText(QString::number(written.tmn));
    serial->setText(QString::number(written.tsr));
}

DocumentLine documentLine(const QStringList& c) {
    DocumentLine l;
    l.code = c.value(1);
    l.itemType = c.value(2);
    l.description = c.value(3);
    l.unit = c.value(4);
    l.perPack = c.value(5);
    l.salePrice = c.value(6);
    l.purPrice = c.value(7);
    l.stock = c.value(8);
    l.quantity = c.value(9);
    l.serialNo = c.value(10);
    l.remark = c.value(11);
    return l;
}

}  // namespace stores
