#include "users/LoginVenues.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/services/ErrorHandler.h"
#include "core/startup/Globals.h"
#include "core/services/Lists.h"
#include "platform/data/Transaction.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"
#include "users/LoginPicker.h"
#include "users/LoginStore.h"
#include "users/RightsStore.h"

using core::MainConn;

namespace {

constexpr int kTwipsPerPixel = 15;
int px(int twips) { return twips / kTwipsPerPixel; }

// The boxes stand in columns (twips, inside the frame), the first one step below where the designed
// template box stood.
constexpr int kTemplateLeft = 240, kTemplateTop = 240;
constexpr int kStep = 250, kBoxWidth = 4335, kBoxHeight = 255, kColumnTop = 650, kFrameHeight = 5400;

}  // namespace

LoginVenues::LoginVenues(QWidget* parent) : ui::FormBase(parent) {
    setObjectName("L_Logins_To_Upd");
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    CmbLogin = users::AddLoginPicker(this, top);
    CmdFind = new ui::AMButton("Find", this);
    CmdFind->setObjectName("CmdFind");
    top->addWidget(CmdFind);
    top->addStretch(1);
    outer->addLayout(top);
    Label1 = new QLabel("Login Nmae", this);
    Label1->setObjectName("Label1");
    outer->addWidget(Label1);

    auto* scroll = new QScrollArea(this);
    frameMenu = new QFrame;
    frameMenu->setObjectName("frameMenu");
    frameMenu->setFrameShape(QFrame::StyledPanel);
    frameMenu->setFixedSize(px(kTemplateLeft + 2 * kBoxWidth), px(kFrameHeight));
    scroll->setWidget(frameMenu);
    scroll->setMinimumSize(frameMenu->width() + 24, qMin(frameMenu->height() + 8, 420));
    outer->addWidget(scroll, 1);

    auto* foot = new QHBoxLayout;
    foot->addStretch(1);
    Command1 = new ui::AMButton("Update Login To", this);
    Command1->setObjectName("Command1");
    foot->addWidget(Command1);
    outer->addLayout(foot);

    users::OnLoginPicked(this, CmbLogin, [this] {
        ClearChkBoxes();
        LdLoginTo();
    });
    connect(CmdFind, &QPushButton::clicked, this, guarded([this] { LdLoginTo(); }));
    connect(Command1, &QPushButton::clicked, this, guarded([this] { SaveLoginTo(); }));
}

void LoginVenues::Form_Load() {
    users::FillLoginPicker(this);
    LoadChkBox();
    setCaption("Update Login To");
}

void LoginVenues::LoadChkBox() {
    try {
        // Row by row: a venue that cannot be shown (no name) ends the building there, and the boxes
        // built before it stay.
        for (const QVariant& stored : users::LoginStore::ActiveVenues()) {
            const QString venue = rt::CStr(stored);
            int left = kTemplateLeft, top = kTemplateTop + kStep;
            if (!chkmenu_.isEmpty()) {
                const QRect before = chkmenu_.last()->property("twips").toRect();
                left = before.left();
                top = before.top() + kStep;
                if (top + kBoxHeight > kFrameHeight - 100) {
                    left += kBoxWidth;
                    top = kColumnTop;
                }
            }
            const int index = chkmenu_.size() + 1;
            auto* box = new QCheckBox(venue, frameMenu);
            box->setObjectName(ui::arrayName("chkmenu", index));
            box->setProperty("Index", index);
            box->setProperty("twips", QRect(left, top, kBoxWidth, kBoxHeight));
            box->setGeometry(px(left), px(top), px(kBoxWidth) - 4, px(kBoxHeight) + 2);
            box->show();
            chkmenu_.append(box);
            if (px(left + 2 * kBoxWidth) > frameMenu->width())
                frameMenu->setFixedWidth(px(left + kBoxWidth + kTemplateLeft));
        }
    } catch (const rt::RuntimeError& e) {
        showError(e);
    }
}

void LoginVenues::ClearChkBoxes() {
    for (QCheckBox* box : chkmenu_) box->setChecked(false);
    Label1->clear();
}

void LoginVenues::LdLoginTo() {
    const QString login = ui::ComboText(CmbLogin);
    Label1->setText("Search Result of " + login);
    for (const QVariant& stored : users::LoginStore::VenuesOf(login)) {
        if (stored.isNull()) continue;  // equals no caption; the venues beside it still tick
        const QString venue = rt::CStr(stored).toUpper();
        for (QCheckBox* box : chkmenu_)
            if (box->text().toUpper() == venue) box->setChecked(true);
    }
}

void LoginVenues::SaveLoginTo() {
    const QString login = ui::ComboText(CmbLogin);
    if (login.isEmpty()) {
        ui::MsgBox("Please select login name", ui::vbInformation | ui::vbOKOnly, "Velkor");
        return;
    }
    QStringList venues;
    for (QCheckBox* box : chkmenu_)
        if (box->isChecked()) venues << box->text();
    core::Proc p("SaveLoginTo", "L_Logins_To_Upd", core::OwnerKind::Form);
    const bool saved = p.run([&] {
        data::Transaction t(MainConn);
        p.at(10);
        users::LoginStore::RemoveVenues(login);
        p.at(20);
        const int srNo = users::NextSaveNo("logintovrfy");
        p.at(30);
        users::LoginStore::AddVenues(login, venues, srNo);
        t.commit();
    });
    if (!saved) return;  // reported; the login keeps its venues and the ticks stay for another try
    ClearChkBoxes();
    {
        const QSignalBlocker hold(CmbLogin);
        CmbLogin->setCurrentIndex(-1);
    }
    ui::MsgBox("Login is Updated", ui::vbInformation | ui::vbOKOnly, "Velkor");
}
