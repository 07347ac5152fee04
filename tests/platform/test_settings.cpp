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

namespace {

TEST_F(SiteSettingsFile, TheYear1516DatabaseIsASettingWithItsBuiltInName) {
    EXPECT_EQ(load("[database]\n").year1516Database, "hos1516");
    EXPECT_EQ(load("[database]\nyear1516_database=hos1516_copy   ; moved\n").year1516Database, "hos1516_copy");
    EXPECT_TRUE(load("[database]\nyear1516_database=\n").year1516Database.isEmpty());
}

}  // namespace
