// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// The card table screen of the 24-point game. It owns the card table, has it painted onto its
// canvas, turns the mouse into the table's moves (left drags, right-click quick moves, right
// double-click restore, dealing from the deck), runs the clock, the blinking deal prompt and the
// bouncing-card celebration, hides the buttons while it celebrates, and plays a demonstration as
// real drags.

#include "games/cards/CardTable.h"
#include "games/cards/screen/CardCelebration.h"
#include "games/cards/screen/CardTableLayout.h"
#include "records/Records.h"
#include "shell/ModeScreen.h"

#include <QRegion>
#include <QString>

#include <memory>
#include <optional>

class QLabel;

namespace tallix::cards {

class CardTablePainter;

class CardTableScreen : public shell::ModeScreen, private CardTableListener
{
    Q_OBJECT
public:
    explicit CardTableScreen(shell::ScreenHost& host);

    // The mode, slides, back button and background of this screen.
    static const shell::ScreenInfo kScreenInfo;
    // The screen in a typical moment of play, for the menu's preview.
    static QImage RenderPreview();
    ~CardTableScreen() override;

    // Control ids of the screen.
    static constexpr int kBackId = 1060;
    static constexpr int kNewGameId = 1063;
    static constexpr int kClaimId = 1061;
    static constexpr int kDemonstrateId = 1062;
    static constexpr int kDragPictureId = 1064;

    // Redraws the whole canvas and copies the changed areas to the window.
    void Repaint(CardTableChanges changes);

    // ---- the handlers the mouse and the demonstration drive (client coordinates) ----
    void OnLeftButtonDown(const QPoint& point);
    void OnMouseMove(const QPoint& point);
    void OnLeftButtonUp(const QPoint& point);
    void OnRightButtonDown(const QPoint& point);
    void OnRightButtonDoubleClick(const QPoint& point);
    // Chooses the cursor and the hint for the pointer at `point` (client coordinates).
    void UpdateCursorAndHint(const QPoint& point);
    // Button commands.
    void OnNewGame();
    void OnClaimNoSolution();
    void OnDemonstrate();
    // Ends the celebration (left click, right click or a mouse move after the third bounce).
    void EndCelebration();

    // ---- geometry ----
    const CardTableLayout& Layout() const { return m_layout; }
    QRect HandSlotRect(int i) const { return m_layout.HandSlotRect(i); }
    QRect RowSlotRect(int k) const { return m_layout.RowSlotRect(k); } // 11 "=", 12 the target
    QRect PaletteSlotRect(int l) const { return m_layout.PaletteSlotRect(l); }
    QRect SlotRect(int slot) const { return m_layout.SlotRect(slot); }
    QRect ProblemRowRect(int i) const { return m_layout.ProblemRowRect(i); }
    QRect DeckTopRect() const { return m_layout.DeckTopRect(m_table.CardsLeft()); }
    int SlotAt(const QPoint& point) const { return m_layout.SlotAt(point); }

    // ---- state, for tests ----
    CardTable& Table() { return m_table; }
    const CardTable& Table() const { return m_table; }
    platform::SkinButton* Button(int id) const;
    QLabel* DragPicture() const { return m_dragPicture; }
    int HoverSlot() const { return m_hoverSlot; }
    CardHint HintId() const { return m_hintId; }
    const QString& HintText() const { return m_hintText; }
    // Bounces of the running celebration; 0 when none runs or before the first bounce.
    int CelebrationCounter() const { return m_celebration.Bounces(); }
    const CardCelebration& Celebration() const { return m_celebration; }
    bool IsCelebrating() const { return m_celebrationTimer.isActive(); }
    bool IsClockRunning() const { return m_clock.isActive(); }
    bool IsDealPromptRunning() const { return m_dealPromptTimer.isActive(); }
    // The window area the last repaint invalidated, and everything invalidated since the last
    // ClearInvalidated().
    const QRegion& LastInvalidated() const { return m_lastInvalidated; }
    const QRegion& Invalidated() const { return m_invalidated; }
    void ClearInvalidated() { m_invalidated = QRegion(); }
    QSize CardSize() const { return m_layout.CardSize(); }
    // One tick of each timer, as the timer would run it.
    void RunClockTick() { ClockTick(); }
    void RunCelebrationTick() { CelebrationTick(); }
    void RunDealPromptTick() { DealPromptTick(); }

protected:
    void CanvasRescaled() override { DrawCanvas(); }
    void Initialise() override;
    void FirstAction() override;
    void StopClock() override { m_clock.stop(); }
    bool HasWorkInProgress() const override;
    void OnCancel() override;
    platform::PanelLook PanelStyle() const override;
    QRect PanelArea() const override { return CardTableLayout::CardArea(); }

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // CardTableListener
    using shell::ModeScreen::PlaySound;
    void PlaySound(CardSound sound) override;
    void ProblemSolved() override;
    void ProblemWrong(bool startDealPrompt) override;
    void StopDealPrompt() override;
    bool ConfirmRestart(std::u16string_view question, std::u16string_view caption) override;

    void DrawCanvas();
    // Copies the changed canvas area to the window now.
    void Invalidate(const QRegion& region);
    void EndDragOnNothing();
    void SetHint(CardHint id);
    void ShowDemonstrationHint(std::u16string_view text);
    void StartDealPrompt();
    void DealPromptTick();
    void CelebrationTick();
    void ClockTick();
    void ResetScreenState();
    // Hands a finished round to the learning records.
    void RecordRound();
    // The round as the records keep it; `unfinished`, one left before its last problem, counting
    // the problems answered.
    records::CardRoundRecord RoundRecord(bool unfinished) const;
    // A round left with problems answered, so that what the pupil did is not lost with it; none
    // for a finished round or one left before any answer.
    std::optional<records::CardRoundRecord> UnfinishedRound() const;

    CardTable m_table;
    CardTableLayout m_layout;
    std::unique_ptr<CardTablePainter> m_painter;
    CardCelebration m_celebration;
    QTimer m_clock;
    QTimer m_celebrationTimer;
    QTimer m_dealPromptTimer;

    platform::SkinButton* m_buttons[4] = {nullptr, nullptr, nullptr, nullptr};
    QLabel* m_dragPicture = nullptr;

    int m_hoverSlot = kNoSlot;
    int m_lastHoverSlot = kNoSlot;
    QPoint m_lastMouse;
    CardHint m_hintId = CardHint::None;
    QString m_hintText;
    // Set while a claim is judged: a right claim celebrates with the demonstration button left.
    bool m_judgingClaim = false;
    bool m_promptPhaseOn = true;
    std::int64_t m_roundStarted = 0;
    QRegion m_lastInvalidated;
    QRegion m_invalidated;
};

} // namespace tallix::cards
