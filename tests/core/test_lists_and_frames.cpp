// Pick lists filled from tables, and the patient and item frames filled by name.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QWidget>
#include <memory>

#include "core/startup/Globals.h"
#include "stores/common/ItemFrame.h"
#include "core/services/Lists.h"
#include "core/services/PatientFrame.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/TestDb.h"

using namespace core;
using namespace stores;

namespace {

class Lists : public ::testing::Test {
protected:
    void SetUp() override {
        resetSession();
        testdb::openMain();
        testdb::truncate({"b_service", "Patient_Information", "items"});
        ui::script::clear();
        form = std::make_unique<QWidget>();
        combo = new QComboBox(form.get());
        combo->setObjectName("cmbService");
        list = new QListWidget(form.get());
        list->setObjectName("lstService");
    }
    void TearDown() override { ui::script::clear(); }

    static void service(int id, const QVariant& name, int disabled = 0, const QVariant& charges = 10,
                        const QString& type = "Lab") {
        MainConn.Execute("insert into b_service (S_ID, S_Name, S_charges, Dsable, SrvType) values (?,?,?,?,?)",
                         {id, name, charges, disabled, type});
    }
    static QStringList entries(QComboBox* c) {
        QStringList out;
        for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
        return out;
    }
    static QList<int> data(QWidget* w, int n) {
        QList<int> out;
        for (int i = 0; i < n; ++i) out << ListItemData(w, i);
        return out;
    }

    std::unique_ptr<QWidget> form;
    QComboBox* combo = nullptr;
    QListWidget* list = nullptr;
};

}  // namespace

TEST_F(Lists, LiveRowsInCapitalsTaggedWithTheirKey) {
    service(1001, "Cbc");
    service(1002, "old test", 1);
    service(1003, "Lipid profile");
    combo->addItem("stale entry");
    int changed = 0;
    QObject::connect(combo, &QComboBox::currentIndexChanged, [&] { ++changed; });
    FillCombo(form.get(), "cmbService", "b_service", "S_Name", 0, " where Dsable= 0");
    EXPECT_EQ(entries(combo), (QStringList{"CBC", "LIPID PROFILE"}));
    EXPECT_EQ(data(combo, 2), (QList<int>{1001, 1003}));
    EXPECT_EQ(combo->currentIndex(), -1);  // nothing chosen, no cascade fired by the fill
    EXPECT_EQ(changed, 0);
}

TEST_F(Lists, KeepCaseNumberColumnAndNoNumber) {
    service(1, "mg/dL", 0, 250);
    struct Case { double column; bool keepCase; const char* text; int itemData; } cases[] = {
        {0, false, "MG/DL", 1}, {2, true, "mg/dL", 250}, {1000, true, "mg/dL", 0},
    };
    for (const Case& c : cases) {
        FillCombo(form.get(), "lstService", "b_service", "S_Name", c.column, "", c.keepCase);
        ASSERT_EQ(list->count(), 1);
        EXPECT_EQ(list->item(0)->text(), c.text);
        EXPECT_EQ(ListItemData(list, 0), c.itemData) << c.column;
    }
}

TEST_F(Lists, BoundConditionTakesTypedTextAsIs) {
    service(1, "Consultation", 0, 10, "Doctor's Fee");
    service(2, "Dressing", 0, 10, "Nursing");
    FillCombo(form.get(), "cmbService", "b_service", "S_Name", 0, " where Dsable= 0 and SrvType=?", false,
              {"Doctor's Fee"});
    EXPECT_EQ(entries(combo), QStringList{"CONSULTATION"});
}

TEST_F(Lists, FillingStopsSilentlyAtTheFirstBadRow) {
    service(1, "First");
    service(2, QVariant(), 0);        // no name: the list ends before it
    service(3, "Third");
    FillCombo(form.get(), "cmbService", "b_service", "S_Name", 0, "");
    EXPECT_EQ(entries(combo), QStringList{"FIRST"});

    testdb::truncate({"b_service"});
    service(1, "First", 0, 5);
    service(2, "Second", 0, QVariant());  // no number: kept without one, and the list ends
    service(3, "Third", 0, 7);
    FillCombo(form.get(), "cmbService", "b_service", "S_Name", 2, "");
    EXPECT_EQ(entries(combo), (QStringList{"FIRST", "SECOND"}));
    EXPECT_EQ(data(combo, 2), (QList<int>{5, 0}));

    FillCombo(form.get(), "cmbService", "b_service", "S_Name", 0, " where S_ID > 99");
    EXPECT_EQ(combo->count(), 0);  // no row empties a filled list
    combo->addItem("kept");
    FillCombo(form.get(), "noSuchList", "b_service", "S_Name", 0, "");
    FillCombo(form.get(), "cmbService", "NoSuchTable", "S_Name", 0, "");
    EXPECT_EQ(combo->count(), 0);
    EXPECT_TRUE(ui::script::shown().empty());
}

// A long list takes its rows in one step: one insertion into the list's model, the entries in the
// statement's order with their keys, nothing chosen, for a combo box and a list box alike.
TEST_F(Lists, AListOfManyRowsGoesInAtOnce) {
    MainConn.Execute("insert into b_service (S_ID, S_Name, S_charges, Dsable, SrvType) select seq, "
                     "concat('Service ', seq), 10, seq mod 7 = 0, 'Lab' from seq_1_to_700");
    combo->setEditable(true);
    combo->setEditText("typed before");
    QHash<QAbstractItemModel*, int> insertions;
    for (QAbstractItemModel* m : {combo->model(), list->model()})
        QObject::connect(m, &QAbstractItemModel::rowsInserted, m, [&insertions, m] { ++insertions[m]; });
    FillCombo(form.get(), "cmbService", "b_service", "S_Name", 0, " where Dsable= 0 order by S_ID desc");
    FillCombo(form.get(), "lstService", "b_service", "S_Name", 0, " where Dsable= 0 order by S_ID desc");
    EXPECT_EQ(insertions.value(combo->model()), 1);
    EXPECT_EQ(insertions.value(list->model()), 1);
    ASSERT_EQ(combo->count(), 600);
    ASSERT_EQ(list->count(), 600);
    EXPECT_EQ(combo->itemText(0), "SERVICE 699");
    EXPECT_EQ(combo->itemText(599), "SERVICE 1");
    EXPECT_EQ(list->item(1)->text(), "SERVICE 698");
    EXPECT_EQ(ListItemData(combo, 0), 699);
    EXPECT_EQ(ListItemData(list, 599), 1);
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(combo->currentText(), "") << "an editable list is left with no text";
}

TEST_F(Lists, ServiceGroups) {
    service(1, "Xray");
    service(2, "Old", 1);
    QComboBox* groups = new QComboBox(form.get());
    groups->setObjectName("cmbGroup");
    FillSrvGroups(form.get(), "cmbGroup");
    EXPECT_EQ(entries(groups), (QStringList{"GENERAL", "LAB TESTS"}));
    FillGroupSrv(form.get(), "cmbService", "GENERAL");
    EXPECT_EQ(entries(combo), QStringList{"XRAY"});
    for (const char* group : {"General", "LAB TESTS"}) {
        FillGroupSrv(form.get(), "cmbService", group);
        EXPECT_EQ(combo->count(), 0) << group;
    }
    FillSrvGroups(form.get(), "noSuchList");
    EXPECT_EQ(ui::script::texts(), QStringList{"Control 'noSuchList' not found"});
}

namespace {

// A form that carries the patient frame and the item frame.
struct FramesForm {
    FramesForm() {
        for (const char* name : {"txtPatientID", "txtNIC", "txtage", "TxtRegOn", "txtarea", "txtadd", "txtSex", "txtUnit",
                                 "txtRate", "txtStock", "txtAmount", "txtexpirydate", "txtQty", "txtitmcode"}) {
            auto* box = new QLineEdit(&form);
            box->setObjectName(name);
        }
        caption = new QLabel(&form);
        caption->setObjectName("lblSerachof");
    }
    QString text(const char* name) const { return form.findChild<QLineEdit*>(name)->text(); }
    QStringList patient() const {
        return {text("txtPatientID"), text("txtNIC"), text("txtage"), text("TxtRegOn"), text("txtarea"),
                text("txtadd"),       text("txtSex"), caption->text()};
    }
    QWidget form;
    QLabel* caption;
};

void addPatient(int id, const QVariant& regId, const QVariant& name, const QVariant& sof, const QVariant& nid,
                const QVariant& age, const QVariant& unit) {
    MainConn.Execute("insert into Patient_Information (P_ID,P_RegID,P_Name,P_Sof,P_NID,P_Age,P_AgeCal,P_RegDate,P_Area,"
                     "P_Adress,P_Sex) values (?,?,?,?,?,?,?,'2017-03-05 00:00:00','SADDAR','House 1','Male')",
                     {id, regId, name, sof, nid, age, unit});
}

}  // namespace

TEST_F(Lists, PatientFrameByNumberAndByRegistration) {
    addPatient(1234, "OPD-1234", "Ali", "Khan", "35202-1", 30, "Year");
    addPatient(1235, "OPD-12'35", "Sara", "-", QVariant(), QVariant(), "Month");
    addPatient(1236, "OPD-1236", "Nida", "Ahmed", "1", QVariant(), QVariant());
    FramesForm f;
    FndPatInfo(&f.form, 1234);
    EXPECT_EQ(f.patient(), (QStringList{"OPD-1234", "35202-1", "30 Year", "05/03/2017", "SADDAR", "House 1", "Male",
                                        "1234   -   Ali  /   Khan"}));

    PatNavigation(&f.form, "OPD-12'35");  // an apostrophe is just part of the id
    EXPECT_EQ(f.patient(), (QStringList{"OPD-12'35", "", " Month", "05/03/2017", "SADDAR", "House 1", "Male",
                                        "1235   -   Sara  /   -"}));
    FndPatInfo(&f.form, 1236);
    EXPECT_EQ(f.text("txtage"), " ");

    for (int i = 0; i < 2; ++i) {
        if (i == 0) FndPatInfo(&f.form, 999);
        else PatNavigation(&f.form, "OPD-999");
        EXPECT_EQ(f.patient(), QStringList(8, QString())) << i;
    }
    EXPECT_TRUE(ui::script::shown().empty());
}

TEST_F(Lists, ClearingAFormWithoutTheWholeFrameRaises) {
    QWidget partial;
    (new QLineEdit(&partial))->setObjectName("txtPatientID");
    EXPECT_THROW(ClearPatInfo(&partial), rt::RuntimeError);
    FndPatInfo(&partial, 1);  // the fill itself stays quiet
    EXPECT_TRUE(ui::script::shown().empty());
}

TEST_F(Lists, ItemFrameByName) {
    MainConn.Execute("insert into items (Item_Code,Item_Name,Item_Unit,Pur_Price,Item_DiscPrice,Item_CurStock,Item_OpStock) "
                     "values (1000,'Gauze',  'ROLL',NULL,4.5,12,3), (1001,'Doctor''s kit',NULL,20,9,1,1), "
                     "(1002,'Swab','BOX',7,6,NULL,2)");
    FramesForm f;
    f.form.findChild<QLineEdit*>("txtQty")->setText("5");
    FndItemByName(&f.form, "Gauze");
    EXPECT_EQ((QStringList{f.text("txtUnit"), f.text("txtRate"), f.text("txtStock"), f.text("txtitmcode"), f.text("txtQty"),
                           f.text("txtexpirydate")}),
              (QStringList{"ROLL", "4.5", "15", "1000", "", ""}));
    FndItemByName(&f.form, "Doctor's kit");
    EXPECT_EQ((QStringList{f.text("txtUnit"), f.text("txtRate"), f.text("txtStock")}), (QStringList{"", "20", "2"}));
    FndItemByName(&f.form, "Swab");
    EXPECT_EQ((QStringList{f.text("txtRate"), f.text("txtStock"), f.text("txtitmcode")}), (QStringList{"7", "", "1002"}));
    FndItemByName(&f.form, "Nothing");
    EXPECT_EQ(f.text("txtitmcode"), "");
}

TEST(SmallArithmetic, AmountAndPercentage) {
    EXPECT_EQ(CalcAmount(2.5, 4), 10);
    EXPECT_EQ(CalcAmount(0.1 + 0.2, 10), 3);  // taken at 15 digits, not 3.0000000000000004
    EXPECT_EQ(CalcAmount(1e300, 1e300), 0);
    EXPECT_EQ(LessPercent(200, 10), 180);
    EXPECT_EQ(LessPercent(200, 0), 200);
}
