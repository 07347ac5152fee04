#pragma once
// Window "Update Average" (registry name STR_AverageUpdate): the weighted average price of every item
// of the login store (or of one code) from its opening stock and goods received, written to the item
// and its lines, and the running stock and value after each line. One transaction per item: an item
// ends fully recomputed or as it was. Also a small look-up of a store document's date.
#include "platform/ui/FormBase.h"

class QLabel;
class QPushButton;

namespace ui {
class DateBox;
class TextBox;
}  // namespace ui

namespace stores {
struct AverageItem;
}

class AverageRecomputation : public ui::FormBase {
    Q_OBJECT
public:
    explicit AverageRecomputation(QWidget* parent = nullptr);

    void Form_Load() override;
    void Command_Click();
    int FndItemCount();
    // Recomputes one item; false when it failed (the item then keeps its previous figures).
    bool UpdateAverageWithALL(int srno, double openingQty, double openingRate);
    void FndOldDate(const QString& number);

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void UpdateStockWithAvg(int srno, double average);

    QLabel* lblMainUpdate;
    QLabel* LBLITEMUPDATE;
    ui::TextBox* txtItemCode;
    QPushButton* Command;
    ui::TextBox* txtTranscationNo;
    ui::TextBox* txtDateOld;
    ui::DateBox* DtpDated;
    QPushButton* cmdTransUpd;
};
