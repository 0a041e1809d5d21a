// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// ChainScreen: the screen of the multiplication chain game. It paints the board and its three
// panels onto its canvas, turns left clicks on the board into selections, a right click anywhere
// into a submission and its four buttons into the game's commands, plays the game's sounds, and
// runs the animations: blocks fading and falling, the equation history scrolling, the floating
// life change, the level-complete shake and the game-over text. Every animation but the life
// change's display runs to its end inside the command that starts it, through the pause helper.

#include "games/chain/ChainChanges.h"
#include "games/chain/HintSearch.h"
#include "games/chain/screen/ChainAnimator.h"
#include "games/chain/screen/ChainLayout.h"
#include "games/chain/screen/ChainPainter.h"
#include "records/Records.h"
#include "shell/ModeScreen.h"

#include <QMap>
#include <QTimer>

#include <chrono>
#include <future>
#include <memory>

namespace tallix::chain {

class ChainGame;

class ChainScreen : public shell::ModeScreen
{
    Q_OBJECT
public:
    static constexpr int kBackButton = 1140;
    static constexpr int kNewGameButton = 1141;
    static constexpr int kHintButton = 1142;
    static constexpr int kSubmitButton = 1143;
    // The life change's display after a failed submission. The game was made for a timer that
    // ticked every 16 ms or so whatever it was asked for; its frames keep that pace here.
    static constexpr int kLifeChangeTickMs = 16;
    static constexpr int kLifeChangeTicks = 60;

    // Pauses between animation frames, in milliseconds, at the same pace.
    static constexpr int kFadeStepMs = 16;
    static constexpr int kBeforeFallMs = 32;
    static constexpr int kFallFrameMs = 16;
    static constexpr int kHintFrameMs = 16;
    static constexpr int kGameOverFrameMs = 16;
    static constexpr int kShakeFrameMs = 8;

    static const shell::ScreenInfo kScreenInfo;
    // The screen in a typical moment of play, for the menu's preview.
    static QImage RenderPreview();

    explicit ChainScreen(shell::ScreenHost& host);
    ~ChainScreen() override;

    // Buttons 1141, 1142 and 1143.
    void NewGameCommand();
    void HintCommand();
    void SubmitCommand();

    // ---- state for tests and tools ----
    const ChainGame& Game() const { return *m_game; }
    ChainGame& Game() { return *m_game; }
    const ChainCounters& Counters() const { return m_counters; }
    const ChainAnimator& Animator() const { return m_animator; }
    platform::SkinButton* Button(int id) const { return m_buttons.value(id, nullptr); }
    int RedrawCount() const { return m_redrawCount; }
    bool LifeChangeTimerActive() const { return m_lifeChangeTimer.isActive(); }
    // A hint is being searched on a worker thread; the board and the commands wait for it.
    bool IsSearchingHint() const { return m_hintSearch.valid(); }
    // How long a hint command waits for the search before it lets the window go on (zero: never).
    void SetHintWait(std::chrono::milliseconds wait) { m_hintWait = wait; }
    const ChainPainter* Painter() const { return m_painter.get(); }

    // Redraws the canvas and repaints the window where the changes show.
    void Redraw(ChainChanges changes);

protected:
    void CanvasRescaled() override { Redraw(ChainChanges()); }
    void Initialise() override;
    bool HasWorkInProgress() const override;
    void OnCancel() override;
    platform::PanelLook PanelStyle() const override;
    QRect PanelArea() const override { return ChainLayout::BoardRect(); }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    // One frame of the life change's display.
    void LifeChangeTick();

private:
    // Hears the game and animates what it reports.
    class Listener;

    void FinishHint();
    // Hands a game that is over to the learning records; `unfinished`, one left while it ran.
    void RecordGame(bool unfinished = false);
    records::ChainGameRecord GameRecord(bool unfinished) const;
    // A running game that has moved on from its start (a level passed, life won or lost): left or
    // started again, it goes to the records as unfinished, so that what the pupil did is not lost.
    bool HasGotAnywhere() const;

    // The hint search runs on a copy of the board, so the window never waits for a slow board
    // more than m_hintWait; m_hintPoll looks for its result meanwhile.
    std::future<HintResult> m_hintSearch;
    ChainBoard m_hintBoard;
    QTimer* m_hintPoll = nullptr;
    std::chrono::milliseconds m_hintWait{40};

    std::unique_ptr<Listener> m_listener;
    std::unique_ptr<ChainGame> m_game;
    std::unique_ptr<ChainPainter> m_painter;
    ChainCounters m_counters;
    ChainAnimator m_animator;
    QTimer m_lifeChangeTimer;
    QMap<int, platform::SkinButton*> m_buttons;
    bool m_shaking = false;
    std::int64_t m_gameStarted = 0;
    int m_redrawCount = 0;
};

} // namespace tallix::chain
