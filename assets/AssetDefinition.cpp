#include "assets/AssetDefinition.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/services/Lists.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Controls.h"

AssetDefinition::AssetDefinition(QWidget* parent) : ui::SecondGenForm(parent) {
    setObjectName("frmFA_0_AssestDefine");
    setGradient(false);
    setKeepMaximised(false);
    setCloseOnEsc(false);

    auto* outer = new QVBoxLayout(body());
    auto* title = new QLabel("DEFINE ASSEST", body());
    title->setObjectName("Label1");
    QFont tf = title->font();
    tf.setPointSize(16);
    tf.setBold(true);
    title->setFont(tf);
    outer->addWidget(title);

    auto* g = new QGridLayout;
    outer->addLayout(g);
    struct Row {
        const assets::Level* level;
        const char* list;
        const char* code;
        const char* label;
    };
    const Row rows[] = {
        {&assets::unitLevel(), "cmbUnitHospital", "txtUnitCode", "Unit"},
        {&assets::siteLevel(), "cmbsite", "txtSiteCode", "Site"},
        {&assets::deptLevel(), "cmbDepartment", "txtDeptCode", "Department"},
        {&assets::floorLevel(), "cmbFloorName", "txtFloorCode", "Floor"},
        {&assets::roomLevel(), "cmbRoom", "txtRoomCode", "Room"},
        {&assets::categoryLevel(), "cmbAssestCatagory", "txtAssestCatagoryCode", "Catagory"},
        {&assets::classLevel(), "cmbAssestClass", "txtClassCode", "Class"},
        {&assets::typeLevel(), "cmbAssestType", "txtTypeCode", "Type"},
    };
    for (int i = 0; i < 8; ++i) {
        const Row& r = rows[i];
        const bool kind = i >= 5;
        const int row = kind ? i - 5 : i;
        const int col = kind ? 3 : 0;
        g->addWidget(new QLabel(r.label, body()), row, col);
        auto* c = new QComboBox(body());
        c->setObjectName(r.list);
        c->setEditable(false);
        c->setMinimumWidth(200);
        g->addWidget(c, row, col + 1);
        auto* code = new QLineEdit(body());
        code->setObjectName(r.code);
        code->setEnabled(false);
        code->setAlignment(Qt::AlignCenter);
        code->setMaximumWidth(80);
        g->addWidget(code, row, col + 2);
        levels_.push_back({r.level, c, code, kind ? 5 : 0, kind ? 8 : 5});
        const size_t at = size_t(i);
        connect(c, &QComboBox::activated, this, guarded([this, at] { Picked(at); }));
    }
    txtAssestCodeComplete = new QLineEdit(body());
    txtAssestCodeComplete->setObjectName("txtAssestCodeComplete");
    txtAssestCodeComplete->setEnabled(false);
    txtAssestCodeComplete->setAlignment(Qt::AlignCenter);
    QFont cf = txtAssestCodeComplete->font();
    cf.setBold(true);
    cf.setPointSizeF(cf.pointSizeF() + 2);
    txtAssestCodeComplete->setFont(cf);
    txtAssestCodeComplete->setStyleSheet("QLineEdit { color: #ff0000; }");
    g->addWidget(txtAssestCodeComplete, 3, 3, 1, 3);

    auto* costs = new QGridLayout;
    outer->addLayout(costs);
    auto cost = [&](const char* name, const char* label, int col) {
        costs->addWidget(new QLabel(label, body()), 0, col);
        auto* e = new QLineEdit(body());
        e->setObjectName(name);
        costs->addWidget(e, 1, col);
        return e;
    };
    txtPur1 = cost("txtPur1", "Purchase Cost", 0);
    txtPur2 = cost("txtPur2", "Installation", 1);
    txtPur3 = cost("txtPur3", "Taxes", 2);
    txtPur4 = cost("txtPur4", "Other", 3);
    txtPur = cost("txtPur", "Cost / Unit", 4);
    // Every cost box recomputes the total, so no edit leaves a stale one on screen.
    for (QLineEdit* e : {txtPur1, txtPur2, txtPur3, txtPur4})
        connect(e, &QLineEdit::textChanged, this, guarded([this] { CalcCostUnit(); }));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    addNamedButton("cmdSAVE", "SAVE", [] {}, buttons);   // no table holds a composed asset
    addNamedButton("cmdClear", "CLEAR", [] {}, buttons);
    addNamedButton("cmdExit", "EXIT", [this] { Unload(); }, buttons);
    outer->addLayout(buttons);
}

void AssetDefinition::Form_Load() {
    ClearValues();
    CenterForm();
    setCaption("DEFINE ASSEST");
}

void AssetDefinition::ClearValues() {
    for (const Level& l : levels_) l.code->clear();
    txtAssestCodeComplete->clear();
    assets::FillLevelList(this, "cmbUnitHospital", assets::unitLevel(), {});
    assets::FillLevelList(this, "cmbAssestCatagory", assets::categoryLevel(), {});
    for (QLineEdit* e : {txtPur1, txtPur2, txtPur3, txtPur4, txtPur}) e->clear();
}

void AssetDefinition::MakeAssestCode() {
    QStringList codes;
    for (const Level& l : levels_) codes << l.code->text();
    txtAssestCodeComplete->setText(codes.join('-'));
}

void AssetDefinition::CalcCostUnit() {
    double sum = 0;
    for (QLineEdit* e : {txtPur1, txtPur2, txtPur3, txtPur4}) sum += rt::Val(e->text());
    txtPur->setText(rt::CStr(sum));
}

void AssetDefinition::Picked(size_t i) {
    const Level& l = levels_[i];
    l.code->clear();
    if (int(i) == l.chainStart && int(i) + 1 < l.chainEnd) levels_[i + 1].code->clear();
    const QString name = ui::ComboText(l.list);
    const qint64 aid = core::ListItemData(l.list, l.list->currentIndex());
    // The form stores nothing, so a code that could not be read shows "0" without a word.
    QString code = "0";
    try {
        code = assets::CodeOf(*l.level, name, aid);
    } catch (const std::exception&) {
    }
    l.code->setText(code);
    MakeAssestCode();
    if (int(i) + 1 < l.chainEnd) {
        std::vector<assets::Pick> above;
        for (int k = l.chainStart; k <= int(i); ++k) above.push_back({levels_[size_t(k)].level, ui::ComboText(levels_[size_t(k)].list)});
        assets::FillLevelList(this, levels_[i + 1].list->objectName(), *levels_[i + 1].level, above);
    }
}
