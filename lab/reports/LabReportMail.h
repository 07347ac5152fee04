#pragma once
// The e-mail button of the laboratory report: the document on show (the culture one when a culture is
// on show) goes into the work folder as LabReport.pdf and the "Send Mail" window opens with it
// attached. A failure writes an error row and shows nothing; the window then does not open.
#include <QString>

namespace report {
class Document;
}

namespace lab {

// The file the report is exported to, in the session's work folder.
QString LabReportMailPath();
// cmdEmail_Click of the laboratory report form: returns when the mail window has closed.
void EmailLabReport(const report::Document& standard, const report::Document& culture, bool microShown);

}  // namespace lab
