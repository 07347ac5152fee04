// frmLabTestParameters: the save of a new parameter, the update of a loaded one, "&Update All" with
// the priority typing in the list, and the find.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "core/services/ActivityLog.h"
#include "core/services/ErrorLog.h"
#include "core/mainwindow/MenuRights.h"
#include "core/startup/Session.h"
#include "lab/TypedKeys.h"
#include "lab/definitions/TestParameters.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NumberBoxes.h"

using namespace lab;

namespace {

constexpr int kTestIdCol = 11;
constexpr int kPriorityCol = 15;

QString numberText(double v) { return QString::number(v, 'g', 15); }
int tick(const QCheckBox* c) { return c->isChecked() ? 1 : 0; }

}  // namespace

std::optional<TestParameter> TestParameters::fields() const {
    TestParameter p;
    // The numbers as typed, whole texts only: "1,5" is refused naming its box, never stored as 1.
    const auto number = [](QLineEdit* box, const char* caption) {
        return ui::SavedNumber(box, caption, rt::kDoubleColumn, 0.0);
    };
    const std::optional<double> priority = number(txtPriority, "Priority");
    if (!priority) return std::nullopt;
    const std::optional<double> priorityHead = number(txtPriorityHead, "Main Head No");
    if (!priorityHead) return std::nullopt;
    const std::optional<double> headingNo = number(txtSubHeadingNo, "Sub Heading No");
    if (!headingNo) return std::nullopt;
    // Hidden: the loaded row's head number, or the main head number carried over.
    const std::optional<double> partHeadNo = number(txtHeadNo, "Head No");
    if (!partHeadNo) return std::nullopt;
    p.service = ui::ComboText(CmbTests);
    p.serviceId = ui::ListIndex(CmbTests) >= 0 ? CmbTests->currentData() : QVariant();
    p.results = txtResults->text();
    p.particulars = txtParticluar->text();
    p.partHeadNo = *partHeadNo;
    p.partHead = txtHead->text();
    p.remarks = txtRemarks->text();
    p.units = ui::ComboText(cmbUnit);
    p.superscript = txtSuperSc->text();
    p.male = txtMale->text();
    p.priority = *priority;
    p.priorityHead = *priorityHead;
    p.female = txtFemale->text();
    // A pick list of 0 to 100; nothing chosen is 0.
    p.comboId = double(rt::TypedWholeNumber(ui::ComboText(CmbComboID), rt::kIntColumn).value_or(0));
    p.children = txtChildren->text();
    p.newborn = txtNewBorn->text();
    p.bold = tick(chkBold);
    p.referNextLine = tick(chkReferRngOnNxtLine);
    p.heading = txtSubHeading->text();
    p.headingNo = *headingNo;
    p.receptionPrint = tick(chkLabReceptionPrint);
    p.hPerCalc = tick(chk100PerCalc);
    return p;
}

void TestParameters::cmdSAVE_Click() {
    if (txtParticluar->text().isEmpty()) {
        ui::MsgBox("Invalid Parameter", ui::vbInformation, "Velkor");
        return;
    }
    if (ui::ComboText(CmbTests).isEmpty()) {
        ui::MsgBox("Invalid Test", ui::vbInformation, "Velkor");
        return;
    }
    for (QLineEdit* b : {txtPriority, txtPriorityHead, txtHeadNo, txtSuperSc})
        if (b->text().isEmpty()) b->setText("0");
    if (txtHead->text().isEmpty()) txtHead->setText("-");
    lastTest_ = ui::ComboText(CmbTests);
    lastType_ = ui::ComboText(cmbServiceType);

    if (saveButton()->text() != QLatin1String("&Save")) {
        if (!core::IsBuiltInLogin(core::session().CurUser)) {
            ui::MsgBox("You can not update", ui::vbInformation, "Norvex");
            return;
        }
        // The box is the program's (read-only): the loaded row's key.
        const std::optional<qint64> id = lab::TypedKey(txtitemid->text());
        if (!id) {
            ui::MsgBox("Enter a valid ID", ui::vbInformation, "Velkor");
            return;
        }
        UpdateItemTypes(double(*id));
        return;
    }

    if (ParameterStore::Exists(lastTest_, txtParticluar->text(), txtSubHeading->text())) {
        ui::MsgBox(txtParticluar->text() + " is already exist in " + lastTest_, ui::vbInformation, "Velkor");
        return;
    }
    std::optional<TestParameter> p = fields();
    if (!p) return;
    // The fresh key goes into the box without emptying what the user typed; the table's key refuses
    // it should another workstation take it first, and the fields stay for the next save.
    p->testId = qint64(ParameterStore::MaxTestId()) + 1;
    setIdQuietly(QString::number(p->testId));
    ParameterStore::Insert(*p);
    ui::MsgBox("Record is Saved", ui::vbInformation, "VELKOR");
    core::cEvent("ItemTypes Saved - ");

    const QString caption = txtHead->text();
    Clear();
    chooseServiceType(lastType_);
    chooseTest(lastTest_);
    txtPriority->setText(numberText(p->priority + 1));
    txtHeadNo->setText(numberText(p->priorityHead));
    txtPriorityHead->setText(numberText(p->priorityHead));
    txtHead->setText(caption);
}

void TestParameters::UpdateItemTypes(double TestID) {
    const std::optional<TestParameter> read = fields();
    if (!read) return;
    TestParameter p = *read;
    p.testId = qint64(TestID);
    int reached = 0;
    try {
        ParameterStore::Update(p, reached);
    } catch (const rt::RuntimeError& e) {
        // Nothing of the row was changed: the steps ran in one transaction, now undone.
        const QString description = e.description();
        QString logged = description;
        core::SaveErrorLog(logged, "UpdateItemTypes", QString::number(reached), "frmLabTestParameters");
        ui::MsgBox("Line No " + QString::number(reached) + "  " + description +
                   " in procedure UpdateItemTypes of Form frmLabTestParameters");
        return;
    }
    core::cEvent("Parmeter Upd : " + numberText(TestID) + " " + p.service + "~" + p.particulars + "~" +
                 txtHeadNo->text() + "~" + txtHead->text() + "~" + p.units + "~" + txtSubHeadingNo->text() + "~" +
                 QString::number(p.referNextLine) + "~" + ui::ComboText(CmbComboID) + "~" +
                 QString::number(p.receptionPrint) + "~" + QString::number(p.hPerCalc));
    ui::MsgBox("Record is Updated", ui::vbInformation, "VELKOR");
    Clear();
    chooseServiceType(lastType_);
    chooseTest(lastTest_);
}

void TestParameters::UpdateAll() {
    // Every priority is read before the first is written; an empty cell is 0.
    std::vector<double> priorities;
    for (const QStringList& line : lines_) {
        const std::optional<double> n = ui::SavedNumber(line[kPriorityCol], FGrid, "Priority", rt::kDoubleColumn, 0.0);
        if (!n) return;
        priorities.push_back(*n);
    }
    // Rows written before a failure keep their new priority; the failure is shown.
    for (size_t i = 0; i < lines_.size(); ++i) {
        ParameterStore::SetPriority(lines_[i][kTestIdCol], priorities[i]);
        core::cEvent("Lab Par Update All Priorty TestID = " + lines_[i][kTestIdCol]);
    }
    ui::MsgBox("Updated ", ui::vbInformation, "Norvex");
}

void TestParameters::FGrid_KeyPress(int KeyAscii) {
    const int row = FGrid->Row();
    if (row < 1 || row > int(lines_.size())) return;
    QString& priority = lines_[size_t(row - 1)][kPriorityCol];
    if (KeyAscii == ' ') priority.clear();
    else if (KeyAscii >= '0' && KeyAscii <= '9') priority = numberText(rt::Val(priority + QChar(KeyAscii)));
    else return;
    FGrid->setTextMatrix(row, kPriorityCol, priority);
}

void TestParameters::Find() { LoadGrid({ParameterFilter::NameLike, txtFindParticular->text()}); }
