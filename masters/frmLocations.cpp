#include "masters/frmLocations.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/ActivityLog.h"
#include "core/ErrorHandler.h"
#include "core/Globals.h"
#include "core/Lookups.h"
#include "core/Messages.h"
#include "core/SqlDialect.h"
#include "platform/data/Data.h"
#include "platform/data/Transaction.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TickDelegate.h"

using core::MainConn;
using core::MainRs;

namespace masters {

const std::vector<LocationColumn>& locationColumns() {
    static const std::vector<LocationColumn> columns = {
        {"Updating Patient Summary Sheet", "patient_smryshet", "adWard"},
        {"Updating Vouchers", "vouchermaster", "Ward"},
        {"Store Transcation", "str_transcations", "ForDept"},
        {"Store Transcation Supplier", "str_transcations", "Supplier"},
        {"Lab Samples", "lab_samples", "sWard"},
    };
    return columns;
}

void MergeLocations(const QString& newName, const QStringList& olds,
                    const std::function<void(const QString&)>& showStep) {
    if (rt::Trim(newName).isEmpty())
        throw LocationMergeError(rt::RuntimeError(rt::err::InvalidCall, "Please enter the New Name"), "MergeTicked");

    QString procedure = "MergeTicked";
    try {
        data::Transaction t(MainConn);
        // The new name joins the departments unless one in use already carries it; a supplier or a
        // disabled department of that name would leave the merged documents without a listed name.
        data::Recordset found = MainConn.Query(
            "select SrNo from str_clients where ClntType = 'Dept' AND IFNULL(Dsable,0) = 0 AND CName = ?",
            {newName});
        if (found.eof()) {
            const double key = core::FndMaxValue("SrNo", "str_clients", "") + 1;
            MainConn.Execute("insert into str_clients (SrNo,CName,Ph,ClntType,EntryBy,STRType) "
                             "values(?,?,'','Dept',?,?)",
                             {qlonglong(key), newName, core::CurUser, core::CurLoginTo});
        }
        if (!olds.isEmpty()) {
            const QString in = data::Placeholders(olds.size());
            QVariantList rewrite{newName};
            for (const QString& old : olds) rewrite << old;

            procedure = "UpdateOldFeilds";
            for (const LocationColumn& c : locationColumns()) {
                if (showStep) showStep(c.caption);
                const QString column = c.column;
                MainConn.Execute("UPDATE " + QString(c.table) + " SET " + column + " = ? WHERE " + column +
                                     " IN (" + in + ")",
                                 rewrite);
            }

            procedure = "MergeTicked";
            // Only the merged departments leave the lists: parties of other types keep their rows, and
            // the row that carries the new name (ticked or not) stays in use.
            QVariantList disable;
            for (const QString& old : olds) disable << old;
            disable << newName;
            MainConn.Execute("UPDATE str_clients SET Dsable = 1 WHERE ClntType = 'Dept' AND CName IN (" + in +
                                 ") AND CName <> ?",
                             disable);
            // A line that cannot be written fails the merge here, with everything undone.
            for (const QString& old : olds) core::cEvent("Dept Name Updated FROM : " + old + " To " + newName);
        }
        t.commit();
    } catch (const rt::RuntimeError& e) {
        throw LocationMergeError(e, procedure);
    }
}

}  // namespace masters

// ---- the form ----

using namespace masters;

namespace {

const QString kUnticked = ui::TickDelegate::Unticked();
const QString kTicked = ui::TickDelegate::Ticked();

}  // namespace

frmLocations::frmLocations(QWidget* parent) : ui::SecondGenForm(parent) {
    setObjectName("frmLocations");
    setCloseOnEsc(false);
    setGradient(false);

    auto* outer = new QVBoxLayout(body());
    auto* title = new QLabel("LOCATIONS", body());
    title->setObjectName("lblTitle");
    QFont tf = title->font();
    tf.setPointSize(16);
    tf.setBold(true);
    title->setFont(tf);
    title->setAlignment(Qt::AlignCenter);
    outer->addWidget(title);

    auto* top = new QHBoxLayout();
    outer->addLayout(top);
    auto* fields = new QGridLayout();
    top->addLayout(fields);
    int row = 0;
    auto box = [&](const char* name, const QString& label, int maxLength) {
        auto* l = new QLabel(label, body());
        auto* b = new QLineEdit(body());
        b->setObjectName(name);
        if (maxLength > 0) b->setMaxLength(maxLength);
        fields->addWidget(l, row, 0);
        fields->addWidget(b, row, 1);
        ++row;
        return b;
    };
    // The key box is only shown; a length limit would cut a large key short.
    txtSrID = box("txtSrID", "ID", 0);
    txtSrID->setReadOnly(true);
    txtSrID->setFocusPolicy(Qt::NoFocus);
    txtAcName = box("txtAcName", "Account Name", 40);
    txtPhone = box("txtPhone", "Phone", 10);
    lblAcType = new QLabel("Type", body());
    lblAcType->setObjectName("lblAcType");
    CmbAcType = new QComboBox(body());
    CmbAcType->setObjectName("CmbAcType");
    fields->addWidget(lblAcType, row, 0);
    fields->addWidget(CmbAcType, row, 1);
    lblAcType->hide();
    CmbAcType->hide();

    frmMerger = new QGroupBox("Merger", body());
    frmMerger->setObjectName("frmMerger");
    auto* merge = new QGridLayout(frmMerger);
    merge->addWidget(new QLabel("New Name", frmMerger), 0, 0);
    txtMergeIn = new QLineEdit(frmMerger);
    txtMergeIn->setObjectName("txtMergeIn");
    txtMergeIn->setMaxLength(40);
    merge->addWidget(txtMergeIn, 0, 1);
    cmdMerge = new QPushButton("Merge", frmMerger);
    cmdMerge->setObjectName("cmdMerge");
    merge->addWidget(cmdMerge, 1, 1);
    lblWait = new QLabel("Please Wait", frmMerger);
    lblWait->setObjectName("lblWait");
    lblWait->hide();
    merge->addWidget(lblWait, 2, 0, 1, 2);
    top->addWidget(frmMerger);
    top->addStretch(1);

    makeGrid();
    FGrid->setItemDelegateForColumn(TickCol, new ui::TickDelegate(FGrid));
    outer->addWidget(FGrid, 1);

    addButton(1, "SAVE");
    addButton(0, "CLEAR");
    addButton(2, "EXIT");

    onEnter(txtAcName, [this] { Search(); });
    connect(FGrid, &ui::FlexGrid::Click, this, guarded([this] {
                FGrid->setCol(TickCol);
                ToggleTick(FGrid->Row());
            }));
    connect(cmdMerge, &QPushButton::clicked, this, guarded([this] { Merge(); }));
}

void frmLocations::Form_Load() {
    setCaption("Clients / Depts / Purchaser Entery");
    Clear();
}

void frmLocations::Form_Activate() { raise(); }

void frmLocations::AMButton_Click(int Index) {
    switch (Index) {
    case 0: Clear(); break;
    case 1: SaveLocation(); break;
    case 2: Unload(); break;
    default: break;
    }
}

void frmLocations::Clear() {
    CmbAcType->clear();
    CmbAcType->addItem("Dept");
    CmbAcType->setCurrentIndex(0);
    FillGird(QString());
    txtAcName->clear();
    txtPhone->clear();
    CmbAcType->setCurrentIndex(-1);
    GenID();
    txtMergeIn->clear();
}

void frmLocations::GenID() {
    txtSrID->clear();
    txtSrID->setText(QString::number(qlonglong(core::FndMaxValue("SrNo", "str_clients", "")) + 1));
}

void frmLocations::GridHead() {
    using G = ui::FlexGrid;
    FGrid->setHeadings({{"Sr #", 500, G::flexAlignCenterCenter},
                        {"AutoID", 2000, G::flexAlignLeftCenter},
                        {"CName", 3000, G::flexAlignLeftCenter},
                        {"Ph", 1000, G::flexAlignLeftTop},
                        {"SEL", 500, G::flexAlignCenterCenter}});
    TickCol = 4;
}

void frmLocations::FillGird(const QString& filter, const QVariantList& params) {
    GridHead();
    try {
        if (MainRs.isOpen()) MainRs.Close();
        MainRs.Open("select * from str_clients where ClntType = 'Dept' AND " + core::SqlIfNull("Dsable", 0, "") +
                        "  = 0 " + filter + " Order by CName",
                    MainConn, params);
        int n = 0;
        for (; !MainRs.eof(); MainRs.MoveNext()) {
            ++n;
            FGrid->setRows(n + 1);
            FGrid->setTextMatrix(n, 0, QString::number(n));
            FGrid->setTextMatrix(n, 1, rt::CStr(MainRs.Fields("SrNo")));
            FGrid->setTextMatrix(n, 2, rt::CStr(MainRs.Fields("CName")));
            FGrid->setTextMatrix(n, 3, rt::CStr(MainRs.Fields("Ph")));
            FGrid->setTextMatrix(n, TickCol, kUnticked);
        }
        MainRs.Close();
    } catch (const std::exception& e) {
        showError(e);
    }
}

void frmLocations::Search() {
    FillGird(" AND UCASE(CName) LIKE ?", {data::LikeContains(txtAcName->text().toUpper())});
}

void frmLocations::ToggleTick(int row) {
    if (row < 1 || row >= FGrid->Rows()) return;
    if (FGrid->TextMatrix(row, TickCol) == kUnticked) {
        FGrid->setTextMatrix(row, TickCol, kTicked);
        FGrid->setCellBackColor(row, TickCol, QColor(255, 255, 255));
    } else {
        FGrid->setTextMatrix(row, TickCol, kUnticked);
        FGrid->setCellBackColor(row, TickCol, QColor(128, 255, 255));
    }
    FGrid->setRow(row);
    FGrid->setCol(TickCol);
}

void frmLocations::SaveLocation() {
    if (!core::MsgSave()) return;
    const QString name = txtAcName->text();
    try {
        GenID();
        data::Transaction t(MainConn);
        MainConn.Execute("insert into str_clients (SrNo,CName,Ph,ClntType,EntryBy,STRType) values(?,?,?,'Dept',?,?)",
                         {txtSrID->text().toLongLong(), name, txtPhone->text(), core::CurUser, core::CurLoginTo});
        t.commit();
    } catch (const std::exception& e) {
        return showError(e);
    }
    ui::MsgBox("Record is Saved", ui::vbOKOnly | ui::vbInformation, "Velkor");
    core::cEvent("New Client - " + core::CurLoginTo + " - " + name);
    Clear();
}

void frmLocations::ShowStep(const QString& caption) {
    lblWait->setText(caption);
    lblWait->repaint();
}

void frmLocations::Merge() {
    const QString target = txtMergeIn->text();
    // An empty name would blank the department of every merged document.
    if (rt::Trim(target).isEmpty()) {
        ui::MsgBox("Please enter the New Name", ui::vbOKOnly | ui::vbInformation, "Velkor");
        return;
    }
    QStringList merged;
    for (int r = 1; r < FGrid->Rows(); ++r)
        if (FGrid->TextMatrix(r, TickCol) == kTicked) merged << FGrid->TextMatrix(r, 2);

    lblWait->setText("Please Wait");
    lblWait->show();
    lblWait->repaint();
    try {
        MergeLocations(target, merged, [this](const QString& caption) { ShowStep(caption); });
    } catch (const LocationMergeError& e) {
        lblWait->hide();
        ui::MsgBox("Error " + QString::number(e.number()) + " (" + e.description() + ") in procedure " +
                   e.procedure() + " of Form frmLocations");
        return;
    }
    lblWait->hide();
    ui::MsgBox("Updated");
    Clear();
}
