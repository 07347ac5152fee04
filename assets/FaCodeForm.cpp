#include "assets/FaCodeForm.h"

#include "assets/CodeListForm.h"

#include <QComboBox>
#include <QDateTime>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <stdexcept>

#include "core/services/ActivityLog.h"
#include "core/services/ErrorHandler.h"
#include "core/services/Lists.h"
#include "core/startup/Session.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"

namespace assets {

namespace {
const FaTable kFaCodes{"fa_codes", "Name", "CodeType"};
const FaTable kLocations{"fa_locationcodes", "Loc", "UnitCode"};
const FaTable kDepartments{"FA_Department", "Loc", "UnitCode"};
const FaTable kClasses{"fa_assetclass", "Clas", "Catagory"};
const FaTable kTypes{"fa_assettype", "AType", "Catagory", "Clas", /*lockKey=*/true};
const QStringList kButtonsAfterGrid{"FGrid", "AMButton(1)", "AMButton(0)", "AMButton(2)"};
}  // namespace

const FaCodeFormDef& faCodeForm(const QString& form) {
    static const std::vector<FaCodeFormDef> defs = {
        {"frmFAcodes", "DEFINE CODES", 9255, kFaCodes, "cmbCodeTypes", "Type", "Type", nullptr, false,
         {"txtName", "txtDistID", "txtCode", "cmbCodeTypes", "AMButton(1)", "FGrid", "AMButton(0)", "AMButton(2)"},
         true},
        {"frmFAItem", "DEFINE FIX ASSESTS ITEMS", 8415, kFaCodes, "cmbCodeTypes", "Type", "Type", nullptr, false,
         QStringList{"cmbCodeTypes", "txtDistID", "txtName", "txtCode"} + kButtonsAfterGrid, false},
        {"frmFA_LocationCode", "LOCATION CODES", 8415, kLocations, "cmbCodeTypes", "Unit", "Unit", "Unit Code", false,
         QStringList{"cmbCodeTypes", "txtDistID", "txtName", "txtCode"} + kButtonsAfterGrid, false},
        {"frmFA_Departments", "DEPARTMENT CODES", 8415, kDepartments, "cmbCodeTypes", "Unit", "Unit", "Unit Code",
         false, QStringList{"txtCode", "txtName", "txtDistID", "cmbCodeTypes"} + kButtonsAfterGrid, false},
        {"frmFAClass", "ASSET CLASS", 8415, kClasses, "cmbCodeTypes", "Catagory", "Catagory", "Asset Category", false,
         QStringList{"txtCode", "txtName", "txtDistID", "cmbCodeTypes"} + kButtonsAfterGrid, false},
        {"frmFAClassType", "ASSET TYPE ", 8415, kTypes, "CmbCatagory", "Catagory", "Catagory", "Asset Category", true,
         QStringList{"CmbCatagory", "txtDistID", "txtName", "txtCode"} + kButtonsAfterGrid + QStringList{"cmbClass"},
         false},
    };
    for (const FaCodeFormDef& d : defs)
        if (form == d.form) return d;
    throw std::invalid_argument("no such code form: " + form.toStdString());
}

}  // namespace assets

using namespace assets;

FaCodeForm::FaCodeForm(const FaCodeFormDef& def, QWidget* parent) : ui::SecondGenForm(parent), def_(def) {
    setObjectName(def.form);
    setKeyPreview(true);
    setCloseOnEsc(true);
    setEnterMovesFocus(false);

    auto* outer = new QVBoxLayout(body());
    Label1 = new QLabel(def.title, body());
    Label1->setObjectName("Label1");
    QFont tf("Arial", 18, QFont::Bold);
    Label1->setFont(tf);
    Label1->setMinimumWidth(def.titleTwips / 15);
    outer->addWidget(Label1);
    auto* line = new QFrame(body());
    line->setObjectName("Line");
    line->setFrameShape(QFrame::HLine);
    outer->addWidget(line);

    auto* main = new QHBoxLayout;
    outer->addLayout(main, 1);
    makeGrid();
    FGrid->setMinimumSize(8775 / 15, 7020 / 15);
    main->addWidget(FGrid, 1);

    auto* right = new QVBoxLayout;
    main->addLayout(right);
    right->addSpacing(80);
    auto* g = new QGridLayout;
    right->addLayout(g);
    auto box = [this](const char* name) {
        auto* e = new QLineEdit(body());
        e->setObjectName(name);
        return e;
    };
    g->addWidget(new QLabel("ID", body()), 0, 0);
    txtDistID = box("txtDistID");
    txtDistID->setReadOnly(true);
    txtDistID->setMaximumWidth(1305 / 15);
    g->addWidget(txtDistID, 0, 1);
    g->addWidget(new QLabel("Name", body()), 1, 0);
    txtName = box("txtName");
    txtName->setMinimumWidth(2745 / 15);
    g->addWidget(txtName, 1, 1);
    g->addWidget(new QLabel("Code", body()), 2, 0);
    txtCode = box("txtCode");
    txtCode->setMaximumWidth(1305 / 15);
    g->addWidget(txtCode, 2, 1);
    g->addWidget(new QLabel(def.listLabel, body()), 3, 0);
    list_ = new QComboBox(body());
    list_->setObjectName(def.listName);
    list_->setEditable(false);
    g->addWidget(list_, 3, 1);
    if (def.classList) {
        g->addWidget(new QLabel("Class", body()), 4, 0);
        cmbClass = new QComboBox(body());
        cmbClass->setObjectName("cmbClass");
        cmbClass->setEditable(false);
        g->addWidget(cmbClass, 4, 1);
        connect(cmbClass, &QComboBox::activated, this, guarded([this] { listChosen(); }));
    }
    auto* buttons = new QHBoxLayout;
    addButton(1, "SAVE", buttons);
    addButton(0, "CLEAR", buttons);
    addButton(2, "EXIT", buttons);
    right->addLayout(buttons);
    if (def.importButton) {
        auto* import = new QPushButton("Import", body());
        import->setObjectName("cmdImportAssests");
        import->hide();
        right->addWidget(import);
    }
    right->addStretch(1);

    QList<QWidget*> order;
    for (const QString& name : def.tabOrder)
        if (auto* w = findChild<QWidget*>(name)) order << w;
    for (int i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);

    onEnter(txtName, [this] { FillGird({.nameLike = txtName->text()}); });
    connect(list_, &QComboBox::activated, this, guarded([this] { def_.classList ? categoryChosen() : listChosen(); }));
    connect(FGrid, &ui::FlexGrid::Click, this, guarded([this] { gridClicked(); }));
    GridHead();
}

void FaCodeForm::Form_Load() {
    Clear();
    CenterForm();
    if (!def_.listKind) core::FillAssetCodeTypes(this, def_.listName);
    if (auto* first = findChild<QWidget*>(def_.tabOrder.value(0))) first->setFocus();
}

void FaCodeForm::ClearSub() {
    txtName->clear();
    txtCode->clear();
}

void FaCodeForm::setLoaded(bool loaded) {
    // A loaded row's name and code are not written by an update: they may not be edited either.
    txtName->setReadOnly(loaded);
    txtCode->setReadOnly(loaded);
    if (loaded) showUpdateMode();
    else button(1)->setText("Save");
}

void FaCodeForm::Clear() {
    ClearSub();
    setLoaded(false);
    txtDistID->setText(QString::number(FaNextId(def_.table)));
    if (def_.listKind) fillUnitsOrCategories();
    FillGird();
    if (auto* import = findChild<QWidget*>("cmdImportAssests")) import->hide();
}

void FaCodeForm::GridHead() {
    using G = ui::FlexGrid;
    FGrid->setHeadings({{"Sr #", 500, G::flexAlignCenterCenter},
                        {def_.gridListHeading, 2000, G::flexAlignLeftCenter},
                        {"Name", 3000, G::flexAlignLeftCenter},
                        {"Code", 1000, G::flexAlignLeftTop},
                        {"AutoID", 0, G::flexAlignLeftTop}});
}

// Names of fa_codes rows of the form's kind, as the old list filling gave them: upper-cased, sorted,
// none chosen, the list's signals held meanwhile.
void FaCodeForm::fillUnitsOrCategories() {
    core::FillCombo(this, def_.listName, "fa_codes", "Name", 1000, " where Dsable= 0 AND CodeType = ?", false,
                    {def_.listKind});
    const QSignalBlocker hold(list_);
    ui::SortItems(list_);
    list_->setCurrentIndex(-1);
}

void FaCodeForm::FillGird(const FaFilter& filter) {
    GridHead();
    int n = 0;
    FaRows(def_.table, filter, [&](const FaCodeRow& r) {
        FGrid->AddItem(QStringList{QString::number(++n), r.kind, r.name, r.code, QString::number(r.autoId)});
    });
}

// A category, a unit or a kind chosen; on the types' form also a class: the types of the category and
// of the class list's text (none chosen: those saved without a class).
void FaCodeForm::listChosen() {
    FaFilter f{.listValue = ui::ComboText(list_)};
    if (cmbClass) f.classValue = cmbClass->currentIndex() < 0 ? QStringLiteral("") : ui::ComboText(cmbClass);
    FillGird(f);
}

// The class list follows the chosen category: its enabled classes (a NULL flag is not offered), none chosen.
void FaCodeForm::categoryChosen() {
    core::FillCombo(this, "cmbClass", "fa_assetclass", "Clas", 1000, " where Dsable= 0 AND Catagory = ?", false,
                    {ui::ComboText(list_)});
    {
        const QSignalBlocker hold(cmbClass);
        ui::SortItems(cmbClass);
        cmbClass->setCurrentIndex(-1);
    }
    listChosen();
}

void FaCodeForm::gridClicked() {
    const int row = FGrid->Row();
    if (row < 1 || row >= FGrid->Rows()) return;
    FndDistrict(FGrid->TextMatrix(row, 2));
}

void FaCodeForm::FndDistrict(const QString& name) {
    core::Proc("FndDistrict", "frmDistrict", core::OwnerKind::Form).runShort([&] {
        txtDistID->clear();
        ClearSub();
        list_->setCurrentIndex(-1);
        const auto row = FaRowNamed(def_.table, name);
        if (!row) return;
        txtDistID->setText(QString::number(row->autoId));
        txtName->setText(row->name);
        txtCode->setText(row->code);
        setLoaded(true);
        if (!row->kind.isEmpty()) {
            const int i = list_->findText(row->kind, Qt::MatchExactly);
            list_->setCurrentIndex(i);
            if (i >= 0) def_.classList ? categoryChosen() : listChosen();
        }
    });
}

// A copied name longer than its column is refused, not cut; a class under no category would be a row
// no category's grid lists again.
bool FaCodeForm::refused(const QString& listValue, const QString& classValue) {
    if (refuseTooLong(def_.table.listColumn, listValue, 50)) return true;
    if (def_.table.classColumn && refuseTooLong(def_.table.classColumn, classValue, 50)) return true;
    if (cmbClass && !classValue.isEmpty() && list_->currentIndex() < 0) {
        ui::MsgBox("Select from the list first", ui::vbInformation, "Norvex");
        return true;
    }
    return false;
}

void FaCodeForm::SaveValues() {
    // The lists' texts as stored: empty, not NULL, when nothing is chosen.
    const QString kind = list_->currentIndex() < 0 ? QStringLiteral("") : ui::ComboText(list_);
    const QString cls = !cmbClass || cmbClass->currentIndex() < 0 ? QStringLiteral("") : ui::ComboText(cmbClass);
    if (button(1)->text().compare("Save", Qt::CaseInsensitive) != 0) {
        // The old update would write an empty value over the stored one.
        if (list_->currentIndex() < 0) {
            ui::MsgBox("Select from the list first", ui::vbInformation, "Norvex");
            return;
        }
        if (refuseTooLong(def_.table.listColumn, kind, 50)) return;
        const qint64 id = txtDistID->text().toLongLong();
        FaUpdateList(def_.table, id, kind);
        core::cEvent(QString("Update %1 ID ").arg(def_.table.table) + QString::number(id) + "   dv " + kind);
        ui::MsgBox("Record is Updated", ui::vbInformation, "Norvex");
        Clear();
        txtName->setFocus();
        return;
    }
    if (refused(kind, cls)) return;
    const QString name = txtName->text();
    FaInsert(def_.table, name, txtCode->text(), kind, cls, core::session().CurUser,
             QDateTime::currentDateTime().toString("yyyy-MM-dd hh:mm:ss"));
    ui::MsgBox("Record is Saved", ui::vbInformation, "Norvex");
    core::cEvent(QString("%1 Saved - ").arg(def_.table.table) + name + " -- >" + kind);
    txtName->setFocus();
    Clear();
}
