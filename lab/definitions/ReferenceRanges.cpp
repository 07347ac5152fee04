#include "lab/definitions/ReferenceRanges.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "core/services/ActivityLog.h"
#include "core/services/ErrorHandler.h"
#include "core/services/ErrorLog.h"
#include "core/services/Messages.h"
#include "core/startup/Session.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Builders.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NumberBoxes.h"

using namespace lab;

namespace {

constexpr const char* kForm = "frmLabTestPRefRanges";
// The parameter's key handed over by the opener, as number text.
QString numberText(const QString& key) { return QString::number(rt::Val(key), 'g', 15); }

}  // namespace

ReferenceRanges::ReferenceRanges(QWidget* parent) : ui::SecondGenForm(parent) {
    setObjectName(kForm);
    setWindowFlag(Qt::Window);
    setGradient(false);
    setKeepMaximised(false);
    setCaption("Reference Values");

    auto* outer = new QVBoxLayout(body());
    lblHeading = ui::bannerLabel(body(), "lblHeading", "REFERENCE VALUES");
    lblHeading->setAlignment(Qt::AlignCenter);
    outer->addWidget(lblHeading);

    auto* names = new QGridLayout();
    outer->addLayout(names);
    auto label = [this](const char* name) {
        auto* l = new QLabel(body());
        l->setObjectName(name);
        l->setProperty("Tag", "0");
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        return l;
    };
    lblTestName = label("lblTestName");
    lblRefRangesOF = label("lblRefRangesOF");
    lblRefRangesOF->setCursor(Qt::PointingHandCursor);
    lblRefRangesOF->installEventFilter(this);
    names->addWidget(new QLabel("Test Name", body()), 0, 0);
    names->addWidget(lblTestName, 0, 1);
    names->addWidget(new QLabel("Reference Value of  ", body()), 1, 0);
    names->addWidget(lblRefRangesOF, 1, 1);
    names->setColumnStretch(1, 1);

    auto* inputs = new QGridLayout();
    outer->addLayout(inputs);
    auto pickList = [this](const char* name) {
        auto* c = new QComboBox(body());
        c->setObjectName(name);
        c->setEditable(false);
        return c;
    };
    auto lineBox = [this](const char* name) {
        auto* b = new QLineEdit(body());
        b->setObjectName(name);
        b->setMaximumWidth(90);
        return b;
    };
    auto multiBox = [this](const char* name) {
        auto* b = new QPlainTextEdit(body());
        b->setObjectName(name);
        b->setTabChangesFocus(true);
        b->setFixedHeight(48);
        return b;
    };
    cmbSex = pickList("cmbSex");
    txtAgeFrom = lineBox("txtAgeFrom");
    txtAgeTo = lineBox("txtAgeTo");
    cmbAge = pickList("cmbAge");
    cmbKIT = pickList("cmbKIT");
    txtRLow = multiBox("txtRLow");
    txtRHigh = multiBox("txtRHigh");
    inputs->addWidget(new QLabel("Sex", body()), 0, 0);
    inputs->addWidget(cmbSex, 0, 1);
    inputs->addWidget(new QLabel("Age", body()), 0, 2);
    inputs->addWidget(new QLabel("From", body()), 0, 3);
    inputs->addWidget(txtAgeFrom, 0, 4);
    inputs->addWidget(new QLabel("To", body()), 0, 5);
    inputs->addWidget(txtAgeTo, 0, 6);
    inputs->addWidget(cmbAge, 0, 7);
    inputs->addWidget(new QLabel("KIT", body()), 0, 8);
    inputs->addWidget(cmbKIT, 0, 9);
    inputs->addWidget(new QLabel("Low", body()), 1, 0);
    inputs->addWidget(txtRLow, 1, 1, 1, 4);
    inputs->addWidget(new QLabel("High", body()), 1, 5);
    inputs->addWidget(txtRHigh, 1, 6, 1, 4);

    auto* buttons = new QHBoxLayout();
    outer->addLayout(buttons);
    addNamedButton("CmdSave", "&Save", [this] { CmdSave_Click(); }, buttons);
    buttons->addStretch(1);

    outer->addWidget(makeGrid(), 1);
    connect(FGrid, &ui::FlexGrid::DblClick, this, guarded([this] { DeleteItem(); }));
    lblCount = new QLabel(body());
    lblCount->setObjectName("lblCount");
    outer->addWidget(lblCount);

    // The only member of the array that is shown; a click closes the form.
    addButton(2, "EXIT");
    setFixedSize(820, 560);
    GridHead();
}

ReferenceRanges* ReferenceRanges::Open(const QString& parameter, const QString& parameterId, const QString& test,
                                       const QString& testCode) {
    auto* f = new ReferenceRanges;
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->Load();
    f->lblRefRangesOF->setText(QString());
    f->lblRefRangesOF->setProperty("Tag", "0");
    f->lblRefRangesOF->setText(parameter);
    f->lblRefRangesOF->setProperty("Tag", parameterId);
    f->lblTestName->setText(QString());
    f->lblTestName->setProperty("Tag", "0");
    f->lblTestName->setText(test);
    f->lblTestName->setProperty("Tag", testCode);
    f->FillGird();
    f->setWindowModality(Qt::ApplicationModal);
    f->show();
    f->CenterForm();
    return f;
}

void ReferenceRanges::Form_Load() {
    Clear();
    CenterForm();
}

void ReferenceRanges::Clear() { ClearSub(); }

void ReferenceRanges::ClearSub() {
    for (QLineEdit* b : {txtAgeFrom, txtAgeTo}) b->clear();
    for (QPlainTextEdit* b : {txtRHigh, txtRLow}) b->clear();
    cmbAge->clear();
    cmbAge->addItems({"Days", "Month", "Year"});
    ui::SelectText(cmbAge, "Year");
    cmbSex->clear();
    cmbSex->addItems({"Male", "Female"});
    ui::SelectText(cmbSex, "Male");
    cmbKIT->clear();
    cmbKIT->addItem("Tavk");
    ui::SelectText(cmbKIT, "Tavk");
    txtAgeFrom->setText("0");
    txtAgeTo->setText("900");
}

void ReferenceRanges::GridHead() {
    using G = ui::FlexGrid;
    try {
        FGrid->setHeadings({{"Sr #", 1000, G::flexAlignCenterCenter},
                            {"ID", 0, G::flexAlignLeftCenter},
                            {"Parameter", 3000, G::flexAlignLeftCenter},
                            {"Sex", 800, G::flexAlignRightTop},
                            {"AGE From", 1000, G::flexAlignCenterCenter},
                            {"AGE To", 800, G::flexAlignCenterCenter},
                            {"Age In", 800, G::flexAlignLeftCenter},
                            {"Low", 900, G::flexAlignCenterCenter},
                            {"High", 900, G::flexAlignCenterCenter},
                            {"AID", 100, G::flexAlignLeftCenter}});
        lines_.clear();
    } catch (const rt::RuntimeError& e) {
        ui::MsgBox("GridHead\n" + e.description() + "\n", ui::vbInformation, "Norvex");
    }
}

void ReferenceRanges::FillGird(const QString& condition) {
    (void)condition;  // the list is always the shown parameter's within the shown test
    core::Proc p("FillGird", kForm, core::OwnerKind::Form);
    p.run(
        [&] {
            p.at(10);
            GridHead();
            FGrid->hide();
            p.at(20);
            RangeStore::List(ui::LabelText(lblRefRangesOF), ui::LabelText(lblTestName), [this](const ReferenceRange& r) {
                FGrid->AddItem(QStringList{QString::number(lines_.size() + 1), r.parId, r.par, r.sex, r.ageFrom,
                                           r.ageTo, r.ageIn, r.low, r.high, r.autoId.toString()});
                lines_.push_back(r);
            });
            p.at(30);
            lblCount->setText("Total Item(s)   " + QString::number(FGrid->Rows() - 1));
            if (FGrid->Rows() > 1) {
                FGrid->setRow(1);
                FGrid->setCol(0);
                FGrid->setTopRow(1);
            }
        },
        false);
    // A list that failed part-way is shown with the rows it has.
    FGrid->show();
}

void ReferenceRanges::CmdSave_Click() {
    core::Proc p("CmdSave_Click", kForm, core::OwnerKind::Form);
    p.run(
        [&] {
            p.at(10);
            // The age band as typed, whole texts only: "12abc" or "1,5" is refused, never stored as 12 or 1.
            const std::optional<double> from = ui::SavedNumber(txtAgeFrom, "Age From", rt::kDoubleColumn, 0.0);
            if (!from) return;
            const std::optional<double> to = ui::SavedNumber(txtAgeTo, "Age To", rt::kDoubleColumn, 0.0);
            if (!to) return;
            ReferenceRange r;
            r.testCode = lblTestName->property("Tag").toString();
            r.test = ui::LabelText(lblTestName);
            r.parId = numberText(lblRefRangesOF->property("Tag").toString());
            r.par = ui::LabelText(lblRefRangesOF);
            r.ageFrom = QString::number(*from, 'g', 15);
            r.ageTo = QString::number(*to, 'g', 15);
            r.sex = ui::ComboText(cmbSex);
            r.high = txtRHigh->toPlainText();
            r.low = txtRLow->toPlainText();
            r.eby = core::session().CurUser;
            r.ageIn = ui::ComboText(cmbAge);
            r.kit = ui::ComboText(cmbKIT);
            p.at(20);
            RangeStore::Insert(r);
            p.at(30);
            core::cEvent("Reference Values Saved " + r.par + " " + r.ageFrom + "  - " + r.ageTo + "  " + r.high);
            p.at(40);
            ui::MsgBox("Record is saved");
            FillGird();
        },
        false);
}

void ReferenceRanges::DeleteItem() {
    const int row = FGrid->Row();
    if (row < 1 || row > int(lines_.size())) return;  // no stored range to describe
    const ReferenceRange r = lines_[size_t(row - 1)];
    const QString item = r.par + " -  " + r.sex + " -  " + r.ageFrom + " -  " + r.ageTo + "   " + r.ageIn +
                         "  Value  " + "\n" + r.low + " -  " + r.high;
    if (!core::MsgDelete(item)) return;
    int line = 10;
    try {
        RangeStore::Delete(r.autoId);
        line = 20;
        core::cEvent("Ref Value Deleted : " + r.autoId.toString() + "  - " + item);
        line = 30;
        if (FGrid->Rows() > 2) {
            FGrid->RemoveItem(row);
            lines_.erase(lines_.begin() + (row - 1));
        } else {
            GridHead();
        }
    } catch (const rt::RuntimeError& e) {
        QString logged = e.description();
        core::SaveErrorLog(logged, "DeleteItem", QString::number(line), kForm);
        ui::MsgBox("Line No " + QString::number(line) + "  " + e.description() + " in procedure DeleteItem of Form " +
                   kForm);
    }
}

bool ReferenceRanges::eventFilter(QObject* obj, QEvent* ev) {
    if (obj == lblRefRangesOF && ev->type() == QEvent::MouseButtonPress) run([this] { FillGird(); });
    return ui::SecondGenForm::eventFilter(obj, ev);
}
