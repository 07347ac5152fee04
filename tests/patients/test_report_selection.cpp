// The report control's selection of bound conditions, as every report file of the areas uses it:
// typed text compared as a value (quotes and wildcards included), on the program's own connection,
// and a column name that is no plain name refused.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include "app/AreaForms.h"
#include "core/startup/Session.h"
#include "masters/ReportControl.h"
#include "platform/report/Registry.h"
#include "platform/report/Viewer.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/OutdoorFixture.h"

namespace {

class ReportSelection : public outdoorfx::OutdoorTest {
protected:
    void SetUp() override {
        OutdoorTest::SetUp();
        app::registerAllForms();
        core::session().RptPath = "/reports/";
        outdoorfx::addPatient(1000, "Ali Raza");
        outdoorfx::addPatient(1001, "Omar O'Neil");
        outdoorfx::addPatient(1002, "50%_Off");
        outdoorfx::addPatient(1003, "alina");
    }
};

QStringList names(const report::ViewerDialog* preview) {
    QStringList out;
    for (const report::Page& p : preview->viewer()->pages())
        for (const report::PlacedItem& it : p.named("fldP_Name")) out << it.text;
    out.sort();  // letter for letter
    return out;
}

TEST_F(ReportSelection, ConditionsSelectByBoundValues) {
    using report::Compare;
    struct Case {
        const char* what;
        QList<report::Condition> selection;
        QStringList expected;
    };
    const Case cases[] = {
        {"all", {}, {"50%_Off", "Ali Raza", "Omar O'Neil", "alina"}},
        {"a quote", {{"P_Name", Compare::Equal, "Omar O'Neil"}}, {"Omar O'Neil"}},
        {"letters without case", {{"P_Name", Compare::StartsWith, "ali"}}, {"Ali Raza", "alina"}},
        {"letter for letter", {{"P_Name", Compare::StartsWith, "ali", Qt::CaseSensitive}}, {"alina"}},
        {"wildcards as themselves", {{"P_Name", Compare::Contains, "%_"}}, {"50%_Off"}},
        {"two conditions", {{"P_ID", Compare::Greater, 1000}, {"P_Name", Compare::Contains, "a"}},
         {"Omar O'Neil", "alina"}},
        {"a formula in the value", {{"P_RegID", Compare::Equal, "' or '1'='1"}}, {}},
    };
    QWidget owner;
    masters::ReportControl control(&owner, "Patients");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        masters::RunFileReport(control, "Patients.rpt", c.selection, "x");
        ASSERT_NE(control.previewWindow(), nullptr);
        EXPECT_EQ(names(control.previewWindow()), c.expected);
    }
    EXPECT_THROW(masters::RunFileReport(control, "Patients.rpt", {{"P_Name) or (1", Compare::Equal, "x"}}),
                 rt::RuntimeError);
}

}  // namespace
