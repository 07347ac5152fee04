#include "reports/college/ProspectusSaleSlip.h"

#include "core/services/AmountInWords.h"
#include "reports/ListLayout.h"

namespace reports {

namespace {

using report::Context;
using namespace listlayout;

constexpr double kWidth = 190;

void pair(report::Band& b, double x, double y, const char* label, const char* name, report::Formula f) {
    b.addText(x, y, 30, 5, label).setBold();
    b.addFormula(x + 31, y, 62, 5, std::move(f)).setName(name);
}

report::Formula column(const char* name) {
    return [name](const Context& c) { return QVariant(text(c, name)); };
}

}  // namespace

std::unique_ptr<report::Document> make_ProspectusSaleSlip() {
    auto d = std::make_unique<report::Document>(kClg_Prospectus);
    setUpPage(*d, QPageLayout::Portrait, 10);
    report::Band& h = d->reportHeader().setName("Head").setHeight(10);
    h.addText(0, 0, kWidth, 8, "PROSPECTUS RECEIPT").setName("Heading").setBold().setFontSize(14)
        .setAlign(Qt::AlignHCenter);

    report::Band& s = d->detail().setName("Slip").setHeight(46);
    s.addLine(0, 0.5, kWidth, 0.5);
    pair(s, 0, 2, "Recipt No", "SrNo", column("SrNo"));
    pair(s, 100, 2, "Date", "Edate", [](const Context& c) {
        return c.row().isValid() ? QVariant(report::formatValue(c.field("Edate"), "dd-MMM-yyyy hh:mm", "dd-MMM-yyyy"))
                                 : QVariant(QString());
    });
    pair(s, 0, 8, "Sale Point", "Vnu", column("Vnu"));
    pair(s, 100, 8, "Form No", "FrmNo", column("FrmNo"));
    pair(s, 0, 14, "Name", "Nam", column("Nam"));
    pair(s, 0, 20, "Program", "Prgram", column("Prgram"));
    pair(s, 100, 20, "Type", "pTP", column("pTP"));
    s.addText(0, 26, 30, 5, "Amount").setBold();
    s.addField(31, 26, 40, 5, "Amnt").setName("Amnt").setFormat("#,##0.00");
    s.addFormula(0, 32, kWidth, 5, [](const Context& c) {
         if (!c.row().isValid()) return QVariant(QString());
         const double amount = c.field("Amnt").toDouble();
         if (amount < 0 || amount > 999999999.99) return QVariant(QString());
         return QVariant(core::NumToWords(amount));
     }).setName("Words").setCanGrow();
    pair(s, 0, 38, "Entered by", "Eby", column("Eby"));
    return d;
}

}  // namespace reports
