#include "college/MeritList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "college/MeritStore.h"
#include "core/services/ListExport.h"
#include "platform/report/Registry.h"
#include "platform/report/Viewer.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NumberBoxes.h"
#include "reports/college/MeritList.h"

namespace {

const char* const kAddressOff[] = {"NIC", "Phones", "Domicile"};

report::Document& meritDocument() { return report::sharedDocument(reports::kClg_MeritList); }

void refill(QComboBox* c, const QStringList& items) {
    const QSignalBlocker hold(c);
    c->clear();
    ui::AddItems(c, items);
    ui::SortItems(c);
    c->setCurrentIndex(-1);
}

QString nationality(const QString& formType) {
    if (formType == QLatin1String("Local") || formType == QLatin1String("Oversease")) return "Pakistani";
    if (formType == QLatin1String("Foreigner")) return "National";
    return QString();
}

}  // namespace

MeritList::MeritList(QWidget* parent) : ui::FirstGenForm(parent, 0) {
    setObjectName("Clg_Merit");
    setFrameFill(true);
    QWidget* b = body();
    auto* box = new QVBoxLayout(b);
    auto* top = new QGridLayout;
    box->addLayout(top);
    auto list = [b](const char* name) {
        auto* c = new QComboBox(b);
        c->setObjectName(name);
        c->setMinimumContentsLength(10);
        return c;
    };
    CmbCat = list("CmbCat");
    CmbFormType = list("CmbFormType");
    CmbLogin = list("CmbLogin");
    cmbStatus = list("cmbStatus");
    txtFrm1 = new QLineEdit(b);
    txtFrm1->setObjectName("txtFrm1");
    txtFrm2 = new QLineEdit(b);
    txtFrm2->setObjectName("txtFrm2");
    for (QLineEdit* e : {txtFrm1, txtFrm2}) e->setMaximumWidth(70);
    ChkAddress = new QCheckBox("Address", b);
    ChkAddress->setObjectName("ChkAddress");
    auto button = [b](const QString& caption, const char* name) {
        auto* x = new ui::AMButton(caption, b);
        x->setObjectName(name);
        return x;
    };
    AMButton6 = button("Show Report", "AMButton6");
    Command1 = button("Update", "Command1");
    Command2 = button("Export", "Command2");
    lblType = new QLabel("Type", b);
    lblType->setObjectName("lblType");

    top->addWidget(new QLabel("Catagory", b), 0, 0);
    top->addWidget(CmbCat, 0, 1);
    top->addWidget(lblType, 0, 2);
    top->addWidget(CmbFormType, 0, 3);
    top->addWidget(new QLabel("Login", b), 0, 4);
    top->addWidget(CmbLogin, 0, 5);
    top->addWidget(new QLabel("Status", b), 0, 6);
    top->addWidget(cmbStatus, 0, 7);
    top->addWidget(new QLabel("From", b), 0, 8);
    top->addWidget(txtFrm1, 0, 9);
    top->addWidget(new QLabel("To", b), 0, 10);
    top->addWidget(txtFrm2, 0, 11);
    top->addWidget(ChkAddress, 0, 12);
    top->addWidget(AMButton6, 0, 13);
    top->addWidget(Command1, 0, 14);
    top->addWidget(Command2, 0, 15);
    top->setColumnStretch(16, 1);
    CRViewer1 = new report::ReportViewer(b);
    CRViewer1->setObjectName("CRViewer1");
    box->addWidget(CRViewer1, 1);
    resize(1250, 640);

    connect(AMButton6, &QPushButton::clicked, this, guarded([this] { ShwReport(); }));
    connect(Command1, &QPushButton::clicked, this, guarded([this] { UpdMarks(); }));
    connect(Command2, &QPushButton::clicked, this, guarded([this] { Command2_Click(); }));
}

MeritList::~MeritList() { CRViewer1->setReportSource(nullptr); }

void MeritList::Form_Load() {
    setCaption("Admission Merit List");
    ShwReport();
    refill(CmbCat, {"", "MBBS", "BDS"});
    refill(CmbFormType, {"", "Local", "Oversease", "Foreigner"});
    refill(cmbStatus, {"", "Elgible", "Ineligible"});
    txtFrm1->clear();
    txtFrm2->clear();
    run([this] { LdLogin(); });
    ChkAddress->setChecked(false);
}

// Brought to the front only: this form keeps the size and place it opened with.
void MeritList::Form_Activate() { raise(); }

void MeritList::LdLogin() {
    refill(CmbLogin, college::ApplicationLogins());
}

void MeritList::ShwReport() {
    // A bound typed that is no number is refused naming its box, the report left as it was; an empty
    // one leaves the range out.
    if (ui::NumberRefused(txtFrm1, "From", rt::kDoubleColumn, "Velkor") ||
        ui::NumberRefused(txtFrm2, "To", rt::kDoubleColumn, "Velkor"))
        return;
    try {
        college::MeritFilter f;
        f.program = ui::ComboText(CmbCat);
        f.formType = ui::ComboText(CmbFormType);
        f.login = ui::ComboText(CmbLogin);
        const QString status = ui::ComboText(cmbStatus);
        if (status == QLatin1String("Elgible")) f.status = college::MeritFilter::Eligible;
        else if (status == QLatin1String("Ineligible")) f.status = college::MeritFilter::Ineligible;

        report::Document& doc = meritDocument();
        doc.setDataSource(college::MeritApplications(f));
        doc.discardSavedData();

        QStringList title{"Total Merit List"};
        if (!f.program.isEmpty()) title << f.program;
        if (!f.formType.isEmpty()) title << f.formType << nationality(f.formType);
        const QString from = txtFrm1->text(), to = txtFrm2->text();
        // The range as typed: "1,5" is no bound (never 1, while the title would say 1,5).
        const rt::TypedNumber lowest = rt::ReadTypedNumber(from), highest = rt::ReadTypedNumber(to);
        if (lowest.ok() && highest.ok()) {
            const double lo = lowest.value, hi = highest.value;
            doc.setRecordSelection([lo, hi](const report::Row& r) {
                const double p = reports::AgPrntAge(r);
                return p > lo && p < hi;
            });
            title << "From " + rt::CStr(lo) + " To " + rt::CStr(hi);
        } else {
            doc.clearRecordSelection();
        }
        title << "Candidates";

        const bool address = ChkAddress->isChecked();
        for (const char* name : kAddressOff) doc.setSuppress(name, address);
        doc.setSuppress("Address", !address);
        doc.setTitle(title.join(' '));
        CRViewer1->setReportSource(&doc);
        CRViewer1->setZoom(100);
        CRViewer1->viewReport();
    } catch (const std::exception& e) {
        showError(e);
    }
}

void MeritList::UpdMarks() {
    try {
        lblType->setText("0");
        lblType->setText(QString::number(college::CopyQualificationMarks()));
        ui::MsgBox("Update Done", ui::vbInformation, "Velkor");
    } catch (const std::exception& e) {
        showError(e);
    }
}

void MeritList::Command2_Click() { core::ExportShownList(meritDocument(), "MeritList.xlsx"); }
