#include "users/L_LoginSpRight.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/ActivityLog.h"
#include "core/ErrorHandler.h"
#include "core/Globals.h"
#include "core/Lists.h"
#include "core/Messages.h"
#include "core/ServerTime.h"
#include "platform/data/Transaction.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"
#include "users/RightsStore.h"

using core::MainConn;

const QStringList& L_LoginSpRight::Keys() {
    static const QStringList keys{"LabCanEmail", "LabExportButton", "LabPrintButton", "ViewOnly"};
    return keys;
}

L_LoginSpRight::L_LoginSpRight(QWidget* parent) : ui::FormBase(parent) {
    setObjectName("L_LoginSpRight");
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel("Login Nmae", this));
    CmbLogin = new QComboBox(this);
    CmbLogin->setObjectName("CmbLogin");
    CmbLogin->setEditable(false);
    CmbLogin->setMinimumWidth(220);
    top->addWidget(CmbLogin, 1);
    outer->addLayout(top);

    chkViewOnly = new QCheckBox("View Only", this);
    chkViewOnly->setObjectName("chkViewOnly");
    outer->addWidget(chkViewOnly);
    fraLab = new QGroupBox("LAB", this);
    fraLab->setObjectName("fraLab");
    auto* lab = new QVBoxLayout(fraLab);
    chkLabPrintButton = new QCheckBox("Show Print Button", fraLab);
    chkLabPrintButton->setObjectName("chkLabPrintButton");
    chkLabExportButton = new QCheckBox("Show export Button", fraLab);
    chkLabExportButton->setObjectName("chkLabExportButton");
    chkLabCanEmail = new QCheckBox("Can email", fraLab);
    chkLabCanEmail->setObjectName("chkLabCanEmail");
    lab->addWidget(chkLabPrintButton);
    lab->addWidget(chkLabExportButton);
    lab->addWidget(chkLabCanEmail);
    outer->addWidget(fraLab);

    auto* foot = new QHBoxLayout;
    foot->addStretch(1);
    UpdLogin = new ui::AMButton("Update Login", this);
    UpdLogin->setObjectName("UpdLogin");
    foot->addWidget(UpdLogin);
    outer->addLayout(foot);

    connect(CmbLogin, &QComboBox::currentIndexChanged, this, guarded([this] { LoadSpRights(CmbLogin->currentText()); }));
    connect(CmbLogin, &QComboBox::activated, this, guarded([this] { LoadSpRights(CmbLogin->currentText()); }));
    connect(UpdLogin, &QPushButton::clicked, this, guarded([this] { UpdLogin_Click(); }));
}

QCheckBox* L_LoginSpRight::boxOf(const QString& key) const {
    if (key == "LabCanEmail") return chkLabCanEmail;
    if (key == "LabExportButton") return chkLabExportButton;
    if (key == "LabPrintButton") return chkLabPrintButton;
    if (key == "ViewOnly") return chkViewOnly;
    return nullptr;
}

void L_LoginSpRight::Form_Load() {
    setCaption("Login Special Rights");
    LoadSpRightForm();
}

void L_LoginSpRight::LoadSpRightForm() {
    core::FillCombo(this, "CmbLogin", "login", "LoginName", 0, "");
    UntickSpRights();
}

void L_LoginSpRight::UntickSpRights() {
    for (const QString& key : Keys()) boxOf(key)->setChecked(false);
}

void L_LoginSpRight::LoadSpRights(const QString& login) {
    UntickSpRights();
    data::Recordset rs;
    rs.Open("SELECT * FrOM loginrightSPR WHERE IFNULL(Dsable,0) = 0  AND updLogin = ?", MainConn, {login});
    for (; !rs.eof(); rs.MoveNext())
        if (QCheckBox* box = boxOf(rt::CStr(rs.Fields("DisplayMnu")))) box->setChecked(true);
}

void L_LoginSpRight::InsSpRight(const QString& key, const QString& login, const QString& when) {
    MainConn.Execute("insert into loginrightSPR(DisplayMnu,updLogin,Edate,Eby) VALUES (?,?,?,?)",
                     {key, login, when, core::CurUser});
}

void L_LoginSpRight::UpdLogin_Click() {
    const QString login = CmbLogin->currentText();
    if (login.isEmpty()) {
        ui::MsgBox("Select Login Name Firstly", ui::vbInformation | ui::vbOKOnly, "Velkor");
        return;
    }
    if (core::MsgSave() != 1) return;
    core::Proc p("UpdLogin_Click", "L_LoginSpRight", core::OwnerKind::Form);
    const bool saved = p.run([&] {
        data::Transaction t(MainConn);
        p.at(10);
        MainConn.Execute("update loginrightSPR set Dsable= 1 where updLogin=?", {login});
        p.at(20);
        const QString when = core::FndServerTime("");
        p.at(30);
        for (const QString& key : Keys())
            if (boxOf(key)->isChecked()) InsSpRight(key, login, when);
        t.commit();
    });
    if (!saved) return;  // reported; the login keeps its rights as they were
    ui::MsgBox("Record is Updated", ui::vbInformation | ui::vbOKOnly, "Velkor");
    core::cEvent("Updated - Login Rights SP - " + login + "   ");
    LoadSpRightForm();
}
