#include "reports/patients/PatientLibrary.h"

#include "reports/OwnData.h"

namespace reports {

namespace {

using report::Context;

constexpr double kWidth = 190;  // A4 less 10 mm each side

QString text(const Context& c, const char* column) {
    const QVariant v = c.field(column);
    return report::isNullValue(v) ? QString() : v.toString().trimmed();
}

}  // namespace

std::unique_ptr<report::Document> make_PatientLibrary() {
    auto d = std::make_unique<report::Document>(kPatientLibraryRpt);
    d->setTitle("Patient Library");
    d->setParameter(kOwnData,
                    "select h.AutoID, h.PatID, h.PatName, h.Descp, h.Dctr, h.EnType, h.Eby, h.Tble, h.Edate, "
                    "h.SrvName, h.SrvType, h.RecptNo, p.P_ID, p.P_Name, p.WSD, p.P_Sof, p.P_Age, p.P_AgeCal, p.P_Sex, "
                    "p.P_Phone, p.P_Adress from PateintHistory h left join Patient_Information p on p.P_RegID = h.PatID");
    d->setParameter(kOwnDataOrder, "PatID, Edate, AutoID");

    report::Band& h = d->reportHeader().setName("Header").setHeight(10);
    h.addFormula(0, 0, kWidth, 8, [](const Context& c) { return QVariant(c.document().title()); })
        .setName("ReportTitle")
        .setBold()
        .setFontSize(14)
        .setAlign(Qt::AlignHCenter);

    report::Band& ph = d->pageHeader().setName("Columns").setHeight(7);
    const struct {
        double x, w;
        const char* caption;
    } heads[] = {{0, 20, "Date"},     {20, 44, "Description"}, {64, 36, "Service"}, {100, 34, "Type"},
                 {134, 34, "Doctor"}, {168, 22, "Receipt"}};
    for (const auto& c : heads) ph.addText(c.x, 0, c.w, 5, c.caption).setBold();
    ph.addLine(0, 6, kWidth, 6);

    // The patient's heading: the id, the name with the relation, age / sex, phone and address.
    report::Group& g = d->addGroup("PatID");
    report::Band& gh = g.header().setName("Patient").setHeight(16);
    gh.addLine(0, 1, kWidth, 1);
    gh.addText(0, 3, 22, 5, "Patient ID").setBold();
    gh.addField(22, 3, 40, 5, "PatID").setName("fldPatID");
    gh.addText(64, 3, 16, 5, "Name").setBold();
    gh.addFormula(80, 3, 110, 5, [](const Context& c) {
          // The patient table's name; the event's own when the patient row is missing.
          QString name = text(c, "P_Name");
          if (name.isEmpty()) return QVariant(text(c, "PatName"));
          const QString rel = (text(c, "WSD") + " " + text(c, "P_Sof")).trimmed();
          return QVariant(rel.isEmpty() ? name : name + " " + rel);
      }).setName("fldPatientName");
    gh.addText(0, 9, 22, 5, "Age/Sex").setBold();
    gh.addFormula(22, 9, 40, 5, [](const Context& c) {
          const QString age = (text(c, "P_Age") + " " + text(c, "P_AgeCal")).trimmed();
          return QVariant(age.isEmpty() && text(c, "P_Sex").isEmpty() ? QString() : age + " / " + text(c, "P_Sex"));
      }).setName("fldAgeSex");
    gh.addText(64, 9, 16, 5, "Phone").setBold();
    gh.addField(80, 9, 40, 5, "P_Phone").setName("fldP_Phone");
    gh.addText(122, 9, 18, 5, "Address").setBold();
    gh.addField(140, 9, 50, 5, "P_Adress").setName("fldP_Adress").setCanGrow();

    report::Band& line = d->detail().setName("Event").setHeight(5);
    line.addField(0, 0, 19, 5, "Edate").setName("fldEdate").setFormat("dd/MM/yyyy");
    line.addField(20, 0, 43, 5, "Descp").setName("fldDescp").setCanGrow();
    line.addField(64, 0, 35, 5, "SrvName").setName("fldSrvName").setCanGrow();
    line.addField(100, 0, 33, 5, "SrvType").setName("fldSrvType").setCanGrow();
    line.addField(134, 0, 33, 5, "Dctr").setName("fldDctr").setCanGrow();
    line.addField(168, 0, 22, 5, "RecptNo").setName("fldRecptNo").setCanGrow();

    report::Band& gf = g.footer().setName("PatientEnd").setHeight(7);
    gf.addText(100, 1, 33, 5, "Events:").setBold();
    gf.addSummary(134, 1, 20, 5, report::SummaryOp::Count, "AutoID").setName("EventCount");

    report::Band& f = d->reportFooter().setHeight(8);
    f.addText(0, 2, 40, 5, "Patients:").setBold();
    f.addFormula(40, 2, 30, 5, [](const Context& c) { return QVariant(c.groupNumber(0)); }).setName("PatientCount");
    d->pageFooter().setHeight(6).addPageNumber(0, 1, kWidth, 5).setAlign(Qt::AlignHCenter);
    return d;
}

}  // namespace reports
