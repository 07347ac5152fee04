#include "stores/common/StoreDocuments.h"

#include <QDateTime>
#include <QHash>

#include "core/startup/Globals.h"
#include "core/services/Lookups.h"
#include "platform/data/Data.h"
#include "platform/data/Transaction.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/ui/MsgBox.h"
#include "stores/common/StoreFormKit.h"
#include "stores/common/StoredDocument.h"

namespace stores {

using core::MainConn;

qlonglong NextDocumentNo() { return qlonglong(core::FndMaxValue("TMN", "STR_Transcations", "")) + 1; }

qlonglong NextDocumentSerial(const QString& type, const QString& store) {
    return qlonglong(core::FndMaxValue("TSR", "STR_Transcations", " where Ttype = ? and Strtyp = ?", {type, store})) + 1;
}

QString DocumentNumberLock() { return MainConn.DefaultDatabase() + ".STR_Transcations.TMN"; }

void DeleteDocument(qlonglong tmn) {
    MainConn.Execute("delete from str_transcations where TMN = ?", {tmn});
    MainConn.Execute("delete from str_transcations_detail where MnTrans = ?", {tmn});
}

double PreviousDocument(const QString& type, const QString& store, const std::optional<double>& below) {
    if (!below) return core::FndMaxValue("TMN", "v_str_transcations", " where Ttype = ? and Strtyp = ?", {type, store});
    return core::FndMaxValue("TMN", "v_str_transcations", " where Ttype = ? and Strtyp = ? and TMN < ?",
                             {type, store, *below});
}

double NextDocument(const QString& type, const QString& store, const std::optional<double>& above) {
    if (!above) return core::FndMinValue("TMN", "v_str_transcations", " where Ttype = ? and Strtyp = ?", {type, store});
    return core::FndMinValue("TMN", "v_str_transcations", " where Ttype = ? and Strtyp = ? and TMN > ?",
                             {type, store, *above});
}

namespace {

DocumentHeader headerOf(const data::Recordset& rs) {
    DocumentHeader h;
    h.tmn = rs.Fields("TMN").toLongLong();
    h.tsr = rs.Fields("TSR").toLongLong();
    h.type = cellText(rs.Fields("Ttype"));
    h.store = cellText(rs.Fields("Strtyp"));
    const QVariant d = rs.Fields("TDT");
    h.date = d.isNull() ? QString() : d.toDateTime().toString("yyyy-MM-dd hh:mm:ss");
    h.reference = cellText(rs.Fields("RefNo"));
    h.supplier = cellText(rs.Fields("Supplier"));
    h.comments = cellText(rs.Fields("Descr"));
    h.by = cellText(rs.Fields("Eby"));
    // The columns of one document type each, when the row has them.
    for (const char* c : {"vSrnO", "BEDNo", "WadNo", "HistryNo", "VcType", "TransCat"})
        if (!rs.Fields(c).isNull()) h.extra.append({QLatin1String(c), rs.Fields(c)});
    return h;
}

// The number a cell holds, bound as such; a document whose number cell holds none (a grouped or
// decimal-comma text included, which would be stored as another number) is refused.
QVariant number(const QString& text, const char* column, int line) {
    const rt::TypedNumber n = rt::ReadTypedNumber(text);
    if (!n.ok())
        throw data::DbError(1366, QStringLiteral("Incorrect double value: '%1' for column `%2` at row %3")
                                      .arg(text, QLatin1String(column))
                                      .arg(line));
    return n.value;
}

// The store item of each code in the store, as FndSubItmSrNo reads it, in one statement.
QHash<QString, qlonglong> storeItemsOf(const QList<DocumentLine>& lines, const QString& store) {
    QStringList codes;
    for (const DocumentLine& l : lines)
        if (!codes.contains(l.code, Qt::CaseInsensitive)) codes << l.code;
    QVariantList params{store};
    for (const QString& c : codes) params << c;
    data::Recordset rs = MainConn.Query("select ItmCod, srno from str_subitems where StRType = ? and ItmCod in (" +
                                            data::Placeholders(codes.size()) + ") order by srno desc",
                                        params);
    QHash<QString, qlonglong> srno;
    for (; !rs.eof(); rs.MoveNext()) srno[rs.Fields(0).toString().toUpper()] = rs.Fields(1).toLongLong();
    return srno;
}

// A text bound as a text: an empty one is stored empty, not NULL.
QVariant text(const QString& s) { return s.isNull() ? QVariant(QStringLiteral("")) : QVariant(s); }

}  // namespace

std::optional<DocumentHeader> FindDocument(const QString& type, const QString& store, bool byNumber, double value) {
    data::Recordset rs = MainConn.Query(QStringLiteral("select * from str_transcations where Ttype = ? and Strtyp = ? and ") +
                                            (byNumber ? "TMN = ?" : "TSR = ?") + " order by TMN limit 1",
                                        {type, store, value});
    if (rs.eof()) return std::nullopt;
    return headerOf(rs);
}

std::optional<DocumentHeader> DocumentOf(double tmn) {
    data::Recordset rs = MainConn.Query("select * from str_transcations where TMN = ?", {tmn});
    if (rs.eof()) return std::nullopt;
    return headerOf(rs);
}

QList<QStringList> DocumentLineCells(double tmn, const QStringList& columns) {
    data::Recordset rs = MainConn.Query("select * from str_transcations_detail where MnTrans = ? order by SrNo", {tmn});
    QList<QStringList> lines;
    for (; !rs.eof(); rs.MoveNext()) {
        QStringList l;
        for (const QString& c : columns) l << cellText(rs.Fields(c));
        lines << l;
    }
    return lines;
}

DocumentNumbers WriteDocument(const DocumentHeader& h, const QList<DocumentLine>& lines, const LineLayout& layout,
                              std::optional<qlonglong> replacing, const std::optional<ShownDocument>& shown) {
    if (lines.isEmpty()) throw data::DbError(1064, "The document has no lines: nothing can be saved");
    QStringList cols{"MnTrans", "SrNo",   "Code",   "ItmTyp", "itemDesc", "Unt",    "PrPck",
                     "SLPRIC",  "PurPrice", "RcQty", "RejQty", "AcpQty",  "ItmSrNo", "Rmrk"};
    if (layout.status) cols << "Status";
    cols << "IOT" << "sUBitmSrNo";
    if (layout.rate) cols << "RATE" << "Amnt";
    if (layout.location)
        cols << "Unit" << "UnitCode" << "Site" << "SiteCode" << "Dept" << "DeptCode" << "Floor" << "FloorCode" << "Room"
             << "RoomCode";
    // Every value is read before the transaction opens: a line that cannot be written stops the save
    // before anything is.
    const QHash<QString, qlonglong> srno = storeItemsOf(lines, h.store);
    QVariantList values;
    for (int i = 0; i < lines.size(); ++i) {
        const DocumentLine& l = lines[i];
        const int n = i + 1;
        // Read in the order of the columns, so the refusal names the first that holds no number.
        const QVariant perPack = layout.perPackNumber ? number(l.perPack, "PrPck", n) : QVariant(l.perPack);
        const QVariant sale = number(l.salePrice, "SLPRIC", n);
        const QVariant pur = number(l.purPrice, "PurPrice", n);
        const QVariant stock = number(l.stock, "RcQty", n);
        const QVariant qty = number(l.quantity, "AcpQty", n);
        const QVariant rate = layout.rate ? number(l.rate, "RATE", n) : QVariant();
        values << h.tmn << n << text(l.code) << text(l.itemType) << text(l.description) << text(l.unit)
               << (layout.perPackNumber ? perPack : text(l.perPack)) << sale << pur << stock << 0 << qty
               << text(l.serialNo) << text(l.remark);
        if (layout.status) values << text(l.status);
        values << l.iot << srno.value(l.code.toUpper(), 0);
        // The amount as the form shows it: 0.1 x 3 is 0.3.
        if (layout.rate) values << rate << rt::Rounded15(rate.toDouble() * qty.toDouble());
        if (layout.location)
            for (int c = 0; c < 10; ++c) values << text(l.location.value(c));
    }
    QStringList headCols{"TMN", "TSR", "Ttype", "Strtyp", "TDT", "RefNo", "Supplier", "Descr", "Eby"};
    QVariantList headValues{h.tmn,          h.tsr,           h.type,           text(h.store), h.date,
                            text(h.reference), text(h.supplier), text(h.comments), text(h.by)};
    for (const auto& [c, v] : h.extra) {
        headCols << c;
        headValues << v;
    }

    // No other workstation reads the same largest numbers before this commit.
    DocumentNumbers n{h.tmn, h.tsr};
    data::ServerLock lock(MainConn, DocumentNumberLock());
    data::runTransaction(MainConn, [&] {
        if (!replacing && shown && !MainConn.Query("select TMN from STR_Transcations where TMN = ?", {shown->tmn}).eof())
            throw DocumentShownIsStored(shown->kind, shown->tmn);
        if (!replacing) n = {NextDocumentNo(), NextDocumentSerial(h.type, h.store)};
        headValues[0] = n.tmn;
        headValues[1] = n.tsr;
        for (qsizetype i = 0; i < values.size(); i += cols.size()) values[i] = n.tmn;
        if (replacing) {
            // Only the loaded document of this type and store goes; its lines with it.
            if (MainConn.Execute("delete from str_transcations where TMN = ? and Ttype = ? and Strtyp = ?",
                                 {*replacing, h.type, h.store}) > 0)
                MainConn.Execute("delete from str_transcations_detail where MnTrans = ?", {*replacing});
        }
        MainConn.Execute("insert into STR_Transcations (" + headCols.join(',') + ") values (" +
                             data::Placeholders(headCols.size()) + ")",
                         headValues);
        MainConn.Execute("insert into str_transcations_detail (" + cols.join(',') + ") values " +
                             data::PlaceholderRows(lines.size(), int(cols.size())),
                         values);
    });
    return n;
}

QString DocumentWithSrNoValue(double value) {
    data::Recordset rs = MainConn.Query("select TMN from STR_Transcations where vSrnO = ? limit 1", {value});
    return rs.eof() ? QString() : cellText(rs.Fields(0));
}

QString DocumentWithSrNo(const QString& srNo, std::optional<qlonglong> except) {
    data::Recordset rs = MainConn.Query("select TMN from STR_Transcations where vSrnO = cast(? as char) and TMN <> ? limit 1",
                                        {srNo, except.value_or(-2)});
    return rs.eof() ? QString() : cellText(rs.Fields(0));
}

void showWriteError(const std::exception& e) {
    const auto* re = dynamic_cast<const rt::RuntimeError*>(&e);
    const QString text = re ? re->description() : QString::fromLocal8Bit(e.what());
    const int no = re ? re->number() : -1;
    // A transaction the connection already had open, and a statement that ran out of time (the lock
    // wait, the statement's own limit).
    const bool alone = text == QLatin1String("A transaction is already open on this connection.") || no == 1205 ||
                       no == 1969 || no == 3024 || dynamic_cast<const DocumentShownIsStored*>(&e);
    if (!alone) ui::MsgBox(QString::number(no));
    ui::MsgBox(text, ui::vbInformation, "Velkor");
}

}  // namespace stores
