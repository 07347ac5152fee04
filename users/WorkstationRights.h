#pragma once
// The "Computer Rights" window (registry name L_LoginsComputer).
// The services a workstation may open ("Computer Rights"): every menu entry of menuname with a tick
// cell, for the workstation named by its plain identifier. The save replaces the workstation's rows
// of Login_System_Rights for the services the grid lists with one row per ticked service, in one
// transaction; rights to services that a Service Name filter hides are kept. Opened modally from the
// login accounts form.
#include <QString>

#include "platform/ui/FormBase.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class WorkstationRights : public ui::FormBase {
    Q_OBJECT
public:
    explicit WorkstationRights(QWidget* parent = nullptr);

    void Form_Load() override;
    void GridHead();
    void FillGird();
    void FindRights();
    void TickService(const QString& service);
    void ToggleTick(int row);
    void ClearForm();
    void CmdLoginSave_Click();
    // The typed identifier's computer name into the name box, then its stored rights ticked.
    void FindComputer();
    // This workstation's identifier into the Computer ID box, then FindComputer.
    void UseThisComputer();

    static constexpr int TickCol = 2;

private:
    // The controls, reached by tests through their objectName.
    QLineEdit* txtComputerID = nullptr;
    QLineEdit* txtComputerName = nullptr;
    QLineEdit* txtServiceName = nullptr;
    QComboBox* cmbComputers = nullptr;  // the workstations that have signed in
    QCheckBox* Check1 = nullptr;
    QPushButton* CmdLoginSave = nullptr;
    QPushButton* cmdLoginClear = nullptr;
    QPushButton* cmdThisComputer = nullptr;

    void fillComputers();
    QString listedFilter_;  // the Service Name text the grid was filled with
};
