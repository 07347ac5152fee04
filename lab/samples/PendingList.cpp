#include "lab/samples/PendingList.h"

#include <QApplication>
#include <QPushButton>
#include <QStyle>

#include "core/services/ErrorLog.h"
#include "platform/runtime/Error.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Guard.h"

namespace lab {

namespace {

using H = ui::FlexGrid;
constexpr int kTwipsPerPixel = 15;

}  // namespace

PendingList::PendingList(QWidget* host, PendingKind kind, QString formName)
    : QObject(host), host_(host), kind_(kind), form_(std::move(formName)) {
    Command = new QPushButton(host);
    Command->setObjectName("Command");
    Command->setIcon(QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    Command->setToolTip(kind == PendingKind::Samples ? "Pending samples" : "Pending results");
    ui::connect(Command, &QPushButton::clicked, this, [this] { Command_Click(); });

    GpendingLabNo = new H(host);
    GpendingLabNo->setObjectName("GpendingLabNo");
    GpendingLabNo->setVisible(false);
    head();
    if (kind == PendingKind::Samples)
        ui::connect(GpendingLabNo, &H::DblClick, this, [this] { pick(); });
    else
        ui::connect(GpendingLabNo, &H::Click, this, [this] { pick(); });
}

void PendingList::head() {
    GpendingLabNo->setHeadings({{"Sr #", 600, H::flexAlignCenterCenter},
                                {kind_ == PendingKind::Samples ? "TKN No" : "Lab No", 1500, H::flexAlignLeftCenter},
                                {"PatID ", 0, H::flexAlignLeftCenter},
                                {"Pat Name", 2000, H::flexAlignLeftCenter},
                                {"Dated ", 1500, H::flexAlignLeftCenter},
                                {"Service ", 2000, H::flexAlignLeftCenter}});
}

void PendingList::hide() {
    GpendingLabNo->setVisible(false);
    head();
}

void PendingList::Command_Click() {
    const bool samples = kind_ == PendingKind::Samples;
    int line = 10;
    try {
        const bool show = !GpendingLabNo->isVisible();
        GpendingLabNo->setVisible(show);
        if (samples) GpendingLabNo->setVisible(false);
        line = 20;
        head();
        if (!show) return;
        line = 30;
        if (samples) {
            // Below its button, which must stay free to hide the list again, and within the form.
            const int below = Command->parentWidget() ? Command->mapTo(host_, QPoint(0, Command->height())).y() + 4 : 0;
            const int top = qMax(720 / kTwipsPerPixel, below);
            const int left = 120 / kTwipsPerPixel;
            const int width = qMin(13695 / kTwipsPerPixel, qMax(300, host_->width() - 2 * left));
            const int height = qMax(160, host_->height() - top - 70);
            GpendingLabNo->setGeometry(left, top, width, height);
        }
        line = 40;
        const std::vector<PendingLine> found = PendingLines(kind_);
        line = 50;
        int sr = 1;
        for (const PendingLine& l : found) {
            GpendingLabNo->AddItem(
                QStringList{QString::number(sr), samples ? l.token : l.labNo, l.patientId, l.name, l.dated, l.service});
            ++sr;
        }
        line = 60;
        if (samples) GpendingLabNo->setVisible(true);
        GpendingLabNo->raise();
    } catch (const rt::RuntimeError& e) {
        const QString where = " in procedure Command_Click of Form " + form_;
        core::logAndShow(e, "Command_Click", line, form_,
                         samples ? "Line No " + QString::number(line) + "  %1" + where : "%1" + where);
    }
}

void PendingList::pick() {
    const int row = GpendingLabNo->Row();
    if (row < GpendingLabNo->FixedRows() || row >= GpendingLabNo->Rows()) return;
    const QString key = GpendingLabNo->TextMatrix(row, 1);
    if (key.isEmpty()) return;
    if (kind_ == PendingKind::Samples) {
        emit picked(key);
        return;
    }
    try {
        emit picked(key);
    } catch (const rt::RuntimeError& e) {
        core::logAndShow(e, "GpendingLabNo_Click", 10, form_, "%1 in procedure GpendingLabNo_Click of Form " + form_);
    }
}

}  // namespace lab
