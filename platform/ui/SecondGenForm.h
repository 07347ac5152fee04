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
//
// Two settings of the frame (setFrameSetting):
//  - Later (the default): the gradient's step in single precision, the button style once, at load.
//  - Early (test specs, test groups, coded lists, units, test parameters, sample taking, result
//    entry): the step in double precision and the button style again after every painting, i.e.
//    at load and after every resize that leaves the form a non-zero size. These forms name their
//    buttons (cmdSAVE, AMButton1 to AMButton3) instead of indexing an array:
//
//   class frmLabUnits : public ui::SecondGenForm {
//   public:
//       frmLabUnits() {
//           setFrameSetting(ui::FrameSetting::Early);
//           auto* save = addNamedButton("cmdSAVE", "&Save", [this] { cmdSAVE_Click(); });
//           setSaveButton(save, "&Save", "&Update");
//           addNamedButton("AMButton1", "&Clear", [this] { Clear(); });
//       }
//   };
#include <QMap>
#include <QPixmap>
#include <functional>

#include "platform/ui/FormBase.h"

class QBoxLayout;

namespace ui {

class AMButton;

enum class FrameSetting { Later, Early };

class SecondGenForm : public FormBase {
    Q_OBJECT
public:
    explicit SecondGenForm(QWidget* parent = nullptr);

    // A member of the button array; `into` is the layout it goes into (the button row when none).
    AMButton* addButton(int index, const QString& caption, QBoxLayout* into = nullptr);
    AMButton* button(int index) const;  // nullptr when the array has no such member
    QList<int> buttonIndexes() const;
    // A button of its own name beside the array; a click runs onClick under the form's error guard.
    AMButton* addNamedButton(const QString& name, const QString& caption, std::function<void()> onClick,
                             QBoxLayout* into = nullptr);

    void setFrameSetting(FrameSetting s) { setting_ = s; }
    FrameSetting frameSetting() const { return setting_; }

    void setGradient(bool on);
    bool gradient() const { return gradient_; }
    void setKeepMaximised(bool on) { keepMaximised_ = on; }
    bool keepMaximised() const { return keepMaximised_; }
    // The report forms' viewer, fitted at every resize: width the window's outer width less 200
    // twips, height the outer height less the viewer's top less 200 twips; its left and top stay.
    // It lies over the form, outside the layout.
    void setFittedViewer(QWidget* viewer);
    void fitViewer();

protected:
    virtual void AMButton_Click(int Index);

    void afterLoad() override;
    void onShownInMdi(QMdiSubWindow* sub) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QMap<int, QPointer<AMButton>> buttons_;
    QPixmap background_;
    QPointer<QWidget> viewer_;
    bool gradient_ = true;
    bool keepMaximised_ = true;
    FrameSetting setting_ = FrameSetting::Later;
};

}  // namespace ui
