#include "college/ProspectusScroll.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "college/ProspectusStore.h"
#include "core/services/ListExport.h"
#include "platform/report/Registry.h"
#include "platform/report/Viewer.h"
#include "platform/settings/SiteSettings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"
#include "reports/college/ProspectusCashScroll.h"

namespace {

// The run's one scroll: "Export" writes it as last shown, also after the form was closed.
report::Document& scrollDocument() { return report::sharedDocument(reports::kClg_PrspScroll); }

void refill(QComboBox* c, const QStringList& items) {
    const QSignalBlocker hold(c);
    c->clear();
    ui::AddItems(c, items);
    c->setCurrentIndex(-1);
}

QString titleDate(const QDate& d) { return QLocale::c().toString(d, QStringLiteral("dd-MMM-yyyy")); }

}  // namespace

ProspectusScroll::ProspectusScroll(QWidget* parent) : ui::FirstGenForm(parent, 0) {
    setObjectName("Clg_PrsScroll");
    setFrameFill(true);
    QWidget* b = body();
    auto* box = new QVBoxLayout(b);
    auto* top = new QGridLayout;
    box->addLayout(top);
    DD1 = new ui::DateBox(b);
    DD1->setObjectName("DD1");
    DD2 = new ui::DateBox(b);
    DD2->setObjectName("DD2");
    for (ui::DateBox* d : {DD1, DD2}) d->setCustomFormat("dd-MMM-yyyy");
    auto list = [b](const char* name) {
        auto* c = new QComboBox(b);
        c->setObjectName(name);
        c->setMinimumContentsLength(12);
        return c;
    };
    CmbType = list("CmbType");
    CmbCat = list("CmbCat");
    CmbVenue = list("CmbVenue");
    auto button = [b](const QString& caption, const char* name) {
        auto* x = new ui::AMButton(caption, b);
        x->setObjectName(name);
        return x;
    };
    AMButton6 = button("Show Report", "AMButton6");
    AMButton1 = button("Clear", "AMButton1");
    Command1 = button("Export", "Command1");
    top->addWidget(DD1, 0, 0);
    top->addWidget(new QLabel("To", b), 0, 1);
    top->addWidget(DD2, 0, 2);
    top->addWidget(new QLabel("Type", b), 0, 3);
    top->addWidget(CmbType, 0, 4);
    top->addWidget(new QLabel("Catagory", b), 0, 5);
    top->addWidget(CmbCat, 0, 6);
    top->addWidget(new QLabel("Venue", b), 0, 7);
    top->addWidget(CmbVenue, 0, 8);
    top->addWidget(AMButton6, 0, 9);
    top->addWidget(AMButton1, 0, 10);
    top->addWidget(Command1, 0, 11);
    top->setColumnStretch(12, 1);
    CRViewer1 = new report::ReportViewer(b);
    CRViewer1->setObjectName("CRViewer1");
    box->addWidget(CRViewer1, 1);
    resize(1150, 620);

    connect(AMButton6, &QPushButton::clicked, this, guarded([this] { ShowRpt(); }));
    connect(AMButton1, &QPushButton::clicked, this, guarded([this] { Clear(); }));
    connect(Command1, &QPushButton::clicked, this, guarded([this] { Command1_Click(); }));
}

ProspectusScroll::~ProspectusScroll() { CRViewer1->setReportSource(nullptr); }

void ProspectusScroll::Form_Load() {
    setCaption("Cash Scroll");
    run([this] { Clear(); });
}

// Brought to the front only: the scroll keeps the size and place it opened with.
void ProspectusScroll::Form_Activate() { raise(); }

void ProspectusScroll::Clear() {
    DD1->setValue(QDate::currentDate());
    DD2->setValue(QDate::currentDate());
    refill(CmbCat, {"MBBS", "BDS"});
    refill(CmbType, {"Sale", "Receiving"});
    refill(CmbVenue, {"College Sect", settings::site().branchDesk, "BANK"});
}

void ProspectusScroll::ShowRpt(const QString&) {
    const QString type = ui::ComboText(CmbType);
    if (type.isEmpty()) {
        ui::MsgBox("Plz select type", ui::vbInformation, "Velkor");
        return;
    }
    try {
        college::ScrollChoice c;
        c.from = DD1->dateTimeValue().date();
        c.to = DD2->dateTimeValue().date();
        c.kind = type == QLatin1String("Receiving") ? "R" : "S";
        c.program = ui::ComboText(CmbCat);
        c.venue = ui::ComboText(CmbVenue);
        report::Document& doc = scrollDocument();
        doc.setDataSource(college::ScrollRows(c));
        doc.discardSavedData();
        doc.setTitle("Prospectus " + type + " from " + titleDate(c.from) + " to " + titleDate(c.to) + " ( " + type +
                     " -> " + c.venue + "->" + c.program + " )");
        CRViewer1->setReportSource(&doc);
        CRViewer1->setZoom(120);
        CRViewer1->viewReport();
    } catch (const std::exception& e) {
        showError(e, ui::vbOKOnly, "Velkor");
    }
}

void ProspectusScroll::Command1_Click() { core::ExportShownList(scrollDocument(), "Scroll.xlsx"); }
