#include "platform/system/Mail.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QUuid>
#include <curl/curl.h>
#include <exception>
#include <memory>
#include <mutex>

namespace sys {

namespace {

struct CurlFree {
    void operator()(CURL* h) const { curl_easy_cleanup(h); }
    void operator()(curl_mime* m) const { curl_mime_free(m); }
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
template <class T> using Owned = std::unique_ptr<T, CurlFree>;

bool isAscii(const QString& s) {
    for (QChar c : s)
        if (c.unicode() > 126 || c.unicode() < 32) return false;
    return true;
}

// A header text in RFC 2047 words when it is not plain ASCII; each word holds whole characters.
QByteArray headerText(const QString& text) {
    if (isAscii(text)) return text.toLatin1();
    QByteArray out;
    QString chunk;
    auto flush = [&] {
        if (chunk.isEmpty()) return;
        if (!out.isEmpty()) out += ' ';
        out += "=?UTF-8?B?" + chunk.toUtf8().toBase64() + "?=";
        chunk.clear();
    };
    for (int i = 0; i < text.size(); ++i) {
        chunk += text[i];
        if (text[i].isHighSurrogate() && i + 1 < text.size()) chunk += text[++i];
        if (chunk.toUtf8().size() >= 42) flush();  // keeps each word within 75 characters
    }
    flush();
    return out;
}

// The address inside "Name<address>", or the whole text trimmed.
QString addressOf(const QString& text) {
    const int open = text.lastIndexOf('<');
    const int close = text.lastIndexOf('>');
    if (open >= 0 && close > open) return text.mid(open + 1, close - open - 1).trimmed();
    return text.trimmed();
}

// "Name<address>" with the name encoded when it needs to be; a bare address as it is.
QByteArray senderHeader(const QString& from) {
    const int open = from.lastIndexOf('<');
    if (open < 0) return from.trimmed().toLatin1();
    return headerText(from.left(open)) + from.mid(open).toLatin1();
}

QByteArray crlfLines(const QString& text) {
    QString t = text;
    t.replace("\r\n", "\n");
    t.replace('\r', '\n');
    t.replace('\n', "\r\n");
    return t.toUtf8();
}

QString refusal(const Mail& m) {
    for (const QString* s : {&m.to, &m.subject, &m.from})
        if (s->contains('\r') || s->contains('\n')) return "The recipient, the subject and the sender must be single lines.";
    if (addressOf(m.to).isEmpty()) return "No recipient address.";
    if (!isAscii(addressOf(m.to)) || !isAscii(addressOf(m.from)))
        return "The recipient and sender addresses must be plain ASCII.";
    if (m.server.trimmed().isEmpty()) return "No SMTP server.";
    if (m.port < 1 || m.port > 65535) return QString("The port %1 is no TCP port.").arg(m.port);
    return QString();
}

QString send(const Mail& m) {
    if (const QString why = refusal(m); !why.isEmpty()) return why;

    QByteArray attachment;
    const QString attachPath = m.attachment.trimmed();
    if (!attachPath.isEmpty()) {
        QFile f(attachPath);
        if (!f.open(QIODevice::ReadOnly))
            return QString("The attachment %1 cannot be read: %2").arg(attachPath, f.errorString());
        attachment = f.readAll();
    }

    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    Owned<CURL> h(curl_easy_init());
    if (!h) return "The mail library could not start.";
    CURL* c = h.get();

    QUrl url;
    url.setScheme(m.useSsl ? "smtps" : "smtp");
    url.setHost(m.server.trimmed());
    url.setPort(m.port);
    const QByteArray urlText = url.toString(QUrl::FullyEncoded).toUtf8();
    const QByteArray user = m.user.toUtf8();
    const QByteArray password = m.password.toUtf8();
    const QByteArray envelopeFrom = "<" + addressOf(m.from).toUtf8() + ">";
    const QByteArray caBundle = QFile::encodeName(m.caBundle);
    char error[CURL_ERROR_SIZE] = {0};

    curl_easy_setopt(c, CURLOPT_URL, urlText.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(c, CURLOPT_PROXY, "");
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(m.connectTimeoutSeconds));
    // A server that stops answering ends the send instead of holding the window for good.
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, 60L);
    if (!m.useSsl) curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_TRY));
    if (!caBundle.isEmpty()) curl_easy_setopt(c, CURLOPT_CAINFO, caBundle.constData());
    curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData());
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, envelopeFrom.constData());

    Owned<curl_slist> rcpt(curl_slist_append(nullptr, ("<" + addressOf(m.to).toUtf8() + ">").constData()));
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt.get());

    Owned<curl_slist> headers;
    auto header = [&](const QByteArray& line) { headers.reset(curl_slist_append(headers.release(), line.constData())); };
    header("Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1());
    header("From: " + senderHeader(m.from));
    header("To: " + senderHeader(m.to));
    header("Subject: " + headerText(m.subject));
    const QString domain = addressOf(m.from).section('@', 1);
    header("Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + "@" +
           (domain.isEmpty() ? QByteArray("localhost") : domain.toLatin1()) + ">");
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());

    Owned<curl_mime> mime(curl_mime_init(c));
    const QByteArray text = crlfLines(m.body);
    curl_mimepart* part = curl_mime_addpart(mime.get());
    curl_mime_data(part, text.constData(), size_t(text.size()));
    curl_mime_type(part, "text/plain; charset=utf-8");
    curl_mime_encoder(part, "quoted-printable");
    if (!attachPath.isEmpty()) {
        const QString name = QFileInfo(attachPath).fileName();
        part = curl_mime_addpart(mime.get());
        curl_mime_data(part, attachment.constData(), size_t(attachment.size()));
        curl_mime_filename(part, name.toUtf8().constData());
        curl_mime_type(part, name.endsWith(".pdf", Qt::CaseInsensitive) ? "application/pdf" : "application/octet-stream");
        curl_mime_encoder(part, "base64");
    }
    curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get());

    const CURLcode rc = curl_easy_perform(c);
    if (rc == CURLE_OK) return "ok";
    QString why = QString::fromUtf8(error[0] ? error : curl_easy_strerror(rc)).trimmed();
    if (!m.password.isEmpty()) why.replace(m.password, "****");
    return why;
}

}  // namespace

QString sendMail(const Mail& mail) {
    try {
        return send(mail);
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return "The mail could not be sent.";
    }
}

}  // namespace sys
