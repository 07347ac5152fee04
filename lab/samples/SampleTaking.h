#pragma once
// Window "Phlebotomy" (registry name frmSampleTaking).
// The laboratory's first station: the phlebotomist types an outdoor token and presses Enter; the form
// shows the patient and lists the token's laboratory tests with the sample each needs, every row
// ticked, sampled ones on a light-green tick cell and refusing a click, the others on a light-red one.
// Unticking, picking the ward and saving stores the ticked, unsampled tests under one new laboratory
// number, marks each one's own voucher line, tells the number, writes the activity line, clears the
// form and prints the reception worksheet of the number (rpt_LabDept). The laboratory form frame in
// its early setting: always maximised, the gradient, buttons restyled after every painting, Esc
// closes at once. Indoor patients cannot be sampled here (no indoor source of tests): the choice is
// shown disabled. The reset tools are shown to the built-in login only.
// A saved laboratory number is stepped to with "&<<" and ">&>" (or typed into the unlocked number
// box with Enter) and shown for viewing with its token, patient text, ward and tests; the save then
// refuses. "Print" previews the worksheet of the number in the box. The reset (built-in login) clears
// a token's reports and marks, and with "DELETE ALL WITH NEW LAB NO" its sample rows too, so its work
// can be done again. The picture button shows the list of tokens waiting for a sample; a double-click
// loads one.
#include <QString>
#include <QVariant>
#include <vector>

#include "lab/samples/PendingList.h"
#include "lab/samples/SampleStore.h"
#include "platform/ui/SecondGenForm.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

class SampleTaking : public ui::SecondGenForm {
    Q_OBJECT
public:
    explicit SampleTaking(QWidget* parent = nullptr);

    void Form_Load() override;
    Q_INVOKABLE void Clear() override;
    void ClearSub() override;
    void GridHead();
    // Lists the token's laboratory tests; outdoor is 1 or 0 and changes nothing of what is loaded.
    void FndPatDetail(int outdoor, qint64 token);
    // Shows the saved sample rows of the number for viewing.
    void FndNavMain(double labNo);

private:
    void txtBillNo_KeyPress();
    void txtBillNo_Change();
    void Fgrid_Click();
    void ToggleTick(int row);
    void CmdSave_Click();
    void Step(bool back);
    void AMButton4_Click();
    void ResetLab(bool withSamples);
    void PendingPicked(const QString& token);

    std::vector<lab::TokenLine> lines_;  // the grid's data rows, in order
    QString patInfo_;                    // the patient details text as saved (CR LF between its lines)
    qint64 token_ = 0;                   // the token listed

    QLabel* lblTitle;
    QLineEdit* txtitemid;
    QLineEdit* txtBillNo;
    QRadioButton* Optoutdoor;
    QRadioButton* OptIndor;
    QLineEdit* txtPatName;
    QLineEdit* txtPatAge;
    QLineEdit* txtSex;
    QPlainTextEdit* txtPatInfo;
    QComboBox* CmbWards;
    QGroupBox* frmDelete;
    QLineEdit* txtBillDel;
    lab::PendingList* pending_;
};
