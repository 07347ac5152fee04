#include "lab/results/ResultEntry.h"

#include "lab/results/LabReportMicro.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QPushButton>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <cmath>
#include <optional>

#include "core/services/ErrorHandler.h"
#include "core/services/Lists.h"
#include "lab/TypedKeys.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/ui/GridFit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NumberBoxes.h"

namespace {

constexpr const char* kForm = "frmLabReport";
using H = ui::FlexGrid;

const QColor kEnteredCell(192, 255, 192);
const QColor kIndoor(128, 255, 128);

QColor windowBackground() { return QApplication::palette().color(QPalette::Base); }

void paintBack(QWidget* w, const QColor& c) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, c);
    w->setPalette(pal);
}

QLineEdit* box(QWidget* parent, const char* name, int width = 0) {
    auto* b = new QLineEdit(parent);
    b->setObjectName(name);
    b->setFont(QFont("Tahoma", 9));
    if (width) b->setMinimumWidth(width);
    return b;
}

QString dateText(const QVariant& v) { return v.isNull() ? QString() : rt::Format(v, "dd-mmm-yyyy"); }

QString plainNumber(double v) { return rt::Digits15(v); }

}  // namespace

ResultEntry::ResultEntry(QWidget* parent) : ui::SecondGenForm(parent) {
    setObjectName(kForm);
    setFrameSetting(ui::FrameSetting::Early);
    setEscHandler([this] { askExit(); });

    auto* outer = new QVBoxLayout(body());
    auto* fields = new QGridLayout();
    outer->addLayout(fields);
    auto label = [&](const char* text, int row, int col) { fields->addWidget(new QLabel(text, body()), row, col); };

    label("Lab No", 0, 0);
    txtLabNo = box(body(), "txtLabNo", 90);
    fields->addWidget(txtLabNo, 0, 1);
    label("ID", 0, 2);
    txtReportID = box(body(), "txtReportID", 70);
    fields->addWidget(txtReportID, 0, 3);
    lblReportID = new QLabel(body());
    lblReportID->setObjectName("lblReportID");
    fields->addWidget(lblReportID, 0, 4);
    label("Bill No", 0, 5);
    txtBillNo = box(body(), "txtBillNo", 90);
    fields->addWidget(txtBillNo, 0, 6);
    txtIndoorOUT = box(body(), "txtIndoorOUT", 70);
    fields->addWidget(txtIndoorOUT, 0, 7);
    txtWard = box(body(), "txtWard", 140);
    fields->addWidget(txtWard, 0, 8);
    CmbTestGroup = new QComboBox(body());
    CmbTestGroup->setObjectName("CmbTestGroup");
    CmbTestGroup->setMinimumWidth(160);
    fields->addWidget(CmbTestGroup, 0, 9);

    label("Patient ID", 1, 0);
    txtPatientID = box(body(), "txtPatientID", 90);
    fields->addWidget(txtPatientID, 1, 1);
    label("Patient Info", 1, 2);
    txtPatientInfo = box(body(), "txtPatientInfo", 220);
    fields->addWidget(txtPatientInfo, 1, 3, 1, 4);
    label("Reffered BY", 1, 7);
    CmbReferedBy = new QComboBox(body());
    CmbReferedBy->setObjectName("CmbReferedBy");
    fields->addWidget(CmbReferedBy, 1, 8);
    lblSubHeading = new QLabel(body());
    lblSubHeading->setObjectName("lblSubHeading");
    fields->addWidget(lblSubHeading, 1, 9);
    fields->setColumnStretch(10, 1);

    FgridBill = makeGrid("FgridBill");
    FgridBill->setMaximumHeight(150);
    outer->addWidget(FgridBill);

    outer->addWidget(makeGrid(), 1);
    FGrid->setFont(QFont("Tahoma", 9));

    txtRemarksTest = new QPlainTextEdit(body());
    txtRemarksTest->setObjectName("txtRemarksTest");
    txtRemarksTest->setMaximumHeight(48);
    outer->addWidget(txtRemarksTest);

    // The editors of a sheet cell and the long-text frame lie over the sheet, outside the layout.
    CmbOption = new QComboBox(FGrid);
    CmbOption->setObjectName("CmbOption");
    CmbOption->hide();
    txtResult = box(FGrid, "txtResult");
    txtResult->hide();
    frmHistoComents = new QGroupBox(body());
    frmHistoComents->setObjectName("frmHistoComents");
    auto* histo = new QVBoxLayout(frmHistoComents);
    lblParameter = new QLabel(frmHistoComents);
    lblParameter->setObjectName("lblParameter");
    histo->addWidget(lblParameter);
    txtTextBoxFul = new QPlainTextEdit(frmHistoComents);
    txtTextBoxFul->setObjectName("txtTextBoxFul");
    histo->addWidget(txtTextBoxFul);
    auto* histoOk = new ui::AMButton("&OK", frmHistoComents);
    histoOk->setObjectName("cmdHistoOk");
    histo->addWidget(histoOk);
    frmHistoComents->hide();
    connect(histoOk, &QPushButton::clicked, this, guarded([this] { cmdHistoOk_Click(); }));

    auto* bottom = new QHBoxLayout();
    outer->addLayout(bottom);
    cmdSAVE = addNamedButton("cmdSAVE", "&Save", [this] { cmdSAVE_Click(); }, bottom);
    setSaveButton(cmdSAVE, "&Save", "Update");
    addNamedButton("AMButton1", "&Clear", [this] { AMButton1_Click(); }, bottom);
    addNamedButton("AMButton2", "&<<", [this] { stepReport(false); }, bottom);
    addNamedButton("AMButton3", ">&>", [this] { stepReport(true); }, bottom);
    CmdPrint = addNamedButton("CmdPrint", "&Print", [this] { CmdPrint_Click(); }, bottom);
    cmdView = addNamedButton("cmdView", "View", [this] { cmdView_Click(); }, bottom);
    addNamedButton("CmdViewBILL", "&View Bill", [] {}, bottom);
    addNamedButton("AMButton4", "View Lab No", [this] { AMButton4_Click(); }, bottom);
    addNamedButton("cmdPrintLabo", "&Print Lab No", [this] { cmdPrintLabo_Click(); }, bottom);
    // The pending results: a pick opens its laboratory number as Enter in the box does.
    pending_ = new lab::PendingList(body(), lab::PendingKind::Results, kForm);
    bottom->addWidget(pending_->button());
    connect(pending_->button(), &QPushButton::clicked, this, [this] {
        if (pending_->grid()->isVisible()) pending_->grid()->setGeometry(FGrid->geometry());
    });
    connect(pending_, &lab::PendingList::picked, this, [this](const QString& labNo) {
        txtLabNo->setText(labNo);
        int k = 13;
        txtLabNo_KeyPress(k);
    });
    bottom->addStretch(1);

    // Every key that reaches the laboratory-number box goes through its handler before the box
    // takes it; Enter is the form's.
    onEnter(txtLabNo, [this] {
        int k = 13;
        txtLabNo_KeyPress(k);
    });
    txtLabNo->installEventFilter(this);
    connect(txtLabNo, &QLineEdit::textChanged, this, [this] { txtWard->clear(); });
    connect(txtReportID, &QLineEdit::textChanged, this, [this] { run([this] { GridHead(); }); });
    onEnter(txtReportID, [this] { txtReportID_KeyPress(); });
    for (QLineEdit* b : {txtBillNo, txtIndoorOUT, txtPatientID, txtPatientInfo})
        connect(b, &QLineEdit::textChanged, this, [this, b] { ChangeColor(b->objectName()); });
    connect(CmbTestGroup, &QComboBox::activated, this, [this] { CmbTestGroup_Change(); });

    connect(FgridBill, &H::EnterCell, this, [this](int r, int c) { FgridBill->setCellBackColor(r, c, kEnteredCell); });
    connect(FgridBill, &H::LeaveCell, this, [this](int r, int c) {
        if (r < FgridBill->Rows()) FgridBill->setCellBackColor(r, c, windowBackground());
    });
    connect(FgridBill, &H::DblClick, this, [this] { FgridBill_DblClick(); });
    connect(FgridBill, &H::EnterPressed, this, [this] {
        core::Proc p("FgridBill_KeyPress", kForm, core::OwnerKind::Form);
        p.run([this] { FgridBill_DblClick(); }, false);
    });

    connect(FGrid, &H::KeyDown, this, [this](int k) { run([this, k] { FGrid_KeyDown(k); }); });
    connect(FGrid, &H::KeyPress, this, [this](int k) {
        core::Proc p("FGrid_KeyPress", kForm, core::OwnerKind::Form);
        p.run([this, k] { FGrid_KeyPress(k); }, false);
    });
    connect(FGrid, &H::EnterPressed, this, [this] {
        core::Proc p("FGrid_KeyPress", kForm, core::OwnerKind::Form);
        p.run([this] { FGrid_KeyPress(13); }, false);
    });
    connect(FGrid, &H::KeyUp, this, [this](int k) { FGrid_KeyUp(k); });
    connect(FGrid, &H::DblClick, this, [this] { run([this] { FGrid_DblClick(); }); });
    connect(FGrid, &H::EnterCell, this, [this](int r, int c) { FGrid->setCellBackColor(r, c, kEnteredCell); });
    connect(FGrid, &H::LeaveCell, this, [this](int r, int c) {
        CmbOption->hide();
        if (r >= FGrid->Rows()) return;
        FGrid->setCellBackColor(r, c, FGrid->TextMatrix(r, c) == "Decline" ? QColor(255, 224, 192) : windowBackground());
    });
    onEnter(txtResult, [this] { txtResult_Enter(); });
    onEnter(CmbOption, [this] {
        // The list's Enter is its only commit: the screening rule of a commit runs here.
        const bool value = !ui::ComboText(CmbOption).isEmpty();
        FindComboVal();
        if (value) ChkElisaRemark();
    });
    CmbOption->installEventFilter(this);
    txtRemarksTest->installEventFilter(this);

    BillGrid();
    GridHead();
    resize(1300, 700);
}

bool ResultEntry::eventFilter(QObject* obj, QEvent* ev) {
    if (obj == CmbOption && ev->type() == QEvent::FocusOut && CmbOption->isVisible()) {
        // The drop-down of the list takes the focus for a moment; that is no leaving.
        if (!CmbOption->view()->isVisible()) run([this] { CmbOption_LostFocus(); });
    }
    if (obj == txtRemarksTest && ev->type() == QEvent::FocusOut) SizeRemarksBox(false);
    if (obj == txtRemarksTest && ev->type() == QEvent::FocusIn) {
        // Grown for the technician who goes into the box, not for the focus the window hands back to
        // it when it becomes active again or a popup closes: then the sheet stays in view.
        const Qt::FocusReason why = static_cast<QFocusEvent*>(ev)->reason();
        SizeRemarksBox(why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason && isVisible());
    }
    if (obj == txtLabNo && ev->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(ev);
        const bool enter = ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter;
        if (!enter && !ke->text().isEmpty() && ke->key() != Qt::Key_Escape) {
            int k = ke->text().at(0).unicode();
            txtLabNo_KeyPress(k);
        }
    }
    return ui::SecondGenForm::eventFilter(obj, ev);
}

void ResultEntry::Form_Load() {
    setCaption("Generate Report");
    Clear();
    CmbOption->hide();
}

void ResultEntry::askExit() {
    if (ui::MsgBox("Are You sure to Exit \r\n", ui::vbYesNo | ui::vbCritical, "Delete") == ui::vbYes) Unload();
}

void ResultEntry::Clear() {
    ShwHistoFrame(false);
    txtReportID->setText(QString::number(lab::ResultStore::ProposedReportId()));
    txtLabNo->clear();
    FGrid->setStyleSheet(QString());
    QPalette pal = FGrid->palette();
    pal.setColor(QPalette::Base, QColor(255, 255, 255));
    FGrid->setPalette(pal);
    ClearSub();
    txtLabNo->setEnabled(true);
    CmbReferedBy->clear();
    ui::AddItems(CmbReferedBy, {"C", "Q", "Z", "P", "S"});
    ui::setListIndex(CmbReferedBy, -1);
    showSaveMode();
    txtResult->hide();
    BillGrid();
    core::FillCombo(this, "CmbTestGroup", "lab_grptst", "ItemType", 0, " where GroupType ='Test Group'");
    for (QLineEdit* b : {txtBillNo, txtIndoorOUT, txtPatientInfo, txtPatientID}) b->clear();
    txtRemarksTest->clear();
    CmbOption->clear();
}

void ResultEntry::ClearSub() {
    GridHead();
    txtReportID->setReadOnly(true);
    paintBack(txtIndoorOUT, windowBackground());
    pending_->hide();
    lblSubHeading->clear();
    showSaveMode();
    txtLabNo->setEnabled(true);
    canUpdate_ = false;
}

void ResultEntry::txtLabNo_KeyPress(int& KeyAscii) {
    core::Proc p("txtLabNo_KeyPress", kForm, core::OwnerKind::Form);
    p.run(
        [&] {
            p.at(10);
            BillGrid();
            GridHead();
            if (KeyAscii != 13) return;
            // "1,000" is no number here: never laboratory number 1.
            if (!rt::IsTypedNumber(txtLabNo->text())) {
                ui::MsgBox("Invalid Invoice No", ui::vbInformation, "Velkor");
                return;
            }
            p.at(20);
            ClearSub();
            const std::optional<qint64> labNo = lab::TypedKey(txtLabNo->text());
            if (!labNo) return;  // a number that is no whole one names no laboratory number
            p.at(30);
            const std::optional<lab::LabNoSample> s = lab::ResultStore::SampleOf(*labNo);
            if (!s) return;
            p.at(40);
            if (s->billNo.isNull()) throw rt::RuntimeError(94, "Invalid use of Null");
            const double billNo = s->billNo.toDouble();
            txtBillNo->setText(plainNumber(billNo));
            txtWard->setText(s->ward);
            if (billNo != 0) FndBill(billNo);
        },
        false);
}

void ResultEntry::FndBill(double billNo) {
    core::Proc p("FndBill", kForm, core::OwnerKind::Form);
    p.run(
        [&] {
            p.at(10);
            BillGrid();
            GridHead();
            std::optional<QString> group;
            if (ui::ListIndex(CmbTestGroup) >= 0) group = ui::ComboText(CmbTestGroup);
            txtBillNo->setText(plainNumber(billNo));
            txtIndoorOUT->setText("outdoor");
            // An empty or broken laboratory number lists nothing rather than sending a broken statement.
            const std::optional<qint64> labNo = lab::TypedKey(txtLabNo->text());
            if (!labNo || billNo != std::floor(billNo)) return;
            p.at(20);
            int n = 0;
            lab::ResultStore::BillTests(qint64(billNo), *labNo, group, [&](const lab::BillTest& t) {
                bill_.push_back(t);
                FgridBill->AddItem(QStringList{QString::number(++n), t.srvType, t.service, t.reportBy,
                                               dateText(t.reportDate), t.approvedBy, dateText(t.approvedDate),
                                               t.printedBy, dateText(t.printedDate), plainNumber(t.microTest),
                                               plainNumber(t.labNo)});
                txtPatientInfo->setText(t.patientName);
                txtPatientID->setText(t.patientId.toString());
            });
            p.at(30);
            if (FgridBill->Rows() > 1) {
                FgridBill->setCol(2);
                if (isVisible()) FgridBill->setFocus();
            }
            if (FgridBill->Rows() == 2 && !FgridBill->TextMatrix(1, 3).isEmpty()) {
                FgridBill->setRow(1);
                FgridBill_DblClick();
            }
        },
        false);
}

void ResultEntry::BillGrid() {
    FgridBill->setHeadings({{"Sr #", 600, H::flexAlignCenterCenter},
                            {"Type", 0, H::flexAlignLeftCenter},
                            {"Service ", 2500, H::flexAlignLeftCenter},
                            {"Reported By ", 1200, H::flexAlignLeftCenter},
                            {"Report Dated ", 1200, H::flexAlignLeftCenter},
                            {"Appr By ", 1200, H::flexAlignLeftCenter},
                            {"Appr Dated ", 1200, H::flexAlignLeftCenter},
                            {"Printed By ", 1200, H::flexAlignLeftCenter},
                            {"Print Dated ", 1200, H::flexAlignLeftCenter},
                            {"Micro Report ", 100, H::flexAlignLeftCenter},
                            {"Sample Done ", 100, H::flexAlignLeftCenter}});
    for (int col : {4, 6, 8}) ui::fitDateColumn(FgridBill, col, [](const QDateTime& t) { return dateText(t); });
    bill_.clear();
}

void ResultEntry::CmbTestGroup_Change() {
    core::Proc p("FndBill", kForm, core::OwnerKind::Form);
    p.run(
        [&] {
            const std::optional<qint64> labNo = lab::TypedKey(txtLabNo->text());
            txtBillNo->setText(labNo ? lab::ResultStore::BillOfLabNo(*labNo) : QStringLiteral("0"));
        },
        false);
    FndBill(lab::KeyOrNone(txtBillNo->text()));
}

void ResultEntry::ChangeColor(const QString& controlName) {
    auto* b = findChild<QLineEdit*>(controlName);
    if (!b) return;
    paintBack(b, txtIndoorOUT->text().compare("Indoor", Qt::CaseInsensitive) == 0 ? kIndoor : windowBackground());
}

void ResultEntry::txtReportID_KeyPress() {
    BillGrid();
    // A typed id that is no whole number opens no report (reports are numbered from 1), and is refused
    // naming the box.
    ui::NumberRefused(txtReportID, "ID", rt::kIntColumn, "Velkor");
    FndNavMain(lab::KeyOrNone(txtReportID->text()), QString());
}

void ResultEntry::setReportIdText(const QString& id) { txtReportID->setText(id); }
void ResultEntry::setLabNoText(const QString& labNo) { txtLabNo->setText(labNo); }
void ResultEntry::setSheetTag(const QString& test) { FGrid->setTag(test); }

void ResultEntry::FgridBill_DblClick() {
    core::Proc p("FgridBill_DblClick", kForm, core::OwnerKind::Form);
    p.run(
        [&] {
            p.at(10);
            GridHead();
            const int row = FgridBill->Row();
            if (row < 1 || row > int(bill_.size())) return;
            const lab::BillTest t = bill_[size_t(row - 1)];
            if (t.labNo == 0) {
                ui::MsgBox("Please Contact with Lab Reception\r\n Yet sample not taken", ui::vbInformation, "Norvex");
                return;
            }
            if (t.approvedBy.isEmpty()) {
                CmdPrint->setEnabled(false);
            } else {
                CmdPrint->setEnabled(true);
                cmdView->setEnabled(true);
            }
            ClearSub();
            p.at(20);
            if (t.microTest == 1) {  // the culture form takes it
                LabReportMicro::LoadMicro({txtLabNo->text(), txtPatientID->text(), txtBillNo->text(),
                                           txtIndoorOUT->text(), txtPatientInfo->text(), t.service,
                                           !t.reportBy.isEmpty(), !t.approvedBy.isEmpty()},
                                          [this](const QString& id) { txtReportID->setText(id); });
                return;
            }
            // A bill box edited to no whole number loads no voucher's tests.
            const std::optional<qint64> billNo = lab::TypedKey(txtBillNo->text());
            if (billNo) FndTestDetail(double(*billNo), txtIndoorOUT->text(), t.service);
            if (t.reportBy.isEmpty()) return;
            p.at(30);
            const std::optional<double> id = billNo ? lab::ResultStore::ReportOf(*billNo, t.service) : std::nullopt;
            if (id) FndNavMain(*id, t.service);
            else ui::MsgBox("No Report Found", ui::vbInformation, "Norvex");
        },
        false);
}
