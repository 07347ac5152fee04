#pragma once
// The first generation of entry forms (masters, outdoor, accounts, stores, indoor, college, HR):
// a banner `txtFomCaption` across the top, one white content frame `Frame1` kept in the middle of the
// form, the buttons `cmdSAVE` "&Save", `cmdClear` "&Clear" and `cmdExit` "E&xit" at the foot of the
// frame, and Enter moving to the next field.
//
// A form subclasses it, puts its fields into body() (any layout) and, when it has one, its grid from
// makeGrid() (FGrid). The buttons call the protected virtuals cmdSAVE_Click (default SaveValues),
// cmdClear_Click (default Clear) and cmdExit_Click (default Unload, without asking: a form whose
// exit asks overrides it and calls the shared MsgExit first). Form_Activate by default brings the form
// to the front, maximises it when it is a window of the main window's MDI area, and centres it and
// its frame (CenterForm).
//
//   class B_Disease : public ui::FirstGenForm {
//   public:
//       B_Disease() { /* fields into body() */ }
//       void Form_Load() override { setCaption("Disease"); Clear(); }
//       void Clear() override { ... GenerateID(); }
//   protected:
//       void cmdExit_Click() override { if (core::MsgExit()) Unload(); }
//   };
//
// The save button's caption is the form's mode: showSaveMode() ("&Save", or the text given to
// setSaveButton) and showUpdateMode() ("Update"); isUpdateMode() is what a save tests.
#include "platform/ui/FormBase.h"

class QFrame;
class QLineEdit;
class QScrollArea;

namespace ui {

class AMButton;

class FirstGenForm : public FormBase {
    Q_OBJECT
public:
    enum Button { SaveButton = 1, ClearButton = 2, ExitButton = 4, StandardButtons = 7 };

    // `buttons`: which of the three standard buttons the form has.
    explicit FirstGenForm(QWidget* parent = nullptr, int buttons = StandardButtons);
    ~FirstGenForm() override;

    QWidget* contentFrame() const override;
    // The banner over the frame at the size it asks for, with a margin around the frame.
    QSize contentsSize() const override;
    void setCaption(const QString& text) override;  // window caption and banner
    void Form_Activate() override;
    // Frame1 normally takes the size its contents ask for; with fill on it takes the whole form below
    // the banner (forms built around a large grid).
    void setFrameFill(bool on);

protected:
    // The form's own controls; others reach them by objectName.
    AMButton* cmdSAVE = nullptr;
    AMButton* cmdClear = nullptr;
    AMButton* cmdExit = nullptr;
    QLineEdit* txtFomCaption = nullptr;
    QFrame* Frame1 = nullptr;

    virtual void cmdSAVE_Click() { SaveValues(); }
    virtual void cmdClear_Click() { Clear(); }
    virtual void cmdExit_Click() { Unload(); }

    bool eventFilter(QObject* obj, QEvent* ev) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void fitFrame();
    void showFocused(QWidget* w);
    QScrollArea* frameHost_ = nullptr;
    QWidget* frameRoom_ = nullptr;  // the scrolled area: the frame's size, at least the window's
    QMetaObject::Connection focusWatch_;
    bool frameFill_ = false;
};

}  // namespace ui
