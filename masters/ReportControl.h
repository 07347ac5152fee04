#pragma once
// The older report control of the marketing areas and patients lists: a component without an
// appearance on its form, set up through its settings and then told to run (Action 1), which opens
// the named report file, lets it read its own rows over a connection made with the control's logon
// text, and shows it in a preview window of its own. Errors are raised (rt::RuntimeError) for the
// form to show; a failed run leaves an open preview window as it was.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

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

    QString Connect;            // logon text: "UID=...;PWD=..." (FndRptLogon)
    bool DiscardSavedData = false;
    QString SelectionFormula;   // only the empty formula: the report lists what it selects itself
    // The record selection as bound conditions, every one of which a row must meet; typed values
    // stay values and never become part of a formula.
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

}  // namespace masters
