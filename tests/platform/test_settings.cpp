// The site settings file as a site writes it: folders and the socket may start with "~" for the home folder.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include "platform/settings/SiteSettings.h"

namespace {

class SiteSettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        savedHome = qgetenv("HOME");
        qputenv("HOME", "/home/nurse");
    }
    void TearDown() override { qputenv("HOME", savedHome); }
    settings::Site load(const QByteArray& text) {
        const QString path = dir.filePath("site.ini");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
        f.close();
        return settings::load(path);
    }
    QByteArray savedHome;
    QTemporaryDir dir;
};

TEST_F(SiteSettingsFile, ALeadingTildeOfAFolderIsTheHomeFolder) {
    const settings::Site s = load(
        "[database]\n"
        "socket=~/run/mariadb.sock\n"
        "[folders]\n"
        "work_folder=~/.local/share/Tavk/SvcHost  ; emptied whenever the main window opens\n"
        "export_folder=~/                         ; spreadsheet exports\n"
        "report_share=/srv/reports/~/lab\n"
        "[print]\n"
        "target=folder\n"
        "folder=~\n"
        "[embedded]\n"
        "data_dir=~nurse/db\n"
        "[maintenance]\n"
        "password=~/Kw\n");
    EXPECT_EQ(s.socket, "/home/nurse/run/mariadb.sock");
    EXPECT_EQ(s.workFolder, "/home/nurse/.local/share/Tavk/SvcHost");
    EXPECT_EQ(s.exportFolder, "/home/nurse/");
    EXPECT_EQ(s.reportShare, "/srv/reports/~/lab");  // only a leading one
    EXPECT_EQ(s.printFolder, "/home/nurse");
    EXPECT_EQ(s.localDataDir, "~nurse/db");          // another user's home is not looked up
    EXPECT_EQ(s.maintenancePassword, "~/Kw");        // not a folder
}

}  // namespace

namespace {

TEST_F(SiteSettingsFile, MailAccountKeepsItsBuiltInValuesUnlessSet) {
    // As the README writes the section, comments and all.
    const settings::Site builtIn = load(
        "[mail]\n"
        "user=norvex          ; the SMTP account\n"
        "domain1=@yahoo.com            ; the two address domains\n"
        "host2=smtp.gmail.com\n"
        "ssl=true             ; implicit TLS (smtps)\n"
        "ca_bundle=           ; a PEM file\n");
    EXPECT_EQ(builtIn.mailDomain1, "@yahoo.com");
    EXPECT_EQ(builtIn.mailHost1, "smtp.mail.yahoo.com");
    EXPECT_EQ(builtIn.mailDomain2, "@gmail.com");
    EXPECT_EQ(builtIn.mailHost2, "smtp.gmail.com");
    EXPECT_EQ(builtIn.mailUser, "norvex");
    EXPECT_EQ(builtIn.mailPassword, "quilbrando");
    EXPECT_EQ(builtIn.mailPort, "465");
    EXPECT_TRUE(builtIn.mailSsl);
    EXPECT_TRUE(builtIn.mailCaBundle.isEmpty());

    const settings::Site s = load(
        "[mail]\n"
        "user=lab.reports\n"
        "password=\"se,cret;1\"\n"
        "domain1=@hospital.example\n"
        "host1=mail.hospital.example\n"
        "port=587\n"
        "ssl=off\n"
        "ca_bundle=~/certs/site.pem\n");
    EXPECT_EQ(s.mailUser, "lab.reports");
    EXPECT_EQ(s.mailPassword, "se,cret;1");
    EXPECT_EQ(s.mailDomain1, "@hospital.example");
    EXPECT_EQ(s.mailHost1, "mail.hospital.example");
    EXPECT_EQ(s.mailDomain2, builtIn.mailDomain2);
    EXPECT_EQ(s.mailHost2, builtIn.mailHost2);
    EXPECT_EQ(s.mailPort, "587");
    EXPECT_FALSE(s.mailSsl);
    EXPECT_EQ(s.mailCaBundle, "/home/nurse/certs/site.pem");
    for (const char* on : {"1", "true", "yes", "on"}) EXPECT_TRUE(load(QByteArray("[mail]\nssl=") + on + "\n").mailSsl) << on;
}

}  // namespace

// The registry stand-in of the administration tools, on a file of each test's own.
#include "platform/settings/KeyRegistry.h"

namespace {

namespace reg = settings::registry;
using settings::RegKey;
using settings::RegRoot;
using settings::RegValue;

class KeyRegistryFile : public ::testing::Test {
protected:
    void SetUp() override { reg::setPath(dir.filePath("registry.ini")); }
    void TearDown() override {
        reg::setPath(QString());
        reg::setRefusal({});
    }
    QTemporaryDir dir;
    const RegKey hkcu{RegRoot::CurrentUser, ""};
};

TEST_F(KeyRegistryFile, KeysAreMadeWithTheirParentsAndFoundWithoutLetterCase) {
    const auto k = reg::create(hkcu, "Software\\Tavk\\Deep\\Key");
    ASSERT_TRUE(k);
    EXPECT_EQ(k->path, "Software\\Tavk\\Deep\\Key");
    EXPECT_TRUE(reg::exists({RegRoot::CurrentUser, "Software\\Tavk"}));
    EXPECT_FALSE(reg::exists({RegRoot::LocalMachine, "Software\\Tavk"}));
    const auto again = reg::open(hkcu, "SOFTWARE\\tavk\\deep\\KEY");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->path, "Software\\Tavk\\Deep\\Key");  // the stored spelling
    EXPECT_EQ(reg::open(hkcu, "Software\\Nowhere"), std::nullopt);
    EXPECT_FALSE(reg::exists({RegRoot::CurrentUser, "Software\\Nowhere"}));  // open makes nothing
    // Opened relative to an opened key; an empty path opens that key.
    EXPECT_EQ(reg::open(*reg::open(hkcu, "Software"), "Tavk")->path, "Software\\Tavk");
    EXPECT_EQ(reg::open(*k, "")->path, k->path);
}

TEST_F(KeyRegistryFile, ValuesKeepTheirTypesAndTheDefaultValueIsUnnamed) {
    const RegKey k = *reg::create(hkcu, "Software\\Vals");
    reg::setDword(k, "Count", 4294967295u);
    reg::setString(k, "", "the default");
    reg::setString(k, "Path/With\\Slashes, commas", "a,b;c %1 \"q\" ");
    reg::setDword(k, "count", 7);  // the same value, another spelling
    EXPECT_EQ(reg::value(k, "COUNT"), (RegValue{RegValue::Type::Dword, 7, {}}));
    EXPECT_EQ(reg::value(k, ""), (RegValue{RegValue::Type::String, 0, "the default"}));
    EXPECT_EQ(reg::value(k, "Path/With\\Slashes, commas"), (RegValue{RegValue::Type::String, 0, "a,b;c %1 \"q\" "}));
    EXPECT_EQ(reg::value(k, "Missing"), std::nullopt);
    QStringList names = reg::valueNames(k);
    names.sort();
    EXPECT_EQ(names, (QStringList{"", "Count", "Path/With\\Slashes, commas"}));
}

TEST_F(KeyRegistryFile, SubKeysAreListedAndOnlyLeavesDeleted) {
    const RegKey top = *reg::create(hkcu, "Top");
    for (const char* name : {"b/slash", "a", "c"}) reg::create(top, name);
    reg::create(top, "a\\inner");
    QStringList names;
    for (int i = 0; reg::subKey(top, i); ++i) names << *reg::subKey(top, i);
    names.sort();
    EXPECT_EQ(names, (QStringList{"a", "b/slash", "c"}));
    EXPECT_EQ(reg::subKey(top, 3), std::nullopt);
    EXPECT_FALSE(reg::deleteKey(top, "a"));  // it has a sub-key
    EXPECT_TRUE(reg::deleteKey(top, "a\\inner"));
    EXPECT_TRUE(reg::deleteKey(top, "A"));
    EXPECT_TRUE(reg::deleteKey(*reg::open(top, "b/slash"), ""));  // the opened key itself
    EXPECT_FALSE(reg::deleteKey(top, "missing"));
    EXPECT_FALSE(reg::deleteKey(hkcu, ""));  // never a root
    EXPECT_EQ(*reg::subKey(top, 0), "c");
    EXPECT_EQ(reg::subKey(top, 1), std::nullopt);
}

TEST_F(KeyRegistryFile, RefusedKeysDoNotOpen) {
    reg::create(hkcu, "Locked\\Inside");
    reg::setRefusal([](const RegKey& k) { return k.path.startsWith("Locked"); });
    EXPECT_EQ(reg::open(hkcu, "Locked"), std::nullopt);
    EXPECT_EQ(reg::create(hkcu, "Locked\\New"), std::nullopt);
    reg::setRefusal({});
    EXPECT_FALSE(reg::exists({RegRoot::CurrentUser, "Locked\\New"}));
    EXPECT_TRUE(reg::exists({RegRoot::CurrentUser, "Locked\\Inside"}));
}

}  // namespace

namespace {

TEST_F(SiteSettingsFile, TheMedicineReturnsPreviousYearIsASetting) {
    const settings::Site d = load("");
    EXPECT_EQ(d.previousYearDatabase, "hos1617");
    EXPECT_TRUE(d.previousYearLogin1.isEmpty() && d.previousYearLogin2.isEmpty());
    const settings::Site s = load("[database]\nprevious_year_database=hos1617_copy\n[medicine_return]\n"
                                  "previous_year_login1=Zahid\nprevious_year_login2=amna ; the second\n");
    EXPECT_EQ(s.previousYearDatabase, "hos1617_copy");
    EXPECT_EQ(s.previousYearLogin1, "Zahid");
    EXPECT_EQ(s.previousYearLogin2, "amna");
}

TEST_F(SiteSettingsFile, TheYear1516DatabaseIsASettingWithItsBuiltInName) {
    EXPECT_EQ(load("[database]\n").year1516Database, "hos1516");
    EXPECT_EQ(load("[database]\nyear1516_database=hos1516_copy   ; moved\n").year1516Database, "hos1516_copy");
    EXPECT_TRUE(load("[database]\nyear1516_database=\n").year1516Database.isEmpty());
}

}  // namespace
