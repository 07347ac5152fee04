#pragma once
// Window "Record Sale" (registry name Ac_RcrdSale): the hand-written sale vouchers of the venues
// copied in batch by batch (venue, voucher number, date, service, gross, discount, net), corrected
// or removed in the grid and saved together under the next batch number; saved batches stepped
// through with "<<" and ">>"; "Scroll" opens their report (Ac_Sale_Rpt).
#include <QDate>
#include <QList>

#include "platform/ui/FirstGenForm.h"

class QComboBox;
class QLineEdit;

namespace ui {
class AMButton;
class DateBox;
class FlexGrid;
}  // namespace ui

class HandwrittenSales : public ui::FirstGenForm {
    Q_OBJECT
    Q_PROPERTY(int LineCount READ lineCount)
    Q_PROPERTY(int EditMode READ editMode)
    Q_PROPERTY(int EditRowNo READ editRowNo)
public:
    explicit HandwrittenSales(QWidget* parent = nullptr);

    void Form_Load() override;
    void Clear() override;
    void GenID();
    void GridHead();
    void NetAmnt();
    void GridEntery();
    void Add2Grid();
    void AddEditedRow();
    void EditSelRow();
    void DelRow();
    void FndTotal();
    void AddGridRows(double batch);

    int lineCount() const { return LineCount; }
    int editMode() const { return EditMode; }
    int editRowNo() const { return EditRowNo; }

private:
    void chooseService();
    void gridDblClick();
    void save();
    void step(bool previous);
    void rowCells(int row);
    QString serviceEntry() const;

    short LineCount = 0, EditRowNo = 0, EditMode = 0;
    // A saved batch is shown (after "<<" or ">>"): it is not saved again, and a voucher entered
    // starts a new batch.
    bool browsing_ = false;
    QList<QDate> dates_;  // the date picked for each grid row, from row 1

    QLineEdit* txtSrNo;
    QComboBox* CmbVenu;
    QLineEdit* txtVcNo;
    ui::DateBox* DtpD;
    QComboBox* CmbDetail;
    QLineEdit* txtGross;
    QLineEdit* txtDis;
    QLineEdit* txtNetAmnt;
    QLineEdit* txtRate;
    QLineEdit* txtTtlAmnt;
    QLineEdit* txtComments;
    ui::FlexGrid* grid_;
    ui::AMButton* AMButton1;
    ui::AMButton* AMButton2;
    ui::AMButton* AMButton3;
    ui::AMButton* AMButton4;
    ui::AMButton* AMButton5;
};
