// frmLabTestParameters: the parameter list (27 columns), its filling, loading a row into the fields
// or opening its reference ranges, and the coded-value pop-up.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "core/services/ErrorHandler.h"
#include "lab/definitions/ReferenceRanges.h"
#include "lab/definitions/TestParameters.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"

using namespace lab;

namespace {

using G = ui::FlexGrid;
constexpr int kCols = 27;
constexpr int kRefValCol = 20;
constexpr int kComboCol = 7;

const std::vector<G::Heading>& headings() {
    static const std::vector<G::Heading> h = {
        {"Sr #", 600, G::flexAlignCenterCenter},        {"Service ID", 0, G::flexAlignLeftCenter},
        {"Test", 2500, G::flexAlignLeftCenter},         {"PARTICULARS", 0, G::flexAlignLeftCenter},
        {"PARTICULARS", 3500, G::flexAlignLeftCenter},  {"Results", 0, G::flexAlignLeftCenter},
        {"Unit", 1000, G::flexAlignLeftCenter},         {"CmbId", 600, G::flexAlignLeftCenter},
        {"Reference Value", 0, G::flexAlignLeftCenter}, {"Remarks", 0, G::flexAlignLeftCenter},
        {"SUPERSCRIPT", 0, G::flexAlignLeftCenter},     {"TestID", 500, G::flexAlignLeftCenter},
        {"Head Caption", 1000, G::flexAlignLeftCenter}, {"Children", 0, G::flexAlignLeftCenter},
        {"NewBorn", 0, G::flexAlignLeftCenter},         {"Priorty", 600, G::flexAlignLeftCenter},
        {"PrHead", 0, G::flexAlignLeftCenter},          {"", 0, G::flexAlignGeneral},
        {"", 0, G::flexAlignGeneral},                   {"", 0, G::flexAlignGeneral},
        {"Ref Val", 500, G::flexAlignLeftCenter},       {"Bold", 500, G::flexAlignLeftCenter},
        {"Hd #", 500, G::flexAlignLeftCenter},          {"Heading", 1000, G::flexAlignLeftCenter},
        {"Ref Line", 1000, G::flexAlignLeftCenter},     {"LabReceptionPrint", 1000, G::flexAlignLeftCenter},
        {"100%Cal", 1000, G::flexAlignLeftCenter},
    };
    return h;
}

QString asStored(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }
QString trimmed(const QVariant& v) { return asStored(v).trimmed(); }
// The value's text read as a number: "0" when empty or not starting with one.
QString asNumber(const QVariant& v) { return QString::number(rt::Val(asStored(v)), 'g', 15); }
QString zeroWhenNull(const QVariant& v) { return v.isNull() ? QStringLiteral("0") : asStored(v); }

}  // namespace

void TestParameters::GridHead() {
    FGrid->setHeadings(headings());
    lines_.clear();
}

QStringList TestParameters::cellsOf(const ParameterRow& r) {
    QStringList c(kCols);
    c[1] = asNumber(r.SericeID);
    c[2] = asStored(r.Service);
    c[3] = trimmed(r.PartHead);
    c[4] = asStored(r.PARTICULARS);
    c[5] = asStored(r.Results);
    c[6] = trimmed(r.units);
    c[7] = trimmed(r.ComboID);
    c[8] = trimmed(r.MALE);
    c[9] = trimmed(r.Remarks);
    c[10] = trimmed(r.SUPERSCRIPT);
    c[11] = trimmed(r.TestID);
    c[12] = trimmed(r.PriorityHead);
    c[13] = trimmed(r.Children);
    c[14] = trimmed(r.Newborn);
    c[15] = zeroWhenNull(r.Priority);
    c[16] = zeroWhenNull(r.PriorityHead);
    c[21] = asNumber(r.Bold);
    c[22] = asNumber(r.HeadingNo);
    c[23] = trimmed(r.Heading);
    c[24] = asNumber(r.ReferRngOnNxtLine);
    c[25] = asNumber(r.LabReceptionPrint);
    c[26] = asNumber(r.HPerCalc);
    return c;
}

void TestParameters::LoadGrid(const ParameterFilter& filter) {
    core::Proc p("LoadGrid", "frmLabTestParameters", core::OwnerKind::Form);
    p.run(
        [&] {
            p.at(10);
            GridHead();
            FGrid->hide();
            p.at(20);
            ParameterStore::List(filter, [this](const ParameterRow& r) {
                QStringList c = cellsOf(r);
                c[0] = QString::number(lines_.size() + 1);
                FGrid->AddItem(c);
                lines_.push_back(c);
            });
        },
        false);
    // A list that failed part-way is shown with the rows it has.
    FGrid->show();
}

void TestParameters::FGrid_DblClick() { LoadRow(FGrid->Row(), FGrid->Col()); }

void TestParameters::LoadRow(int row, int col) {
    // Neither the title row nor a list without parameter rows is a parameter.
    if (row < 1 || row > int(lines_.size())) return;
    const QStringList c = lines_[size_t(row - 1)];  // as the list stood: choosing the test reloads it
    if (col == kRefValCol) {
        core::resumeNext([&] { openRanges({c[4], c[11], c[2], c[1]}); });
        return;
    }
    QVariant female;
    core::resumeNext([&] { female = ParameterStore::FemaleText(qint64(rt::Val(c[11]))); });
    fillFrom(c, female);
    if (col == kComboCol && rt::IsNumeric(c[kComboCol])) core::resumeNext([&] { ComboDetail(rt::Val(c[kComboCol])); });
    showUpdateMode();
}

void TestParameters::fillFrom(const QStringList& c, const QVariant& female) {
    auto step = [](auto&& fn) { core::resumeNext(fn); };
    auto setTick = [](QCheckBox* b, const QString& v) {
        if (v == QLatin1String("1")) b->setChecked(true);
        else if (v == QLatin1String("0")) b->setChecked(false);
    };
    step([&] { txtitemid->setText(c[11]); });
    step([&] { txtParticluar->setText(c[4]); });
    step([&] { txtResults->setText(c[5]); });
    step([&] { ui::SetComboText(cmbUnit, c[6]); });
    // A list whose entry is missing shows no choice, never the previous parameter's.
    step([&] { ui::SetComboText(CmbComboID, c[7]); });
    step([&] { txtMale->setText(c[8]); });
    step([&] { txtRemarks->setText(c[9]); });
    step([&] { txtSuperSc->setText(c[10]); });
    step([&] { txtHeadNo->setText(c[12]); });
    step([&] { txtHead->setText(c[3]); });
    step([&] { txtChildren->setText(c[13]); });
    step([&] { txtNewBorn->setText(c[14]); });
    step([&] { txtPriority->setText(c[15]); });
    step([&] { txtPriorityHead->setText(c[16]); });
    step([&] {
        // The clearing step lists tests only under "LABORATORY" (and none while no type is chosen):
        // a test missing from the list is found under its own type, chosen as the user would.
        if (ui::FindItem(CmbTests, c[2]) < 0) {
            const QString type = ParameterStore::ServiceTypeOf(rt::Val(c[1]));
            if (ui::FindItem(cmbServiceType, type, true) >= 0) chooseServiceType(type);
        }
        chooseTest(c[2]);
    });
    step([&] { setTick(chkBold, c[21]); });
    step([&] { txtSubHeadingNo->setText(c[22]); });
    step([&] { txtSubHeading->setText(c[23]); });
    step([&] { setTick(chkReferRngOnNxtLine, c[24]); });
    step([&] { setTick(chkLabReceptionPrint, c[25]); });
    step([&] { setTick(chk100PerCalc, c[26]); });
    step([&] { txtFemale->setText(female.isNull() ? QString() : female.toString()); });
}

void TestParameters::ComboDetail(double listNumber) {
    core::Proc p("ComboDetail", "frmLabTestParameters", core::OwnerKind::Form);
    p.run(
        [&] {
            p.at(10);
            txtComboDetail->hide();
            txtComboDetail->clear();
            p.at(20);
            QString text;
            for (const QString& d : ParameterStore::CodedValues(listNumber)) {
                text += d + "\r\n";
                txtComboDetail->setPlainText(text);
                txtComboDetail->show();
                txtComboDetail->raise();
            }
        },
        false);
}

void TestParameters::openRanges(const RangeTarget& t) {
    ReferenceRanges::Open(t.parameter, t.parameterId, t.test, t.testCode);
}
