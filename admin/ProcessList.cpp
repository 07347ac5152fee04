#include "admin/ProcessList.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/services/ActivityLog.h"
#include "core/startup/DbConnect.h"
#include "core/services/ErrorHandler.h"
#include "admin/ProcessStore.h"
#include "core/startup/Globals.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MsgBox.h"

using core::OwnerKind;
using core::Proc;

namespace {

const QString kForm = "frmProcessList";
constexpr double kCleanLimit = 200;  // seconds in the current state; the connect's own limit is 300
constexpr int kUnknownThread = 1094;

// Widths of the old grid in twips, shown at 15 twips a pixel.
struct GridColumn {
    const char* heading;
    int twips;
    Qt::Alignment align;
};
const GridColumn kColumns[] = {
    {"Sr #", 500, Qt::AlignCenter},
    {"ID", 1000, Qt::AlignLeft | Qt::AlignVCenter},
    {"Command", 2000, Qt::AlignLeft | Qt::AlignVCenter},
    {"Time", 1000, Qt::AlignLeft | Qt::AlignTop},
    {"State", 2000, Qt::AlignLeft | Qt::AlignTop},
    {"Info", 4000, Qt::AlignLeft | Qt::AlignTop},
};


}  // namespace

ProcessList::ProcessList(QWidget* parent) : QDialog(parent) {
    setObjectName(kForm);
    setWindowTitle("PROCESS LIST");

    FGrid = new QTableWidget(this);
    FGrid->setObjectName("FGrid");
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->verticalHeader()->hide();
    lblTotal = new QLabel(this);
    lblTotal->setObjectName("lblTotal");

    auto button = [this](const char* name, const char* caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        return b;
    };
    Command1 = button("Command1", "CLEAN");
    Command2 = button("Command2", "Coment Update");
    Command3 = button("Command3", "Load Wrong Coments");
    Command5 = button("Command5", "Heading Update");
    Command6 = button("Command6", "Lab Det Update LabNo");
    Command7 = button("Command7", "Temp Update");
    ui::connect(Command1, &QPushButton::clicked, this, &ProcessList::Command1_Click);
    ui::connect(Command2, &QPushButton::clicked, this, &ProcessList::Command2_Click);
    ui::connect(Command3, &QPushButton::clicked, this, &ProcessList::Command3_Click);
    ui::connect(Command5, &QPushButton::clicked, this, &ProcessList::Command5_Click);
    ui::connect(Command6, &QPushButton::clicked, this, &ProcessList::Command6_Click);
    ui::connect(Command7, &QPushButton::clicked, this, &ProcessList::Command7_Click);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Command1, Command2, Command3, Command5, Command6, Command7}) buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(lblTotal);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FGrid);
    layout->addLayout(buttons);

    int width = 40;
    for (const GridColumn& c : kColumns) width += c.twips / 15;
    resize(width, 480);
    if (QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());

    LoadProcessList();
}

void ProcessList::GridHead() {
    listsProcesses_ = false;
    lblTotal->setText("");
    FGrid->clear();
    FGrid->setRowCount(0);
    FGrid->setColumnCount(int(std::size(kColumns)));
    QStringList headings;
    for (const GridColumn& c : kColumns) headings << c.heading;
    FGrid->setHorizontalHeaderLabels(headings);
    for (int i = 0; i < int(std::size(kColumns)); ++i) FGrid->setColumnWidth(i, kColumns[i].twips / 15);
}

void ProcessList::addRow(const QStringList& cells) {
    const int row = FGrid->rowCount();
    FGrid->insertRow(row);
    for (int col = 0; col < FGrid->columnCount(); ++col) {
        auto* item = new QTableWidgetItem(cells.value(col));
        item->setTextAlignment(kColumns[col].align);
        FGrid->setItem(row, col, item);
    }
}

void ProcessList::LoadProcessList() {
    Proc p("LoadProcessList", kForm, OwnerKind::Form);
    p.run(
        [&] {
            p.at(10);
            GridHead();
            p.at(20);
            const std::vector<admin::ServerProcess> processes = admin::ServerProcesses();
            p.at(30);
            for (const admin::ServerProcess& sp : processes) {
                QString time = sp.time;
                if (core::IdleClock* clock = core::idleClock())
                    time = QString::number(clock->idleSeconds(sp.id, rt::Val(time)));
                // The first process is numbered 1: the grid's rows so far, counting the heading row.
                addRow({QString::number(FGrid->rowCount() + 1), QString::number(sp.id), sp.command, time, sp.state,
                        sp.info});
            }
            p.at(40);
            lblTotal->setText(QString::number(FGrid->rowCount()));
            listsProcesses_ = true;
        },
        /*rollback=*/false);
}

void ProcessList::Command1_Click() {
    // The comment list has report numbers where process ids stand: never kill from it.
    if (!listsProcesses_) LoadProcessList();
    if (!listsProcesses_) return;
    Proc p("Command1_Click", kForm, OwnerKind::Form);
    const bool done = p.run(
        [&] {
            p.at(20);
            const int rows = FGrid->rowCount();
            p.at(30);
            for (int row = 0; row < rows; ++row) {
                p.at(40);
                const QTableWidgetItem* time = FGrid->item(row, 3);
                if (rt::Val(time ? time->text() : QString()) <= kCleanLimit) continue;
                p.at(50);
                const QTableWidgetItem* idItem = FGrid->item(row, 1);
                bool numeric = false;
                const qlonglong id = idItem ? idItem->text().toLongLong(&numeric) : 0;
                if (!numeric) continue;
                try {
                    admin::KillProcess(id);
                } catch (const data::DbError& e) {
                    // Ended since the list was read: it is gone, which is what was wanted, and the
                    // remaining processes must still be cleaned.
                    if (e.number() != kUnknownThread) throw;
                }
                p.at(70);
            }
            p.at(80);
        },
        /*rollback=*/false);
    if (!done) return;
    ui::MsgBox("Cleaning is Commpeted", ui::vbInformation, "Velkor");
    LoadProcessList();
}

void ProcessList::Command2_Click() {
    // Each statement is committed as it runs: what ran before a failure stays done.
    Proc p("Command2_Click", kForm, OwnerKind::Form);
    p.run(
        [&] {
            p.at(10);
            admin::ClearWrongReportComments();
            p.at(20);
            admin::ClearWrongLineComments();
            p.at(30);
            core::cEvent("Coments Clearace Done");
            p.at(40);
            ui::MsgBox("Done", ui::vbOKOnly);
        },
        /*rollback=*/false);
}

void ProcessList::Command3_Click() {
    Proc p("Command3_Click", kForm, OwnerKind::Form);
    p.run(
        [&] {
            p.at(10);
            GridHead();
            p.at(20);
            const std::vector<admin::WrongComment> rows = admin::WrongComments();
            p.at(30);
            for (const admin::WrongComment& w : rows)
                addRow({QString::number(FGrid->rowCount() + 1), w.reportId, w.service, w.labNo});
            p.at(40);
            ui::MsgBox("Loaded", ui::vbOKOnly);
        },
        /*rollback=*/false);
}

void ProcessList::Command5_Click() {
    Proc p("Command5_Click", kForm, OwnerKind::Form);
    p.run(
        [&] {
            p.at(10);
            admin::FillEmptyHeadings();
            p.at(20);
            core::cEvent("Heading Update");
            p.at(30);
            ui::MsgBox("Done", ui::vbOKOnly);
        },
        /*rollback=*/false);
}

void ProcessList::Command6_Click() {
    Proc p("Command6_Click", kForm, OwnerKind::Form);
    p.run(
        [&] {
            p.at(10);
            const QString reports = admin::LabReportCount();
            p.at(20);
            admin::CopyLabNumbersToLines();
            p.at(30);
            lblTotal->setText(reports);
            ui::MsgBox("Completed", ui::vbOKOnly);
        },
        /*rollback=*/false);
}

void ProcessList::Command7_Click() {
    // Each statement is committed as it runs: a failure stops the rest, and those before it stay done.
    Proc p("Command7_Click", kForm, OwnerKind::Form);
    p.run(
        [&] {
            int line = 20;
            for (int i = 0; i < admin::ServiceGroupRepairCount(); ++i) {
                p.at(line);
                p.at(line + 10);
                admin::RunServiceGroupRepair(i);
                line += 20;
            }
            p.at(120);
            core::cEvent("sub group : BLEEDING TIME = 1  : PT/INR = 2 ");
        },
        /*rollback=*/false);
}
