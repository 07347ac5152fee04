#include "hr/EmployeeRegister.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <tuple>

#include "core/services/ErrorHandler.h"
#include "core/services/Lists.h"
#include "core/services/Messages.h"
#include "core/startup/Session.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NumberBoxes.h"

PhotoBox::PhotoBox(QWidget* parent) : QLabel(parent) {
    setFrameShape(QFrame::Box);
    setAlignment(Qt::AlignCenter);
    setMinimumSize(150, 170);
    setMaximumSize(150, 170);
    setCursor(Qt::PointingHandCursor);
    setToolTip("Click to choose the photo");
}

bool PhotoBox::load(const QString& path) {
    QPixmap p;
    if (path.isEmpty() || !p.load(path)) {
        clearPhoto();
        return false;
    }
    photo_ = p;
    showScaled();
    return true;
}

void PhotoBox::clearPhoto() {
    photo_ = QPixmap();
    QLabel::clear();
}

void PhotoBox::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) emit clicked();
    QLabel::mousePressEvent(e);
}

void PhotoBox::resizeEvent(QResizeEvent* e) {
    QLabel::resizeEvent(e);
    showScaled();
}

void PhotoBox::showScaled() {
    if (photo_.isNull()) return;
    setPixmap(photo_.scaled(contentsRect().size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

namespace {

const QString kCaption = QStringLiteral("Employee's Information");

QLineEdit* textBox(QWidget* parent, const char* name, int maxLength) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(maxLength);
    return e;
}

// The lists take a typed text as well as their entries; what is typed is kept to the column's width.
QComboBox* listBox(QWidget* parent, const char* name, int maxLength) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->lineEdit()->setMaxLength(maxLength);
    c->setMinimumWidth(160);
    return c;
}

void refill(QComboBox* c, const QStringList& items) {
    c->clear();
    ui::AddItems(c, items);
    ui::setListIndex(c, -1);
    c->setEditText(QString());
}

QString mark(const QCheckBox* b) { return b->isChecked() ? b->objectName() : QString(); }

}  // namespace

EmployeeRegister::EmployeeRegister(QWidget* parent)
    : HrEntryForm("txtEmpIDS", "Emp ID", {"HR_Employee", "EmpID", hr::ListEnd::Empty}, parent) {
    setObjectName("HR_Employee");
    QWidget* b = body();
    QGridLayout* g = fields();
    auto label = [&](const QString& text, int row, int col) { g->addWidget(new QLabel(text, b), row, col); };

    txtEmpCode = textBox(b, "txtEmpCode", 20);
    txtEname = textBox(b, "txtEname", 40);
    Cmbsodo = listBox(b, "Cmbsodo", 20);
    txtFat = textBox(b, "txtFat", 20);
    txtPhone = textBox(b, "txtPhone", 20);
    txtMob = textBox(b, "txtMob", 20);
    txtNIC = textBox(b, "txtNIC", 20);
    txtAdd = textBox(b, "txtAdd", 20);
    DOJ = new ui::DateBox(b);
    DOJ->setObjectName("DOJ");
    CmbCont = listBox(b, "CmbCont", 20);
    CmbDept = listBox(b, "CmbDept", 100);
    CmbDesig = listBox(b, "CmbDesig", 40);
    txtSalary = textBox(b, "txtSalary", 20);
    txtDutyHrs = textBox(b, "txtDutyHrs", 20);
    CmbTrans = listBox(b, "CmbTrans", 20);
    CmbGend = listBox(b, "CmbGend", 20);
    ckovtime = new QCheckBox("Overtime Entitled", b);
    ckovtime->setObjectName("ckovtime");
    chkexec = new QCheckBox("Exective", b);
    chkexec->setObjectName("chkexec");
    chksift = new QCheckBox("Shift Worker", b);
    chksift->setObjectName("chksift");

    // Left column: who the employee is; right column: the post.
    int r = 0;
    label("Emp Code", r, 0), g->addWidget(txtEmpCode, r, 1);
    label("Department", r, 2), g->addWidget(CmbDept, r++, 3);
    label("NAME", r, 0), g->addWidget(txtEname, r, 1);
    label("Designation", r, 2), g->addWidget(CmbDesig, r++, 3);
    label("SO/DO/FO", r, 0), g->addWidget(Cmbsodo, r, 1);
    label("Contract Type", r, 2), g->addWidget(CmbCont, r++, 3);
    label("Do", r, 0), g->addWidget(txtFat, r, 1);
    label("Date of Joining", r, 2), g->addWidget(DOJ, r++, 3);
    label("Phone No", r, 0), g->addWidget(txtPhone, r, 1);
    label("Salrary", r, 2), g->addWidget(txtSalary, r++, 3);
    label("Mobile No", r, 0), g->addWidget(txtMob, r, 1);
    label("Duty Hours", r, 2), g->addWidget(txtDutyHrs, r++, 3);
    label("NIC", r, 0), g->addWidget(txtNIC, r, 1);
    label("Transport Mode", r, 2), g->addWidget(CmbTrans, r++, 3);
    label("Address", r, 0), g->addWidget(txtAdd, r, 1);
    label("Gender", r, 2), g->addWidget(CmbGend, r++, 3);

    auto* marks = new QHBoxLayout;
    marks->addWidget(ckovtime);
    marks->addWidget(chkexec);
    marks->addWidget(chksift);
    marks->addStretch(1);
    g->addLayout(marks, r++, 0, 1, 4);

    auto* leaves = new QGroupBox("Leaves", b);
    leaves->setObjectName("FrameLeaves");
    auto* lg = new QGridLayout(leaves);
    TXTcSL = textBox(leaves, "TXTcSL", 40);
    TxtErnLv = textBox(leaves, "TxtErnLv", 40);
    txtSkL = textBox(leaves, "txtSkL", 40);
    cmbCs = listBox(leaves, "cmbCs", 20);
    CmbErn = listBox(leaves, "CmbErn", 20);
    CmbSic = listBox(leaves, "CmbSic", 20);
    int lr = 0;
    for (auto [text, days, code] : {std::tuple{"Casual", TXTcSL, cmbCs}, std::tuple{"Earned", TxtErnLv, CmbErn},
                                    std::tuple{"Sick", txtSkL, CmbSic}}) {
        lg->addWidget(new QLabel(text, leaves), lr, 0);
        lg->addWidget(days, lr, 1);
        lg->addWidget(code, lr++, 2);
    }
    g->addWidget(leaves, r++, 0, 1, 4);

    Image1 = new PhotoBox(b);
    Image1->setObjectName("Image1");
    g->addWidget(Image1, 0, 4, 6, 1, Qt::AlignTop | Qt::AlignHCenter);
    g->setColumnMinimumWidth(1, 200);
    g->setColumnMinimumWidth(3, 200);
    connect(Image1, &PhotoBox::clicked, this, guarded([this] { Image1_Click(); }));

    setEnterOrder(QList<QWidget*>{txtEmpCode, txtEname, Cmbsodo, txtFat, txtPhone, txtMob, txtNIC, txtAdd, CmbDept, CmbDesig,
                   CmbCont, DOJ, txtSalary, txtDutyHrs, CmbTrans, CmbGend, ckovtime, chkexec, chksift, TXTcSL,
                   cmbCs, TxtErnLv, CmbErn, txtSkL, CmbSic, AMButton1});
    keyBox->installEventFilter(this);
    onEnter(keyBox, [this] { txtEmpIDS_Enter(); });
}

void EmployeeRegister::Form_Load() {
    setCaption(kCaption);
    run([this] { Clear(); });
}

void EmployeeRegister::Clear() {
    ShowNextKey();
    keyBox->setReadOnly(true);
    ClearSub();
}

void EmployeeRegister::ClearSub() {
    refill(Cmbsodo, {"SO", "DO", "FO", "WO"});
    refill(CmbCont, {"Tempraroy", "Permanent", "Daily Wages"});
    refill(CmbTrans, {"Company", "Individual", "OWN", "None"});
    refill(CmbGend, {"MALE", "FEMALE"});
    for (QComboBox* c : {cmbCs, CmbErn, CmbSic}) refill(c, {"F", "L", "N/A"});
    // The designation keeps its text: the next employee is often of the same post.
    for (QLineEdit* e : {TXTcSL, TxtErnLv, txtSkL, txtEmpCode, txtEname, txtFat, txtPhone, txtMob, txtNIC, txtAdd,
                         txtSalary, txtDutyHrs})
        e->clear();
    for (QCheckBox* c : {ckovtime, chkexec, chksift}) c->setChecked(false);
    showSaveMode();
    DOJ->setValue(QDate::currentDate());
    core::FillCombo(this, "CmbDept", "str_clients", "CName", 0, " where Dsable= 0  and ClntType='Dept'");
    CmbDept->setEditText(QString());
    Image1->clearPhoto();
    picPath_.clear();
}

bool EmployeeRegister::eventFilter(QObject* obj, QEvent* ev) {
    // Any key in the key box empties the fields first, even while the box is locked.
    if (obj == keyBox && ev->type() == QEvent::KeyPress) run([this] { ClearSub(); });
    return HrEntryForm::eventFilter(obj, ev);
}

void EmployeeRegister::txtEmpIDS_Enter() {
    // A box without a whole number as typed has no employee to show ("1,5" is not employee 1), and is
    // refused naming it; the key press has emptied the form already.
    if (ui::NumberRefused(keyBox, "Emp ID", rt::kBigIntColumn, "Velkor")) return;
    const std::optional<qint64> key = rt::TypedWholeNumber(keyBox->text());
    if (!key) return;
    FndNavMain(qlonglong(*key));
}

void EmployeeRegister::Save() {
    if (isUpdateMode()) {
        ui::MsgBox(" Can not Update ", ui::vbInformation, "Velkor");
        return;
    }
    if (!core::MsgSave()) return;
    SaveEmployee();
}

hr::Employee EmployeeRegister::onScreen() const {
    hr::Employee e;
    e.code = txtEmpCode->text();
    e.name = txtEname->text();
    e.relation = ui::ComboText(Cmbsodo);
    e.relative = txtFat->text();
    e.phone = txtPhone->text();
    e.mobile = txtMob->text();
    e.nic = txtNIC->text();
    e.address = txtAdd->text();
    e.joined = DOJ->dateTimeValue().date();
    e.contract = ui::ComboText(CmbCont);
    e.dept = ui::ComboText(CmbDept);
    e.desig = ui::ComboText(CmbDesig);
    e.eby = core::session().CurUser;
    e.edate = hr::WorkstationTime();
    e.salary = txtSalary->text();
    e.dutyHours = txtDutyHrs->text();
    e.pic = picPath_;
    e.overtime = mark(ckovtime);
    e.executive = mark(chkexec);
    e.shiftWorker = mark(chksift);
    e.casualDays = TXTcSL->text();
    e.earnedDays = TxtErnLv->text();
    e.sickDays = txtSkL->text();
    e.casualCode = ui::ComboText(cmbCs);
    e.earnedCode = ui::ComboText(CmbErn);
    e.sickCode = ui::ComboText(CmbSic);
    e.transport = ui::ComboText(CmbTrans);
    e.gender = ui::ComboText(CmbGend);
    return e;
}

void EmployeeRegister::SaveEmployee() {
    // Kept as typed, and a number as this workstation types one: "1,5" (15, or 1.5?) is none.
    if (!rt::IsTypedNumber(txtSalary->text()) || !rt::IsTypedNumber(txtDutyHrs->text())) {
        ui::MsgBox("Invalid Salary or Duty Hours", ui::vbInformation, "Velkor");
        return;
    }
    // A refused insert (another workstation took the key) reaches the handler; the entries stay.
    store_.Add(onScreen());
    ui::MsgBox("Record is Saved", ui::vbInformation, "VELKOR");
    Clear();
}

void EmployeeRegister::Image1_Click() {
    const QString path =
        ui::OpenFileDialog(this, "Employee Photo", {"Graphic Files (*.jpg)", "*.jpg"}, ".jpg");
    if (path.isEmpty()) return;  // cancelled: the photo stays as it was
    Image1->load(path);
    picPath_ = path;
}

void EmployeeRegister::FndNavMain(const QVariant& key) {
    ClearSub();
    std::optional<hr::Employee> e;
    core::resumeNext([&] { e = store_.Find(key.toLongLong()); });
    if (e) {
        txtEmpCode->setText(e->code);
        txtEname->setText(e->name);
        ui::SelectText(Cmbsodo, e->relation);
        txtFat->setText(e->relative);
        txtPhone->setText(e->phone);
        txtMob->setText(e->mobile);
        txtNIC->setText(e->nic);
        txtAdd->setText(e->address);
        if (e->joined.isValid()) DOJ->setValue(e->joined);
        ui::SelectText(CmbCont, e->contract);
        ui::SelectText(CmbDept, e->dept);
        ui::SelectText(CmbDesig, e->desig);
        // A path that cannot be read (an older workstation's drive) leaves the box empty.
        Image1->load(e->pic);
        txtSalary->setText(e->salary);
        txtDutyHrs->setText(e->dutyHours);
        ckovtime->setChecked(!e->overtime.isEmpty());
        chkexec->setChecked(!e->executive.isEmpty());
        chksift->setChecked(!e->shiftWorker.isEmpty());
        TXTcSL->setText(e->casualDays);
        TxtErnLv->setText(e->earnedDays);
        txtSkL->setText(e->sickDays);
        ui::SelectText(cmbCs, e->casualCode);
        ui::SelectText(CmbErn, e->earnedCode);
        ui::SelectText(CmbSic, e->sickCode);
        ui::SelectText(CmbTrans, e->transport);
        ui::SelectText(CmbGend, e->gender);
    }
    keyBox->setReadOnly(false);
    showUpdateMode();
}
