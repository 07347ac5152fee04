// frmLabTestParameters: the save of a new parameter, the update of a loaded one, "&Update All" with
// the priority typing in the list, and the find.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "core/services/ActivityLog.h"
#include "core/services/ErrorLog.h"
#include "core/mainwindow/MenuRights.h"
#include "core/startup/Session.h"
#include "lab/definitions/TestParameters.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"

using namespace lab;

namespace {

constexpr int kTestIdCol = 11;
constexpr int kPriorityCol = 15;

QString numberText(double v) { return QString::number(v, 'g', 15); }
int tick(const QCheckBox* c) { return c->isChecked() ? 1 : 0; }

}  // namespace

TestParameter TestParameters::fields() const {
    TestParameter p;
    p.testId = qint64(rt::Val(txtitemid->text()));
    p.service = CmbTests->currentText();
    p.serviceId = ui::ListIndex(CmbTests) >= 0 ? CmbTests->currentData() : QVariant();
    p.results = txtResults->text();
    p.particulars = txtParticluar->text();
    p.partHeadNo = rt::Val(txtHeadNo->text());
    p.partHead = txtHead->text();
    p.remarks = txtRemarks->text();
    p.units = cmbUnit->currentText();
    p.superscript = txtSuperSc->text();
    p.male = txtMale->text();
    p.priority = rt::Val(txtPriority->text());
    p.priorityHead = rt::Val(txtPriorityHead->text());
    p.female = txtFemale->text();
    p.comboId = rt::Val(ui::ComboText(CmbComboID));
    p.children = txtChildren->text();
    p.newborn = txtNewBorn->text();
    p.bold = tick(chkBold);
    p.referNextLine = tick(chkReferRngOnNxtLine);
    p.heading = txtSubHeading->text();
    p.headingNo = rt::Val(txtSubHeadingNo->text());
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
    lastTest_ = CmbTests->currentText();
    lastType_ = ui::ComboText(cmbServiceType);

    if (saveButton()->text() != QLatin1String("&Save")) {
        if (!core::IsBuiltInLogin(core::session().CurUser)) {
            ui::MsgBox("You can not update", ui::vbInformation, "Norvex");
            return;
        }
        UpdateItemTypes(rt::Val(txtitemid->text()));
        return;
    }

    if (ParameterStore::Exists(lastTest_, txtParticluar->text(), txtSubHeading->text())) {
        ui::MsgBox(txtParticluar->text() + " is already exist in " + lastTest_, ui::vbInformation, "Velkor");
        return;
    }
    // The fresh key goes into the box without emptying what the user typed; the table's key refuses
    // it should another workstation take it first, and the fields stay for the next save.
    setIdQuietly(QString::number(qint64(ParameterStore::MaxTestId()) + 1));
    ParameterStore::Insert(fields());
    ui::MsgBox("Record is Saved", ui::vbInformation, "VELKOR");
    core::cEvent("ItemTypes Saved - ");

    const QString priority = txtPriority->text();
    const QString mainHead = txtPriorityHead->text();
    const QString caption = txtHead->text();
    Clear();
    chooseServiceType(lastType_);
    chooseTest(lastTest_);
    txtPriority->setText(numberText(rt::Val(priority) + 1));
    txtHeadNo->setText(numberText(rt::Val(mainHead)));
    txtPriorityHead->setText(numberText(rt::Val(mainHead)));
    txtHead->setText(caption);
}

void TestParameters::UpdateItemTypes(double TestID) {
    TestParameter p = fields();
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
    // Rows written before a failure keep their new priority; the failure is shown.
    for (const QStringList& line : lines_) {
        ParameterStore::SetPriority(line[kTestIdCol], rt::Val(line[kPriorityCol]));
        core::cEvent("Lab Par Update All Priorty TestID = " + line[kTestIdCol]);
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
