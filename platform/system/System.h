#pragma once
// What the program asked of the operating system: the computer's name, a drive's serial number,
// a beep, and the program's own folder.
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace sys {

// The workstation's name: COMPUTERNAME when set (as on the old platform), else the host name.
QString computerName();
// The operating system's name of the user running the program; empty when it cannot be read.
QString userName();
// The serial number of the file system that holds the given folder, as upper-case hexadecimal
// without leading zeros. Throws rt::RuntimeError 76 ("Path not found") when it cannot be read.
QString volumeSerial(const QString& folder);
void beep();
// A beep of a pitch (Hz) and length (ms), as the old speaker call was asked for. The plain system
// beep sounds, since the platform's beep has neither; the beep recorder, if one is set, hears the request.
void Beep(int frequency, int durationMs);
QString programFolder();

struct BeepRequest {
    int frequency = 0;
    int durationMs = 0;
    bool operator==(const BeepRequest&) const = default;
};

// Hears each Beep's pitch and length, which no speaker tells apart: a test sets one to check what
// the program asked for.
class BeepRecorder {
public:
    virtual ~BeepRecorder() = default;
    virtual void heard(const BeepRequest& request) = 0;
};
// The recorder Beep tells; nullptr (the start) for none. The caller keeps it alive while it is set.
void setBeepRecorder(BeepRecorder* recorder);

// A mounted volume of this machine, by its root folder, as the old drive list gave drives.
struct Volume {
    enum class Kind { Fixed, Removable, Network, Optical, Memory };
    QString root;  // ends with "/"
    Kind kind = Kind::Fixed;
    bool operator==(const Volume&) const = default;
};
// The mounted volumes, the system's own virtual file systems left out; the source's, when one is set.
QList<Volume> localVolumes();
// Tests point the volumes at folders; an empty function: the machine's again.
void setVolumeSource(std::function<QList<Volume>()> source);

// Gives the owner the right to write the file (so that it can be deleted like any other).
bool makeWritable(const QString& file);

// Commands of the old shell have no counterpart here: the command line is handed over and recorded,
// nothing is started.
void startProcess(const QString& commandLine);
// Opens an address (a "mailto:" link) through the desktop's handler.
void openUrl(const QString& url);
// Tests hear what was started or opened instead (nothing is opened while a listener is set).
void setProcessListener(std::function<void(const QString& commandLine)> listener);
void setUrlListener(std::function<void(const QString& url)> listener);

}  // namespace sys
