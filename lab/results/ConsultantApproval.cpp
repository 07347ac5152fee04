#include "lab/results/ConsultantApproval.h"

#include <QComboBox>
#include <QLocale>
#include <QEvent>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "core/services/ActivityLog.h"
#include "core/services/ErrorHandler.h"
#include "core/services/Lists.h"
#include "core/services/Lookups.h"
#include "core/mainwindow/MenuCommands.h"
#include "core/services/ServerTime.h"
#include "core/startup/Session.h"
#include "lab/reports/LabReportStore.h"
#include "lab/results/ResultEntry.h"
#include "lab/TypedKeys.h"
#include "platform/report/Viewer.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/GridFit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"

namespace {
constexpr const char* kForm = "frmLabReportApp";
constexpr const char* kTitle = "Norvex";
using H = ui::FlexGrid;

void inform(const QString& text) { ui::MsgBox(text, ui::vbInformation, kTitle); }

// The numeric value of a selection label, 0 when it holds none.
double valueOf(const QLabel* l) { return rt::Val(l->text()); }
}  // namespace

ConsultantApproval::ConsultantApproval(QWidget* parent) : ui::SecondGenForm(parent) {
    setObjectName(kForm);
    auto* top = new QVBoxLayout(body());
    top->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout();
    top->addLayout(row);

    auto* left = new QVBoxLayout();
    row->addLayout(left, 1);
    Label1 = new QLabel("CONSULTANT APPROVAL", body());
    Label1->setObjectName("Label1");
    QFont f("Arial");
    f.setPointSize(18);
    f.setBold(true);
    Label1->setFont(f);
    Label1->setStyleSheet("color: red;");
    left->addWidget(Label1);
    auto* search = new QHBoxLayout();
    left->addLayout(search);
    Label7 = new QLabel("Lab No", body());
    Label7->setObjectName("Label7");
    search->addWidget(Label7);
    txtLabNo = new ui::TextBox(body());
    txtLabNo->setObjectName("txtLabNo");
    search->addWidget(txtLabNo);
    CmbTestGroup = new QComboBox(body());
    CmbTestGroup->setObjectName("CmbTestGroup");
    CmbTestGroup->setMinimumWidth(220);
    search->addWidget(CmbTestGroup);
    cmdSearch = new QPushButton(body());
    cmdSearch->setObjectName("cmdSearch");
    cmdSearch->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    cmdSearch->setToolTip("Search");
    search->addWidget(cmdSearch);
    search->addStretch(1);

    auto* selected = new QGroupBox("Selected", body());
    selected->setObjectName("Frame1");
    auto* grid = new QGridLayout(selected);
    const char* captions[] = {"Lab No :", "Service :", "Report ID :"};
    QLabel** labels[] = {&lblLabNo, &lblService, &lblReportID};
    const char* names[] = {"lblLabNo", "lblService", "lblReportID"};
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(new QLabel(captions[i], selected), i, 0);
        *labels[i] = new QLabel(selected);
        (*labels[i])->setObjectName(names[i]);
        (*labels[i])->setMinimumWidth(180);
        grid->addWidget(*labels[i], i, 1);
    }
    auto* selButtons = new QVBoxLayout();
    grid->addLayout(selButtons, 0, 2, 3, 1);
    addButton(6, "Edit", selButtons);
    addButton(1, "Approved", selButtons);
    row->addWidget(selected);
    auto* exitCol = new QVBoxLayout();
    row->addLayout(exitCol);
    addButton(2, "EXIT", exitCol);
    exitCol->addStretch(1);

    // The list a few rows high, the preview the rest: a consultant reads the report, not the list.
    top->addWidget(makeGrid(), 1);
    FGrid->setMinimumHeight(110);
    FGrid->setMaximumHeight(200);
    CRViewer1 = new report::ReportViewer(body());
    CRViewer1->setObjectName("CRViewer1");
    CRViewer1->setMinimumHeight(380);
    top->addWidget(CRViewer1, 3);

    connect(cmdSearch, &QPushButton::clicked, this, [this] { FillGird(); });
    connect(FGrid, &H::DblClick, this, [this] { FGrid_DblClick(); });
    onEnter(txtLabNo, [this] { txtLabNo_KeyPress(13); });
    txtLabNo->installEventFilter(this);
    setKeyPreview(true);
    GridHead();
    resize(1000, 650);
}

ConsultantApproval::~ConsultantApproval() { CRViewer1->setReportSource(nullptr); }

void ConsultantApproval::Form_Load() {
    setCaption(QString());
    Clear();
    CenterForm();
    SetScheme();
    setKeyPreview(true);
}

void ConsultantApproval::Clear() {
    txtLabNo->clear();
    ClearSub();
    core::FillCombo(this, "CmbTestGroup", "lab_grptst", "ItemType", 0, " where GroupType ='Test Group'", false);
    CmbTestGroup->addItem(QString());
}

void ConsultantApproval::ClearSub() {
    core::Proc p("ClearSub", kForm, core::OwnerKind::Form);
    p.runShort([&] {
        lblLabNo->clear();
        lblService->clear();
        lblReportID->clear();
        GridHead();
    });
}

void ConsultantApproval::GridHead() {
    lines_.clear();
    FGrid->setHeadings({{"Sr #", 500, H::flexAlignCenterCenter},
                        {"LabNo", 1500, H::flexAlignLeftCenter},
                        {"Service", 3000, H::flexAlignLeftCenter},
                        {"Reported By", 1500, H::flexAlignLeftTop},
                        {"ReportDate", 1000, H::flexAlignLeftTop},
                        {"Micro", 0, H::flexAlignLeftTop},
                        {"Appr By", 1500, H::flexAlignLeftTop},
                        {"Appr Date", 1000, H::flexAlignLeftTop}});
    // The dates as the list writes them (lab::ApprovalStore).
    for (int col : {4, 7})
        ui::fitDateColumn(FGrid, col, [](const QDateTime& t) { return QLocale::c().toString(t.date(), "dd-MMM-yy"); });
}

// Every key empties the selection and the list before it reaches the box; Enter searches.
void ConsultantApproval::txtLabNo_KeyPress(int KeyAscii) {
    ClearSub();
    if (KeyAscii == 13) FillGird();
}

bool ConsultantApproval::eventFilter(QObject* obj, QEvent* ev) {
    if (obj == txtLabNo && ev->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(ev);
        const int key = ke->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Escape && !ke->text().isEmpty())
            run([&] { txtLabNo_KeyPress(ke->text().at(0).unicode()); });
    }
    return ui::SecondGenForm::eventFilter(obj, ev);
}

void ConsultantApproval::addRow(int number, const lab::ReportedTest& t) {
    lines_.push_back({number, t});
    FGrid->AddItem(QStringList{QString::number(number), t.labNo, t.service, t.reportBy, t.reportDate, t.microTest,
                               t.apprBy, t.apprDate});
}

void ConsultantApproval::FillGird() {
    core::Proc p("FillGird", kForm, core::OwnerKind::Form);
    p.run(
        [&] {
            p.at(10);
            GridHead();
            const QString typed = txtLabNo->text().trimmed();
            std::optional<qint64> labNo;
            if (!typed.isEmpty()) {
                labNo = lab::TypedKey(typed);
                if (!labNo) {
                    inform("Invalid Lab No");
                    return;
                }
            }
            p.at(20);
            const std::vector<lab::ReportedTest> tests = lab::ReportedTests(ui::ComboText(CmbTestGroup), labNo);
            p.at(30);
            int number = 0;
            for (const lab::ReportedTest& t : tests) addRow(++number, t);
        },
        false);
}

void ConsultantApproval::FGrid_DblClick() {
    core::Proc p("FGrid_DblClick", kForm, core::OwnerKind::Form);
    p.run(
        [&] {
            p.at(10);
            lblLabNo->clear();
            lblService->clear();
            lblReportID->clear();
            const int r = FGrid->Row();
            if (r < 1 || r > int(lines_.size())) return;
            const lab::ReportedTest& t = lines_[size_t(r - 1)].test;
            p.at(20);
            lblLabNo->setText(t.labNo);
            lblService->setText(t.service);
            const bool culture = rt::Val(t.microTest) == 1;
            if (!t.apprBy.isEmpty()) {
                inform("Report is already approved by " + t.apprBy);
                return;
            }
            p.at(30);
            lblReportID->setText(lab::ReportIdOf(qint64(rt::Val(t.labNo)), t.service));
            const double reportId = valueOf(lblReportID);
            if (culture) {
                p.at(40);
                if (reportId != 0 && lab::OrganCount(reportId) > 0) lab::UpdateOrganColumns(reportId);
                p.at(50);
                ShowRpt(0, reportId, 0, 0, "Micro", -1);
            } else {
                p.at(60);
                ShowRpt(0, reportId, 0, 0, "", -1);
            }
        },
        false);
}

void ConsultantApproval::SaveValues() {
    core::Proc p("SaveValues", kForm, core::OwnerKind::Form);
    p.run(
        [&] {
            p.at(10);
            if (valueOf(lblLabNo) == 0) {
                inform("Invalid Lab No");
                return;
            }
            if (valueOf(lblReportID) == 0) {
                inform("Invalid Report No");
                return;
            }
            const QString labText = ui::LabelText(lblLabNo), test = ui::LabelText(lblService),
                          reportText = ui::LabelText(lblReportID);
            const qint64 labNo = qint64(valueOf(lblLabNo));
            p.at(20);
            const lab::Approval a = lab::ApproveTest(labNo, test, core::session().CurUser, core::FndServerTime(""));
            if (a.stamped == 0) {
                inform("Report is already approved by " + a.approver);
                return;
            }
            p.at(30);
            core::cEvent("Consultant Approved LB # " + labText + " SRV " + test + " Report ID : " + reportText);
            p.at(40);
            // The approved test's rows leave the list, wherever a search since the double-click put them.
            for (int r = int(lines_.size()); r >= 1; --r) {
                const lab::ReportedTest& t = lines_[size_t(r - 1)].test;
                if (rt::Val(t.labNo) != double(labNo) || t.service.compare(test, Qt::CaseInsensitive) != 0) continue;
                if (FGrid->Rows() == 2) {
                    GridHead();
                    break;
                }
                FGrid->RemoveItem(r);
                lines_.erase(lines_.begin() + (r - 1));
            }
            inform("Record is updated");
        },
        false);
}

void ConsultantApproval::AMButton_Click(int Index) {
    core::Proc p("AMButton_Click", kForm, core::OwnerKind::Form);
    p.run(
        [&] {
            if (Index == 1) {
                SaveValues();
                lblLabNo->clear();
                lblReportID->clear();
                lblService->clear();
            } else if (Index == 2) {
                Unload();
            } else if (Index == 6) {
                Edit();
            }
        },
        false);
}

// "Edit" needs a test with a saved report, as a double-click on an unapproved test leaves it.
void ConsultantApproval::Edit() {
    if (valueOf(lblReportID) == 0 || valueOf(lblLabNo) == 0 || ui::LabelText(lblService).isEmpty()) {
        inform("Invalid Report No");
        return;
    }
    HandToResultEntry(ui::LabelText(lblReportID), ui::LabelText(lblLabNo), ui::LabelText(lblService));
}

// The hand-over to the one result entry form, loaded without being shown when it is not open: its
// report id and laboratory number, Enter in the laboratory number box, its sheet's tag the test, the
// reopen of the report of that test, then shown in front, ready for update.
void ConsultantApproval::HandToResultEntry(const QString& reportId, const QString& labNo, const QString& test) {
    auto* entry = qobject_cast<ResultEntry*>(ui::FormRegistry::instance("frmLabReport"));
    if (!entry) entry = qobject_cast<ResultEntry*>(ui::FormRegistry::load("frmLabReport"));
    if (!entry) throw rt::RuntimeError(-1, core::formNotAvailableText(core::formCaption("frmLabReport")));
    entry->setReportIdText(reportId);
    entry->setLabNoText(labNo);
    int key = 13;
    entry->txtLabNo_KeyPress(key);
    entry->setSheetTag(test);
    entry->FndNavMain(rt::Val(reportId), test);
    ui::FormRegistry::open("frmLabReport");
    entry->setCanUpdate(true);
    entry->raise();
    entry->activateWindow();
    // The sheet in front, ready for the correction, as when the form is opened from its menu.
    entry->focusSheet();
}

lab::LabReportShow& ConsultantApproval::state() {
    static lab::LabReportShow s({kForm, false});
    return s;
}

void ConsultantApproval::ShowRpt(double billNo, double reportId, double patientId, int printFlag,
                                 const QString& department, int includeUnapproved) {
    lab::LabReportRequest r;
    r.billNo = billNo;
    r.reportId = reportId;
    r.patientId = patientId;
    r.printFlag = printFlag;
    r.department = department;
    r.includeUnapproved = includeUnapproved;
    state().show(r, [this] { return CRViewer1; }, [this] { Unload(); });
}
