#include "accounts/archived/ArchivedBookFrame.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include "accounts/archived/ArchivedBookStore.h"
#include "core/services/ActivityLog.h"
#include "core/startup/Session.h"
#include "platform/data/Data.h"
#include "platform/runtime/Error.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormBase.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"

namespace accounts {

namespace {

QLineEdit* box(QWidget* parent, const char* name, int width) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setFixedWidth(width);
    return e;
}

void refusedInUse() { ui::MsgBox(kBookInUse, ui::vbOKOnly | ui::vbInformation, "Velkor"); }

}  // namespace

ArchivedBookFrame::ArchivedBookFrame(ui::FormBase* form, const BookFrameNames& names, QWidget* parent)
    : QGroupBox(parent), form_(form), n_(names) {
    setObjectName(QString("Frame") + names.tag);
    layout_ = new QGridLayout(this);
    label_ = box(this, names.bookLabel, 200);
    label_->setReadOnly(true);
    label_->setAlignment(Qt::AlignCenter);
    QFont bold = label_->font();
    bold.setBold(true);
    label_->setFont(bold);
    search_ = box(this, names.search, 260);
    searchButton_ = new ui::AMButton("Find A/c", this);
    searchButton_->setObjectName(names.searchButton);
    grid_ = new ui::FlexGrid(this);
    grid_->setObjectName(names.grid);
    grid_->setMinimumSize(560, 300);
    for (int i = 0; i < 3; ++i) codes_[i] = box(this, names.codes[i], i == 2 ? 70 : 50);
    ledgerButton_ = new ui::AMButton("Show Ledger", this);
    ledgerButton_->setObjectName(names.ledgerButton);
    ledgerCounter_ = new QLabel("0", this);
    ledgerCounter_->setObjectName(names.ledgerCounter);
    trialButton_ = new ui::AMButton("Show Trail", this);
    trialButton_->setObjectName(names.trialButton);
    trialCounter_ = new QLabel("0", this);
    trialCounter_->setObjectName(names.trialCounter);

    layout_->addWidget(label_, 0, 0, 1, 4, Qt::AlignHCenter);
    layout_->addWidget(new QLabel("Find Account", this), 1, 0);
    layout_->addWidget(search_, 1, 1, 1, 2);
    layout_->addWidget(searchButton_, 1, 3);
    layout_->addWidget(grid_, 2, 0, 1, 4);
    auto* codes = new QHBoxLayout;
    for (QLineEdit* c : codes_) codes->addWidget(c);
    codes->addStretch(1);
    layout_->addLayout(codes, 3, 0, 1, 2);
    layout_->addWidget(ledgerButton_, 3, 2);
    layout_->addWidget(ledgerCounter_, 3, 3);
    layout_->addWidget(trialButton_, 4, 2);
    layout_->addWidget(trialCounter_, 4, 3);
    layout_->setColumnStretch(1, 1);

    connect(searchButton_, &QPushButton::clicked, form_, form_->guarded([this] { FndAc(); }));
    form_->onEnter(search_, [this] { FndAc(); });
    connect(grid_, &ui::FlexGrid::DblClick, form_, form_->guarded([this] { pickAccount(); }));
    connect(ledgerButton_, &QPushButton::clicked, form_, form_->guarded([this] { ShowLedger(); }));
    connect(trialButton_, &QPushButton::clicked, form_, form_->guarded([this] { ShowTrail(); }));
    Gridhead();
}

void ArchivedBookFrame::addButtonRow(QWidget* a, QWidget* b) {
    layout_->addWidget(a, 5, 2);
    layout_->addWidget(b, 5, 3);
}

void ArchivedBookFrame::showConnection() {
    label_->setText(QString(n_.years) + (bookConnection(n_.tag).isOpen() ? " Conected" : " Not Conected"));
}

void ArchivedBookFrame::Gridhead() {
    using G = ui::FlexGrid;
    grid_->setHeadings({{"Sr #", 700, G::flexAlignCenterCenter},
                        {" Main", 700, G::flexAlignLeftCenter},
                        {"Control", 700, G::flexAlignLeftCenter},
                        {"Sub Id", 700, G::flexAlignLeftCenter},
                        {"Name", 6000, G::flexAlignLeftCenter}});
}

void ArchivedBookFrame::FndAc() {
    Gridhead();
    try {
        const QList<ArchivedAccount> found = ArchivedBookStore(n_.tag).findAccounts(search_->text());
        int n = 1;
        for (const ArchivedAccount& a : found)
            grid_->AddItem(QStringList{QString::number(n++), a.main, a.control, a.sub, a.name});
    } catch (const rt::RuntimeError& e) {
        ui::MsgBox(e.description(), ui::vbOKOnly);
    }
}

void ArchivedBookFrame::pickAccount() {
    const int row = grid_->Row();
    if (row < 1 || row >= grid_->Rows()) return;
    setCodes(grid_->TextMatrix(row, 1), grid_->TextMatrix(row, 2), grid_->TextMatrix(row, 3));
    ledgerButton_->click();
}

void ArchivedBookFrame::setCodes(const QString& main, const QString& control, const QString& sub) {
    codes_[0]->setText(main);
    codes_[1]->setText(control);
    codes_[2]->setText(sub);
}

void ArchivedBookFrame::setLedgerCounter(const QString& text) { ledgerCounter_->setText(text); }

QString ArchivedBookFrame::code(int i) const { return codes_[i]->text(); }

void ArchivedBookFrame::setBusy(bool busy) {
    for (QWidget* w : {static_cast<QWidget*>(searchButton_), static_cast<QWidget*>(ledgerButton_),
                       static_cast<QWidget*>(trialButton_), static_cast<QWidget*>(search_)})
        w->setEnabled(!busy);
}

void ArchivedBookFrame::ShowLedger() {
    setBusy(true);
    ledgerCounter_->setText("0");
    try {
        const ArchivedBookStore book(n_.tag);
        // Held until the viewer has read the rows.
        const ArchivedBookStore::RunLock lock(book);
        const int lines = book.buildLedger(code(0), code(1), code(2));
        ledgerCounter_->setText(QString::number(lines));
        core::session().OldRptTitle = n_.ledgerTitle;
        core::session().OldBookYear = n_.tag;
        core::cEvent(QString(n_.tag) + " Ledger View - " + code(0) + "-" + code(1) + "-" + code(2));
        ui::FormRegistry::open("Ac_Other_Ledger");
    } catch (const ArchivedBookStore::BookInUse&) {
        refusedInUse();
    } catch (const rt::RuntimeError& e) {
        ui::MsgBox(e.description(), ui::vbOKOnly);
    }
    setBusy(false);
}

void ArchivedBookFrame::ShowTrail() {
    setBusy(true);
    trialCounter_->setText("0");
    try {
        const ArchivedBookStore book(n_.tag);
        const ArchivedBookStore::RunLock lock(book);
        const TrialBalanceCounts n = book.runTrialBalance();
        trialCounter_->setText(QString::number(n.controlCodes));
        core::session().OldBookYear = n_.tag;
        const QString activity = QString(n_.tag) + " Trail View ";
        if (n_.logTrialBeforeViewer) core::cEvent(activity);
        QPointer<QWidget> viewer = ui::FormRegistry::open("Ac_Rpt_TrailBalanceOTH");
        if (!n_.logTrialBeforeViewer) {
            if (viewer) connect(viewer, &QObject::destroyed, [activity] { core::cEvent(activity); });
            else core::cEvent(activity);
        }
    } catch (const ArchivedBookStore::BookInUse&) {
        refusedInUse();
    } catch (const rt::RuntimeError& e) {
        ui::MsgBox(e.description(), ui::vbOKOnly);
    }
    setBusy(false);
}

}  // namespace accounts
