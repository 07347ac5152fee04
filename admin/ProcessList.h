#pragma once
// Window "PROCESS LIST" (registry name frmProcessList).
// The administrator's window onto the database server: the server's process list, the killing of
// processes that have been in their state longer than 200 seconds, and one-off repairs of laboratory
// report rows and laboratory service groups. Modal; Esc closes it.
#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

class ProcessList : public QDialog {
    Q_OBJECT
public:
    explicit ProcessList(QWidget* parent = nullptr);

    // Empties lblTotal and the grid, leaving the heading row of the process list.
    void GridHead();
    // Reads the server's process list into the grid; lblTotal shows how many were listed.
    void LoadProcessList();

    void Command1_Click();  // "CLEAN": kill every listed process above 200 seconds
    void Command2_Click();  // "Coment Update": clear the urine remark from reports of other tests
    void Command3_Click();  // "Load Wrong Coments": list the rows Coment Update would clear
    void Command5_Click();  // "Heading Update": NULL headings become empty
    void Command6_Click();  // "Lab Det Update LabNo": report lines take their report's lab and voucher numbers
    void Command7_Click();  // "Temp Update": group and sub-groups of five laboratory services

private:
    void addRow(const QStringList& cells);

    bool listsProcesses_ = false;  // the grid holds the process list (not the comment list)
    QTableWidget* FGrid;
    QLabel* lblTotal;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* Command5;
    QPushButton* Command6;
    QPushButton* Command7;
};
