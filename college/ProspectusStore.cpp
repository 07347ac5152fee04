#include "college/ProspectusStore.h"

#include <QVariantList>

#include "core/startup/Globals.h"
#include "core/services/Lookups.h"
#include "platform/data/Data.h"

namespace college {

namespace {
QVariant text(const QString& s) { return s.isNull() ? QVariant(QStringLiteral("")) : QVariant(s); }
}  // namespace

double NextSeriesNo() { return core::FndMaxValue("SrNo", "clg_frmseries", QString()) + 1; }

void InsertSeries(const FormSeries& s) {
    core::MainConn.Execute("insert into clg_frmseries (SrNo, Frm, FTo, Sson, Prog, Eby) values (?, ?, ?, ?, ?, ?)",
                           {s.srNo, s.from, s.to, text(s.session), text(s.program), text(s.eby)});
}

double NextReceiptAt(const QString& venue) {
    return core::FndMaxValue("SrNo", "Clg_ProspSale", " where Vnu = ?", {venue}) + 1;
}

double NextReceiptOfAll() { return core::FndMaxValue("SrNo", "Clg_ProspSale", QString()) + 1; }

void InsertSale(const ProspectusSaleRow& r) {
    core::MainConn.Execute("insert into Clg_ProspSale (SrNo, FrmNo, Nam, Prgram, Vnu, Amnt, Eby, pTP) values "
                           "(?, ?, ?, ?, ?, ?, ?, ?)",
                           {r.srNo, r.frmNo, text(r.name), text(r.program), text(r.venue), r.amount, text(r.eby),
                            text(r.type)});
}

double NextReceivedNo() { return core::FndMaxValue("SrNo", "Clg_ProspSale", " where SR='R'") + 1; }

void InsertReceivedForm(const ReceivedFormRow& r) {
    core::MainConn.Execute("insert into Clg_ProspSale (SrNo, FrmNo, Nam, Prgram, Vnu, Amnt, Eby, SR, Phone, Source, Mode, "
                           "chqn, Due, Bal) values (?, ?, ?, ?, ?, ?, ?, 'R', ?, ?, ?, ?, ?, ?)",
                           {r.srNo, r.frmNo, text(r.name), text(r.program), text(r.venue), r.paid, text(r.eby),
                            text(r.phone), text(r.source), text(r.mode), text(r.chqNo), r.due, r.balance});
}

report::RowSet ScrollRows(const ScrollChoice& c) {
    QString condition = " where date(Edate) >= ? and date(Edate) <= ? and sr = ?";
    QVariantList params{c.from, c.to, c.kind};
    if (!c.program.isEmpty()) {
        condition += " and Prgram = ?";
        params << c.program;
    }
    if (!c.venue.isEmpty()) {
        condition += " and Vnu = ?";
        params << c.venue;
    }
    data::Recordset rs;
    rs.Open("Select * from clg_prospsale " + condition + " order by Edate, SrNo", core::MainConn, params);
    return report::RowSet{rs.columns(), rs.rows()};
}

report::RowSet ProspectusRows(const QString& condition, const QVariantList& params) {
    data::Recordset rs;
    rs.Open("Select * from Clg_ProspSale " + condition + " order by SR, Vnu, SrNo", core::MainConn, params);
    return report::RowSet{rs.columns(), rs.rows()};
}

}  // namespace college
