#pragma once
#include <memory>
// Window "MEDICINE RETURN" (registry name MedVcRet): the cashier types the token of a sold voucher
// (the bare number is enough) and presses Enter; its header, patient and lines appear. In the grid
// the cashier types how much of each line comes back; saving writes a new voucher marked as a return
// with its own serial and token and the returned lines, in one transaction, and prints two copies.
// No stock changes. Opened from the menu item "Medicine Return" on a workstation holding that service.
#include <QList>
#include <QMap>
#include <optional>
#include <QString>
#include <QVariantList>

#include "outdoor/CounterFrame.h"

class QCheckBox;
namespace data {
class Connection;
}

class MedicineReturn : public outdoor::CounterFrame {
    Q_OBJECT
public:
    explicit MedicineReturn(QWidget* parent = nullptr);
    ~MedicineReturn() override;

    // Finds the sold voucher by the token typed (-1, the token box's search) and shows it with its
    // lines and patient. A token of no voucher leaves the cleared header, an empty patient frame and
    // no lines: lines are returnable only with the sale they came from.
    void FndNavigation(short how);
    // The lines of the voucher in txtTser, numbered from 1, return quantities empty.
    void AddGridRows();
    // A key typed in the grid: into the selected line's return quantity.
    void FGrid_KeyPress(int KeyAscii);
    // Each line's return amount (what the sale charged for the return quantity, its line discount
    // taken off; empty for none) and their sum.
    void FndRetAmount();
    void CmdSave_Click();
    short ChkVoucherEntry();
    // A row per line with a return quantity: its grid position, the returned quantity and amount, the
    // item key, the share of the voucher discount, and the return marks.
    QList<QVariantList> VcDetailValues();
    void PrintVoucher();
    void Clear() override;

protected:
    void cmdSAVE_Click() override { CmdSave_Click(); }

private:
    // The database the last search read the sold voucher from: the year's own (MainConn) or, with
    // "Find in 1617" ticked, the previous year's, on a connection of the form's own.
    data::Connection& searchConnection();
    QCheckBox* chk1617;
    std::unique_ptr<data::Connection> conn1617_;
    bool searchedPrevious_ = false;
    // The voucher whose lines the grid shows, as the search found it.
    struct Sold {
        QString token;
        QString reference;       // how its returns name it (counters::SaleReference)
        bool isReturn = false;   // a return or refund: nothing of it can be returned
        bool previousYear = false;
    };
    std::optional<Sold> sold_;
    // What earlier returns took back of the voucher shown, by line: those of this year's database
    // and, for a sale of the previous year, those that year recorded itself. Read afresh each time.
    QMap<int, double> returnedBefore();
    // Why that return quantity cannot be taken on that line (a return voucher's lines, or more than
    // the sale has left), else empty. `before` is returnedBefore() when the caller has read it.
    QString returnRefusal(int row, double qty, const QMap<int, double>* before = nullptr);
};
