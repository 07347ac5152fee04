#include "stores/surgical/PendingDemandDetail.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/services/Lists.h"
#include "platform/report/Registry.h"
#include "platform/report/Viewer.h"
#include "platform/runtime/Dates.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "reports/stores/SurgicalStore.h"

namespace surgical {

// The shared document takes the rows and the title; the caption follows the title.
void showPendingDemands(ui::FormBase* form, report::ReportViewer* viewer, report::RowSet rows, const QString& title) {
    form->setCaption(title);
    report::showList(viewer, report::sharedDocument(reports::kSrg_PndDemand), std::move(rows), title);
}

}  // namespace surgical

namespace {

QComboBox* list(QWidget* parent, const char* name, int chars) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(true);
    c->setMinimumContentsLength(chars);
    return c;
}

}  // namespace

PendingDemandDetail::PendingDemandDetail(QWidget* parent) : ui::FirstGenForm(parent, 0) {
    setObjectName("Srg_Pndng_Dmnd_Detail");
    setFrameFill(true);
    QWidget* b = body();
    auto* outer = new QVBoxLayout(b);
    auto* top = new QGridLayout;
    outer->addLayout(top);
    D1 = new ui::DateBox(b);
    D1->setObjectName("D1");
    D2 = new ui::DateBox(b);
    D2->setObjectName("D2");
    CmbDept = list(b, "CmbDept", 18);
    CmbItemHead = list(b, "CmbItemHead", 14);
    cmbItems = list(b, "cmbItems", 24);
    txtItemCode = new QLineEdit(b);
    txtItemCode->setObjectName("txtItemCode");
    txtItemCode->setMaximumWidth(90);
    txtLike = new QLineEdit(b);
    txtLike->setObjectName("txtLike");
    txtLike->setMaximumWidth(120);
    AMButton2 = new ui::AMButton("Show Detail", b);
    AMButton2->setObjectName("AMButton2");
    AMButton5 = new ui::AMButton("Show Report", b);
    AMButton5->setObjectName("AMButton5");
    top->addWidget(D1, 0, 0);
    top->addWidget(new QLabel("To", b), 0, 1);
    top->addWidget(D2, 0, 2);
    top->addWidget(new QLabel("Date is effective with all options", b), 0, 3, 1, 3);
    const QList<QPair<QString, QWidget*>> f = {{"Dept Name", CmbDept},     {"Head Name", CmbItemHead},
                                               {"Item Name", cmbItems},    {"Item Code", txtItemCode},
                                               {"Item Like", txtLike}};
    for (int i = 0; i < f.size(); ++i) {
        top->addWidget(new QLabel(f[i].first, b), 1, i);
        top->addWidget(f[i].second, 2, i);
    }
    top->addWidget(AMButton2, 2, 5);
    top->addWidget(AMButton5, 2, 6);
    top->setColumnStretch(7, 1);
    CRViewer1 = new report::ReportViewer(b);
    CRViewer1->setObjectName("CRViewer1");
    outer->addWidget(CRViewer1, 1);
    resize(1300, 700);
    connect(AMButton2, &QAbstractButton::clicked, this, guarded([this] { ShowReport(); }));
    // The second button has no task of its own.
    connect(CmbItemHead, &QComboBox::currentTextChanged, this, guarded([this] { CmbItemHead_Change(); }));
    connect(CmbItemHead, &QComboBox::activated, this, guarded([this] { CmbItemHead_Change(); }));
}

PendingDemandDetail::~PendingDemandDetail() { CRViewer1->setReportSource(nullptr); }

void PendingDemandDetail::Form_Load() {
    setCaption("Pending Demand Detail");
    Clear();
}

void PendingDemandDetail::Clear() {
    core::FillCombo(this, "CmbDept", "Supplier", "Sname", 1000, " where Stype= ?", false, {"Client"});
    CmbDept->addItem(QString());
    core::FillCombo(this, "CmbItemHead", "b_medicinetype", "Item_Types", 1000, "");
    CmbItemHead->addItem(QString());
    {
        const QSignalBlocker hold(CmbItemHead);
        CmbItemHead->setCurrentIndex(-1);
        CmbItemHead->setEditText(QString());
    }
    cmbItems->clear();
    cmbItems->addItem(QString());
    CmbDept->setEditText(QString());
    cmbItems->setEditText(QString());
    txtItemCode->clear();
    txtLike->clear();
    D1->setValue(QDate::currentDate());
    D2->setValue(QDate::currentDate());
}

void PendingDemandDetail::CmbItemHead_Change() {
    core::FillCombo(this, "cmbItems", "items", "Item_Name", 1000, " where Item_Type = ?", false,
                    {ui::ComboText(CmbItemHead)});
    cmbItems->setEditText(QString());
}

void PendingDemandDetail::ShowReport() {
    surgical::PendingDemandFilter f;
    f.from = D1->dateTimeValue().date();
    f.to = D2->dateTimeValue().date();
    QString title = "Surgical Store - Pending Demand From " + f.from.toString(rt::workstationDateFormat()) + " to " +
                    f.to.toString(rt::workstationDateFormat());
    f.dept = ui::ComboText(CmbDept);
    f.type = ui::ComboText(CmbItemHead);
    f.item = ui::ComboText(cmbItems);
    f.code = txtItemCode->text();
    if (!f.dept.isEmpty()) title += " Dept " + f.dept;
    if (!f.type.isEmpty()) title += " Head of " + f.type;
    if (!f.item.isEmpty()) title += " Head of " + f.item;
    if (!f.code.isEmpty()) title += " Code " + f.code;
    SelVc(f, title);
}

void PendingDemandDetail::SelVc(const surgical::PendingDemandFilter& filter, const QString& title) {
    try {
        surgical::showPendingDemands(this, CRViewer1, surgical::PendingDemandRows(&filter), title);
    } catch (const std::exception& e) {
        ui::FormBase::showError(e);
    }
}
