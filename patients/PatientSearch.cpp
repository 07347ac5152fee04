#include "patients/PatientSearch.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QStyle>
#include <QVBoxLayout>

#include "core/mainwindow/MainWindow.h"
#include "core/mainwindow/MenuCommands.h"
#include "lab/reports/LabReportLink.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"

namespace {

const QString kForm = QStringLiteral("frmPatientSearch");

ui::TextBox* textBox(QWidget* parent, const char* name) {
    auto* t = new ui::TextBox(parent);
    t->setObjectName(name);
    return t;
}

ui::DateBox* dateBox(QWidget* parent, const char* name) {
    auto* d = new ui::DateBox(parent);
    d->setObjectName(name);
    d->setCustomFormat("dd-MMM-yyyy");
    d->setMinimumWidth(120);
    return d;
}

QString shown(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

// The "Report Printing" item of the laboratory menu, enabled by the login's rights.
bool mayViewReports() {
    MainWindow* main = MainWindow::instance();
    QAction* item = main ? core::menuItem(main, "RptLabReportPrinting") : nullptr;
    return item && item->isEnabled();
}

}  // namespace

PatientSearch::PatientSearch(QWidget* parent) : ui::SecondGenForm(parent) {
    setObjectName(kForm);
    QWidget* b = body();
    auto* outer = new QVBoxLayout(b);
    outer->setContentsMargins(8, 4, 8, 4);

    auto* title = new QLabel("PATIENT SEARCH", b);
    title->setObjectName("lblTitle");
    title->setAlignment(Qt::AlignCenter);
    QFont tf = title->font();
    tf.setPointSize(tf.pointSize() + 8);
    tf.setBold(true);
    title->setFont(tf);
    outer->addWidget(title);

    auto* g = new QGridLayout;
    g->setHorizontalSpacing(8);
    txtPatientName = textBox(b, "txtPatientName");
    txtPatientName->setMinimumWidth(260);
    txtMRI = textBox(b, "txtMRI");
    txtPhone = textBox(b, "txtPhone");
    txtLabNo = textBox(b, "txtLabNo");
    txtTokenNo = textBox(b, "txtTokenNo");
    DtpFrom = dateBox(b, "DtpFrom");
    DtpTo = dateBox(b, "DtpTo");
    g->addWidget(new QLabel("Patient Name", b), 0, 0);
    g->addWidget(txtPatientName, 0, 1, 1, 3);
    g->addWidget(new QLabel("MRI #", b), 0, 4);
    g->addWidget(txtMRI, 0, 5);
    g->addWidget(new QLabel("Phone", b), 0, 6);
    g->addWidget(txtPhone, 0, 7);
    g->addWidget(new QLabel("Lab No", b), 1, 0);
    g->addWidget(txtLabNo, 1, 1);
    g->addWidget(new QLabel("Token No", b), 1, 2);
    g->addWidget(txtTokenNo, 1, 3);
    g->addWidget(DtpFrom, 1, 5);
    g->addWidget(new QLabel("To", b), 1, 6);
    g->addWidget(DtpTo, 1, 7);
    auto* buttons = new QHBoxLayout;
    cmdSearch = addNamedButton("cmdSearch", QString(), [this] { cmdSearch_Click(); }, buttons);
    cmdSearch->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    cmdSearch->setIconSize(QSize(24, 24));
    cmdSearch->setToolTip("Search");
    addButton(2, "EXIT", buttons);
    g->addLayout(buttons, 0, 8, 2, 1);
    g->setColumnStretch(9, 1);
    outer->addLayout(g);

    lblWait = new QLabel("PLEASE WAIT.....", b);
    lblWait->setObjectName("lblWait");
    QFont wf = lblWait->font();
    wf.setBold(true);
    lblWait->setFont(wf);
    outer->addWidget(lblWait);

    FGrid = makeGrid("FGrid", b);
    outer->addWidget(FGrid, 1);

    setTabOrder(txtPatientName, txtMRI);
    setTabOrder(txtMRI, txtPhone);
    setTabOrder(txtPhone, txtLabNo);
    setTabOrder(txtLabNo, txtTokenNo);
    setTabOrder(txtTokenNo, DtpFrom);
    setTabOrder(DtpFrom, DtpTo);
    setTabOrder(DtpTo, cmdSearch);
    // Enter searches from these four boxes; in "MRI #" it does nothing.
    for (QWidget* w : {txtPatientName, txtPhone, txtLabNo, txtTokenNo})
        onEnter(w, [this] { run([this] { cmdSearch_Click(); }); });
    onEnter(txtMRI, [] {});
    connect(FGrid, &ui::FlexGrid::DblClick, this, [this] { run([this] { FGrid_DblClick(); }); });
}

void PatientSearch::Form_Load() {
    Clear();
    CenterForm();
}

void PatientSearch::Clear() {
    ClearSub();
    for (ui::DateBox* d : {DtpFrom, DtpTo}) {
        d->setCustomFormat("dd-MMM-yyyy");
        d->setValue(QDateTime::currentDateTime());
    }
    for (ui::TextBox* t : {txtPatientName, txtPhone, txtLabNo, txtTokenNo, txtMRI}) t->clear();
    lblWait->hide();
}

void PatientSearch::ClearSub() { GridHead(); }

void PatientSearch::GridHead() {
    using G = ui::FlexGrid;
    found_.clear();
    FGrid->setHeadings({{"Sr #", 600, G::flexAlignCenterCenter},
                        {"MRI # ", 1200, G::flexAlignLeftCenter},
                        {"Patient Name", 3000, G::flexAlignLeftCenter},
                        {"S/O W/O", 1200, G::flexAlignLeftCenter},
                        {"Age", 1200, G::flexAlignLeftCenter},
                        {"Sex", 1200, G::flexAlignLeftCenter},
                        // A mobile number and a street address whole; the list still fits 1366 pixels.
                        {"Phone", 1800, G::flexAlignLeftCenter},
                        {"Address", 4500, G::flexAlignLeftCenter},
                        {"Token No", 1200, G::flexAlignLeftCenter},
                        {"Lab No", 1000, G::flexAlignLeftCenter}});
}

void PatientSearch::cmdSearch_Click() {
    // The laboratory number and the token serial as typed, whole; an empty box is no criterion. "1,5" or
    // "12abc" is refused rather than searched for as its leading digits.
    double numbers[2] = {0, 0};
    const std::pair<QLineEdit*, const char*> boxes[2] = {{txtLabNo, "Lab No"}, {txtTokenNo, "Token No"}};
    for (int i = 0; i < 2; ++i) {
        const QString typed = boxes[i].first->text();
        const rt::TypedNumber n = rt::ReadTypedNumber(typed, rt::kBigIntColumn, 0);
        if (!n.ok()) {
            ui::MsgBox(rt::TypedNumberRefusal(boxes[i].second, typed, n, rt::kBigIntColumn),
                       ui::vbOKOnly | ui::vbInformation);
            boxes[i].first->setFocus();
            return;
        }
        numbers[i] = n.value;
    }
    FndPatients(txtPatientName->text(), txtPhone->text(), numbers[0], numbers[1]);
}

void PatientSearch::FndPatients(const QString& name, const QString& phone, double labNo, double tokenSerial) {
    if (searching_) return;  // a search asked for while the wait label paints
    patients::SearchCriteria c{.name = name, .phone = phone, .labNo = labNo, .tokenSerial = tokenSerial};
    // The patient number is compared as a number: anything else is refused before the search.
    const QString mri = txtMRI->text().trimmed();
    if (!mri.isEmpty()) {
        static const QRegularExpression whole("^[+-]?\\d{1,18}$");
        if (!whole.match(mri).hasMatch()) {
            ui::MsgBox("MRI # must be a whole number", ui::vbOKOnly | ui::vbInformation);
            txtMRI->setFocus();
            return;
        }
        c.patient = mri.toLongLong();
    }
    c.from = DtpFrom->dateTimeValue().date();
    c.to = DtpTo->dateTimeValue().date();

    QPointer<PatientSearch> self(this);
    searching_ = true;
    lblWait->show();
    QCoreApplication::processEvents();
    if (!self) return;
    GridHead();
    FGrid->hide();
    auto done = [this] {
        FGrid->show();
        lblWait->hide();
        searching_ = false;
    };
    QList<patients::FoundPatient> rows;
    try {
        rows = patients::FindPatients(c);
    } catch (...) {
        done();
        throw;
    }
    for (const patients::FoundPatient& p : rows) {
        FGrid->AddItem(QStringList{QString::number(FGrid->Rows()), shown(p.P_ID), shown(p.P_Name), shown(p.P_Sof),
                                   shown(p.P_Age) + " " + shown(p.P_AgeCal), shown(p.P_Sex), shown(p.P_Phone),
                                   shown(p.P_Adress), shown(p.T_SrNo), shown(p.LabNo)});
        found_ << p;
    }
    done();
    QCoreApplication::processEvents();
}

void PatientSearch::FGrid_DblClick() {
    if (!mayViewReports()) {
        ui::MsgBox("You have no rights to view report", ui::vbOKOnly);
        return;
    }
    const int r = FGrid->Row();
    if (r < 1 || r > found_.size()) return;  // the heading row
    const double labNo = found_[r - 1].LabNo.isNull() ? 0 : found_[r - 1].LabNo.toDouble();
    if (labNo == 0) return;
    lab::ShowLabReport({.labNo = labNo, .printFlag = 0, .department = QString(), .includeUnapproved = 0, .showDept = 0});
}
