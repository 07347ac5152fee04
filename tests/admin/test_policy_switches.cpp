// The policy switches over a registry stand-in on a temporary file, and the autorun clean-up over
// temporary folders standing for volumes.
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QTemporaryDir>

#include "admin/PolicySwitches.h"
#include "admin/RegistryKeys.h"
#include "platform/settings/KeyRegistry.h"
#include "platform/settings/SiteSettings.h"
#include "platform/system/System.h"
#include "tests/support/AdminFixture.h"

namespace {

using namespace adminfx;
namespace reg = settings::registry;
using settings::RegKey;
using settings::RegRoot;
using settings::RegValue;

const QString kSys = PolicySwitches::kSystemPolicies;
const QString kExp = PolicySwitches::kExplorerPolicies;
const QString kClsid = "CLSID\\{98641F47-8C25-4936-BEE4-C2CE1298969D}";
const QString kNameSpace =
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\ControlPanel\\NameSpace\\"
    "{98641F47-8C25-4936-BEE4-C2CE1298969D}";

RegValue dword(quint32 v) { return {RegValue::Type::Dword, v, {}}; }
RegValue sz(const QString& t) { return {RegValue::Type::String, 0, t}; }

std::optional<RegValue> valueOf(RegRoot root, const QString& path, const QString& name) {
    return reg::value({root, path}, name);
}
bool keyExists(RegRoot root, const QString& path) { return reg::exists({root, path}); }

class PolicySwitchesTest : public AdminTest {
protected:
    void SetUp() override {
        AdminTest::SetUp();
        ASSERT_TRUE(dir_.isValid());
        reg::setPath(dir_.filePath("registry.ini"));
    }
    void TearDown() override {
        reg::setPath(QString());
        reg::setRefusal({});
        sys::setVolumeSource({});
        sys::setProcessListener({});
        sys::setUrlListener({});
        AdminTest::TearDown();
    }
    QString action(QWidget* f) { return need<QLabel>(f, "Action")->text(); }
    QTemporaryDir dir_;
};

TEST_F(PolicySwitchesTest, EachValueSwitchWritesItsValueAndNamesIt) {
    struct Case {
        const char* button;
        QString key;
        QStringList names;
        quint32 value;
        QString text;
    } cases[] = {
        {"PB_TSKDIS", kSys, {"DisableTaskMgr"}, 1, "Last Action : Task Manager Disabled"},
        {"PB_TSKENB", kSys, {"DisableTaskMgr"}, 0, "Last Action : Task Manager Enabled"},
        {"PB_REGDIS", kSys, {"DisableRegistryTools"}, 1, "Last Action : Registry Tools Disabled"},
        {"PB_REGENB", kSys, {"DisableRegistryTools"}, 0, "Last Action : Registry Tools Enabled"},
        {"PB_PASDIS", kSys, {"DisableChangePassword"}, 1, "Last Action : Changing Password Disabled"},
        {"PB_PASENB", kSys, {"DisableChangePassword"}, 0, "Last Action : Changing Password Enabled"},
        {"PB_RUNDIS", kExp, {"NoRun"}, 1, "Last Action : Run Option Disaled"},
        {"PB_RUNENB", kExp, {"NoRun"}, 0, "Last Action : Run Option Enabled"},
        {"PB_CTLDIS", kExp, {"NoControlPanel"}, 1, "Last Action : Control Panel Disabled"},
        {"PB_CTLENB", kExp, {"NoControlPanel"}, 0, "Last Action : Control Panel Enabled"},
        {"PB_SYSDIS", kExp, {"NoPropertiesMyComputer"}, 1, "Last Action : System Properties Disabled"},
        {"PB_SYSENB", kExp, {"NoPropertiesMyComputer"}, 0, "Last Action : System Properties Enabled"},
        {"PB_MANDIS", kExp, {"NoManageMyComputerVerb"}, 1, "Last Action : Manage Option Disabled"},
        {"PB_MANENB", kExp, {"NoManageMyComputerVerb"}, 0, "Last Action : Manage Option Enabled"},
        {"PB_TRADIS", kExp, {"NoTrayItemsDisplay"}, 1, "Last Action : Tray Icons Disabled"},
        {"PB_TRAENB", kExp, {"NoTrayItemsDisplay"}, 0, "Last Action : Tray Icons Enabled"},
        {"PB_HIDDIS", "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Advanced", {"Hidden"}, 2,
         "Last Action : Show Hidden Folders Disabled"},
        {"PB_HIDENB", "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Advanced", {"Hidden"}, 1,
         "Last Action : Show Hidden Folders Enabled"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Enable on a key that never existed makes it.
        QFile::remove(reg::path());
        QWidget* f = open("Adm_WndwCmpnt");
        click(f, c.button);
        for (const QString& name : c.names) EXPECT_EQ(valueOf(RegRoot::CurrentUser, c.key, name), dword(c.value));
        EXPECT_EQ(action(f), c.text);
        ui::FormRegistry::closeAll();
    }
    // Folder Options writes two values in two keys.
    QWidget* f = open("Adm_WndwCmpnt");
    click(f, "PB_FOLDIS");
    EXPECT_EQ(valueOf(RegRoot::CurrentUser, kExp, "NoFolderOptions"), dword(1));
    const QString ie = "Software\\Policies\\Microsoft\\Internet Explorer\\Restrictions";
    EXPECT_EQ(valueOf(RegRoot::CurrentUser, ie, "NoBrowserOptions"), dword(1));
    EXPECT_EQ(action(f), "Last Action : Folders Options Disabled");
    click(f, "PB_FOLENB");
    EXPECT_EQ(valueOf(RegRoot::CurrentUser, ie, "NoBrowserOptions"), dword(0));
    EXPECT_EQ(action(f), "Last Action : Folders Options Enabled");
    EXPECT_TRUE(ui::script::shown().empty());
}

TEST_F(PolicySwitchesTest, DisplayPropertiesWriteTheTickedBoxes) {
    QWidget* f = open("Adm_WndwCmpnt");
    // Nothing ticked: nothing written, the text all the same.
    click(f, "PB_DISDIS");
    EXPECT_FALSE(keyExists(RegRoot::CurrentUser, kSys));
    EXPECT_EQ(action(f), "Last Action : Display Properties Disabled");

    click(f, "CK_THEME");
    click(f, "CK_APPEAR");
    click(f, "PB_DISDIS");
    EXPECT_EQ(valueOf(RegRoot::CurrentUser, kExp, "NoThemesTab"), dword(1));
    EXPECT_EQ(valueOf(RegRoot::CurrentUser, kSys, "NoThemesTab"), std::nullopt);
    EXPECT_EQ(valueOf(RegRoot::CurrentUser, kExp, "NoDispAppearancePage"), dword(1));
    EXPECT_EQ(valueOf(RegRoot::CurrentUser, kSys, "NoDispAppearancePage"), dword(1));
    EXPECT_EQ(valueOf(RegRoot::CurrentUser, kSys, "NoDispCpl"), std::nullopt);

    // "All" ticks and greys the five; unticking it clears and frees them, whatever they were.
    click(f, "CK_ALL");
    for (const char* box : {"CK_DESKTOP", "CK_SCRSVR", "CK_THEME", "CK_APPEAR", "CK_SETTINGS"}) {
        EXPECT_TRUE(checked(f, box)) << box;
        EXPECT_FALSE(enabled(f, box)) << box;
    }
    click(f, "PB_DISENB");
    for (const char* name : {"NoDispCpl", "NoDispScrSavPage", "NoDispBackgroundPage", "NoDispSettingsPage",
                             "NoDispAppearancePage"})
        EXPECT_EQ(valueOf(RegRoot::CurrentUser, kSys, name), dword(0)) << name;
    EXPECT_EQ(valueOf(RegRoot::CurrentUser, kExp, "NoThemesTab"), dword(0));
    EXPECT_EQ(action(f), "Last Action : Display Properties Enabled");
    click(f, "CK_ALL");
    for (const char* box : {"CK_DESKTOP", "CK_SCRSVR", "CK_THEME", "CK_APPEAR", "CK_SETTINGS"}) {
        EXPECT_FALSE(checked(f, box)) << box;
        EXPECT_TRUE(enabled(f, box)) << box;
    }
}

TEST_F(PolicySwitchesTest, RegistrationsAreMadeAndRemovedWhole) {
    QWidget* f = open("Adm_WndwCmpnt");
    click(f, "PB_CMDENB");
    EXPECT_EQ(valueOf(RegRoot::ClassesRoot, "Directory\\shell\\Command Prompt Here", ""), sz("Command &Prompt Here"));
    EXPECT_EQ(valueOf(RegRoot::ClassesRoot, "Directory\\shell\\Command Prompt Here\\command", ""),
              sz("cmd.exe /k cd %1 "));
    EXPECT_EQ(action(f), "Last Action : Command Prompt On Right Click On Folder Enabled");
    click(f, "PB_CMDDIS");
    EXPECT_FALSE(keyExists(RegRoot::ClassesRoot, "Directory\\shell\\Command Prompt Here"));
    EXPECT_TRUE(keyExists(RegRoot::ClassesRoot, "Directory\\shell"));
    EXPECT_EQ(action(f), "Last Action : Command Prompt On Right Click On Folder Disabled");

    click(f, "PB_USRENB");
    EXPECT_EQ(valueOf(RegRoot::ClassesRoot, kClsid, ""), sz("User Accounts 2"));
    EXPECT_EQ(valueOf(RegRoot::ClassesRoot, kClsid, "InfoTip"), sz("Starts The Windows 2000 style User Accounts dialog"));
    EXPECT_EQ(valueOf(RegRoot::ClassesRoot, kClsid + "\\DefaultIcon", ""),
              sz("%SystemRoot%\\\\System32\\\\nusrmgr.cpl,1"));
    EXPECT_TRUE(keyExists(RegRoot::ClassesRoot, kClsid + "\\Shell"));
    EXPECT_TRUE(reg::valueNames({RegRoot::ClassesRoot, kClsid + "\\Shell\\Open"}).isEmpty());
    EXPECT_EQ(valueOf(RegRoot::ClassesRoot, kClsid + "\\Shell\\Open\\command", ""), sz("Control Userpasswords2"));
    EXPECT_EQ(valueOf(RegRoot::LocalMachine, kNameSpace, ""), sz("Add Userpasswords2 to Control Panel"));
    EXPECT_EQ(action(f), "Last Action : User Accounts 2 in Control Panel Enabled");
    click(f, "PB_USRDIS");
    EXPECT_FALSE(keyExists(RegRoot::ClassesRoot, kClsid));
    EXPECT_FALSE(keyExists(RegRoot::LocalMachine, kNameSpace));
    EXPECT_EQ(action(f), "Last Action : User Accounts 2 in Control Panel Disabled");

    // Reset Task Manager, on a present key with values and sub-keys and on a missing one: no message.
    const QString tm = "Software\\Microsoft\\Windows NT\\CurrentVersion\\TaskManager";
    reg::setDword(*reg::create({RegRoot::CurrentUser, ""}, tm + "\\Columns"), "Width", 80);
    for (int i = 0; i < 2; ++i) {
        click(f, "PB_TSKRES");
        EXPECT_FALSE(keyExists(RegRoot::CurrentUser, tm));
        EXPECT_EQ(action(f), "Last Action : Task Manager Reset");
    }
    EXPECT_TRUE(ui::script::shown().empty());
}

TEST_F(PolicySwitchesTest, KeysAreDeletedWithEverythingBelowThem) {
    const RegKey hkcu{RegRoot::CurrentUser, ""};
    auto tree = [&](const QString& top) {
        reg::setDword(*reg::create(hkcu, top + "\\A\\A1\\A11"), "x", 1);
        reg::setString(*reg::create(hkcu, top + "\\A\\A2"), "", "two");
        reg::setDword(*reg::create(hkcu, top + "\\B"), "y", 2);
        reg::setDword(*reg::create(hkcu, top), "z", 3);
    };
    struct Case {
        const char* what;
        QString made, asked;
    } cases[] = {
        {"several levels", "Top\\Mid", "Top\\Mid"},
        {"a trailing backslash", "Top\\Mid", "Top\\Mid\\"},
        {"no backslash", "Solo", "Solo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::script::clear();
        tree(c.made);
        DelRegKey(hkcu, c.asked);
        EXPECT_FALSE(keyExists(RegRoot::CurrentUser, c.made));
        EXPECT_TRUE(ui::script::shown().empty());
    }
    EXPECT_TRUE(keyExists(RegRoot::CurrentUser, "Top"));

    // An opened key and an empty path: the key itself goes.
    tree("Opened");
    DelRegKey({RegRoot::CurrentUser, "Opened"}, "");
    EXPECT_FALSE(keyExists(RegRoot::CurrentUser, "Opened"));

    // A missing key.
    ui::script::clear();
    DelRegKey(hkcu, "Nowhere\\Here");
    ASSERT_EQ(ui::script::shown().size(), 2u);
    EXPECT_EQ(ui::script::shown()[0].text, "Error opening key 'Nowhere\\Here'");
    EXPECT_EQ(ui::script::shown()[0].style, ui::vbOKOnly);
    EXPECT_EQ(ui::script::shown()[0].title, "Velkor");
    EXPECT_EQ(ui::script::shown()[1].text, "Error opening parent key");

    // A parent that may not be opened: its sub-keys are gone already, the key stays.
    tree("Locked\\Leaf");
    reg::setRefusal([](const RegKey& k) { return k.path == "Locked"; });
    ui::script::clear();
    DelRegKey(hkcu, "Locked\\Leaf");
    EXPECT_EQ(ui::script::texts(), QStringList{"Error opening parent key"});
    reg::setRefusal({});
    EXPECT_TRUE(keyExists(RegRoot::CurrentUser, "Locked\\Leaf"));
    EXPECT_FALSE(keyExists(RegRoot::CurrentUser, "Locked\\Leaf\\A"));
    EXPECT_FALSE(keyExists(RegRoot::CurrentUser, "Locked\\Leaf\\B"));
    EXPECT_EQ(valueOf(RegRoot::CurrentUser, "Locked\\Leaf", "z"), dword(3));
}

TEST_F(PolicySwitchesTest, AutorunIsDeletedFromTheRootOfLocalVolumesOnly) {
    using Kind = sys::Volume::Kind;
    struct Vol {
        const char* name;
        Kind kind;
        QStringList files;  // in its root, or "sub/..." below it
        bool protect;       // the file read-only
        QStringList left;   // what must remain
    } vols[] = {
        {"fixed", Kind::Fixed, {"autorun.inf", "notes.txt"}, false, {"notes.txt"}},
        {"protected", Kind::Fixed, {"autorun.inf"}, true, {}},
        {"removable", Kind::Removable, {"autorun.inf"}, false, {}},
        {"capitals", Kind::Fixed, {"AUTORUN.INF"}, false, {"AUTORUN.INF"}},
        {"below", Kind::Fixed, {"sub/autorun.inf"}, false, {"sub/autorun.inf"}},
        {"network", Kind::Network, {"autorun.inf"}, false, {"autorun.inf"}},
        {"optical", Kind::Optical, {"autorun.inf"}, false, {"autorun.inf"}},
        {"memory", Kind::Memory, {"autorun.inf"}, false, {"autorun.inf"}},
    };
    QList<sys::Volume> volumes;
    QTemporaryDir root;
    // A root that cannot be listed, first: the others are still cleaned.
    volumes.append({root.filePath("gone") + "/", Kind::Fixed});
    for (const Vol& v : vols) {
        const QString r = root.filePath(v.name);
        QDir().mkpath(r + "/sub");
        for (const QString& file : v.files) {
            QFile out(r + "/" + file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write("[autorun]\r\nopen=x.exe\r\n");
            out.close();
            if (v.protect) QFile::setPermissions(r + "/" + file, QFileDevice::ReadOwner);
        }
        volumes.append({r + "/", v.kind});
    }
    sys::setVolumeSource([volumes] { return volumes; });
    QWidget* f = open("Adm_WndwCmpnt");
    click(f, "PB_AUTORUN");
    for (const Vol& v : vols) {
        SCOPED_TRACE(v.name);
        QStringList left;
        const QString r = root.filePath(v.name);
        for (const QString& file : v.files)
            if (QFile::exists(r + "/" + file)) left << file;
        EXPECT_EQ(left, v.left);
    }
    EXPECT_EQ(action(f), "Last Action : AutoRun on all Drives Except CD/DVD RAM/ROM Drives Disabled");
    EXPECT_TRUE(ui::script::shown().empty());
    // No file anywhere: the text all the same.
    need<QLabel>(f, "Action")->clear();
    click(f, "PB_AUTORUN");
    EXPECT_EQ(action(f), "Last Action : AutoRun on all Drives Except CD/DVD RAM/ROM Drives Disabled");
}

TEST_F(PolicySwitchesTest, SystemInformationAndTheContactLink) {
    QStringList started, opened;
    sys::setProcessListener([&](const QString& c) { started << c; });
    sys::setUrlListener([&](const QString& u) { opened << u; });
    settings::Site s = settings::site();
    const settings::Site saved = s;
    QWidget* f = open("Adm_WndwCmpnt");
    click(f, "Command3");
    EXPECT_EQ(started, QStringList{"cmd.exe /csystemifo"});
    EXPECT_EQ(action(f), "");

    s.contactMail.clear();
    settings::setSite(s);
    clickOn(f, "Name");
    EXPECT_TRUE(opened.isEmpty());
    s.contactMail = "it@hospital.example";
    settings::setSite(s);
    clickOn(f, "Name");
    EXPECT_EQ(opened, QStringList{"mailto:it@hospital.example"});
    settings::setSite(saved);
    EXPECT_TRUE(ui::script::shown().empty());
}

TEST_F(PolicySwitchesTest, OpensWithTheNamesColoursAndNoTitle) {
    QWidget* f = open("Adm_WndwCmpnt");
    EXPECT_EQ(f->windowTitle(), "");
    EXPECT_EQ(text(f, "cmp"), sys::computerName());
    EXPECT_EQ(text(f, "usr"), sys::userName());
    EXPECT_EQ(f->minimumSize(), f->maximumSize());
    EXPECT_EQ(backColour(f, "CK_ALL"), QColor(0, 0, 64));
    EXPECT_EQ(foreColour(f, "CK_ALL"), QColor(Qt::white));
    EXPECT_EQ(backColour(f, "Action"), QColor(0, 0, 64));
    EXPECT_TRUE(need<QLabel>(f, "cmp")->font().bold());
    EXPECT_FALSE(need<QWidget>(f, "CK_ALL")->font().bold());
    EXPECT_EQ(backColour(f, "PB_TSKENB"), QColor(192, 192, 255));
    for (QGroupBox* g : f->findChildren<QGroupBox*>()) EXPECT_TRUE(g->font().bold()) << g->title().toStdString();
    EXPECT_EQ(f->findChildren<QGroupBox*>().size(), 13);
    EXPECT_EQ(action(f), "");

    // The two buttons out of reach make and delete a key with a sub-key.
    const QString key = PolicySwitches::kTestKey;
    click(f, "Command1");
    EXPECT_EQ(valueOf(RegRoot::CurrentUser, key + "\\" + key, ""), dword(1));
    click(f, "Command2");
    EXPECT_FALSE(keyExists(RegRoot::CurrentUser, key));
    EXPECT_TRUE(ui::script::shown().empty());
}

}  // namespace
