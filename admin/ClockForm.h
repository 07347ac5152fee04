#pragma once
// The clock form (registry name DateGet, caption "Set Time", no menu item; modal, fixed size). "Set"
// shows the workstation's date and time and makes the text of Text3 the session's timestamp. The
// server time of day and the clock setter it also holds have no counterpart here (ServerClock.h).
#include <QDateTime>
#include <QString>

#include "platform/system/ServerClock.h"
#include "platform/ui/FormBase.h"

class QLineEdit;
class QPushButton;

class ClockForm : public ui::FormBase {
    Q_OBJECT
public:
    explicit ClockForm(QWidget* parent = nullptr);

    void Form_Load() override;
    // The server's time-of-day record; all zero when it cannot be asked. A name gets "\\" in front.
    static sys::TimeOfDay ReadServerTime(const QString& server);
    // Sets the workstation's clock from the server (UTC) and returns the server's local date and time,
    // shown in Text2; the zero date (30 December 1899) when the clock was not set. Nothing calls it.
    QDateTime SetClockFromServer(const QString& server);

private:
    void Command1_Click();  // "Set"

    QLineEdit* Text1;
    QLineEdit* Text2;
    QLineEdit* Text3;
    QPushButton* Command1;
    QPushButton* Command2;
};
