#include "admin/PolicySwitches.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "admin/RegistryKeys.h"
#include "core/startup/Session.h"
#include "platform/settings/SiteSettings.h"
#include "platform/system/System.h"
#include "platform/ui/Controls.h"

namespace reg = settings::registry;
using settings::RegKey;
using settings::RegRoot;

namespace {

// A quarter larger than the old screen's 15 twips a pixel, so that today's fonts fit the frames.
constexpr int kTwipsPerPixel = 12;
QRect twips(int left, int top, int width, int height) {
    return {left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel, height / kTwipsPerPixel};
}

const QColor kBack(0, 0, 64);
const QColor kButtonBack(192, 192, 255);

const QString kClsid = "CLSID\\{98641F47-8C25-4936-BEE4-C2CE1298969D}";
const QString kNameSpace =
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\ControlPanel\\NameSpace\\"
    "{98641F47-8C25-4936-BEE4-C2CE1298969D}";
const QString kFolderCommand = "Directory\\shell\\Command Prompt Here";
const QString kTaskManager = "Software\\Microsoft\\Windows NT\\CurrentVersion\\TaskManager";

RegKey rootKey(RegRoot root) { return {root, QString()}; }

// Opens (making it when missing) the key and deletes it with everything below it.
void deleteWhole(RegRoot root, const QString& path) {
    const auto key = reg::create(rootKey(root), path);
    DelRegKey(key.value_or(RegKey{root, path}), QString());
}

}  // namespace

PolicySwitches::PolicySwitches(QWidget* parent) : ui::FormBase(parent) {
    setObjectName("Adm_WndwCmpnt");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(11085 / kTwipsPerPixel, 6900 / kTwipsPerPixel);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, kBack);
    setPalette(p);

    const QString sys = kSystemPolicies, exp = kExplorerPolicies;
    auto simple = [this](QString key, QString value, QString what, quint32 off = 1, quint32 on = 0) {
        return [=, this](bool disable) {
            setValue(key, value, disable ? off : on);
            Action->setText("Last Action : " + what + (disable ? " Disabled" : " Enabled"));
        };
    };
    switchFrame("Task Manager", 0, 240, "PB_TSKENB", "PB_TSKDIS", simple(sys, "DisableTaskMgr", "Task Manager"));
    switchFrame("Folder Options", 2280, 240, "PB_FOLENB", "PB_FOLDIS", [this, exp](bool disable) {
        setValue(exp, "NoFolderOptions", disable ? 1 : 0);
        setValue("Software\\Policies\\Microsoft\\Internet Explorer\\Restrictions", "NoBrowserOptions", disable ? 1 : 0);
        Action->setText(disable ? "Last Action : Folders Options Disabled" : "Last Action : Folders Options Enabled");
    });
    switchFrame("Hidden Files && Folders", 4560, 240, "PB_HIDENB", "PB_HIDDIS",
                simple("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Advanced", "Hidden",
                       "Show Hidden Folders", 2, 1));
    switchFrame("Registry Tools", 6840, 240, "PB_REGENB", "PB_REGDIS",
                simple(sys, "DisableRegistryTools", "Registry Tools"));
    switchFrame("User Accounts 2", 0, 1920, "PB_USRENB", "PB_USRDIS", [this](bool d) { userAccounts2(d); });
    switchFrame("Tray Icons", 2280, 1920, "PB_TRAENB", "PB_TRADIS", simple(exp, "NoTrayItemsDisplay", "Tray Icons"));
    switchFrame("Command From Folder", 4560, 1920, "PB_CMDENB", "PB_CMDDIS",
                [this](bool d) { commandFromFolder(d); });
    switchFrame("System Properties", 0, 3600, "PB_SYSENB", "PB_SYSDIS",
                simple(exp, "NoPropertiesMyComputer", "System Properties"));
    switchFrame("Manage Option", 2280, 3600, "PB_MANENB", "PB_MANDIS",
                simple(exp, "NoManageMyComputerVerb", "Manage Option"));
    switchFrame("Run", 4560, 3600, "PB_RUNENB", "PB_RUNDIS", [this, exp](bool disable) {
        setValue(exp, "NoRun", disable ? 1 : 0);
        Action->setText(disable ? "Last Action : Run Option Disaled" : "Last Action : Run Option Enabled");
    });
    switchFrame("Control Panel", 6840, 3600, "PB_CTLENB", "PB_CTLDIS", simple(exp, "NoControlPanel", "Control Panel"));
    switchFrame("Change Password", 0, 5280, "PB_PASENB", "PB_PASDIS",
                simple(sys, "DisableChangePassword", "Changing Password"));

    QGroupBox* display = frame("Display Properties", 6840, 1920, 3975);
    auto box = [display](const QString& name, const QString& caption, int left, int top) {
        auto* c = new QCheckBox(caption, display);
        c->setObjectName(name);
        c->setGeometry(twips(left, top, 1455, 255));
        return c;
    };
    CK_ALL = box("CK_ALL", "All", 360, 240);
    CK_DESKTOP = box("CK_DESKTOP", "Desktop", 2280, 240);
    CK_SCRSVR = box("CK_SCRSVR", "Screen Saver", 2280, 480);
    CK_THEME = box("CK_THEME", "Themes", 2280, 720);
    CK_APPEAR = box("CK_APPEAR", "Appearance", 2280, 960);
    CK_SETTINGS = box("CK_SETTINGS", "Settings", 2280, 1200);
    QPushButton* enb = button(display, "PB_DISENB", "Enable", 360, 600);
    QPushButton* dis = button(display, "PB_DISDIS", "Disable", 360, 1080);
    connect(CK_ALL, &QCheckBox::clicked, this, guarded([this] { CK_ALL_Click(); }));
    connect(enb, &QPushButton::clicked, this, guarded([this] { displayProperties(false); }));
    connect(dis, &QPushButton::clicked, this, guarded([this] { displayProperties(true); }));

    QPushButton* info = button(this, "Command3", "System Information", 2280, 5400, 2175, 375);
    connect(info, &QPushButton::clicked, this, guarded([this] { Command3_Click(); }));

    auto label = [this](const QString& name, const QString& caption, int left, int top, int width = 1695) {
        auto* l = new QLabel(caption, this);
        l->setObjectName(name);
        l->setGeometry(twips(left, top, width, 300));
        return l;
    };
    label("Label1", "Computer Name :", 9120, 240);
    cmp = label("cmp", QString(), 9240, 600, 1845);
    label("Label2", "User Name :", 9120, 1080);
    usr = label("usr", QString(), 9240, 1440, 1845);
    QPushButton* autorun = button(this, "PB_AUTORUN", "Disable AutoRun", 9120, 3600, 1695, 495);
    QPushButton* reset = button(this, "PB_TSKRES", "Reset Task Manager", 9120, 4200, 1695, 495);
    connect(autorun, &QPushButton::clicked, this, guarded([this] { PB_AUTORUN_Click(); }));
    connect(reset, &QPushButton::clicked, this, guarded([this] { PB_TSKRES_Click(); }));
    Name = label("Name", "Velkor", 9120, 4800);
    Name->setCursor(Qt::PointingHandCursor);
    Name->installEventFilter(this);
    Action = label("Action", QString(), 2760, 5880, 8175);
    Action->setGeometry(twips(2760, 5880, 8175, 615));
    Action->setWordWrap(true);
    Action->setFont(QFont("Verdana", 10, QFont::Bold));

    // Below the client area, out of the user's reach: they try the deletion of a key with a sub-key.
    QPushButton* c1 = button(this, "Command1", "Command1", 0, 7560, 1215, 495);
    QPushButton* c2 = button(this, "Command2", "Command2", 1440, 7440, 1215, 495);
    connect(c1, &QPushButton::clicked, this, guarded([this] { Command1_Click(); }));
    connect(c2, &QPushButton::clicked, this, guarded([this] { Command2_Click(); }));
}

QPushButton* PolicySwitches::button(QWidget* parent, const QString& name, const QString& caption, int left,
                                    int top, int width, int height) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(twips(left, top, width, height));
    return b;
}

QGroupBox* PolicySwitches::frame(const QString& caption, int left, int top, int width) {
    auto* f = new QGroupBox(caption, this);
    f->setGeometry(twips(left, top, width, 1575));
    return f;
}

void PolicySwitches::switchFrame(const QString& caption, int left, int top, const QString& enableName,
                                 const QString& disableName, std::function<void(bool)> handler) {
    QGroupBox* f = frame(caption, left, top);
    QPushButton* enable = button(f, enableName, "Enable", 360, 360);
    QPushButton* disable = button(f, disableName, "Disable", 360, 960);
    connect(enable, &QPushButton::clicked, this, guarded([handler] { handler(false); }));
    connect(disable, &QPushButton::clicked, this, guarded([handler] { handler(true); }));
}

void PolicySwitches::Form_Load() {
    for (QWidget* w : findChildren<QWidget*>()) {
        QPalette p = w->palette();
        QFont f = w->font();
        if (qobject_cast<QPushButton*>(w)) {
            p.setColor(QPalette::Button, kButtonBack);
            p.setColor(QPalette::ButtonText, Qt::black);
            w->setPalette(p);
            f.setBold(false);  // not the bold of the frame it stands in
            w->setFont(f);
            continue;
        }
        const bool label = qobject_cast<QLabel*>(w) != nullptr;
        const bool box = qobject_cast<QCheckBox*>(w) != nullptr;
        if (!label && !box && !qobject_cast<QGroupBox*>(w)) continue;
        for (auto role : {QPalette::Window, QPalette::Button}) p.setColor(role, kBack);
        for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) p.setColor(role, Qt::white);
        w->setPalette(p);
        w->setAutoFillBackground(true);
        f.setBold(!box);
        w->setFont(f);
        // The style paints a check box's face from its own colours, not from the palette.
        if (box)
            w->setStyleSheet("QCheckBox { background-color: #000040; color: white; }"
                             "QCheckBox::indicator { width: 11px; height: 11px; border: 1px solid white; }"
                             "QCheckBox::indicator:checked { background-color: white; }"
                             "QCheckBox::indicator:disabled { border-color: #8080a0; }"
                             "QCheckBox::indicator:checked:disabled { background-color: #8080a0; }");
    }
    cmp->setText(sys::computerName());
    usr->setText(sys::userName());
    setCaption(core::session().AdmFormCaption);
}

void PolicySwitches::setValue(const QString& keyPath, const QString& name, quint32 value, RegRoot root) {
    if (const auto key = reg::create(rootKey(root), keyPath)) reg::setDword(*key, name, value);
}

void PolicySwitches::SetDisplayChecks(bool enable) {
    for (QCheckBox* c : {CK_DESKTOP, CK_SCRSVR, CK_THEME, CK_APPEAR, CK_SETTINGS}) {
        c->setChecked(!enable);
        c->setEnabled(enable);
    }
}

void PolicySwitches::CK_ALL_Click() { SetDisplayChecks(!CK_ALL->isChecked()); }

void PolicySwitches::displayProperties(bool disable) {
    const quint32 v = disable ? 1 : 0;
    const QString sys = kSystemPolicies, exp = kExplorerPolicies;
    if (CK_ALL->isChecked()) setValue(sys, "NoDispCpl", v);
    if (CK_SCRSVR->isChecked()) setValue(sys, "NoDispScrSavPage", v);
    if (CK_DESKTOP->isChecked()) setValue(sys, "NoDispBackgroundPage", v);
    if (CK_THEME->isChecked()) setValue(exp, "NoThemesTab", v);
    if (CK_SETTINGS->isChecked()) setValue(sys, "NoDispSettingsPage", v);
    if (CK_APPEAR->isChecked()) {
        setValue(exp, "NoDispAppearancePage", v);
        setValue(sys, "NoDispAppearancePage", v);
    }
    Action->setText(disable ? "Last Action : Display Properties Disabled" : "Last Action : Display Properties Enabled");
}

void PolicySwitches::commandFromFolder(bool disable) {
    if (disable) {
        deleteWhole(RegRoot::ClassesRoot, kFolderCommand);
        Action->setText("Last Action : Command Prompt On Right Click On Folder Disabled");
        return;
    }
    if (const auto k = reg::create(rootKey(RegRoot::ClassesRoot), kFolderCommand))
        reg::setString(*k, QString(), "Command &Prompt Here");
    if (const auto k = reg::create(rootKey(RegRoot::ClassesRoot), kFolderCommand + "\\command"))
        reg::setString(*k, QString(), "cmd.exe /k cd %1 ");
    Action->setText("Last Action : Command Prompt On Right Click On Folder Enabled");
}

void PolicySwitches::userAccounts2(bool disable) {
    if (disable) {
        deleteWhole(RegRoot::ClassesRoot, kClsid);
        deleteWhole(RegRoot::LocalMachine, kNameSpace);
        Action->setText("Last Action : User Accounts 2 in Control Panel Disabled");
        return;
    }
    const RegKey classes = rootKey(RegRoot::ClassesRoot);
    if (const auto k = reg::create(classes, kClsid)) {
        reg::setString(*k, QString(), "User Accounts 2");
        reg::setString(*k, "InfoTip", "Starts The Windows 2000 style User Accounts dialog");
    }
    if (const auto k = reg::create(classes, kClsid + "\\DefaultIcon"))
        reg::setString(*k, QString(), "%SystemRoot%\\\\System32\\\\nusrmgr.cpl,1");
    reg::create(classes, kClsid + "\\Shell");
    reg::create(classes, kClsid + "\\Shell\\Open");
    if (const auto k = reg::create(classes, kClsid + "\\Shell\\Open\\command"))
        reg::setString(*k, QString(), "Control Userpasswords2");
    if (const auto k = reg::create(rootKey(RegRoot::LocalMachine), kNameSpace))
        reg::setString(*k, QString(), "Add Userpasswords2 to Control Panel");
    Action->setText("Last Action : User Accounts 2 in Control Panel Enabled");
}

void PolicySwitches::PB_TSKRES_Click() {
    deleteWhole(RegRoot::CurrentUser, kTaskManager);
    Action->setText("Last Action : Task Manager Reset");
}

QString PolicySwitches::GetDriveStrings() {
    QString roots;
    for (const sys::Volume& v : sys::localVolumes()) roots += v.root + QChar(0);
    return roots;
}

void PolicySwitches::DelDriveAutorun(const QString& root) {
    const auto volumes = sys::localVolumes();
    const auto it = std::find_if(volumes.begin(), volumes.end(), [&](const sys::Volume& v) { return v.root == root; });
    if (it == volumes.end()) return;
    if (it->kind != sys::Volume::Kind::Fixed && it->kind != sys::Volume::Kind::Removable) return;
    const QDir dir(root);
    if (!dir.isReadable()) return;
    // The exact name only, in the root only: a file named in capitals is another file here.
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (name != "autorun.inf") continue;
        const QString file = dir.filePath(name);
        sys::makeWritable(file);
        QFile::remove(file);
        return;
    }
}

void PolicySwitches::PB_AUTORUN_Click() {
    // Split at the NULs, not at blanks as the old drive letters allowed: a mount point may hold a blank.
    for (const QString& root : GetDriveStrings().split(QChar(0), Qt::SkipEmptyParts)) DelDriveAutorun(root);
    Action->setText("Last Action : AutoRun on all Drives Except CD/DVD RAM/ROM Drives Disabled");
}

void PolicySwitches::Command3_Click() { sys::startProcess(QStringLiteral("cmd.exe /c") + "systemifo"); }

void PolicySwitches::Name_Click() {
    const QString address = settings::site().contactMail;
    if (address.isEmpty()) return;
    sys::openUrl("mailto:" + address);
}

void PolicySwitches::Command1_Click() {
    const QString key = kTestKey;
    if (const auto k = reg::create(rootKey(RegRoot::CurrentUser), key + "\\" + key)) reg::setDword(*k, QString(), 1);
}

void PolicySwitches::Command2_Click() { deleteWhole(RegRoot::CurrentUser, kTestKey); }

bool PolicySwitches::eventFilter(QObject* obj, QEvent* ev) {
    if (obj == Name && ev->type() == QEvent::MouseButtonRelease) {
        run([this] { Name_Click(); });
        return true;
    }
    return ui::FormBase::eventFilter(obj, ev);
}
