#include "lab/samples/SampleTaking.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <optional>

#include "core/services/ActivityLog.h"
#include "core/services/ErrorHandler.h"
#include "core/services/Lists.h"
#include "core/mainwindow/MenuRights.h"
#include "core/startup/Session.h"
#include "lab/TypedKeys.h"
#include "lab/definitions/KeyStepping.h"
#include "lab/samples/ReceptionWorksheet.h"
#include "lab/definitions/ValueListStore.h"
#include "platform/ui/Builders.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NumberBoxes.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/TypedNumber.h"

namespace {

constexpr const char* kForm = "frmSampleTaking";
using H = ui::FlexGrid;

// The columns of FGrid.
enum { ColSr, ColTest, ColRequire, ColDone, ColDisable, ColAlreadyDone, ColLine };

const QColor kSampled(192, 255, 192);  // light green: the sample is taken
const QColor kPending(255, 128, 128);  // light red

QLineEdit* box(QWidget* parent, const char* name, int width = 0) {
    QLineEdit* b = ui::lineBox(parent, name, width);
    b->setFont(QFont("Tahoma", 9));
    return b;
}

}  // namespace

SampleTaking::SampleTaking(QWidget* parent) : ui::SecondGenForm(parent) {
    setObjectName(kForm);
    setFrameSetting(ui::FrameSetting::Early);

    auto* outer = new QVBoxLayout(body());
    lblTitle = new QLabel("Phlebotomy", body());
    lblTitle->setObjectName("lblTitle");
    QFont tf("Tahoma", 16);
    tf.setBold(true);
    lblTitle->setFont(tf);
    lblTitle->setAlignment(Qt::AlignCenter);
    outer->addWidget(lblTitle);

    auto* fields = new QGridLayout();
    outer->addLayout(fields);
    auto label = [&](const char* text, int row, int col) { fields->addWidget(new QLabel(text, body()), row, col); };

    label("Bill No", 0, 0);
    txtBillNo = box(body(), "txtBillNo", 120);
    fields->addWidget(txtBillNo, 0, 1);
    auto* kind = new QHBoxLayout();
    Optoutdoor = new QRadioButton("Outdoor", body());
    Optoutdoor->setObjectName("Optoutdoor");
    OptIndor = new QRadioButton("Indoor", body());
    OptIndor->setObjectName("OptIndor");
    // No indoor source of tests is known, and an indoor save has no voucher line to mark.
    OptIndor->setEnabled(false);
    OptIndor->setToolTip("Indoor samples are not taken here");
    kind->addWidget(Optoutdoor);
    kind->addWidget(OptIndor);
    fields->addLayout(kind, 0, 2, 1, 2);
    label("Lab No", 0, 4);
    txtitemid = box(body(), "txtitemid", 100);
    fields->addWidget(txtitemid, 0, 5);

    label("Pat Name", 1, 0);
    txtPatName = box(body(), "txtPatName", 220);
    fields->addWidget(txtPatName, 1, 1);
    label("Age", 1, 2);
    txtPatAge = box(body(), "txtPatAge", 80);
    fields->addWidget(txtPatAge, 1, 3);
    txtSex = box(body(), "txtSex", 70);
    fields->addWidget(txtSex, 1, 4);
    label("Ward", 1, 5);
    CmbWards = new QComboBox(body());
    CmbWards->setObjectName("CmbWards");
    CmbWards->setMinimumWidth(200);
    fields->addWidget(CmbWards, 1, 6);

    txtPatInfo = new QPlainTextEdit(body());
    txtPatInfo->setObjectName("txtPatInfo");
    txtPatInfo->setFont(QFont("Tahoma", 9));
    txtPatInfo->setReadOnly(true);
    txtPatInfo->setMaximumHeight(64);
    fields->addWidget(txtPatInfo, 0, 7, 2, 1);
    fields->setColumnStretch(7, 1);

    outer->addWidget(makeGrid(), 1);
    FGrid->setFont(QFont("Arial Black", 8));
    connect(FGrid, &H::Click, this, [this] {
        core::Proc p("Fgrid_Click", kForm, core::OwnerKind::Form);
        p.run([this] { Fgrid_Click(); }, false);
    });

    auto* bottom = new QHBoxLayout();
    outer->addLayout(bottom);
    ui::AMButton* save = addNamedButton("cmdSAVE", "&Save", [this] { CmdSave_Click(); }, bottom);
    setSaveButton(save, "&Save", "&Update");
    addNamedButton("AMButton1", "&Clear", [this] { Clear(); }, bottom);
    addNamedButton("AMButton2", "&<<", [this] { Step(true); }, bottom);
    addNamedButton("AMButton3", ">&>", [this] { Step(false); }, bottom);
    addNamedButton("AMButton4", "Print", [this] { AMButton4_Click(); }, bottom);
    bottom->addStretch(1);

    pending_ = new lab::PendingList(body(), lab::PendingKind::Samples, kForm);
    pending_->button()->setFixedSize(36, 30);
    kind->addWidget(pending_->button());
    connect(pending_, &lab::PendingList::picked, this, [this](const QString& t) { PendingPicked(t); });

    // The reset tools of the built-in login.
    frmDelete = new QGroupBox(body());
    frmDelete->setObjectName("frmDelete");
    auto* reset = new QHBoxLayout(frmDelete);
    reset->addWidget(new QLabel("TKN NO", frmDelete));
    txtBillDel = box(frmDelete, "txtBillDel", 90);
    reset->addWidget(txtBillDel);
    for (auto [name, caption] : {std::pair{"Command1", "DELETE ALL WITH NEW LAB NO"},
                                 std::pair{"Command2", "REPORT NEW ENTERY  WITH SAME LAB NO"}}) {
        auto* b = new QPushButton(caption, frmDelete);
        b->setObjectName(name);
        const bool withSamples = QLatin1String(name) == QLatin1String("Command1");
        connect(b, &QPushButton::clicked, this, guarded([this, withSamples] { ResetLab(withSamples); }));
        reset->addWidget(b);
    }
    bottom->addWidget(frmDelete);

    onEnter(txtBillNo, [this] { txtBillNo_KeyPress(); });
    onEnter(txtitemid, [this] {
        // "1,000" is no number here: never laboratory number 1. It is refused naming the box; an empty
        // box does nothing.
        if (ui::NumberRefused(txtitemid, "Lab No", rt::kDoubleColumn, "Velkor")) return;
        if (!rt::IsTypedNumber(txtitemid->text())) return;
        FndNavMain(rt::TypedValue(txtitemid->text()));
    });
    connect(txtBillNo, &QLineEdit::textChanged, this, [this] { run([this] { txtBillNo_Change(); }); });
    connect(Optoutdoor, &QRadioButton::clicked, this, guarded([this] { ClearSub(); }));
    connect(OptIndor, &QRadioButton::clicked, this, guarded([this] { ClearSub(); }));

    GridHead();
    resize(1200, 700);
}

void SampleTaking::Form_Load() {
    setCaption("Phlebotomy");
    Clear();
}

void SampleTaking::Clear() {
    // A number that could not be read is reported and no proposal is shown.
    txtitemid->clear();
    run([this] { txtitemid->setText(QString::number(lab::ProposedLabNo())); });
    showSaveMode();
    ClearSub();
    txtitemid->setReadOnly(true);
    GridHead();
    pending_->hide();
    Optoutdoor->setChecked(true);
    OptIndor->setChecked(false);
    frmDelete->setVisible(core::IsBuiltInLogin(core::session().CurUser));
    core::FillCombo(this, "CmbWards", "str_clients", "CName", 0, " where Dsable= 0  and ClntType='Dept'");
}

void SampleTaking::ClearSub() {
    txtPatAge->clear();
    txtSex->clear();
    txtPatName->clear();
    txtBillNo->clear();  // its change handling empties the grid
    txtPatInfo->clear();
    patInfo_.clear();
    ui::setListIndex(CmbWards, -1);
}

void SampleTaking::GridHead() {
    FGrid->setHeadings({{"Sr #", 600, H::flexAlignCenterCenter},
                        {"Test", 3500, H::flexAlignLeftCenter},
                        {"Require", 5500, H::flexAlignLeftCenter},
                        {"Done", 1000, H::flexAlignCenterCenter},
                        {"Disable", 0, H::flexAlignLeftCenter},
                        {"AlreadyDone", 0, H::flexAlignLeftCenter},
                        {"Line", 0, H::flexAlignLeftCenter}});
    lines_.clear();
}

void SampleTaking::txtBillNo_KeyPress() {
    // A token that is no whole number ("TKN-1000", "1000,5") is refused naming the box.
    if (ui::NumberRefused(txtBillNo, "Bill No", rt::kIntColumn, "Velkor")) return;
    const std::optional<qint64> token = lab::TypedKey(txtBillNo->text());
    if (!token) return;
    FndPatDetail(Optoutdoor->isChecked() ? 1 : 0, *token);
}

void SampleTaking::txtBillNo_Change() {
    GridHead();
    txtPatInfo->clear();
    patInfo_.clear();
    txtPatAge->clear();
    txtSex->clear();
    txtPatName->clear();
}

void SampleTaking::FndPatDetail(int outdoor, qint64 token) {
    (void)outdoor;  // indoor tests would be looked up the same way
    core::Proc p("FndPatDetail", kForm, core::OwnerKind::Form);
    p.run(
        [&] {
            p.at(10);
            GridHead();
            token_ = token;
            p.at(20);
            const std::vector<lab::TokenLine> found = lab::TokenLines(token);
            p.at(30);
            for (const lab::TokenLine& l : found) {
                if (l.blocked) {
                    ui::MsgBox("Voucher is blocked by accounts dept.", ui::vbInformation, "Norvex");
                    return;
                }
                txtPatAge->setText(l.age + " " + l.ageUnit);
                txtSex->setText(l.sex);
                txtPatName->setText(l.name);
                patInfo_ = l.patientId + "\r\n" + l.name + " " + l.relation + " " + l.relative + " " + l.age + " " +
                           l.ageUnit + "\r\n" + l.sex;
                txtPatInfo->setPlainText(QString(patInfo_).replace("\r\n", "\n"));

                const bool sampled = l.sampleDone == 1;
                FGrid->AddItem(QStringList{QString::number(lines_.size() + 1), l.test, l.required, QString(),
                                           QString::number(l.sampleDone), sampled ? "1" : "0",
                                           QString::number(l.voucherLine)});
                lines_.push_back(l);
                const int row = FGrid->Rows() - 1;
                FGrid->setCellChecked(row, ColDone, true);
                FGrid->setCellBackColor(row, ColDone, sampled ? kSampled : kPending);
            }
        },
        false);
}

void SampleTaking::Fgrid_Click() {
    const int row = FGrid->Row();
    if (row < 1 || row > int(lines_.size())) return;
    if (lines_[size_t(row - 1)].sampleDone == 1) {
        ui::MsgBox("Sample is already done\nYou can no change", ui::vbInformation, "Velkor");
        return;
    }
    ToggleTick(row);
}

void SampleTaking::ToggleTick(int row) { FGrid->setCellChecked(row, ColDone, !FGrid->CellChecked(row, ColDone)); }

void SampleTaking::CmdSave_Click() {
    if (lines_.empty()) {
        ui::MsgBox("Nothing to save", ui::vbInformation, "Velkor");
        return;
    }
    const QString ward = ui::ComboText(CmbWards);
    if (ward.isEmpty()) {
        ui::MsgBox("Invalid Ward ", ui::vbCritical, "Norvex");
        CmbWards->setFocus();
        return;
    }
    if (saveButton()->text() != QLatin1String("&Save")) {
        ui::MsgBox("Can not Update", ui::vbCritical, "Norvex");
        return;
    }
    const core::Session& s = core::session();
    if (s.YearOpen == 0) {
        ui::MsgBox("Voucher Can not Save in " + s.CurFYear, ui::vbCritical, "Velkor");
        return;
    }

    lab::SampleHeader h;
    h.token = token_;
    h.patInfo = patInfo_;
    h.patName = txtPatName->text();
    h.age = txtPatAge->text();
    h.sex = txtSex->text();
    h.ward = ward;
    h.user = s.CurUser;
    h.time = lab::WorkstationTime();

    qint64 labNo = 0;
    bool saved = false;
    core::Proc p("CmdSave_Click", kForm, core::OwnerKind::Form);
    const bool ok = p.run([&] {
        p.at(10);
        lab::SampleBatch batch;  // the number, under a lock held until the commit
        labNo = batch.labNo();
        txtitemid->setText(QString::number(labNo));
        p.at(20);
        for (int row = 1; row < FGrid->Rows(); ++row) {
            const lab::TokenLine& l = lines_[size_t(row - 1)];
            if (!FGrid->CellChecked(row, ColDone) || l.sampleDone == 1) continue;
            saved = true;
            p.at(30);
            batch.add(h, {row, l.test, l.required, l.voucherLine});
        }
        p.at(40);
        batch.commit();
    });
    if (!ok || !saved) return;  // a slip of a number without tests is not printed

    ui::MsgBox(QString::number(labNo) + "\nRecord is Saved", ui::vbInformation, "VELKOR");
    core::cEvent("Saved Sample No - " + QString::number(labNo) + " Bill No " + QString::number(token_));
    Clear();
    if (ReceptionWorksheet* slip = ReceptionWorksheet::open()) slip->ShowRpt(double(labNo), -1);
}

void SampleTaking::PendingPicked(const QString& token) {
    txtBillNo->setText(token);
    txtBillNo_KeyPress();
    pending_->hide();
}

void SampleTaking::Step(bool back) {
    core::Proc p(back ? "AMButton2_Click" : "AMButton3_Click", kForm, core::OwnerKind::Form);
    p.run(
        [&] {
            // An empty box steps to the last (first) number and shows it, as -1 does.
            const QString shown = txtitemid->text().trimmed().isEmpty() ? QStringLiteral("-1") : txtitemid->text();
            const lab::KeyStep s = lab::StepKey({"lab_samples", "LabNo"}, shown,
                                                back ? lab::StepDirection::Back : lab::StepDirection::Forward);
            txtitemid->setText(QString::number(s.key, 'g', 15));
            if (s.load) FndNavMain(s.key);
        },
        false);
}

void SampleTaking::FndNavMain(double labNo) {
    ClearSub();
    core::Proc p("FndNavMain", kForm, core::OwnerKind::Form);
    p.runSilent([&] {
        for (const lab::SavedSample& r : lab::SavedSamples(labNo)) {
            txtitemid->setText(QString::number(r.labNo));
            txtBillNo->setText(r.token);  // a change of token empties the grid, as typing does
            txtPatInfo->setPlainText(QString(r.patInfo).replace("\r\n", "\n"));
            patInfo_ = r.patInfo;
            if (r.hasWard) ui::SetComboText(CmbWards, r.ward);
            const QString done = r.done;
            FGrid->AddItem(QStringList{QString::number(FGrid->Rows()), r.test, r.required, QString(), done, QString(),
                                       QString()});
            lab::TokenLine l;
            l.test = r.test;
            l.required = r.required;
            l.sampleDone = done.toInt();
            lines_.push_back(l);
            const int row = FGrid->Rows() - 1;
            FGrid->setCellChecked(row, ColDone, l.sampleDone == 1);
            FGrid->setCellBackColor(row, ColDone, l.sampleDone == 1 ? kSampled : kPending);
        }
    });
    showUpdateMode();
    txtitemid->setReadOnly(false);
}

void SampleTaking::AMButton4_Click() {
    // Nothing to show for an empty box; one that holds no number is refused naming it.
    if (ui::NumberRefused(txtitemid, "Lab No", rt::kDoubleColumn, "Velkor")) return;
    if (!rt::IsTypedNumber(txtitemid->text())) return;
    const double labNo = rt::TypedValue(txtitemid->text());
    ReceptionWorksheet* slip = ReceptionWorksheet::open();
    if (!slip) return;
    slip->ShowRpt(labNo, 0);
    slip->show();
    slip->raise();
    slip->activateWindow();
}

void SampleTaking::ResetLab(bool withSamples) {
    const std::optional<qint64> token = lab::TypedKey(txtBillDel->text());
    if (!token) {
        ui::MsgBox("Type the token number to reset", ui::vbExclamation, "Velkor");
        txtBillDel->setFocus();
        return;
    }
    core::Proc p("ResetLab", kForm, core::OwnerKind::Form);
    QStringList numbers;
    if (!p.run([&] { numbers = lab::ResetLab(*token, withSamples); })) return;
    for (const QString& n : numbers) core::cEvent("RESET LAB for " + n);
    core::cEvent("New Entery for " + QString::number(*token));
    ui::MsgBox("Record is  Updated", ui::vbOKOnly);
}
