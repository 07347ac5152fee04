#include "core/mainwindow/MainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QPainter>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <optional>

#include "core/services/ActivityLog.h"
#include "core/services/ColorScheme.h"
#include "core/mainwindow/DriveSerial.h"
#include "core/services/ErrorHandler.h"
#include "core/startup/Globals.h"
#include "core/mainwindow/MainMenus.h"
#include "core/mainwindow/MenuRights.h"
#include "core/services/Messages.h"
#include "core/startup/Startup.h"
#include "core/mainwindow/WindowHelpers.h"
#include "platform/settings/SiteSettings.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Scheme.h"

namespace {

QPointer<MainWindow>& theWindow() {
    static QPointer<MainWindow> w;
    return w;
}

// The frame's background: the designed colour with the site's picture, or a plain colour.
class Backdrop : public QMdiArea {
public:
    using QMdiArea::QMdiArea;
    QColor color = MainWindow::designedBackground();
    bool picture = true;

protected:
    void paintEvent(QPaintEvent* e) override {
        QMdiArea::paintEvent(e);  // the background brush
        if (!picture) return;
        QPainter p(viewport());
        const QRect r = viewport()->rect();
        p.setPen(color.lighter(135));
        QFont f = font();
        f.setBold(true);
        f.setPointSize(qMax(18, r.height() / 14));
        p.setFont(f);
        p.drawText(r.adjusted(0, 0, 0, -r.height() / 6), Qt::AlignCenter, "DALMOR TRUST");
        f.setPointSize(qMax(10, r.height() / 30));
        p.setFont(f);
        p.drawText(r.adjusted(0, r.height() / 6, 0, 0), Qt::AlignCenter, "Dalmor Medical City Hospital");
    }
};

// The background of past years: the label chooses the colour with and without "Discounted Load".
struct PastYear {
    const char* label;
    std::optional<QColor> discounted;
    std::optional<QColor> otherwise;
};
const PastYear kPastYears[] = {
    {"2009-2010", std::nullopt, std::nullopt},
    {"2011-2012", QColor(0, 0, 0), QColor(0, 0, 0)},
    {"2012-2013", QColor(128, 0, 0), QColor(255, 255, 255)},
    {"2013-2014", QColor(128, 0, 0), QColor(0, 0, 255)},
    {"2014-2015", QColor(0, 0, 255), QColor(255, 128, 255)},
    {"2015-2016", QColor(0, 255, 255), QColor(0, 128, 128)},
    {"2016-2017", QColor(255, 128, 255), QColor(128, 64, 64)},
};

QString timeOfDay() {
    QString fmt = QLocale::system().timeFormat(QLocale::LongFormat);
    fmt.remove(QRegularExpression("\\s*t+"));
    return QLocale::system().toString(QTime::currentTime(), fmt);
}

}  // namespace

MainWindow* MainWindow::instance() { return theWindow().data(); }

MainWindow* MainWindow::Show() {
    MainWindow* w = theWindow().data();
    if (!w) {
        w = new MainWindow;
        theWindow() = w;
        w->MDIForm_Load();
        w->showMaximized();
    } else {
        w->show();
        w->raise();
        w->activateWindow();
    }
    return w;
}

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName("MDIForm1");
    setWindowTitle("Norvex");
    resize(1200, 760);

    picture1_ = new QToolBar("Picture1", this);
    picture1_->setObjectName("Picture1");
    picture1_->setMovable(false);
    picture1_->setFloatable(false);
    auto* spacer = new QWidget(picture1_);
    spacer->setObjectName("Picture1Spacer");
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    picture1_->addWidget(spacer);
    lblYear_ = new QLabel(picture1_);
    lblYear_->setObjectName("lblYear");
    lblYear_->setAlignment(Qt::AlignCenter);
    QFont yf = lblYear_->font();
    yf.setBold(true);
    lblYear_->setFont(yf);
    lblYear_->setContentsMargins(8, 0, 24, 0);
    picture1_->addWidget(lblYear_);
    picture1_->setVisible(false);
    addToolBar(Qt::TopToolBarArea, picture1_);

    auto* central = new QWidget(this);
    auto* v = new QVBoxLayout(central);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    picture2_ = new QFrame(central);
    picture2_->setObjectName("Picture2");
    picture2_->setFrameShape(QFrame::StyledPanel);
    picture2_->setAutoFillBackground(true);
    QPalette pal = picture2_->palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 192));
    picture2_->setPalette(pal);
    auto* h = new QHBoxLayout(picture2_);
    h->setContentsMargins(8, 2, 8, 2);
    label1_ = new QLabel(picture2_);
    label1_->setObjectName("Label1");
    QFont mf = label1_->font();
    mf.setBold(true);
    mf.setPointSize(mf.pointSize() + 4);
    label1_->setFont(mf);
    QPalette lp = label1_->palette();
    lp.setColor(QPalette::WindowText, QColor(128, 0, 0));
    label1_->setPalette(lp);
    label1_->setMinimumHeight(28);
    h->addWidget(label1_);
    h->addStretch();
    v->addWidget(picture2_);
    auto* area = new Backdrop(central);
    area->setObjectName("MDIClient");
    area->setBackground(designedBackground());
    mdi_ = area;
    v->addWidget(mdi_, 1);
    setCentralWidget(central);
    ui::FormRegistry::setMdiArea(mdi_);

    statusBar()->setObjectName("Stbar");
    const int widths[] = {140, 220, 190, 60, 60, 40};
    for (int i = 0; i < 6; ++i) {
        auto* l = new QLabel(statusBar());
        l->setObjectName(QString("Stbar_Panel%1").arg(i + 1));
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setMinimumWidth(widths[i]);
        statusBar()->addPermanentWidget(l, i == 1 ? 1 : 0);
        panels_.append(l);
    }
    setPanel(4, "CAPS");
    setPanel(5, "NUM");
    setPanel(6, "-");

    buildMainMenus(this);

    timer_ = new QTimer(this);
    timer_->setObjectName("Timer1");
    timer_->setInterval(60);
    ui::connect(timer_, &QTimer::timeout, this, &MainWindow::Timer1_Timer);
}

MainWindow::~MainWindow() {
    if (ui::FormRegistry::mdiArea() == mdi_) ui::FormRegistry::setMdiArea(nullptr);
}

void MainWindow::setPanel(int panel, const QString& text) {
    if (panel >= 1 && panel <= panels_.size()) panels_[panel - 1]->setText(text);
}

QString MainWindow::panelText(int panel) const {
    return panel >= 1 && panel <= panels_.size() ? panels_[panel - 1]->text() : QString();
}

QString MainWindow::marqueeText() const { return label1_->text(); }

void MainWindow::applyBackground() {
    auto* area = static_cast<Backdrop*>(mdi_);
    area->color = bgColor_;
    area->picture = bgPicture_;
    area->setBackground(bgColor_);
    area->viewport()->update();
}

void MainWindow::placeYearLabel() {
    // The year label stays at the right end of the strip, whatever buttons were added to it.
    const QList<QAction*> acts = picture1_->actions();
    QAction* label = nullptr;
    QAction* spacer = nullptr;
    for (QAction* a : acts) {
        QWidget* w = picture1_->widgetForAction(a);
        if (w == lblYear_) label = a;
        if (w && w->objectName() == "Picture1Spacer") spacer = a;
    }
    if (!label || acts.isEmpty() || acts.last() == label) return;
    if (spacer) {
        picture1_->removeAction(spacer);
        picture1_->addAction(spacer);
    }
    picture1_->removeAction(label);
    picture1_->addAction(label);
}

void MainWindow::MDIForm_Load() {
    using namespace core;
    Proc p("MDIForm_Load", "MDIForm1", OwnerKind::Form);
    p.runShort([&] {
        MakeWorkFolder(session().WorkFolder);
        EmptyFolder(session().WorkFolder);
        setPanel(1, session().CurUser.toUpper());
        setPanel(2, "Date " + session().CurDateTime);
        setPanel(3, "Login at : " + timeOfDay());
        marqueeSource_ = session().CurLoginTo;
        marqueeShown_.clear();
        marqueePos_ = 0;
        marqueeTicks_ = 0;
        DisablAllMenu();
        LoadRights();
        resumeNext([&] { core::setEnabled(findMenuControl(this, "mnuExit"), true); });
        cEvent("Main Form Loaded");
        broadcastTickCount_ = 0;
        if (session().DbServer.toUpper() == "LOCALHOST")
            lblYear_->setText("Local\n" + session().CurFYear);
        else
            lblYear_->setText(session().CurUser + "\n" + session().CurFYear);
        for (const PastYear& y : kPastYears) {
            if (session().CurFYear != QLatin1String(y.label)) continue;
            bgPicture_ = false;
            const std::optional<QColor>& c = session().DiscountedLoad == 1 ? y.discounted : y.otherwise;
            if (c) bgColor_ = *c;
        }
        applyBackground();
        picture1_->setVisible(true);
        placeYearLabel();
        LoadColorScheme();
        SetSchemeMDI();
    });
    timer_->start();
}

void MainWindow::DisablAllMenu() { core::DisablAllMenu(this, core::session().CurUser); }

void MainWindow::LoadRights() { core::LoadRights(this, core::session().CurUser); }

void MainWindow::SetSchemeMDI() {
    using namespace core;
    ui::SetScheme(this);  // the kit's own buttons
    const QColor back = WinColor(session().BtnBackColor);
    const QColor fore = WinColor(session().BtnForeColor);
    for (QAbstractButton* b : findChildren<QAbstractButton*>()) {
        if (!b->objectName().startsWith("AMButton")) continue;
        if (!b->inherits("ui::AMButton"))
            b->setStyleSheet(QString("QAbstractButton { background-color: %1; color: %2; }"
                                     "QAbstractButton:hover { background-color: %1; color: %2; }")
                                 .arg(back.name(), fore.name()));
        b->setCursor(session().BtnHandPointer == "1" ? Qt::PointingHandCursor : Qt::ArrowCursor);
        b->setProperty("BackColor", session().BtnBackColor);
        b->setProperty("BackOver", session().BtnBackColor);
        b->setProperty("ForeColor", session().BtnForeColor);
        b->setProperty("ForeOver", session().BtnForeColor);
        b->setProperty("ButtonType", session().BtnType);
        b->setProperty("HandPointer", session().BtnHandPointer);
        b->setProperty("SpecialEffect", session().BtnSpecialEffect);
    }
}

void MainWindow::Timer1_Timer() {
    using namespace core;
    Proc p("Timer1_Timer", "MDIForm1", OwnerKind::Form);
    p.runSilent([&] {
        if (marqueeShown_.size() == marqueeSource_.size()) {
            if (marqueeTicks_ == marqueeSource_.size() + 50) {
                marqueePos_ = 0;
                marqueeShown_ = "A";
                marqueeTicks_ = 0;
            }
        } else {
            marqueeShown_ = marqueeSource_.left(marqueePos_);
            label1_->setText(marqueeShown_);
            marqueePos_ = marqueePos_ + 1;
        }
        marqueeTicks_ = short(marqueeTicks_ + 1);

        const QDateTime now = QDateTime::currentDateTime();
        session().CurDateTime = now.toString("yyyy-MM-dd hh:mm:ss");

        // Read on the first tick and then rarely. A folder whose serial cannot be read leaves the
        // serial out; the tick goes on.
        if (driveSerialAge_ == 0) {
            driveSerial_.clear();
            resumeNext([&] { driveSerial_ = FndDriveSerial("D"); });
        }
        driveSerialAge_ = (driveSerialAge_ + 1) % kDriveSerialTicks;
        const QString& serial = driveSerial_;
        setWindowTitle("Dalmor Medical City Hospital - " + session().CurLoginTo + "   ***  " + session().CurFYear + "   *** " +
                       "           " + QLocale::system().toString(now, "dd-MMM-yyyy hh:mm:ss") + "       " + serial);

        setPanel(2, "Date " + session().CurDateTime);

        if (broadcastTickCount_ == session().BroadcastTicks) {
            ShowBroadcastMsg();
            broadcastTickCount_ = 0;
        }
        broadcastTickCount_ = broadcastTickCount_ + 1;
        if (broadcastTickCount_ > session().BroadcastTicks) broadcastTickCount_ = 0;
    });
}

void MainWindow::ExitCommand() {
    if (core::MsgExit() == 1) core::EndProgram(0);
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) placeYearLabel();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    placeYearLabel();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    using namespace core;
    if (closing_) {
        event->accept();
        return;
    }
    closing_ = true;
    timer_->stop();
    Proc p("MDIForm_Unload", "MDIForm1", OwnerKind::Form);
    p.run([&] {
        p.at(10);
        cEvent("END Session");
        p.at(20);
        MainConn.Execute("update login set LoginOn= '-' where LoginName=?", {session().CurUser});
        p.at(30);
        PurgeTempFiles();
        p.at(40);
        MainConn.Close();
        p.at(50);
        UnloadAllForms("MDIForm1");
    }, false);
    event->accept();
    EndProgram();
}
