#pragma once
// Window "Gatepass" (registry name Frm_STR_Gatepass): goods passing the hospital gate, inward or
// outward, returnable or not, with their item lines. A pass is written once, header and lines in one
// transaction; saved passes are stepped through with "<<" and ">>" and only viewed.
//
// The line grid's state is shown by the child object "GatePassLines" (LineCount, EditRowNo, EditMode).
#include "platform/ui/FirstGenForm.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace ui {
class FlexGrid;
}

class GatePassLineState : public QObject {
    Q_OBJECT
    Q_PROPERTY(int LineCount MEMBER LineCount)
    Q_PROPERTY(int EditRowNo MEMBER EditRowNo)
    Q_PROPERTY(int EditMode MEMBER EditMode)
public:
    using QObject::QObject;
    int LineCount = 0;
    int EditRowNo = 0;
    int EditMode = 0;
};

class GatePass : public ui::FirstGenForm {
    Q_OBJECT
public:
    explicit GatePass(QWidget* parent = nullptr);

    void Form_Load() override;
    Q_INVOKABLE void Clear() override;
    void ClearSub() override;
    void GenID();
    void LdSelStrItems();
    void GridHead();
    void GridEntery();
    void Add2Grid();
    void AddEditedRow();
    void EditSelRow();
    void DelRow();
    void FndNavMain(const QVariant& key) override;
    void AddGridRows(double mainSerial);
    void PreviousRecord() override;
    void NextRecord() override;

protected:
    void cmdSAVE_Click() override;

private:
    void buildHeader(QWidget* parent);
    void buildLines(QWidget* parent);
    void Step(bool previous);
    QString direction() const;
    void showLine(int row);
    void fillFixedLists();

    GatePassLineState* state_;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QLineEdit* txtSrNo;
    QComboBox* CmbType;
    QLineEdit* txtMainSr;
    QLineEdit* txtMr;
    QComboBox* CmbVenu;
    QComboBox* CmbFor;
    QComboBox* CmbTo;
    QLineEdit* txtpriod;
    QComboBox* CmbPeriod;
    QComboBox* cmbItems;
    QComboBox* cmbUnit;
    QLineEdit* txtQty;
    QComboBox* cmbStatus;
    QLineEdit* txtRemark;
    QLineEdit* txtComments;
};
