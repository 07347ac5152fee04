#include "masters/ReportControl.h"

#include "core/startup/DbConnect.h"
#include "core/startup/Globals.h"
#include "core/startup/Session.h"
#include "platform/data/Data.h"
#include "platform/report/Read.h"
#include "platform/report/Registry.h"
#include "platform/report/Viewer.h"
#include "platform/ui/FormBase.h"
#include "platform/ui/MsgBox.h"
#include "reports/OwnData.h"

#include <QRegularExpression>

namespace masters {

namespace {

constexpr int kBadFormula = 20515;

// The year database the program works in, reached with the logon of the control's text.
data::ConnectionParams logonParams(const QString& connect) {
    data::ConnectionParams p = core::MainConn.params();
    bool user = false, password = false;
    for (const auto& part : data::connectionStringParts(connect)) {
        const QString& key = part.first;
        user = user || key == "uid" || key == "user";
        password = password || key == "pwd" || key == "password";
    }
    const data::ConnectionParams given = data::parseConnectionString(connect);
    if (user) p.user = given.user;
    if (password) p.password = given.password;
    return p;
}

// The comparison of a condition as the server writes it, with its value's placeholder.
QString comparison(const QString& column, const report::Condition& c, QVariantList& params) {
    // Text compared letter for letter: the column's bytes, not its case-blind collation.
    const QString col = c.caseSensitivity == Qt::CaseSensitive ? "BINARY " + column : column;
    auto bound = [&](const QString& op) {
        params << c.value;
        return col + " " + op + " ?";
    };
    // The wildcards of LIKE stand for themselves in the value.
    auto like = [&](bool anywhere) {
        QString v = c.value.toString();
        v.replace("\\", "\\\\").replace("%", "\\%").replace("_", "\\_");
        params << (anywhere ? "%" + v + "%" : v + "%");
        return col + " LIKE ?";
    };
    switch (c.op) {
        case report::Compare::Equal: return bound("=");
        case report::Compare::NotEqual: return bound("<>");
        case report::Compare::Less: return bound("<");
        case report::Compare::LessOrEqual: return bound("<=");
        case report::Compare::Greater: return bound(">");
        case report::Compare::GreaterOrEqual: return bound(">=");
        case report::Compare::StartsWith: return like(false);
        case report::Compare::Contains: return like(true);
        case report::Compare::IsNull: return column + " IS NULL";
        case report::Compare::NotNull: return column + " IS NOT NULL";
    }
    return bound("=");
}

}  // namespace

QString SelectWhere(const QString& select, const QList<report::Condition>& conditions, const QString& orderBy,
                    QVariantList& params) {
    if (conditions.isEmpty()) return orderBy.isEmpty() ? select : select + " order by " + orderBy;
    static const QRegularExpression plainName("^[A-Za-z_][A-Za-z0-9_]*$");
    QStringList where;
    for (const report::Condition& c : conditions) {
        if (!plainName.match(c.field).hasMatch())
            throw rt::RuntimeError(kBadFormula, "A selection on the column " + c.field + " is not accepted");
        where << comparison("selected.`" + c.field + "`", c, params);
    }
    QString sql = "select * from (" + select + ") as selected where " + where.join(" and ");
    if (!orderBy.isEmpty()) sql += " order by " + orderBy;
    return sql;
}

ReportControl::ReportControl(QWidget* owner, const QString& name) : QObject(owner), owner_(owner) { setObjectName(name); }

ReportControl::~ReportControl() {
    if (preview_) preview_->viewer()->setReportSource(nullptr);
}

void ReportControl::Reset() {
    Connect.clear();
    DiscardSavedData = false;
    SelectionFormula.clear();
    Selection.clear();
    ReportTitle.clear();
    ReportFileName.clear();
    WindowTitle.clear();
    WindowState = 0;
    WindowShowPrintBtn = false;
}

void ReportControl::setAction(int action) {
    if (action != 1) return;
    // A formula is never made from text here; the reports that use this control select their rows.
    if (!SelectionFormula.trimmed().isEmpty())
        throw rt::RuntimeError(kBadFormula, "A selection formula is not accepted by this report: " + SelectionFormula);
    std::unique_ptr<report::Document> doc = report::openDocument(ReportFileName);
    if (DiscardSavedData) doc->discardSavedData();
    if (!ReportTitle.isEmpty()) doc->setTitle(ReportTitle);
    if (Selection.isEmpty()) doc->clearRecordSelection();
    else doc->setRecordSelection(Selection);
    const QString own = doc->parameter(reports::kOwnData).toString();
    if (!own.isEmpty()) {
        QVariantList params;
        const QString sql = SelectWhere(own, Selection, doc->parameter(reports::kOwnDataOrder).toString(), params);
        if (Connect.isEmpty()) {
            doc->setDataSource(report::readRows(core::MainConn, sql, params));
        } else {
            data::Connection conn;
            conn.Open(logonParams(Connect));
            doc->setDataSource(report::readRows(conn, sql, params));
        }
    }
    // A condition on a field the report does not read fails here, before the preview changes.
    for (const report::Condition& c : Selection)
        if (doc->hasDataSource() && doc->data().indexOf(c.field) < 0)
            throw rt::RuntimeError(report::err::NoSuchField, "The report's data has no field named " + c.field + ".");
    if (!preview_) {
        preview_ = new report::ViewerDialog(owner_);
        preview_->setObjectName(objectName() + "Preview");
    }
    preview_->setWindowTitle(WindowTitle.isEmpty() ? doc->title() : WindowTitle);
    report::ReportViewer* v = preview_->viewer();
    v->setPrintButtonVisible(WindowShowPrintBtn);
    v->setReportSource(doc.get());
    doc_ = std::move(doc);
    v->viewReport();
    if (WindowState == 2) preview_->showMaximized();
    else preview_->showNormal();
    preview_->raise();
}

void ShowFileReport(ReportControl& c, const QString& RptName, const QString& RptCondition, const QString& RptTitle) {
    try {
        c.Reset();
        c.Connect = core::FndRptLogon();
        c.DiscardSavedData = true;
        c.SelectionFormula = RptCondition;
        c.ReportFileName = core::session().RptPath + RptName;
        c.WindowTitle = RptTitle;
        c.WindowState = 2;
        c.WindowShowPrintBtn = true;
        c.setAction(1);
    } catch (const std::exception& e) {
        ui::FormBase::showError(e, ui::vbInformation, "Velkor");
    }
}

void RunFileReport(ReportControl& c, const QString& RptName, const QList<report::Condition>& selection,
                   const QString& RptTitle) {
    c.Reset();
    c.DiscardSavedData = true;
    c.Selection = selection;
    c.ReportFileName = core::session().RptPath + RptName;
    c.WindowTitle = RptTitle;
    c.WindowState = 2;
    c.WindowShowPrintBtn = true;
    c.setAction(1);
}

void ShowFileReport(ReportControl& c, const QString& RptName, const QList<report::Condition>& selection,
                    const QString& RptTitle, int errorStyle, const QString& errorTitle) {
    try {
        RunFileReport(c, RptName, selection, RptTitle);
    } catch (const std::exception& e) {
        ui::FormBase::showError(e, errorStyle, errorTitle);
    }
}

}  // namespace masters
