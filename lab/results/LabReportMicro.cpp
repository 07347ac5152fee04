#include "lab/results/LabReportMicro.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

#include "core/services/ActivityLog.h"
#include "core/services/ErrorHandler.h"
#include "core/services/ErrorLog.h"
#include "core/mainwindow/MenuRights.h"
#include "core/services/PrintLogs.h"
#include "core/services/ServerTime.h"
#include "core/startup/Session.h"
#include "lab/results/CultureStore.h"
#include "lab/reports/LabReport.h"
#include "lab/definitions/MicroListStore.h"
#include "lab/results/ResultStore.h"
#include "lab/TypedKeys.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Builders.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NumberBoxes.h"

namespace {

constexpr const char* kForm = "frmLabReportMicro";
using H = ui::FlexGrid;

// Twips as pixels at the usual 15 twips a pixel.
constexpr int px(int twips) { return twips / 15; }
constexpr int kGridWidth = 4260, kGridHeight = 3870, kGridTop = 840;
constexpr int kRemarksTop = 4530, kRemarksHeight = 330;

QString idText(double v) { return QString::number(v, 'g', 15); }

// An organism's failure already told and logged: the save ends, rolled back.
struct OrganismFailed {};

void reportError(const QString& proc, int line, const rt::RuntimeError& e, const QString& form = kForm) {
    QString description = e.description();
    core::SaveErrorLog(description, proc, QString::number(line), form);
    ui::MsgBox("Line No " + QString::number(line) + "  " + description + " in procedure " + proc + " of Form " + form);
}

}  // namespace

LabReportMicro::LabReportMicro(QWidget* parent) : ui::FormBase(parent) {
    setObjectName(kForm);
    setCloseOnEsc(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 192, 128));
    setPalette(pal);

    auto* outer = new QVBoxLayout(this);
    lblTest = ui::bannerLabel(this, "lblTest", "Culture Report");
    outer->addWidget(lblTest);

    auto* top = new QHBoxLayout();
    outer->addLayout(top);
    auto* patient = new QGridLayout();
    top->addLayout(patient);
    auto label = [this](QGridLayout* g, const char* text, int row, int col) {
        g->addWidget(new QLabel(text, this), row, col);
    };
    label(patient, "Lab No", 0, 0);
    txtLabNo = ui::lineBox(this, "txtLabNo", 90);
    patient->addWidget(txtLabNo, 0, 1);
    label(patient, "ID", 0, 2);
    txtReportID = ui::lineBox(this, "txtReportID", 70);
    patient->addWidget(txtReportID, 0, 3);
    label(patient, "Patient ID", 1, 0);
    txtPatientID = ui::lineBox(this, "txtPatientID", 90);
    patient->addWidget(txtPatientID, 1, 1);
    label(patient, "Bill No", 1, 2);
    txtBillNo = ui::lineBox(this, "txtBillNo", 70);
    patient->addWidget(txtBillNo, 1, 3);
    txtIndoorOUT = ui::lineBox(this, "txtIndoorOUT", 60);
    patient->addWidget(txtIndoorOUT, 1, 4);
    label(patient, "Patient Info", 2, 0);
    txtPatientInfo = ui::lineBox(this, "txtPatientInfo", 260);
    patient->addWidget(txtPatientInfo, 2, 1, 1, 4);

    auto* entries = new QGridLayout();
    top->addSpacing(20);
    top->addLayout(entries, 1);
    label(entries, "Specimen", 0, 0);
    cmbSpecimen = ui::lineBox(this, "cmbSpecimen", 180);
    entries->addWidget(cmbSpecimen, 0, 1);
    label(entries, "Sp. Collected From", 0, 2);
    cmbSpecimenColledFrom = ui::lineBox(this, "cmbSpecimenColledFrom", 180);
    entries->addWidget(cmbSpecimenColledFrom, 0, 3);
    label(entries, "Culture Report", 1, 0);
    cmbCultureReport = ui::lineBox(this, "cmbCultureReport", 180);
    entries->addWidget(cmbCultureReport, 1, 1);
    label(entries, "Gram Stain", 1, 2);
    cmbGramStain = ui::lineBox(this, "cmbGramStain", 180);
    entries->addWidget(cmbGramStain, 1, 3);
    label(entries, "ZN Stain", 2, 0);
    cmbZNStain = ui::lineBox(this, "cmbZNStain", 180);
    entries->addWidget(cmbZNStain, 2, 1);
    label(entries, "Smear for AFB", 2, 2);
    cmbSputumAFB = ui::lineBox(this, "cmbSputumAFB", 180);
    entries->addWidget(cmbSputumAFB, 2, 3);
    chkDept = new QCheckBox("Show Dept", this);
    chkDept->setObjectName("chkDept");
    entries->addWidget(chkDept, 0, 4);

    // The organisms' frame places its children as the grids were drawn, so the remarks box can grow
    // over the grids while it is edited.
    Frame1 = new QFrame(this);
    Frame1->setObjectName("Frame1");
    Frame1->setFrameShape(QFrame::StyledPanel);
    Frame1->setAutoFillBackground(true);
    QPalette white = Frame1->palette();
    white.setColor(QPalette::Window, Qt::white);
    Frame1->setPalette(white);
    const int colWidth = px(kGridWidth) + 6;
    Frame1->setFixedSize(4 * colWidth + 6, px(kRemarksTop + kRemarksHeight) + 8);
    for (int i = 0; i < 4; ++i) {
        const int x = 6 + i * colWidth;
        auto* l = new QLabel(QString("Organism %1").arg(i + 1), Frame1);
        l->move(x, 4);
        cmbOrg[i] = new QComboBox(Frame1);
        cmbOrg[i]->setObjectName(QString("cmbOrg%1").arg(i + 1));
        cmbOrg[i]->setEditable(true);
        cmbOrg[i]->setInsertPolicy(QComboBox::NoInsert);
        cmbOrg[i]->lineEdit()->setMaxLength(50);  // O1 to O4 hold 50 characters: longer would be refused
        cmbOrg[i]->setGeometry(x, 22, px(kGridWidth), 24);
        FAb[i] = makeGrid(QString("FAb%1").arg(i + 1), Frame1);
        FAb[i]->setGeometry(x, px(kGridTop), px(kGridWidth), px(kGridHeight));
        connect(FAb[i], &H::Click, this, [this, i] { FAb_Click(i); });
    }
    txtRemarksTest = new QPlainTextEdit(Frame1);
    txtRemarksTest->setObjectName("txtRemarksTest");
    txtRemarksTest->installEventFilter(this);
    SizeRemarks(false);
    auto* frameRow = new QHBoxLayout();
    frameRow->addWidget(Frame1);
    frameRow->addStretch(1);
    outer->addLayout(frameRow);

    auto* buttons = new QHBoxLayout();
    outer->addLayout(buttons);
    buttons->addStretch(1);
    CmdSave = new QPushButton("&Save", this);
    CmdSave->setObjectName("CmdSave");
    AMButton1 = new QPushButton("&View", this);
    AMButton1->setObjectName("AMButton1");
    AMButton5 = new QPushButton("&Print", this);
    AMButton5->setObjectName("AMButton5");
    for (QPushButton* b : {CmdSave, AMButton1, AMButton5}) buttons->addWidget(b);
    outer->addStretch(1);
    connect(CmdSave, &QPushButton::clicked, this, [this] { CmdSave_Click(); });
    connect(AMButton1, &QPushButton::clicked, this, [this] { AMButton1_Click(); });
    connect(AMButton5, &QPushButton::clicked, this, [this] { AMButton5_Click(); });
    AntiBioGridHead();
}

bool LabReportMicro::eventFilter(QObject* obj, QEvent* ev) {
    if (obj == txtRemarksTest) {
        if (ev->type() == QEvent::FocusIn) SizeRemarks(true);
        else if (ev->type() == QEvent::FocusOut) SizeRemarks(false);
    }
    return ui::FormBase::eventFilter(obj, ev);
}

void LabReportMicro::SizeRemarks(bool editing) {
    const QRect g = FAb[0]->geometry();
    const int width = FAb[3]->geometry().right() - g.left() + 1;
    if (editing) txtRemarksTest->setGeometry(g.left(), px(kGridTop), width, g.height());
    else txtRemarksTest->setGeometry(g.left(), px(kRemarksTop), width, px(kRemarksHeight));
    txtRemarksTest->raise();
}

void LabReportMicro::Form_Load() {
    ClearMicro();
    for (int i = 0; i < 4; ++i) LoadAntiBio(i);
}

void LabReportMicro::Form_Unload(int& Cancel) {
    (void)Cancel;
    if (auto* entry = qobject_cast<ui::FormBase*>(ui::FormRegistry::instance("frmLabReport"))) entry->Clear();
}

void LabReportMicro::ClearMicro() {
    LoadOrgansim();
    AntiBioGridHead();
    for (QLineEdit* b : {cmbZNStain, cmbGramStain, cmbSputumAFB, cmbSpecimen, cmbSpecimenColledFrom, cmbCultureReport})
        b->clear();
    txtRemarksTest->clear();
    chkDept->setChecked(false);
}

void LabReportMicro::LoadOrgansim() {
    int line = 10;
    try {
        for (QComboBox* c : cmbOrg) c->clear();
        line = 20;
        const QStringList names = lab::OrganismNamesInUse();
        line = 30;
        for (QComboBox* c : cmbOrg) ui::AddItems(c, names);
        for (QComboBox* c : cmbOrg) {
            c->setCurrentIndex(-1);
            c->setEditText(QString());
        }
    } catch (const rt::RuntimeError& e) {
        reportError("LoadOrgansim", line, e);
    } catch (const std::exception& e) {
        reportError("LoadOrgansim", line, rt::RuntimeError(-1, QString::fromLocal8Bit(e.what())));
    }
}

void LabReportMicro::AntiBioGridHead() {
    for (int i = 0; i < 4; ++i) {
        FAb[i]->setHeadings({{"Sr #", 600, H::flexAlignCenterCenter},
                             {"AntiBiotics", 2600, H::flexAlignLeftCenter},
                             {"S.R ", 600, H::flexAlignCenterCenter}});
        lines_[i].clear();
    }
}

void LabReportMicro::LoadAntiBio(int grid) {
    ui::FlexGrid* g = FAb[grid];
    g->setHeadings({{"Sr #", 600, H::flexAlignCenterCenter},
                    {"AntiBiotics", 2600, H::flexAlignLeftCenter},
                    {"S.R ", 600, H::flexAlignCenterCenter}});
    lines_[grid].clear();
    // Every antibiotic in use, once per organism it is defined under: the grids are not filtered.
    for (const lab::Antibiotic& a : lab::AntibioticsInUse({})) {
        g->AddItem(QStringList{QString::number(g->Rows()), a.name, QString()});
        lines_[grid].push_back({a.name, QString()});
    }
}

void LabReportMicro::setEntry(int grid, int line, const QString& entry) {
    lines_[grid][size_t(line)].entry = entry;
    FAb[grid]->setTextMatrix(line + 1, 2, entry);
}

void LabReportMicro::FAb_Click(int grid) {
    const int row = FAb[grid]->Row();
    if (row < 1 || row > int(lines_[grid].size())) return;
    const QString& now = lines_[grid][size_t(row - 1)].entry;
    QString next;
    if (now.isEmpty()) next = "S";
    else if (now == "S") next = "R";
    else if (now == "R") next = "I";
    setEntry(grid, row - 1, next);
}

void LabReportMicro::PutAntiSR(int grid, const QString& antibiotic, const QString& entry) {
    for (size_t i = 0; i < lines_[grid].size(); ++i)
        if (lines_[grid][i].antibiotic.toUpper() == antibiotic.toUpper()) setEntry(grid, int(i), entry);
}

void LabReportMicro::setTest(const QString& test) {
    lblTest->setText(test);
    lblTest_Change();
}

void LabReportMicro::lblTest_Change() {
    chkDept->setChecked(false);
    chkDept->setVisible(ui::LabelText(lblTest) == "Infection Control Program" ||
                        core::IsBuiltInLogin(core::session().CurUser));
}

void LabReportMicro::clearCulture() {
    for (QLineEdit* b : {cmbZNStain, cmbGramStain, cmbSputumAFB, cmbSpecimen, cmbSpecimenColledFrom, cmbCultureReport})
        b->clear();
    txtRemarksTest->clear();
    for (QComboBox* c : cmbOrg) {
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    for (int g = 0; g < 4; ++g)
        for (size_t i = 0; i < lines_[g].size(); ++i) setEntry(g, int(i), QString());
    reportId_ = 0;
    newReport_ = false;
}

void LabReportMicro::LoadMicro(const HandOff& h, const std::function<void(const QString&)>& setEntryReportId) {
    int line = 10;
    try {
        auto* f = qobject_cast<LabReportMicro*>(ui::FormRegistry::instance(kForm));
        if (!f) {
            f = qobject_cast<LabReportMicro*>(ui::FormRegistry::open(kForm));
            if (!f) throw rt::RuntimeError(-1, "The culture report form is not there");
        }
        line = 20;
        for (QLineEdit* b : {f->txtLabNo, f->txtPatientID, f->txtBillNo, f->txtIndoorOUT, f->txtPatientInfo, f->txtReportID})
            b->clear();
        f->lblTest->clear();
        // One patient's culture never stays on the form for the next test.
        f->clearCulture();
        line = 30;
        std::optional<double> saved;
        const std::optional<qint64> billNo = lab::TypedKey(h.billNo);
        if (h.reported && billNo) {
            saved = lab::ResultStore::ReportOf(*billNo, h.test);
            if (saved && setEntryReportId) setEntryReportId(idText(*saved));
        }
        line = 40;
        f->txtLabNo->setText(h.labNo);
        f->txtPatientID->setText(h.patientId);
        f->txtBillNo->setText(h.billNo);
        f->txtIndoorOUT->setText(h.indoorOut);
        f->txtPatientInfo->setText(h.patientInfo);
        f->txtReportID->setText(saved ? idText(*saved) : QString());
        line = 50;
        f->CmdSave->setVisible(!h.approved);
        f->setTest(h.test);
        line = 60;
        if (saved) f->FndPrvReport(*saved);
        line = 70;
        ui::FormRegistry::open(kForm);
    } catch (const rt::RuntimeError& e) {
        reportError("LoadMicro", line, e, "frmLabReport");
    } catch (const std::exception& e) {
        reportError("LoadMicro", line, rt::RuntimeError(-1, QString::fromLocal8Bit(e.what())), "frmLabReport");
    }
}

void LabReportMicro::FndPrvReport(double reportId) {
    int line = 10;
    try {
        const lab::SavedCulture c = lab::CultureStore::Load(reportId);
        line = 20;
        for (const auto& [organNo, orgType] : c.organisms)
            if (organNo >= 1 && organNo <= 4 && !orgType.isEmpty()) cmbOrg[organNo - 1]->setEditText(orgType);
        line = 30;
        for (const lab::CultureLine& l : c.lines) {
            newReport_ = false;
            cmbSpecimen->setText(l.specimen);
            cmbCultureReport->setText(l.cultureReport);
            cmbSpecimenColledFrom->setText(l.collectedFrom);
            cmbGramStain->setText(l.gramStain);
            cmbZNStain->setText(l.znStain);
            cmbSputumAFB->setText(l.sputumAfb);
            txtRemarksTest->setPlainText(l.remarks);
            if (l.organNo >= 1 && l.organNo <= 4) PutAntiSR(l.organNo - 1, l.antibiotic, l.entry);
        }
    } catch (const rt::RuntimeError& e) {
        reportError("FndPrvReport", line, e);
    } catch (const std::exception& e) {
        reportError("FndPrvReport", line, rt::RuntimeError(-1, QString::fromLocal8Bit(e.what())));
    }
}

void LabReportMicro::CmdSave_Click() {
    if (cmbCultureReport->text().isEmpty() && cmbGramStain->text().isEmpty() && cmbSpecimen->text().isEmpty() &&
        cmbZNStain->text().isEmpty() && cmbSputumAFB->text().isEmpty()) {
        ui::MsgBox("Noting to save", ui::vbInformation, "Norvex");
        return;
    }
    // The numbers the report is written and looked up under, whole as their INT columns keep them.
    if (!ui::SavedNumber(txtLabNo, "Lab No", rt::kIntColumn)) return;
    if (!ui::SavedNumber(txtBillNo, "Bill No", rt::kIntColumn)) return;
    if (!ui::SavedNumber(txtPatientID, "Patient ID", rt::kIntColumn)) return;
    int line = 10;
    try {
        {
            // Under the report numbers' lock from the look-up to the commit: two workstations saving
            // new reports never take one id.
            lab::CultureSave save;
            line = 20;
            const std::optional<double> saved = lab::CultureStore::ReportOf(txtLabNo->text(), ui::LabelText(lblTest));
            if (saved) {
                reportId_ = *saved;
                newReport_ = false;
            } else {
                reportId_ = save.nextReportId();
                newReport_ = true;
            }
            line = 30;
            if (!newReport_) save.deleteLines(reportId_);
            line = 40;
            if (!save.headerExists(reportId_)) {
                lab::CultureHeader hd;
                hd.reportId = reportId_;
                hd.labNo = txtLabNo->text();
                hd.billNo = txtBillNo->text();
                hd.inOutDoor = txtIndoorOUT->text();
                hd.patientId = txtPatientID->text();
                hd.patientInfo = txtPatientInfo->text();
                hd.eby = core::session().CurUser;
                hd.edate = core::FndServerTime(QString());
                save.insertHeader(hd);
            }
            line = 50;
            bool any = false;
            for (int g = 0; g < 4 && !any; ++g)
                for (const AbLine& l : lines_[g])
                    if (!l.entry.trimmed().isEmpty()) {
                        any = true;
                        break;
                    }
            line = 60;
            if (!any) {
                SaveOrgansim(save, reportId_, 0, ui::ComboText(cmbOrg[0]), 0);
            } else {
                for (int g = 0; g < 4; ++g) SaveOrgansim(save, reportId_, g + 1, ui::ComboText(cmbOrg[g]), g);
            }
            line = 70;
            save.markReported(txtBillNo->text(), ui::LabelText(lblTest), core::session().CurUser,
                              core::FndServerTime(QString()));
            line = 80;
            save.commit();
        }
        line = 90;
        txtReportID->setText(idText(reportId_));
        core::cEvent("Lab Report  Saved - Culter PAT ID " + txtPatientID->text() + " Bill No " + txtBillNo->text() +
                     "  LAB NO  " + txtLabNo->text() + " Report id " + idText(reportId_));
        ui::MsgBox("Record is Saved", ui::vbInformation, "VELKOR");
    } catch (const OrganismFailed&) {
        // told and logged where it failed; the save was rolled back there
    } catch (const rt::RuntimeError& e) {
        reportError("CmdSave_Click", line, e);
    } catch (const std::exception& e) {
        reportError("CmdSave_Click", line, rt::RuntimeError(-1, QString::fromLocal8Bit(e.what())));
    }
}

void LabReportMicro::SaveOrgansim(lab::CultureSave& save, double reportId, int organNo, const QString& organism,
                                  int grid) {
    int line = 10;
    try {
        lab::CultureEntries e;
        e.test = ui::LabelText(lblTest);
        e.specimen = cmbSpecimen->text();
        e.collectedFrom = cmbSpecimenColledFrom->text();
        e.cultureReport = cmbCultureReport->text();
        e.gramStain = cmbGramStain->text();
        e.znStain = cmbZNStain->text();
        e.sputumAfb = cmbSputumAFB->text();
        for (QComboBox* c : cmbOrg) e.organisms << ui::ComboText(c);
        e.remarks = txtRemarksTest->toPlainText();
        line = 20;
        const double testId = lab::CultureStore::TestIdOf(e.test);
        line = 30;
        std::vector<lab::CultureSensitivity> rows;
        for (const AbLine& l : lines_[grid])
            if (!l.entry.trimmed().isEmpty()) rows.push_back({organNo, organism, l.antibiotic, l.entry});
        line = 40;
        if (!rows.empty()) save.insertLines(reportId, testId, e, rows);
        else if (organNo == 0) save.insertPlainLine(reportId, testId, e);
    } catch (const rt::RuntimeError& e) {
        // The whole save goes: no report is left without this organism's rows.
        save.rollback();
        reportError("SaveOrgansim", line, e);
        throw OrganismFailed{};
    } catch (const std::exception& e) {
        save.rollback();
        reportError("SaveOrgansim", line, rt::RuntimeError(-1, QString::fromLocal8Bit(e.what())));
        throw OrganismFailed{};
    }
}

void LabReportMicro::AMButton1_Click() {
    core::Proc p("AMButton1_Click", kForm, core::OwnerKind::Form);
    p.run([&] {
        LabReport::ShowRpt(0, lab::KeyOrNone(txtReportID->text()), 0, 0, 0, "Micro", -1, chkDept->isChecked() ? -1 : 0);
    }, false);
}

void LabReportMicro::AMButton5_Click() {
    core::Proc p("AMButton5_Click", kForm, core::OwnerKind::Form);
    p.run([&] {
        p.at(10);
        // What the log keeps is read before the print, so a refused box leaves nothing printed.
        const std::optional<double> labNo = lab::PrintedNumber(txtLabNo, "Lab No");
        if (!labNo) return;
        const std::optional<double> patient = lab::PrintedNumber(txtPatientID, "Patient ID");
        if (!patient) return;
        const std::optional<double> bill = lab::PrintedNumber(txtBillNo, "Bill No");
        if (!bill) return;
        const double id = lab::KeyOrNone(txtReportID->text());
        // Only a copy that went out is stamped and logged.
        if (!LabReport::ShowRpt(0, id, 0, 0, -1, "Micro", 0, 0)) return;
        p.at(20);
        lab::CultureStore::MarkPrinted(txtLabNo->text(), ui::LabelText(lblTest), core::session().CurUser,
                                       core::FndServerTime(QString()));
        p.at(30);
        core::LogPrinting(id, *labNo, *patient, *bill, txtPatientInfo->text(), ui::LabelText(lblTest), QString());
        core::cEvent("Lab Report Print " + idText(id));
    }, false);
}
