#pragma once
// Schema maintenance of a year database: table and column checks, the column upgrade list and the
// creation of the program's own tables. Run at the maintenance login on the database open on
// core::MainConn (core::CurDbName names it).
//
// Every change is additive and may be repeated: a table is created only when it is missing and a
// column is added only when it is missing; nothing alters or drops what is there, but for the empty
// default that the asset kind tables' place columns are given when they lack one. Each step reports
// its own failure in a message box; the procedures below return false when any of their steps failed,
// so the maintenance login never reports an update that did not happen.
#include <QString>

namespace schema {

// The module's name in error rows and messages.
inline const QString kModule = QStringLiteral("SchemaTools");

// True when the open year database holds a table (or view) of that name, letters compared without
// case. False without asking when no database is open (CurDbName empty), and false when the question
// itself fails.
bool TableExists(const QString& tableName);

// Adds the column, with typeText appended as written ("Varchar(200)", "int(1)", ...), unless the table
// already has a column of that name (without regard to case). A varchar that the table's row cannot
// hold (the server's row size limit: utf8mb4 counts four bytes a character) is added as a text column
// of the same content instead. A failure shows the server's text and returns false; a column that is
// there, whatever its type, is left alone and counts as success.
bool AddColumnIfMissing(const QString& tableName, const QString& columnName, const QString& typeText);

// The 94 columns of the upgrade list, in their fixed order, each through AddColumnIfMissing. Every
// step runs whatever the earlier ones did; true when none failed.
bool UpgradeDbColumns();

// The creation sequence: nineteen table creators, then the twenty later columns of the purchase-order
// and cheque tables. A failure of the purchase-order or indoor-bill creators ends the run (reported
// under CreateDatabase); the other creators report their own failure and the run goes on. True when
// every step succeeded.
bool CreateDatabase();

// The table creators, in the order CreateDatabase calls them. Each creates its table when missing;
// true when the table was there or was created.
bool CreateTable_FA_AssetType();
bool CreateTableChqPrint();
bool CreateTable_0_Fa_Det();  // checks only: the fixed-asset register is not created (nothing uses it)
bool CreateTable_0_Location();
bool CreateTable_0_AccountHead();
bool CreateTable_8_AssetType();
bool CreateTable_7_AssetClass();
bool CreateTable_6_AssetCategory();
bool CreateTable_5_Room();
bool CreateTable_4_Floor();
bool CreateTable_3_Depts();
bool CreateTable_2_sites();
bool CreateTable1_UNIT();
// These four have no handler of their own: a failure is raised to the caller (CreateDatabase).
void CreateTable_PurOrdMain();
void CreateTable_PurOrdDetail();
bool CreateTable_Patient_FREE();
void CreateTable_Pat_Bill_Mstr();
void CreateTable_pat_bill_Detail();
bool CreateTable_ac_led_master_Serail();

// The maintenance login's work on the year database just connected: the assessment table's creator
// first (so the upgrade list can extend the table in the same run; CreateDatabase then leaves that
// creator out, so it runs and reports once), UpgradeDbColumns, CreateDatabase, then
// one notice: "Database is Updated" (information, title "Norvex") when every step succeeded, otherwise
// a warning that the update is incomplete. The notice's details log every table created and column
// added (and each column made text instead of its declared varchar), or that there was nothing to do.
// Returns true when updated; the login then ends the program.
bool MaintainYearDatabase();

}  // namespace schema
