#include "tests/support/LabReportFixture.h"

#include "tests/support/TestDb.h"

namespace labrptfx {

using labfx::sideExec;

QStringList reportTables() {
    return {"lab_reportsmain", "lab_reportdetail", "LAB_SAMPLES", "voucherdetail", "vouchermaster",
            "Patient_Information"};
}

void cultureLines(const std::vector<CultureLine>& lines, const QStringList& organisms) {
    auto organism = [&](int i) { return i < organisms.size() ? organisms[i] : QString(); };
    sideExec("DELETE FROM lab_reportdetail WHERE ReportID = ?", {kCultureReport});
    for (const CultureLine& l : lines)
        sideExec("INSERT INTO lab_reportdetail (ReportID, Test, ServceName, Service, Particular, Results, TestID, "
                 "OrganNo, OrgType, Antibio, AntiSR, O1, O2, O3, O4, Specipmen, SpecipmenCollectFrom, CultureReport, "
                 "GramStain, RemarksTest) VALUES (?,?,?,?,?,?,20,?,'', ?, ?, ?, ?, ?, ?, 'Urine', "
                 "'Mid stream', 'Growth of organisms after 48 hours', 'Gram negative rods', 'Repeat after therapy')",
                 {kCultureReport, kCulture, kCulture, kCulture, l.antibiotic, l.result, l.organ, l.antibiotic, l.result,
                  organism(0), organism(1), organism(2), organism(3)});
}

std::vector<CultureLine> twoOrganisms() {
    return {{"Amikacin", 1, "S"}, {"Amikacin", 2, "R"}, {"Ceftriaxone", 1, "R"}, {"Ceftriaxone", 2, "I"}};
}

void loadReports() {
    labfx::emptyTables(reportTables());
    sideExec("INSERT INTO b_service (S_ID, S_Name, SrvType, Dsable, MicroTest, TestGroup, Report, Category) VALUES "
             "(106, ?, 'LABORATORY', 0, 1, 'MICROBIOLOGY', 'Culture', 'Micro')",
             {kCulture});
    sideExec("INSERT INTO lab_Parameters (TestID, Service, SericeID, PARTICULARS, Priority, PriorityHead) "
             "VALUES (20, ?, 106, ?, 1, 0)",
             {kCulture, kCulture});
    sideExec("INSERT INTO Patient_Information (P_ID, P_RegID, P_Name, WSD, P_Sof, P_Age, P_AgeCal, P_Sex) "
             "VALUES (?, ?, 'Amina Bibi', 'W/O', 'Karim Bux', 34, 'Year', 'Female')",
             {kPatient, "OPD-" + QString::number(kPatient)});
    sideExec("INSERT INTO vouchermaster (T_SrNo, T_PRegNo, T_RefDr) VALUES (?, ?, ?)",
             {kBill, "OPD-" + QString::number(kPatient), kConsultant});
    struct Test {
        int report;
        const char* name;
        const char* approver;
    };
    const Test tests[] = {{kCbcReport, "CBC", "drsalma"}, {kLipidReport, "LIPID PROFILE", nullptr},
                          {kCultureReport, kCulture, "drsalma"}};
    int line = 1;
    for (const Test& t : tests) {
        sideExec("INSERT INTO voucherdetail (Vocher_Mianid, SrNo, SrvType, Srvice, Amount, LabNo, ReportBy, ReportDate, "
                 "ApprBy, ApprDate) VALUES (?, ?, 'LABORATORY', ?, 500, ?, 'labtech', '2017-05-04 11:00:00', ?, ?)",
                 {kBill, line++, t.name, kLabNo, t.approver ? QVariant(t.approver) : QVariant(),
                  t.approver ? QVariant("2017-05-04 12:00:00") : QVariant()});
        sideExec("INSERT INTO LAB_SAMPLES (LabNo, Testd, Edate, sWard) VALUES (?, ?, '2017-05-04 09:30:00', 'MEDICAL WARD')",
                 {kLabNo, t.name});
        sideExec("INSERT INTO lab_reportsmain (ReportID, LabNo, BillNo, InOutDoor, Patid, PatInfo, Eby, Edate, Status, "
                 "Notes, TestLM, sWard) VALUES (?, ?, ?, 'outdoor', ?, 'Amina Bibi', 'labtech', '2017-05-04 11:00:00', "
                 "'Post', '', ?, 'MEDICAL WARD')",
                 {t.report, kLabNo, kBill, kPatient, t.name});
    }
    sideExec("INSERT INTO lab_reportdetail (ReportID, Test, ServceName, Service, PartHead, Particular, Results, Male, "
             "TestID, UNITS, SUPERSCRIPT, HighLow, RemarksTest, Value1, Value1Dated, Priority) VALUES "
             "(?, 'CBC', 'CBC', 'CBC', 'Blood Count', 'Haemoglobin', '11.2', '12 - 15', 0, 'g/dl', 0, 'L', "
             "'Mild anaemia', '10.9', '2017-04-01 10:00:00', 1),"
             "(?, 'CBC', 'CBC', 'CBC', 'Blood Count', 'WBC', '7', '4 - 11', 1, 'x10', 3, '', 'Mild anaemia', '', '', 2),"
             "(?, 'CBC', 'CBC', 'CBC', 'Blood Count', 'Platelets', '', '', 3, '', 0, '', 'Mild anaemia', '', '', 3)",
             {kCbcReport, kCbcReport, kCbcReport});
    sideExec("INSERT INTO lab_reportdetail (ReportID, Test, ServceName, Service, Particular, Results, Male, TestID, "
             "UNITS) VALUES (?, 'LIPID PROFILE', 'LIPID PROFILE', 'LIPID PROFILE', 'Cholesterol', '180', '< 200', 2, "
             "'mg/dl')",
             {kLipidReport});
    cultureLines(twoOrganisms());
}

void LabReportTest::SetUp() {
    labfx::LabTest::SetUp();
    loadReports();
}

}  // namespace labrptfx
