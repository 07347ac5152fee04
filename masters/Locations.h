#pragma once
// Window "Clients / Depts / Purchaser Entery" (registry name frmLocations).
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "masters/LocationStore.h"
#include "platform/ui/SecondGenForm.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;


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
    // nameLike: the LIKE pattern the upper-cased names must match; empty for every department.
    void FillGird(const QString& nameLike = QString());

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
