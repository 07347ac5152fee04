#include "stores/reports/PendingDemand.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/services/FormHelpers.h"
#include "core/services/Lists.h"
#include "core/startup/Session.h"
#include "platform/report/Registry.h"
#include "platform/report/Viewer.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"
#include "reports/stores/GeneralStore.h"
#include "stores/common/StoreFormKit.h"
#include "stores/reports/StoreReportStore.h"

PendingDemand::PendingDemand(QWidget* parent)
    : ui::FirstGenForm(parent, SaveButton), choice_(std::make_unique<stores::DemandChoice>()) {
    setObjectName("STR_RPT_PdDemand");
    setFrameFill(true);
    setEnterMovesFocus(false);
    auto* v = new QVBoxLayout(body());
    auto* g = new QGridLayout;
    v->addLayout(g);
    txtDemandNo = stores::textBox(body(), "txtDemandNo");
    CmbDmandFrom = stores::pickList(body(), "CmbDmandFrom");
    CmbItemType = stores::pickList(body(), "CmbItemType");
    cmbItems = stores::pickList(body(), "cmbItems", 280);
    txtItemCode = stores::textBox(body(), "txtItemCode");
    txtLike = stores::textBox(body(), "txtLike");
    FromDate = new ui::DateBox(body());
    FromDate->setObjectName("FromDate");
    ToDate = new ui::DateBox(body());
    ToDate->setObjectName("ToDate");
    const std::pair<const char*, QWidget*> top[] = {
        {"Deman No", txtDemandNo}, {"From", CmbDmandFrom}, {"Item Type", CmbItemType}, {"Item Description", cmbItems}};
    const std::pair<const char*, QWidget*> second[] = {{"Item Code", txtItemCode}, {"Item Like", txtLike}};
    int col = 0;
    for (const auto& [caption, w] : top) {
        g->addWidget(new QLabel(caption, body()), 0, col);
        g->addWidget(w, 1, col++);
    }
    col = 0;
    for (const auto& [caption, w] : second) {
        g->addWidget(new QLabel(caption, body()), 2, col);
        g->addWidget(w, 3, col++);
    }
    auto* dates = new QHBoxLayout;
    dates->addWidget(new QLabel("Date is effective with all options from", body()));
    dates->addWidget(FromDate);
    dates->addWidget(new QLabel("To", body()));
    dates->addWidget(ToDate);
    g->addLayout(dates, 3, 2, 1, 2);
    auto* row = new QHBoxLayout;
    cmdSAVE->setText("Show Report");
    row->addWidget(cmdSAVE);
    auto* AMButton1 = new ui::AMButton("Clear", body());
    AMButton1->setObjectName("AMButton1");
    row->addWidget(AMButton1);
    auto* Label7 = new QLabel("Processing .........", body());
    Label7->setObjectName("Label7");
    Label1 = new QLabel(body());
    Label1->setObjectName("Label1");
    row->addWidget(Label7);
    row->addWidget(Label1);
    row->addStretch(1);
    v->addLayout(row);
    CRViewer1 = new report::ReportViewer(body());
    CRViewer1->setObjectName("CRViewer1");
    v->addWidget(CRViewer1, 1);
    resize(1200, 720);

    stores::onListChange(CmbItemType, this, [this] { cmbItems->clear(); });
    onEnter(CmbItemType, [this] {
        cmbItems->clear();
        LdSelStrItems();
        cmbItems->setFocus();
    });
    connect(AMButton1, &QPushButton::clicked, this, guarded([this] { Clear(); }));
}

PendingDemand::~PendingDemand() { CRViewer1->setReportSource(nullptr); }

void PendingDemand::Form_Load() {
    run([this] {
        setCaption("STR Pending Demand");
        Clear();
    });
}

void PendingDemand::Clear() {
    txtDemandNo->clear();
    txtItemCode->clear();
    txtLike->clear();
    cmbItems->clear();
    core::FillCombo(this, "CmbDmandFrom", "str_clients", "CName", 0, " where Dsable= 0");
    core::FillCombo(this, "CmbItemType", "str_itemtypes", "Hname", 0, " where Dsable= 0");
    core::SetDatePicker(this, "FromDate");
    core::SetDatePicker(this, "ToDate");
    Label1->setText("0");
}

void PendingDemand::LdSelStrItems() {
    run([this] {
        cmbItems->clear();
        cmbItems->addItems(stores::StoreItemNamesOfType(ui::ComboText(CmbItemType), core::session().CurLoginTo));
        cmbItems->setCurrentIndex(-1);
    });
}

void PendingDemand::cmdSAVE_Click() {
    Label1->setText("0");
    std::optional<qint64> demandNo;
    if (!txtDemandNo->text().isEmpty()) {
        // A key: "1,000" is no demand number, never demand 1.
        demandNo = rt::TypedWholeNumber(txtDemandNo->text());
        if (!demandNo) {
            ui::MsgBox("Invalid Demand No", ui::vbInformation, "Velkor");
            return;
        }
    }
    const QString venue = core::session().CurLoginTo;
    const QDate from = FromDate->dateTimeValue().date(), to = ToDate->dateTimeValue().date();
    stores::DemandChoice c;
    c.store = venue;
    c.from = from;
    c.to = to;
    const QString base = "Pending Demand " + venue + " From " + rt::Format(from, "general date") + " To " +
                         rt::Format(to, "general date");
    QString title = base;
    if (demandNo) {
        c.demandNo = demandNo;
        title += " Demand No " + txtDemandNo->text();
    }
    const std::tuple<QComboBox*, QString*, const char*> lists[] = {
        {CmbDmandFrom, &c.party, " From "}, {CmbItemType, &c.type, " ->  "}, {cmbItems, &c.item, " --> "}};
    for (const auto& [list, into, words] : lists)
        if (ui::ListIndex(list) != -1) {
            *into = ui::ComboText(list);
            title += words + *into;
        }
    if (!txtItemCode->text().isEmpty()) {
        c.code = txtItemCode->text();
        title += " ---> " + c.code;
    }
    if (!txtLike->text().isEmpty()) {
        c.like = txtLike->text();
        title = base;
    }
    *choice_ = c;
    TitleText = title;
    SelDemands();
}

void PendingDemand::SelDemands() {
    const bool done = run([this] {
        const int n = stores::RecomputeReceived(*choice_);
        Label1->setText(QString::number(n));
        ui::MsgBox("Updating Done", ui::vbInformation, "Velkor");
    });
    if (done) ShowRpt();
}

void PendingDemand::ShowRpt(const QString&) {
    run([this] {
        report::RowSet rows = stores::PendingDemandRows(*choice_);
        report::showList(CRViewer1, report::sharedDocument(reports::kSTR_PndDmnd), std::move(rows),
                         " ** " + core::session().CurFYear + " ** " + TitleText);
    });
}
