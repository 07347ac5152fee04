#include "users/ChangePassword.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "core/services/ActivityLog.h"
#include "core/startup/Globals.h"
#include "core/startup/Session.h"
#include "core/services/Messages.h"
#include "platform/ui/FormBase.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MsgBox.h"
#include "users/LoginStore.h"
#include "users/StoredPassword.h"

ChangePassword::ChangePassword(QWidget* parent) : QDialog(parent) {
    setObjectName("L_ChangePassword");
    auto* g = new QGridLayout(this);
    txtFomCaption = new QLineEdit(this);
    txtFomCaption->setObjectName("txtFomCaption");
    txtFomCaption->setReadOnly(true);
    txtFomCaption->setFocusPolicy(Qt::NoFocus);
    txtFomCaption->setAlignment(Qt::AlignCenter);
    QFont f = txtFomCaption->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    txtFomCaption->setFont(f);
    g->addWidget(txtFomCaption, 0, 0, 1, 2);

    auto box = [&](const char* name, const QString& label, int row, int maxLength) {
        g->addWidget(new QLabel(label, this), row, 0);
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        if (maxLength > 0) e->setMaxLength(maxLength);
        g->addWidget(e, row, 1);
        return e;
    };
    txtUsrName = box("txtUsrName", "User Name", 1, 0);
    txtUsrName->setReadOnly(true);
    txtCurPass = box("txtCurPass", "Current Password", 2, 0);
    txtNewPass = box("txtNewPass", "New Password", 3, 8);
    txtConfPass = box("txtConfPass", "Confirm Password", 4, 8);
    for (QLineEdit* e : {txtCurPass, txtNewPass, txtConfPass}) {
        e->setEchoMode(QLineEdit::Password);
        e->setStyleSheet("QLineEdit { lineedit-password-character: 42; }");  // "*"
    }
    g->addWidget(new QLabel("* Max Password Length 8 Characters", this), 5, 1);

    auto* row = new QHBoxLayout;
    CmdSave = new QPushButton("&Change Password", this);
    CmdSave->setObjectName("CmdSave");
    cmdClear = new QPushButton("&Clear", this);
    cmdClear->setObjectName("cmdClear");
    cmdExit = new QPushButton("E&xit", this);
    cmdExit->setObjectName("cmdExit");
    for (QPushButton* b : {CmdSave, cmdClear, cmdExit}) {
        b->setAutoDefault(false);
        row->addWidget(b);
    }
    g->addLayout(row, 6, 0, 1, 2);
    g->setColumnMinimumWidth(1, 220);

    ui::connect(CmdSave, &QPushButton::clicked, this, &ChangePassword::CmdSave_Click);
    ui::connect(cmdClear, &QPushButton::clicked, this, &ChangePassword::cmdClear_Click);
    ui::connect(cmdExit, &QPushButton::clicked, this, &ChangePassword::cmdExit_Click);

    // Form_Load
    try {
        adjustSize();
        if (QScreen* s = QGuiApplication::primaryScreen()) {
            const QRect r = s->availableGeometry();
            move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
        }
        setWindowTitle("Change Password");
        txtFomCaption->setText(windowTitle());
        Clear();
        txtUsrName->setText(core::session().CurUser);
    } catch (const rt::RuntimeError& e) {
        ui::FormBase::showError(e);
    }
}

void ChangePassword::Clear() {
    txtCurPass->clear();
    txtNewPass->clear();
    txtConfPass->clear();
}

bool ChangePassword::ChkBlankFields() {
    if (txtConfPass->text().isEmpty() || txtNewPass->text().isEmpty() || txtCurPass->text().isEmpty()) {
        ui::MsgBox("Please fill form completely", ui::vbInformation | ui::vbOKOnly, "Velkor");
        return true;
    }
    return false;
}

void ChangePassword::CmdSave_Click() {
    try {
        if (ChkBlankFields()) return;
        if (txtNewPass->text() != txtConfPass->text()) {
            ui::MsgBox("New password and confirm password is not same", ui::vbInformation | ui::vbOKOnly, "velkor");
            return;
        }
        // The current password is checked here, not by comparing stored forms in SQL: a hash is salted,
        // and the comparison must count letter case and blanks as the login does.
        bool current = false;
        try {
            for (const QVariant& stored : users::LoginStore::StoredPasswords(core::session().CurUser))
                if (users::PwdMatches(stored, txtCurPass->text())) current = true;
        } catch (const rt::RuntimeError&) {
            current = false;
        }
        if (!current) {
            ui::MsgBox("Invalid Current Password", ui::vbCritical | ui::vbOKOnly, "Velkor");
            return;
        }
        if (core::MsgSave() != 1) return;
        users::LoginStore::SetPassword(core::session().CurUser, users::NewStoredPwd(txtNewPass->text()));
        core::cEvent("Update - password - " + core::session().CurUser);
        ui::MsgBox("Password is changed", ui::vbInformation | ui::vbOKOnly, "Velkor");
        Clear();
    } catch (const rt::RuntimeError& e) {
        ui::FormBase::showError(e);
    }
}

void ChangePassword::cmdClear_Click() {
    try {
        if (core::MsgClear() == 1) Clear();
    } catch (const rt::RuntimeError& e) {
        ui::FormBase::showError(e);
    }
}

void ChangePassword::cmdExit_Click() {
    try {
        if (core::MsgExit() == 1) close();
    } catch (const rt::RuntimeError& e) {
        ui::FormBase::showError(e);
    }
}
