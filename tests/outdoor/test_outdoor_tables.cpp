// The outdoor tables as a schema-tool year database holds them: the defaults the writers leave to the
// database, the keys that refuse a second row of one number, the voucher print's join, and the
// maintenance login's column upgrade.
#include <gtest/gtest.h>

#include <functional>

#include "core/startup/Globals.h"
#include "core/startup/Session.h"
#include "platform/data/Data.h"
#include "platform/ui/MsgBox.h"
#include "schema/SchemaTools.h"
#include "schema/YearDb.h"
#include "tests/support/OutdoorFixture.h"
#include "tests/support/TestDb.h"

using outdoorfx::serverNow;
using outdoorfx::sideExec;

namespace {

class OutdoorTables : public outdoorfx::OutdoorTest {
protected:
    // The header of the registration fee, exactly the columns that writer names.
    static void feeHeader(int serial, const QString& patient = "OPD-1000", const QString& doctor = "Dr. Amna Khan") {
        sideExec("insert into vouchermaster (T_SrNo,T_TokenID,T_PRegNo,T_RefDr,T_Service,T_Disease,T_PCondition,"
                 "T_Corp,TtlAmount,VcDis,GrandTtl,T_Cash,T_Cred,T_Eby,Dr_Coms,GrPrDis,Comnts,T_Mo,Location,VcType) "
                 "values (?,?,?,?,'CONSULTATION FEE','None','Normal','None',150,0,150,150,0,'recep',0,0,"
                 "'Perchi','NON','Tavk','Tavk')",
                 {serial, "TKN-" + QString::number(serial), patient, doctor});
    }
    static void feeLine(int serial, int line = 1) {
        sideExec("insert into voucherdetail (Vocher_Mianid,SrNo,SrvType,Srvice,Rate,Trail,TrlDisc,Disc,Amount,DrComs) "
                 "values (?,?,'EXAMINATION FEE','CONSULTATION FEE',150,1,0,0,150,0)",
                 {serial, line});
    }
    static void patient(int id) {
        sideExec("insert into Patient_Information(P_ID,P_RegID,P_Name,P_Sof,P_NID,P_Age,P_AgeCal,P_Sex,P_Adress,"
                 "P_Phone,P_Area,P_Coments,Eby,dsable,WSD,dob) values (?,?,'Ali','Ahmed','',30,'Year','Male',"
                 "'Street 1','03001234567','CITY','','recep',0,'S / O','1987-01-01 10:00:00')",
                 {id, "OPD-" + QString::number(id)});
    }
    static QVariant value(const QString& table, const QString& column, const QString& where) {
        return testdb::scalar("select " + column + " from " + table + " where " + where);
    }
};

TEST_F(OutdoorTables, AVoucherHeaderNamingOnlyItsWritersColumnsReadsBackEveryDefault) {
    const QDateTime before = serverNow();
    feeHeader(1000);
    feeHeader(1001);
    const QDateTime after = serverNow();

    data::Connection c;
    c.Open(testdb::serverParams(testdb::suiteDatabase()));
    data::Recordset rs = c.Query("select * from vouchermaster order by T_SrNo");
    ASSERT_EQ(rs.RecordCount(), 2);
    const int firstRow = rs.Fields("T_No").toInt();
    EXPECT_GT(firstRow, 0);
    const QDateTime at = rs.Fields("T_Date").toDateTime();
    EXPECT_GE(at, before);
    EXPECT_LE(at, after);
    EXPECT_EQ(rs.Fields("VcStatus").toString(), "Posted");
    EXPECT_EQ(rs.Fields("DrChked").toInt(), 0);
    EXPECT_FALSE(rs.Fields("DrChked").isNull());
    EXPECT_EQ(rs.Fields("CACancel").toString(), "-");
    EXPECT_EQ(rs.Fields("DaCancl").toString(), "-");
    EXPECT_FALSE(rs.Fields("RNF").isNull());
    EXPECT_NE(rs.Fields("RNF").toString(), "RNF");
    for (const char* unset : {"DsableLab", "DsableLabBy", "DsableLabEdate", "T_TokenIDRFND", "CAReason",
                              "CACancelCatg", "CaCDate", "DARMRK", "DADate", "CanlRsn", "DrChkdID", "MSCDesc",
                              "Camp", "NumtoText", "Ward"})
        EXPECT_TRUE(rs.Fields(unset).isNull()) << unset;
    rs.MoveNext();
    EXPECT_GT(rs.Fields("T_No").toInt(), firstRow) << "the database numbers the rows";

    feeLine(1000);
    data::Recordset line = c.Query("select * from voucherdetail where Vocher_Mianid=1000");
    ASSERT_FALSE(line.eof());
    for (const char* unset : {"LabNo", "SampleDone", "SampleDate", "SampleBy", "Required", "SampleStatus",
                              "ReportBy", "ReportDate", "ApprBy", "ApprDate", "PrintedBy", "PrintedDate", "PM",
                              "MedcID", "SoftStatus", "MnVcDisc"})
        EXPECT_TRUE(line.Fields(unset).isNull()) << unset;
}

TEST_F(OutdoorTables, StatusSelectionsFindOrdinaryVouchersThroughTheDefaults) {
    feeHeader(1000);  // ordinary
    feeHeader(1001);
    sideExec("update vouchermaster set RNF='RNF' where T_SrNo=1001");  // a refund
    feeHeader(1002);
    sideExec("update vouchermaster set CACancel='Cancelled' where T_SrNo=1002");  // marked by the accounts
    feeHeader(1003);
    sideExec("update vouchermaster set CACancel='Cancelled', DaCancl='Cancelled', VcStatus='Cancelled' "
             "where T_SrNo=1003");  // approved

    EXPECT_EQ(testdb::count("vouchermaster", "VcStatus='Posted' and RNF<>'RNF'"), 2);  // the scroll's "Posted"
    EXPECT_EQ(testdb::count("vouchermaster", "RNF='RNF'"), 1);
    EXPECT_EQ(testdb::scalar("select group_concat(T_SrNo) from vouchermaster "
                             "where CACancel='Cancelled' and CACancel<>DaCancl").toString(),
              "1002");  // the batch approval list
    EXPECT_EQ(testdb::count("vouchermaster", "IFNULL(DsableLab,0)=1"), 0);
}

TEST_F(OutdoorTables, APatientRowReadsBackItsDefaults) {
    const QDateTime before = serverNow();
    patient(1000);
    const QDateTime after = serverNow();
    const QDateTime at = value("Patient_Information", "P_RegDate", "P_ID=1000").toDateTime();
    EXPECT_GE(at, before);
    EXPECT_LE(at, after);
    EXPECT_TRUE(value("Patient_Information", "Mobile", "P_ID=1000").isNull());
    EXPECT_TRUE(value("Patient_Information", "PRemarks", "P_ID=1000").isNull());
    EXPECT_EQ(value("Patient_Information", "AccountID", "P_ID=1000").toInt(), 0);
    EXPECT_FALSE(value("Patient_Information", "AccountID", "P_ID=1000").isNull());

    // The quick registration names neither dsable nor dob.
    sideExec("insert into Patient_Information(P_ID,P_RegID,P_Name) values (1001,'OPD-1001','Sara')");
    EXPECT_EQ(value("Patient_Information", "Dsable", "P_ID=1001").toInt(), 0);
    EXPECT_FALSE(value("Patient_Information", "Dsable", "P_ID=1001").isNull());
    EXPECT_TRUE(value("Patient_Information", "dob", "P_ID=1001").isNull());
}

TEST_F(OutdoorTables, TheKeysRefuseASecondRowOfOneNumber) {
    patient(1000);
    feeHeader(1000);
    feeLine(1000, 1);
    feeLine(1000, 2);
    feeLine(1001, 1);  // line 1 of another voucher
    struct Case {
        const char* what;
        std::function<void()> insert;
    };
    const Case cases[] = {
        {"patient number", [] { patient(1000); }},
        {"voucher serial", [] { feeHeader(1000, "OPD-2000"); }},
        {"voucher line", [] { feeLine(1000, 2); }},
    };
    for (const Case& c : cases) EXPECT_THROW(c.insert(), data::DbError) << c.what;
    EXPECT_EQ(testdb::count("Patient_Information"), 1);
    EXPECT_EQ(testdb::count("vouchermaster"), 1);
    EXPECT_EQ(testdb::count("voucherdetail"), 3);
}

TEST_F(OutdoorTables, TheVoucherPrintJoinRunsWithItsBareColumnNames) {
    patient(1000);
    feeHeader(1000);
    feeLine(1000, 1);
    feeLine(1000, 2);
    feeHeader(1001);  // another voucher: not selected
    feeLine(1001, 1);
    // The print's statement as it is sent, pieces and line breaks included.
    const QString crlf = "\r\n";
    const QString sql =
        " select T_No AS T_No,T_SrNo AS T_SrNo,T_TokenID AS T_TokenID,T_PRegNo AS T_PRegNo,T_Mo AS T_Mo,"
        "T_RefDr AS T_RefDr,T_Service AS T_Service,T_Disease AS T_Disease,T_PCondition AS T_PCondition,"
        "T_Corp AS T_Corp,TtlAmount AS TtlAmount,VcDis AS VcDis,GrPrDis AS GrPrDis,GrandTtl AS GrandTtl,"
        "T_Cash AS T_Cash,T_Cred AS T_Cred,T_Date AS T_Date,Dr_Coms AS Dr_Coms,T_Eby AS T_Eby,"
        " vouchermaster.T_TokenIDRFND,vouchermaster.RNF"
        " ,voucherdetail.Vocher_Mianid AS Vocher_Mianid,voucherdetail.SrNo AS SrNo,voucherdetail.SrvType AS SrvType,"
        "voucherdetail.Srvice AS Srvice,voucherdetail.Rate AS Rate,voucherdetail.Disc AS Disc,"
        "voucherdetail.Amount AS Amount,voucherdetail.DrComs AS DrComs,VcStatus AS VcStatus,Comnts AS Comnts,"
        "voucherdetail.Trail AS Trail,voucherdetail.TrlDisc AS TrlDisc," + crlf +
        " patient_information.P_Name AS P_Name,patient_information.P_RegID AS P_RegID,"
        "patient_information.P_AgeCal AS P_AgeCal,patient_information.P_Age AS P_Age,"
        "patient_information.P_NID AS P_NID,patient_information.P_Sof AS P_Sof,patient_information.P_Sex AS P_Sex,"
        "patient_information.P_Adress AS P_Adress," + crlf +
        " patient_information.P_Phone AS P_Phone,patient_information.P_Area AS P_Area,"
        "patient_information.P_RegDate AS P_RegDate,DrChked AS DrChked,CanlRsn AS CanlRsn,NumtoText AS NumtoText,"
        "patient_information.WSD AS WSD,voucherdetail.MedcID AS MedcID,voucherdetail.MnVcDisc AS MnVcDisc,"
        "CACancel AS CACancel,DaCancl AS DaCancl,CAReason AS CAReason,CACancelCatg AS CACancelCatg,"
        "CaCDate AS CaCDate,DARMRK AS DARMRK,DADate AS DADate" + crlf +
        " ,b_doctors.Dr_Id AS Dr_Id,b_doctors.Dr_Name AS Dr_Name,b_doctors.Dr_Dept AS Dr_Dept,"
        "b_doctors.Dr_Comission AS Dr_Comission,b_doctors.Dr_ConsltFee AS Dr_ConsltFee,_utf8'D' AS VType,"
        "patient_information.dob AS dob " + crlf +
        " ,vouchermaster.Location,vouchermaster.VcType"
        " , (SELECT IFNULL(REPORT,'') FROM b_service S WHERE S.S_Name = voucherdetail.Srvice) ReportTime "
        " from (b_doctors join ((patient_information join vouchermaster on((patient_information.P_RegID = T_PRegNo))) "
        "join voucherdetail on((T_SrNo = voucherdetail.Vocher_Mianid))) on((b_doctors.Dr_Name = T_RefDr)))" + crlf +
        " " + crlf + " Where T_SrNo = 1000" + crlf;
    data::Recordset rs = core::MainConn.Query(sql);
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.Fields("VcStatus").toString(), "Posted");
    EXPECT_EQ(rs.Fields("CACancel").toString(), "-");
    EXPECT_EQ(rs.Fields("Dr_Dept").toString(), "GENERAL MEDICINE");
    EXPECT_EQ(rs.Fields("P_Name").toString(), "Ali");
    EXPECT_EQ(rs.Fields("VType").toString(), "D");
}

TEST_F(OutdoorTables, TheBareColumnsOfThePrintExistInOneTableOfItsJoin) {
    // The print selects these without a table name; a second table holding one would make it ambiguous
    // the day a later issue adds the column.
    const QStringList bare = {"T_No",     "T_SrNo",       "T_TokenID", "T_PRegNo", "T_Mo",    "T_RefDr",
                              "T_Service", "T_Disease",    "T_PCondition", "T_Corp", "TtlAmount", "VcDis",
                              "GrPrDis",  "GrandTtl",     "T_Cash",    "T_Cred",   "T_Date",  "Dr_Coms",
                              "T_Eby",    "VcStatus",     "Comnts",    "DrChked",  "CanlRsn", "NumtoText",
                              "CACancel", "DaCancl",      "CAReason",  "CACancelCatg", "CaCDate", "DARMRK",
                              "DADate"};
    for (const QString& column : bare) {
        const int tables = testdb::scalar(
                               "select count(*) from information_schema.COLUMNS where TABLE_SCHEMA = ? and "
                               "TABLE_NAME in ('vouchermaster','voucherdetail','patient_information','b_doctors') "
                               "and COLUMN_NAME = ?",
                               {testdb::suiteDatabase(), column})
                               .toInt();
        EXPECT_EQ(tables, 1) << column.toStdString();
    }
}

TEST_F(OutdoorTables, TheFirstRunSeedGivesTheCountersWhatATokenNeeds) {
    const QString db = testdb::suiteDatabase() + "_seed";
    data::Connection c;
    c.Open(testdb::serverParams());
    c.Execute("DROP DATABASE IF EXISTS `" + db + "`");
    schema::createYearDatabase(c, db);
    schema::seedDefault(c);
    auto n = [&](const QString& sql) { return c.Query(sql).Fields(0).toInt(); };
    for (const char* type : {"EXAMINATION FEE", "DENTAL", "LABORATORY", "SENT OUT LABORATORY ", "RADIOLOGY", "MEDICINE"})
        EXPECT_EQ(n(QString("select count(*) from b_servicetype where Dsable=0 and BINARY St_Name='%1'").arg(type)), 1)
            << type;
    EXPECT_GE(n("select count(*) from b_service where Dsable=0 and SrvType='EXAMINATION FEE' and S_charges>0"), 1);
    // A department whose doctor the department list finds (the list shows the name upper-cased).
    EXPECT_GE(n("select count(*) from b_depts d join b_doctors r on r.Dr_Dept = upper(d.Dept_Name) "
                "where d.Dsable=0 and r.Dsable=0"),
              1);
    EXPECT_EQ(n("select count(*) from b_depts where Dsable=0 and Dept_Name='Dental Department'"), 1);
    EXPECT_GE(n("select count(*) from b_areas where Dsable=0"), 1);
    EXPECT_GE(n("select count(*) from str_clients where Dsable=0 and ClntType='Dept'"), 1);
    EXPECT_EQ(n("select count(*) from b_marketingofficers where Dsable=0 and MO_Name='NON'"), 1);
    EXPECT_GE(n("select count(*) from b_disease where Dsable=0"), 2);
    c.Execute("DROP DATABASE IF EXISTS `" + db + "`");
}

// Column name, type, default, nullability and position, and every index, of the given tables.
QStringList shapeOf(const QString& db, const QStringList& tables) {
    QStringList out;
    for (const QString& t : tables) {
        data::Recordset c = core::MainConn.Query(
            "select COLUMN_NAME, COLUMN_TYPE, IFNULL(COLUMN_DEFAULT,'<none>'), IS_NULLABLE, ORDINAL_POSITION, EXTRA "
            "from information_schema.COLUMNS where TABLE_SCHEMA=? and TABLE_NAME=? order by ORDINAL_POSITION",
            {db, t});
        for (; !c.eof(); c.MoveNext())
            out << t + "." + c.Fields(0).toString() + " " + c.Fields(1).toString() + " " + c.Fields(2).toString() +
                       " " + c.Fields(3).toString() + " " + c.Fields(4).toString() + " " + c.Fields(5).toString();
        data::Recordset k = core::MainConn.Query(
            "select INDEX_NAME, NON_UNIQUE, SEQ_IN_INDEX, COLUMN_NAME from information_schema.STATISTICS "
            "where TABLE_SCHEMA=? and TABLE_NAME=? order by INDEX_NAME, SEQ_IN_INDEX",
            {db, t});
        for (; !k.eof(); k.MoveNext())
            out << t + " key " + k.Fields(0).toString() + " " + k.Fields(1).toString() + " " +
                       k.Fields(2).toString() + " " + k.Fields(3).toString();
    }
    return out;
}

const QStringList kOutdoorTables = {"vouchermaster", "voucherdetail", "patient_information", "str_itemtypes",
                                    "str_subitems"};

TEST_F(OutdoorTables, TheMaintenanceLoginChangesNothingOnASchemaToolDatabase) {
    const QString db = testdb::suiteDatabase();
    const QStringList before = shapeOf(db, kOutdoorTables);
    ASSERT_FALSE(before.isEmpty());
    schema::UpgradeDbColumns();
    schema::CreateDatabase();
    EXPECT_EQ(shapeOf(db, kOutdoorTables), before);
}

TEST_F(OutdoorTables, TheMaintenanceLoginAddsTheSixColumnsToAnOlderDatabaseWithoutADefault) {
    // An older year database: the same tables without the six upgrade columns, with a voucher in it.
    const QString db = testdb::suiteDatabase() + "_old";
    data::Connection root;
    root.Open(testdb::serverParams());
    root.Execute("DROP DATABASE IF EXISTS `" + db + "`");
    schema::createYearDatabase(root, db);
    root.Execute("ALTER TABLE voucherdetail DROP COLUMN PM");
    root.Execute("ALTER TABLE vouchermaster DROP COLUMN Location, DROP COLUMN VcType, DROP COLUMN DsableLab, "
                 "DROP COLUMN DsableLabBy, DROP COLUMN DsableLabEdate");
    root.Execute("insert into vouchermaster (T_SrNo, T_TokenID) values (1000, 'TKN-1000')");
    root.Execute("insert into voucherdetail (Vocher_Mianid, SrNo, Srvice) values (1000, 1, 'CBC')");

    core::MainConn.Open(testdb::serverParams(db));
    core::session().CurDbName = db;
    schema::UpgradeDbColumns();

    struct Added {
        const char* table;
        const char* column;
        const char* type;
    };
    const Added added[] = {
        {"voucherdetail", "PM", "varchar(10)"},          {"vouchermaster", "Location", "varchar(100)"},
        {"vouchermaster", "VcType", "varchar(100)"},     {"vouchermaster", "DsableLab", "int(1)"},
        {"vouchermaster", "DsableLabBy", "varchar(100)"}, {"vouchermaster", "DsableLabEdate", "datetime"},
    };
    for (const Added& a : added) {
        data::Recordset c = root.Query(
            "select COLUMN_TYPE, COLUMN_DEFAULT, IS_NULLABLE from information_schema.COLUMNS "
            "where TABLE_SCHEMA=? and TABLE_NAME=? and COLUMN_NAME=?",
            {db, a.table, a.column});
        ASSERT_FALSE(c.eof()) << a.column;
        EXPECT_EQ(c.Fields(0).toString(), a.type) << a.column;
        EXPECT_TRUE(c.Fields(1).isNull() || c.Fields(1).toString() == "NULL") << a.column;
        EXPECT_EQ(c.Fields(2).toString(), "YES") << a.column;
        EXPECT_TRUE(root.Query(QString("select %1 from %2 limit 1").arg(a.column, a.table)).Fields(0).isNull())
            << a.column;
        // A new year database has the column just so.
        EXPECT_EQ(testdb::scalar("select COLUMN_TYPE from information_schema.COLUMNS where TABLE_SCHEMA=? and "
                                 "TABLE_NAME=? and COLUMN_NAME=?",
                                 {testdb::suiteDatabase(), a.table, a.column})
                      .toString(),
                  a.type)
            << a.column;
    }
    root.Execute("DROP DATABASE IF EXISTS `" + db + "`");
}

}  // namespace
