#pragma once
// Window "Clients / Depts / Purchaser Entery" (registry name frmLocations).
// Departments and wards are the 'Dept' rows of str_clients; documents record them by name. A merge
// rewrites those names into a new one, so it must happen entirely or not at all.
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <vector>

#include "platform/runtime/Error.h"
#include "platform/ui/SecondGenForm.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace masters {

// A merge that failed and was rolled back; procedure names the step that failed.
class LocationMergeError : public rt::RuntimeError {
public:
    LocationMergeError(const rt::RuntimeError& e, QString procedure)
        : rt::RuntimeError(e.number(), e.description()), procedure_(std::move(procedure)) {}
    const QString& procedure() const { return procedure_; }

private:
    QString procedure_;
};

// One column that records a department or ward by name: the step caption shown while it is rewritten.
struct LocationColumn {
    const char* caption;
    const char* table;
    const char* column;
};
// In the order the merge rewrites them.
const std::vector<LocationColumn>& locationColumns();

// Merges the names olds into newName on MainConn in one transaction:
//  - every recording column equal to one of olds becomes newName;
//  - newName is added as a 'Dept' row (empty phone, CurUser, CurLoginTo) unless an enabled 'Dept' row
//    already carries it;
//  - the 'Dept' rows named one of olds are disabled, except those that carry newName itself;
//  - one activity line "Dept Name Updated FROM : old To new" per merged name.
// showStep is told each step's caption. On any failure everything is rolled back and
// LocationMergeError is thrown. An empty (or blank) newName is refused before anything is written.
void MergeLocations(const QString& newName, const QStringList& olds,
                    const std::function<void(const QString&)>& showStep = {});

}  // namespace masters

// The locations form: lists the departments and wards in use, adds one, finds them by a part of the
// name, and merges the ticked ones into a new name.
class Locations : public ui::SecondGenForm {
    Q_OBJECT
public:
    explicit Locations(QWidget* parent = nullptr);

    void Form_Load() override;
    void Form_Activate() override;
    void Clear() override;
    void GenID();
    void GridHead();
    // filter: appended to the listing's condition, with its values.
    void FillGird(const QString& filter, const QVariantList& params = {});

protected:
    void AMButton_Click(int Index) override;

private:
    void SaveLocation();
    void Search();
    void Merge();
    void ShowStep(const QString& caption);
    void ToggleTick(int row);

    int TickCol = 4;
    QLineEdit* txtSrID;
    QLineEdit* txtAcName;
    QLineEdit* txtPhone;
    QLabel* lblAcType;
    QComboBox* CmbAcType;
    QGroupBox* frmMerger;
    QLineEdit* txtMergeIn;
    QPushButton* cmdMerge;
    QLabel* lblWait;
};
