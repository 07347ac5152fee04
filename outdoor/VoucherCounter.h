#pragma once
// Window "Vouchers Issue" (registry name Form1).
// The outdoor voucher counter ("Vouchers Issue"): the cashier finds the patient (or registers one in
// the form's own frame), chooses department, doctor, condition and corporate client, enters the
// services in the grid, types the cash received and saves a token. One instance, opened modeless
// from the main window's "Vouchers" item and its third toolbar button.
//
// The form is written in several files, one per job, all members of this one class:
//   VoucherCounter.cpp  controls, loading, clearing for the next voucher (Clear, ClearNewPat), the
//                  checks before a save (ChkVcEntry), the discount colour, the full-discount switch
//   VoucherCounterGrid.cpp  the service grid and the line amount: GridHead, GridEntery, EditSelRow,
//                  FndAmount, ...
//   VoucherCounterServices.cpp  service choice and rates, and the wiring of the grid's and the
//                  lists' handlers and their Enter moves
//   VoucherCounterSave.cpp  the save (CmdSave_Click), the billed number's check
//   VoucherCounterPatient.cpp  the patient look-up (txtPatid_KeyPress), the hand-over from
//                  registration (HandOverPatient), the quick registration of the new-patient frame
//                  (cmdSaveNewPat_Click)
//   VoucherCounterToken.cpp  the auto voucher from an earlier token (txtATokenNo_KeyPress,
//                  FndTokenItems, cmdAMake_Click)
//   VoucherCounterBrowse.cpp  browsing the saved vouchers (CmdBack, CmdForward, FndNavigation,
//                  AddGridRows)
//
// The procedures and controls every counter shares (ClearForm, GenerateID, FndPatLstDetail,
// FndCorpRate, FndDrCom, FndCredit, the voucher type, the list helpers) are outdoor::CounterForm's,
// which the counter frame's forms run too; this form's row of differences is its CounterRules.
// Every list of the form shows its entries sorted, except cmbSex and cmbAge: fill a list through
// FillList / FillFixed / AddListItem, which keep the order, or call ui::SortItems after filling it.
// The controls are not public: callers and tests reach them by objectName.
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

#include "outdoor/CounterForm.h"
#include "outdoor/VoucherLines.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "outdoor/VoucherStore.h"

class VoucherCounter : public outdoor::CounterForm {
    Q_OBJECT
    // The grid's state by name: its lines, the line loaded for correction, 1 while one is.
    Q_PROPERTY(int LineCount READ lineCount)
    Q_PROPERTY(int EditRow READ editRow)
    Q_PROPERTY(int EditFlag READ editFlag)
public:
    explicit VoucherCounter(QWidget* parent = nullptr);

    // ---- life cycle (VoucherCounter.cpp) ----
    void Form_Load() override;
    // Resets the whole form for a new voucher; the next token is shown.
    void Clear() override;
    // Resets and hides the new-patient frame, proposing the next registration number. `areas`: the
    // area names already read for it (the reset reads them with its other lists), else it reads them.
    void ClearNewPat(const QStringList* areas = nullptr);
    // The next registration number and id into txtregid / txtPatienID; both empty, and false, after
    // a reported failure.
    bool FndPatIDNew();
    // 1 when a check before the save failed (its message has been shown), else 0.
    short ChkVcEntry();
    // The form's background from the general discount: green for 40 %, red for any other above 0.
    void SetDiscColor();
    // The form's background set directly: the button-face colour, the green of the discounted load's
    // 40 %, the red of the full discount.
    enum class BackColour { ButtonFace, DiscountedLoad, FullDiscount };
    void SetBackColour(BackColour colour);
    // The full-discount switch: the shared row to 100 / 0, the activity line, the reloaded value,
    // the form closed.
    void cmd100_Click();
    void cmd100Off_Click();
    // Whether a login sees the full-discount switch: the maintenance login and the two further
    // logins of the site settings, letters compared in capitals.
    static bool MaySwitchFullDiscount(const QString& login);

    // ---- the service grid and the amounts (VoucherCounterGrid.cpp) ----
    // The columns of FGrid, which shows the voucher's lines (outdoor::VoucherLines, the object
    // "VoucherLines" of the form): the nine values the save writes into voucherdetail, as text.
    enum GridCol {
        colSrNo = 0, colSrvType = 1, colSrvice = 2, colRate = 3, colTrail = 4,
        colTrlDisc = 5, colDisc = 6, colAmount = 7, colDrComs = 8,
    };
    // No lines, none loaded for correction; FGrid shows its heading row and nine columns.
    void GridHead();
    // AServiceGrid emptied to its heading row and three columns.
    void AGridHead();
    // Checks the entry boxes and adds the line (or writes the corrected line back), recomputes the
    // totals, beeps and returns to the service list. No handler of its own: a failure (a line past
    // the 32767th) goes to the caller's.
    void GridEntery();
    void Add2Grid();
    void AddEditedRow();
    // The grid's double-click: loads the selected line into the entry boxes for correction.
    void EditSelRow();
    // 1 when a line of the voucher names the service (exact text), else 0.
    short ChkDupService(const QString& service) const;
    // The "X" button: removes the line loaded for correction and renumbers the rest.
    void CmdDeleteRow_Click();
    // The line amount into txtTotalAmount; a failure leaves the box as it was.
    void FndAmount();
    // Enter (13) in the trials box enters the line.
    void txtTrails_KeyPress(int KeyAscii);

    // ---- service choice, corporate rate, department, voucher type (VoucherCounterServices.cpp) ----
    // Rate and category of the chosen service, rupee discount "0", and the corporate percent.
    void ServiceCharges();
    // Enter (13): trials "1" when empty, then the line is entered.
    void cmbService_KeyPress(int KeyAscii);
    void cmbService_Click() { ServiceCharges(); }
    void CmbCorporates_Click() { FndCorpRate(); }
    void cmbRefDoctor_Click() { FndDrCom(); }

    // ---- the save (VoucherCounterSave.cpp) ----
    void CmdSave_Click();
    // False when the billed number stops the save: none typed, or one another voucher carries
    // (after a message naming its login). True for an ordinary voucher and for a login that may use
    // one billed number on several vouchers (the "Auto Voucher" frame is shown).
    bool IsBilledOk();
    // The placeholder tuples "(?,...),(?,...)" of every grid line, to follow the line insert's
    // " values "; their values (serial, the nine columns, the line's share of the general discounts)
    // are appended to params. Empty after a reported failure.
    QString FndDetailValues(QVariantList& params);
    // The grid's lines as the save writes them; false after a reported failure.
    bool DetailLines(QList<outdoor::VoucherLine>& lines);
    // Prints the voucher PrintVcSrNo: the first and the second copy, or the second only.
    void PrintVoucher(bool twoCopies);

    // ---- the patient look-up (VoucherCounterPatient.cpp) ----
    // The look-up on Enter (13) in txtPatid: admission and ward, service types, general discount and
    // colour, patient frame, department and doctor of the latest voucher, the beep, the cursor.
    // Other keys do nothing. Errors are logged and shown, without a rollback.
    void txtPatid_KeyPress(int KeyAscii);
    // A patient registered without a fee: the counter opened (loaded when closed) and brought
    // forward, the number in txtPatid and the patient frame filled; the look-up does not run. The
    // counter, or nullptr when it cannot be opened.
    static VoucherCounter* HandOverPatient(double patientId);
    // "NEW  PAT": shows the new-patient frame when hidden, hides it when shown.
    void cmdNewPatient_Click();
    // The new-patient frame's "&Save": the patient registered without a fee voucher (no field is
    // required; the activity line names the bypass), then looked up for the voucher being entered.
    // A refused insert is reported and the frame keeps its contents.
    void cmdSaveNewPat_Click();

    // ---- the auto voucher (VoucherCounterToken.cpp) ----
    // A click on the "Auto Voucher" frame collapses it, or opens it to its full size.
    void frmAutoVc_Click();
    // Enter (13): the token grid emptied to its heading, then the earlier voucher loaded.
    void txtATokenNo_KeyPress(int KeyAscii);
    // The voucher whose serial leads txtATokenNo: its header choices copied into the lists, its
    // services listed in AServiceGrid. A stored choice that is NULL or no entry of its list ends the
    // load through the handler, before the services are listed.
    void FndTokenItems();
    // "&Make": the earlier voucher loaded again, each of its services entered as a line of one trial
    // at today's rate, then the save with its checks and prompt. Refused (saying so) while a browsed
    // voucher is shown.
    void cmdAMake_Click();

    // ---- browsing the saved vouchers (VoucherCounterBrowse.cpp) ----
    // "<<" and ">>": the serial before (after) the one shown into txtTser, or from "-1", "0" or
    // nothing the last (first) of all; then that voucher is shown.
    void CmdBack_Click();
    void CmdForward_Click();
    // Shows the voucher of txtTser read-only with the save disabled (until Clear); each step, and
    // each box of the header, on its own: one that fails is skipped.
    void FndNavigation();
    // The grid filled with the lines of the voucher of txtTser, numbered from 1, and the totals
    // recomputed from them; a line holding a NULL stops the filling there with its message, and the
    // stored totals stay shown.
    void AddGridRows();

protected:
    void cmdSAVE_Click() override { CmdSave_Click(); }
    void cmdClear_Click() override;
    void cmdExit_Click() override;

private:
    // ---- this form's own controls besides the shared ones ----
    ui::AMButton* cmdNewPatient;  // "NEW  PAT"; cmbPatName, cmbMarketingOff and txtComents hidden
    QComboBox* CmbWards;          // wards and departments, then "N/A"
    QFrame* fraService;
    ui::AMButton* cmd100;     // "100 % On"
    ui::AMButton* cmd100Off;  // "100 % Off"
    ui::AMButton* AMButton2;  // "Cancel" of the billed options

    // ---- "Auto Voucher" ----
    QGroupBox* frmAutoVc;
    ui::TextBox* txtATokenNo;
    ui::FlexGrid* AServiceGrid;
    ui::AMButton* cmdAMake;  // "&Make"

    // ---- "New Patient Registration" ----
    QGroupBox* framNewPatent;
    ui::TextBox* txtPatienID;  // the proposed "OPD-" id (read only)
    ui::TextBox* txtregid;     // the proposed number (read only)
    ui::TextBox* txtPName;
    QComboBox* CmbWDS;  // "D / O", "S / O", "W / O"
    ui::TextBox* txtSO;
    ui::TextBox* txtNID;
    ui::TextBox* txtAgeNew;
    QComboBox* cmbAge;  // units in their own order
    QComboBox* cmbSex;  // "Male", "Female"
    ui::TextBox* txtPhone;
    ui::TextBox* txtAdress;
    ui::DateBox* dtpDOB;  // may be empty
    QComboBox* cmbArea;   // hidden with its label
    QLabel* lblArea;
    ui::AMButton* cmdSaveNewPat;
    ui::AMButton* cmdClearNewPat;

    // The services of the earlier voucher AServiceGrid lists.
    QList<outdoor::ServiceOfLine> tokenLines_;
    // The voucher's lines; FGrid shows them.
    outdoor::VoucherLines* lines_;
    int lineCount() const { return lines_->count(); }
    int editRow() const { return lines_->editRow(); }
    int editFlag() const { return lines_->editing() ? 1 : 0; }
    // The entry boxes as a line (numbered by the lines themselves).
    outdoor::VoucherLines::Line entryLine() const;
    // FGrid made to show the lines from `fromRow` on.
    void showLines(int fromRow);
    void buildControls();
    // Connects the grid, amount, service and list handlers and their Enter moves (VoucherCounterServices.cpp).
    void wireGridAndServices();
    QStringList lineAmounts() const override;
    void wirePatientLookUp();  // VoucherCounterPatient.cpp: Enter in txtPatid runs the look-up
    void wireAutoVoucher();    // VoucherCounterToken.cpp
    void wireBrowsing();       // VoucherCounterBrowse.cpp
    void switchFullDiscount(const QString& procedure, const QString& value, const QString& activity);
};

namespace outdoor {
// Takes the print of a saved voucher instead of the printer (the benchmark measures the save
// without it).
class VoucherPrintSink {
public:
    virtual ~VoucherPrintSink() = default;
    virtual void print(double serial, bool twoCopies) = 0;
};
// nullptr (the start): the printer. The caller keeps the sink alive while it is set.
void setVoucherPrintSink(VoucherPrintSink* sink);
// The sink set, or nullptr (every voucher form's print asks it first).
VoucherPrintSink* voucherPrintSink();

// Told the answer of the checks each time the save runs them.
class SaveCheckListener {
public:
    virtual ~SaveCheckListener() = default;
    virtual void checked(short result) = 0;
};
void setSaveCheckListener(SaveCheckListener* listener);
}  // namespace outdoor
