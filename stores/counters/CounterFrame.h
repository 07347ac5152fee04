#pragma once
// The voucher counter frame of the cash counter's stock forms: the medicine voucher (MedVoucherRep),
// and on the same frame the camp voucher and the medicine return. A patient panel with the look-up
// by patient number, the official-information lists that tag the voucher, the line entry with its
// grid, the account panel (voucher type, token, cash, credit, totals) and the buttons. What differs
// between the forms is a CounterVariant: caption, list sources, fixed lists, the grid's columns,
// which panels show, the rounding of the grand total, the token prefix and the first serial.
//
// The frame is written in several files, one per job, all members of this one class:
//   CounterFrame.cpp        controls, the lists, Clear, ClearForm, the patient look-up and the last
//                           visit, the buttons, the voucher type
//   CounterFrameLines.cpp   the grid and its lines: GridHead, ServiceCharges, FndAmount, GridEntery,
//                           Add2Grid, EditSelRow, AddEditedRow, the delete button, FndDuplicate;
//                           the corporate percent, the doctor's commission and the totals (FndCredit)
//   CounterFrameBrowse.cpp  stepping through the saved vouchers: CmdBack, CmdForward, FndNavigation,
//                           AddGridRows
// The controls are private: callers and tests reach them by objectName.
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "outdoor/VoucherStore.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FirstGenForm.h"
#include "platform/ui/FlexGrid.h"
#include "stores/counters/CounterLines.h"
#include "stores/counters/CounterVoucherStore.h"

namespace counters {

// Where a grid column takes its text when a line is entered.
enum class LineSource {
    Number, LineType, Item, Rate, Quantity, RupeeDisc, PercentDisc, Amount, Commission, ItemKey, ReturnQuantity,
    ReturnAmount, None
};

// One column of the grid: caption, width in twips (0 hides it), alignment, its source and the
// voucherdetail column the saves write it to (empty: not written).
struct LineColumn {
    QString caption;
    int twips;
    int alignment;
    LineSource source;
    QString detailColumn;
};


struct CounterVariant {
    QString form;     // objectName and registry name
    QString caption;  // set at load
    QString tokenPrefix = QStringLiteral("TKN-");
    qint64 firstSerial = 1000;
    // The line types: a master list, or one fixed entry that Clear puts in and chooses.
    ListSource lineTypes;
    QString fixedLineType;
    // The items of a type: the condition takes the chosen type as its one bound value.
    ListSource itemsOfType;
    bool itemKeyData = true;  // the item list carries the row's first column as item data
    // The departments: the master, or one fixed entry that Clear puts in and chooses.
    QString fixedDepartment;
    bool voucherTypes = true;      // cmbVcType, the billed panel and its location
    bool patientNameShown = false;  // cmbPatName and its caption
    bool enablesSave = true;        // Clear enables cmdSAVE
    bool clearFormEmptiesToken = true;
    bool flooredTotal = true;       // the grand total rounded down to whole rupees
    bool opensLines = true;         // a double-click opens a line
    bool duplicateFocusToItem = true;  // after "Duplicate Entery Found" the focus goes to cmbService
    // The items are services: the rate is the service's charge by name and its category shows in
    // txtSrvCat (both looked up even with no service chosen); else the store's sale rate by item key.
    bool serviceRates = false;
    // The lines come from a sold voucher and only their return quantities are typed: no patient
    // number, line entry, cash or discount boxes, browse or delete buttons; the token box is typed
    // into, the total shown, and the totals follow the return quantities with the cash set to the
    // grand total.
    bool returnLines = false;
    QList<LineColumn> columns;
};

// The medicine voucher's row of differences.
const CounterVariant& MedicineVariant();
// The gynaecology camp's voucher: services of the one type "GyneCamp", the one department.
const CounterVariant& CampVariant();
// The medicine return: a sold voucher's lines and what of each comes back.
const CounterVariant& ReturnVariant();

class CounterFrame : public ui::FirstGenForm {
    Q_OBJECT
    Q_PROPERTY(int LineCount READ lineCount)
    Q_PROPERTY(int EditRowNo READ editRow)
    Q_PROPERTY(int EditMode READ editMode)
public:
    CounterFrame(const CounterVariant& variant, QWidget* parent = nullptr);
    const CounterVariant& variant() const { return variant_; }

    // ---- life cycle, lists, patient (CounterFrame.cpp) ----
    void Form_Load() override;
    // Resets the form for a new voucher: grid, boxes, patient, lists and their defaults, the next token.
    void Clear() override;
    // Empties the line entry, cash, credit and token boxes and the comment; unselects the lists.
    void ClearForm();
    // The next serial into txtTser and its token into txtTokenNo; a failed read goes to the caller.
    void GenerateID() override;
    // Department and doctor of the patient's newest voucher (by txtPatientID); silent.
    void FndPatLstDetail();
    // Enter in txtPatid.
    void txtPatid_KeyPress(int KeyAscii);
    // The voucher type: "Billed" puts 0 into the cash box and locks it, any other empties and unlocks it.
    void cmbVcType_Click();
    void ShowBilledOptions(bool visible);

    // ---- lines and amounts (CounterFrameLines.cpp) ----
    void GridHead();
    void ServiceCharges();
    void FndAmount();
    void GridEntery();
    void Add2Grid();
    void AddEditedRow();
    void EditSelRow();
    void CmdDeleteRow_Click();
    short FndDuplicate(const QString& name) const;
    // The corporate client's percent for the item shown into TxtServiceDisc. A percent that cannot be
    // read is reported and leaves the box empty, which refuses the line.
    void FndCorpRate();
    // The referred doctor's commission into txtDrComs, "0" for none. A failed read unselects the
    // doctor and is raised to the caller's handler.
    void FndDrCom();
    // Voucher amount, credit, grand total and words from the grid and the boxes; each step alone.
    void FndCredit();

    // ---- browsing the saved vouchers (CounterFrameBrowse.cpp) ----
    // "<<" and ">>": the serial before (after) the one shown into txtTser, or from "-1", "0" or
    // nothing the last (first) of all; then that voucher is shown.
    void CmdBack_Click();
    void CmdForward_Click();
    // Shows the voucher of txtTser read-only with the save disabled (until Clear); each step on its
    // own: one that fails is skipped.
    void FndNavigation();
    // The grid filled with the lines of the voucher of txtTser, numbered from 1, the item key empty,
    // and the totals recomputed from them.
    void AddGridRows();

protected:
    void cmdClear_Click() override;
    void cmdExit_Click() override;

    // For the variants' own files (saves, browsing).
    CounterLines* lines() const { return lines_; }
    // The column of a source, -1 when the variant has none.
    int columnOf(LineSource source) const;
    static void setBox(QLineEdit* box, const QString& text) {
        if (box->text() != text) box->setText(text);
    }
    // The saves' entry checks in order, each refusal with its message: 1 refuses, 0 lets the save go
    // on (a discount that is no number draws a warning only). `openLine` refuses a line taken out
    // for correction among them; `quietEmptyBoxes` (the return) counts an empty rate, line or cash box
    // as a refusal without a message and goes on checking.
    short checkVoucherEntry(bool openLine, bool quietEmptyBoxes = false);
    // A list's text as a header stores it: no choice is an empty text, never NULL.
    static QString storedText(const QComboBox* list);
    // The header columns every frame voucher writes (patient, lists, amounts, entered by, words),
    // the amounts read strictly; each voucher adds its own marks after them.
    QList<counters::VoucherColumn> headerColumns(const QString& doctor) const;
    // The saved header's fields into their boxes and lists, each on its own (a NULL or a text no
    // list holds is skipped), the totals not rerun meanwhile.
    void showSavedHeader(const outdoor::SavedVoucher& v);
    // A stored value as a grid cell or box shows it; a NULL is raised.
    static QString storedCell(const QVariant& v);
    // The voucherdetail columns the grid is written to, in the grid's order, then MnVcDisc.
    QStringList detailColumns() const;
    // The grid's lines as the saves write them: the written columns of each line, names as text and
    // the rest as numbers (a cell that is no number is raised), then the line's share of the voucher
    // discount. An empty percent cell first becomes "0" in the grid.
    QList<QVariantList> detailRows();

    // ---- "Patient Navigation" ----
    QGroupBox* fraPatient;
    ui::TextBox* txtPatid;
    QComboBox* cmbPatName;
    QLabel* lblPatName;
    ui::TextBox* txtPatientID;
    ui::TextBox* txtNIC;
    ui::TextBox* txtage;
    ui::TextBox* TxtRegOn;
    ui::TextBox* txtadd;
    ui::TextBox* txtSex;
    QLabel* lblSerachof;
    ui::AMButton* AMButton1;  // "Patient's &Registration"

    // ---- "Offical Infomation" ----
    QGroupBox* fraOfficial;
    QComboBox* CmbDrDept;
    QComboBox* cmbRefDoctor;
    QComboBox* cmbMarketingOff;
    QComboBox* cmbDiseases;
    QComboBox* cmbPatCondition;
    QComboBox* CmbCorporates;
    ui::TextBox* txtComents;

    // ---- line entry ----
    QFrame* fraLines;
    QComboBox* CmbSrvType;
    QComboBox* cmbService;
    ui::TextBox* txtServiceRate;
    ui::TextBox* txtTrails;
    ui::TextBox* txtTotalAmount;
    QFrame* frmeBilledOptions;
    QComboBox* cmbLocation;
    ui::TextBox* txtBilledVcNo;
    ui::AMButton* cmdBilledCancel;  // "Cancel", no action

    // ---- "Account Information" ----
    QGroupBox* fraAccount;
    QComboBox* cmbVcType;
    ui::TextBox* txtTokenNo;
    ui::TextBox* txtCash;
    ui::TextBox* txtCredit;
    ui::TextBox* txtVCDisc;
    ui::TextBox* txtGrPrDis;
    ui::TextBox* txtGrandTotal;
    ui::TextBox* TxtVoucherAmount;

    // ---- buttons besides cmdSAVE, cmdClear, cmdExit ----
    ui::AMButton* CmdBack;
    ui::AMButton* CmdForward;
    ui::AMButton* cmdNew;
    ui::AMButton* CmdDeleteRow;
    ui::TextBox* txtSrvCat;  // the service's category, on the button row of the service forms

    // ---- never visible ----
    ui::TextBox* txtarea;
    ui::TextBox* txtTser;
    ui::TextBox* txtDrComs;
    ui::TextBox* txtDate;
    ui::TextBox* TxtServiceDisc;
    ui::TextBox* txtTrlDisc;
    ui::TextBox* txtNumtoTxt;

private:
    const CounterVariant& variant_;
    CounterLines* lines_;
    int lineCount() const { return lines_->count(); }
    int editRow() const { return lines_->editRow(); }
    int editMode() const { return lines_->editing() ? 1 : 0; }
    bool holdTotals_ = false;

    void buildControls();
    // The return's never-visible patient number, line entry, cash and discount rows and buttons.
    void hideEntry();
    void wireLists();
    void wireLines();
    void wireBrowsing();
    // The list filled from a master, sorted, no entry chosen.
    void fillList(QComboBox* list, const ListSource& source, const QVariantList& params = {}, double itemDataCol = 0);
    void showLines(int fromRow);
    CounterLines::Line entryLine() const;
    void CmbSrvType_Click();
    void CmbDrDept_Click();
};

}  // namespace counters
