// The result sheet of the result entry form: its layout and the loading of a billed test.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "core/services/ErrorHandler.h"
#include "lab/results/ResultEntry.h"
#include "lab/results/ResultSheet.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/GridFit.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Controls.h"

namespace {

constexpr const char* kForm = "frmLabReport";
using H = ui::FlexGrid;

using lab::CellText;

QString numberText(const QVariant& v) { return rt::Digits15(v.isNull() ? 0.0 : v.toDouble()); }

}  // namespace

void ResultEntry::GridHead() {
    txtResult->clear();
    lblReportID->clear();
    ui::setListIndex(CmbOption, -1);
    EditRow = 0;
    EditCol = 0;
    FGrid->setHeadings({{"Sr #", 600, H::flexAlignCenterCenter},
                        {"Test", 1200, H::flexAlignCenterCenter},
                        {"Part Head", 1500, H::flexAlignLeftCenter},
                        {"PARTICULARS", 4000, H::flexAlignLeftCenter},
                        {"Results", 6000, H::flexAlignLeftCenter},
                        {"Ref Value", 1500, H::flexAlignLeftCenter},
                        {"FEMALE", 0, H::flexAlignLeftCenter},
                        {"ComboID", 0, H::flexAlignLeftCenter},
                        {"TestIDNew", 0, H::flexAlignLeftCenter},
                        {"TestID", 0, H::flexAlignLeftCenter},
                        {"Service ID", 0, H::flexAlignLeftCenter},
                        {"Service", 0, H::flexAlignLeftCenter},
                        {"PartHeadNo", 0, H::flexAlignLeftCenter},
                        {"UNITS", 2000, H::flexAlignLeftCenter},
                        {"SUPERSCRIPT", 0, H::flexAlignLeftCenter},
                        {"Children", 0, H::flexAlignLeftCenter},
                        {"SericeID", 0, H::flexAlignLeftCenter},
                        {"Service", 0, H::flexAlignLeftCenter},
                        {"Priorty", 0, H::flexAlignLeftCenter},
                        {"RefValID", 0, H::flexAlignLeftCenter},
                        {"LowVal", 0, H::flexAlignLeftCenter},
                        {"HighVal", 0, H::flexAlignLeftCenter},
                        {"HighLowComent", 100, H::flexAlignLeftCenter},
                        {"sHdNo", 100, H::flexAlignLeftCenter},
                        {"sHding", 100, H::flexAlignLeftCenter},
                        {"100Calc", 100, H::flexAlignLeftCenter},
                        {"Value 1", 1000, H::flexAlignLeftCenter},
                        {"Value1 ID", 0, H::flexAlignLeftCenter},
                        {"Value1 Dated", 1000, H::flexAlignLeftCenter},
                        {"Value 2", 1000, H::flexAlignLeftCenter},
                        {"Value2 ID", 0, H::flexAlignLeftCenter},
                        {"Value2 Dated", 1000, H::flexAlignLeftCenter}});
    // The previous results' times, on one line, so that a row of the wrapping sheet keeps one line's height.
    for (int col : {28, 31})
        ui::fitDateColumn(FGrid, col, [](const QDateTime& t) { return t.toString("dd/MM/yyyy hh:mm:ss"); });
    sheet_.clear();
}

void ResultEntry::FndTestDetail(double billNo, const QString& indoorOut, const QString& test) {
    (void)indoorOut;  // plays no part in the load
    core::Proc p("FndTestDetail", kForm, core::OwnerKind::Form);
    p.run(
        [&] {
            p.at(10);
            txtReportID->setText(QString::number(lab::ResultStore::ProposedReportId()));
            int n = 1;
            FGrid->setTag(QString());
            if (!test.isEmpty()) FGrid->setTag(test);
            p.at(20);
            lab::ResultStore::TestLines(qint64(billNo), test, [&](const lab::SheetLine& l) {
                const std::optional<lab::RangeCandidate> range = lab::ChooseRange(l.ranges, l.patientAge, l.patientAgeIn);
                const QString low = range ? range->low : QStringLiteral("0");
                const QString high = range ? range->high : QStringLiteral("0");
                const QStringList cells{QString::number(n),
                                        l.test,
                                        l.partHead,
                                        l.particulars,
                                        CellText(l.results),
                                        lab::RefValueText(low, high),
                                        QString(),
                                        CellText(l.comboId),
                                        QStringLiteral("0"),
                                        CellText(l.testId),
                                        CellText(l.serviceId),
                                        l.service,
                                        CellText(l.partHeadNo),
                                        l.units,
                                        l.superscript,
                                        l.children,
                                        CellText(l.serviceId),
                                        l.service,
                                        rt::Digits15(l.priority),
                                        range ? QString::number(range->autoId) : QStringLiteral("0"),
                                        low,
                                        high,
                                        QString(),
                                        numberText(l.headingNo),
                                        l.heading.isNull() ? QString() : l.heading.toString().trimmed(),
                                        numberText(l.hPerCalc)};
                if (!l.reportBy.trimmed().isEmpty()) showUpdateMode();
                sheet_.push_back(l);
                FGrid->AddItem(cells);
                ++n;
            });
            p.at(30);
            FGrid->setMergeCells(H::flexMergeRestrictColumns);
            FGrid->setMergeCol(1, true);
            FGrid->setMergeCol(2, true);
            FGrid->setWordWrap(true);
            if (test.toUpper() == "URINE C/E") {
                if (txtRemarksTest->toPlainText().isEmpty())
                    txtRemarksTest->setPlainText("1  WBC / HPF is significant in uncentrifuged urine");
            } else {
                txtRemarksTest->clear();
            }
            FndPrvousValue1Value2();
        },
        false);
}
