// The voucher counter's auto voucher: the services of an earlier token listed in the "Auto Voucher"
// frame, its header choices copied into the lists, and "&Make" entering those services as a new
// voucher at today's rates for the patient now chosen.
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPushButton>

#include "core/services/ErrorHandler.h"
#include "outdoor/VoucherCounter.h"
#include "outdoor/VoucherStore.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NumberBoxes.h"

namespace {

const QString kForm = QStringLiteral("Form1");

// The frame's sizes in twips (15 to a pixel): open, and collapsed.
constexpr int kTwipsPerPixel = 15;
constexpr int kOpenWidth = 5535 / kTwipsPerPixel;
constexpr int kOpenHeight = 2055 / kTwipsPerPixel;
constexpr int kCollapsed = 1000 / kTwipsPerPixel;

constexpr int kInvalidPropertyValue = 380;

const QString kViewingRefusal =
    QStringLiteral("A saved voucher is shown. Press New or Clear before you make a voucher from a token");

// A stored text put into a box: NULL fails, as the old boxes did.
QString storedText(const QVariant& v) {
    if (v.isNull()) rt::raise(rt::err::InvalidUseOfNull);
    return rt::CStr(v);
}

// A list set to a stored text: NULL, or a text that is no entry (a corporate client disabled since),
// fails.
void setListTo(QComboBox* list, const QVariant& stored) {
    if (!ui::SetComboText(list, storedText(stored)))
        throw rt::RuntimeError(kInvalidPropertyValue, QStringLiteral("Invalid property value"));
}

// Clicks on the frame itself (not on its controls).
class FrameClicks : public QObject {
public:
    FrameClicks(QWidget* frame, std::function<void()> fn) : QObject(frame), fn_(std::move(fn)) {
        frame->installEventFilter(this);
    }
    bool eventFilter(QObject* obj, QEvent* ev) override {
        if (ev->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(ev)->button() == Qt::LeftButton &&
            obj == parent())
            fn_();
        return false;
    }

private:
    std::function<void()> fn_;
};

}  // namespace

void VoucherCounter::wireAutoVoucher() {
    new FrameClicks(frmAutoVc, guarded([this] { frmAutoVc_Click(); }));
    onEnter(txtATokenNo, [this] { txtATokenNo_KeyPress(13); });
    connect(cmdAMake, &QPushButton::clicked, this, guarded([this] { cmdAMake_Click(); }));
}

void VoucherCounter::frmAutoVc_Click() {
    if (frmAutoVc->width() == kOpenWidth) frmAutoVc->setFixedSize(kCollapsed, kCollapsed);
    else frmAutoVc->setFixedSize(kOpenWidth, kOpenHeight);
}

void VoucherCounter::txtATokenNo_KeyPress(int KeyAscii) {
    if (KeyAscii != 13) return;
    AGridHead();
    // A serial that is no whole number (a token typed with its "TKN-", "1,5") is refused naming the
    // box; an empty box lists nothing.
    if (ui::NumberRefused(txtATokenNo, "Token No", rt::kIntColumn, "Velkor")) return;
    FndTokenItems();
}

void VoucherCounter::FndTokenItems() {
    core::Proc p("FndTokenItems", kForm, core::OwnerKind::Form);
    p.run([&] {
        p.at(10);
        // The serial as typed, a whole number: a token typed with its "TKN-", or "1,5", finds nothing
        // (never the voucher of its leading digits).
        const std::optional<qint64> serial = rt::TypedWholeNumber(txtATokenNo->text(), rt::kIntColumn);
        std::optional<outdoor::VoucherChoices> choices;
        if (serial) choices = outdoor::ChoicesOfVoucher(*serial);
        p.at(20);
        if (choices) {
            setListTo(cmbPatCondition, choices->condition);
            setListTo(cmbDiseases, choices->disease);
            if (!choices->marketingOfficer.isNull() && !rt::CStr(choices->marketingOfficer).isEmpty())
                setListTo(cmbMarketingOff, choices->marketingOfficer);
            setListTo(CmbCorporates, choices->corporate);
            txtBilledVcNo->setText(storedText(choices->billedNo));
            setListTo(cmbLocation, choices->location);
            setListTo(cmbVcType, choices->type);
        }
        p.at(30);
        const QList<outdoor::ServiceOfLine> lines =
            serial ? outdoor::ServicesOfVoucher(*serial) : QList<outdoor::ServiceOfLine>();
        p.at(40);
        for (const outdoor::ServiceOfLine& l : lines) {
            AServiceGrid->AddItem(QStringList{QString::number(AServiceGrid->Rows()), l.srvType, l.service});
            tokenLines_ << l;
        }
        p.at(50);
        cmdAMake->setFocus(Qt::OtherFocusReason);
    });
}

void VoucherCounter::cmdAMake_Click() {
    core::Proc p("cmdAMake_Click", kForm, core::OwnerKind::Form);
    p.run([&] {
        // A voucher shown by browsing is saved already: its lines must not go into a new one.
        if (!cmdSAVE->isEnabled()) {
            ui::MsgBox(kViewingRefusal, ui::vbInformation, "Velkor");
            return;
        }
        p.at(10);
        // A serial refused makes no voucher.
        if (ui::NumberRefused(txtATokenNo, "Token No", rt::kIntColumn, "Velkor")) return;
        txtATokenNo_KeyPress(13);
        p.at(20);
        // Chosen as a cashier chooses them: the type refills the services, the service takes its
        // rate now and the corporate percent; one trial each.
        const QList<outdoor::ServiceOfLine> lines = tokenLines_;
        for (const outdoor::ServiceOfLine& l : lines) {
            const int typeBefore = ui::ListIndex(CmbSrvType);
            setListTo(CmbSrvType, l.srvType);
            if (ui::ListIndex(CmbSrvType) == typeBefore) CmbSrvType_Click();
            const int serviceBefore = ui::ListIndex(cmbService);
            setListTo(cmbService, l.service);
            if (ui::ListIndex(cmbService) == serviceBefore) cmbService_Click();
            txtTrails->setText("1");
            txtTrails_KeyPress(13);
            QApplication::processEvents();
        }
        p.at(30);
        CmdSave_Click();
    });
}
