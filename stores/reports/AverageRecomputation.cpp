#include "stores/reports/AverageRecomputation.h"

#include <QCoreApplication>
#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "core/services/ErrorHandler.h"
#include "core/startup/Globals.h"
#include "core/startup/Session.h"
#include "platform/data/Transaction.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"
#include "stores/reports/AverageStore.h"

namespace {
const QString kForm = QStringLiteral("STR_AverageUpdate");

template <class W>
W* placed(W* w, const char* name, int x, int y, int width, int height) {
    w->setObjectName(name);
    w->setGeometry(x, y, width, height);
    return w;
}
}  // namespace

AverageRecomputation::AverageRecomputation(QWidget* parent) : ui::FormBase(parent) {
    setObjectName(kForm);
    QFont f("Arial");
    f.setPointSize(9);
    setFont(f);
    setFixedSize(560, 150);
    lblMainUpdate = placed(new QLabel(this), "lblMainUpdate", 10, 8, 540, 22);
    LBLITEMUPDATE = placed(new QLabel(this), "LBLITEMUPDATE", 10, 34, 540, 22);
    auto* Label22 = placed(new QLabel("item Code", this), "Label22", 10, 80, 80, 24);
    txtItemCode = placed(new ui::TextBox(this), "txtItemCode", 95, 80, 200, 24);
    Command = placed(new QPushButton("Update", this), "Command", 310, 78, 110, 28);
    // The document date row lies below the window's edge, out of view but in the tab order.
    auto* Label1 = placed(new QLabel("Transcation No", this), "Label1", 10, 170, 100, 24);
    txtTranscationNo = placed(new ui::TextBox(this), "txtTranscationNo", 115, 170, 120, 24);
    txtDateOld = placed(new ui::TextBox(this), "txtDateOld", 115, 198, 120, 24);
    DtpDated = placed(new ui::DateBox(this), "DtpDated", 245, 170, 120, 24);
    cmdTransUpd = placed(new QPushButton("Update", this), "cmdTransUpd", 375, 168, 90, 28);
    (void)Label22;
    (void)Label1;
    setTabOrder(Command, txtItemCode);
    setTabOrder(txtItemCode, txtTranscationNo);
    setTabOrder(txtTranscationNo, cmdTransUpd);
    setTabOrder(cmdTransUpd, DtpDated);
    setTabOrder(DtpDated, txtDateOld);

    connect(Command, &QPushButton::clicked, this, [this] { Command_Click(); });
    connect(txtTranscationNo, &ui::TextBox::Change, this, [this] { txtDateOld->clear(); });
    txtTranscationNo->installEventFilter(this);
    // cmdTransUpd and DtpDated do nothing.
}

void AverageRecomputation::Form_Load() {
    lblMainUpdate->clear();
    LBLITEMUPDATE->clear();
    txtItemCode->clear();
    setCaption("Update Average");
    DtpDated->setValue(QDate::currentDate());
    Command->setFocus();
}

bool AverageRecomputation::eventFilter(QObject* obj, QEvent* ev) {
    // Every key looks up the number as it stood before the key.
    if (obj == txtTranscationNo && ev->type() == QEvent::KeyPress) {
        const QString before = txtTranscationNo->text();
        core::Proc p("txtTranscationNo_KeyPress", kForm, core::OwnerKind::Form);
        p.runShort([&] { FndOldDate(before); });
    }
    return ui::FormBase::eventFilter(obj, ev);
}

void AverageRecomputation::FndOldDate(const QString& number) {
    core::Proc p("FndOldDate", kForm, core::OwnerKind::Form);
    p.runShort([&] {
        txtDateOld->clear();
        const std::optional<qint64> tmn = rt::TypedWholeNumber(number);
        if (!tmn) return;
        const std::optional<QDateTime> date = stores::StoreDocumentDate(*tmn);
        if (date) txtDateOld->setText(rt::Format(*date, "dd-mmm-yy"));
    });
}

int AverageRecomputation::FndItemCount() { return stores::StoreItemCount(core::session().CurLoginTo.toUpper()); }

void AverageRecomputation::Command_Click() {
    core::Proc p("Command_Click", kForm, core::OwnerKind::Form);
    p.run([&] {
        p.at(10);
        if (core::session().YearOpen == 0) {
            ui::MsgBox("Voucher Can not Save in " + core::session().CurFYear, ui::vbCritical, "Velkor");
            return;
        }
        p.at(20);
        lblMainUpdate->clear();
        LBLITEMUPDATE->clear();
        int n = 1;
        const int c = FndItemCount();
        p.at(30);
        const std::vector<stores::AverageItem> items =
            stores::StoreItemsForAverage(core::session().CurLoginTo.toUpper(), txtItemCode->text());
        p.at(40);
        for (const stores::AverageItem& item : items) {
            lblMainUpdate->setText(QString::number(n) + " of " + QString::number(c) + " ..   Updating Item ID  " +
                                   QString::number(item.srno) + "  " + item.description);
            UpdateAverageWithALL(item.srno, item.openingQty, item.openingRate);
            ++n;
            // Between items, after the item's transaction has ended.
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
        }
        p.at(50);
        ui::MsgBox("Completed");
    });
}

bool AverageRecomputation::UpdateAverageWithALL(int srno, double openingQty, double openingRate) {
    core::Proc avg("UpdateAverageWithALL", kForm, core::OwnerKind::Form);
    core::Proc stock("UpdateStockWithAvg", kForm, core::OwnerKind::Form);
    // A transaction already open is its owner's: the failure goes on to it.
    const bool callers = core::MainConn.transactionPending();
    core::Proc* failing = &avg;
    try {
        {
            data::Transaction t(core::MainConn);
            avg.at(10);
            stores::ClearItemFigures(srno);
            avg.at(20);
            const double average =
                stores::WeightedAverage(openingQty, openingRate, stores::ItemReceipts(srno));
            avg.at(30);
            stores::WriteItemAverage(srno, average);
            failing = &stock;
            UpdateStockWithAvg(srno, average);
            t.commit();
        }
        return true;
    } catch (const rt::RuntimeError& e) {
        if (callers) throw;
        failing->standard(e, true);
    } catch (const std::exception& e) {
        if (callers) throw;
        failing->standard(rt::RuntimeError(-1, QString::fromLocal8Bit(e.what())), true);
    }
    return false;
}

void AverageRecomputation::UpdateStockWithAvg(int srno, double average) {
    LBLITEMUPDATE->clear();
    const stores::RunningPass pass = stores::WriteRunningStock(srno, average);
    if (pass.rows > 0)
        LBLITEMUPDATE->setText("UPDATING ITEM " + pass.lastDescription + " E #  " + QString::number(pass.rows));
}
