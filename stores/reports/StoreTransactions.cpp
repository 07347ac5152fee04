#include "stores/reports/StoreTransactions.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/services/FormHelpers.h"
#include "core/services/ListExport.h"
#include "core/services/Lists.h"
#include "core/startup/Session.h"
#include "platform/data/Data.h"
#include "platform/report/Registry.h"
#include "platform/report/Viewer.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"
#include "reports/stores/GeneralStore.h"
#include "schema/SchemaTools.h"
#include "stores/common/StoreFormKit.h"
#include "stores/reports/StoreReportStore.h"

namespace {
template <class W>
W* named(W* w, const char* name) {
    w->setObjectName(name);
    return w;
}
}  // namespace

StoreTransactions::StoreTransactions(QWidget* parent)
    : ui::FirstGenForm(parent, SaveButton), choice_(std::make_unique<stores::TransactionChoice>()) {
    setObjectName("STR_RPT_Trancations");
    setFrameFill(true);
    setEnterMovesFocus(false);
    QWidget* b = body();
    auto* v = new QVBoxLayout(b);
    auto* g = new QGridLayout;
    v->addLayout(g);
    auto* types = new QButtonGroup(this);
    auto* shows = new QButtonGroup(this);
    auto* typeRow = new QHBoxLayout;
    OptGrn = named(new QRadioButton("G R N", b), "OptGrn");
    OptSIN = named(new QRadioButton("S I N", b), "OptSIN");
    OptSRN = named(new QRadioButton("S R N", b), "OptSRN");
    oPTVc = named(new QRadioButton("V C", b), "oPTVc");
    for (QRadioButton* r : {OptGrn, OptSIN, OptSRN, oPTVc}) {
        types->addButton(r);
        typeRow->addWidget(r);
    }
    optAll = named(new QRadioButton("Show All", b), "optAll");
    optAvgZero = named(new QRadioButton("Show Zero Avg", b), "optAvgZero");
    for (QRadioButton* r : {optAll, optAvgZero}) {
        shows->addButton(r);
        typeRow->addWidget(r);
    }
    typeRow->addStretch(1);
    g->addLayout(typeRow, 0, 0, 1, 4);
    CmbDmandFrom = stores::pickList(b, "CmbDmandFrom");
    CmbItemType = stores::pickList(b, "CmbItemType");
    cmbItems = stores::pickList(b, "cmbItems", 280);
    cmbVcType = stores::pickList(b, "cmbVcType", 120);
    txtItemCode = stores::textBox(b, "txtItemCode");
    txtVcLike = stores::textBox(b, "txtVcLike");
    txtLike = stores::textBox(b, "txtLike");
    FromDate = named(new ui::DateBox(b), "FromDate");
    ToDate = named(new ui::DateBox(b), "ToDate");
    const std::pair<const char*, QWidget*> boxes[] = {
        {"From", CmbDmandFrom},   {"Item Type", CmbItemType}, {"Item Descr", cmbItems}, {"Voucher Type", cmbVcType},
        {"Item Code", txtItemCode}, {"Vc Like", txtVcLike},   {"Item Like", txtLike},   {" from", FromDate}};
    int i = 0;
    for (const auto& [caption, w] : boxes) {
        g->addWidget(new QLabel(caption, b), 1 + 2 * (i / 4), i % 4);
        g->addWidget(w, 2 + 2 * (i / 4), i % 4);
        ++i;
    }
    auto* to = new QHBoxLayout;
    to->addWidget(new QLabel("To", b));
    to->addWidget(ToDate);
    to->addStretch(1);
    g->addLayout(to, 5, 0);
    auto* checks = new QHBoxLayout;
    Check1 = named(new QCheckBox("Summary", b), "Check1");
    chkTransSumary = named(new QCheckBox("Transcation Summary", b), "chkTransSumary");
    Check2 = named(new QCheckBox("Item Detail", b), "Check2");
    chkItemHeader = named(new QCheckBox("Item Header", b), "chkItemHeader");
    for (QCheckBox* c : {Check1, chkTransSumary, Check2, chkItemHeader}) checks->addWidget(c);
    g->addLayout(checks, 5, 1, 1, 3);
    auto* row = new QHBoxLayout;
    cmdSAVE->setText("Show Report");
    row->addWidget(cmdSAVE);
    auto* AMButton1 = named(new ui::AMButton("Clear", b), "AMButton1");
    auto* AMButton2 = named(new ui::AMButton("Excel", b), "AMButton2");
    row->addWidget(AMButton1);
    row->addWidget(AMButton2);
    row->addWidget(named(new QLabel("Processing .........", b), "Label7"));
    Label1 = named(new QLabel(b), "Label1");
    row->addWidget(Label1);
    row->addStretch(1);
    v->addLayout(row);
    CRViewer1 = named(new report::ReportViewer(b), "CRViewer1");
    v->addWidget(CRViewer1, 1);
    resize(1200, 720);

    stores::onListChange(CmbItemType, this, [this] { cmbItems->clear(); });
    onEnter(CmbItemType, [this] {
        cmbItems->clear();
        LdSelStrItems();
        cmbItems->setFocus();
    });
    connect(AMButton1, &QPushButton::clicked, this, guarded([this] { Clear(); }));
    connect(AMButton2, &QPushButton::clicked, this, guarded([this] { Export(); }));
}

StoreTransactions::~StoreTransactions() { CRViewer1->setReportSource(nullptr); }

void StoreTransactions::Form_Load() {
    run([this] {
        setCaption("STR Trancations");
        Clear();
    });
}

void StoreTransactions::Clear() {
    optAll->setChecked(true);
    // No type chosen.
    ui::clearOptions({OptGrn, OptSIN, OptSRN, oPTVc});
    core::FillCombo(this, "CmbDmandFrom", "str_clients", "CName", 0, " where Dsable= 0");
    core::FillCombo(this, "CmbItemType", "str_itemtypes", "Hname", 0, " where Dsable= 0");
    txtItemCode->clear();
    cmbItems->clear();
    txtLike->clear();
    txtVcLike->clear();
    Label1->setText("0");
    core::SetDatePicker(this, "FromDate");
    core::SetDatePicker(this, "ToDate");
    core::FillVcTypeList(this, "cmbVcType");
}

void StoreTransactions::LdSelStrItems() {
    run([this] {
        cmbItems->clear();
        cmbItems->addItems(stores::StoreItemNamesOfType(ui::ComboText(CmbItemType), core::session().CurLoginTo));
        cmbItems->setCurrentIndex(-1);
    });
}

QString StoreTransactions::typeText() const {
    if (OptGrn->isChecked()) return "GRN";
    if (OptSIN->isChecked()) return "SIN";
    if (OptSRN->isChecked()) return "SRN";
    if (oPTVc->isChecked()) return "VC";
    return QString();
}

void StoreTransactions::cmdSAVE_Click() {
    const QString venue = core::session().CurLoginTo;
    const QDateTime fromValue = FromDate->dateTimeValue(), toValue = ToDate->dateTimeValue();
    stores::TransactionChoice c;
    c.store = venue;
    c.from = fromValue.date();
    c.to = toValue.date();
    QString title = Check1->isChecked()
                        ? " From  " + rt::Format(fromValue, "general date") + " To " + rt::Format(toValue, "general date")
                        : "Transcation " + venue + " From " + rt::Format(c.from, "dd-mmm-yyyy") + " To " +
                              rt::Format(c.to, "dd-mmm-yyyy");
    const QString type = typeText();
    if (type.isEmpty()) {
        ui::MsgBox("Please select an option", ui::vbInformation, "Velkor");
        return;
    }
    c.type = type == "VC" ? QStringLiteral("vc") : type;
    title += " (" + type + ")";
    const std::tuple<QComboBox*, QString*, const char*> lists[] = {{CmbDmandFrom, &c.supplier, " From "},
                                                                   {CmbItemType, &c.itemType, " ->  "},
                                                                   {cmbVcType, &c.vcType, " --> "},
                                                                   {cmbItems, &c.item, " --> "}};
    for (const auto& [list, into, words] : lists)
        if (ui::ListIndex(list) != -1) {
            *into = ui::ComboText(list);
            title += words + *into;
        }
    if (!txtItemCode->text().isEmpty()) {
        c.code = txtItemCode->text();
        title += " ---> " + c.code;
    }
    if (optAvgZero->isChecked()) {
        c.zeroAverage = true;
        title += " ---> Zero Avg";
    }
    if (!txtVcLike->text().isEmpty()) {
        c.vcLike = txtVcLike->text();
        title += " ---> " + c.vcLike;
    }
    if (!txtLike->text().isEmpty()) {
        c.like = txtLike->text();
        title = "Transcation " + venue + " From " + rt::Format(fromValue, "general date") + " To " +
                rt::Format(toValue, "general date");
    }
    *choice_ = c;
    TitleText = title;
    if (Check1->isChecked()) ShowRptSmry();
    else ShowRpt();
}

bool StoreTransactions::isCommandError(const std::exception& e) {
    const auto* db = dynamic_cast<const data::DbError*>(&e);
    return db && (db->number() == 1054 || db->number() == 1064);
}

void StoreTransactions::AddMissingColumns() {
    for (const char* column : {"AvgPrice", "Stk", "StkVal", "IssuVal"})
        schema::AddColumnIfMissing("str_transcations_detail", column, "double(10,2)");
}

void StoreTransactions::ShowRpt(const QString&) {
    try {
        const bool perDocument = chkTransSumary->isChecked();
        auto rows = std::make_shared<const report::RowSet>(stores::TransactionRows(*choice_, perDocument));
        auto doc = report::openDocument(reports::kSTR_Transc);
        doc->setDataSource(rows);
        doc->setTitle(TitleText);
        doc->setSuppress("TransHeader", !chkItemHeader->isChecked());
        for (const char* s : {"TransHeader", "TransAmounts", "TransTotals"}) doc->setSuppress(s, !perDocument);
        for (const char* s : {"Lines", "LineTotals"}) doc->setSuppress(s, perDocument);
        auto copy = report::openDocument(reports::kSTR_Transc);
        copy->setDataSource(rows);
        copy->setTitle(" ** " + core::session().CurFYear + " ** " + TitleText);
        CRViewer1->setReportSource(doc.get());
        CRViewer1->setZoom(110);
        CRViewer1->viewReport();
        shown_ = std::move(doc);
        export_ = std::move(copy);
    } catch (const std::exception& e) {
        showError(e);
        if (isCommandError(e)) AddMissingColumns();
    }
}

void StoreTransactions::ShowRptSmry() {
    try {
        auto doc = report::openDocument(reports::kSTR_Transc_Sumry);
        doc->setDataSource(stores::TransactionSummaryRows(*choice_));
        doc->setSuppress("ItemDetail", !Check2->isChecked());
        doc->setTitle(TitleText);
        CRViewer1->setReportSource(doc.get());
        CRViewer1->setZoom(110);
        CRViewer1->viewReport();
        shown_ = std::move(doc);
    } catch (const std::exception& e) {
        if (isCommandError(e)) AddMissingColumns();
        showError(e);
    }
}

void StoreTransactions::Export() {
    static const report::Document none;
    core::ExportShownList(export_ ? *export_ : none, typeText() + "_Transction.xlsx");
}
