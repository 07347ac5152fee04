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
