#include "hr/EmployeeCategories.h"

#include <QLabel>
#include <QGridLayout>
#include <QLineEdit>

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"

EmployeeCategories::EmployeeCategories(QWidget* parent)
    : HrEntryForm("txtEmpIDS", "AutoID", {"HR_Misc", "AutoID", hr::ListEnd::Empty}, parent) {
    setObjectName("HR_EmpCat");
    keyBox->setReadOnly(true);
    keyBox->setFocusPolicy(Qt::NoFocus);
    QGridLayout* g = fields();
    txtCat = new QLineEdit(body());
    txtCat->setObjectName("txtCat");
    txtCat->setMaxLength(20);
    TxtDesc = new QLineEdit(body());
    TxtDesc->setObjectName("TxtDesc");
    TxtDesc->setMaxLength(40);
    g->addWidget(new QLabel("Catagory", body()), 0, 0);
    g->addWidget(txtCat, 0, 1);
    g->addWidget(new QLabel("Description", body()), 1, 0);
    g->addWidget(TxtDesc, 1, 1);
    g->setColumnMinimumWidth(1, 320);
    makeGrid();
    FGrid->setMinimumSize(330, 300);
    g->addWidget(FGrid, 2, 0, 1, 2);
    setEnterOrder(QList<QWidget*>{txtCat, TxtDesc, AMButton1});
    GridHead();
}

void EmployeeCategories::Form_Load() {
    setCaption("Employee Catagory");
    run([this] { Clear(); });
}

void EmployeeCategories::Clear() {
    ShowNextKey();
    ClearSub();
}

void EmployeeCategories::ClearSub() {
    txtCat->clear();
    TxtDesc->clear();
    LdGrid();
}

void EmployeeCategories::GridHead() {
    using H = ui::FlexGrid;
    FGrid->setHeadings({{"Sr #", 700, H::flexAlignCenterCenter},
                        {"Catg", 1000, H::flexAlignLeftCenter},
                        {"Description", 3000, H::flexAlignLeftCenter}});
}

void EmployeeCategories::LdGrid() {
    GridHead();
    const std::vector<hr::HrListRow> rows = store_.All();
    FGrid->setRedraw(false);
    int n = 0;
    for (const hr::HrListRow& r : rows)
        FGrid->AddItem(QStringList{QString::number(++n), r.category, r.description});
    FGrid->setRedraw(true);
}

void EmployeeCategories::Save() {
    // A text of blanks counts as filled.
    if (txtCat->text().isEmpty() || TxtDesc->text().isEmpty()) {
        ui::MsgBox("Fill Form Completly", ui::vbInformation, "Velkor");
        return;
    }
    SaveEntery();
}

void EmployeeCategories::SaveEntery() {
    store_.Add(txtCat->text(), TxtDesc->text());
    ui::MsgBox("Record is Saved", ui::vbInformation, "VELKOR");
    Clear();
}
