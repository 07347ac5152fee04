#pragma once
// What the two laboratory report documents share: the texts of the report row, the patient and
// sample block of the page header, and the reporter's line under each test.
#include <QString>

#include "platform/report/Document.h"

namespace reports::labrpt {

inline constexpr double kWidth = 190;  // A4 portrait less 10 mm each side

// The column's text, trimmed; empty for NULL and outside a row.
QString text(const report::Context& c, const char* column);
// A number column, 0 for NULL or text.
double number(const report::Context& c, const char* column);
// A formula item of one text built from the row.
report::Item& line(report::Band& b, double x, double y, double w, double h, const char* name,
                   std::function<QString(const report::Context&)> f);
// The unit with its power as superscript digits ("x10" and 3 give "x10³").
QString unitText(const QString& unit, const QString& superscript);

// The page header's bands: "HospitalHeading", the hospital's name, address and phone from the site
// settings (left out when all three are empty), then "PageHeaderSection1": the heading, then patient, relative, age and
// sex, registration id, laboratory and bill numbers, ward, consultant, sample and report times.
void patientBlock(report::Document& d, const QString& heading);
// The reporter, the approver and the time of the report, at y in the band.
void signatures(report::Band& b, double y);
// The page footer "PageFooterSection1": the page numbers.
void pageFooter(report::Document& d);
// Page A4 portrait, 10 mm margins, 9 pt.
void pageSetup(report::Document& d);

}  // namespace reports::labrpt
