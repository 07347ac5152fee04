#pragma once
// The administrator's statements on the database server: its process list and the killing of a
// process, and the one-off repairs of laboratory report rows and laboratory service groups. All run
// on core::MainConn, each statement committed as it runs.
#include <QString>
#include <vector>

namespace admin {

// One row of the server's process list; texts are empty for NULL.
struct ServerProcess {
    qlonglong id = 0;
    QString command;
    QString time;  // seconds in the current state, as the server gives them
    QString state;
    QString info;
};
std::vector<ServerProcess> ServerProcesses();
// Ends that server process (a thread that is gone raises the server's error 1094).
void KillProcess(qlonglong id);

// A report line whose urine remark belongs to another test.
struct WrongComment {
    QString reportId;
    QString service;
    QString labNo;
};
std::vector<WrongComment> WrongComments();
// The two steps of the clearance: the remark and note of such reports, then the remark of any
// other line that carries it.
void ClearWrongReportComments();
void ClearWrongLineComments();

// NULL headings of report lines become empty.
void FillEmptyHeadings();

// How many reports there are, as its text.
QString LabReportCount();
// Every report line takes its report's laboratory and voucher numbers.
void CopyLabNumbersToLines();

// The group and sub-group repairs of five laboratory services, run one by one.
int ServiceGroupRepairCount();
void RunServiceGroupRepair(int i);

}  // namespace admin
