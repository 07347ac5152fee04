#pragma once
// Window of the culture reports' organisms (registry name frmLabOrg; no caption of its own). The user
// types an organism's name and saves it; the list shows every organism in use, in striped rows. Only
// adds: no row is changed, disabled or deleted here.
//
// The button array: 1 "SAVE", 0 "CLEAR", 2 "EXIT".
#include "platform/ui/SecondGenForm.h"

class QLineEdit;

class Organisms : public ui::SecondGenForm {
    Q_OBJECT
public:
    explicit Organisms(QWidget* parent = nullptr);

    void Form_Load() override;
    Q_INVOKABLE void Clear() override;
    void ClearSub() override;
    void SaveValues() override;
    void GridHead();
    void FillGird();

private:
    QLineEdit* txtDistID;
    QLineEdit* txtDisName;
};

class QGridLayout;
class QVBoxLayout;

namespace lab {
// The fixed colours of odd and even list rows (light cyan and white), as the session holds them once
// the main window is loaded.
QColor gridRowColor1();
QColor gridRowColor2();
// The banner of a culture list form, a line under it.
QWidget* microHeading(const QString& text, QWidget* parent);
// The shared frame of the two culture list forms: banner, the list on the left, on the right the read-only
// ID box and the name box (txtDistID, txtDisName) in a grid that the form goes on filling.
struct MicroListLayout {
    QVBoxLayout* right;
    QGridLayout* fields;
    QLineEdit* id;
    QLineEdit* name;
};
MicroListLayout microListLayout(QWidget* body, QWidget* grid, const QString& heading, const QString& nameCaption);
}  // namespace lab
