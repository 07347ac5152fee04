#pragma once
// Window "Applications Entry" (registry name Clg_FrmEntery).
// The admission applications keyed in from the printed forms: the candidate, the age from the date of
// birth, addresses, hobbies, the two declarations, form type and programme, and the qualification
// lines with the F.Sc and MCAT parts of the aggregate. A save adds the application under a fresh
// serial with its lines; a shown application is corrected by excluding it from the merit with a
// reason and saving the form as a new application ("Update"). Opened modeless from College > "Form
// Entry".
//
// The form is written in several files, one per job, all members of this one class:
//   ApplicationEntry.cpp      controls, loading, clearing (Clear, ClearSub, GenID), the keys, the age
//   ApplicationEntryQual.cpp  the qualification line and its grid: GridHead, MaticMarks, InsertMarks,
//                             FndPrcent, GridEntery, ChkDupQual, Add2Grid, Add2GridEdited, EditRow,
//                             CmdDeleteRow_Click, Formula7030, LdQual
//   ApplicationEntrySave.cpp  the save (SaveEntry, ChkFormEntered), the look-ups and stepping
//                             (FndForms, the "Sr No" and "Form No" keys, "<<", ">>"), the exclusion
//                             ("Update")
//
// The controls are private: callers and tests reach them by objectName.
#include <QList>
#include <QString>
#include <optional>

#include "college/ApplicationRecords.h"
#include "platform/ui/FirstGenForm.h"

class QComboBox;
class QGroupBox;
class QLabel;

namespace ui {
class AMButton;
class DateBox;
class FlexGrid;
class TextBox;
}  // namespace ui

class ApplicationEntry : public ui::FirstGenForm {
    Q_OBJECT
    // The grid's state by name: its lines, the line taken out, 1 while one is; the aggregate parts.
    Q_PROPERTY(int QualRowCount READ qualRowCount)
    Q_PROPERTY(int EditedRow READ editedRow)
    Q_PROPERTY(int RowEdited READ rowEdited)
    Q_PROPERTY(double FscPart READ fscPart)
    Q_PROPERTY(double McatPart READ mcatPart)
public:
    explicit ApplicationEntry(QWidget* parent = nullptr);

    // ---- life cycle (ApplicationEntry.cpp) ----
    void Form_Load() override;
    void Form_Activate() override;
    // A new application: the next serial shown, the declaration dates today, then ClearSub.
    void Clear() override;
    // Everything but "Sr No" emptied, the lists refilled, the grid empty, the exclusion frame hidden.
    void ClearSub() override;
    // The next serial into "Sr No"; a failed read leaves the box empty and goes to the caller's handler.
    void GenID();
    // The age of the date-of-birth picker's date into the three age boxes.
    void ShowAge();

    // ---- the qualification block (ApplicationEntryQual.cpp) ----
    void GridHead();
    void MaticMarks();
    void InsertMarks();
    void FndPrcent();
    void GridEntery();
    short ChkDupQual(const QString& qual);
    void Add2Grid();
    void Add2GridEdited();
    void EditRow();
    void FGrid_DblClick();
    void CmdDeleteRow_Click();
    void Formula7030();
    void LdQual();

    // ---- saving, look-ups, exclusion (ApplicationEntrySave.cpp) ----
    void SaveEntry();
    short ChkFormEntered(double frmNo);
    void FndForms(const QString& serial);
    void Text1_KeyPress(int KeyAscii);
    void Text26_Enter();
    void AMButton1_Click();  // "<<"
    void AMButton2_Click();  // ">>"
    void AMButton4_Click();  // "Merit List"
    void AMButton5_Click();  // "Update"

    int qualRowCount() const { return QualRowCount; }
    int editedRow() const { return EditedRow; }
    int rowEdited() const { return RowEdited; }
    double fscPart() const { return FscPart; }
    double mcatPart() const { return McatPart; }

protected:
    void cmdSAVE_Click() override { SaveEntry(); }
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    // The checks and the save; with a serial, that row is excluded in the same transaction.
    void saveApplication(std::optional<qint64> replaces);
    void buildControls();
    void wireKeys();
    void showLines();  // the grid drawn from lines_
    college::QualificationLine entryLine() const;
    college::Application formApplication(qint64 frmNo) const;

    ui::TextBox* Text1;   // Sr No
    ui::TextBox* Text26;  // Form No
    QComboBox* CmbProg;
    ui::TextBox* Text2;   // Candidate
    QComboBox* cmbso;
    ui::TextBox* Text3;   // Name
    ui::DateBox* DTPBRTH;
    ui::TextBox* Text4;   // age: days
    ui::TextBox* Text5;   // months
    ui::TextBox* Text6;   // years
    ui::TextBox* Text7;   // NIC
    QComboBox* CmbDomcile;
    ui::TextBox* Text8;   // PTCL
    ui::TextBox* Text9;   // Mobile
    ui::TextBox* Text10;  // Fax
    ui::TextBox* Text11;  // E-mail
    ui::TextBox* Text12;  // Present
    ui::TextBox* Text13;  // Permanent
    QComboBox* CmbQual;
    ui::TextBox* Text14;  // Roll No
    ui::TextBox* Text15;  // Reg No
    QComboBox* cmbYear;
    ui::TextBox* Text16;  // Institution
    QComboBox* Text17;    // Total
    ui::TextBox* Text18;  // Obtained
    ui::TextBox* Text19;  // %age
    ui::AMButton* CmdDeleteRow;
    QLabel* Label5;
    ui::TextBox* Text20;
    ui::TextBox* Text21;
    ui::TextBox* Text22;
    ui::TextBox* Text23;  // Applicant Name
    ui::DateBox* DTPd1;
    QComboBox* CmbFormType;
    ui::TextBox* Text24;  // Applicant
    ui::TextBox* Text25;  // Parent / Guardian
    ui::DateBox* DTPd2;
    ui::AMButton* AMButton1;
    ui::AMButton* AMButton2;
    ui::AMButton* AMButton4;
    QGroupBox* fraNotInclude;
    ui::TextBox* txtReason;
    ui::AMButton* AMButton5;

    // The qualification lines the grid shows, 1..QualRowCount.
    QList<college::QualificationLine> lines_;
    int QualRowCount = 0;
    int EditedRow = 0;
    int RowEdited = 0;
    double FscPart = 0;
    double McatPart = 0;
};
