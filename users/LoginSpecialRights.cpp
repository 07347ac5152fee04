#include "users/LoginSpecialRights.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/services/ActivityLog.h"
#include "core/services/ErrorHandler.h"
#include "core/startup/Globals.h"
#include "core/services/Lists.h"
#include "core/services/Messages.h"
#include "core/services/ServerTime.h"
#include "platform/data/Transaction.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"
#include "users/LoginPicker.h"
#include "users/RightsStore.h"

using core::MainConn;

const QStringList& LoginSpecialRights::Keys() {
    static const QStringList keys{"LabCanEmail", "LabExportButton", "LabPrintButton", "ViewOnly"};
    return keys;
}

LoginSpecialRights::LoginSpecialRights(QWidget* parent) : ui::FormBase(parent) {
    setObjectName("L_LoginSpRight");
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    CmbLogin = users::AddLoginPicker(this, top, 1);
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

    users::OnLoginPicked(this, CmbLogin, [this] { LoadSpRights(ui::ComboText(CmbLogin)); });
    connect(UpdLogin, &QPushButton::clicked, this, guarded([this] { UpdLogin_Click(); }));
}

QCheckBox* LoginSpecialRights::boxOf(const QString& key) const {
    if (key == "LabCanEmail") return chkLabCanEmail;
    if (key == "LabExportButton") return chkLabExportButton;
    if (key == "LabPrintButton") return chkLabPrintButton;
    if (key == "ViewOnly") return chkViewOnly;
    return nullptr;
}

void LoginSpecialRights::Form_Load() {
    setCaption("Login Special Rights");
    LoadSpRightForm();
}

void LoginSpecialRights::LoadSpRightForm() {
    users::FillLoginPicker(this);
    UntickSpRights();
}

void LoginSpecialRights::UntickSpRights() {
    for (const QString& key : Keys()) boxOf(key)->setChecked(false);
}

void LoginSpecialRights::LoadSpRights(const QString& login) {
    UntickSpRights();
    for (const QVariant& key : users::ActiveSpecialRights(login))
        if (QCheckBox* box = key.isNull() ? nullptr : boxOf(rt::CStr(key))) box->setChecked(true);  // NULL is no key
}

void LoginSpecialRights::InsSpRight(const QString& key, const QString& login, const QString& when) {
    users::AddSpecialRight(key, login, when);
}

void LoginSpecialRights::UpdLogin_Click() {
    const QString login = ui::ComboText(CmbLogin);
    if (login.isEmpty()) {
        ui::MsgBox("Select Login Name Firstly", ui::vbInformation | ui::vbOKOnly, "Velkor");
        return;
    }
    if (core::MsgSave() != 1) return;
    core::Proc p("UpdLogin_Click", "L_LoginSpRight", core::OwnerKind::Form);
    const bool saved = p.run([&] {
        data::Transaction t(MainConn);
        p.at(10);
        users::WithdrawSpecialRights(login);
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
