#include "core/FormFuction.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QWidget>
#include <cmath>

#include "core/ErrorLog.h"
#include "core/ServerTime.h"
#include "core/ErrorHandler.h"
#include "core/FormControls.h"
#include "core/Globals.h"
#include "platform/runtime/Runtime.h"
#include "platform/settings/SiteSettings.h"
#include "platform/ui/FormBase.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"

namespace core {

namespace {

// Whole numbers come out exactly (keys beyond 15 digits too); others as the run time shows them.
// NULL raises, as reading a NULL as text does.
QString valueText(const QVariant& v) {
    if (!v.isNull() && (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)) {
        const double d = v.toDouble();
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e18) return QString::number(qlonglong(d));
    }
    return rt::CStr(v);
}

// A number as a statement value: whole numbers as integers, so they are written without a point.
QVariant numberParam(double d) {
    if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e18) return qlonglong(d);
    return d;
}

// A joined text where NULL counts as empty.
QString textOrEmpty(const QVariant& v) { return v.isNull() ? QString() : rt::CStr(v); }

// The list controls the forms fill: a combo box or a list box.
void clearList(QWidget* w) {
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->clear();
    if (auto* l = qobject_cast<QListWidget*>(w)) return l->clear();
    throw rt::RuntimeError(438, "Object doesn't support this property or method");
}

int addListItem(QWidget* w, const QString& text) {
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        c->addItem(text);
        return c->count() - 1;
    }
    if (auto* l = qobject_cast<QListWidget*>(w)) {
        l->addItem(text);
        return l->count() - 1;
    }
    throw rt::RuntimeError(438, "Object doesn't support this property or method");
}

void setItemData(QWidget* w, int index, qint32 value) {
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->setItemData(index, value, Qt::UserRole);
    if (auto* l = qobject_cast<QListWidget*>(w)) return l->item(index)->setData(Qt::UserRole, value);
}

// No entry chosen after a fill, as the old lists were left.
void unselect(QWidget* w) {
    if (auto* c = qobject_cast<QComboBox*>(w)) c->setCurrentIndex(-1);
}

// A fixed list: emptied and filled; a failure shows "<description>  <number>  ".
void fillFixed(QWidget* form, const QString& controlName, const QStringList& items) {
    try {
        QWidget* list = Control(form, controlName);
        const QSignalBlocker hold(list);
        clearList(list);
        for (const QString& item : items) addListItem(list, item);
        unselect(list);
    } catch (const rt::RuntimeError& e) {
        ui::MsgBox(e.description() + "  " + QString::number(e.number()) + "  ", ui::vbOKOnly);
    }
}

}  // namespace

// ---- Lookups and numbering ----

double FndMaxValue(const QString& field, const QString& table, const QString& condition,
                   const QVariantList& params) {
    double result = -1;
    if (MainRs.isOpen()) MainRs.Close();
    MainRs.Open("select max(" + field + ") from " + table + " " + condition, MainConn, params);
    while (!MainRs.eof()) {
        const QVariant v = MainRs.Fields(0);
        result = v.isNull() ? -1 : rt::Val(valueText(v));
        MainRs.MoveNext();
    }
    MainRs.Close();
    return result;
}

double FndMinValue(const QString& field, const QString& table, const QString& condition,
                   const QVariantList& params) {
    double result = 0;
    if (MainRs.isOpen()) MainRs.Close();
    MainRs.Open("select MIN(" + field + ") from " + table + " " + condition, MainConn, params);
    while (!MainRs.eof()) {
        const QVariant v = MainRs.Fields(0);
        // A value that is no number reads as none, as an empty table does.
        result = v.isNull() || !rt::IsNumeric(v) ? 0 : rt::CDbl(v);
        MainRs.MoveNext();
    }
    MainRs.Close();
    return result;
}

QString FndValue(const QString& field, const QString& table, const QString& condition,
                 const QVariantList& params) {
    data::Recordset rs;
    rs.Open("select " + field + "  from " + table + condition, MainConn, params);
    if (rs.eof()) return "0";
    // A field that names no column of the result raises here: a misspelt column is no "none".
    const QVariant v = rs.Fields(field);
    return v.isNull() ? QStringLiteral("0") : valueText(v);
}

void UpdTable(const QString& table, const QString& setList, const QString& condition,
              const QVariantList& params) {
    try {
        MainConn.Execute("Update " + table + " set " + setList + " where " + condition, params);
    } catch (const rt::RuntimeError& e) {
        ui::FormBase::showError(e);
    }
}

// ---- Lists ----

void FillCombo(QWidget* form, const QString& controlName, const QString& table, const QString& displayField,
               double itemDataCol, const QString& condition, bool keepCase, const QVariantList& params) {
    resumeNext([&] {
        QWidget* list = Control(form, controlName);
        const QSignalBlocker hold(list);
        clearList(list);
        if (MainRs.isOpen()) MainRs.Close();
        MainRs.Open("select * from " + table + condition, MainConn, params);
        // Unselect whatever happens below: the entries added so far stay.
        struct Unselect {
            QWidget* w;
            ~Unselect() { unselect(w); }
        } leaveUnselected{list};
        while (!MainRs.eof()) {
            const QVariant shown = MainRs.Fields(displayField);
            if (shown.isNull()) rt::raise(rt::err::InvalidUseOfNull);
            const QString text = rt::CStr(shown);
            const int index = addListItem(list, keepCase ? text : text.toUpper());
            if (itemDataCol != 1000) setItemData(list, index, rt::CLng(MainRs.Fields(int(itemDataCol))));
            MainRs.MoveNext();
        }
        MainRs.Close();
    });
}

qint32 ListItemData(QWidget* list, int index) {
    if (auto* c = qobject_cast<QComboBox*>(list)) return c->itemData(index, Qt::UserRole).toInt();
    if (auto* l = qobject_cast<QListWidget*>(list)) {
        QListWidgetItem* item = l->item(index);
        return item ? item->data(Qt::UserRole).toInt() : 0;
    }
    return 0;
}

void FillSrvGroups(QWidget* form, const QString& controlName) {
    try {
        QWidget* list = Control(form, controlName);
        const QSignalBlocker hold(list);
        clearList(list);
        addListItem(list, QString("General").toUpper());
        addListItem(list, QString("lab tests").toUpper());
        unselect(list);
    } catch (const rt::RuntimeError& e) {
        ui::FormBase::showError(e);
    }
}

void FillGroupSrv(QWidget* form, const QString& controlName, const QString& group) {
    try {
        QWidget* list = Control(form, controlName);
        {
            const QSignalBlocker hold(list);
            clearList(list);
        }
        // Only the capitalised group matches, as the group list shows it.
        if (group == QString("General").toUpper())
            FillCombo(form, "cmbService", "B_Service", "S_Name", 0, " where Dsable= 0", false);
    } catch (const rt::RuntimeError& e) {
        ui::FormBase::showError(e);
    }
}

// ---- Patient frame ----

void ClearPatInfo(QWidget* form) {
    for (const char* name : {"txtPatientID", "txtNIC", "txtage", "TxtRegOn", "txtarea", "txtadd", "txtSex", "lblSerachof"})
        SetControlText(form, name, "");
}

namespace {
void fillPatientFrame(QWidget* form, const QString& sql, const QVariant& key) {
    resumeNext([&] { ClearPatInfo(form); });
    resumeNext([&] {
        if (MainRs.isOpen()) MainRs.Close();
    });
    resumeNext([&] { MainRs.Open(sql, MainConn, {key}); });
    bool found = false;
    resumeNext([&] { found = !MainRs.eof(); });
    if (found) {
        auto plain = [&](const char* control, const char* column) {
            resumeNext([&] { SetControlText(form, control, rt::CStr(MainRs.Fields(column))); });
        };
        plain("txtPatientID", "P_RegID");
        plain("txtNIC", "P_NID");
        resumeNext([&] {
            SetControlText(form, "txtage", textOrEmpty(MainRs.Fields("P_Age")) + " " + textOrEmpty(MainRs.Fields("P_AgeCal")));
        });
        plain("TxtRegOn", "P_RegDate");
        plain("txtarea", "P_Area");
        plain("txtadd", "P_Adress");
        plain("txtSex", "P_Sex");
        resumeNext([&] {
            SetControlText(form, "lblSerachof",
                           textOrEmpty(MainRs.Fields("P_ID")) + "   -   " + textOrEmpty(MainRs.Fields("P_Name")) +
                               "  /   " + textOrEmpty(MainRs.Fields("P_Sof")));
        });
    }
    resumeNext([&] { MainRs.Close(); });
}
}  // namespace

void FndPatInfo(QWidget* form, double patId) {
    fillPatientFrame(form, "select * from Patient_Information where P_ID=?", numberParam(patId));
}

void PatNavigation(QWidget* form, const QString& regId) {
    fillPatientFrame(form, "select * from Patient_Information where P_RegID=?", regId);
}

// ---- Item frame ----

void ClearItemInfo(QWidget* form) {
    for (const char* name : {"txtUnit", "txtRate", "txtStock", "txtAmount", "txtexpirydate", "txtQty", "txtitmcode"})
        resumeNext([&] { SetControlText(form, name, ""); });
}

void FndItemByName(QWidget* form, const QString& itemName) {
    resumeNext([&] { ClearItemInfo(form); });
    resumeNext([&] {
        if (MainRs.isOpen()) MainRs.Close();
    });
    resumeNext([&] { MainRs.Open("select * from items where Item_Name=?", MainConn, {itemName}); });
    bool found = false;
    resumeNext([&] { found = !MainRs.eof(); });
    if (found) {
        resumeNext([&] { SetControlText(form, "txtUnit", rt::CStr(MainRs.Fields("Item_Unit"))); });
        resumeNext([&] { SetControlText(form, "txtRate", rt::CStr(MainRs.Fields("Item_DiscPrice"))); });
        resumeNext([&] {
            const double stock = rt::Val(valueText(MainRs.Fields("Item_CurStock"))) +
                                 rt::Val(valueText(MainRs.Fields("Item_OpStock")));
            SetControlText(form, "txtStock", rt::CStr(stock));
        });
        // The expiry box stays empty: the item master keeps no expiry date.
        resumeNext([&] {
            const QVariant purchase = MainRs.Fields("Pur_Price");
            if (!purchase.isNull()) SetControlText(form, "txtRate", rt::CStr(purchase));
        });
        resumeNext([&] { SetControlText(form, "txtitmcode", rt::CStr(MainRs.Fields("Item_Code"))); });
    }
    resumeNext([&] { MainRs.Close(); });
}

double CalcAmount(double a, double b) {
    double result = 0;
    resumeNext([&] {
        const double product = rt::Val(rt::CStr(a)) * rt::Val(rt::CStr(b));
        if (std::isfinite(product)) result = product;
    });
    return result;
}

double LessPercent(double amount, double percentage) {
    const double result = amount - amount * percentage / 100;
    return std::isfinite(result) ? result : 0;
}

// ---- Print logs ----

void InsPrintLog(const QString& kind, double number, const QString& operation, const QString& disc) {
    const double key = FndMaxValue("SrID", "Printing", "") + 1;
    MainConn.Execute("insert into Printing (SrID,Typ,Operaton,Disc,Login,Dat,TypNo) values(?,?,?,?,?,?,?)",
                     {numberParam(key), kind, operation, disc, CurUser, CurDateTime, numberParam(number)});
}

int IsPrinted(const QString& kind, double number) {
    int result = 0;
    try {
        data::Recordset rs;
        rs.Open("select * from Printing where ucase(Operaton)=ucase('Printed') and Typ=? and TypNo =?", MainConn,
                {kind, numberParam(number)});
        if (!rs.eof()) {
            result = 1;
            const QVariant when = rs.Fields("Dat");
            QString shown;
            if (when.typeId() == QMetaType::QDateTime) {
                shown = when.toDateTime().toString("yyyy-MM-dd hh:mm:ss");  // as it was written
            } else {
                shown = textOrEmpty(when);
            }
            ui::MsgBox("Report is already printed on " + shown + " by  " + textOrEmpty(rs.Fields("Login")), ui::vbOKOnly);
        }
        rs.Close();
    } catch (const rt::RuntimeError& e) {
        ui::FormBase::showError(e, ui::vbInformation, "Print Status");
    }
    return result;
}

bool LogPrinting(double reportId, double labNo, double patId, double billNo, const QString& patInfo,
                 const QString& service, const QString& /*unused*/) {
    int line = 0;
    try {
        line = 20;
        const QString sql = "Insert into Lab_Printing (ReportID,LabNo,PatID,BillNo,PatInfo,Service,Eby,Edate,Operation) "
                            "Values (?,?,?,?,?,?,?,?,?)";
        QVariantList values;
        line = 30;
        values << numberParam(reportId);
        line = 40;
        values << numberParam(labNo);
        line = 50;
        values << numberParam(patId);
        line = 60;
        values << numberParam(billNo);
        line = 70;
        values << patInfo;
        line = 80;
        values << service;
        line = 90;
        values << CurUser;
        line = 100;
        values << FndServerTime("");
        line = 110;
        values << QString("Print");
        line = 120;
        MainConn.Execute(sql, values);
        line = 130;
        return true;
    } catch (const rt::RuntimeError& e) {
        logAndShow(e, "LogPrinting", line, "formFunctions",
                   "Line No " + QString::number(line) + "  %1 in procedure LogPrinting of Module FormFuction");
    }
    return false;
}

// ---- General-store stock ----

void UpdStock(const QString& itemCode, double /*quantity*/, const QString& /*movement*/) {
    Proc p("UpdStock", "FormFuction");
    p.run([&] {
        p.at(20);
        const QString store = CurLoginTo;
        // In less out over the store's whole history, summed and stored by the server in one
        // statement; "N" lines and other stores do not count. The collation ignores letter case.
        p.at(110);
        MainConn.Execute(
            "update str_subitems set PrcStk = ("
            "select ifnull(sum(case IOT when 'I' then AcpQty when 'O' then -AcpQty end),0) "
            "from v_str_transcations where Code = ? and Strtyp = ? and IOT in ('I','O')) "
            "where ucase(ItmCod) = ucase(?) and ucase(StRType) = ucase(?)",
            {itemCode, store, itemCode, store});
        p.at(120);
    });
}

double SumTranscQty(const QString& condition, const QVariantList& params) {
    double result = 0;
    Proc p("SumTranscQty", "FormFuction");
    p.run([&] {
        p.at(20);
        result = 0;
        p.at(30);
        data::Recordset rs;
        rs.Open("select sum(AcpQty) as SQM from v_str_transcations " + condition, MainConn, params);
        p.at(40);
        if (!rs.eof()) {
            p.at(50);
            const QVariant v = rs.Fields(0);
            result = v.isNull() ? 0 : rt::Val(valueText(v));
        }
        rs.Close();
    });
    return result;
}

void UpdPurchaseRate(const QString& itemDescription, double rate) {
    try {
        // Rows of that description in this store only; none, and nothing changes.
        MainConn.Execute("update str_subitems set PurchaseRate = ? where ucase(ItmDES) = ucase(?) and ucase(StRType) = ucase(?)",
                         {rate, itemDescription, CurLoginTo});
    } catch (const rt::RuntimeError& e) {
        ui::FormBase::showError(e);
    }
}

double FndSubItmSrNo(const QString& itemCode) {
    if (ThirdRs.isOpen()) ThirdRs.Close();
    ThirdRs.Open("select srno from  str_subitems where ItmCod = ? and UCASE(StRType) = UCASE(?)", MainConn,
                 {itemCode, CurLoginTo});
    double result = 0;
    if (!ThirdRs.eof()) result = rt::Val(valueText(ThirdRs.Fields(0)));
    ThirdRs.Close();
    return result;
}

short ChkStoreMonth(const QString& dateText) {
    const int month = rt::CDate(dateText).date().month();
    // The month after the last closed one; January follows December.
    if ((month - LastClosedMonth + 12) % 12 == 1) return 1;
    ui::MsgBox("Invalid Date Selection\ncan not save in selected date ", ui::vbInformation, "Velkor");
    return 0;
}

// ---- Fixed-asset item check ----

bool FndFixItemDetail(qint64 serial, const QString& code, const QString& store) {
    bool result = false;
    Proc p("FndFixItemDetail", "FormFuction");
    p.run([&] {
        p.at(20);
        QString condition;
        QVariantList params;
        p.at(30);
        if (serial != 0) {
            p.at(40);
            condition += " AND SrNO = ?";
            params << serial;
        }
        p.at(60);
        if (code != "0") {
            p.at(70);
            condition += " AND Code = ?";
            params << code;
        }
        p.at(90);
        condition += " AND STRType = ?";
        params << store;
        p.at(100);
        data::Recordset rs;
        rs.Open("SELECT * FROM str_mianitems WHERE IFNULL(dsable,0) = 0 " + condition, MainConn, params);
        p.at(110);
        if (rs.eof()) {
            result = true;
            return;
        }
        p.at(120);
        const QString type = textOrEmpty(rs.Fields("typ"));
        if (type != "FIX ITEMS" && type != "FIXED ITEM" && type != "FIXED ITEMS") {
            result = true;
            return;
        }
        auto missing = [&](const char* column) {
            const QVariant v = rs.Fields(column);
            return v.isNull() || rt::CStr(v).isEmpty() || rt::CStr(v) == "-";
        };
        p.at(130);
        if (missing("AssestCatagory")) {
            ui::MsgBox("Item has not Assest Catagory", ui::vbInformation, "Norvex");
            return;
        }
        p.at(230);
        if (missing("AssestClass")) {
            ui::MsgBox("Item has not Assest Class", ui::vbInformation, "Norvex");
            return;
        }
        p.at(280);
        if (missing("AssestType")) {
            ui::MsgBox("Item has not Assest Type", ui::vbInformation, "Norvex");
            return;
        }
        p.at(350);
        result = true;
    });
    return result;
}

// ---- Laboratory report query ----

QString GenLabRptQry(const QString& conditions) {
    static const char* const fragments[] = {
        " M.LabNo, M.BillNo, M.InOutDoor, M.Edate as EdateReportMain, M.Eby as EbyReportMain, M.Status, M.Source, M.Notes ",
        " ,D.Test, D.PartHead, D.Particular, D.Results, D.Male, D.Female, D.CombID, D.TestID, D.ServicID, D.ServceName, D.PartHeadNo, D.UNITS, D.SUPERSCRIPT, D.RefValID, D.LowVal, D.HighVal ",
        " ,P.P_RegID , P.P_Name, P.WSD, P.P_Sof, P.P_NID, P.P_Age, P.P_AgeCal, P.P_Sex, P.P_Adress, P.P_Phone, P.P_Area, P.P_RegDate, P.Eby ",
        " ,PR.Bold",
        " ,PR.PARTICULARS AS PR_PARTICULARS , PR.PartHeadNo AS PR_PartHeadNo, PR.PartHead AS PR_PartHead , PR.PartType AS PR_PartType , PR.Results AS PR_Results , PR.UNITS AS PR_UNITS , PR.SUPERSCRIPT AS PR_SUPERSCRIPT , PR.MALE AS PR_MALE , PR.Remarks AS PR_Remarks , PR.YN AS PR_YN , PR.ComboID AS PR_ComboID , PR.TestNoNew AS PR_TestNoNew , PR.dsable AS PR_dsable , PR.SericeID AS PR_SericeID , PR.Priority AS PR_Priority , PR.PriorityHead AS PR_PriorityHead ",
        " , PR.ReferRngOnNxtLine AS ReferRngOnNxtLine ",
        " ,I.TestGroup, I.Report, I.Category",
        " ,S.Edate as SampleDateTime",
        " ,V.ReportBy,V.ReportBy,V.ReportDate,IFNULL(V.ApprBy,'') AS ApprBy,V.ApprDate ",
        " ,D.Specipmen,D.CultureReport,D.OrganNo,D.OrgType,D.Antibio,D.AntiSR",
        " ,O1,O2,O3,O4",
        " ,RemarksTest,D.HighLow AS HighLow,",
        " GramStain,ZNStain,SputumSamerForAFB,D.SpecipmenCollectFrom",
        ",IFNULL(D.HeadingNo,0) AS HeadingNo,IFNULL(D.Heading,'') AS Heading ",
        ",IFNULL(M.sWard,'') AS sWard ",
        ",IFNULL(D.A,'') AS A1,IFNULL(D.B,'') AS B1,IFNULL(D.C,'') AS C1,IFNULL(D.D,'') AS D1",
        " , ( SELECT T_RefDr FROM vouchermaster WHERE T_SrNo = V.Vocher_Mianid LIMIT 1 ) AS Consultant",
        " ,IFNULL(Value1,'') as Value1,IFNULL(Value1ID,'') as Value1ID,IFNULL(Value1Dated,'') AS Value1Dated,IFNULL(Value2,'') AS Value2,IFNULL(Value2ID,'') AS Value2ID,IFNULL(Value2Dated,'') AS Value2Dated",
        " ,IFNULL(PCRTest,0) as PCRTest",
        " FROM ",
        "   voucherdetail       V INNER JOIN(",
        "   lab_samples         S INNER JOIN (",
        "   b_service           I INNER JOIN (",
        "   lab_parameters      PR INNER JOIN ",
        " ( patient_information P  INNER JOIN ",
        " ( lab_reportsmain     M  INNER JOIN ",
        "   lab_reportdetail    D  ",
        " ON M.ReportID = D.ReportID) ON P.P_ID = M.Patid) ON PR.TestID = D.TestID ",
        " ) ON I.S_Name = D.ServceName",
        " ) ON  (S.Testd = D.Test) AND S.LabNo = M.LabNo",
        " ) ON (M.LabNo = V.LabNo) AND (V.Srvice = D.Test)",
        " WHERE ",
        " M.LabNo <> - 9 ",
        " AND IFNULL(D.Results,'') <> ''",
    };
    QString sql = " SELECT \r\n";
    for (const char* fragment : fragments) sql += QString::fromLatin1(fragment) + "\r\n";
    return sql + " " + conditions;
}

// ---- Small form helpers and fixed lists ----

short ChkDateInPeriod(const QVariant& d) {
    try {
        const QString day = rt::CDate(d).toString("yyyy-MM-dd");
        const QString from = PeriodFrom.toString("yyyy-MM-dd");
        const QString to = PeriodTo.toString("yyyy-MM-dd");
        return (day >= from && day <= to) ? 1 : 0;
    } catch (const rt::RuntimeError& e) {
        ui::FormBase::showError(e);
    }
    return 0;
}

QString KeepDigits(const QString& text) {
    QString out;
    for (QChar c : text)
        if (c >= '0' && c <= '9') out += c;
    return out;
}

void SetWhiteBack(QWidget* form, QWidget* frame) {
    for (QWidget* w : {form, frame}) {
        resumeNext([&] {
            if (!w) return;
            QPalette pal = w->palette();
            pal.setColor(QPalette::Window, QColor(255, 255, 255));
            w->setPalette(pal);
            w->setAutoFillBackground(true);
        });
    }
}

void SetDatePicker(QWidget* form, const QString& controlName) {
    resumeNext([&] {
        auto* box = qobject_cast<QDateTimeEdit*>(Control(form, controlName));
        if (!box) return;
        // Qt drops the time of day when the format changes, so the value goes in last.
        box->setDisplayFormat("dd-MMM-yyyy");
        box->setDateTime(QDateTime::currentDateTime());
    });
}

QString FndVersion() {
    QString result;
    Proc p("FndVersion", "FormFunctions");
    p.runShort([&] {
        QString version = QCoreApplication::applicationVersion();
        if (version.isEmpty()) version = "1.0.0";
        QStringList parts = version.split('.');
        while (parts.size() < 3) parts << "0";
        QStringList out;
        for (int i = 0; i < 3; ++i) {
            bool ok = false;
            const int n = parts[i].trimmed().toInt(&ok);
            if (!ok) rt::raise(rt::err::TypeMismatch);
            out << QString::number(n);
        }
        result = out.join('.');
    });
    return result;
}

void SelAllText(QWidget* textBox) {
    if (auto* e = qobject_cast<QLineEdit*>(textBox)) return e->setSelection(0, int(e->text().size()));
    if (auto* t = qobject_cast<QPlainTextEdit*>(textBox)) return t->selectAll();
    if (auto* t = qobject_cast<QTextEdit*>(textBox)) return t->selectAll();
    throw rt::RuntimeError(438, "Object doesn't support this property or method");
}

void PutAcInVcEntry(const QString& mainId, const QString& controlId, const QString& subId, const QString& mainDesc,
                    const QString& controlDesc, const QString& subDesc) {
    // The entry form may have been closed (and deleted) since the finder opened.
    QWidget* entry = AcEntryForm;
    const bool open = entry && QApplication::allWidgets().contains(entry) && entry->isVisible();
    const std::pair<const char*, const QString*> boxes[] = {{"txtmainid", &mainId},       {"txtControlID", &controlId},
                                                            {"txtSubID", &subId},         {"txtmaindesc", &mainDesc},
                                                            {"txtCntrlDesc", &controlDesc}, {"txtSubDesc", &subDesc}};
    for (const auto& [name, value] : boxes)
        resumeNext([&] {
            if (!open) rt::raise(rt::err::InvalidCall);
            SetControlText(entry, name, *value);
        });
    resumeNext([&] {
        if (QWidget* finder = ui::FormRegistry::instance("Ac_Fnd_Party")) finder->hide();
    });
    resumeNext([&] {
        if (!open) rt::raise(rt::err::InvalidCall);
        Control(entry, "txtNarration")->setFocus();
    });
}

void FndDiscForAll() {
    int line = 0;
    try {
        line = 20;
        line = 30;
        if (MainRs.isOpen()) MainRs.Close();
        line = 40;
        MainRs.Open("select * from mislenousN where Descp ='TempDiscForAll'", MainConn);
        line = 50;
        if (!MainRs.eof()) {
            line = 60;
            DiscForAllValue = rt::CStr(rt::Val(rt::CStr(MainRs.Fields("Value"))));
        }
        line = 80;
        MainRs.Close();
    } catch (const rt::RuntimeError& e) {
        logAndShow(e, "FndDiscForAll", line, "FormFunction", "%1 in procedure FndDiscForAll of Module FormFuction");
    }
}

void FillLabSpecTypes(QWidget* form, const QString& controlName) {
    fillFixed(form, controlName, {"Sample Require", "CarryOut", "Report", "Category"});
}

void FillNumCombo(QWidget* form, const QString& controlName) {
    QStringList numbers;
    for (int i = 0; i <= 100; ++i) numbers << QString::number(i);
    fillFixed(form, controlName, numbers);
}

void FillVerifyOpt(QWidget* form, const QString& controlName) { fillFixed(form, controlName, {"Verify", "Verify & Print"}); }

void FillVcTypeList(QWidget* form, const QString& controlName) {
    fillFixed(form, controlName, {kVcTypeTavk, kVcTypeBilled});
}

void FillLocationList(QWidget* form, const QString& controlName) {
    const settings::Site& site = settings::site();
    fillFixed(form, controlName, {kLocationTavk, site.branch1, site.branch2});
}

}  // namespace core
