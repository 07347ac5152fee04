#pragma once
// The "Login" window (registry name A_LogForm): the first form of a run. The user names a login, its password, a venue ("Login
// To") and a financial year ("Period"); the login connects to that year's database, checks venue and
// password, loads the rights, starts the session and opens the main window. The maintenance login
// upgrades the chosen year database instead and ends the program.
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class LoginForm : public QWidget {
    Q_OBJECT
public:
    explicit LoginForm(QWidget* parent = nullptr);

    void Clear();
    void DiscLoad();
    // 1 when the typed login may sign in to the chosen venue, else 0.
    short ChkLoginTo();
    // The login procedure (the "&Login" button).
    void CmdLogin_Click();

    // "Ver : " and the program version.
    static QString VersionLabel();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // The controls, reached by tests through their objectName.
    QLineEdit* txtFomCaption = nullptr;
    QLineEdit* txtUsername = nullptr;
    QLineEdit* txtPassword = nullptr;
    QComboBox* CmbSrvType = nullptr;
    QComboBox* CmbFinanYear = nullptr;
    QCheckBox* chkDiscounted = nullptr;
    QPushButton* CmdLogin = nullptr;
    QPushButton* AMButton1 = nullptr;
    QLabel* lblver = nullptr;

    void Form_Load();
    void login();
};
