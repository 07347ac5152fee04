#pragma once
// What every voucher counter of the cash desk shares: the outdoor counter (Form1) and the counter
// frame's forms (MedVoucherRep, A_FreCamp, MedVcRet). The controls both kinds have, under the names
// they share; the lists kept sorted; the check of a typed patient number and the department and
// doctor of the patient's last voucher; the corporate percent, the doctor's commission and the
// totals; the emptying of the entry (ClearForm), the numbering and the voucher type. Each form builds
// and lays out the controls itself and keeps its own steps (Clear, the look-up, the lines, the save);
// what differs in the shared procedures is a CounterRules.
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <initializer_list>
#include <optional>

#include "outdoor/VoucherStore.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FirstGenForm.h"

namespace outdoor {

struct CounterRules {
    QString form;  // objectName and registry name; the handlers report under it
    QString tokenPrefix = QStringLiteral("TKN-");
    qint64 firstSerial = 1000;
    // The items of a type (CmbSrvType to cmbService): the condition takes the chosen type bound;
    // the list carries the row's first column as item data, or none.
    ListSource itemsOfType = kServicesOfType;
    bool itemKeyData = false;
    bool flooredTotal = false;  // the grand total rounded down to whole rupees
    bool clearFormEmptiesToken = true;
};

// A typed patient number: nothing, after "Enter Valid Registration ID", for a text that is no number.
std::optional<double> TypedPatientNumber(const QString& typed);
// A patient number or serial as a statement value. A whole number goes as an integer; one with a
// fraction as its text, which the server compares exactly: bound as a floating value, an indexed
// whole-number column is searched for the rounded value, and 1002.5 would find patient 1002.
QVariant PatientKey(double n);

class CounterForm : public ui::FirstGenForm {
    Q_OBJECT
public:
    const CounterRules& rules() const { return rules_; }

    // ---- lists kept sorted ----
    // The list filled from a master, sorted, no entry chosen; `itemDataCol` as core::FillCombo takes it.
    void FillList(QComboBox* list, const ListSource& source, const QVariantList& params = {}, double itemDataCol = 1000);
    // Several master lists read in one statement: each list's names as FillList would add them
    // (upper-cased, up to a NULL name), in the order read. False when the statement failed; the
    // caller then fills each list on its own.
    using MasterList = outdoor::MasterList;
    static bool ReadLists(const QList<MasterList>& lists, QList<QStringList>& names);
    // A list filled with names as read (and `extra` after them), sorted, no entry chosen, its
    // signals held. A list that holds these entries already keeps them and only loses its choice.
    static void FillNames(QComboBox* list, QStringList names, const QStringList& extra = {});
    static void FillFixed(QComboBox* list, const QStringList& items, bool sorted = true);
    // Adds one entry in its sorted place; a list without a choice keeps none.
    static void AddListItem(QComboBox* list, const QString& text);
    // The officer "NON" chosen when no officer is (after a refill of the officers the server's
    // absence left empty).
    void ChooseNoOfficer();

    // ---- shared procedures ----
    // Empties the line entry, cash, credit and (by the rules) token boxes and the comment;
    // unselects officer, doctor, corporate, disease, condition and item.
    void ClearForm();
    // The next voucher serial into txtTser and its token into txtTokenNo. No handler of its own: a
    // failed look-up goes to the caller's, and leaves the boxes as they were.
    void GenerateID() override;
    // Department and doctor of the patient's voucher with the highest serial (by txtPatientID); both
    // unselected when there is none, no patient, or it cannot be shown. Silent.
    void FndPatLstDetail();
    // The corporate client's percent for the item shown into TxtServiceDisc. The newest list of the
    // client decides. A percent that cannot be read is reported and leaves the box empty, which
    // refuses the line.
    void FndCorpRate();
    // The referred doctor's commission percent into txtDrComs; "0" for no doctor or none stored. A
    // failed read unselects the doctor and is raised to the caller's handler.
    void FndDrCom();
    // Voucher amount, credit, grand total and words from the lines and the boxes; each step alone.
    void FndCredit();
    // The voucher type: "Billed" puts 0 into the cash box and locks it, any other empties and unlocks it.
    void cmbVcType_Click();
    void ShowBilledOptions(bool visible);
    void CmbSrvType_Click();
    void CmbDrDept_Click();

protected:
    CounterForm(const CounterRules& rules, QWidget* parent);

    // The amount of each line, in order.
    virtual QStringList lineAmounts() const = 0;
    // The figures of FndCredit, for a form's own steps around it.
    struct Totals {
        double total = 0, percentDisc = 0, rupeeDisc = 0, grand = 0;
        QString grandText;
    };
    // Before the lines are summed, and after the grand total is shown (before the words).
    virtual void beforeTotals() {}
    virtual void afterGrandTotal(const Totals& t) { (void)t; }

    // A list's Click: its choice changed (by the program or the cashier), or the cashier picked the
    // entry already chosen. A pick that changes the choice signals both; the handler runs once.
    void onListClick(QComboBox* list, std::function<void()> fn);
    // The clicks of type, department, doctor, corporate client and voucher type; the change of cash
    // and discount boxes recomputing the totals; the Enter moves of department, doctor, condition,
    // corporate client and cash.
    void wireShared(QWidget* afterDoctor, QWidget* afterCorporates);

    // ---- building the controls ----
    static ui::TextBox* textBox(QWidget* parent, const char* name, int maxLength = 0);
    static ui::TextBox* lockedBox(QWidget* parent, const char* name);
    static QComboBox* list(QWidget* parent, const char* name, int width = 18);
    static ui::AMButton* button(QWidget* parent, const QString& caption, const char* name);
    // Emptying a box that is empty changes nothing (no Change either) but still lays its text out anew.
    static void empty(std::initializer_list<ui::TextBox*> boxes);
    // A box given the text it shows already changes nothing (no Change) but lays its text out anew:
    // set only a different text.
    static void setBox(QLineEdit* box, const QString& text) {
        if (box->text() != text) box->setText(text);
    }
    // A list set to a text that is none of its entries fails, as the old lists did.
    static void setListText(QComboBox* list, const QString& text);
    // A computed amount as its box holds it: the plain decimal text of the double, unrounded.
    static QString amountText(double v);
    // A box's text that is written as a number must be one as this workstation types numbers (plain
    // decimal: "1,000" and "1,5" are none, since either reading stores what was not typed).
    static bool isNumber(const QString& text);
    // The strict reading: the whole text must be such a number, else the statement fails.
    static double strictValue(const QString& text);

    // ---- the patient ----
    QGroupBox* fraPatient;
    ui::TextBox* txtPatid;      // the patient number typed for the look-up
    ui::TextBox* txtPatientID;  // the chosen patient's "OPD-" id (read only)
    QLabel* lblSerachof;        // number, name and father's or husband's name of the patient
    ui::TextBox* txtNIC;
    ui::TextBox* txtage;
    ui::TextBox* txtSex;
    ui::TextBox* txtadd;
    ui::TextBox* TxtRegOn;  // the shared patient frame's name for "Registered On"
    QComboBox* cmbPatName;

    // ---- "Offical Infomation" ----
    QGroupBox* fraOfficial;
    QComboBox* CmbDrDept;
    QComboBox* cmbRefDoctor;
    QComboBox* cmbMarketingOff;
    QComboBox* cmbDiseases;
    QComboBox* cmbPatCondition;  // "Emergency", "Normal"
    QComboBox* CmbCorporates;    // corporate clients, then "None"
    QComboBox* cmbVcType;        // "Billed", "Tavk"
    ui::TextBox* txtComents;

    // ---- line entry ----
    QComboBox* CmbSrvType;
    QComboBox* cmbService;
    ui::TextBox* txtServiceRate;  // locked
    ui::TextBox* txtTrails;
    ui::TextBox* txtTotalAmount;  // locked
    ui::AMButton* CmdDeleteRow;   // "X"
    ui::TextBox* txtSrvCat;       // the service's category (read only)

    // ---- "Account Information" ----
    QGroupBox* fraAccount;
    ui::TextBox* txtTokenNo;  // the token the save will use
    ui::TextBox* txtCash;
    ui::TextBox* txtCredit;      // locked
    ui::TextBox* txtVCDisc;      // general discount in rupees (disabled)
    ui::TextBox* txtGrPrDis;     // general discount in percent (disabled)
    ui::TextBox* txtGrandTotal;  // locked
    ui::TextBox* TxtVoucherAmount;

    // ---- billed options (shown while a billed voucher is completed) ----
    QFrame* frmeBilledOptions;
    QComboBox* cmbLocation;
    ui::TextBox* txtBilledVcNo;

    // ---- buttons besides cmdSAVE, cmdClear, cmdExit ----
    ui::AMButton* CmdBack;     // "<<"
    ui::AMButton* CmdForward;  // ">>"
    ui::AMButton* cmdNew;      // "&New"

    // ---- never visible ----
    ui::TextBox* txtarea;
    ui::TextBox* txtTser;  // next voucher serial
    ui::TextBox* txtDrComs;
    ui::TextBox* txtDate;  // voucher date and time "yyyy-mm-dd hh:mm:ss"
    ui::TextBox* TxtServiceDisc;
    ui::TextBox* txtTrlDisc;
    ui::TextBox* txtNumtoTxt;

    // Set while a form empties the total boxes itself, so the emptying does not recompute them.
    bool holdTotals_ = false;

private:
    CounterRules rules_;
};

}  // namespace outdoor
