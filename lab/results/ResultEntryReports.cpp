// Saved reports on the result entry form: the reopen of a report (FndNavMain), previous and next over
// all reports, "&Clear", and the patient's two previous results beside a freshly loaded test.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <optional>

#include "core/services/ErrorHandler.h"
#include "core/services/ErrorLog.h"
#include "lab/results/ResultEntry.h"
#include "lab/results/ResultSheet.h"
#include "lab/results/ResultStore.h"
#include "lab/TypedKeys.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/WholeNumber.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"

namespace {

constexpr const char* kForm = "frmLabReport";
using H = ui::FlexGrid;
enum { ColTest = 1, ColPartHead = 2, ColParticulars = 3, ColResults = 4, ColValue1 = 26, ColValue2 = 29 };

using rt::wholeNumber;

QString plainNumber(double v) { return rt::Digits15(v); }

bool isAscii(const QString& s) {
    for (QChar c : s)
        if (c.unicode() >= 128) return false;
    return true;
}

// Whether the cell reads as the name in capitals (upper): letter by letter where both are plain ASCII.
bool sameInCapitals(const QString& cell, const QString& name, bool nameAscii, const QString& upper) {
    if (nameAscii && isAscii(cell)) {
        if (cell.size() != name.size()) return false;
        auto up = [](char16_t c) { return c >= 'a' && c <= 'z' ? char16_t(c - 32) : c; };
        for (qsizetype i = 0; i < cell.size(); ++i)
            if (up(cell[i].unicode()) != up(name[i].unicode())) return false;
        return true;
    }
    return cell.toUpper() == upper;
}

using lab::CellText;

// The handler of the previous-result procedures: an error row, the description with the procedure
// and form words, two blanks and the line, and the main connection's transaction rolled back.
template <class F> void previousGuard(const char* procedure, F&& body) {
    int line = 10;
    auto fail = [&](const rt::RuntimeError& e) {
        core::logAndShow(e, procedure, line, kForm,
                         QString("%1 in procedure ") + procedure + " of Form " + kForm + "  " + QString::number(line));
        core::RollbackCn();
    };
    try {
        body(line);
    } catch (const rt::RuntimeError& e) {
        fail(e);
    } catch (const std::exception& e) {
        fail(rt::RuntimeError(-1, QString::fromLocal8Bit(e.what())));
    }
}

}  // namespace

void ResultEntry::FndNavMain(double reportId, const QString& test) {
    core::Proc p("FndNavMain", kForm, core::OwnerKind::Form);
    p.run(
        [&] {
            p.at(10);
            ClearSub();
            int n = 1;
            const std::optional<qint64> id = wholeNumber(reportId);
            p.at(20);
            const std::optional<lab::ReportHeader> h = id ? lab::ResultStore::ReportHeaderOf(*id) : std::nullopt;
            if (h) {
                // In this order: each box's change handling sees the ones written before it.
                p.at(30);
                txtReportID->setText(CellText(h->reportId));
                lblReportID->setText(CellText(h->reportId));
                txtLabNo->setText(CellText(h->labNo));
                txtWard->setText(h->ward);
                txtPatientID->setText(CellText(h->patId));
                txtBillNo->setText(CellText(h->billNo));
                txtIndoorOUT->setText(CellText(h->inOutDoor));
                txtPatientInfo->setText(CellText(h->patInfo));
                // The report's own letter, none when it has none (or one the list does not hold): the
                // choice of the report shown before must not be saved into this one.
                ui::setListIndex(CmbReferedBy,
                                 h->source.isEmpty() ? -1 : CmbReferedBy->findText(h->source, Qt::MatchFixedString));
                txtRemarksTest->setPlainText(h->notes);
            }
            p.at(40);
            if (id) {
                std::optional<QString> remarkShown;  // what the lines below last wrote into the box
                lab::ResultStore::ReportLines(*id, test, [&](const lab::ReportLine& l) {
                    const QStringList cells{QString::number(n),
                                            CellText(l.test),
                                            CellText(l.partHead),
                                            CellText(l.particular),
                                            CellText(l.results),
                                            CellText(l.male),
                                            CellText(l.female),
                                            CellText(l.combId),
                                            QStringLiteral("0"),
                                            CellText(l.testId),
                                            CellText(l.sericeId),
                                            CellText(l.service),
                                            CellText(l.partHeadNo),
                                            CellText(l.units),
                                            CellText(l.superscript),
                                            CellText(l.children),
                                            CellText(l.sericeId),
                                            CellText(l.service),
                                            CellText(l.priority),
                                            CellText(l.refValId),
                                            CellText(l.lowVal),
                                            CellText(l.highVal),
                                            CellText(l.highLow),
                                            plainNumber(rt::Val(CellText(l.headingNo))),
                                            CellText(l.heading).trimmed(),
                                            // the parameter's mark, so the hundred-percent rule
                                            // also guards an update
                                            CellText(l.hPerCalc)};
                    FGrid->AddItem(cells);
                    const int row = FGrid->Rows() - 1;
                    // Every line writes its remark; one that repeats the line before finds the box so already.
                    const QString remark = CellText(l.remarks).trimmed();
                    if (remark != remarkShown) {
                        txtRemarksTest->setPlainText(remark);
                        remarkShown = remark;
                    }
                    if (!l.value1.isNull()) {
                        FGrid->setTextMatrix(row, ColValue1, CellText(l.value1));
                        FGrid->setTextMatrix(row, ColValue1 + 1, CellText(l.value1Id));
                        FGrid->setTextMatrix(row, ColValue1 + 2, CellText(l.value1Dated));
                    }
                    if (!l.value2.isNull()) {
                        FGrid->setTextMatrix(row, ColValue2, CellText(l.value2));
                        FGrid->setTextMatrix(row, ColValue2 + 1, CellText(l.value2Id));
                        FGrid->setTextMatrix(row, ColValue2 + 2, CellText(l.value2Dated));
                    }
                    const QString head = FGrid->TextMatrix(row, ColPartHead);
                    FGrid->setColWidth(ColPartHead, head == "-" || head == "0" ? 0 : 1300);
                    ++n;
                });
            }
            p.at(50);
            FGrid->setMergeCells(H::flexMergeRestrictColumns);
            FGrid->setMergeCol(ColPartHead, true);
            FGrid->setMergeCol(ColParticulars, true);
            p.at(60);
            txtReportID->setReadOnly(false);
            showUpdateMode();
            txtLabNo->setEnabled(false);
        },
        false);
}

void ResultEntry::AMButton1_Click() {
    if (ui::MsgBox("Are You sure to Clear Results \r\n", ui::vbYesNo | ui::vbCritical, "Delete") == ui::vbYes) Clear();
}

void ResultEntry::stepReport(bool next) {
    auto step = [next](std::optional<qint64> from) {
        return next ? lab::ResultStore::NextReportId(from) : lab::ResultStore::PreviousReportId(from);
    };
    try {
        const QString typed = txtReportID->text();
        // Bound as a whole number; any other text ("1,000" too) fails the step as a broken statement
        // would, and the step starts from the end as for -1.
        const std::optional<qint64> from = lab::TypedKey(typed);
        if (typed.isEmpty() || from == -1) {
            txtReportID->setText(plainNumber(step(std::nullopt)));
        } else {
            if (!from) throw rt::RuntimeError(13, "Type mismatch");
            txtReportID->setText(plainNumber(step(from)));
        }
    } catch (const std::exception&) {
        core::resumeNext([&] { txtReportID->setText(plainNumber(step(std::nullopt))); });
        return;
    }
    FndNavMain(lab::KeyOrNone(txtReportID->text()), QString());
    FndBill(lab::KeyOrNone(txtBillNo->text()));
}

void ResultEntry::FndPrvousValue1Value2() {
    previousGuard("FndPrvousValue1Value2", [&](int& line) {
        line = 10;
        // No laboratory number or patient in the boxes: nobody's earlier results.
        const std::optional<qint64> labNo = lab::TypedKey(txtLabNo->text());
        if (FGrid->Rows() <= 1 || !labNo) return;
        line = 20;
        const std::optional<qint64> patient = lab::TypedKey(txtPatientID->text());
        if (!patient) return;
        line = 30;
        const std::vector<double> earlier =
            lab::ResultStore::EarlierLabNos(double(*labNo), *patient, FGrid->TextMatrix(1, ColTest));
        line = 40;
        int index = 0;
        for (double n : earlier) LabDetail(n, ++index);
    });
}

void ResultEntry::LabDetail(double labNo, int index) {
    previousGuard("LabDetail", [&](int& line) {
        line = 10;
        const std::optional<qint64> patient = lab::TypedKey(txtPatientID->text());
        if (!patient || FGrid->Rows() <= 1) return;
        line = 20;
        // Every report under that number takes part: a line of another test (or of a culture) named as a
        // sheet parameter fills its value columns too.
        lab::ResultStore::EarlierResults(labNo, *patient, [&](const lab::EarlierResult& r) {
            PutValueInGrid(r.particular, r.results, index, r.reportId, rt::CStr(r.edate));
        });
    });
}

void ResultEntry::PutValueInGrid(const QString& particular, const QString& results, int index, double reportId,
                                 const QString& edate) {
    previousGuard("PutValueInGrid", [&](int& line) {
        line = 10;
        if (results.isEmpty()) return;
        const QString name = particular.toUpper();
        const bool ascii = isAscii(particular);
        const int col = index == 1 ? ColValue1 : ColValue2;
        for (int r = 1; r < FGrid->Rows(); ++r) {
            if (!sameInCapitals(FGrid->TextMatrix(r, ColParticulars), particular, ascii, name)) continue;
            line = 20;
            FGrid->setTextMatrix(r, col, results);
            FGrid->setTextMatrix(r, col + 1, plainNumber(reportId));
            FGrid->setTextMatrix(r, col + 2, edate);
            if (index == 1) return;  // the nearer report fills the first matching row only
        }
    });
}
