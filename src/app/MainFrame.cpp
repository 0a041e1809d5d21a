// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "app/MainFrame.h"

#include "app/ProgramState.h"
#include "catalogue/PictureCatalogue.h"
#include "classroom/Sender.h"
#include "classroom/ServerConfig.h"
#include "platform/Colours.h"
#include "platform/DisplayScale.h"
#include "platform/MediaLibrary.h"
#include "platform/PauseHelper.h"
#include "platform/Pictures.h"
#include "platform/ProgramEnding.h"
#include "platform/SkinButton.h"
#include "records/SqliteRecordStore.h"
#include "shell/ModeScreen.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFontInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <numeric>
#include <vector>

using namespace tallix::platform;
using namespace tallix::shell;

namespace tallix::app {

namespace {

constexpr int kWindowedWidth = 981;
constexpr int kWindowedHeight = 727;
constexpr int kContentWidth = 981;
constexpr int kContentHeight = 699;
// How soon an end requested inside a nested step looks again whether that step has unwound.
constexpr int kEndingRetryMilliseconds = 5;

// The window's icon at the sizes a window list or task bar shows. The larger ones stay in the
// desktop's icon theme, where the installed program puts them: sent with the window they would
// only be a large upload to the display server at every start.
QIcon ProgramIcon()
{
    constexpr int kLargestWindowIcon = 64;
    QIcon icon;
    const QString folder = MediaLibrary::PictureRoot() + QStringLiteral("icons/");
    for (const int size : tallix::IconSizes()) {
        if (size <= kLargestWindowIcon)
            icon.addFile(folder + QStringLiteral("%1-%2.png").arg(tallix::kIconId).arg(size),
                         QSize(size, size));
    }
    return icon;
}

// The pixels of a picture's design area `design`, at whatever resolution it was loaded.
QRect ScaledSource(const QImage& picture, const QRect& design)
{
    const qreal ratio = picture.devicePixelRatio();
    return {qRound(design.x() * ratio), qRound(design.y() * ratio), qRound(design.width() * ratio),
            qRound(design.height() * ratio)};
}

bool IsAncestorOf(const QWidget* ancestor, const QWidget* child)
{
    for (const QWidget* w = child ? child->parentWidget() : nullptr; w != nullptr; w = w->parentWidget()) {
        if (w == ancestor)
            return true;
    }
    return false;
}

} // namespace

MainFrame::MainFrame(ShellServices& services)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), m_services(services),
      m_records(std::make_unique<records::SqliteRecordStore>(records::DefaultRecordsFile()))
{
    setAttribute(Qt::WA_OpaquePaintEvent);

    // The window menu, rebuilt: restore, minimise, maximise (greyed: the frame starts full
    // screen), a separator and Close.
    m_windowMenu = new QMenu(this);
    m_restoreAction = m_windowMenu->addAction(QStringLiteral("还原(&R)"));
    m_restoreAction->setData(kCommandRestore);
    m_minimiseAction = m_windowMenu->addAction(QStringLiteral("最小化(&N)"));
    m_minimiseAction->setData(kCommandMinimise);
    m_maximiseAction = m_windowMenu->addAction(QStringLiteral("最大化(&X)"));
    m_maximiseAction->setData(kCommandMaximise);
    m_maximiseAction->setEnabled(false);
    // The design at one logical pixel per design pixel instead of filling the display.
    m_naturalSizeAction = m_windowMenu->addAction(QStringLiteral("原始大小 100%(&O)"));
    m_naturalSizeAction->setData(kCommandNaturalSize);
    m_naturalSizeAction->setCheckable(true);
    m_windowMenu->addSeparator();
    m_closeAction = m_windowMenu->addAction(QStringLiteral("关闭(&C)     Alt+F4"));
    m_closeAction->setData(kCommandClose);
    m_menuDesignFont = m_windowMenu->font();
    connect(m_windowMenu, &QMenu::triggered, this, [this](QAction* action) {
        // Commands are recognised with their four lowest bits cleared.
        const int command = action->data().toInt() & ~0xF;
        if (command == kCommandMinimise) {
            Minimise();
        } else if (command == kCommandRestore || command == kCommandMaximise) {
            ToggleSize();
        } else if (command == kCommandNaturalSize) {
            SetNaturalSize(action->isChecked());
        } else if (command == kCommandClose) {
            if (m_windowMode.minimised)
                showNormal(); // back out of the minimised state first; the size handler sets the mode
            CloseCommand();
        }
    });

    setWindowTitle(QStringLiteral("Tallix"));

    Program().frame = this;
    m_dragPending = false;
    m_currentMode.reset();

    // The scale the design is shown at, and whether the pictures drawn at twice their size are
    // worth reading: only when the design may be shown with more than one device pixel per design
    // pixel in one of the window modes.
    ChooseScale();
    const DisplayGeometry display = CurrentDisplay();
    UseLargePictures(
        std::max(FittedScale(display, true), FittedScale(display, false)) * display.devicePixelRatio > 1.0);

    const struct
    {
        int id;
        QRect units;
        Picture normal, pressed, hover;
        SkinButton** slot;
        void (MainFrame::*command)();
    } captions[] = {
        {kMinimiseButton, QRect(546, 7, 38, 21), Picture::MinimiseButton, Picture::MinimiseButtonPressed,
         Picture::MinimiseButtonHover, &m_minimise, &MainFrame::Minimise},
        {kToggleButton, QRect(583, 7, 39, 21), Picture::SizeToggleButton, Picture::SizeToggleButtonPressed,
         Picture::SizeToggleButtonHover, &m_toggle, &MainFrame::ToggleSize},
        {kCloseButton, QRect(622, 7, 39, 21), Picture::CloseButton, Picture::CloseButtonPressed,
         Picture::CloseButtonHover, &m_close, &MainFrame::CloseCommand},
    };
    for (const auto& c : captions) {
        auto* button = new SkinButton(c.id, this);
        PlaceControl(button, DialogUnitsToPixels(c.units));
        button->ApplyButtonSkin(c.normal, c.pressed, c.hover, Picture::None, Picture::CaptionButtonMask);
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &SkinButton::clicked, this, c.command);
        *c.slot = button;
    }
    m_captionDesignSize = ControlDesignRect(m_close).size();

    const QSize screen = ScreenSize();
    setGeometry(0, 0, screen.width(), screen.height());
    m_laidOutSize = screen;
    PlaceCaptionButtons(screen.width());

    m_screens.Fill({});
    m_menu = new ModeMenu(*this, services);
    m_menu->show();
    m_menu->raise();

    RebuildBackground();
    Program().frameReady = true;

    qApp->installEventFilter(this);
}

MainFrame::~MainFrame()
{
    qApp->removeEventFilter(this);
    if (Program().frame == this) {
        Program().frame = nullptr;
        Program().frameReady = false;
    }
}

QSize MainFrame::ScreenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->size() : QSize();
}

ModeScreen* MainFrame::OpenModeScreen() const
{
    for (const Mode mode : kModeOrder) {
        if (m_screens[mode])
            return m_screens[mode];
    }
    return nullptr;
}

ModeScreen* MainFrame::ModeScreenFor(Mode mode) const
{
    return m_screens[mode].data();
}

void MainFrame::SetModeScreen(Mode mode, ModeScreen* screen)
{
    m_screens[mode] = screen;
}

void MainFrame::ClearModeScreen(Mode mode)
{
    m_screens[mode] = nullptr;
    m_currentMode.reset();
}

void MainFrame::SlideIn(ModeScreen& screen)
{
    const QRect menuRect = m_menu->geometry(); // frame client coordinates equal frame window coordinates
    const Side side = screen.Info().enterFrom;
    const int distance = SlideInDistance(side, menuRect, rect());
    const QPoint direction = EnterDirection(side);

    // Start just outside the frame on the side the screen enters from.
    const QRect start = menuRect.translated(-direction * distance);
    screen.setGeometry(start);
    screen.show();
    screen.raise();
    screen.activateWindow();
    screen.setFocus();
    RunSlide(screen, start, menuRect, direction, distance, screen.Info().inEasing);
}

void MainFrame::SlideOut(ModeScreen& screen)
{
    m_menu->show(); // still disabled until the slide ends
    const QRect screenRect = screen.geometry();
    const Side side = screen.Info().leaveToward;
    const int distance = SlideOutDistance(side, screenRect, rect());
    const QPoint direction = LeaveDirection(side);
    // The menu comes in from the opposite side and ends exactly where the screen was; it is not
    // moved before the first step.
    const QRect menuStart = screenRect.translated(-direction * distance);
    RunSlide(screen, screenRect, menuStart, direction, distance, screen.Info().outEasing);
    m_menu->setEnabled(true);
    m_menu->EnableModeButton(screen.ScreenMode(), true);
}

void MainFrame::ScreenClosed(ModeScreen& screen)
{
    ClearModeScreen(screen.ScreenMode());
}

void MainFrame::RunSlide(ModeScreen& screen, const QRect& screenStart, const QRect& menuStart,
                         const QPoint& direction, int distance, const Easing& easing)
{
    // A screen or the menu travelling through the title strip passes under the caption buttons,
    // never over them.
    for (QWidget* button : {m_minimise, m_toggle, m_close})
        button->raise();
    // The steps are those of the design distance, so a slide takes as many steps at any scale;
    // each step's position is that share of the real distance, which the last step reaches exactly.
    const int designDistance = qMax(1, qRound(distance / DesignScale()));
    ++m_slideDepth;
    const std::vector<int> steps = SlideSteps(distance > 0 ? designDistance : distance, easing);
    const int total = std::accumulate(steps.begin(), steps.end(), 0);
    int moved = 0;
    for (const int step : steps) {
        // Once the program is ending nobody watches: the slide ends where it would have ended,
        // without the repaints of the steps between.
        const bool ending = IsProgramEnding();
        moved = ending ? total : moved + step;
        const int offset =
            designDistance == distance
                ? moved
                : static_cast<int>((static_cast<long long>(moved) * distance + designDistance / 2) /
                                   designDistance);
        screen.move(screenStart.topLeft() + direction * offset);
        m_menu->setGeometry(QRect(menuStart.topLeft() + direction * offset, menuStart.size()));
        if (ending)
            break;
        repaint(); // the frame, the menu and the screen in one pass
        m_services.pause.Pause(10);
    }
    --m_slideDepth;
}

QRect MainFrame::ContentRect() const
{
    if (m_windowMode.size == WindowSize::Windowed)
        return ToLogical(QRect(0, 28, kContentWidth, kContentHeight));
    return FullScreenContentRect(ScreenSize());
}

QRect MainFrame::FullScreenContentRect(const QSize& screen)
{
    const QSize content = ToLogical(QSize(kContentWidth, kContentHeight));
    const int x0 = (screen.width() - content.width()) / 2;
    const int y0 = (screen.height() - content.height()) / 2 + ToLogical(15);
    return {QPoint(x0, y0), content};
}

void MainFrame::ChooseScale()
{
    const DisplayGeometry display = CurrentDisplay();
    const bool fullScreen = m_windowMode.size == WindowSize::FullScreen;
    SetDevicePixelRatio(display.devicePixelRatio);
    SetDesignScale(m_naturalSize ? NaturalScale(display, fullScreen) : FittedScale(display, fullScreen));
}

void MainFrame::SetNaturalSize(bool natural)
{
    m_naturalSize = natural;
    m_naturalSizeAction->setChecked(natural);
    m_inToggle = true;
    setUpdatesEnabled(false);
    Layout();
    setUpdatesEnabled(true);
    RebuildBackground();
    m_inToggle = false;
}

SkinButton* MainFrame::CaptionButton(int id) const
{
    switch (id) {
    case kMinimiseButton:
        return m_minimise;
    case kToggleButton:
        return m_toggle;
    case kCloseButton:
        return m_close;
    default:
        return nullptr;
    }
}

QAction* MainFrame::WindowMenuAction(int command) const
{
    switch (command) {
    case kCommandRestore:
        return m_restoreAction;
    case kCommandMinimise:
        return m_minimiseAction;
    case kCommandMaximise:
        return m_maximiseAction;
    case kCommandClose:
        return m_closeAction;
    case kCommandNaturalSize:
        return m_naturalSizeAction;
    default:
        return nullptr;
    }
}

void MainFrame::ShowWindowMenu(const QPoint& globalPosition)
{
    // The menu grows with the content it stands over; set before the menu measures itself. Its
    // width grows in proportion too: measured for a larger font alone, the style's fixed margins
    // leave too little room and it shortens the longest entry to "…".
    if (m_menuDesignWidth == 0) {
        // Measured when first needed: measuring loads the fonts, which the start need not wait for.
        m_windowMenu->setFont(m_menuDesignFont);
        m_windowMenu->setMinimumWidth(0);
        m_menuDesignWidth = m_windowMenu->sizeHint().width();
    }
    QFont font = m_menuDesignFont;
    if (DesignScale() != 1.0)
        font.setPixelSize(ToLogical(QFontInfo(m_menuDesignFont).pixelSize()));
    if (font != m_windowMenu->font())
        m_windowMenu->setFont(font);
    m_windowMenu->setMinimumWidth(DesignScale() != 1.0 ? ToLogical(m_menuDesignWidth) : 0);
    m_windowMenu->popup(globalPosition);
}

void MainFrame::PlaceCaptionButtons(int frameWidth)
{
    // All three take the close button's size.
    const QSize size = ToLogical(m_captionDesignSize);
    m_close->setGeometry(frameWidth - size.width(), 0, size.width(), size.height());
    m_toggle->setGeometry(frameWidth - 2 * size.width(), 0, size.width(), size.height());
    m_minimise->setGeometry(frameWidth - 3 * size.width(), 0, size.width(), size.height());
}

void MainFrame::SetMenuEntriesForSize()
{
    if (m_windowMode.size == WindowSize::Windowed)
        SetMenuEntries(false, true, true);
    else
        SetMenuEntries(true, true, false);
}

void MainFrame::SetMenuEntries(bool restore, bool minimise, bool maximise)
{
    m_restoreAction->setEnabled(restore);
    m_minimiseAction->setEnabled(minimise);
    m_maximiseAction->setEnabled(maximise);
}

void MainFrame::Layout()
{
    m_inLayout = true;
    const double oldScale = DesignScale();
    ChooseScale();
    const QSize screen = ScreenSize();
    const QSize size = m_windowMode.size == WindowSize::Windowed
                           ? ToLogical(QSize(kWindowedWidth, kWindowedHeight))
                           : screen;
    setGeometry((screen.width() - size.width()) / 2, (screen.height() - size.height()) / 2, size.width(),
                size.height());
    if (DesignScale() != oldScale) {
        RescaleControls(this);
        m_menu->Rescale();
        if (ModeScreen* open = OpenModeScreen())
            open->Rescale();
    }
    PlaceCaptionButtons(size.width());
    m_laidOutSize = size;
    const QRect content = ContentRect();
    if (!m_currentMode && m_menu != nullptr)
        m_menu->setGeometry(content);
    // The hidden menu is not moved while a mode screen is open.
    if (ModeScreen* screenWidget = OpenModeScreen())
        screenWidget->setGeometry(content);
    m_inLayout = false;
}

void MainFrame::RebuildBackground()
{
    // Only the picture the frame repeats is kept: the frame shows little of itself around the
    // screens, and paints that little straight from it.
    m_backgroundWindowed = m_windowMode.size == WindowSize::Windowed;
    m_backgroundPiece = LoadResourcePicture(m_backgroundWindowed ? Picture::TitleStrip : Picture::FrameTile);
    update();
}

void MainFrame::ToggleSize()
{
    m_inToggle = true;
    setUpdatesEnabled(false);
    if (m_windowMode.minimised)
        showNormal(); // also toward full screen: the frame draws full screen itself
    m_windowMode = {
        m_windowMode.size == WindowSize::FullScreen ? WindowSize::Windowed : WindowSize::FullScreen, false};
    SetMenuEntriesForSize();
    Layout();
    setUpdatesEnabled(true);
    RebuildBackground();
    m_inToggle = false;
}

void MainFrame::Minimise()
{
    m_minimiseAction->setEnabled(false);
    showMinimized();
    m_windowMode.minimised = true;
}

void MainFrame::OnSizeChanged(bool restored)
{
    if (!Program().frameReady || m_inLayout || m_inToggle)
        return;
    // Showing the frame reports the size it already has; only a real change re-applies the
    // layout, so the menu keeps its own first placement until then.
    if (!restored && size() == m_laidOutSize)
        return;
    if (m_windowMode.minimised && isMinimized())
        return; // the minimising itself; the mode is restored when the frame comes back
    m_inToggle = true;
    setUpdatesEnabled(false);
    if (m_windowMode.minimised) {
        m_windowMode.minimised = false;
        SetMenuEntriesForSize();
    }
    Layout();
    setUpdatesEnabled(true);
    RebuildBackground();
    m_inToggle = false;
}

void MainFrame::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    OnSizeChanged(false);
}

void MainFrame::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && !isMinimized() && m_windowMode.minimised)
        OnSizeChanged(true); // restored from the taskbar: back to the mode it had
}

void MainFrame::CloseCommand()
{
    // Inside a mode the close button is the way back to the menu, asked about like the back button.
    if (ModeScreen* screen = OpenModeScreen()) {
        screen->BackToMenu();
        return;
    }
    EndFrame();
}

void MainFrame::EndProgram()
{
    if (m_ended || m_endRequested)
        return; // a second request while ending changes nothing
    m_endRequested = true;
    SetProgramEnding(true);
    FinishEnding();
}

bool MainFrame::InsideNestedStep() const
{
    // A request can arrive from the events handled inside a slide's or an animation's pause, a
    // modal box or dialog, or the window menu: whatever that step is moving or asking about must
    // outlive it, so the screens go only once the step has unwound to the main loop.
    return m_slideDepth > 0 || PauseHelper::IsPausing() || QThread::currentThread()->loopLevel() > 1;
}

void MainFrame::FinishEnding()
{
    if (m_ended)
        return;
    bool closed = false;
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        closed = true;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        closed = true;
    }
    // A popup or modal step just closed is still on the stack until its loop returns, however
    // deep the loop that runs it (the program's own loop may not be running at all).
    if (closed || InsideNestedStep()) {
        QTimer::singleShot(kEndingRetryMilliseconds, this, &MainFrame::FinishEnding);
        return;
    }
    if (QPointer<ModeScreen> screen = OpenModeScreen()) {
        screen->SetProgramEnding();
        screen->Cancel();
        delete screen.data(); // its deferred deletion might never be reached once the loop ends
    }
    EndFrame();
}

void MainFrame::OpenReplay(Mode drill, std::vector<records::Mistake> mistakes)
{
    // Run once the asking screen's handler has returned: leaving destroys that screen.
    QTimer::singleShot(0, this, [this, drill, mistakes = std::move(mistakes)] {
        if (m_ended || m_endRequested)
            return;
        if (ModeScreen* open = OpenModeScreen())
            open->Cancel();
        m_menu->Launch(drill);
        if (ModeScreen* screen = ModeScreenFor(drill))
            screen->StartMistakesReplay(mistakes);
    });
}

records::RecordStore& MainFrame::Records()
{
    return *m_records;
}

void MainFrame::StartClassroomDelivery()
{
    if (m_classroomTried)
        return;
    m_classroomTried = true;
    const classroom::ConfigRead config = classroom::SystemServerConfig();
    if (!config.error.empty())
        std::fprintf(stderr, "tallix: the classroom server is not used: %s\n", config.error.c_str());
    const auto file = records::DefaultRecordsFile();
    if (!config.config || !file)
        return;
    classroom::SenderOptions options;
    options.recordsFile = *file;
    options.server = *config.config;
    m_classroom = std::make_unique<classroom::Sender>(std::move(options));
    m_classroom->Start();
}

records::DeliveryStatusSource* MainFrame::ClassroomDelivery()
{
    return m_classroom.get();
}

records::DeliveryStatus MainFrame::Delivery()
{
    return m_classroom ? m_classroom->Delivery() : records::DeliveryStatus{};
}

std::optional<shell::ClassServer> MainFrame::ClassServerConfig()
{
    // Read when asked, so that a configuration the administrator put in place is seen by the next
    // records screen.
    const classroom::ConfigRead config = classroom::SystemServerConfig();
    if (!config.config)
        return std::nullopt;
    return shell::ClassServer{config.config->connection, config.config->className};
}

void MainFrame::EndFrame()
{
    if (m_ended)
        return;
    m_ended = true;
    // The last set is on the disk before the program ends, however it ends; with no window left
    // to show them on, the store's last messages go to standard error.
    m_records->Flush();
    for (const std::string& message : m_records->TakeMessages())
        std::fprintf(stderr, "tallix: %s\n", message.c_str());
    m_backgroundPiece = QImage();
    Q_EMIT Ended();
    close();
}

void MainFrame::closeEvent(QCloseEvent* event)
{
    if (m_ended) {
        event->accept();
        return;
    }
    // A close request from the window manager (its close button, Alt+F4) is the window menu's Close.
    event->ignore();
    if (m_windowMode.minimised)
        showNormal();
    CloseCommand();
}

void MainFrame::paintEvent(QPaintEvent* event)
{
    if (!m_iconSet) {
        m_iconSet = true;
        // The icon, read at every size the desktop may ask for, only shows in the task bar and the
        // window switcher: it follows as soon as the window is on the screen.
        QTimer::singleShot(0, this, [this] { setWindowIcon(ProgramIcon()); });
    }
    if (isMinimized() || m_ended)
        return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setClipRegion(event->region());
    // Drawn in design pixels, like the screens.
    const double scale = DesignScale();
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF dirty(event->rect().x() / scale, event->rect().y() / scale, event->rect().width() / scale,
                       event->rect().height() / scale);
    painter.fillRect(dirty, kPaper);
    if (m_backgroundPiece.isNull())
        return;
    if (m_backgroundWindowed) {
        painter.drawImage(QRect(0, 0, 981, 28), m_backgroundPiece,
                          ScaledSource(m_backgroundPiece, QRect(0, 0, 981, 28)));
        return;
    }
    const QRect source = ScaledSource(m_backgroundPiece, QRect(0, 0, 100, 100));
    for (int x = int(dirty.left()) / 100 * 100; x < dirty.right(); x += 100) {
        for (int y = int(dirty.top()) / 100 * 100; y < dirty.bottom(); y += 100)
            painter.drawImage(QRect(x, y, 100, 100), m_backgroundPiece, source);
    }
}

void MainFrame::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        ShowWindowMenu(event->globalPosition().toPoint());
        return;
    }
    if (event->button() == Qt::LeftButton && m_windowMode == WindowMode{WindowSize::Windowed, false}) {
        m_dragPending = true;
        m_dragOffset = event->globalPosition().toPoint() - pos();
    }
    QWidget::mousePressEvent(event);
}

void MainFrame::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragPending) {
        m_dragPending = false;
        // Without a window manager there is no system move; the frame then follows the pointer.
        m_manualDrag = windowHandle() == nullptr || !windowHandle()->startSystemMove();
    }
    if (m_manualDrag && (event->buttons() & Qt::LeftButton))
        move(event->globalPosition().toPoint() - m_dragOffset);
    QWidget::mouseMoveEvent(event);
}

void MainFrame::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragPending = false;
    m_manualDrag = false;
    QWidget::mouseReleaseEvent(event);
}

void MainFrame::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_windowMode == WindowMode{WindowSize::Windowed, false})
        ToggleSize();
    QWidget::mouseDoubleClickEvent(event);
}

bool MainFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return QWidget::eventFilter(watched, event);
    auto* target = static_cast<QWidget*>(watched);
    if (target->window() != this)
        return false;
    return FilterKeyPress(target, *static_cast<QKeyEvent*>(event));
}

bool MainFrame::FilterKeyPress(QWidget* target, QKeyEvent& event)
{
    // A key press nobody took is passed on to the parents with the same event object; the decision
    // was made when it first arrived.
    const bool propagated =
        &event == m_lastKey && target != QApplication::focusWidget() && IsAncestorOf(target, m_lastKeyTarget);
    if (propagated)
        return false;
    m_lastKey = &event;
    m_lastKeyTarget = target;

    if (event.modifiers() & Qt::AltModifier) {
        // System keys pass, except the two the missing window menu would have handled.
        if (event.key() == Qt::Key_Space) {
            ShowWindowMenu(mapToGlobal(QPoint(0, 0)));
            return true;
        }
        if (event.key() == Qt::Key_F4) {
            if (m_windowMode.minimised)
                showNormal();
            CloseCommand();
            return true;
        }
        return false;
    }
    KeyDisposal disposal = KeyDisposal::Discard;
    if (ModeScreen* screen = OpenModeScreen())
        disposal = screen->PreTranslateKey(event);
    else if (m_menu != nullptr && m_menu->isVisible())
        disposal = m_menu->PreTranslateKey(event);
    return disposal != KeyDisposal::Deliver;
}

} // namespace tallix::app
