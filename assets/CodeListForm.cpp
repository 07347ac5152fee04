#include "assets/CodeListForm.h"

#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <stdexcept>
#include <tuple>

#include "core/services/ActivityLog.h"
#include "core/services/Lists.h"
#include "core/startup/Session.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"

namespace assets {

namespace {

const PickerDef kUnit{&unitLevel(), "cmbUnitHospital", "txtUnitCode", "Unit"};
const PickerDef kSite{&siteLevel(), "cmbsite", "txtSiteCode", "Site"};
const PickerDef kDept{&deptLevel(), "cmbDepartment", "txtDeptCode", "Department"};
const PickerDef kFloor{&floorLevel(), "cmbFloorName", "txtFloorCode", "Floor"};
const PickerDef kClassCategory{&categoryLevel(), "cmbAssestCatagory", "txtAssestCode", "Catagory"};
const PickerDef kTypeCategory{&categoryLevel(), "cmbAssestCatagory", "txtAssestCatagoryCode", "Catagory"};
const PickerDef kClass{&classLevel(), "cmbAssestClass", "txtClassCode", "Class"};

constexpr int kParentCodeWidth = 10;   // a parent's code as a lower row copies it
constexpr int kParentNameWidth = 100;  // a parent's name as a lower row copies it

}  // namespace

bool refuseTooLong(const QString& column, const QString& text, int width) {
    if (text.size() <= width) return false;
    ui::MsgBox(column + " is longer than " + QString::number(width) + " characters", ui::vbInformation, "Norvex");
    return true;
}

const std::vector<CodeListDef>& codeLists() {
    static const std::vector<CodeListDef> defs = {
        {"frmFA_0_Location", "LOCATION", "Location", "0_location", nullptr, "Location", 0, 100, {},
         {{"Sr #", 500, "#"}, {"Unit", 0, ""}, {"Locatin", 7000, "Location"}, {"Code", 0, ""}, {"AutoID", 0, "AID"}},
         "Location", {"txtDistID", "txtName", "B"}, false},
        {"frmFA_0_accounthead", "ACCOUNTS HEAD", "ACCOUNTS HEAD", "0_accounthead", nullptr, "AccountHead", 0, 100, {},
         {{"Sr #", 500, "#"}, {"Unit", 0, ""}, {"ACCOUNTS HEAD", 7000, "AccountHead"}, {"Code", 0, ""}, {"AutoID", 0, "AID"}},
         "AccountHead", {"txtName", "txtDistID", "B"}, false},
        {"frmFA_1_unit", "UNIT", "UNIT", "1_unit", "UnitCode", "UnitHospital", 50, 50, {},
         {{"Sr #", 500, "#"}, {"Code", 1000, "UnitCode"}, {"ACCOUNTS HEAD", 6000, "UnitHospital"}, {"Code", 0, ""},
          {"AutoID", 0, "AID"}},
         "UnitHospital", {"txtCode", "txtName", "txtDistID", "B"}, false},
        {"frmFA_2_sites", "SITE", "SITE", "2_sites", "SiteCode", "Site", 10, 100, {kUnit},
         {{"Sr #", 500, "#"}, {"Code", 1000, "UnitCode"}, {"ACCOUNTS HEAD", 3000, "UnitHospital"},
          {"Site Code", 1000, "SiteCode"}, {"AutoID", 0, "AID"}, {"Site", 3000, "Site"}},
         "UnitHospital, Site", {"cmbUnitHospital", "txtDistID", "txtName", "txtCode", "B"}, false},
        {"frmFA_3_depts", "DEPARTMENTS", "DEPARTMENTS", "3_depts", "DeptCode", "Department", 10, 100, {kUnit, kSite},
         {{"Sr #", 500, "#"}, {"Code", 0, "UnitCode"}, {"ACCOUNTS HEAD", 0, "UnitHospital"}, {"Site Code", 1000, "SiteCode"},
          {"AutoID", 0, "AID"}, {"Site", 3000, "Site"}, {"Dept Code", 1000, "DeptCode"}, {"Department", 3000, "Department"}},
         "UnitHospital, Site, Department", {"txtCode", "txtName", "txtDistID", "cmbUnitHospital", "B", "cmbsite"}, false},
        {"frmFA_4_floor", "FLOOR", "FLOOR", "4_floor", "FloorCode", "FloorName", 10, 100, {kUnit, kSite, kDept},
         {{"Sr #", 500, "#"}, {"Code", 0, "UnitCode"}, {"ACCOUNTS HEAD", 0, "UnitHospital"}, {"Site Code", 0, "SiteCode"},
          {"AutoID", 0, "AID"}, {"Site", 0, "Site"}, {"Dept Code", 1000, "DeptCode"}, {"Department", 3000, "Department"},
          {"Floor Code", 1000, "FloorCode"}, {"Floor", 3000, "FloorName"}},
         "UnitHospital, Site, Department, FloorCode",
         {"cmbsite", "cmbUnitHospital", "txtDistID", "txtName", "txtCode", "B", "cmbDepartment"}, false},
        {"frmFA_5_room", "ROOM", "ROOM", "5_room", "RoomCode", "RoomName", 10, 100, {kUnit, kSite, kDept, kFloor},
         {{"Sr #", 500, "#"}, {"Code", 0, "UnitCode"}, {"ACCOUNTS HEAD", 0, "UnitHospital"}, {"Site Code", 0, "SiteCode"},
          {"AutoID", 0, "AID"}, {"Site", 0, "Site"}, {"Dept Code", 0, "DeptCode"}, {"Department", 0, "Department"},
          {"Floor Code", 1000, "FloorCode"}, {"Floor", 3000, "FloorName"}, {"Room Code", 1000, "RoomCode"},
          {"Room", 3000, "RoomName"}},
         "UnitHospital, Site, Department, FloorCode, RoomCode",
         {"cmbDepartment", "txtCode", "txtName", "txtDistID", "cmbUnitHospital", "cmbsite", "B", "cmbFloorName"}, false},
        {"frmFA_6_assetcategory", "ASSESTS CATAGORY", "ASSESTS CATAGORY", "6_assetcategory", "AssetCategoryCode",
         "AssetCategory", 10, 100, {},
         {{"Sr #", 500, "#"}, {"Code", 1000, "AssetCategoryCode"}, {"Assests Catagory", 6000, "AssetCategory"},
          {"Code", 0, ""}, {"AutoID", 0, "AID"}},
         "AssetCategory", {"txtDistID", "txtName", "txtCode", "B"}, true},
        {"frmFA_7_assetclass", "ASSESTS CLASS", "ASSESTS CLASS", "7_assetclass", "ClassCode", "AssetClass", 10, 100,
         {kClassCategory},
         {{"Sr #", 500, "#"}, {"Catagory Code", 1000, "AssetCategoryCode"}, {"Catagory", 3000, "AssetCategory"},
          {"Class Code", 1000, "ClassCode"}, {"AutoID", 0, "AID"}, {"Class", 3000, "AssetClass"}},
         "AssetCategory, AssetClass", {"txtCode", "txtName", "txtDistID", "cmbAssestCatagory", "B"}, true},
        {"frmFA_8_assettype", "ASSEST TYPE", "ASSEST TYPE", "8_assettype", "TypeCode", "AssetType", 10, 100,
         {kTypeCategory, kClass},
         {{"Sr #", 500, "#"}, {"Code", 0, "AssetCategoryCode"}, {"Catagory", 0, "AssetCategory"},
          {"Class Code", 1000, "ClassCode"}, {"AutoID", 0, "AID"}, {"Class", 3000, "AssetClass"},
          {"Type Code", 1000, "TypeCode"}, {"Assest Type", 3000, "AssetType"}},
         "AssetCategory, AssetClass, AssetType",
         {"cmbAssestClass", "cmbAssestCatagory", "txtDistID", "txtName", "txtCode", "B"}, true},
    };
    return defs;
}

const CodeListDef& codeList(const QString& form) {
    for (const CodeListDef& d : codeLists())
        if (form == QLatin1String(d.form)) return d;
    throw std::invalid_argument("no code list form " + form.toStdString());
}

}  // namespace assets

using namespace assets;

CodeListForm::CodeListForm(const CodeListDef& def, QWidget* parent) : ui::SecondGenForm(parent), def_(def) {
    setObjectName(def.form);
    setKeepMaximised(false);
    setWindowTitle(def.caption);

    auto* outer = new QVBoxLayout(body());
    Label1 = new QLabel(def.title, body());
    Label1->setObjectName("Label1");
    QFont tf = Label1->font();
    tf.setPointSize(18);
    tf.setBold(true);
    Label1->setFont(tf);
    Label1->setStyleSheet("QLabel { color: #ff0000; }");
    outer->addWidget(Label1);
    auto* line = new QFrame(body());
    line->setFrameShape(QFrame::HLine);
    outer->addWidget(line);

    auto* main = new QHBoxLayout;
    outer->addLayout(main, 1);
    makeGrid();
    FGrid->setMinimumSize(590, 420);
    main->addWidget(FGrid, 1);

    auto* right = new QVBoxLayout;
    main->addLayout(right);
    auto* g = new QGridLayout;
    right->addLayout(g);
    int row = 0;
    auto box = [&](const char* name, int maxLength) {
        auto* e = new QLineEdit(body());
        e->setObjectName(name);
        if (maxLength > 0) e->setMaxLength(maxLength);
        return e;
    };
    g->addWidget(new QLabel("ID", body()), row, 0);
    txtDistID = box("txtDistID", 0);
    txtDistID->setReadOnly(true);
    g->addWidget(txtDistID, row++, 1);
    if (def.codeColumn) g->addWidget(new QLabel("Code", body()), row, 2);
    ++row;
    g->addWidget(new QLabel("Name", body()), row, 0);
    txtName = box("txtName", def.nameWidth);
    txtName->setMinimumWidth(220);
    g->addWidget(txtName, row, 1);
    if (def.codeColumn) {
        txtCode = box("txtCode", def.codeWidth);
        txtCode->setAlignment(Qt::AlignCenter);
        txtCode->setMaximumWidth(90);
        g->addWidget(txtCode, row, 2);
    }
    ++row;
    for (size_t i = 0; i < def.parents.size(); ++i) {
        const PickerDef& p = def.parents[i];
        g->addWidget(new QLabel(p.label, body()), row, 0);
        auto* c = new QComboBox(body());
        c->setObjectName(p.list);
        c->setEditable(false);
        g->addWidget(c, row, 1);
        auto* code = box(p.codeBox, 0);
        code->setEnabled(false);
        code->setAlignment(Qt::AlignCenter);
        code->setMaximumWidth(90);
        g->addWidget(code, row++, 2);
        lists_.push_back(c);
        codes_.push_back(code);
        connect(c, &QComboBox::activated, this, guarded([this, i] { Picked(i); }));
    }
    auto* buttons = new QHBoxLayout;
    addButton(1, "SAVE", buttons);
    addButton(0, "CLEAR", buttons);
    addButton(2, "EXIT", buttons);
    right->addLayout(buttons);
    right->addStretch(1);

    // Tab order as the list's own; the grid and the code boxes take no focus.
    FGrid->setFocusPolicy(Qt::NoFocus);
    QList<QWidget*> order;
    for (const QString& name : def.focus) {
        if (name == "B") {
            for (int i : {1, 0, 2}) order << button(i);
        } else if (auto* w = findChild<QWidget*>(name)) {
            order << w;
        }
    }
    for (int i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);

    onEnter(txtName, [this] { FillGrid(txtName->text()); });
    GridHead();
}

void CodeListForm::Form_Load() {
    Clear();
    CenterForm();
    setCaption(def_.caption);
    if (auto* first = findChild<QWidget*>(def_.focus.value(0))) first->setFocus();
}

void CodeListForm::ClearSub() {
    txtName->clear();
    if (txtCode) txtCode->clear();
}

void CodeListForm::Clear() {
    ClearSub();
    // The ID is a forecast only: a failed read shows 0, as nothing is written from it.
    qint64 next = 0;
    try {
        next = NextAid(def_.table);
    } catch (const std::exception&) {
    }
    txtDistID->setText(QString::number(next));
    if (!codes_.empty()) codes_.front()->clear();
    button(1)->setText("Save");
    run([this] { FillGrid(); });
    if (!lists_.empty()) FillLevelList(this, lists_.front()->objectName(), *def_.parents.front().level, {});
}

void CodeListForm::GridHead() {
    std::vector<ui::FlexGrid::Heading> h;
    for (const ColumnDef& c : def_.grid)
        h.push_back({c.heading, c.twips, c.column == QLatin1String("#") ? ui::FlexGrid::flexAlignCenterCenter
                                                                       : ui::FlexGrid::flexAlignLeftCenter});
    FGrid->setHeadings(h);
}

std::vector<Pick> CodeListForm::picks(size_t upTo) const {
    std::vector<Pick> out;
    for (size_t i = 0; i < upTo && i < lists_.size(); ++i)
        out.push_back({def_.parents[i].level, ui::ComboText(lists_[i])});
    return out;
}

void CodeListForm::FillGrid(const QString& nameLike) {
    GridHead();
    int n = 0;
    FGrid->setRedraw(false);
    ActiveRows(def_.table, picks(lists_.size()), def_.nameColumn, nameLike, def_.order,
               [&](const std::function<QString(const QString&)>& field) {
                   QStringList cells;
                   ++n;
                   for (const ColumnDef& c : def_.grid) {
                       const QString col = c.column;
                       cells << (col == "#" ? QString::number(n) : col.isEmpty() ? QString() : field(col));
                   }
                   FGrid->AddItem(cells);
               });
    FGrid->setRedraw(true);
}

void CodeListForm::Picked(size_t i) {
    const Level& level = *def_.parents[i].level;
    codes_[i]->clear();
    if (i == 0 && codes_.size() > 1) codes_[1]->clear();
    const QString name = ui::ComboText(lists_[i]);
    const qint64 aid = core::ListItemData(lists_[i], lists_[i]->currentIndex());
    codes_[i]->setText(CodeOf(level, name, aid));
    if (i + 1 < lists_.size())
        FillLevelList(this, lists_[i + 1]->objectName(), *def_.parents[i + 1].level, picks(i + 1));
    FillGrid();
}

bool CodeListForm::refuseBrokenPath() {
    // A lower pick under an empty higher list names a place that does not exist.
    for (size_t i = 1; i < lists_.size(); ++i)
        for (size_t above = 0; above < i; ++above)
            if (!ui::ComboText(lists_[i]).isEmpty() && ui::ComboText(lists_[above]).isEmpty()) {
                ui::MsgBox(kBrokenPathRefusal, ui::vbInformation, "Norvex");
                return true;
            }
    return false;
}

bool CodeListForm::refuseTooLong() {
    for (size_t i = 0; i < lists_.size(); ++i) {
        const Level& l = *def_.parents[i].level;
        for (auto [column, text, width] :
             {std::tuple{l.codeColumn, codes_[i]->text(), kParentCodeWidth},
              std::tuple{l.nameColumn, ui::ComboText(lists_[i]), kParentNameWidth}})
            if (assets::refuseTooLong(column, text, width)) return true;
    }
    return false;
}

void CodeListForm::SaveValues() {
    if (refuseBrokenPath() || refuseTooLong()) return;
    QStringList columns;
    QVariantList values;
    auto put = [&](const QString& c, const QString& v) {
        columns << c;
        values << (v.isNull() ? QStringLiteral("") : v);
    };
    if (def_.codeColumn) put(def_.codeColumn, txtCode->text());
    put(def_.nameColumn, txtName->text());
    for (size_t i = lists_.size(); i-- > 0;) {
        const Level& l = *def_.parents[i].level;
        put(l.codeColumn, codes_[i]->text());
        put(l.nameColumn, ui::ComboText(lists_[i]));
    }
    const QString& now = core::session().CurDateTime;
    const QString name = txtName->text();
    AddRow(def_.table, columns, values, def_.kind, core::session().CurUser,
           now.isEmpty() ? QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss") : now);
    ui::MsgBox("Record is Saved", ui::vbInformation, "Norvex");
    core::cEvent(QString(def_.table) + " Saved - " + name + " -- >");
    txtName->setFocus();
    Clear();
}
