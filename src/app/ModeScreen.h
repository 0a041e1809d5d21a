#pragma once

// The base of every mode screen (CPrac2Dlg, CPrac4Dlg, CGame1Dlg, CGame2Dlg, CGame3Dlg).
//
// A mode screen is a 981 x 699 child of the frame, painted from its canvas. The hosting protocol
// lives here: Create() runs the screen's Initialise(), slides it in over the menu (SlideIn) and
// runs its FirstAction(); Cancel() is the back operation (stop the mode's timer, play the slide-out
// sound, SlideOut, give the menu back, destroy the screen). A screen subclass only draws, handles
// its input and overrides the hooks below.

#include "app/ModeHosting.h"
#include "platform/Canvas.h"

#include <QBasicTimer>
#include <QMap>

class QKeyEvent;

namespace tallix {

class CMainDlg;
class CtallixDlg;
class PauseHelper;
class RandomSource;
class SkinButton;
class SoundPlayer;

// What a screen receives from the shell.
struct ScreenContext {
    CtallixDlg& frame;
    CMainDlg& menu;
    SoundPlayer& sounds;
    PauseHelper& pause;
    RandomSource& random;
};

// What becomes of a key press that reaches a screen.
enum class KeyDisposal {
    Deliver,  // standard handling: the focused control gets it (Tab moves focus, Space presses, ...)
    Consumed, // the screen dealt with it; nobody else sees it
    Discard,  // dropped, as the frame drops every key nobody took
};

class ModeScreen : public CanvasWidget
{
    Q_OBJECT
public:
    ModeScreen(const ScreenContext& context, int mode);
    ~ModeScreen() override;

    int Mode() const { return m_mode; }
    const ModeInfo& Info() const { return *m_info; }

    // Hosting protocol, driven by the menu and the frame.
    void Create();
    void Cancel();
    // The back button's handler: only calls Cancel().
    void BackToMenu();
    bool IsClosing() const { return m_closing; }

    // Sees every key press aimed at this screen or its controls before anything else. The default
    // is the standard dialog handling: Esc cancels (back to the menu), Enter confirms, every other
    // key goes to the focused control.
    virtual KeyDisposal PreTranslateKey(QKeyEvent& event);

protected:
    // Creates the canvas content, pictures, fonts and controls; the frame has already given the
    // screen its size. Runs before the slide.
    virtual void Initialise() = 0;
    // The screen's own first action once it has slid in (start a timer, send itself a click...).
    virtual void FirstAction() {}
    // Extra work of the back operation before the slide-out starts (the mode's table timer is
    // stopped by the base already).
    virtual void OnCancel() {}
    // The platform's OK command (Enter): does nothing unless a screen says otherwise.
    virtual void OnConfirm() {}
    // A numbered screen timer fired.
    virtual void OnScreenTimer(int number);

    // Numbered timers, as the screens number them.
    void StartScreenTimer(int number, int milliseconds);
    void StopScreenTimer(int number);
    bool IsScreenTimerActive(int number) const;

    // A skinned button placed in dialog units, given its five pictures.
    SkinButton* AddSkinButton(int id, const QRect& dialogUnits, const int skin[5]);

    CtallixDlg& Frame() const { return m_context.frame; }
    CMainDlg& Menu() const { return m_context.menu; }
    SoundPlayer& Sounds() const { return m_context.sounds; }
    PauseHelper& Pauser() const { return m_context.pause; }
    RandomSource& Random() const { return m_context.random; }
    void PlaySound(const QString& name);

    void timerEvent(QTimerEvent* event) override;

private:
    void SlideIn();
    void SlideOut();
    // Moves the screen and the menu together step by step, repainting the frame after each step.
    void RunSlide(const QRect& screenStart, const QRect& menuStart, const QPoint& direction, int distance,
                  const Easing& easing);

    ScreenContext m_context;
    int m_mode;
    const ModeInfo* m_info;
    bool m_closing = false;
    QMap<int, QBasicTimer*> m_timers;
};

} // namespace tallix
