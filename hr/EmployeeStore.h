#pragma once
// The employee register (HR_Employee): the next key, adding an employee, reading one back. Rows are
// only added; the key is the largest EmpID plus one read at the insert, and the table's primary key
// refuses a key another workstation took meanwhile (the server's text is raised). Every value is
// bound. Failures are raised for the form's handler.
#include <QDate>
#include <QString>
#include <optional>

namespace hr {

struct Employee {
    qint64 id = 0;
    QString code, name, relation, relative, phone, mobile, nic, address;
    QDate joined;
    QString contract, dept, desig, eby, edate, salary, dutyHours, pic;
    QString overtime, executive, shiftWorker;  // the mark's text when ticked, else empty
    QString casualDays, earnedDays, sickDays;
    QString casualCode, earnedCode, sickCode;
    QString transport, gender;
};

// What the leave and roster forms show of the employee found by code: "0" in each when no employee
// has the code.
struct EmployeeFigures {
    QString name, desig, autoId;
    QString casual, sick, earned;  // entitlements as typed (read only withLeaves)
};

class EmployeeStore {
public:
    double MaxId() const;  // -1 for an empty register
    // Adds e under the largest key plus one read now; returns the key taken.
    qint64 Add(const Employee& e) const;
    // Adds e under the key given (the second of two workstations that read the same key is refused).
    void Insert(const Employee& e, qint64 id) const;
    std::optional<Employee> Find(qint64 id) const;
    // The employee whose code reads as that number; a failed read is raised (nothing is guessed).
    EmployeeFigures FindByCode(double code, bool withLeaves) const;
    // The code typed that names an employee: a whole number some employee's code reads as. Nothing for
    // any other text ("1,000", "2.5", "abc", an empty box), which names nobody, nor for a code that no
    // employee has.
    std::optional<qint64> NamedCode(const QString& typed) const;
};

}  // namespace hr
