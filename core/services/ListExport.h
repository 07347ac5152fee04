#pragma once
// The export of a shown list (a report document as last laid out for the viewer) into the export
// folder of the site settings, as a spreadsheet. Shared by the list forms' "Export" buttons.
#include <QString>

namespace report {
class Document;
}

namespace core {

// A document never shown (no rows handed to it this run) is refused with "No report to export".
// Writes the document's shown rows as `fileName` (".xlsx") into session().ExportPath. A failure is
// shown by the report layer's error text alone (OK button, the application's title); returns the
// path written, empty after a failure.
QString ExportShownList(const report::Document& doc, const QString& fileName);

}  // namespace core
