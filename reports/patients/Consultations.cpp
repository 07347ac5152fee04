#include "reports/patients/Consultations.h"

#include "reports/OwnData.h"

namespace reports {

namespace {

using report::Context;

constexpr double kWidth = 190;  // A4 less 10 mm each side

const char* const kSelect =
    "select DrChkID, TokNo, PatID, Bp, Puls, Weit, NxtApp, Histry, Diagnose, DisPer, Remrk, Eby, Edate, RepOpr, "
    "DT_SrNo, SrvCode, DT_Srvice, DT_Rate, DT_SrvType, Schdul, chkType, P_Name, WSD, P_Sof, P_Age, P_AgeCal, "
    "P_Sex from v_drchkedrpt";

QString text(const Context& c, const char* column) {
    const QVariant v = c.field(column);
    return report::isNullValue(v) ? QString() : v.toString().trimmed();
}

void labelled(report::Band& b, double x, double y, double labelW, double fieldW, const QString& label,
              const char* column) {
    b.addText(x, y, labelW, 5, label).setBold();
    b.addField(x + labelW, y, fieldW, 5, column).setName(QStringLiteral("fld") + column);
}

// The patient's line: name, relation and age / sex.
void patientLines(report::Band& b, double y) {
    labelled(b, 0, y, 22, 70, "Patient", "P_Name");
    labelled(b, 100, y, 22, 40, "Patient ID", "PatID");
    b.addText(0, y + 6, 22, 5, "Age/Sex").setBold();
    b.addFormula(22, y + 6, 70, 5, [](const Context& c) {
         const QString age = (text(c, "P_Age") + " " + text(c, "P_AgeCal")).trimmed();
         return age.isEmpty() && text(c, "P_Sex").isEmpty() ? QString() : age + " / " + text(c, "P_Sex");
     }).setName("fldAgeSex");
}

// The consultation's own fields, from the given height of the band.
void consultation(report::Band& b, double y) {
    labelled(b, 0, y, 22, 40, "Consult #", "DrChkID");
    labelled(b, 64, y, 18, 30, "Token", "TokNo");
    b.addText(118, y, 14, 5, "Date").setBold();
    b.addField(132, y, 58, 5, "Edate").setName("fldEdate").setFormat("dd/MM/yyyy hh:mm");
    labelled(b, 0, y + 6, 22, 90, "Doctor", "Eby");
    labelled(b, 0, y + 12, 22, 40, "B.P", "Bp");
    labelled(b, 64, y + 12, 18, 30, "Pulse", "Puls");
    labelled(b, 118, y + 12, 14, 30, "Weight", "Weit");
    b.addText(0, y + 18, 22, 5, "History").setBold();
    b.addField(22, y + 18, 168, 5, "Histry").setName("fldHistry").setCanGrow();
    b.addText(0, y + 24, 22, 5, "Diagnose").setBold();
    b.addField(22, y + 24, 168, 5, "Diagnose").setName("fldDiagnose").setCanGrow();
    b.addText(0, y + 30, 22, 5, "Remarks").setBold();
    b.addField(22, y + 30, 168, 5, "Remrk").setName("fldRemrk").setCanGrow();
    b.addText(0, y + 36, 40, 5, "Next Appointment").setBold();
    b.addField(40, y + 36, 50, 5, "NxtApp").setName("fldNxtApp").setFormat("dd/MM/yyyy");
    b.addText(100, y + 36, 22, 5, "Discount %").setBold();
    b.addField(122, y + 36, 20, 5, "DisPer").setName("fldDisPer");
}

// One prescribed line; a consultation without lines prints none.
void lineDetail(report::Document& d) {
    report::Band& line = d.detail().setName("Line").setHeight(5);
    line.setSuppressIf([](const Context& c) { return text(c, "DT_Srvice").isEmpty(); });
    line.addFormula(4, 0, 100, 5, [](const Context& c) {
            const QString type = text(c, "chkType") == "Tests" ? QStringLiteral("Test") : QStringLiteral("Medicine");
            const QString nr = text(c, "DT_SrNo");
            return type + (nr.isEmpty() ? QString() : " " + nr) + ": " + text(c, "DT_Srvice");
        }).setName("LineText");
    line.addField(110, 0, 40, 5, "DT_SrvType").setName("fldDT_SrvType");
    line.addField(150, 0, 40, 5, "Schdul").setName("fldSchdul");
}

void pageFoot(report::Document& d) {
    d.pageFooter().setHeight(6).addPageNumber(0, 1, kWidth, 5).setAlign(Qt::AlignHCenter);
}

}  // namespace

std::unique_ptr<report::Document> make_ConsultationSlip() {
    auto d = std::make_unique<report::Document>(kDrChkRpt);
    d->setTitle("Consultation");
    d->setParameter(kOwnData, kSelect);
    d->setParameter(kOwnDataOrder, "DrChkID, chkType desc, DT_SrNo is null, DT_SrNo");
    report::Band& h = d->reportHeader().setName("Header").setHeight(78);
    h.addText(0, 0, kWidth, 8, "CONSULTATION").setName("ReportTitle").setBold().setFontSize(14).setAlign(Qt::AlignHCenter);
    patientLines(h, 12);
    consultation(h, 26);
    h.addText(0, 71, 60, 5, "Prescribed").setBold().setUnderline();
    lineDetail(*d);
    pageFoot(*d);
    return d;
}

std::unique_ptr<report::Document> make_ConsultationHistory() {
    auto d = std::make_unique<report::Document>(kPatientHistoryRpt);
    d->setTitle("Patient History");
    d->setParameter(kOwnData, kSelect);
    d->setParameter(kOwnDataOrder, "PatID, DrChkID desc, chkType desc, DT_SrNo is null, DT_SrNo");
    report::Band& h = d->reportHeader().setName("Header").setHeight(10);
    h.addText(0, 0, kWidth, 8, "PATIENT HISTORY").setName("ReportTitle").setBold().setFontSize(14).setAlign(Qt::AlignHCenter);
    // Everyone's history prints patient after patient, each with his own heading.
    report::Group& patient = d->addGroup("PatID");
    report::Band& ph = patient.header().setName("Patient").setHeight(14);
    patientLines(ph, 2);
    report::Group& g = d->addGroup("DrChkID");
    report::Band& gh = g.header().setName("Consultation").setHeight(50);
    gh.addLine(0, 1, kWidth, 1);
    consultation(gh, 3);
    lineDetail(*d);
    report::Band& f = d->reportFooter().setHeight(8);
    f.addText(0, 2, 40, 5, "Consultations:").setBold();
    f.addFormula(40, 2, 30, 5, [](const Context& c) { return QVariant(c.groupNumber(1)); }).setName("ConsultationCount");
    pageFoot(*d);
    return d;
}

}  // namespace reports
