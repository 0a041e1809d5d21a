// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// BlockBoardScreen: the screen of the equation elimination game. It owns the block board, paints it
// onto its canvas over a faint prize picture that is revealed when the board is cleared, turns
// left and right clicks into the upper and lower expressions, double clicks beside the blocks
// into clears, shows a hint for whatever is under the mouse, runs the clock and the win timer,
// and plays a hint back as real clicks with pauses in between.

#include "games/blocks/BlockChanges.h"
#include "games/blocks/screen/BlockBoardLayout.h"
#include "records/Records.h"
#include "shell/ModeScreen.h"

#include <QMap>
#include <QRegion>
#include <QString>

#include <memory>

namespace tallix::blocks {

class BlockBoardPainter;
class BlockGame;
struct EliminationFeedback;
enum class Mismatch;

// The game and its listener stay out of this header, so the shell's registry can include it next
// to the other screens without the games' names meeting.
class BlockBoardScreen : public shell::ModeScreen
{
    Q_OBJECT
public:
    // Control ids of the screen's buttons.
    static constexpr int kBackButton = 1068;
    static constexpr int kNewGameButton = 1067;
    static constexpr int kAddBlocksButton = 1065;
    static constexpr int kHintButton = 1066;

    explicit BlockBoardScreen(shell::ScreenHost& host);

    // The mode, slides, back button and background of this screen.
    static const shell::ScreenInfo kScreenInfo;
    // The screen in a typical moment of play, for the menu's preview.
    static QImage RenderPreview();
    ~BlockBoardScreen() override;

    // The commands of buttons 1067, 1065 and 1066.
    void NewGameCommand();
    void AddBlocksCommand();
    void HintCommand();

    // ---- state for tests and tools ----
    const BlockGame& Game() const { return *m_game; }
    // Fixtures may lay out a known board (BlockGame::LoadBoard) and then repaint.
    BlockGame& Game() { return *m_game; }
    platform::SkinButton* Button(int id) const { return m_buttons.value(id, nullptr); }
    BlockHint HintId() const { return m_hintId; }
    const QString& HintText() const { return m_hintText; }
    int RedrawCount() const { return m_redrawCount; }
    // Every window area a redraw asked to repaint since the last ClearInvalidated() (the window
    // system may paint more, never less).
    const QRegion& Invalidated() const { return m_invalidated; }
    void ClearInvalidated() { m_invalidated = QRegion(); }
    bool ClockActive() const { return m_clock.isActive(); }
    bool WinTimerActive() const { return m_winTimer.isActive(); }
    bool FeedbackActive() const { return m_feedbackTimer.isActive(); }
    const EliminationFeedback& Feedback() const { return *m_feedback; }
    const BlockBoardPainter* Painter() const { return m_painter.get(); }
    const BlockBoardLayout& Layout() const { return m_layout; }

    // Redraws the whole canvas and repaints the window where the changes show.
    void Redraw(BlockChanges changes);

protected:
    void CanvasRescaled() override { Redraw(BlockChanges()); }
    void Initialise() override;
    void OnCancel() override;
    void StopClock() override { m_clock.stop(); }
    bool HasWorkInProgress() const override;
    platform::PanelLook PanelStyle() const override;
    QRect PanelArea() const override { return m_layout.AreaRect(BlockBoardLayout::Area::Board); }

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    // What the timers run.
    void ClockTick();
    void FeedbackFrame();
    void RunWinSequence();

private:
    // What the game asks of the screen: sounds, repaints, pauses, the win timer, message boxes.
    class Listener;

    // The cursor and the hint for the mouse at a client point.
    void SetCursorAt(const QPoint& position);
    // Says in the hint area why a click eliminated nothing.
    void ShowMismatch(Mismatch mismatch);
    void StartClock();
    void StopFeedback();
    // What the learning records keep of the game on the board, and handing it to them once.
    records::BlockGameRecord GameRecord(bool won) const;
    void RecordGame(records::BlockGameRecord record);
    void StartGameRecord();

    std::unique_ptr<Listener> m_listener;
    std::unique_ptr<BlockGame> m_game;
    BlockBoardLayout m_layout;
    std::unique_ptr<BlockBoardPainter> m_painter;
    QMap<int, platform::SkinButton*> m_buttons;
    BlockHint m_hintId = BlockHint::None;
    QString m_hintText;
    bool m_handCursor = false;
    // Set while a hint sends its own clicks: they do not move the hint or the cursor.
    bool m_demonstrating = false;
    std::unique_ptr<EliminationFeedback> m_feedback;
    QTimer m_clock;
    // Starts the win sequence a moment after the last elimination.
    QTimer m_winTimer;
    // Frames of the short pop shown where an elimination took its blocks; it holds nothing back.
    QTimer m_feedbackTimer;
    int m_redrawCount = 0;
    QRegion m_invalidated;
    std::int64_t m_gameStarted = 0;
    bool m_gameRecorded = false;
};

} // namespace tallix::blocks
