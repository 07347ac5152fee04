#pragma once
// The Windows policy switches (registry name Adm_WndwCmpnt, Admin > "Windows Compnent"; modal,
// fixed size, no title). Each switch records its value in the registry stand-in at once and names
// what it did in the status line `Action`; "Disable AutoRun" deletes "autorun.inf" from the root of
// every local fixed or removable volume. Nothing of this system reads the recorded values.
#include <QString>

#include "platform/settings/KeyRegistry.h"
#include "platform/ui/FormBase.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

class PolicySwitches : public ui::FormBase {
    Q_OBJECT
public:
    explicit PolicySwitches(QWidget* parent = nullptr);

    void Form_Load() override;

    // The key the two test buttons create and delete, directly under the current user's root.
    static constexpr const char* kTestKey = "TavkDeletionTest";
    static constexpr const char* kSystemPolicies = "Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\System";
    static constexpr const char* kExplorerPolicies =
        "Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer";

    // The drive roots of the clean-up, in the old call's shape: the volumes' roots, each followed by a NUL.
    static QString GetDriveStrings();
    // Deletes "autorun.inf" (that exact name) from the root of one volume when it is a local fixed or
    // removable one; a root that cannot be listed or a file that cannot be deleted is skipped.
    static void DelDriveAutorun(const QString& root);

private:
    QPushButton* button(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                        int width = 1455, int height = 375);
    QGroupBox* frame(const QString& caption, int left, int top, int width = 2175);
    // A frame of the value switches: its Enable and Disable buttons.
    void switchFrame(const QString& caption, int left, int top, const QString& enableName,
                     const QString& disableName, std::function<void(bool disable)> handler);
    void setValue(const QString& keyPath, const QString& name, quint32 value,
                  settings::RegRoot root = settings::RegRoot::CurrentUser);
    void CK_ALL_Click();
    void SetDisplayChecks(bool enable);
    void displayProperties(bool disable);
    void commandFromFolder(bool disable);
    void userAccounts2(bool disable);
    void PB_TSKRES_Click();
    void PB_AUTORUN_Click();
    void Command3_Click();
    void Name_Click();
    void Command1_Click();
    void Command2_Click();

    QLabel* Action;
    QLabel* cmp;
    QLabel* usr;
    QLabel* Name;
    QCheckBox* CK_ALL;
    QCheckBox* CK_DESKTOP;
    QCheckBox* CK_SCRSVR;
    QCheckBox* CK_THEME;
    QCheckBox* CK_APPEAR;
    QCheckBox* CK_SETTINGS;

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;
};
