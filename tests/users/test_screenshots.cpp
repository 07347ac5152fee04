// The login form and the main window really draw: the seeded administrator signs in on a database
// seeded as the embedded default seeds it, and both windows are grabbed. With TAVK_SCREENSHOT_DIR set
// the pictures are saved there as login.png and main-window.png.
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QSet>
#include <QTimer>

#include "core/mainwindow/MenuRights.h"
#include "schema/YearDb.h"
#include "tests/support/FormDriver.h"
#include "tests/users/UsersFixture.h"

namespace {

// Many colours, not a blank or single-coloured picture.
int colours(const QImage& image) {
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3) seen.insert(image.pixel(x, y));
    return seen.size();
}

void save(const QImage& image, const QString& name) {
    const QString dir = qEnvironmentVariable("TAVK_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    EXPECT_TRUE(image.save(QDir(dir).filePath(name)));
}

class ScreenshotTest : public UsersTest {};

TEST_F(ScreenshotTest, SeededAdministratorSignsInAndBothWindowsDraw) {
    testdb::truncate({"loginto"});
    data::Connection c;
    c.Open(testdb::serverParams(testdb::suiteDatabase()));
    schema::seedDefault(c);

    auto form = std::make_unique<LoginForm>();
    form->show();
    ui::drive::need<QLineEdit>(&*form, "txtUsername")->setText("Admin");
    ui::drive::need<QLineEdit>(&*form, "txtPassword")->setText("admin");
    ui::drive::need<QComboBox>(&*form, "CmbSrvType")->setCurrentIndex(ui::drive::need<QComboBox>(&*form, "CmbSrvType")->findText("HOSPITAL"));
    ui::drive::need<QComboBox>(&*form, "CmbFinanYear")->setCurrentIndex(ui::drive::need<QComboBox>(&*form, "CmbFinanYear")->findText("2017-2018"));
    QCoreApplication::processEvents();
    const QImage login = form->grab().toImage();
    EXPECT_GT(colours(login), 20);
    save(login, "login.png");

    ui::drive::click(&*form, "CmdLogin");
    ASSERT_TRUE(ui::script::shown().empty()) << ui::script::texts().join("|").toStdString();
    MainWindow* w = MainWindow::instance();
    ASSERT_NE(w, nullptr);
    w->timer()->stop();
    for (int i = 0; i < 12; ++i) w->Timer1_Timer();  // the venue's name in the marquee
    w->showNormal();
    w->resize(1280, 800);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->marqueeText(), "HOSPITAL");
    EXPECT_EQ(w->panelText(1), "ADMIN");
    // Every right: every rights item is on.
    for (const core::MenuControl& m : core::menuControls(w)) {
        if (core::isRightsControl(m.name) && !m.isSeparator) {
            EXPECT_TRUE(core::isEnabled(m)) << m.name.toStdString();
        }
    }
    EXPECT_TRUE(core::session().RightVcBilled && core::session().RightVcCash && core::session().RightVcBilledMultiple);
    EXPECT_TRUE(core::session().RightLabEmail && core::session().RightLabExport && core::session().RightLabPrint && core::session().RightViewOnly);
    const QImage main = w->grab().toImage();
    EXPECT_GT(colours(main), 20);
    save(main, "main-window.png");
}

}  // namespace
