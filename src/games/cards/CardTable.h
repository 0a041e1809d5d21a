// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// The card table: the model of the 24-point card game. Thirteen problems of four cards are
// dealt from one shuffled deck; the pupil moves cards and operators between the hand, the
// eleven-slot row and the operator palette, and the row is judged exactly after every move.
// The table knows no window: it reports sound cues and outcomes to a listener, and each
// operation returns the areas of the table it changed.

#include "common/RandomSource.h"
#include "common/SharedTexts.h"
#include "games/cards/CardTableChange.h"
#include "games/cards/CardTokens.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tallix::cards {

enum class CardSound
{
    Deal,           // a card is dealt
    PickUp,         // a problem is selected, or a token is picked up
    Landing,        // a token lands in a slot
    ReturnToSource, // a dragged card goes back to where it came from
    Restore,        // restoring put at least one card back into the hand
    WrongClaim,     // a "no solution" claim was wrong
};

inline constexpr std::u16string_view kNoSolutionText = u"此题无解";

inline constexpr int kAnswerCapacity = 15;
inline constexpr int kClockLimit = 5999; // 99:59

// Receives what the card table cannot do itself. Every method has a do-nothing default.
class CardTableListener
{
public:
    virtual ~CardTableListener() = default;
    virtual void PlaySound(CardSound /*sound*/) {}
    // The current problem was answered right.
    virtual void ProblemSolved() {}
    // A claim was judged wrong; startDealPrompt when cards are left to deal.
    virtual void ProblemWrong(bool /*startDealPrompt*/) {}
    // A deal happened: the blinking deal prompt stops.
    virtual void StopDealPrompt() {}
    // Asked before restarting a game in progress (Yes/No, No the default).
    virtual bool ConfirmRestart(std::u16string_view /*question*/, std::u16string_view /*caption*/)
    {
        return false;
    }
};

// One problem of the game.
struct CardProblem
{
    std::array<int, kHandSlotCount> hand{kNoToken, kNoToken, kNoToken, kNoToken};
    std::array<int, kRowSlotCount> row{kNoToken, kNoToken, kNoToken, kNoToken, kNoToken, kNoToken,
                                       kNoToken, kNoToken, kNoToken, kNoToken, kNoToken};
    std::array<int, 4> values{};
    int status = 0;                      // 0 open, 1 answered right, -1 answered wrong
    int answerCount = -1;                // -1 until the problem is answered, then the solver's count
    bool demonstrated = false;           // the pupil gave up and watched the program answer it
    std::vector<std::u16string> answers; // prepared for display, at most kAnswerCapacity
};

// One planned move of a demonstration: a drag from a hand or palette slot to a row slot
// (both slot numbers).
struct CardMove
{
    int sourceSlot = kNoSlot;
    int targetSlot = kNoSlot;
    bool operator==(const CardMove&) const = default;
};

// The drags of a demonstration, and what preparing it changed.
struct CardDemonstration
{
    std::vector<CardMove> moves;
    CardTableChanges changes;
};

class CardTable
{
public:
    explicit CardTable(RandomSource& random, CardTableListener* listener = nullptr);

    void SetListener(CardTableListener* listener) { m_listener = listener; }

    // ---- operations; each returns the areas it changed, none when it did nothing ----

    // Starts a new game: reset, shuffle, deal the first problem. With confirmation, a game in
    // progress is restarted only when the listener agrees.
    CardTableChanges NewCardGame(bool withConfirmation);
    // Starts a new game, without confirmation, on a deck in the given order instead of a shuffle
    // (replays and tests). The top of the deck is its end: problem p gets deck[51 - 4p - i].
    CardTableChanges NewCardGameFromDeck(const std::array<int, kDeckSize>& deck);
    // Deals the next four cards as a new problem and makes it current; nothing when the deck is empty.
    CardTableChanges DealProblem();
    // Makes a dealt problem other than the current one current.
    CardTableChanges SelectProblem(int problem);
    // Starts a drag from a hand slot holding a card, a row slot holding a token or a palette slot;
    // returns whether a drag started. The lifted token is shown by the screen's drag picture until
    // the drop, so a pick-up changes no area.
    bool PickUp(int slot);
    // Ends the drag over `slot` (kNoSlot for no slot) and checks the row.
    CardTableChanges DropAt(int slot);
    // The one-click move of the right mouse button; something changes when the click hit a slot it
    // acts on.
    CardTableChanges QuickMove(int slot);
    // Puts the current problem's cards back into the hand and clears the row.
    CardTableChanges RestoreProblem();
    // Rebuilds the expression text, evaluates it and judges the current problem.
    void CheckExpression();
    // The pupil says the current problem has no solution.
    CardTableChanges ClaimNoSolution();
    // Restores the current problem and plans the drags that build its first answer. When the
    // problem has no answer it is answered right instead and the plan is empty.
    CardDemonstration PlanDemonstration();
    // One second of play time; returns whether the clock keeps running.
    bool TickClock();

    // ---- state ----

    const std::array<int, kDeckSize>& Deck() const { return m_deck; }
    int CardsLeft() const { return m_cardsLeft; }
    int LastDealt() const { return m_lastDealt; }
    int CurrentProblem() const { return m_current; }
    int Target() const { return m_target; }
    const std::u16string& ExpressionText() const { return m_expressionText; }
    const std::u16string& ResultText() const { return m_resultText; }
    int Seconds() const { return m_seconds; }
    int Moves() const { return m_moves; }
    int Right() const { return m_right; }
    int Wrong() const { return m_wrong; }
    int Score() const { return 100 * (m_right - m_wrong) - m_moves; }
    // Problems the pupil had demonstrated instead of answering.
    int Demonstrations() const;
    int DragSource() const { return m_dragSource; }
    int DraggedToken() const { return m_draggedToken; }
    bool IsDragging() const { return m_dragSource != kNoSlot; }
    // Every problem answered: the clock stays stopped and a new game needs no confirmation.
    bool IsGameFinished() const { return m_right + m_wrong >= kProblemCount; }
    bool IsCurrentOpen() const;
    bool CanDeal() const { return m_cardsLeft > 0; }

    const CardProblem& Problem(int problem) const { return m_problems[problem]; }
    // The token in a slot of the current problem; palette slots always offer their operator.
    int TokenAt(int slot) const;

private:
    void Play(CardSound sound);
    void Reset();
    void Shuffle();
    // Returns whether the row, with its result, looks different afterwards.
    bool RestoreCurrent();
    void AnswerRight(int answerCount);
    void StoreAnswers(CardProblem& problem, const std::vector<std::u16string>& answers);
    int* SlotRef(int slot);

    RandomSource& m_random;
    CardTableListener* m_listener;

    std::array<int, kDeckSize> m_deck{};
    std::array<CardProblem, kProblemCount> m_problems{};
    int m_cardsLeft = kDeckSize;
    int m_lastDealt = -1;
    int m_current = -1;
    int m_target = 24;
    std::u16string m_expressionText;
    std::u16string m_resultText = u"0";
    int m_seconds = 0;
    int m_moves = 0;
    int m_right = 0;
    int m_wrong = 0;
    int m_dragSource = kNoSlot;
    int m_draggedToken = kNoToken;
};

} // namespace tallix::cards
