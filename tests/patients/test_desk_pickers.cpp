// The desk's test tree and medicine pickers driven as a doctor would: the tree of the service
// master, choosing, refusing, numbering, totalling and removing tests, the medicines of the two
// surgical stores with their schedules, and a consultation saved with what was picked.
#include <gtest/gtest.h>

#include <QTreeWidget>

#include "platform/data/Data.h"

#include "tests/support/PatientsFixture.h"

using namespace patientsfx;

namespace {

class DeskPickers : public DeskTest {
protected:
    void SetUp() override {
        DeskTest::SetUp();
        // A nameless and a disabled type; services that clash with a type, the root and an earlier
        // service; one without charges; a medicine service.
        sideExec("insert into b_servicetype (St_Id, St_Name, Dsable) values (8, NULL, 0), (9, 'OLD TYPE', 1)");
        sideExec("insert into b_service (S_ID, S_Name, S_charges, SrvType, SrvCat, Dsable) values "
                 "(10,'LFT',100,'LABORATORY','Outdoor',0),(11,'RADIOLOGY',80,'LABORATORY','Outdoor',0),"
                 "(12,'Urine RE',250,'LABORATORY','Outdoor',0),(13,'Lipid O''Profile',650,'LABORATORY','Outdoor',0),"
                 "(20,'X-Ray Chest',50,'RADIOLOGY','Outdoor',0),(21,'CBC',45,'RADIOLOGY','Outdoor',0),"
                 "(22,'root',10,'RADIOLOGY','Outdoor',0),(23,'Free Scan',NULL,'RADIOLOGY','Outdoor',0),"
                 "(24,'Closed Scan',70,'RADIOLOGY','Outdoor',1),(30,'Panadol',5,'MEDICINE','Outdoor',0),"
                 "(31,'Old Test',5,'OLD TYPE','Outdoor',0)");
    }

    static QTreeWidget* tree(DoctorsDesk* f) { return need<QTreeWidget>(f, "TVTests"); }
    // The node of that text under the type (the type itself with an empty service).
    static QTreeWidgetItem* node(DoctorsDesk* f, const QString& type, const QString& service = {}) {
        QTreeWidgetItem* root = tree(f)->topLevelItem(0);
        for (int i = 0; root && i < root->childCount(); ++i) {
            QTreeWidgetItem* t = root->child(i);
            if (t->text(0) != type) continue;
            if (service.isEmpty()) return t;
            for (int j = 0; j < t->childCount(); ++j)
                if (t->child(j)->text(0) == service) return t->child(j);
        }
        return nullptr;
    }
    // A double-click on the node with the mouse (its type opened first, as the doctor does).
    static void chooseTest(DoctorsDesk* f, const QString& type, const QString& service) {
        QTreeWidgetItem* n = service.isEmpty() ? node(f, type) : node(f, type, service);
        ASSERT_NE(n, nullptr) << service.toStdString();
        if (n->parent()) n->parent()->setExpanded(true);
        QTreeWidget* t = tree(f);
        t->scrollToItem(n);
        const QPoint p = t->visualItemRect(n).center();
        detail::mouse(t->viewport(), QEvent::MouseButtonPress, p);
        detail::mouse(t->viewport(), QEvent::MouseButtonRelease, p);
        detail::mouse(t->viewport(), QEvent::MouseButtonDblClick, p);
        detail::mouse(t->viewport(), QEvent::MouseButtonRelease, p);
    }
    // Lines of the tests grid: number, id, description.
    static QStringList testLines(DoctorsDesk* f) {
        QStringList out;
        for (int r = 1; r < rows(f, "FgSelTest"); ++r)
            out << cell(f, "FgSelTest", r, 0) + " " + cell(f, "FgSelTest", r, 1) + " " + cell(f, "FgSelTest", r, 2);
        return out;
    }
    // Lines of the medicines grid: number, code, description, schedule.
    static QStringList medLines(DoctorsDesk* f) {
        QStringList out;
        for (int r = 1; r < rows(f, "MGrid"); ++r)
            out << QStringList{cell(f, "MGrid", r, 0), cell(f, "MGrid", r, 1), cell(f, "MGrid", r, 2),
                               cell(f, "MGrid", r, 3)}
                       .join("|");
        return out;
    }
    static void addMedicine(DoctorsDesk* f, const QString& type, const QString& medicine, const QString& schedule) {
        pick(f, "CmbMedTypes", type);
        pick(f, "CmbMedTime", medicine);
        if (schedule.isEmpty()) {
            type_(f, "");
            pressEnter(f, "CmbMedTime");
        } else {
            // The schedule chosen last, Enter in its box.
            type_(f, schedule);
            pressEnter(f, "txtMedSchudle");
        }
    }
    static void type_(DoctorsDesk* f, const QString& schedule) { type(f, "txtMedSchudle", schedule); }
};

TEST_F(DeskPickers, TheTreeHoldsTheListedTypesInNameOrderWithTheirServices) {
    DoctorsDesk* f = open();
    QTreeWidgetItem* root = tree(f)->topLevelItem(0);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(tree(f)->topLevelItemCount(), 1);
    EXPECT_EQ(root->text(0), "Tests");
    struct Type {
        QString name;
        QStringList services;
    };
    // MEDICINE, the nameless and the disabled type get no node; a clashing service is missing and
    // the rest of its type loads.
    const Type expected[] = {
        {"DENTAL", {"Dental OPD"}},
        {"EXAMINATION FEE", {"Consultation Fee", "Registration Only"}},
        {"LABORATORY", {"CBC", "LFT", "Urine RE", "Lipid O'Profile"}},
        {"RADIOLOGY", {"X-Ray Chest", "Free Scan"}},
        {"SENT OUT LABORATORY ", {}},
    };
    ASSERT_EQ(root->childCount(), int(std::size(expected)));
    for (int i = 0; i < root->childCount(); ++i) {
        SCOPED_TRACE(expected[i].name.toStdString());
        EXPECT_EQ(root->child(i)->text(0), expected[i].name);
        QStringList services;
        for (int j = 0; j < root->child(i)->childCount(); ++j) services << root->child(i)->child(j)->text(0);
        EXPECT_EQ(services, expected[i].services);
    }
}

TEST_F(DeskPickers, TestsAreAddedOnceNumberedTotalledAndRemoved) {
    DoctorsDesk* f = open();
    chooseTest(f, "LABORATORY", "LFT");
    chooseTest(f, "LABORATORY", "Urine RE");
    // Enter on a node chooses it too; a type node chooses nothing.
    tree(f)->setCurrentItem(node(f, "RADIOLOGY", "X-Ray Chest"));
    pressEnter(f, "TVTests");
    chooseTest(f, "RADIOLOGY", "");
    EXPECT_EQ(testLines(f), (QStringList{"1 10 LFT", "2 12 Urine RE", "3 20 X-Ray Chest"}));
    EXPECT_EQ(text(f, "txtTestAmount"), "400");
    EXPECT_TRUE(ui::script::shown().empty());

    chooseTest(f, "LABORATORY", "Urine RE");
    EXPECT_EQ(messages(), (std::vector<Msg>{{"Test is already selected", ui::vbInformation, "Velkor"}}));
    EXPECT_EQ(rows(f, "FgSelTest"), 4);

    dblClickRow(grid(f, "FgSelTest"), 2);
    EXPECT_EQ(testLines(f), (QStringList{"1 10 LFT", "2 20 X-Ray Chest"}));
    EXPECT_EQ(text(f, "txtTestAmount"), "150");
    dblClickRow(grid(f, "FgSelTest"), 1);
    dblClickRow(grid(f, "FgSelTest"), 1);
    EXPECT_EQ(rows(f, "FgSelTest"), 1);
    EXPECT_EQ(text(f, "txtTestAmount"), "0");

    // A service without charges is added at 0.
    chooseTest(f, "RADIOLOGY", "Free Scan");
    EXPECT_EQ(cell(f, "FgSelTest", 1, 6), "0");
}

TEST_F(DeskPickers, MedicinesComeFromTheTwoSurgicalStoresByType) {
    DoctorsDesk* f = open();
    EXPECT_EQ(items(f, "CmbMedTypes"), (QStringList{"TABLETS", "SYRUPS"}));
    pick(f, "CmbMedTypes", "TABLETS");
    // The general store's tablet never shows; a description of both stores is one entry.
    EXPECT_EQ(items(f, "CmbMedTime"), (QStringList{"Panadol 500mg", "Brufen 400mg"}));

    // Choosing reads nothing from the database: everything was read when the desk opened.
    const qint64 statements = data::statementCount();
    addMedicine(f, "TABLETS", "Brufen 400mg", "");
    addMedicine(f, "TABLETS", "Panadol 500mg", "1+1+1");
    addMedicine(f, "SYRUPS", "Calpol Syrup", "2 spoons at night");
    EXPECT_EQ(medLines(f), (QStringList{"1|TAB-0002|Brufen 400mg|", "2|TAB-0001|Panadol 500mg|1+1+1",
                                        "3|TAB-0003|Panadol 500mg|1+1+1", "4|SYR-0001|Calpol Syrup|2 spoons at night"}));
    EXPECT_EQ(text(f, "txtMedAmount"), "0");
    EXPECT_TRUE(ui::script::shown().empty());
    chooseTest(f, "LABORATORY", "LFT");
    chooseTest(f, "RADIOLOGY", "X-Ray Chest");
    EXPECT_EQ(rows(f, "FgSelTest"), 3);
    EXPECT_EQ(data::statementCount(), statements);

    addMedicine(f, "TABLETS", "Panadol 500mg", "");
    EXPECT_EQ(messages(), (std::vector<Msg>{{"Medicine already Selected", ui::vbInformation, "Velkor"}}));
    EXPECT_EQ(rows(f, "MGrid"), 5);

    dblClickRow(grid(f, "MGrid"), 1);
    EXPECT_EQ(medLines(f).first(), "1|TAB-0001|Panadol 500mg|1+1+1");
    EXPECT_EQ(text(f, "txtMedAmount"), "0");
}

TEST_F(DeskPickers, ASavedConsultationWritesWhatWasPicked) {
    DoctorsDesk* f = open();
    chooseDoctor(f, kAmna);
    addMedicine(f, "TABLETS", "Brufen 400mg", "1+1");
    addMedicine(f, "SYRUPS", "Calpol Syrup", "");
    pickToken(f, "TKN-1001");
    chooseTest(f, "LABORATORY", "LFT");
    // Picking another patient keeps the medicines and empties the tests.
    pickToken(f, "TKN-1000");
    EXPECT_EQ(rows(f, "FgSelTest"), 1);
    EXPECT_EQ(text(f, "txtTestAmount"), "");
    EXPECT_EQ(rows(f, "MGrid"), 3);
    chooseTest(f, "LABORATORY", "Lipid O'Profile");
    chooseTest(f, "RADIOLOGY", "X-Ray Chest");
    type(f, "txtDisPage", "25");
    type(f, "txtOthrMed", "Honey, warm water");
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), (QStringList{kPrompt, kSaved}));

    data::Recordset t = core::MainConn.Query(
        "select DT_ID, DT_SrNo, SrvCode, DT_Srvice, DT_Rate, DT_Amount, DT_DistoPat, DT_SrvType, Schdul, chkType "
        "from drchecktests order by chkType desc, DT_SrNo is null, DT_SrNo");
    QStringList got;
    for (; !t.eof(); t.MoveNext()) {
        QStringList r;
        for (int i = 0; i < 10; ++i) r << (t.Fields(i).isNull() ? QString() : t.Fields(i).toString());
        got << r.join("|");
    }
    EXPECT_EQ(got, (QStringList{"1000|1|13|Lipid O'Profile|650|650|25|LABORATORY||Tests",
                                "1000|2|20|X-Ray Chest|50|50|25|RADIOLOGY||Tests",
                                "1000|1|TAB-0002|Brufen 400mg|8|||TABLETS|1+1|Med",
                                "1000|2|SYR-0001|Calpol Syrup|90|||SYRUPS|-|Med",
                                "1000||Others|Honey, warm water||||||Med"}));
    EXPECT_EQ(testdb::count("PateintHistory", "RecptNo='DR-1000'"), 5);
    EXPECT_EQ(testdb::count("PateintHistory", "Descp='Refered Tests ' and SrvType='RADIOLOGY'"), 1);
    // The save clears both grids.
    EXPECT_EQ(rows(f, "FgSelTest"), 1);
    EXPECT_EQ(rows(f, "MGrid"), 1);
}

}  // namespace
