#include "patients/PatientHistoryPrint.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "masters/ReportControl.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "reports/patients/Consultations.h"

namespace {

QString shown(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

ui::TextBox* textBox(QWidget* parent, const char* name) {
    auto* t = new ui::TextBox(parent);
    t->setObjectName(name);
    return t;
}

ui::AMButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new ui::AMButton(caption, parent);
    b->setObjectName(name);
    return b;
}

}  // namespace

PatientHistoryPrint::PatientHistoryPrint(QWidget* parent) : ui::FirstGenForm(parent, 0) {
    setObjectName("Pat_History");
    QWidget* b = body();
    auto* v = new QVBoxLayout(b);
    v->setContentsMargins(0, 0, 0, 0);
    auto* g = new QGridLayout;
    txtID = textBox(b, "txtID");
    txtFndAc = textBox(b, "txtFndAc");
    txtFndAc->setMinimumWidth(240);
    txtPhone = textBox(b, "txtPhone");
    AMButton1 = button(b, "AMButton1", "Find A/c");
    AMButton3 = button(b, "AMButton3", "Stop");
    g->addWidget(new QLabel("PATIENT ID", b), 0, 0);
    g->addWidget(txtID, 0, 1);
    g->addWidget(new QLabel("Name", b), 0, 2);
    g->addWidget(txtFndAc, 0, 3);
    g->addWidget(AMButton1, 0, 4);
    g->addWidget(new QLabel("PHONE", b), 1, 0);
    g->addWidget(txtPhone, 1, 1);
    g->addWidget(AMButton3, 1, 4);
    v->addLayout(g);
    FGrid = makeGrid("FGrid", b);
    FGrid->setMinimumSize(900, 380);
    v->addWidget(FGrid, 1);
    auto* foot = new QHBoxLayout;
    foot->addStretch(1);
    AMButton2 = button(b, "AMButton2", "Treatment History");
    foot->addWidget(AMButton2);
    v->addLayout(foot);
    RptDr = new masters::ReportControl(this, "RptDr");

    using patients::PatientField;
    connect(AMButton1, &QAbstractButton::clicked, this,
            guarded([this] { search(PatientField::Name, txtFndAc->text()); }));
    onEnter(txtFndAc, [this] { run([this] { search(PatientField::Name, txtFndAc->text()); }); });
    onEnter(txtID, [this] { run([this] { search(PatientField::RegId, txtID->text()); }); });
    onEnter(txtPhone, [this] { run([this] { search(PatientField::Phone, txtPhone->text()); }); });
    connect(AMButton3, &QAbstractButton::clicked, this, [this] { stop_ = true; });
    connect(AMButton2, &QAbstractButton::clicked, this, [this] { AMButton2_Click(); });
}

void PatientHistoryPrint::Form_Load() {
    setCaption("Patient History");
    Clear();
}

void PatientHistoryPrint::Form_Activate() {
    run([this] { ui::FirstGenForm::Form_Activate(); });
}

void PatientHistoryPrint::Clear() {
    GridHead();
    txtID->clear();
    txtFndAc->clear();
    txtPhone->clear();
}

void PatientHistoryPrint::GridHead() {
    using G = ui::FlexGrid;
    listed_.clear();
    FGrid->setHeadings({{"Sr#", 700, G::flexAlignCenterCenter},
                        {"Pat ID", 1000, G::flexAlignLeftCenter},
                        {"Name", 4000, G::flexAlignLeftCenter},
                        {"NIC", 2000, G::flexAlignLeftTop},
                        {"Phone", 1500, G::flexAlignLeftCenter},
                        {"Age / Sex", 2500, G::flexAlignLeftCenter}});
}

void PatientHistoryPrint::search(patients::PatientField field, const QString& text) {
    if (searching_) return;  // one search at a time
    stop_ = false;
    FndItemDetail(field, text);
}

void PatientHistoryPrint::FndItemDetail(patients::PatientField field, const QString& text) {
    if (searching_) return;
    GridHead();
    const QList<patients::ListedPatient> rows = patients::PatientsContaining(field, text);
    QPointer<PatientHistoryPrint> self(this);
    searching_ = true;
    int n = 0;
    for (const patients::ListedPatient& p : rows) {
        ++n;
        FGrid->AddItem(QStringList{QString::number(n), shown(p.P_RegID),
                                   shown(p.P_Name) + " " + shown(p.WSD) + " " + shown(p.P_Sof), shown(p.P_NID),
                                   shown(p.P_Phone), shown(p.P_Age) + " " + shown(p.P_AgeCal) + " / " + shown(p.P_Sex)});
        listed_ << p;
        // The grid paints and "Stop" is heard between two rows.
        QCoreApplication::processEvents();
        if (!self) return;
        if (stop_) break;
    }
    searching_ = false;
}

void PatientHistoryPrint::AMButton2_Click() {
    run([this] {
        QList<report::Condition> selection;
        if (!txtPhone->text().isEmpty() || !txtFndAc->text().isEmpty() || !txtID->text().isEmpty()) {
            // The selected row's id; with the heading row selected its heading, which no patient has.
            const int r = FGrid->Row();
            const QString id = r >= 1 && r <= listed_.size() ? shown(listed_[r - 1].P_RegID) : FGrid->TextMatrix(0, 1);
            selection << report::Condition{"PatID", report::Compare::Equal, id};
        }
        masters::RunFileReport(*RptDr, reports::kPatientHistoryRpt, selection);
    });
}
