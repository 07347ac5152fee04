#pragma once
// Report documents by name. The documents the program carries and the report files the forms
// name in the report share ("Doctors.rpt", "\\host\Hospital_Reports\Surgical\Issue.rpt") are both
// registered here once at start-up with a factory; a path is matched by its trailing file name,
// without letter case, the longest registered tail winning. A name with no document throws
// rt::RuntimeError (err::NoSuchDocument).
//
// Register from an explicit start-up call (e.g. reports::registerAll()), not from static objects:
// static libraries drop unreferenced objects and their registrations with them.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "platform/report/Document.h"

namespace report {

using DocumentFactory = std::function<std::unique_ptr<Document>()>;

void registerDocument(const QString& name, DocumentFactory factory);  // replaces an earlier one
bool hasDocument(const QString& nameOrPath);
QStringList registeredDocuments();

// A new instance, as a report file read anew at every run.
std::unique_ptr<Document> openDocument(const QString& nameOrPath);
// The one instance of the run, made on first use and kept until the program ends.
Document& sharedDocument(const QString& nameOrPath);
void resetSharedDocuments();  // drops the kept instances (tests)

}  // namespace report
