#pragma once
#include <memory>
// Window "MEDICINE RETURN" (registry name MedVcRet): the cashier types the token of a sold voucher
// (the bare number is enough) and presses Enter; its header, patient and lines appear. In the grid
// the cashier types how much of each line comes back; saving writes a new voucher marked as a return
// with its own serial and token and the returned lines, in one transaction, and prints two copies.
// No stock changes. Opened from the menu item "Medicine Return" on a workstation holding that service.
#include <QList>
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
    // lines and patient. A token of no voucher leaves the cleared header and an empty patient frame.
    void FndNavigation(short how);
    // The lines of the voucher in txtTser, numbered from 1, return quantities empty.
    void AddGridRows();
    // A key typed in the grid: into the selected line's return quantity.
    void FGrid_KeyPress(int KeyAscii);
    // Each line's return amount (rate x return quantity, empty for none) and their sum.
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
    QString soldToken_;  // the token of the voucher shown, as the search found it
    // The line that would return more than it still may (its message shown), else 0. Earlier returns
    // of the same voucher are read afresh.
    int overReturned(int row, double qty);
};
