#include "users/LoginForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "core/services/ActivityLog.h"
#include "core/startup/DbConnect.h"
#include "core/services/ErrorHandler.h"
#include "core/services/FormHelpers.h"
#include "core/startup/Globals.h"
#include "core/services/Lists.h"
#include "core/services/Lookups.h"
#include "core/mainwindow/MainWindow.h"
#include "core/startup/PasswordScrambling.h"
#include "core/services/ServerTime.h"
#include "core/startup/Session.h"
#include "core/mainwindow/WindowHelpers.h"
#include "platform/runtime/Runtime.h"
#include "platform/settings/Registry.h"
#include "platform/settings/SiteSettings.h"
#include "platform/system/System.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormBase.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MsgBox.h"
#include "schema/SchemaTools.h"
#include "users/FinancialYears.h"
#include "users/LoginStore.h"
#include "users/RightsStore.h"
#include "users/SoftwareRights.h"
#include "users/StoredPassword.h"
#include "users/Workstation.h"

namespace {

const char* kApp = "Tavk";
const char* kSection = "Users";

// The login stops here: the message has been shown, the form stays as the user left it.
struct Stop {};

void info(const QString& text) { ui::MsgBox(text, ui::vbInformation | ui::vbOKOnly, "Velkor"); }

}  // namespace

QString LoginForm::VersionLabel() { return "Ver : " + core::FndVersion(); }

LoginForm::LoginForm(QWidget* parent) : QWidget(parent) {
    setObjectName("A_LogForm");
    setWindowTitle("Login");
    setAttribute(Qt::WA_QuitOnClose, true);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 12, 12, 12);

    auto* header = new QFrame(this);
    header->setObjectName("FrameHeader");
    header->setFrameShape(QFrame::StyledPanel);
    auto* hl = new QVBoxLayout(header);
    txtFomCaption = new QLineEdit(header);
    txtFomCaption->setObjectName("txtFomCaption");
    txtFomCaption->setReadOnly(true);
    txtFomCaption->setAlignment(Qt::AlignCenter);
    txtFomCaption->setFocusPolicy(Qt::NoFocus);
    QFont hf = txtFomCaption->font();
    hf.setBold(true);
    hf.setPointSize(hf.pointSize() + 8);
    txtFomCaption->setFont(hf);
    txtFomCaption->setStyleSheet("QLineEdit { color: #800000; background: #fffff0; }");
    hl->addWidget(txtFomCaption);
    outer->addWidget(header);

    auto* body = new QFrame(this);
    body->setObjectName("FrameLogin");
    body->setFrameShape(QFrame::StyledPanel);
    auto* g = new QGridLayout(body);
    auto label = [&](const QString& text, int row) {
        auto* l = new QLabel(text, body);
        g->addWidget(l, row, 0);
        return l;
    };
    label("Login Name", 0);
    txtUsername = new QLineEdit(body);
    txtUsername->setObjectName("txtUsername");
    g->addWidget(txtUsername, 0, 1);
    label("Password", 1);
    txtPassword = new QLineEdit(body);
    txtPassword->setObjectName("txtPassword");
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setStyleSheet("QLineEdit { lineedit-password-character: 43; }");  // "+"
    g->addWidget(txtPassword, 1, 1);
    label("Login To", 2);
    CmbSrvType = new QComboBox(body);
    CmbSrvType->setObjectName("CmbSrvType");
    CmbSrvType->setEditable(false);
    g->addWidget(CmbSrvType, 2, 1);
    label("Period", 3);
    CmbFinanYear = new QComboBox(body);
    CmbFinanYear->setObjectName("CmbFinanYear");
    CmbFinanYear->setEditable(false);
    g->addWidget(CmbFinanYear, 3, 1);
    chkDiscounted = new QCheckBox("Discounted Load", body);
    chkDiscounted->setObjectName("chkDiscounted");
    g->addWidget(chkDiscounted, 4, 1);
    auto* buttons = new QHBoxLayout;
    CmdLogin = new QPushButton("&Login", body);
    CmdLogin->setObjectName("CmdLogin");
    CmdLogin->setDefault(false);
    CmdLogin->setAutoDefault(false);
    AMButton1 = new QPushButton("E&xit", body);
    AMButton1->setObjectName("AMButton1");
    AMButton1->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(CmdLogin);
    buttons->addWidget(AMButton1);
    g->addLayout(buttons, 5, 0, 1, 2);
    g->setColumnStretch(1, 1);
    g->setColumnMinimumWidth(1, 240);
    outer->addWidget(body);

    auto* about = new QFrame(this);
    about->setObjectName("FrameCredits");
    about->setFrameShape(QFrame::StyledPanel);
    auto* al = new QVBoxLayout(about);
    auto* site = new QLabel("Dalmor Medical City Hospital", about);
    site->setObjectName("lblSite");
    site->setAlignment(Qt::AlignCenter);
    auto* program = new QLabel("Hospital Information System", about);
    program->setObjectName("lblProgram");
    program->setAlignment(Qt::AlignCenter);
    al->addWidget(site);
    al->addWidget(program);
    outer->addWidget(about);

    auto* verFrame = new QFrame(this);
    verFrame->setObjectName("FrameVersion");
    auto* vl = new QHBoxLayout(verFrame);
    lblver = new QLabel(verFrame);
    lblver->setObjectName("lblver");
    vl->addStretch();
    vl->addWidget(lblver);
    // The strip at the foot keeps a line's height whatever size the window is given.
    verFrame->setFrameShape(QFrame::StyledPanel);
    vl->setContentsMargins(6, 2, 6, 2);
    verFrame->setMinimumHeight(lblver->sizeHint().height() + 6);
    verFrame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    outer->addWidget(verFrame);

    setTabOrder(txtUsername, txtPassword);
    setTabOrder(txtPassword, CmbSrvType);
    setTabOrder(CmbSrvType, CmbFinanYear);
    setTabOrder(CmbFinanYear, chkDiscounted);

    for (QObject* o : {static_cast<QObject*>(txtUsername), static_cast<QObject*>(txtPassword),
                       static_cast<QObject*>(CmbSrvType), static_cast<QObject*>(CmbFinanYear),
                       static_cast<QObject*>(header), static_cast<QObject*>(verFrame), static_cast<QObject*>(about)})
        o->installEventFilter(this);

    ui::connect(CmdLogin, &QPushButton::clicked, this, &LoginForm::CmdLogin_Click);
    ui::connect(AMButton1, &QPushButton::clicked, this, [] { core::EndProgram(); });
    ui::connect(CmbSrvType, &QComboBox::currentIndexChanged, this, [this] { DiscLoad(); });
    ui::connect(CmbSrvType, &QComboBox::activated, this, [this] { DiscLoad(); });

    Form_Load();
}

void LoginForm::Form_Load() {
    adjustSize();
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect r = screen->availableGeometry();
        move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
    }
    Clear();
    txtFomCaption->setText("DALMOR TRUST");
    lblver->setText(VersionLabel());
    core::PurgeTempFiles();
    core::resumeNext([&] { txtUsername->setText(settings::GetSetting(kApp, kSection, "User")); });
    core::resumeNext([&] {
        const int i = CmbSrvType->findText(settings::GetSetting(kApp, kSection, "LoginTo"), Qt::MatchFixedString | Qt::MatchCaseSensitive);
        if (i >= 0) CmbSrvType->setCurrentIndex(i);
    });
    core::resumeNext([&] {
        const int i = CmbFinanYear->findText(settings::GetSetting(kApp, kSection, "FYear"), Qt::MatchFixedString | Qt::MatchCaseSensitive);
        if (i >= 0) CmbFinanYear->setCurrentIndex(i);
    });
}

void LoginForm::Clear() {
    txtUsername->clear();
    txtPassword->clear();
    CmbFinanYear->clear();
    for (const users::FinYear& y : users::FinancialYears()) CmbFinanYear->addItem(y.label);
    CmbFinanYear->setCurrentIndex(-1);
    DiscLoad();
    // The venues of the database open now (the start database), upper-cased.
    core::FillCombo(this, "CmbSrvType", "loginto", "vENU", 0, " where Dsable= 0");
    CmbSrvType->setCurrentIndex(-1);
}

void LoginForm::DiscLoad() {
    core::Proc p("DiscLoad", "A_LogForm", core::OwnerKind::Form);
    p.runShort([&] {
        chkDiscounted->setVisible(false);
        if (ui::ComboText(CmbSrvType).toUpper() == QString("Hospital").toUpper()) chkDiscounted->setVisible(true);
    });
}

short LoginForm::ChkLoginTo() {
    short result = 0;
    try {
        if (users::LoginStore::MayLoginTo(txtUsername->text(), ui::ComboText(CmbSrvType))) result = 1;
    } catch (const rt::RuntimeError& e) {
        ui::FormBase::showError(e);
    }
    return result;
}

void LoginForm::CmdLogin_Click() {
    try {
        login();
    } catch (const Stop&) {
    } catch (const rt::RuntimeError& e) {
        ui::FormBase::showError(e);
    }
}

void LoginForm::login() {
    using namespace core;
    auto& s = core::session();
    const QString name = txtUsername->text();
    const QString typed = txtPassword->text();
    const QString year = ui::ComboText(CmbFinanYear);

    if (year.isEmpty()) {
        info("Select Finanical Year");
        throw Stop{};
    }
    s.YearOpen = 0;
    s.AcYearOpen = 0;
    const users::FinYear* y = users::FindFinancialYear(year);
    if (!y) {
        info("Not a valid DB");
        throw Stop{};
    }
    DbConct(users::ConnectedYearDatabase(y->database));
    // DbConct has told the user why; nothing below can work without the year's database.
    if (!MainConn.isOpen()) throw Stop{};
    s.CurFYear = y->label;
    s.PeriodFrom = y->from;
    s.PeriodTo = y->to;
    s.YearOpen = y->yearOpen;
    s.AcYearOpen = y->acYearOpen;
    if (y->label == "2015-2016") {
        if (const std::optional<QVariant> v = users::LoginStore::TempDiscForAll()) {
            if (v->isNull()) rt::raise(rt::err::InvalidUseOfNull);
            s.DiscForAllValue = rt::CStr(rt::Val(v->toString()));
        } else {
            users::LoginStore::AddTempDiscForAll();
        }
    }
    if (y->label == "2009-2010") info(" You have Login to Backup ");

    // The maintenance login: the site's maintenance name and password, letters compared without case.
    const settings::Site& site = settings::site();
    if (name.toUpper() == site.maintenanceUser.toUpper() && typed.toUpper() == site.maintenancePassword.toUpper()) {
        const bool updated = schema::MaintainYearDatabase();
        EndProgram(updated ? 0 : 1);
        throw Stop{};
    }

    s.SessionLogID = FndMaxValue("LogID", "loginprofile", "") + 1;
    s.IsPwrUser = 0;
    if (CmbSrvType->currentIndex() < 0 || ui::ComboText(CmbSrvType).isEmpty()) {
        info("Please select login to ");
        throw Stop{};
    }
    s.CurLoginTo = ui::ComboText(CmbSrvType);
    if (ChkLoginTo() != 1) {
        info("Invliad Login to");
        throw Stop{};
    }

    // The stored passwords of the first login row of that name; no row or NULL matches nothing.
    const users::LoginPasswords stored = users::LoginStore::Passwords(name).value_or(users::LoginPasswords{});
    if (!users::PwdMatches(stored.pwd, typed)) {
        if (!stored.dept.isNull() && stored.dept.toString().toUpper() == QString("Dental").toUpper()) {
            if (!users::PwdMatches(stored.pwd2, typed)) {
                info("Invalid password for dental");
                throw Stop{};
            }
        } else {
            if (MainConn.isOpen()) MainConn.Close();
            ui::MsgBox("Invalid Password / User Name", ui::vbCritical | ui::vbOKOnly, "Velkor");
            txtUsername->setFocus();
            throw Stop{};
        }
    }

    s.WorkstationID = EncodePwd(users::PlainWorkstationId());
    s.CurUser = name;
    s.DiscountedLoad = chkDiscounted->isChecked() ? 1 : 0;
    s.IsPwrUser = short(rt::CInt(FndValue("PwrUsr", "login", " where LoginName=?", {name})));
    users::LoadSoftwareRights();
    s.UserDept = FndValue("dept", "login", " where LoginName=?", {name});
    users::LoginStore::SetSignedInAt(name, FndComputerName());
    users::NoteWorkstation();
    settings::SaveSetting(kApp, kSection, "User", s.CurUser);
    settings::SaveSetting(kApp, kSection, "LoginTo", ui::ComboText(CmbSrvType));
    settings::SaveSetting(kApp, kSection, "FYear", ui::ComboText(CmbFinanYear));
    // Hidden first and closed once the main window shows, so the program never runs windowless.
    hide();
    cEvent(lblver->text() + "Login Sucess ");
    MainWindow::Show();
    close();
}

bool LoginForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == txtUsername) {
                txtPassword->setFocus();
                return true;
            }
            if (watched == txtPassword) {
                CmbSrvType->setFocus();
                CmdLogin->click();
                return true;
            }
            if (watched == CmbSrvType) {
                CmbFinanYear->setFocus();
                return true;
            }
            if (watched == CmbFinanYear) {
                CmdLogin->setFocus();
                CmdLogin->click();
                return true;
            }
        }
    }
    if (event->type() == QEvent::MouseButtonDblClick && qobject_cast<QFrame*>(watched)) {
        core::EndProgram();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void LoginForm::mouseDoubleClickEvent(QMouseEvent* event) {
    QWidget::mouseDoubleClickEvent(event);
    core::PurgeTempFiles();
    core::EndProgram();
}
