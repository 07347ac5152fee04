#pragma once
// The main window (object name "MDIForm1"): the multiple-document frame every form opens in. It
// exists once, from the login until the program ends; closing it ends the program.
#include <QColor>
#include <QMainWindow>
#include <QPointer>
#include <QString>

class QLabel;
class QMdiArea;
class QTimer;
class QToolBar;
class QFrame;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // The one main window: created, loaded (MDIForm_Load) and shown the first time, brought forward
    // after that. The login calls it once the session globals are set.
    static MainWindow* Show();
    // The open main window, or nullptr.
    static MainWindow* instance();

    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The load steps: work folder, status bar, marquee, menu rights, "Main Form Loaded", year label,
    // past-year background, toolbar strip, colour scheme. Show() runs it once.
    void MDIForm_Load();
    // One tick of Timer1 (every 60 ms): marquee, CurDateTime, title, date panel, broadcast message.
    void Timer1_Timer();
    void DisablAllMenu();
    void LoadRights();
    // Gives the toolbar's buttons (objectName "AMButton...") the scheme's button style.
    void SetSchemeMDI();
    // The "Exit" command of the File menu: asks MsgExit and, on Yes, ends the program at once,
    // without the closing steps of the window.
    void ExitCommand();

    QMdiArea* mdiArea() const { return mdi_; }
    QTimer* timer() const { return timer_; }
    QString panelText(int panel) const;  // status bar panel 1..6
    QString marqueeText() const;         // what the marquee label shows
    QColor backgroundColor() const { return bgColor_; }
    bool hasBackgroundPicture() const { return bgPicture_; }
    double broadcastTickCount() const { return broadcastTickCount_; }

    // Ticks between two reads of the drive serial in the title (about five minutes): a tick never waits
    // on a folder that hangs.
    static constexpr int kDriveSerialTicks = 5000;

    // The window's designed background colour (red 0, green 128, blue 128).
    static QColor designedBackground() { return QColor(0, 128, 128); }

protected:
    void closeEvent(QCloseEvent* event) override;  // Unload
    void changeEvent(QEvent* event) override;      // Activate
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyBackground();
    void placeYearLabel();
    void setPanel(int panel, const QString& text);

    QMdiArea* mdi_ = nullptr;
    QToolBar* picture1_ = nullptr;
    QLabel* lblYear_ = nullptr;
    QFrame* picture2_ = nullptr;
    QLabel* label1_ = nullptr;
    QTimer* timer_ = nullptr;
    QList<QLabel*> panels_;
    QColor bgColor_ = designedBackground();
    bool bgPicture_ = true;
    bool closing_ = false;

    // Timer state
    QString marqueeSource_;
    QString marqueeShown_;
    int marqueePos_ = 0;
    short marqueeTicks_ = 0;
    double broadcastTickCount_ = 0;
    QString driveSerial_;
    int driveSerialAge_ = 0;  // ticks since the serial was read; 0: read on this tick
};
