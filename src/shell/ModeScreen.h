// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// The base of every mode screen (the card table, the block board, the chain, the mixed and the
// vertical drill).
//
// A mode screen is a child of its host of 981 x 699 design pixels, painted from its canvas. The
// hosting protocol lives here: Create() runs the screen's Initialise(), asks the host to slide it
// in and runs its FirstAction(); Cancel() is the back operation (stop the mode's clock, play the
// slide-out sound, let the host slide it out and give the menu back, destroy the screen). A screen subclass
// only draws, handles its input and overrides the hooks below; it reaches sounds, pauses and the random
// source through its host.

#include "platform/Canvas.h"
#include "platform/MessagePanel.h"
#include "shell/ScreenHost.h"
#include "shell/ScreenInfo.h"

#include <QTimer>

#include <cstdint>
#include <vector>

class QKeyEvent;

namespace tallix::platform {
class SkinButton;
}

namespace tallix::shell {

// What becomes of a key press that reaches a screen.
enum class KeyDisposal
{
    Deliver,  // standard handling: the focused control gets it (Tab moves focus, Space presses, ...)
    Consumed, // the screen dealt with it; nobody else sees it
    Discard,  // dropped, as the frame drops every key nobody took
};

class ModeScreen : public platform::CanvasWidget
{
    Q_OBJECT
public:
    ModeScreen(ScreenHost& host, const ScreenInfo& info);
    ~ModeScreen() override;

    shell::Mode ScreenMode() const { return m_info.mode; }
    const ScreenInfo& Info() const { return m_info; }

    // Hosting protocol, driven by the menu and the frame.
    void Create();
    // Leaves at once, whatever is under way: the program's own ending uses it.
    void Cancel();
    // The pupil's way out (the back button, Esc, the frame's close button): while work is in
    // progress the pupil is asked first, and only a Yes leaves. Nobody is asked once the program is
    // ending. True when the screen is on its way out.
    bool BackToMenu();
    bool IsClosing() const { return m_closing; }
    // The program is ending from outside (a signal, the session): nobody is there to answer a
    // question, so a closing screen must not ask one.
    void SetProgramEnding() { m_programEnding = true; }
    bool IsProgramEnding() const { return m_programEnding; }

    // Sees every key press aimed at this screen or its controls before anything else. The default
    // is the standard dialog handling: Esc cancels (back to the menu), Enter confirms, every other
    // key goes to the focused control.
    virtual KeyDisposal PreTranslateKey(QKeyEvent& event);

    // Starts a set of these entries of the mistakes book, as the records screen asks a drill to;
    // false, and nothing changes, for a screen without such sets or when none of them makes an
    // exercise.
    virtual bool StartMistakesReplay(const std::vector<records::Mistake>& mistakes);

protected:
    // Creates the canvas content, pictures, fonts and controls; the host has already given the
    // screen its size. Runs before the slide.
    virtual void Initialise() = 0;
    // The screen's own first action once it has slid in (start a timer, send itself a click...).
    virtual void FirstAction() {}
    // Extra work of the back operation before the slide-out starts (the base has already stopped
    // the clock, when the screen's information says the way back stops it).
    virtual void OnCancel() {}
    // The OK command (Enter): does nothing unless a screen says otherwise.
    virtual void OnConfirm() {}
    // Stops the screen's clock; the back operation calls it when the screen's information says so.
    virtual void StopClock() {}
    // Something the pupil would lose by leaving now: a game under way with anything won or moved,
    // a drill set running.
    virtual bool HasWorkInProgress() const { return false; }
    // The look of the screen's message panels and the area they stand over (design pixels).
    virtual platform::PanelLook PanelStyle() const;
    virtual QRect PanelArea() const { return QRect(0, 0, 981, 699); }

    // Makes `timer` a precise timer of this screen that runs `tick` each time it fires.
    template <typename Screen> void ConnectTimer(QTimer& timer, void (Screen::*tick)())
    {
        timer.setTimerType(Qt::PreciseTimer);
        connect(&timer, &QTimer::timeout, static_cast<Screen*>(this), tick);
    }

    // A skinned button placed in dialog units, given its five pictures.
    platform::SkinButton* AddSkinButton(int id, const QRect& dialogUnits, const ButtonSkin& skin);
    // The screen's back button as its information describes it, wired to BackToMenu.
    platform::SkinButton* AddBackButton();

    platform::SoundPlayer& Sounds() const { return m_host.Sounds(); }
    platform::PauseHelper& Pauser() const { return m_host.Pauser(); }
    RandomSource& Random() const { return m_host.Random(); }
    records::RecordStore& Records() const { return m_host.Records(); }
    ScreenHost& Host() const { return m_host; }
    void PlaySound(Sound sound);
    // Shows what the record store has to tell (a damaged file moved aside, a failed write), each
    // message once, in the screen's own panel; call it at a calm moment, never in the middle of a
    // move.
    void ShowRecordMessages();
    // Seconds since the epoch, as the learning records date a set, round or game.
    static std::int64_t SecondsNow();

private:
    ScreenHost& m_host;
    ScreenInfo m_info;
    bool m_closing = false;
    bool m_programEnding = false;
    // The leaving question is on the screen: a second way out does not ask again over it.
    bool m_askingToLeave = false;
};

} // namespace tallix::shell
