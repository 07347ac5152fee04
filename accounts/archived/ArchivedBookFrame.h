#pragma once
// One book's frame of the archived accounts browser: the book label, the account search, the account
// list, the three code boxes, the ledger and trial-balance runs with their counters. The browser
// holds one for each book; the procedures are the same, only the names and texts differ.
#include <QGroupBox>
#include <QString>

class QGridLayout;
class QLabel;
class QLineEdit;

namespace ui {
class AMButton;
class FlexGrid;
class FormBase;
}  // namespace ui

namespace accounts {

struct BookFrameNames {
    const char* tag;           // "0708" / "0809"
    const char* years;         // "2007 - 08" / "2008 - 09": the label's words
    const char* bookLabel;     // txt0708 / txt89
    const char* search;        // txt0708AC / txt089AC
    const char* searchButton;  // Command6 / Command7
    const char* grid;          // Fgrid0708 / Fgrid0809
    const char* codes[3];      // txt071.. / txt891..
    const char* ledgerButton;  // Command1 / Cmd89ShwLdg
    const char* ledgerCounter; // Label1 / Label2
    const char* trialButton;   // Command5 / Command3
    const char* trialCounter;  // Label4 / Label3
    const char* ledgerTitle;   // "Ledger from Backup 2007 - 08"
    bool logTrialBeforeViewer; // the 2008-09 frame logs before opening its viewer, the 2007-08 after
};

class ArchivedBookFrame : public QGroupBox {
    Q_OBJECT
public:
    ArchivedBookFrame(ui::FormBase* form, const BookFrameNames& names, QWidget* parent);

    void showConnection();           // the label: "<years> Conected" or "<years> Not Conected"
    void Gridhead();                 // the list back to its head row
    void FndAc();                    // the accounts whose name holds the search text
    void pickAccount();              // the double-click: the row's codes, then the ledger at once
    void setCodes(const QString& main, const QString& control, const QString& sub);
    void setLedgerCounter(const QString& text);
    void ShowLedger();
    void ShowTrail();

    // Rows added beside the frame's own controls (the 2008-09 frame's further buttons).
    void addButtonRow(QWidget* a, QWidget* b);

private:
    void setBusy(bool busy);
    QString code(int i) const;

    ui::FormBase* form_;
    BookFrameNames n_;
    QLineEdit* label_;
    QLineEdit* search_;
    ui::AMButton* searchButton_;
    ui::FlexGrid* grid_;
    QLineEdit* codes_[3];
    ui::AMButton* ledgerButton_;
    QLabel* ledgerCounter_;
    ui::AMButton* trialButton_;
    QLabel* trialCounter_;
    QGridLayout* layout_;
};

}  // namespace accounts
