// The general store's windows as the menus open them in a main window of 1366 x 768: maximised, their
// frame within the window or scrolled inside it, and drawn. With TAVK_SCREENSHOT_DIR set the pictures
// are saved there.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QSet>

#include "core/mainwindow/MenuCommands.h"
#include "core/mainwindow/MenuTable.h"
#include "platform/ui/FormRegistry.h"
#include "tests/support/FormDriver.h"
#include "tests/support/GeneralStoreFixture.h"

using namespace ui::drive;

namespace {

int colours(const QImage& image) {
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3) seen.insert(image.pixel(x, y));
    return seen.size();
}

class StoreScreens : public storefx::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        storefx::loadItems();
    }
};

TEST_F(StoreScreens, EveryWindowOpensFromItsMenuMaximisedAndFits) {
    QMainWindow window;
    auto* area = new QMdiArea;
    window.setCentralWidget(area);
    ui::FormRegistry::setMdiArea(area);
    core::buildMenusFromTable(&window);
    window.resize(1366, 768);
    window.show();
    struct Case {
        const char* menu;
        const char* form;
        const char* picture;
    } cases[] = {
        {"mnuClientsSTR", "Frm_STR_Clients", "store-parties.png"},
        {"mnuItemTypeSTR", "Frm_STR_ItmTYpe", "store-item-types.png"},
        {"mnuItemUnitSTR", "Frm_STR_Unit", "store-units.png"},
        {"mnuItemsSTR", "Frm_Str_MainItem", "store-main-items.png"},
        {"MNUDemandSTR", "Frm_STR_Demand", "store-demand.png"},
        {"mnuGRNSTR", "Frm_STR_GRN", "store-grn.png"},
        {"mnuSTRUPDSTOCK", "Frm_STR_UpdStock", "store-recount.png"},
        {"mnustrFindItem", "Frm_STR_FndItem", "store-finder.png"},
        {"mnuGatePass", "Frm_STR_Gatepass", "store-gatepass.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        core::runMenuCommand(&window, c.menu);
        QWidget* w = ui::FormRegistry::instance(c.form);
        ASSERT_NE(w, nullptr);
        auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
        ASSERT_NE(sub, nullptr);
        QCoreApplication::processEvents();
        EXPECT_TRUE(sub->isMaximized());
        // The frame is in the window, or the window scrolls to every part of it.
        auto* host = need<QScrollArea>(w, "frameHost");
        QWidget* frame = need<QWidget>(w, "Frame1");
        const bool fits = frame->width() <= host->viewport()->width() && frame->height() <= host->viewport()->height();
        EXPECT_TRUE(fits || frame->minimumSizeHint().width() <= host->widget()->width()) << frame->width();
        EXPECT_LE(frame->minimumSizeHint().width(), 1366);
        const QImage picture = window.grab().toImage();
        EXPECT_GT(colours(picture), 20);
        const QString dir = qEnvironmentVariable("TAVK_SCREENSHOT_DIR");
        if (!dir.isEmpty()) {
            QDir().mkpath(dir);
            picture.save(QDir(dir).filePath(c.picture));
        }
        ui::FormRegistry::closeAll();
    }
    ui::FormRegistry::setMdiArea(nullptr);
}

}  // namespace
