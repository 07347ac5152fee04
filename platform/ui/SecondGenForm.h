#pragma once
// The second generation of entry forms (laboratory, laboratory stock, purchase orders, fixed assets,
// free-patient assessment, cheques): one button array `AMButton` by index, Esc closes the form
// wherever the focus is, the background is the scheme gradient (painted at every resize), the buttons
// take the scheme's style once the form is loaded, and the form keeps itself maximised inside the
// main window.
//
// A member of the array is made with addButton(index, caption) and named "AMButton(<index>)" (its
// "Index" property holds the index); button(index) finds it. A click calls the protected virtual
// AMButton_Click(Index), by default 0 Clear, 1 SaveValues, 2 Unload, without any question. Button 1
// is the save button: its caption ("&SAVE" on most forms) switches to "Update" with showUpdateMode().
//
//   class frmLabOrg : public ui::SecondGenForm {
//   public:
//       frmLabOrg() {
//           addButton(1, "&SAVE"); addButton(0, "CLEA&R"); addButton(2, "&EXIT");
//       }
//       void Form_Load() override { Clear(); CenterForm(); }
//   };
//
// The frame's pieces are switches, for the forms that take only part of it: setGradient,
// setKeepMaximised, setCloseOnEsc, setKeyPreview (Esc only while the form itself has the focus).
#include <QMap>
#include <QPixmap>

#include "platform/ui/FormBase.h"

class QBoxLayout;

namespace ui {

class AMButton;

class SecondGenForm : public FormBase {
    Q_OBJECT
public:
    explicit SecondGenForm(QWidget* parent = nullptr);

    // A member of the button array; `into` is the layout it goes into (the button row when none).
    AMButton* addButton(int index, const QString& caption, QBoxLayout* into = nullptr);
    AMButton* button(int index) const;  // nullptr when the array has no such member
    QList<int> buttonIndexes() const;

    void setGradient(bool on);
    bool gradient() const { return gradient_; }
    void setKeepMaximised(bool on) { keepMaximised_ = on; }
    bool keepMaximised() const { return keepMaximised_; }

protected:
    virtual void AMButton_Click(int Index);

    void afterLoad() override;
    void onShownInMdi(QMdiSubWindow* sub) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QMap<int, QPointer<AMButton>> buttons_;
    QPixmap background_;
    bool gradient_ = true;
    bool keepMaximised_ = true;
};

}  // namespace ui
