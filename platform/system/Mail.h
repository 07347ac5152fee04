#pragma once
// One e-mail through an SMTP server, in place of the old mail component: user name and password
// authentication, one recipient, a plain-text body and at most one attachment (MIME, base64).
// Implicit TLS (smtps) when useSsl is set, else plain SMTP that upgrades by STARTTLS when the server
// offers it. The server's certificate is checked against the system's CA store, or caBundle when set.
// Synchronous: the call returns when the server has taken the message or refused it.
#include <QString>

namespace sys {

struct Mail {
    QString to;          // one address
    QString subject;
    QString from;        // "Name<address>" or a bare address; the address is also the envelope sender
    QString body;
    QString server;
    int port = 465;
    QString user;
    QString password;
    QString attachment;  // a file path; empty (or blanks) for none
    bool useSsl = true;
    QString caBundle;    // a PEM file of trusted CAs; empty for the system's
    int connectTimeoutSeconds = 30;
};

// "ok" when the server took the message, else the reason it did not go; never throws. The reason
// never holds the password.
QString sendMail(const Mail& mail);

}  // namespace sys
