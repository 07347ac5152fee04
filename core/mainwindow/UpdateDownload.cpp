#include "core/mainwindow/UpdateDownload.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QPointer>
#include <QSaveFile>
#include <QWidget>
#include <curl/curl.h>
#include <memory>
#include <mutex>

#include "core/services/ErrorHandler.h"
#include "platform/runtime/Runtime.h"
#include "platform/settings/SiteSettings.h"
#include "platform/system/System.h"
#include "platform/ui/MsgBox.h"

namespace core {

namespace {

constexpr qint64 kBlock = 4096;  // the transfer buffer: progress is told per block

struct CurlFree {
    void operator()(CURL* h) const { curl_easy_cleanup(h); }
};
using Curl = std::unique_ptr<CURL, CurlFree>;

int onProgress(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    QCoreApplication::processEvents();  // the window stays responsive while the server is slow
    return 0;
}

Curl newHandle(const QString& address) {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    Curl h(curl_easy_init());
    if (!h) return h;
    const QByteArray url = address.toUtf8();
    curl_easy_setopt(h.get(), CURLOPT_URL, url.constData());  // copied by libcurl
    // Straight to the server: no proxy, plain web addresses only, a few redirects at most.
    curl_easy_setopt(h.get(), CURLOPT_PROXY, "");
    curl_easy_setopt(h.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h.get(), CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h.get(), CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(h.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h.get(), CURLOPT_CONNECTTIMEOUT, 20L);
    // A stalled server ends the transfer instead of holding the window forever.
    curl_easy_setopt(h.get(), CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(h.get(), CURLOPT_LOW_SPEED_TIME, 60L);
    curl_easy_setopt(h.get(), CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(h.get(), CURLOPT_NOPROGRESS, 0L);
    return h;
}

long responseCode(CURL* h) {
    long code = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &code);
    return code;
}

struct Transfer {
    QSaveFile* file = nullptr;
    QPointer<QWidget> window;
    QString target;
    qint64 size = 0;
    qint64 total = 0;      // bytes written to the file
    QByteArray pending;    // bytes received, not yet a whole block
    bool tooMuch = false;
    bool writeFailed = false;

    bool writeBlock(const QByteArray& block) {
        if (file->write(block) != block.size()) {
            writeFailed = true;
            return false;
        }
        total += block.size();
        const double percent = rt::Round(double(total) / double(size) * 100.0);
        if (window)
            window->setWindowTitle("Downloading " + target + "     " + QString::number(percent) + " % ");
        QCoreApplication::processEvents();
        return true;
    }
};

size_t onData(char* data, size_t one, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const qint64 n = qint64(one * count);
    if (t->total + t->pending.size() + n > t->size) {
        t->tooMuch = true;
        return 0;  // ends the transfer
    }
    t->pending.append(data, n);
    while (t->pending.size() >= kBlock) {
        if (!t->writeBlock(t->pending.left(kBlock))) return 0;
        t->pending.remove(0, kBlock);
    }
    return size_t(n);
}

void notSaved(const QString& target, const QString& why) {
    ui::MsgBox(target + "\n" + " Not saved: " + why, ui::vbOKOnly | ui::vbExclamation);
}

}  // namespace

qint64 FndDownloadSize(const QString& address) {
    Curl h = newHandle(address);
    if (!h) return -1;
    curl_easy_setopt(h.get(), CURLOPT_NOBODY, 1L);
    curl_easy_setopt(h.get(), CURLOPT_TIMEOUT, 60L);
    if (curl_easy_perform(h.get()) != CURLE_OK || responseCode(h.get()) != 200) return -1;
    curl_off_t length = -1;
    if (curl_easy_getinfo(h.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) != CURLE_OK) return -1;
    return length < 0 ? -1 : qint64(length);
}

void DownLoadFile(const QString& address, const QString& target, QWidget* progressWindow) {
    // Events are processed during the transfer; a second "Get Update" meanwhile is ignored.
    static bool running = false;
    if (running) return;
    running = true;
    struct Done {
        ~Done() { running = false; }
    } done;

    const qint64 size = FndDownloadSize(address);
    if (size <= 0) return;  // no length, nothing to measure the transfer by

    // The day's file is only replaced by commit(), after a complete transfer.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) {
        notSaved(target, "the file could not be created (" + file.errorString() + ")");
        return;
    }
    Curl h = newHandle(address);
    if (!h) {
        notSaved(target, "the connection could not be opened");
        return;
    }
    Transfer t;
    t.file = &file;
    t.window = progressWindow;
    t.target = target;
    t.size = size;

    struct curl_slist* headers = nullptr;
    headers = curl_slist_append(headers, "Cache-Control: no-cache");
    headers = curl_slist_append(headers, "Pragma: no-cache");
    curl_easy_setopt(h.get(), CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(h.get(), CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(h.get(), CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(h.get(), CURLOPT_BUFFERSIZE, long(kBlock));
    curl_easy_setopt(h.get(), CURLOPT_WRITEFUNCTION, onData);
    curl_easy_setopt(h.get(), CURLOPT_WRITEDATA, &t);
    const CURLcode rc = curl_easy_perform(h.get());
    const long status = responseCode(h.get());
    h.reset();
    curl_slist_free_all(headers);

    if (rc == CURLE_OK && !t.pending.isEmpty()) t.writeBlock(t.pending);  // the last, short block
    if (t.tooMuch) {
        notSaved(target, QString("the server sent more than the announced %1 bytes").arg(size));
    } else if (t.writeFailed) {
        notSaved(target, "the file could not be written (" + file.errorString() + ")");
    } else if (rc != CURLE_OK) {
        notSaved(target, QString::fromUtf8(curl_easy_strerror(rc)));
    } else if (status != 200) {
        notSaved(target, QString("the server answered %1").arg(status));
    } else if (t.total != size) {
        notSaved(target, QString("%1 of the announced %2 bytes arrived").arg(t.total).arg(size));
    } else if (!file.commit()) {
        notSaved(target, "the file could not be replaced (" + file.errorString() + ")");
    } else {
        ui::MsgBox(target + "\n" + " Saved", ui::vbOKOnly);
    }
}

QString UpdateFileName(const QString& folder, const QDate& day) {
    return QDir(folder).filePath("tavk_" + QLocale::c().toString(day, "dd.MMM.yy") + ".EXE");
}

QString noUpdateAddressText() {
    return "No update address is set: [update] url in the site settings names the new program file.";
}

void getUpdate_Click(QWidget* mainWindow) {
    Proc p("getUpdate_Click", "MDIForm1", OwnerKind::Form);
    p.runShort([&] {
        const QString address = settings::site().updateUrl.trimmed();
        if (address.isEmpty()) {
            ui::MsgBox(noUpdateAddressText(), ui::vbOKOnly | ui::vbInformation);
            return;
        }
        DownLoadFile(address, UpdateFileName(sys::programFolder()), mainWindow);
    });
}

}  // namespace core
