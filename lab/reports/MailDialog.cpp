#include "lab/reports/MailDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/services/ActivityLog.h"
#include "core/startup/Session.h"
#include "core/mainwindow/WindowHelpers.h"
#include "platform/settings/SiteSettings.h"
#include "platform/system/Mail.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormBase.h"
#include "platform/ui/Guard.h"

namespace {

QString& attachmentPath() {
    static QString path;  // outlives the window, as the caller sets it before each showing
    return path;
}

constexpr int kClientWidth = 544;   // 8160 by 4395 twips
constexpr int kClientHeight = 293;

}  // namespace

QString MailDialog::AttachmentPath() { return attachmentPath(); }
void MailDialog::setAttachmentPath(const QString& path) { attachmentPath() = path; }

MailDialog::MailDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("frmEmail");
    setWindowTitle("Send Mail");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    int labelIndex = 0;
    auto label = [&](const QString& caption, QWidget* owner) {
        auto* l = new QLabel(caption, owner);
        l->setObjectName(ui::arrayName("Label1", labelIndex++));
        return l;
    };
    auto box = [](const char* name, QWidget* owner) {
        auto* e = new QLineEdit(owner);
        e->setObjectName(name);
        return e;
    };

    auto* outer = new QVBoxLayout(this);

    Frame2 = new QGroupBox(this);
    Frame2->setObjectName("Frame2");
    auto* g = new QGridLayout(Frame2);
    txtFromEmail = box("txtFromEmail", Frame2);
    txtFromEmail->setReadOnly(true);
    txtFromEmail->setFocusPolicy(Qt::ClickFocus);  // Tab goes from box to box the user types in
    txtTo = box("txtTo", Frame2);
    txtSubject = box("txtSubject", Frame2);
    txtMsg = new QPlainTextEdit(Frame2);
    txtMsg->setObjectName("txtMsg");
    txtMsg->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtMsg->setTabChangesFocus(true);
    g->addWidget(label("From Email", Frame2), 0, 0);
    g->addWidget(txtFromEmail, 0, 1);
    g->addWidget(label("To", Frame2), 1, 0);
    g->addWidget(txtTo, 1, 1);
    g->addWidget(label("Subject", Frame2), 2, 0);
    g->addWidget(txtSubject, 2, 1);
    g->addWidget(label("Message", Frame2), 3, 0, Qt::AlignTop);
    g->addWidget(txtMsg, 3, 1);
    g->setRowStretch(3, 1);
    outer->addWidget(Frame2, 1);

    auto* bottom = new QHBoxLayout;
    Label2 = new QLabel("Status", this);
    Label2->setObjectName("Label2");
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);
    Label2->setWordWrap(true);
    cmdSend = new QPushButton("&Send", this);
    cmdSend->setObjectName("cmdSend");
    cmdSend->setAutoDefault(false);  // Enter in a box sends nothing
    bottom->addWidget(Label2, 1);
    bottom->addWidget(cmdSend, 0, Qt::AlignRight | Qt::AlignBottom);
    outer->addLayout(bottom);

    // The account boxes, out of the user's view: the mail goes out with the site's account.
    Frame3 = new QGroupBox("Frame3", this);
    Frame3->setObjectName("Frame3");
    auto* g3 = new QGridLayout(Frame3);
    txtFromName = box("txtFromName", Frame3);
    txtServer = box("txtServer", Frame3);
    txtPort = box("txtPort", Frame3);
    txtPort->setMaxLength(5);  // every TCP port fits, 465 or a site's own
    chkSSL = new QCheckBox("Req. SSL", Frame3);
    chkSSL->setObjectName("chkSSL");
    txtAttach = box("txtAttach", Frame3);
    g3->addWidget(label("From Name", Frame3), 0, 0);
    g3->addWidget(txtFromName, 0, 1);
    g3->addWidget(label("Server", Frame3), 1, 0);
    g3->addWidget(txtServer, 1, 1);
    g3->addWidget(label("Port", Frame3), 2, 0);
    g3->addWidget(txtPort, 2, 1);
    g3->addWidget(chkSSL, 3, 1);
    g3->addWidget(label("Attachement", Frame3), 4, 0);
    g3->addWidget(txtAttach, 4, 1);
    Frame3->hide();

    cmbServer = new QComboBox(this);
    cmbServer->setObjectName("cmbServer");
    cmbServer->setEditable(false);
    txtUsername = box("txtUsername", this);
    txtUsername->setReadOnly(true);
    txtUsername->setEnabled(false);
    txtPassword = box("txtPassword", this);
    txtPassword->setReadOnly(true);
    txtPassword->setEnabled(false);
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setStyleSheet("QLineEdit { lineedit-password-character: 42; }");  // "*"
    Frame1 = new QGroupBox("SMTP Settings", this);
    Frame1->setObjectName("Frame1");
    QLabel* userLabel = label("Username", this);
    QLabel* passwordLabel = label("Password", this);
    for (QWidget* w : std::initializer_list<QWidget*>{cmbServer, txtUsername, txtPassword, Frame1, userLabel, passwordLabel})
        w->hide();

    ui::connect(cmbServer, &QComboBox::currentIndexChanged, this, [this] { cmbServer_Click(); });
    ui::connect(cmdSend, &QPushButton::clicked, this, [this] { cmdSend_Click(); });
    ui::connect(this, &QDialog::finished, this, [this] { Form_Unload(); });
    txtUsername->installEventFilter(this);

    setTabOrder(txtTo, txtSubject);
    setTabOrder(txtSubject, txtMsg);
    setTabOrder(txtMsg, cmdSend);
    txtTo->setFocus();
    setFixedSize(kClientWidth, kClientHeight);
    try {
        Form_Load();
    } catch (const std::exception& e) {
        ui::FormBase::showError(e);
    }
}

bool MailDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtUsername && event->type() == QEvent::FocusOut) txtUsername_LostFocus();
    return QDialog::eventFilter(watched, event);
}

void MailDialog::Form_Load() {
    const settings::Site& site = settings::site();
    txtServer->setText(site.mailHost2);
    txtPort->setText(site.mailPort);
    chkSSL->setChecked(site.mailSsl);
    txtAttach->setText(AttachmentPath());
    txtUsername->setText(site.mailUser);
    txtPassword->setText(site.mailPassword);
    cmbServer->clear();
    cmbServer->addItem(site.mailDomain1);
    cmbServer->addItem(site.mailDomain2);
    cmbServer->setCurrentIndex(1);  // raises the list's click: the sender boxes fill
}

void MailDialog::Form_Unload() { core::EmptyFolder(core::session().WorkFolder); }

void MailDialog::cmbServer_Click() { cmbServer_Change(); }

void MailDialog::cmbServer_Change() {
    const settings::Site& site = settings::site();
    const QString domain = ui::ComboText(cmbServer);
    if (domain == site.mailDomain1) txtServer->setText(site.mailHost1);
    else if (domain == site.mailDomain2) txtServer->setText(site.mailHost2);
    else txtServer->clear();
    txtUsername_LostFocus();
}

void MailDialog::txtUsername_LostFocus() {
    txtFromEmail->setText(txtUsername->text() + ui::ComboText(cmbServer));
    txtFromName->setText(txtUsername->text());
}

void MailDialog::cmdSend_Click() {
    // Every box but the attachment, the ones out of view included.
    for (QWidget* w : findChildren<QWidget*>()) {
        QString text;
        if (auto* e = qobject_cast<QLineEdit*>(w)) text = e->text();
        else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) text = m->toPlainText();
        else continue;
        if (w->objectName().toLower() != "txtattach" && text.trimmed().isEmpty()) {
            Label2->setText("Error: All fields are required!");
            return;
        }
    }
    // The out-of-view port box may hold anything the settings put there: nothing is sent without a port.
    bool whole = false;
    const QString portText = txtPort->text().trimmed();
    const int port = portText.toInt(&whole);
    if (!whole || port < 1 || port > 65535 || portText.startsWith('+')) {
        Label2->setText("Error: The port must be a whole number from 1 to 65535!");
        return;
    }

    Frame1->setEnabled(false);
    Frame2->setEnabled(false);
    cmdSend->setEnabled(false);
    Label2->setText("Sending...");
    repaint();  // the window does not answer while the server is talked to; it shows why

    const QString to = txtTo->text().trimmed();
    const QString subject = txtSubject->text().trimmed();
    const QString fromName = txtFromName->text().trimmed();
    const QString fromEmail = txtFromEmail->text().trimmed();
    const QString message = txtMsg->toPlainText().trimmed();
    const QString server = txtServer->text().trimmed();
    const QString user = txtUsername->text().trimmed();
    const QString password = txtPassword->text();  // its blanks are part of it
    const QString attachment = txtAttach->text().trimmed();
    const bool ssl = chkSSL->isChecked();
    const QString sender = fromName + "<" + fromEmail + ">";

    const QString result = SendMail(to, subject, sender, message, server, port, user, password, attachment, ssl);

    Frame1->setEnabled(true);
    Frame2->setEnabled(true);
    cmdSend->setEnabled(true);
    Label2->setText(result == "ok" ? QStringLiteral("Message sent!") : result);
    // The password stays out of the log, scrambled or not: nothing between the two marks.
    if (result == "ok") core::cEvent("Lab Report Mail " + txtTo->text() + " From " + txtFromEmail->text() + "^" + "^");
}

QString MailDialog::SendMail(const QString& to, const QString& subject, const QString& from, const QString& body,
                             const QString& server, int port, const QString& user, const QString& password,
                             const QString& attachment, bool useSsl) {
    sys::Mail mail{.to = to,
                   .subject = subject,
                   .from = from,
                   .body = body,
                   .server = server,
                   .port = port,
                   .user = user,
                   .password = password,
                   .attachment = attachment,
                   .useSsl = useSsl,
                   .caBundle = settings::site().mailCaBundle,
                   .connectTimeoutSeconds = 30};
    return sys::sendMail(mail);
}
