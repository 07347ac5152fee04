// The beep stand-in: every request reaches the recorder with its pitch and length, the test's log
// stays small, and the plain beep is sounded under a running application.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/system/System.h"
#include "tests/support/BeepLog.h"

namespace {

using sys::BeepRequest;

TEST(Beep, RecordsThePitchAndLengthOfEachRequestInOrder) {
    sys::Beep(200, 10);  // no recorder: the beep still sounds
    {
        BeepLog gone;
    }
    sys::Beep(200, 10);  // a recorder that has gone is not told
    BeepLog beeps;
    sys::Beep(350, 60);
    sys::Beep(400, 50);
    sys::Beep(350, 60);
    const std::vector<BeepRequest> expected = {{350, 60}, {400, 50}, {350, 60}};
    EXPECT_EQ(beeps.requests(), expected);
}

TEST(Beep, KeepsOnlyTheLatestRequests) {
    BeepLog beeps;
    const int total = int(BeepLog::kSize) + 10;
    for (int i = 0; i < total; ++i) sys::Beep(100 + i, i);
    const auto& log = beeps.requests();
    ASSERT_EQ(log.size(), BeepLog::kSize);
    EXPECT_EQ(log.front(), (BeepRequest{110, 10})) << "the oldest requests go first";
    EXPECT_EQ(log.back(), (BeepRequest{100 + total - 1, total - 1}));
}

// Inside a chroot or a container "/" need not be a mount of its own, so only the rules are checked.
TEST(Volumes, TheSystemsVirtualFileSystemsAreLeftOut) {
    for (const sys::Volume& v : sys::localVolumes()) {
        EXPECT_TRUE(v.root.endsWith('/')) << v.root.toStdString();
        EXPECT_FALSE(v.root.startsWith("/proc") || v.root.startsWith("/sys/")) << v.root.toStdString();
    }
    sys::setVolumeSource([] { return QList<sys::Volume>{{"/srv/a/", sys::Volume::Kind::Optical}}; });
    EXPECT_EQ(sys::localVolumes(), (QList<sys::Volume>{{"/srv/a/", sys::Volume::Kind::Optical}}));
    sys::setVolumeSource({});
}

TEST(Volumes, AReadOnlyFileIsMadeWritable) {
    QTemporaryDir dir;
    const QString file = dir.filePath("autorun.inf");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    QFile::setPermissions(file, QFileDevice::ReadOwner);
    EXPECT_TRUE(sys::makeWritable(file));
    EXPECT_TRUE(QFileInfo(file).isWritable());
}

TEST(ShellStandIns, CommandsAreRecordedAndNothingStarts) {
    QStringList heard;
    sys::startProcess("nothing happens");  // no listener: nothing at all
    sys::setProcessListener([&](const QString& c) { heard << c; });
    sys::setUrlListener([&](const QString& u) { heard << u; });
    sys::startProcess("cmd.exe /csystemifo");
    sys::openUrl("mailto:a@b");
    sys::setProcessListener({});
    sys::setUrlListener({});
    EXPECT_EQ(heard, (QStringList{"cmd.exe /csystemifo", "mailto:a@b"}));
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);  // the plain beep goes through the application
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
