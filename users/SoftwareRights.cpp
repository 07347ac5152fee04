#include "users/SoftwareRights.h"

#include "core/startup/Globals.h"
#include "core/startup/Session.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/MsgBox.h"
#include "schema/SchemaTools.h"

namespace users {

namespace {

constexpr int kNoSuchTable = 1146;  // the server's "Table ... doesn't exist"

// A permission column's value as the old run time read it: joined to "" and taken as a number.
bool granted(const QVariant& v) { return rt::Val(v.isNull() ? QString() : v.toString()) != 0; }

}  // namespace

QString SpecialRightsTableText() {
    return " CREATE TABLE `loginrightspr` (\n"
           "  `SrNo` varchar(10) NOT NULL,\n"
           "  `DisplayMnu` varchar(20) NOT NULL,\n"
           "  `updLogin` varchar(220) NOT NULL,\n"
           "  `Edate` datetime NOT NULL,\n"
           "  `Eby` varchar(10) NOT NULL,\n"
           "  `AutoID` int(10) NOT NULL auto_increment,\n"
           "  `Dsable` int(2) default NULL,\n"
           "  PRIMARY KEY  (`AutoID`)\n"
           "  ) ENGINE=InnoDB AUTO_INCREMENT=26 DEFAULT CHARSET=latin1;";
}

void LoadSoftwareRights() {
    try {
        {
            data::Recordset rs;
            rs.Open("SELECT * FROM login WHERE LoginName =?", core::MainConn, {core::session().CurUser});
            if (!rs.eof()) {
                core::session().RightVcBilled = granted(rs.Fields("VcBilled"));
                core::session().RightVcCash = granted(rs.Fields("VcCash"));
                core::session().RightVcBilledMultiple = granted(rs.Fields("VcBilledMulipleEntery"));
            }
        }
        FndLoginData(core::session().CurUser);
    } catch (const rt::RuntimeError& e) {
        if (e.number() == data::ErrNoSuchField) {
            const QString type = core::session().IsSqlServer == 1 ? "nVarchar(200)" : "Varchar(200)";
            for (const char* column : {"VcBilled", "VcCash", "VcBilledMulipleEntery"}) {
                try {
                    schema::AddColumnIfMissing("login", column, type);
                } catch (const rt::RuntimeError&) {
                }
            }
        }
        ui::MsgBox(e.description() + " in procedure LoadSoftwareRights of Module SoftwareRights");
    }
}

void FndLoginData(const QString& loginName) {
    core::session().RightLabExport = false;
    core::session().RightLabEmail = false;
    core::session().RightLabPrint = false;
    core::session().RightViewOnly = false;
    try {
        data::Recordset rs;
        rs.Open("SELECT * FrOM loginrightSPR WHERE IFNULL(Dsable,0) = 0 AND updLogin = ?", core::MainConn,
                {loginName});
        for (; !rs.eof(); rs.MoveNext()) {
            const QString key = rs.Fields("DisplayMnu").toString();
            if (key == "LabCanEmail") core::session().RightLabEmail = true;
            if (key == "LabExportButton") core::session().RightLabExport = true;
            if (key == "LabPrintButton") core::session().RightLabPrint = true;
            if (key == "ViewOnly") core::session().RightViewOnly = true;
        }
    } catch (const rt::RuntimeError& e) {
        // A failure of the creation itself goes to the caller, which reports it as its own.
        if (e.number() == kNoSuchTable) core::MainConn.Execute(SpecialRightsTableText());
        ui::MsgBox(e.description() + " in procedure FndLoginData of Module SoftwareRights");
    }
}

}  // namespace users
