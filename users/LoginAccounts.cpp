#include "users/LoginAccounts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/services/ActivityLog.h"
#include "core/services/DateChecks.h"
#include "core/services/ErrorHandler.h"
#include "core/startup/Globals.h"
#include "core/mainwindow/MenuCommands.h"
#include "core/services/Messages.h"
#include "core/startup/Session.h"
#include "platform/data/Transaction.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "users/LoginPicker.h"
#include "users/LoginStore.h"
#include "users/RightsCheckBoxes.h"
#include "users/RightsStore.h"
#include "users/StoredPassword.h"

using core::MainConn;

namespace {

void info(const QString& text) { ui::MsgBox(text, ui::vbInformation | ui::vbOKOnly, "Velkor"); }

constexpr int kTwipsPerPixel = 15;
int px(int twips) { return twips / kTwipsPerPixel; }

// Where the boxes of a rights page stand (twips, inside the page): columns filled from top to bottom.
struct PagePlan {
    int boxWidth, boxHeight, rowStep, margin, columnTop, pageHeight;
};
constexpr int kMenuFrameHeight = 7575;
const PagePlan kMenuPlan{3015, 225, 200, 500, 100, 7575};
const PagePlan kReportPlan{2850, 255, 250, 100, 650, 7545};

QColor kMenuBack(255, 255, 192);
QColor kReportBack(192, 255, 192);

}  // namespace

LoginAccounts::LoginAccounts(QWidget* parent) : ui::FirstGenForm(parent, 0) {
    setObjectName("L_Logins");
    setEnterMovesFocus(false);
    setFrameFill(true);  // the rights pages take what room the window has

    auto* outer = new QVBoxLayout(body());

    // ---- the two tabs ----
    LoginTab = new QTabWidget(body());
    LoginTab->setObjectName("LoginTab");
    outer->addWidget(LoginTab);

    auto* newPage = new QWidget(LoginTab);
    newPage->setObjectName("tabNewLogin");
    auto* ng = new QGridLayout(newPage);
    auto field = [](QWidget* page, QGridLayout* g, const char* name, const QString& label, int row, int maxLength) {
        g->addWidget(new QLabel(label, page), row, 0);
        auto* e = new QLineEdit(page);
        e->setObjectName(name);
        if (maxLength > 0) e->setMaxLength(maxLength);
        g->addWidget(e, row, 1);
        return e;
    };
    txtLoginID = field(newPage, ng, "txtLoginID", "Login ID", 0, 0);
    txtLoginID->setReadOnly(true);
    txtLoginID->setFocusPolicy(Qt::NoFocus);
    txtLoginName = field(newPage, ng, "txtLoginName", "Login Name", 1, 20);
    txtNewPass = field(newPage, ng, "txtNewPass", "* Password", 2, 8);
    txtConfPass = field(newPage, ng, "txtConfPass", "*Confirm Password", 3, 8);
    for (QLineEdit* e : {txtNewPass, txtConfPass}) {
        e->setEchoMode(QLineEdit::Password);
        e->setStyleSheet("QLineEdit { lineedit-password-character: 42; }");  // "*"
    }
    ng->addWidget(new QLabel("* Max Password Length 8 Characters", newPage), 4, 1);
    ng->addWidget(new QLabel("Login To", newPage), 5, 0);
    CmbSrvType = new QComboBox(newPage);
    CmbSrvType->setObjectName("CmbSrvType");
    ng->addWidget(CmbSrvType, 5, 1);
    auto* newButtons = new QHBoxLayout;
    CmdLoginSave = new ui::AMButton("&Save", newPage);
    CmdLoginSave->setObjectName("CmdLoginSave");
    cmdLoginClear = new ui::AMButton("&Clear", newPage);
    cmdLoginClear->setObjectName("cmdLoginClear");
    newButtons->addStretch(1);
    newButtons->addWidget(CmdLoginSave);
    newButtons->addWidget(cmdLoginClear);
    ng->addLayout(newButtons, 6, 0, 1, 2);
    ng->setColumnMinimumWidth(1, 220);
    ng->setRowStretch(7, 1);
    LoginTab->addTab(newPage, "New Login");

    auto* updPage = new QWidget(LoginTab);
    updPage->setObjectName("tabUpdateLogin");
    auto* ug = new QGridLayout(updPage);
    ug->addWidget(new QLabel("Login Nmae", updPage), 0, 0);
    CmbLogin = new QComboBox(updPage);
    CmbLogin->setObjectName("CmbLogin");
    ug->addWidget(CmbLogin, 0, 1);
    txtPassword = field(updPage, ug, "txtPassword", "Password", 1, 10);
    txtPassword->setPlaceholderText("new password, or empty to keep it");
    txtPassword->installEventFilter(this);
    ug->addWidget(new QLabel("Disable", updPage), 2, 0);
    cmbDisable = new QComboBox(updPage);
    cmbDisable->setObjectName("cmbDisable");
    ug->addWidget(cmbDisable, 2, 1);
    TxtRegOn = field(updPage, ug, "TxtRegOn", "Register On", 3, 0);
    TxtRegOn->setReadOnly(true);
    auto* perms = new QHBoxLayout;
    ChkCashVc = new QCheckBox("Cash Voucher", updPage);
    ChkCashVc->setObjectName("ChkCashVc");
    chkBilled = new QCheckBox("Billed Voucher", updPage);
    chkBilled->setObjectName("chkBilled");
    chkBilledMulti = new QCheckBox("Billed Voucher Multi", updPage);
    chkBilledMulti->setObjectName("chkBilledMulti");
    perms->addWidget(ChkCashVc);
    perms->addWidget(chkBilled);
    perms->addWidget(chkBilledMulti);
    ug->addLayout(perms, 4, 0, 1, 2);
    auto* updButtons = new QHBoxLayout;
    auto button = [&](QWidget* parent, const char* name, const QString& caption, QBoxLayout* into) {
        auto* b = new ui::AMButton(caption, parent);
        b->setObjectName(name);
        into->addWidget(b);
        return b;
    };
    UpdLogin = button(updPage, "UpdLogin", "Update Login", updButtons);
    UpRefresh = button(updPage, "UpRefresh", "Other Rights", updButtons);
    AMButton4 = button(updPage, "AMButton4", "Update Login to", updButtons);
    AMButton6 = button(updPage, "AMButton6", "Computer Rights", updButtons);
    ug->addLayout(updButtons, 5, 0, 1, 2);
    auto* admin = new QGroupBox("Admin", updPage);
    admin->setObjectName("fraAdmin");
    auto* al = new QHBoxLayout(admin);
    AMButton3 = button(admin, "AMButton3", "Enable Login", al);
    CmdEnterMenuALl = button(admin, "CmdEnterMenuALl", "Enter All Menu", al);
    ug->addWidget(admin, 6, 0, 1, 2);
    ug->setColumnMinimumWidth(1, 220);
    LoginTab->addTab(updPage, "Update Login");

    // ---- the print status of a document ----
    auto* printing = new QHBoxLayout;
    printing->addWidget(new QLabel("Transcation No", body()));
    Text1 = new QLineEdit(body());
    Text1->setObjectName("Text1");
    Text1->setMaxLength(10);
    printing->addWidget(Text1);
    AMButton5 = button(body(), "AMButton5", "Enable Printing", printing);
    printing->addStretch(1);
    outer->addLayout(printing);

    // ---- the rights pages ----
    auto* rights = new QHBoxLayout;
    lblTitle = new QLabel("Login Rights", body());
    lblTitle->setObjectName("lblTitle");
    QFont tf = lblTitle->font();
    tf.setBold(true);
    tf.setPointSize(tf.pointSize() + 2);
    lblTitle->setFont(tf);
    rights->addWidget(lblTitle);
    OptMenu = new QRadioButton("Menus", body());
    OptMenu->setObjectName("OptMenu");
    OptRpt = new QRadioButton("Reports", body());
    OptRpt->setObjectName("OptRpt");
    rights->addWidget(OptMenu);
    rights->addWidget(OptRpt);
    rights->addStretch(1);
    AMButton1 = button(body(), "AMButton1", "Select All", rights);
    AMButton2 = button(body(), "AMButton2", "Deselect All", rights);
    outer->addLayout(rights);

    auto* scroll = new QScrollArea(body());
    scroll->setObjectName("scrollRights");
    auto* pages = new QWidget;
    pages->setObjectName("rightsPages");
    frameMenu = new QFrame(pages);
    frameMenu->setObjectName("frameMenu");
    frameReport = new QFrame(pages);
    frameReport->setObjectName("frameReport");
    for (auto [f, back] : {std::pair{frameMenu, kMenuBack}, std::pair{frameReport, kReportBack}}) {
        f->setFrameShape(QFrame::StyledPanel);
        f->setAutoFillBackground(true);
        QPalette pal = f->palette();
        pal.setColor(QPalette::Window, back);
        f->setPalette(pal);
        f->move(0, 0);
    }
    frameMenu->setFixedSize(px(120 + 4 * kMenuPlan.boxWidth), px(kMenuFrameHeight));
    frameReport->setFixedSize(px(120 + 2 * kReportPlan.boxWidth), px(kReportPlan.pageHeight));
    pages->setFixedSize(frameMenu->size().expandedTo(frameReport->size()));
    scroll->setWidget(pages);
    scroll->setWidgetResizable(false);
    scroll->setMinimumHeight(300);
    outer->addWidget(scroll, 1);

    // ---- handlers ----
    connect(CmdLoginSave, &QPushButton::clicked, this, guarded([this] { CmdLoginSave_Click(); }));
    connect(cmdLoginClear, &QPushButton::clicked, this, guarded([this] {
                ClearNewLogin();
                GenerateID();
            }));
    connect(UpdLogin, &QPushButton::clicked, this, guarded([this] { UpdLogin_Click(); }));
    connect(AMButton3, &QPushButton::clicked, this, guarded([this] { AMButton3_Click(); }));
    connect(AMButton5, &QPushButton::clicked, this, guarded([this] { AMButton5_Click(); }));
    connect(CmdEnterMenuALl, &QPushButton::clicked, this, guarded([this] { CmdEnterMenuALl_Click(); }));
    connect(UpRefresh, &QPushButton::clicked, this, guarded([this] { openRightsForm("L_LoginSpRight"); }));
    connect(AMButton4, &QPushButton::clicked, this, guarded([this] { openRightsForm("L_Logins_To_Upd"); }));
    connect(AMButton6, &QPushButton::clicked, this, guarded([this] { openRightsForm("L_LoginsComputer"); }));
    connect(AMButton1, &QPushButton::clicked, this, guarded([this] { Selection(1); }));
    connect(AMButton2, &QPushButton::clicked, this, guarded([this] { Selection(0); }));
    connect(OptMenu, &QRadioButton::toggled, this, [this](bool on) { if (on) run([this] { ShowMenuPage(); }); });
    connect(OptRpt, &QRadioButton::toggled, this, [this](bool on) { if (on) run([this] { ShowReportPage(); }); });
    users::OnLoginPicked(this, CmbLogin, [this] { FndLogDetail(); });
}

void LoginAccounts::Form_Load() {
    setCaption("Login's Information");
    Clear();
    LoginTab->setTabText(0, "New Login");
    LoginTab->setTabText(1, "Update Login");
    fillLogins();
    cmbDisable->clear();
    cmbDisable->addItems({"Yes", "No"});
    cmbDisable->setCurrentIndex(-1);
    LoadChkBox();
    OptMenu->setChecked(true);
    ShowMenuPage();
    Text1->clear();
}

void LoginAccounts::fillLogins() { users::FillLoginPicker(this); }

void LoginAccounts::Clear() {
    ClearNewLogin();
    GenerateID();
    UpdClear();
    ClearChkBoxes();
    OptMenu->setChecked(true);
    ShowMenuPage();
    users::LoginStore::FillActiveVenues(this, "CmbSrvType");
}

void LoginAccounts::ClearNewLogin() {
    txtLoginID->clear();
    txtLoginName->clear();
    txtNewPass->clear();
    txtConfPass->clear();
}

void LoginAccounts::GenerateID() {
    const double m = users::LoginStore::MaxLoginId();
    txtLoginID->setText(QString::number(m > -1 ? qlonglong(m) + 1 : 1000));
}

void LoginAccounts::UpdClear() {
    txtPassword->clear();
    showPassword(false);
    TxtRegOn->clear();
    cmbDisable->setCurrentIndex(-1);
    chkBilled->setChecked(false);
    chkBilledMulti->setChecked(false);
    ChkCashVc->setChecked(false);
}

void LoginAccounts::showPassword(bool visible) {
    // Only what the administrator types here can be shown: stored passwords are never loaded.
    txtPassword->setEchoMode(visible ? QLineEdit::Normal : QLineEdit::Password);
    txtPassword->setStyleSheet(visible ? "QLineEdit { color: red; }" : "QLineEdit { lineedit-password-character: 42; }");
}

bool LoginAccounts::eventFilter(QObject* obj, QEvent* ev) {
    if (obj == txtPassword) {
        if (ev->type() == QEvent::MouseButtonDblClick) showPassword(true);
        else if (ev->type() == QEvent::FocusOut) showPassword(false);
    }
    return ui::FirstGenForm::eventFilter(obj, ev);
}

void LoginAccounts::FndLogDetail() {
    try {
        UpdClear();
        ClearChkBoxes();
        const QString login = ui::ComboText(CmbLogin);
        if (const std::optional<users::LoginAccount> a = users::LoginStore::Account(login)) {
            const QVariant& disabled = a->disabled;
            cmbDisable->setCurrentIndex(cmbDisable->findText(!disabled.isNull() && rt::Val(disabled.toString()) == 0 ? "No" : "Yes"));
            TxtRegOn->setText(core::FmtDateTime(a->madeOn.isNull() ? QVariant(users::WorkstationNow()) : a->madeOn));
            auto granted = [](const QVariant& v) { return rt::Val(v.isNull() ? QString() : v.toString()) == 1; };
            chkBilled->setChecked(granted(a->vcBilled));
            chkBilledMulti->setChecked(granted(a->vcBilledMultiple));
            ChkCashVc->setChecked(granted(a->vcCash));
        }
        users::TickLoginRights(login, this);
    } catch (const rt::RuntimeError& e) {
        showError(e, ui::vbInformation | ui::vbOKOnly, "Velkor");
    }
}

// ---- the rights pages ----

QCheckBox* LoginAccounts::addBox(QFrame* page, const QString& array, int index, const QString& caption, bool reports) {
    const PagePlan& plan = reports ? kReportPlan : kMenuPlan;
    QList<QCheckBox*>& boxes = reports ? ChkReport_ : chkmenu_;
    int left = 120, top = 120 + plan.rowStep;
    if (!boxes.isEmpty()) {
        const QRect before = boxes.last()->property("twips").toRect();
        const int next = before.top() + plan.rowStep;
        if (before.top() > kMenuFrameHeight - plan.margin || next > plan.pageHeight) {
            left = before.left() + plan.boxWidth;
            top = plan.columnTop;
        } else {
            left = before.left();
            top = next;
        }
    }
    auto* box = new QCheckBox(caption, page);
    box->setObjectName(ui::arrayName(array, index));
    box->setProperty("Index", index);
    box->setProperty("twips", QRect(left, top, plan.boxWidth, plan.boxHeight));
    QFont f = box->font();
    f.setPointSize(8);
    box->setFont(f);
    box->setGeometry(px(left), px(top), px(plan.boxWidth), px(plan.boxHeight));
    box->show();
    boxes.append(box);
    // The page grows to hold every box wholly.
    const QSize need(px(left + plan.boxWidth + 120), px(top + plan.boxHeight + plan.margin));
    if (need.width() > page->width() || need.height() > page->height()) {
        page->setFixedSize(page->size().expandedTo(need));
        if (QWidget* pages = page->parentWidget())
            pages->setFixedSize(frameMenu->size().expandedTo(frameReport->size()));
    }
    return box;
}

void LoginAccounts::LoadChkBox() {
    try {
        // Row by row: a caption that cannot be shown ends the page there, the boxes before it stay.
        for (const QVariant& caption : users::MenuCaptions("Menu"))
            addBox(frameMenu, "chkmenu", chkmenu_.size() + 1, rt::CStr(caption), false);
    } catch (const rt::RuntimeError& e) {
        showError(e);
        return;
    }
    LoadChkBoxREPORT();
}

void LoginAccounts::LoadChkBoxREPORT() {
    try {
        for (const QVariant& caption : users::MenuCaptions("Reports"))
            addBox(frameReport, "ChkReport", ChkReport_.size() + 1, rt::CStr(caption), true);
    } catch (const rt::RuntimeError& e) {
        showError(e);
    }
}

void LoginAccounts::ShowMenuPage() {
    frameMenu->setVisible(true);
    frameReport->setVisible(false);
    lblTitle->setText("Login Rights - Forms");
}

void LoginAccounts::ShowReportPage() {
    frameReport->setVisible(true);
    frameMenu->setVisible(false);
    lblTitle->setText("Login Rights - Reports");
}

void LoginAccounts::Selection(short value) {
    for (QCheckBox* box : findChildren<QCheckBox*>()) box->setChecked(value != 0);
}

void LoginAccounts::ClearChkBoxes() {
    for (QCheckBox* box : findChildren<QCheckBox*>())
        if (box->isChecked()) box->setChecked(false);
}

void LoginAccounts::SaveRights(const QString& login) {
    const int srNo = users::NextLoginRightsSaveNo();
    QStringList captions;
    for (QCheckBox* box : findChildren<QCheckBox*>())
        if (box->isChecked()) captions << box->text();
    users::InsertLoginRights(login, captions, srNo);
}

// ---- the saves ----

void LoginAccounts::CmdLoginSave_Click() {
    const QString name = txtLoginName->text();
    const QString password = txtConfPass->text();
    const QString venue = ui::ComboText(CmbSrvType);
    try {
        if (txtLoginID->text().isEmpty() || name.isEmpty() || txtNewPass->text().isEmpty() || password.isEmpty()) {
            info("Plz Fill Form Completely");
            return;
        }
        if (CmbSrvType->currentIndex() < 0 || venue.isEmpty()) {
            info("Please select login to ");
            return;
        }
        if (txtNewPass->text() != password) {
            info("Password is not same");
            return;
        }
        // Every statement on login selects by name: a second row of a name in use would take over
        // the first one's rights and venues, and the login would still check the first password.
        if (users::LoginStore::NameInUse(name)) {
            info("Login Name already exists");
            return;
        }
        const qlonglong key = txtLoginID->text().toLongLong();
        if (core::MsgSave() != 1) return;
        // The box shows the next key again; a save after a failed insert takes that one.
        GenerateID();
        {
            data::Transaction t(MainConn);
            users::LoginStore::Add({key, name, users::NewStoredPwd(password), users::WorkstationNow(), core::session().CurUser});
            SaveRights(name);
            users::LoginStore::AddVenue(name, venue);
            t.commit();
        }
        core::cEvent("Saved - New Login - " + name);
        core::MsgSaved();
        Clear();
        fillLogins();  // the new login can be chosen on the Update tab at once
    } catch (const rt::RuntimeError& e) {
        showError(e);
    }
}

void LoginAccounts::UpdLogin_Click() {
    const QString login = ui::ComboText(CmbLogin);
    if (login.isEmpty()) {
        info("Select Login Name Firstly");
        return;
    }
    if (core::MsgSave() != 1) return;
    const int billed = ui::CheckValue(chkBilled) ? 1 : 0;
    const int multi = ui::CheckValue(chkBilledMulti) ? 1 : 0;
    const int cash = ui::CheckValue(ChkCashVc) ? 1 : 0;
    const int disabled = ui::ComboText(cmbDisable) == "Yes" ? 1 : 0;
    const QString password = txtPassword->text();
    core::Proc p("UpdLogin_Click", "L_Logins", core::OwnerKind::Form);
    const bool saved = p.run([&] {
        data::Transaction t(MainConn);
        p.at(10);
        users::RemoveLoginRights(login);
        p.at(20);
        if (!password.isEmpty()) users::LoginStore::SetPassword(login, users::NewStoredPwd(password));
        p.at(30);
        users::LoginStore::SetMarks(login, {disabled, billed, multi, cash});
        p.at(40);
        SaveRights(login);
        t.commit();
    });
    if (!saved) return;  // reported; the old rows stand and the screen keeps what was ticked
    info("Record is Updated");
    fillLogins();
    core::cEvent("Updated - Login Rights - " + login + " B  " + QString::number(billed) + " BM " +
                 QString::number(multi) + " C " + QString::number(cash));
    UpdClear();
    ClearChkBoxes();
}

void LoginAccounts::AMButton3_Click() {
    try {
        users::LoginStore::SetSignedInAt(ui::ComboText(CmbLogin), "-");
    } catch (const rt::RuntimeError& e) {
        showError(e);
    }
}

void LoginAccounts::AMButton5_Click() {
    const QString number = Text1->text();
    // A document number is whole, as typed: "1,5" is no document 15, a text no document 0.
    const rt::TypedNumber typNo = rt::ReadTypedNumber(number, rt::kBigIntColumn);
    if (!typNo.ok()) {
        info(rt::TypedNumberRefusal("Transcation No", number, typNo, rt::kBigIntColumn));
        Text1->setFocus();
        return;
    }
    try {
        users::LoginStore::EnableOriginalPrint(typNo.value);
        info("Orgional Print of " + number + " is enabled");
        core::cEvent("Printing Status of " + number + " Change to Orgional Print");
        Text1->setFocus();
    } catch (const rt::RuntimeError& e) {
        showError(e);
    }
}

void LoginAccounts::CmdEnterMenuALl_Click() {
    try {
        users::RebuildMenuName();
    } catch (const rt::RuntimeError& e) {
        showError(e);
        return;
    }
    info("Record is Updated");
    Unload();
}

void LoginAccounts::openRightsForm(const QString& name) {
    if (!ui::FormRegistry::open(name)) core::tellFormNotAvailable(name);
}
