// The accounts voucher entry's boxes that the account finder fills: while the entry form is open it is
// the session's AcEntryForm and the chosen account reaches its six boxes with the focus on the
// narration; the finder is hidden and stays loaded; with the entry form closed nothing is written.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "app/AreaForms.h"
#include "core/services/FormHelpers.h"
#include "core/startup/Globals.h"
#include "core/mainwindow/MenuCommands.h"
#include "core/startup/Session.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/FormDriver.h"
#include "tests/support/TestDb.h"

using namespace ui::drive;

namespace {

const char* const kBoxes[] = {"txtmainid", "txtControlID", "txtSubID", "txtmaindesc", "txtCntrlDesc", "txtSubDesc"};

class VoucherEntry : public ::testing::Test {
protected:
    void SetUp() override {
        core::resetSession();
        testdb::openMain();
        app::registerAllForms();
        window.setCentralWidget(area = new QMdiArea);
        ui::FormRegistry::setMdiArea(area);
        core::buildMenusFromTable(&window);
        window.show();
        ui::script::clear();
    }
    void TearDown() override {
        ui::FormRegistry::closeAll();
        ui::FormRegistry::setMdiArea(nullptr);
        ui::script::clear();
    }
    static QStringList boxes(QWidget* f) {
        QStringList out;
        for (const char* name : kBoxes) out << text(f, name);
        return out;
    }
    QMainWindow window;
    QMdiArea* area = nullptr;
};

TEST_F(VoucherEntry, TheChosenAccountReachesTheOpenEntryAndTheFinderStaysLoaded) {
    core::runMenuCommand(&window, "mnuAcFindAc");
    QWidget* finder = ui::FormRegistry::instance("Ac_Fnd_Party");
    ASSERT_NE(finder, nullptr);
    EXPECT_EQ(core::session().AcEntryForm, nullptr);
    core::runMenuCommand(&window, "mnuACVoucherEntery");
    QWidget* entry = ui::FormRegistry::instance("Ac_VcEntery");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(core::session().AcEntryForm, entry);

    core::PutAcInVcEntry("03", "49", "0007", "Current Liabilities", "Patients Advance Account", "Ali Raza");
    EXPECT_EQ(boxes(entry), (QStringList{"03", "49", "0007", "Current Liabilities", "Patients Advance Account",
                                         "Ali Raza"}));
    EXPECT_EQ(entry->focusWidget(), find(entry, "txtNarration"));
    EXPECT_FALSE(finder->isVisible());
    EXPECT_FALSE(finder->parentWidget()->isVisible()) << "no empty window left in the main window";
    EXPECT_EQ(ui::FormRegistry::instance("Ac_Fnd_Party"), finder) << "hidden, still loaded";

    // Chosen again, the finder comes back as it was.
    core::runMenuCommand(&window, "mnuAcFindAc");
    EXPECT_EQ(ui::FormRegistry::instance("Ac_Fnd_Party"), finder);
    EXPECT_TRUE(finder->isVisible());
    EXPECT_EQ(static_cast<QWidget*>(area->activeSubWindow()), finder->parentWidget());

    // The entry form closed: the session forgets it, and a chosen account only hides the finder.
    entry->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ui::FormRegistry::instance("Ac_VcEntery"), nullptr);
    EXPECT_EQ(core::session().AcEntryForm, nullptr);
    core::PutAcInVcEntry("16", "01", "0001", "Banks", "Current Accounts", "Hospital Bank Account");
    EXPECT_FALSE(finder->isVisible());
    EXPECT_EQ(ui::FormRegistry::instance("Ac_Fnd_Party"), finder);

    // Opened anew, the entry form starts empty and is the AcEntryForm again.
    core::runMenuCommand(&window, "mnuACVoucherEntery");
    entry = ui::FormRegistry::instance("Ac_VcEntery");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(core::session().AcEntryForm, entry);
    EXPECT_EQ(boxes(entry), QStringList(std::size(kBoxes), QString()));
    EXPECT_TRUE(ui::script::texts().isEmpty()) << ui::script::texts().join(" / ").toStdString();
}

}  // namespace
