#pragma once
// What every entry form shares, whichever generation it belongs to: the procedures other code calls
// on a form (Form_Load, Clear, ClearSub, GenerateID, SaveValues, FndNavMain, PreviousRecord,
// NextRecord, ShowRpt), loading and unloading, activation, the caption, centring, the save button's
// "Save"/"Update" modes, the Enter and Esc keys, the grid slot FGrid, and a guard that turns an error
// escaping a handler into a message box instead of ending the program.
//
// Life cycle: the form's constructor builds its controls; Form_Load runs once, when the form is first
// shown (or when Load() is called before that); Form_Activate runs each time the form becomes the
// active window (its MDI window is activated, or the top-level window); Form_Unload runs when the form
// closes and may refuse by setting Cancel. Unload() closes the form, its MDI window included.
//
// Keys: Enter and Esc are seen by the form before the control that has the focus (key preview).
//  - onEnter(control, fn): Enter in that control runs fn and nothing else.
//  - otherwise Enter on a push button clicks it;
//  - otherwise, with enterMovesFocus on, Enter moves to the next field: the one given by
//    setEnterOrder, else the next one in the tab order (setTabOrder) that can take the focus. Grids,
//    lists and multi-line boxes keep their Enter (a FlexGrid emits EnterPressed).
//  - Esc closes the form when closeOnEsc is on; with keyPreview off only while the form itself has
//    the focus.
// Controls created after the form was first shown need watchKeys() once.
//
// Hooks whose arguments differ on a form (FndNavMain with two keys, ShowRpt with ids) are declared by
// that form with its own arguments; the ones here serve the common callers.
#include <QAbstractButton>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <exception>
#include <functional>

#include "platform/ui/Guard.h"

class QHBoxLayout;
class QMdiSubWindow;

namespace ui {

class FlexGrid;

class FormBase : public QWidget {
    Q_OBJECT
public:
    explicit FormBase(QWidget* parent = nullptr);
    ~FormBase() override;

    // ---- the shared procedures (each does nothing unless the form gives it) ----
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Resize() {}
    virtual void Form_Unload(int& Cancel) { (void)Cancel; }
    virtual void Clear() {}
    virtual void ClearSub() {}
    virtual void GenerateID() {}
    virtual void SaveValues() {}
    virtual void FndNavMain(const QVariant& key) { (void)key; }
    virtual void PreviousRecord() {}
    virtual void NextRecord() {}
    virtual void ShowRpt(const QString& condition = QString()) { (void)condition; }

    // ---- loading ----
    void Load();  // runs Form_Load once; showing the form does it by itself
    bool isLoaded() const { return loaded_; }
    void Unload();  // closes the form (and its MDI window); Form_Unload may refuse
    QMdiSubWindow* mdiWindow() const;

    // ---- caption and placement ----
    QString Caption() const { return windowTitle(); }
    virtual void setCaption(const QString& text);
    virtual QWidget* contentFrame() const { return nullptr; }
    // The size the form's contents need: a window of its own opens at it, within the screen, however
    // small the form would be by itself (an MDI window is maximised or keeps its own size).
    virtual QSize contentsSize() const;
    void setVisible(bool visible) override;
    // The form in the middle of the screen (an MDI child in the middle of its area) unless it is
    // maximised, and its content frame, if any, in the middle of the form.
    virtual void CenterForm();
    void Maximize();  // maximises the MDI window or the top-level window
    void SetScheme();  // the common button style on every AMButton of the form (Scheme.h)

    // ---- the save button's modes ----
    // The save button reads `newCaption` for a new record and `updateCaption` while a stored record
    // is loaded; the save decides between insert and update by that text, as the forms always did.
    void setSaveButton(QAbstractButton* b, const QString& newCaption,
                       const QString& updateCaption = QStringLiteral("Update"));
    QAbstractButton* saveButton() const { return saveButton_; }
    void showSaveMode();
    void showUpdateMode();
    bool isUpdateMode() const;

    // ---- keys ----
    void setEnterMovesFocus(bool on) { enterMoves_ = on; }
    bool enterMovesFocus() const { return enterMoves_; }
    void setEnterOrder(const QList<QWidget*>& fields);  // also sets the tab order to match
    void onEnter(QWidget* control, std::function<void()> fn);
    void moveNext(QWidget* from = nullptr);
    void setCloseOnEsc(bool on) { closeOnEsc_ = on; }
    // Esc runs fn (under the form's error guard) instead of closing, on the same terms as closeOnEsc:
    // for the forms that ask first.
    void setEscHandler(std::function<void()> fn) { escHandler_ = std::move(fn); }
    bool closeOnEsc() const { return closeOnEsc_; }
    void setKeyPreview(bool on) { keyPreview_ = on; }
    bool keyPreview() const { return keyPreview_; }
    void watchKeys();

    // ---- layout ----
    QWidget* body() const { return body_; }            // where the form puts its fields
    QHBoxLayout* buttonRow() const { return buttonRow_; }  // the row of the standard buttons

    // ---- errors ----
    // Runs fn; an error escaping it is shown with its description (no title of its own) and the
    // form stays as far as it got. Returns false when an error was caught.
    bool run(const std::function<void()>& fn);
    template <class F>
    auto guarded(F fn) {
        return [this, fn](auto&&...) { run(fn); };
    }
    // A form's connections put every slot under the guard of the handlers (ui::connect, Guard.h): an
    // error out of a click or a box's change is shown and ends that handler, never the program.
    template <class Sender, class Signal, class Slot>
    QMetaObject::Connection connect(const Sender* sender, Signal signal, const QObject* context, Slot&& slot,
                                    Qt::ConnectionType type = Qt::AutoConnection) {
        return ui::connect(sender, signal, context, std::forward<Slot>(slot), type);
    }
    // Without a context the form is the context: the slot goes with the form.
    template <class Sender, class Signal, class Slot>
        requires(!std::is_member_function_pointer_v<std::decay_t<Slot>>)
    QMetaObject::Connection connect(const Sender* sender, Signal signal, Slot&& slot) {
        return ui::connect(sender, signal, this, std::forward<Slot>(slot));
    }
    // The one message of an error caught in a handler: its description (the text of any other
    // exception), in a box of that style and title (the application's when none).
    static void showError(const std::exception& e, int style = 0, const QString& title = QString());

signals:
    void loaded();
    void activated();
    void unloaded();

protected:
    // ---- grid (the form's own; others reach it by objectName) ----
    FlexGrid* FGrid = nullptr;
    // Creates a grid named `name` under `parent` (the body when none); the one named "FGrid" is FGrid.
    FlexGrid* makeGrid(const QString& name = QStringLiteral("FGrid"), QWidget* parent = nullptr);

    bool eventFilter(QObject* obj, QEvent* ev) override;
    bool event(QEvent* ev) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

    virtual void afterLoad() {}  // the generation's own steps after Form_Load
    virtual void onShownInMdi(QMdiSubWindow* sub) { (void)sub; }

    QWidget* body_ = nullptr;
    QHBoxLayout* buttonRow_ = nullptr;

private:
    bool handleKey(QWidget* w, QKeyEvent* ke);
    bool insideForm(QWidget* w) const;
    void becameActive();
    void connectMdi();

    bool loaded_ = false;
    bool placed_ = false;  // a window of its own: sized and placed at its first showing
    bool active_ = false;
    bool mdiConnected_ = false;
    bool enterMoves_ = false;
    bool closeOnEsc_ = false;
    std::function<void()> escHandler_;
    bool keyPreview_ = true;
    QPointer<QAbstractButton> saveButton_;
    QString newCaption_;
    QString updateCaption_ = QStringLiteral("Update");
    QList<QPointer<QWidget>> enterOrder_;
    QList<QPair<QPointer<QWidget>, std::function<void()>>> enterHandlers_;
};

}  // namespace ui
