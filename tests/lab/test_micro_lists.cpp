// The culture reports' lists, organisms and antibiotics, driven as a user would against the real
// server: what each list shows, the saves with their activity lines, the filters and the organism list.
#include <gtest/gtest.h>

#include <memory>

#include "lab/definitions/Antibiotics.h"
#include "lab/definitions/Organisms.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/FormDriver.h"
#include "tests/support/LabFixture.h"
#include "tests/support/TestDb.h"

using namespace ui::drive;

namespace {

const QColor kCyan(192, 255, 255);
const QColor kWhite(255, 255, 255);

QStringList column(QWidget* f, int col) {
    QStringList out;
    for (int r = 1; r < rows(f, "FGrid"); ++r) out << cell(f, "FGrid", r, col);
    return out;
}

class MicroLists : public labfx::LabTest {
protected:
    void SetUp() override {
        LabTest::SetUp();
        labfx::emptyTables(labfx::microTables());
    }
    void TearDown() override {
        form.reset();
        LabTest::TearDown();
    }
    template <class F>
    QWidget* open() {
        form = std::make_unique<F>();
        form->show();
        ui::script::clear();
        return form.get();
    }
    QStringList save() {
        ui::script::clear();
        click(form.get(), "AMButton(1)");
        return ui::script::texts();
    }
    std::unique_ptr<ui::SecondGenForm> form;
};

TEST_F(MicroLists, OrganismsListTheOrganismsInUseInStripedRows) {
    QWidget* w = open<Organisms>();
    EXPECT_EQ(text(w, "txtDistID"), "0");
    EXPECT_EQ(rows(w, "FGrid"), 1);
    EXPECT_EQ(text(w, "lblHeading"), "ORGANISM");
    form.reset();

    labfx::loadOrganisms();
    w = open<Organisms>();
    // Other kinds count for the next number but never show; a NULL Dsable is in use, 1 is not.
    EXPECT_EQ(text(w, "txtDistID"), "6");
    EXPECT_EQ(column(w, 1), QStringList({"E. coli", "Klebsiella", "Staphylococcus aureus"}));
    EXPECT_EQ(column(w, 0), QStringList({"1", "2", "3"}));
    EXPECT_EQ(column(w, 4), QStringList({"2", "3", "1"}));
    for (int r = 1; r <= 3; ++r)
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(cellBackColour(w, "FGrid", r, c), r % 2 ? kCyan : kWhite) << r << "," << c;
    EXPECT_TRUE(grid(w, "FGrid")->MergeCol(1));
    EXPECT_EQ(grid(w, "FGrid")->MergeCells(), ui::FlexGrid::flexMergeRestrictColumns);
}

TEST_F(MicroLists, AnOrganismIsSavedAsTypedEvenEmptyOrTwice) {
    labfx::loadOrganisms();
    QWidget* w = open<Organisms>();
    for (const QString& name : {QString("Pseudomonas  aeruginosa"), QString(""), QString("Pseudomonas  aeruginosa")}) {
        type(w, "txtDisName", name);
        EXPECT_EQ(save(), QStringList{"Record is Saved"});
        EXPECT_EQ(ui::script::shown()[0].title, "Norvex");
        EXPECT_EQ(ui::script::shown()[0].icon(), ui::vbInformation);
        EXPECT_EQ(text(w, "txtDisName"), "");
    }
    EXPECT_EQ(testdb::count("Lab_List", "DType = 'Organism' AND Dsable = 0 AND Eby = 'labtech' AND "
                                        "Edate = '2017-05-04 10:11:12' AND Descrp = ?",
                            {"Pseudomonas  aeruginosa"}),
              2);
    EXPECT_EQ(testdb::count("Lab_List", "Descrp = '' AND ID = 7"), 1);
    EXPECT_EQ(labfx::activity(), QStringList({"Organism Saved - Pseudomonas  aeruginosa -- >Pseudomonas  aeruginosa",
                                              "Organism Saved -  -- >",
                                              "Organism Saved - Pseudomonas  aeruginosa -- >Pseudomonas  aeruginosa"}));
    EXPECT_EQ(text(w, "txtDistID"), "9");
    EXPECT_EQ(column(w, 1), QStringList({"", "E. coli", "Klebsiella", "Pseudomonas  aeruginosa",
                                         "Pseudomonas  aeruginosa", "Staphylococcus aureus"}));
}

TEST_F(MicroLists, TheFirstAntibioticTakesKeyZeroWithOrWithoutAnOrganism) {
    QWidget* w = open<Antibiotics>();
    EXPECT_EQ(text(w, "txtDistID"), "0");
    EXPECT_EQ(rows(w, "FGrid"), 1);
    EXPECT_EQ(text(w, "AMButton(1)"), "Save");
    EXPECT_TRUE(items(w, "cmbOrg1").isEmpty());

    type(w, "txtDisName", "Linezolid");
    EXPECT_EQ(save(), QStringList{"Record is Saved"});
    EXPECT_EQ(ui::script::shown()[0].title, "Norvex");
    EXPECT_EQ(testdb::scalar("SELECT CONCAT_WS('|', Antib, OrgName, Dsable, Eby, Edate) FROM lab_antibio WHERE SrNo = 0")
                  .toString(),
              "Linezolid||0|labtech|2017-05-04 10:11:12");
    EXPECT_EQ(labfx::activity(), QStringList{"AntiBiotic Saved - Linezolid -- >"});
    EXPECT_EQ(text(w, "txtDistID"), "1");
    EXPECT_EQ(column(w, 2), QStringList{"Linezolid"});
}

TEST_F(MicroLists, AntibioticsListByOrganismOrByAPartOfTheName) {
    labfx::loadOrganisms();
    labfx::loadAntibiotics();
    QWidget* w = open<Antibiotics>();
    EXPECT_EQ(text(w, "txtDistID"), "6");
    EXPECT_EQ(items(w, "cmbOrg1"), QStringList({"E. coli", "Klebsiella", "Staphylococcus aureus"}));
    EXPECT_EQ(text(w, "cmbOrg1"), "");
    // Every antibiotic in use, by organism then name; a disabled organism's antibiotics stay.
    EXPECT_EQ(column(w, 1), QStringList({"E. coli", "E. coli", "Klebsiella", "Old Bug", "Staphylococcus aureus"}));
    EXPECT_EQ(column(w, 2), QStringList({"Amikacin", "Ciprofloxacin", "Ciprofloxacin", "Tigecycline", "Vancomycin"}));
    EXPECT_EQ(column(w, 4), QStringList({"0", "1", "2", "5", "3"}));
    // Not striped.
    EXPECT_EQ(cellBackColour(w, "FGrid", 1, 1), cellBackColour(w, "FGrid", 2, 1));

    pick(w, "cmbOrg1", "E. coli");
    EXPECT_EQ(column(w, 2), QStringList({"Amikacin", "Ciprofloxacin"}));
    type(w, "txtDisName", "cin");
    pressEnter(w, "txtDisName");
    EXPECT_EQ(column(w, 2), QStringList({"Amikacin", "Ciprofloxacin", "Ciprofloxacin", "Vancomycin"}));
    EXPECT_EQ(text(w, "cmbOrg1"), "E. coli");
    type(w, "txtDisName", "");
    pressEnter(w, "txtDisName");
    EXPECT_EQ(rows(w, "FGrid"), 6);
    // A click on a row changes nothing.
    clickRow(w, "FGrid", 2);
    EXPECT_EQ(text(w, "txtDisName"), "");
    EXPECT_EQ(text(w, "txtDistID"), "6");

    // Saved for the organism chosen; the form then forgets the choice.
    pick(w, "cmbOrg1", "Klebsiella");
    type(w, "txtDisName", "Meropenem");
    EXPECT_EQ(save(), QStringList{"Record is Saved"});
    EXPECT_EQ(testdb::count("lab_antibio", "SrNo = 6 AND Antib = 'Meropenem' AND OrgName = 'Klebsiella'"), 1);
    EXPECT_EQ(labfx::activity(), QStringList{"AntiBiotic Saved - Meropenem -- >Klebsiella"});
    EXPECT_EQ(text(w, "cmbOrg1"), "");
    EXPECT_EQ(rows(w, "FGrid"), 7);

    // An organism disabled elsewhere leaves the list at the next clear; its antibiotics stay.
    labfx::sideExec("UPDATE Lab_List SET Dsable = 1 WHERE Descrp = 'Klebsiella'");
    ui::script::clear();
    click(w, "AMButton(0)");
    EXPECT_EQ(items(w, "cmbOrg1"), QStringList({"E. coli", "Staphylococcus aureus"}));
    EXPECT_EQ(column(w, 1).count("Klebsiella"), 2);
    EXPECT_TRUE(ui::script::shown().empty());
}

// The organism list is a sorted list: letter case aside, as the grid above it orders the names.
TEST_F(MicroLists, TheOrganismListSortsItsNamesLetterCaseAside) {
    labfx::loadOrganisms();
    int id = 50;
    for (const char* name : {"acinetobacter baumannii", "Enterococcus", "candida albicans"})
        labfx::sideExec("INSERT INTO Lab_List (ID, Descrp, DType, Dsable, Eby, Edate) "
                        "VALUES (?, ?, 'Organism', 0, 'setup', '2017-01-01 08:00:00')",
                        {id++, name});
    QWidget* w = open<Antibiotics>();
    EXPECT_EQ(items(w, "cmbOrg1"), QStringList({"acinetobacter baumannii", "candida albicans", "E. coli", "Enterococcus",
                                                "Klebsiella", "Staphylococcus aureus"}));
    EXPECT_EQ(text(w, "cmbOrg1"), "");
    pick(w, "cmbOrg1", "candida albicans");
    EXPECT_EQ(text(w, "cmbOrg1"), "candida albicans");
    EXPECT_TRUE(ui::script::shown().empty());
}

// Another workstation took the key meanwhile: the trigger gives the insert the key of a stored row.
TEST_F(MicroLists, AKeyTakenMeanwhileIsRefusedWithTheServersTextAndTheFieldsKept) {
    labfx::loadOrganisms();
    labfx::loadAntibiotics();
    QWidget* w = open<Antibiotics>();
    labfx::sideExec("CREATE TRIGGER antibio_key_taken BEFORE INSERT ON lab_antibio FOR EACH ROW SET NEW.SrNo = 3");
    pick(w, "cmbOrg1", "Klebsiella");
    type(w, "txtDisName", "Colistin");
    const QStringList shown = save();
    labfx::sideExec("DROP TRIGGER antibio_key_taken");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("Duplicate entry '3'")) << shown[0].toStdString();
    EXPECT_EQ(testdb::count("lab_antibio", "Antib = 'Colistin'"), 0);
    EXPECT_TRUE(labfx::activity().isEmpty());
    EXPECT_EQ(text(w, "txtDisName"), "Colistin");
    EXPECT_EQ(text(w, "cmbOrg1"), "Klebsiella");
}

TEST_F(MicroLists, AnOrganismListThatCannotBeReadIsLoggedWithItsStep) {
    labfx::loadOrganisms();
    QWidget* w = open<Antibiotics>();
    {
        testdb::Renamed gone("Lab_List");
        click(w, "AMButton(0)");
    }
    ASSERT_EQ(ui::script::texts().size(), 1);
    EXPECT_TRUE(ui::script::texts()[0].startsWith("Line No 40  "));
    EXPECT_TRUE(ui::script::texts()[0].endsWith(" in procedure LoadOrgansim of Form frmLabAntibio"));
    EXPECT_EQ(testdb::count("ErrorLog", "ProcedureName = 'LoadOrgansim' AND LNo = '40' AND FormName = 'frmLabAntibio'"), 1);
    EXPECT_TRUE(items(w, "cmbOrg1").isEmpty());
}

}  // namespace
