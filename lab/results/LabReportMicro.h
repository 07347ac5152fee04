#pragma once
// Window of the culture report (registry name frmLabReportMicro; the test's name is its title line).
// Opened beside result entry for a culture test (LoadMicro): the specimen and where it was collected
// from, the culture report, Gram stain, ZN stain and smear for AFB, up to four organisms and, per
// organism, each antibiotic's sensitivity cycled by clicks through S, R, I and empty, and remarks.
// Save writes one culture report per laboratory number and test; View previews it, Print prints the
// approved report and logs the print. Esc closes it; closing it clears result entry.
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "platform/ui/FormBase.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace ui {
class FlexGrid;
}

namespace lab {
class CultureSave;
}

class LabReportMicro : public ui::FormBase {
    Q_OBJECT
public:
    explicit LabReportMicro(QWidget* parent = nullptr);

    // What result entry hands over for the culture test of its selected bill row.
    struct HandOff {
        QString labNo, patientId, billNo, indoorOut, patientInfo;
        QString test;
        bool reported = false;  // the row's "Reported By " is not empty
        bool approved = false;  // the row's "Appr By " is not empty
    };
    // Loads (or refills) the culture form with the test and shows it beside result entry. A saved
    // report found for the bill's test is written back through setEntryReportId (result entry's
    // report-id box) and reloaded here. Errors are logged and shown under result entry's name.
    static void LoadMicro(const HandOff& h, const std::function<void(const QString&)>& setEntryReportId);

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    void ClearMicro();
    void LoadOrgansim();
    void AntiBioGridHead();
    void LoadAntiBio(int grid);
    // Reloads a saved culture report into the form.
    void FndPrvReport(double reportId);

    bool NewReport() const { return newReport_; }
    void setNewReport(bool on) { newReport_ = on; }

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    struct AbLine {
        QString antibiotic;
        QString entry;  // empty, "S", "R" or "I" (a reload may bring any text)
    };

    void setTest(const QString& test);
    void lblTest_Change();
    void FAb_Click(int grid);
    void PutAntiSR(int grid, const QString& antibiotic, const QString& entry);
    void setEntry(int grid, int line, const QString& entry);
    void SizeRemarks(bool editing);
    void clearCulture();

    void CmdSave_Click();
    void SaveOrgansim(lab::CultureSave& save, double reportId, int organNo, const QString& organism, int grid);
    void AMButton1_Click();
    void AMButton5_Click();

    double reportId_ = 0;
    bool newReport_ = false;
    std::array<std::vector<AbLine>, 4> lines_;

    QLabel* lblTest;
    QLineEdit* txtLabNo;
    QLineEdit* txtReportID;
    QLineEdit* txtPatientID;
    QLineEdit* txtBillNo;
    QLineEdit* txtIndoorOUT;
    QLineEdit* txtPatientInfo;
    QLineEdit* cmbSpecimen;
    QLineEdit* cmbSpecimenColledFrom;
    QLineEdit* cmbCultureReport;
    QLineEdit* cmbGramStain;
    QLineEdit* cmbZNStain;
    QLineEdit* cmbSputumAFB;
    QCheckBox* chkDept;
    QFrame* Frame1;
    std::array<QComboBox*, 4> cmbOrg;
    std::array<ui::FlexGrid*, 4> FAb;
    QPlainTextEdit* txtRemarksTest;
    QPushButton* CmdSave;
    QPushButton* AMButton1;
    QPushButton* AMButton5;
};
