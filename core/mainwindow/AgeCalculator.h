#pragma once
// The "Age Calculator" window (registry name "Misc_AgeCal"): the years, months and days since a date of birth.
#include <QDialog>

class QDateEdit;
class QLabel;
class QPushButton;

class AgeCalculator : public QDialog {
    Q_OBJECT
public:
    explicit AgeCalculator(QWidget* parent = nullptr);

    // The last result shown.
    double DateDiffYrs = 0;
    double DateDiffMnts = 0;
    double DateDiffDys = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void Command1_Click();

    QDateEdit* D1;
    QLabel* Label3;
    QPushButton* Command1;
    QLabel* Label2;
};
