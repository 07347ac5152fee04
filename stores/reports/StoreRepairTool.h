#pragma once
// Window "Update" (registry name STRTEMUPD): the general store's repairs for the login store:
// recount one item's stock or every item's, rewrite an item's name on its document lines, mark the
// lines whose item link differs, set an item's opening stock and rename an item everywhere. It
// refuses to open in a year closed for entry.
#include <QAbstractButton>

#include "platform/ui/FormBase.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class StoreRepairTool : public ui::FormBase {
    Q_OBJECT
public:
    explicit StoreRepairTool(QWidget* parent = nullptr);

    void Form_Load() override;
    void Clear() override;
    void CheckSrNos();
    void setVisible(bool visible) override;

private:
    void LoadItem();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command5_Click();
    void Command6_Click();
    // An item of the login store is loaded: its name is neither empty nor the look-up's "0".
    bool itemLoaded() const;

    QLineEdit* txtitmcode;
    QLineEdit* txtItem;
    QLineEdit* txOldOp;
    QLineEdit* txtNewOp;
    QLineEdit* txtitemnew;
    QLabel* lblstatus;
    QLabel* Label1;
    QLabel* Label5;
    bool refused_ = false;
};
