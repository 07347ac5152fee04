#include "users/L_LoginsComputer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/ActivityLog.h"
#include "core/ErrorHandler.h"
#include "core/Globals.h"
#include "core/PasswordScrambling.h"
#include "core/ServerTime.h"
#include "platform/data/Data.h"
#include "platform/data/Transaction.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TickDelegate.h"
#include "users/RightsStore.h"
#include "users/Workstation.h"

using core::MainConn;

namespace {

const QString kUnticked = ui::TickDelegate::Unticked();
const QString kTicked = ui::TickDelegate::Ticked();

}  // namespace

L_LoginsComputer::L_LoginsComputer(QWidget* parent) : ui::FormBase(parent) {
    setObjectName("L_LoginsComputer");
    auto* outer = new QVBoxLayout(this);
    auto* fields = new QGridLayout;
    auto box = [&](const char* name, const QString& label, int row) {
        fields->addWidget(new QLabel(label, this), row, 0);
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        e->setMaxLength(20);
        fields->addWidget(e, row, 1);
        return e;
    };
    txtComputerID = box("txtComputerID", "Computer ID", 0);
    cmdThisComputer = new ui::AMButton("This Computer", this);
    cmdThisComputer->setObjectName("cmdThisComputer");
    fields->addWidget(cmdThisComputer, 0, 2);
    txtComputerName = box("txtComputerName", "Computer Name", 1);
    txtComputerName->setReadOnly(true);
    txtComputerName->setFocusPolicy(Qt::NoFocus);
    fields->addWidget(new QLabel("Known Computers", this), 2, 0);
    cmbComputers = new QComboBox(this);
    cmbComputers->setObjectName("cmbComputers");
    cmbComputers->setEditable(false);
    fields->addWidget(cmbComputers, 2, 1, 1, 2);
    txtServiceName = box("txtServiceName", "Service Name", 3);
    outer->addLayout(fields);

    outer->addWidget(new QLabel("Can make Bill of selected service", this));
    makeGrid("FGrid", this);
    FGrid->setItemDelegateForColumn(TickCol, new ui::TickDelegate(FGrid));
    FGrid->setMinimumSize(330, 360);
    outer->addWidget(FGrid, 1);

    auto* foot = new QHBoxLayout;
    Check1 = new QCheckBox("Select All", this);
    Check1->setObjectName("Check1");
    foot->addWidget(Check1);
    foot->addStretch(1);
    CmdLoginSave = new ui::AMButton("&Save", this);
    CmdLoginSave->setObjectName("CmdLoginSave");
    cmdLoginClear = new ui::AMButton("&Clear", this);
    cmdLoginClear->setObjectName("cmdLoginClear");
    foot->addWidget(CmdLoginSave);
    foot->addWidget(cmdLoginClear);
    outer->addLayout(foot);

    onEnter(txtServiceName, [this] { FillGird(); });
    onEnter(txtComputerID, [this] { FindComputer(); });
    // A name found for one identifier must not be saved under another.
    connect(txtComputerID, &QLineEdit::textEdited, this, [this] { txtComputerName->clear(); });
    connect(cmdThisComputer, &QPushButton::clicked, this, guarded([this] { UseThisComputer(); }));
    connect(cmbComputers, &QComboBox::activated, this, guarded([this] {
                if (cmbComputers->currentIndex() < 0) return;
                txtComputerID->setText(cmbComputers->currentData().toString());
                FindComputer();
            }));
    connect(FGrid, &ui::FlexGrid::Click, this, guarded([this] {
                if (FGrid->Col() == TickCol) ToggleTick(FGrid->Row());
            }));
    connect(Check1, &QCheckBox::toggled, this, guarded([this] {
                const QString mark = Check1->isChecked() ? kTicked : kUnticked;
                for (int r = 1; r < FGrid->Rows(); ++r) FGrid->setTextMatrix(r, TickCol, mark);
            }));
    connect(CmdLoginSave, &QPushButton::clicked, this, guarded([this] { CmdLoginSave_Click(); }));
    connect(cmdLoginClear, &QPushButton::clicked, this, guarded([this] { ClearForm(); }));
}

void L_LoginsComputer::Form_Load() {
    setCaption("Computer Rights");
    fillComputers();
    ClearForm();
}

void L_LoginsComputer::fillComputers() {
    cmbComputers->clear();
    core::resumeNext([&] {
        data::Recordset rs;
        rs.Open("select ComputerID, ComputerName from Login_Workstations order by ComputerName, LastLogin desc", MainConn);
        for (; !rs.eof(); rs.MoveNext()) {
            QString plainId;
            try {
                plainId = core::DecodePwd(rt::CStr(rs.Fields("ComputerID")));
            } catch (const rt::RuntimeError&) {
                continue;
            }
            cmbComputers->addItem(rt::CStr(rs.Fields("ComputerName")) + "  " + plainId, plainId);
        }
    });
    cmbComputers->setCurrentIndex(-1);
}

void L_LoginsComputer::ClearForm() {
    txtServiceName->clear();
    txtComputerID->clear();
    txtComputerName->clear();
    FillGird();
}

void L_LoginsComputer::GridHead() {
    using G = ui::FlexGrid;
    FGrid->setHeadings({{"Sr #", 500, G::flexAlignCenterCenter},
                        {"Serviec", 3500, G::flexAlignLeftCenter},
                        {"SEL", 800, G::flexAlignLeftCenter}});
}

void L_LoginsComputer::FillGird() {
    GridHead();
    const QString filter = txtServiceName->text();
    listedFilter_ = filter;
    FGrid->setVisible(false);
    try {
        data::Recordset rs;
        rs.Open("select * from menuname where IFNULL(DispName,'-') <> '-' " +
                    QString(filter.isEmpty() ? "" : " AND DispName Like ?") + "  Order bY DispName",
                MainConn, filter.isEmpty() ? QVariantList{} : QVariantList{data::LikeContains(filter)});
        int n = 0;
        for (; !rs.eof(); rs.MoveNext()) {
            ++n;
            FGrid->AddItem(QString::number(n) + "\t" + rt::CStr(rs.Fields("DispName")) + "\t" + kUnticked);
        }
        rs.Close();
        if (!txtComputerID->text().isEmpty()) FindRights();
    } catch (const rt::RuntimeError& e) {
        showError(e);
    }
    FGrid->setVisible(true);
}

void L_LoginsComputer::FindRights() {
    if (txtComputerID->text().isEmpty()) return;
    core::Proc p("FindRights", "L_LoginsComputer", core::OwnerKind::Form);
    p.run([&] {
        p.at(10);
        data::Recordset rs;
        rs.Open("SELECT * FROM Login_System_Rights WHERE COMPUTERID = ?", MainConn,
                {core::EncodePwd(txtComputerID->text())});
        p.at(20);
        for (; !rs.eof(); rs.MoveNext()) TickService(rt::CStr(rs.Fields("Service")));
    }, false);
}

void L_LoginsComputer::TickService(const QString& service) {
    for (int r = 1; r < FGrid->Rows(); ++r)
        if (FGrid->TextMatrix(r, 1) == service) FGrid->setTextMatrix(r, TickCol, kTicked);
}

void L_LoginsComputer::ToggleTick(int row) {
    if (row < 1 || row >= FGrid->Rows()) return;
    FGrid->setTextMatrix(row, TickCol, FGrid->TextMatrix(row, TickCol) == kUnticked ? kTicked : kUnticked);
}

void L_LoginsComputer::FindComputer() {
    // Emptied first: a name that cannot be looked up leaves none, and the save refuses.
    txtComputerName->clear();
    txtComputerName->setText(users::KnownComputerName(txtComputerID->text()));
    for (int r = 1; r < FGrid->Rows(); ++r) FGrid->setTextMatrix(r, TickCol, kUnticked);
    FindRights();
}

void L_LoginsComputer::UseThisComputer() {
    txtComputerID->setText(users::PlainWorkstationId());
    FindComputer();
}

void L_LoginsComputer::CmdLoginSave_Click() {
    const QString name = txtComputerName->text();
    const QString id = txtComputerID->text();
    // Rights under an empty identifier would belong to no workstation.
    if (name.isEmpty() || name == "0" || id.isEmpty()) {
        ui::MsgBox("Invalid Selection", ui::vbInformation | ui::vbOKOnly, "Norvex");
        return;
    }
    QStringList listed, ticked;
    for (int r = 1; r < FGrid->Rows(); ++r) {
        listed << FGrid->TextMatrix(r, 1);
        if (FGrid->TextMatrix(r, TickCol) == kTicked) ticked << FGrid->TextMatrix(r, 1);
    }
    core::Proc p("CmdLoginSave_Click", "L_LoginsComputer", core::OwnerKind::Form);
    const bool saved = p.run([&] {
        p.at(10);
        const QString stored = core::EncodePwd(id);
        data::Transaction t(MainConn);
        p.at(20);
        if (!listed.isEmpty()) {
            if (listedFilter_.isEmpty()) {
                MainConn.Execute("DELETE  FROM Login_System_Rights WHERE ComputerID =?", {stored});
            } else {
                // Only the services the filtered grid lists are replaced; the hidden ones keep their rows.
                QVariantList params{stored};
                for (const QString& s : listed) params << s;
                MainConn.Execute("DELETE  FROM Login_System_Rights WHERE ComputerID =? AND Service IN (" +
                                     data::Placeholders(listed.size()) + ")",
                                 params);
            }
        }
        p.at(30);
        if (!ticked.isEmpty()) {
            const QString when = core::FndServerTime("");
            QVariantList params;
            for (const QString& s : ticked) params << stored << name << s << core::CurUser << when << "Services";
            p.at(40);
            MainConn.Execute("INSERT INTO Login_System_Rights (ComputerID,ComputerName,Service,Eby,Edate,Catagory) "
                             "VALUES " + data::PlaceholderRows(ticked.size(), 6),
                             params);
        }
        t.commit();
    });
    if (!saved) return;  // reported; the workstation keeps the rights it had
    QString deleted = "Right Deleted for Update : ";
    for (const QString& s : listed) deleted += "~" + s;
    core::cEvent(deleted + "~" + id);
    QString inserted = "Right Inserted for : ";
    for (const QString& s : ticked) inserted += "~" + s;
    core::cEvent(inserted + "~" + id);
    ui::MsgBox("Record is Updated", ui::vbOKOnly);
}
