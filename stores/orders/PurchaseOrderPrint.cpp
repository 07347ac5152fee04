#include "stores/orders/PurchaseOrderPrint.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/services/ErrorHandler.h"
#include "platform/report/Viewer.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/ui/Builders.h"
#include "reports/stores/PurchaseOrder.h"
#include "stores/orders/PurchaseOrderStore.h"

namespace {
constexpr const char* kForm = "rpt_PurPrint";
}

PurchaseOrderPrint::PurchaseOrderPrint(QWidget* parent) : ui::SecondGenForm(parent) {
    setObjectName(kForm);
    auto* top = new QVBoxLayout(body());
    top->setContentsMargins(0, 0, 0, 0);
    lblTitle = ui::bannerLabel(body(), "lblTitle", "PURCHASE PRINT");
    top->addWidget(lblTitle);
    ui::addRule(top, body());
    auto* row = new QHBoxLayout();
    top->addLayout(row);
    row->addWidget(new QLabel("Bill No", body()));
    txtBillNo = ui::lineBox(body(), "txtBillNo", 120);
    row->addWidget(txtBillNo);
    addButton(1, "Search", row);
    addButton(0, "CLEAR", row);
    addButton(2, "EXIT", row);
    row->addStretch(1);
    onEnter(txtBillNo, [this] { search(); });

    // Over the form, below the number: the frame sizes it, not the layout.
    CRViewer1 = new report::ReportViewer(this);
    CRViewer1->setObjectName("CRViewer1");
    ui::placeFittedViewer(this, CRViewer1, top);
    resize(1100, 700);
}

PurchaseOrderPrint::~PurchaseOrderPrint() { CRViewer1->setReportSource(nullptr); }

void PurchaseOrderPrint::Form_Load() {
    core::Proc p("Form_Load", kForm, core::OwnerKind::Form);
    p.runSilent([this] {
        setCaption("Bill Report");
        Clear();
        SetScheme();
    });
}

void PurchaseOrderPrint::Form_Activate() {
    run([this] {
        Maximize();
        raise();
    });
}

void PurchaseOrderPrint::Clear() { txtBillNo->clear(); }

void PurchaseOrderPrint::AMButton_Click(int Index) {
    if (Index == 1) search();
    if (Index == 0) Clear();
    if (Index == 2) Unload();
}

void PurchaseOrderPrint::search() {
    core::Proc p("AMButton_Click", kForm, core::OwnerKind::Form);
    double n = 0;
    // Read strictly: "1,5" or "1.5" is no order number (never order 15 or 1), refused as any other
    // text.
    if (!p.runShort([&] {
            const std::optional<qint64> whole = rt::TypedWholeNumber(txtBillNo->text());
            if (!whole) rt::raise(rt::err::TypeMismatch);
            n = double(*whole);
        }))
        return;
    ShwReport(n);
}

void PurchaseOrderPrint::ShwReport(double number) {
    run([&] {
        report::RowSet rows = stores::PurchaseOrderPrintRows(number);
        report::Document& doc = reports::purchaseOrder();
        doc.setDataSource(std::move(rows));
        doc.discardSavedData();
        doc.setTitle(QString());
        for (const char* p : reports::kCr_PurPrintParameters) doc.setParameter(p, QString());
        CRViewer1->setReportSource(&doc);
        CRViewer1->setPrintButtonVisible(true);
        CRViewer1->setZoom(100);
        CRViewer1->viewReport();
    });
}
