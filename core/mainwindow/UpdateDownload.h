#pragma once
// The program update download: the new program file from the update address (site setting
// [update] url) into the program folder under the day's name, progress in the main window's caption.
// The transfer goes to a temporary file beside the target, which replaces the day's file only when
// exactly the announced number of bytes arrived; nothing downloaded is ever run.
#include <QDate>
#include <QString>

class QWidget;

namespace core {

// The length in bytes the server announces for the address (HEAD, status 200), or -1: no length, an
// error status, an address that cannot be reached or is not http/https.
qint64 FndDownloadSize(const QString& address);

// Downloads the address into target. Without a known length (or with length 0) nothing happens and
// nothing is shown. Otherwise the caption of progressWindow (when given) shows "Downloading <target>
// <percent> % " after every 4096-byte block, and the end is told: target + "\n Saved", or why the
// file was not saved (the day's earlier file, if any, then stays as it was).
void DownLoadFile(const QString& address, const QString& target, QWidget* progressWindow = nullptr);

// folder + "/tavk_" + day as "dd.MMM.yy" + ".EXE", e.g. tavk_14.Dec.17.EXE.
QString UpdateFileName(const QString& folder, const QDate& day = QDate::currentDate());

// "Get Update": the day's file in the program folder from the update address.
void getUpdate_Click(QWidget* mainWindow);

// Shown when no update address is set.
QString noUpdateAddressText();

}  // namespace core
