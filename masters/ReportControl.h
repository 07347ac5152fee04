#pragma once
// The older report control of the marketing areas and patients lists: a component without an
// appearance on its form, set up through its settings and then told to run (Action 1), which opens
// the named report file, lets it read its own rows over a connection made with the control's logon
// text, and shows it in a preview window of its own. Errors are raised (rt::RuntimeError) for the
// form to show; a failed run leaves an open preview window as it was.
//
// Rows are chosen by a selection of bound conditions on the report's columns, never by a formula
// text: the conditions go to the server as "?" values over the report's own statement, and the
// document keeps them as its record selection. Every report file of the areas runs through here:
//
//   masters::ReportControl RptDr(this, "RptDr");
//   masters::RunFileReport(RptDr, "DrChkRpt.rpt", {{"DrChkID", report::Compare::Equal, key}});
//   masters::ShowFileReport(RptDr, "PatientHistory.rpt", {{"PatID", report::Compare::Equal, id}}, title,
//                           ui::vbOKOnly, QString());  // the error shown as a plain box
#include <QObject>
#include <QPointer>
#include <QList>
#include <QString>
#include <memory>

#include "platform/report/Data.h"

#include "platform/report/Document.h"
#include "platform/report/Viewer.h"

namespace masters {

class ReportControl : public QObject {
    Q_OBJECT
public:
    // `owner` is the form; `name` the control's name on it ("Marea", "Patients").
    ReportControl(QWidget* owner, const QString& name);
    ~ReportControl() override;

    // Every setting back to its default.
    void Reset();

    QString Connect;            // logon text: "UID=...;PWD=..." (FndRptLogon); empty: the program's own connection
    bool DiscardSavedData = false;
    QString SelectionFormula;   // only the empty formula: rows are chosen by Selection
    // The record selection as bound conditions, every one of which a row must meet; typed values
    // stay values and never become part of a formula. Empty: all rows.
    QList<report::Condition> Selection;
    QString ReportTitle;        // the document's title; empty keeps the report file's own
    QString ReportFileName;     // report folder and file name
    QString WindowTitle;        // empty: the preview shows the report's title
    int WindowState = 0;        // 0 normal, 2 maximised
    bool WindowShowPrintBtn = false;

    // 1 runs the report into the preview window; other actions do nothing.
    void setAction(int action);

    report::ViewerDialog* previewWindow() const { return preview_; }
    const report::Document* report() const { return doc_.get(); }

private:
    QWidget* owner_;
    QPointer<report::ViewerDialog> preview_;
    std::unique_ptr<report::Document> doc_;
};

// ShwRpt of the report-control forms: resets the control, sets its logon, the discard of saved data,
// the selection formula, the file (RptPath + RptName), the preview window's title and maximised
// state and its print button, and runs it. An error is shown with its description, the information
// icon and the title "Velkor".
void ShowFileReport(ReportControl& control, const QString& RptName, const QString& RptCondition, const QString& RptTitle);

// The report file RptName (within RptPath) run maximised on the program's own connection with the
// rows the conditions select; the preview window titled RptTitle, with its print button. Errors are
// raised for the caller to show.
void RunFileReport(ReportControl& control, const QString& RptName, const QList<report::Condition>& selection,
                   const QString& RptTitle = QString());
// RunFileReport with its error shown by its description, in a box of that style and title (the
// application's when empty).
void ShowFileReport(ReportControl& control, const QString& RptName, const QList<report::Condition>& selection,
                    const QString& RptTitle, int errorStyle, const QString& errorTitle);

// The statement that reads the rows of `select` the conditions hold for, their values appended to
// params: the conditions on the statement's columns, its order kept by `orderBy` when given. A
// column name that is no plain name is refused.
QString SelectWhere(const QString& select, const QList<report::Condition>& conditions, const QString& orderBy,
                    QVariantList& params);

}  // namespace masters
