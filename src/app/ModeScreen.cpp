/*
 * Moves a mode screen through its life over the menu. Create runs the subclass's Initialise,
 * slides the screen in, and then runs FirstAction. Cancel stops the mode's timer, runs OnCancel,
 * slides the screen out, gives the menu back and schedules the screen's deletion. Both slides
 * share RunSlide, which moves the screen and the menu together. Numbered QBasicTimers are owned in
 * a map and reach OnScreenTimer through timerEvent.
 */
#include "app/ModeScreen.h"

#include "app/CMainDlg.h"
#include "app/CtallixDlg.h"
#include "app/ProgramState.h"
#include "platform/PauseHelper.h"
#include "platform/SkinButton.h"
#include "platform/SoundPlayer.h"

#include <QKeyEvent>
#include <QTimerEvent>

namespace tallix {

ModeScreen::ModeScreen(const ScreenContext& context, int mode)
    : CanvasWidget(&context.frame), m_context(context), m_mode(mode), m_info(FindMode(mode))
{
    Q_ASSERT(m_info != nullptr);
    // The screen stays hidden until SlideIn has placed it, so it never shows at its default
    // position.
    hide();
    resize(981, 699);
    ResizeCanvas(QSize(981, 699));
}

ModeScreen::~ModeScreen()
{
    // The screen owns its timers, and deleting a QBasicTimer stops it if it is still running.
    qDeleteAll(m_timers);
}

void ModeScreen::Create()
{
    Initialise();
    SlideIn();
}

void ModeScreen::SlideIn()
{
    CMainDlg& menu = Menu();
    const QRect frameRect = Frame().rect();
    const QRect menuRect = menu.geometry(); // frame client coordinates equal frame window coordinates
    const int distance = SlideInDistance(m_info->enterFrom, menuRect, frameRect);
    const QPoint direction = EnterDirection(m_info->enterFrom);

    // Start just outside the frame on the side the screen enters from.
    const QRect start = menuRect.translated(-direction * distance);
    // The screen starts at the menu's rectangle shifted back by the whole distance. RunSlide gets
    // menuRect as the menu's start, so the menu moves out in the same direction as the screen
    // moves in.
    setGeometry(start);
    show();
    raise();
    activateWindow();
    setFocus();
    RunSlide(start, menuRect, direction, distance, m_info->inEasing);
    FirstAction();
}

void ModeScreen::Cancel()
{
    // A second Cancel returns here, so the menu is given back and the screen is deleted only once.
    if (m_closing)
        return;
    m_closing = true;
    // A negative number means the mode has no timer to stop.
    if (m_info->timerStoppedOnBack >= 0)
        StopScreenTimer(m_info->timerStoppedOnBack);
    OnCancel();
    PlaySound(QStringLiteral("wav/slipgo.wav"));
    CMainDlg& menu = Menu();
    menu.show(); // still disabled until the slide ends
    SlideOut();
    // The menu stays disabled through the slide and takes input again only once it is back in
    // place.
    menu.setEnabled(true);
    menu.EnableModeButton(m_mode, true);
    Frame().ClearModeScreen(m_mode);
    // Destroying the window releases the screen's drawing resources with it.
    hide();
    // deleteLater defers the deletion to the event loop, so Cancel can run from the screen's own
    // button or key handler.
    deleteLater();
}

void ModeScreen::BackToMenu()
{
    Cancel();
}

void ModeScreen::SlideOut()
{
    const QRect frameRect = Frame().rect();
    const QRect screenRect = geometry();
    const int distance = SlideOutDistance(m_info->leaveToward, screenRect, frameRect);
    const QPoint direction = LeaveDirection(m_info->leaveToward);
    // The menu comes in from the opposite side and ends exactly where the screen was; it is not
    // moved before the first step.
    const QRect menuStart = screenRect.translated(-direction * distance);
    RunSlide(screenRect, menuStart, direction, distance, m_info->outEasing);
}

void ModeScreen::RunSlide(const QRect& screenStart, const QRect& menuStart, const QPoint& direction, int distance,
                          const Easing& easing)
{
    CMainDlg& menu = Menu();
    int moved = 0;
    // Both widgets are placed at their start plus direction times the running total of the steps,
    // so they keep a fixed offset of distance and never drift apart.
    for (const int step : SlideSteps(distance, easing)) {
        moved += step;
        move(screenStart.topLeft() + direction * moved);
        menu.setGeometry(QRect(menuStart.topLeft() + direction * moved, menuStart.size()));
        Frame().repaint(); // the frame, the menu and the screen in one pass
        Pauser().Pause(10);
    }
}

KeyDisposal ModeScreen::PreTranslateKey(QKeyEvent& event)
{
    // With Ctrl, Alt or Meta held, the key is passed on untouched, so Ctrl+Esc or Alt+Enter is not
    // taken as cancel or confirm.
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return KeyDisposal::Deliver;
    switch (event.key()) {
    case Qt::Key_Escape:
        Cancel();
        return KeyDisposal::Consumed;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        OnConfirm();
        return KeyDisposal::Consumed;
    default:
        return KeyDisposal::Deliver;
    }
}

void ModeScreen::OnScreenTimer(int) {}

void ModeScreen::StartScreenTimer(int number, int milliseconds)
{
    QBasicTimer*& timer = m_timers[number];
    if (timer == nullptr)
        timer = new QBasicTimer;
    timer->start(milliseconds, Qt::PreciseTimer, this);
}

void ModeScreen::StopScreenTimer(int number)
{
    if (QBasicTimer* timer = m_timers.value(number, nullptr))
        timer->stop();
}

bool ModeScreen::IsScreenTimerActive(int number) const
{
    const QBasicTimer* timer = m_timers.value(number, nullptr);
    return timer != nullptr && timer->isActive();
}

void ModeScreen::timerEvent(QTimerEvent* event)
{
    for (auto it = m_timers.cbegin(); it != m_timers.cend(); ++it) {
        // Only events from this screen's numbered timers reach OnScreenTimer; any other timer
        // event goes on to the base class.
        if (it.value()->timerId() == event->timerId()) {
            OnScreenTimer(it.key());
            return;
        }
    }
    CanvasWidget::timerEvent(event);
}

SkinButton* ModeScreen::AddSkinButton(int id, const QRect& dialogUnits, const int skin[5])
{
    auto* button = new SkinButton(id, this);
    button->setGeometry(DialogUnitsToPixels(dialogUnits));
    // The five pictures go to ApplyButtonSkin in array order, so skin must hold five entries.
    button->ApplyButtonSkin(skin[0], skin[1], skin[2], skin[3], skin[4]);
    button->show();
    return button;
}

void ModeScreen::PlaySound(const QString& name)
{
    Sounds().Play(name);
}

} // namespace tallix
