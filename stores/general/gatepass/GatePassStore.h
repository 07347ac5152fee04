#pragma once
// The statements of the gate passes (str_gpmstr and its lines str_gpdetail). MnSr, the main serial,
// runs over every store and is unique, so two passes never share it; the gate-pass number GPSr is one
// more than the highest main serial of the same direction. Passes are looked up by MnSr alone. All
// run on core::MainConn with bound values; failures are raised for the form's handler.
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace stores {

struct GatePassHeader {
    qlonglong mainSerial = 0;  // MnSr
    qlonglong passNo = 0;      // GPSr
    QString direction;         // GPTYP: "Inward Gatepass" / "Outward Gatepass"
    QString returnable;        // ttypr
    QString person;            // MR
    QString department;        // Dept
    QString purpose;           // ForS
    QString destination;       // TOA
    QString period;            // Prid, as typed
    QString periodUnit;        // PrdYIr
    QString comments;          // Cmnts
};

// A line as the grid holds it: particulars, unit, quantity, condition, remarks.
using GatePassLine = QStringList;

// The next main serial (over every store) and the next gate-pass number of a direction; 0 first.
qlonglong NextGatePassSerial();
qlonglong NextGatePassNo(const QString& direction);
// The highest / lowest main serial below / above a serial (of all when none): -1 / 0 when there is none.
double PreviousGatePass(const std::optional<double>& below);
double NextGatePass(const std::optional<double>& above);
std::optional<GatePassHeader> FindGatePass(double mainSerial);
QList<GatePassLine> GatePassLines(double mainSerial);
// The descriptions of every store item, in the order read (a description may come more than once).
QStringList GatePassItems();

// Writes the header and every line (numbered 1, 2, ... in this order) in one transaction, under the
// numbers free at the write (h's are a proposal), taken under the server lock GatePassNumberLock();
// returns the header as written. A period count that is no whole number of the INT column, or a
// quantity that is no number (a grouped or decimal-comma text included), is refused before anything
// is written, naming the box or the line.
QString GatePassNumberLock();
GatePassHeader SaveGatePass(GatePassHeader h, const QList<GatePassLine>& lines, const QString& by,
                            const QString& store);

}  // namespace stores
