#pragma once
// The "Send Mail" window (registry name frmEmail), modal and fixed: mails the exported laboratory
// report through the site's SMTP account. The user types recipient, subject and message; the account,
// server, port, SSL switch and attachment sit in boxes out of view, filled from the [mail] settings.
// Send checks that every box but the attachment holds more than blanks, sends with the window
// disabled, tells the outcome on the status line and writes an activity line for a mail sent.
// Closing the window empties the work folder.
#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class MailDialog : public QDialog {
    Q_OBJECT
public:
    explicit MailDialog(QWidget* parent = nullptr);

    // The file to attach: the caller writes it before opening the window; it stays between showings.
    static QString AttachmentPath();
    static void setAttachmentPath(const QString& path);

    // "ok" when the server took the message, else the reason; never throws.
    static QString SendMail(const QString& to, const QString& subject, const QString& from, const QString& body,
                            const QString& server, int port, const QString& user, const QString& password,
                            const QString& attachment, bool useSsl);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void Form_Unload();
    void cmbServer_Click();
    void cmbServer_Change();
    void txtUsername_LostFocus();
    void cmdSend_Click();

    QGroupBox* Frame2;
    QLineEdit* txtFromEmail;
    QLineEdit* txtTo;
    QLineEdit* txtSubject;
    QPlainTextEdit* txtMsg;
    QLabel* Label2;
    QPushButton* cmdSend;
    QGroupBox* Frame3;
    QLineEdit* txtFromName;
    QLineEdit* txtServer;
    QLineEdit* txtPort;
    QCheckBox* chkSSL;
    QLineEdit* txtAttach;
    QComboBox* cmbServer;
    QLineEdit* txtUsername;
    QLineEdit* txtPassword;
    QGroupBox* Frame1;
};
