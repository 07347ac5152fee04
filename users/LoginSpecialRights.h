#pragma once
// The "Login Special Rights" window (registry name L_LoginSpRight).
// The special rights of a login ("Login Special Rights"): view only, and the laboratory report
// viewer's print, export and e-mail buttons. A save withdraws the login's active rows (Dsable 1) and
// inserts the ticked rights anew, in one transaction. Opened modally from the login accounts form.
#include <QString>
#include <QStringList>

#include "platform/ui/FormBase.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;

class LoginSpecialRights : public ui::FormBase {
    Q_OBJECT
public:
    explicit LoginSpecialRights(QWidget* parent = nullptr);

    // The four keys, in the order a save writes them.
    static const QStringList& Keys();

    void Form_Load() override;
    void LoadSpRightForm();
    void UntickSpRights();
    void LoadSpRights(const QString& login);
    void InsSpRight(const QString& key, const QString& login, const QString& when);
    void UpdLogin_Click();

private:
    // The controls, reached by tests through their objectName.
    QComboBox* CmbLogin = nullptr;
    QCheckBox* chkViewOnly = nullptr;
    QGroupBox* fraLab = nullptr;
    QCheckBox* chkLabPrintButton = nullptr;
    QCheckBox* chkLabExportButton = nullptr;
    QCheckBox* chkLabCanEmail = nullptr;
    QPushButton* UpdLogin = nullptr;

    QCheckBox* boxOf(const QString& key) const;
};
