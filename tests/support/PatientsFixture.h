#pragma once
// The doctor's desk suites' fixture: the outdoor fixture's masters and store items, four patients
// and the consultation tokens of two doctors as the counter writes them (Amna's three consultation
// services, one of another service, one of Bilal's, one consulted, one cancelled, one without a
// doctor), the forms registered, and the desk opened and driven by objectName.
#include <gtest/gtest.h>

#include <QApplication>
#include <ostream>
#include <vector>

#include "app/AreaForms.h"
#include "core/startup/Globals.h"
#include "core/startup/Session.h"
#include "outdoor/VoucherPrint.h"
#include "patients/DoctorsDesk.h"
#include "platform/report/Page.h"
#include "platform/report/Registry.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/FormDriver.h"
#include "tests/support/OutdoorFixture.h"
#include "tests/support/TestDb.h"

// QStrings in test failures as their text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace patientsfx {

using namespace ui::drive;
using outdoorfx::issueToken;
using outdoorfx::sideExec;

inline const QString kAmna = "DR. AMNA KHAN";
inline const QString kBilal = "DR. BILAL SHAH";
inline const QString kPrompt = "         Are You sure to save  record";
inline const QString kSaved = "         Record is saved";

struct Msg {
    QString text;
    int icon;
    QString title;
    bool operator==(const Msg&) const = default;
};
inline std::ostream& operator<<(std::ostream& o, const Msg& m) {
    return o << m.text.toStdString() << " [" << m.icon << ", " << m.title.toStdString() << "]";
}
inline std::vector<Msg> messages() {
    std::vector<Msg> out;
    for (const ui::ShownMessage& m : ui::script::shown()) out.push_back({m.text, m.icon(), m.title});
    return out;
}

inline QStringList allTexts(const QList<report::Page>& pages) {
    QStringList out;
    for (const report::Page& p : pages) out += p.texts();
    return out;
}
inline QStringList namedTexts(const QList<report::Page>& pages, const QString& item) {
    QStringList out;
    for (const report::Page& p : pages)
        for (const report::PlacedItem& it : p.named(item)) out << it.text;
    return out;
}

class DeskTest : public outdoorfx::OutdoorTest {
protected:
    void SetUp() override {
        OutdoorTest::SetUp();
        app::registerAllForms();
        report::resetSharedDocuments();
        core::session().RptPath = "/reports/";
        outdoorfx::addPatient(1000, "Ali Raza");
        outdoorfx::addPatient(1001, "Sana Tariq");
        outdoorfx::addPatient(1002, "Omar O'Neil");
        outdoorfx::addPatient(1003, "Hina Butt");
        // Amna's three consultation services, one of another service, one of Bilal's, one consulted,
        // one cancelled, and one without a doctor.
        issueToken(1000, 1000, "Dr. Amna Khan");
        issueToken(1001, 1001, "Dr. Amna Khan", "OUT PATIENT REGISTRATION");
        issueToken(1002, 1002, "Dr. Amna Khan", "DENTAL OPD");
        issueToken(1003, 1003, "Dr. Amna Khan", "CBC");
        issueToken(1004, 1003, "Dr. Bilal Shah");
        issueToken(1005, 1003, "Dr. Amna Khan");
        sideExec("update vouchermaster set DrChked=1 where T_SrNo=1005");
        issueToken(1006, 1003, "Dr. Amna Khan");
        sideExec("update vouchermaster set VcStatus='Cancelled' where T_SrNo=1006");
        issueToken(1007, 1003, "");
    }
    void TearDown() override {
        patients::setKeyTakenListener(nullptr);
        outdoor::UnloadVoucherForm();
        ui::FormRegistry::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        OutdoorTest::TearDown();
    }

    DoctorsDesk* open() {
        auto* f = qobject_cast<DoctorsDesk*>(ui::FormRegistry::open("FrmDoctorsDesk"));
        EXPECT_NE(f, nullptr);
        QApplication::processEvents();
        ui::script::clear();
        return f;
    }
    // The doctor chosen and Enter pressed.
    static void chooseDoctor(DoctorsDesk* f, const QString& doctor) {
        pick(f, "cmbRefDoctor", doctor);
        pressEnter(f, "cmbRefDoctor");
    }
    // The tokens of the awaiting list, in order; each row's number checked against its place.
    static QStringList listed(DoctorsDesk* f) {
        QStringList out;
        for (int r = 1; r < rows(f, "FGrid"); ++r) {
            EXPECT_EQ(cell(f, "FGrid", r, 0), QString::number(r));
            out << cell(f, "FGrid", r, 3);
        }
        EXPECT_EQ(text(f, "LblAwtPat"), QString::number(out.size()));
        return out;
    }
    // Picks the awaiting row of the token.
    static void pickToken(DoctorsDesk* f, const QString& token) {
        for (int r = 1; r < rows(f, "FGrid"); ++r)
            if (cell(f, "FGrid", r, 3) == token) return dblClickRow(grid(f, "FGrid"), r);
        FAIL() << "token not listed: " << token.toStdString();
    }
    static void vitals(DoctorsDesk* f) {
        type(f, "txtBP", "120/80");
        type(f, "txtPulse", "72");
        type(f, "txtWeight", "70 kg");
        type(f, "txtHistory", "Cough for a week");
        type(f, "txtDiagnose", "Bronchitis");
        type(f, "txtRemarks", "Rest; plenty of fluids");
    }
    static QVariant value(const QString& sql, const QVariantList& params = {}) { return testdb::scalar(sql, params); }
    static int drChked(int serial) {
        return value("select DrChked from vouchermaster where T_SrNo=?", {serial}).toInt();
    }
};

}  // namespace patientsfx
