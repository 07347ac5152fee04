#include "assets/FaCodeForm.h"

#include <QComboBox>
#include <QDateTime>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

#include "core/ActivityLog.h"
#include "core/ErrorHandler.h"
#include "core/Lists.h"
#include "core/Session.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"

namespace assets {

namespace {
const FaTable kFaCodes{"fa_codes", "Name", "CodeType"};
}

const FaCodeFormDef& faCodeForm(const QString& form) {
    static const std::vector<FaCodeFormDef> defs = {
        {"frmFAcodes", "DEFINE CODES", 9255, kFaCodes, "cmbCodeTypes", "Type", "Type", core::FillAssetCodeTypes,
         {"txtName", "txtDistID", "txtCode", "cmbCodeTypes", "AMButton(1)", "FGrid", "AMButton(0)", "AMButton(2)"},
         true},
        {"frmFAItem", "DEFINE FIX ASSESTS ITEMS", 8415, kFaCodes, "cmbCodeTypes", "Type", "Type",
         core::FillAssetCodeTypes,
         {"cmbCodeTypes", "txtDistID", "txtName", "txtCode", "FGrid", "AMButton(1)", "AMButton(0)", "AMButton(2)"},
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

    onEnter(txtName, [this] { FillGird(std::nullopt, txtName->text()); });
    connect(list_, &QComboBox::activated, this, guarded([this] { listChosen(); }));
    connect(FGrid, &ui::FlexGrid::Click, this, guarded([this] { gridClicked(); }));
    GridHead();
}

void FaCodeForm::Form_Load() {
    Clear();
    CenterForm();
    def_.fillList(this, def_.listName);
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

void FaCodeForm::FillGird(const std::optional<QString>& listValue, const std::optional<QString>& nameLike) {
    GridHead();
    int n = 0;
    FaRows(def_.table, listValue, nameLike, [&](const FaCodeRow& r) {
        FGrid->AddItem(QStringList{QString::number(++n), r.kind, r.name, r.code, QString::number(r.autoId)});
    });
}

void FaCodeForm::listChosen() { FillGird(list_->currentText(), std::nullopt); }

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
            if (i >= 0) listChosen();
        }
    });
}

void FaCodeForm::SaveValues() {
    // The list's text as stored: empty, not NULL, when nothing is chosen.
    const QString kind = list_->currentIndex() < 0 ? QStringLiteral("") : list_->currentText();
    if (button(1)->text().compare("Save", Qt::CaseInsensitive) != 0) {
        // The Part's update would write an empty value over the stored one.
        if (list_->currentIndex() < 0) {
            ui::MsgBox("Select from the list first", ui::vbInformation, "Norvex");
            return;
        }
        const qint64 id = txtDistID->text().toLongLong();
        FaUpdateList(def_.table, id, kind);
        core::cEvent(QString("Update %1 ID ").arg(def_.table.table) + QString::number(id) + "   dv " + kind);
        ui::MsgBox("Record is Updated", ui::vbInformation, "Norvex");
        Clear();
        txtName->setFocus();
        return;
    }
    const QString name = txtName->text();
    FaInsert(def_.table, name, txtCode->text(), kind, core::session().CurUser,
             QDateTime::currentDateTime().toString("yyyy-MM-dd hh:mm:ss"));
    ui::MsgBox("Record is Saved", ui::vbInformation, "Norvex");
    core::cEvent(QString("%1 Saved - ").arg(def_.table.table) + name + " -- >" + kind);
    txtName->setFocus();
    Clear();
}
