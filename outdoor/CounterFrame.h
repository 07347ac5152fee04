#pragma once
// The voucher counter frame of the cash counter's stock forms: the medicine voucher (MedVoucherRep),
// and on the same frame the camp voucher and the medicine return. A patient panel with the look-up
// by patient number, the official-information lists that tag the voucher, the line entry with its
// grid, the account panel (voucher type, token, cash, credit, totals) and the buttons. What differs
// between the forms is a CounterVariant: caption, list sources, fixed lists, the grid's columns,
// which panels show, the rounding of the grand total, the token prefix and the first serial.
//
// The frame is written in several files, one per job, all members of this one class:
//   CounterFrame.cpp        controls, the variants, Clear, the patient look-up, the buttons
//   CounterFrameLines.cpp   the grid and its lines: GridHead, ServiceCharges, FndAmount, GridEntery,
//                           Add2Grid, EditSelRow, AddEditedRow, the delete button, FndDuplicate;
//                           the saves' checks and rows; the return's steps around the totals
//   CounterFrameBrowse.cpp  stepping through the saved vouchers: CmdBack, CmdForward, FndNavigation,
//                           AddGridRows
// The shared procedures and controls are outdoor::CounterForm's, which the outdoor counter (Form1)
// runs too. The controls are not public: callers and tests reach them by objectName.
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "outdoor/CounterForm.h"
#include "outdoor/CounterLines.h"
#include "outdoor/VoucherStore.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"

namespace outdoor {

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

// The shared procedures' part of a variant.
CounterRules RulesOf(const CounterVariant& variant);

class CounterFrame : public CounterForm {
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
    // Enter in txtPatid.
    void txtPatid_KeyPress(int KeyAscii);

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
    // The saves' entry checks in order, each refusal with its message: 1 refuses, 0 lets the save go
    // on (a discount that is no number draws a warning only). `openLine` refuses a line taken out
    // for correction among them; `quietEmptyBoxes` (the return) counts an empty rate, line or cash box
    // as a refusal without a message and goes on checking.
    short checkVoucherEntry(bool openLine, bool quietEmptyBoxes = false);
    // The header columns every frame voucher writes (patient, lists, amounts, entered by, words),
    // the amounts read strictly; each voucher adds its own marks after them.
    QList<VoucherColumn> headerColumns(const QString& doctor) const;
    // The saved header's fields into their boxes and lists, each on its own (a NULL or a text no
    // list holds is skipped), the totals not rerun meanwhile.
    void showSavedHeader(const outdoor::SavedVoucher& v);
    // A stored value as a grid cell or box shows it; a NULL is raised.
    static QString storedCell(const QVariant& v);
    // The voucherdetail columns the grid is written to, in the grid's order, then MnVcDisc.
    QStringList detailColumns() const;
    // A line's amount as the counter charges it: rate x quantity less the rupee discount, or with a
    // percent (read strictly; "0", empty or no number is none) less that percent, the rupee discount
    // then not applied. Not rounded.
    static double lineCharge(double rate, double qty, double rupeeDisc, const QString& percent);
    // The return's line: what the sale charged for its return quantity, its discount as the sale
    // took it (the percent on the returned part, the rupee discount in proportion to the quantity).
    double returnedAmount(int row) const;
    // The grid's lines as the saves write them: the written columns of each line, names as text and
    // the rest as numbers (a cell that is no number is raised), then the line's share of the voucher
    // discount. An empty percent cell first becomes "0" in the grid.
    QList<QVariantList> detailRows();

    // ---- the frame's own controls ----
    QLabel* lblPatName;
    ui::AMButton* AMButton1;  // "Patient's &Registration"
    QFrame* fraLines;
    ui::AMButton* cmdBilledCancel;  // "Cancel", no action

private:
    const CounterVariant& variant_;
    CounterLines* lines_;
    int lineCount() const { return lines_->count(); }
    int editRow() const { return lines_->editRow(); }
    int editMode() const { return lines_->editing() ? 1 : 0; }

    void buildControls();
    // The return's never-visible patient number, line entry, cash and discount rows and buttons.
    void hideEntry();
    void wireLists();
    QStringList lineAmounts() const override;
    void beforeTotals() override;
    void afterGrandTotal(const Totals& t) override;
    void wireLines();
    void wireBrowsing();
    void showLines(int fromRow);
    CounterLines::Line entryLine() const;
};

}  // namespace outdoor
