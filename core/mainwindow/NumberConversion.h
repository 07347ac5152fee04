#pragma once
// The "No. Conversion" window (registry name "Misc_NoConv"): type a number, see it in words as the vouchers print it.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class NumberConversion : public QDialog {
    Q_OBJECT
public:
    explicit NumberConversion(QWidget* parent = nullptr);

private:
    void Form_Load();
    void Text1_Change();
    void Command1_Click();

    QLineEdit* Text1;
    QPushButton* Command1;
    QLabel* Label1;
    QLabel* Label2;
};
