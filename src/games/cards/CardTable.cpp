// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "games/cards/CardTable.h"

#include "expr/Expression.h"
#include "games/cards/CardSolver.h"

#include <algorithm>
#include <string>
#include <utility>

namespace tallix::cards {

namespace {

bool IsDigitChar(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Builds the decimal text of an integer by widening each character of std::to_string to char16_t.
// CheckExpression compares this against the exact result text, so a target of 24 must come back as
// exactly "24".
std::u16string DecimalText(int value)
{
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

// Every area of the table. A move of tokens can touch each of them: the hand, the row, the moves
// counter, and the stamp, mark and answers of a problem it solves.
constexpr CardTableChanges kEveryArea = CardTableChange::Statistics | CardTableChange::Cards |
                                        CardTableChange::ProblemList | CardTableChange::Row;
// A different problem on the table: its hand, row, stamp, answers and the list's frame.
constexpr CardTableChanges kProblemChanges =
    CardTableChange::Cards | CardTableChange::ProblemList | CardTableChange::Row;
// A judgement: the counters, the stamp, the mark and the answers.
constexpr CardTableChanges kJudgementChanges =
    CardTableChange::Statistics | CardTableChange::Cards | CardTableChange::ProblemList;

} // namespace

// The deck starts in identity order, 0 up to kDeckSize - 1, until a shuffle or a given deck
// replaces it. The random source is held by reference, and the listener may be null; every call to
// the listener checks it first.
CardTable::CardTable(RandomSource& random, CardTableListener* listener)
    : m_random(random), m_listener(listener)
{
    for (int i = 0; i < kDeckSize; ++i)
        m_deck[i] = i;
}

// Without a listener, sounds go nowhere.
void CardTable::Play(CardSound sound)
{
    if (m_listener)
        m_listener->PlaySound(sound);
}

// A problem is open only when one has been dealt and its status is still 0. AnswerRight sets
// status 1 and a wrong claim sets -1, so closed problems accept no further play.
bool CardTable::IsCurrentOpen() const
{
    return m_current >= 0 && m_problems[m_current].status == 0;
}

// Palette slots map to operator tokens by their offset from kPlusToken, so they read the same
// before any deal. Hand and row slots read the current problem, and every other slot reads
// kNoToken.
int CardTable::TokenAt(int slot) const
{
    if (IsPaletteSlot(slot))
        return kPlusToken + slot - kFirstPaletteSlot;
    if (m_current < 0)
        return kNoToken;
    const CardProblem& problem = m_problems[m_current];
    if (IsHandSlot(slot))
        return problem.hand[slot];
    if (IsRowSlot(slot))
        return problem.row[slot - kFirstRowSlot];
    return kNoToken;
}

// Unlike TokenAt, this does not check m_current, so callers must already have a current problem.
// Palette and other slots yield null, since they hold no token of their own.
int* CardTable::SlotRef(int slot)
{
    CardProblem& problem = m_problems[m_current];
    if (IsHandSlot(slot))
        return &problem.hand[slot];
    if (IsRowSlot(slot))
        return &problem.row[slot - kFirstRowSlot];
    return nullptr;
}

// When a confirmation is asked for and the game is unfinished, a missing listener or a refusal
// leaves the game untouched and returns no changes.
CardTableChanges CardTable::NewCardGame(bool withConfirmation)
{
    if (withConfirmation && !IsGameFinished()) {
        if (!m_listener || !m_listener->ConfirmRestart(kRestartQuestion, kRestartCaption))
            return {};
    }
    Reset();
    Shuffle();
    DealProblem();
    return kEveryArea;
}

// Skips the shuffle and deals from the given order; dealing takes cards from the end of the deck.
CardTableChanges CardTable::NewCardGameFromDeck(const std::array<int, kDeckSize>& deck)
{
    Reset();
    m_deck = deck;
    DealProblem();
    return kEveryArea;
}

void CardTable::Reset()
{
    m_seconds = 0;
    m_moves = 0;
    m_right = 0;
    m_wrong = 0;
    m_cardsLeft = kDeckSize;
    m_lastDealt = -1;
    m_current = -1;
    m_dragSource = kNoSlot;
    m_draggedToken = kNoToken;
    m_expressionText.clear();
    m_resultText = u"0";
    // Clearing the array also resets every problem's status, answers and demonstrated flag. The
    // result text "0" is what an empty row shows.
    m_problems = {};
}

// The first random value is discarded. The deck is then reset to identity, so the outcome depends
// only on the random sequence and not on the previous deck. After that come 100 random swaps and a
// backward pass that swaps position n-1 with a random index below n.
void CardTable::Shuffle()
{
    m_random.NextRandom();
    for (int i = 0; i < kDeckSize; ++i)
        m_deck[i] = i;
    for (int i = 0; i < 100; ++i) {
        const int a = m_random.NextRandom() % kDeckSize;
        const int b = m_random.NextRandom() % kDeckSize;
        std::swap(m_deck[a], m_deck[b]);
    }
    for (int n = kDeckSize; n >= 1; --n)
        std::swap(m_deck[n - 1], m_deck[m_random.NextRandom() % n]);
}

// Problems are dealt in index order, each taking its cards from the end of the remaining deck.
// Problem k therefore holds deck[kDeckSize - 1 - 4k - i], which RestoreCurrent relies on.
CardTableChanges CardTable::DealProblem()
{
    // A deal mid-drag would move the dragged token to another problem.
    if (m_cardsLeft <= 0 || IsDragging())
        return {};
    if (m_listener)
        m_listener->StopDealPrompt();
    m_current = ++m_lastDealt;
    CardProblem& problem = m_problems[m_current];
    for (int i = 0; i < kHandSlotCount; ++i) {
        // The first problem of a game arrives silently.
        if (m_cardsLeft < 48)
            Play(CardSound::Deal);
        problem.hand[i] = m_deck[m_cardsLeft - 1];
        problem.values[i] = CardValue(problem.hand[i]);
        --m_cardsLeft;
    }
    CheckExpression();
    return kProblemChanges;
}

// Any dealt problem can be selected, solved or not; the status is left alone, so CheckExpression
// will not judge a closed problem again. Reselecting the current problem does nothing and plays no
// sound.
CardTableChanges CardTable::SelectProblem(int problem)
{
    if (problem < 0 || problem > m_lastDealt || problem == m_current || IsDragging())
        return {};
    Play(CardSound::PickUp);
    m_current = problem;
    CheckExpression();
    return kProblemChanges;
}

// A card or operator taken from the hand or row leaves its slot empty until DropAt settles it.
// m_dragSource and m_draggedToken together mark the drag. Empty slots cannot be picked up.
bool CardTable::PickUp(int slot)
{
    if (!IsCurrentOpen() || IsDragging())
        return false;
    if (IsPaletteSlot(slot)) {
        // The palette keeps its operator: the pupil drags a copy.
        m_draggedToken = TokenAt(slot);
    } else {
        int* source = SlotRef(slot);
        if (!source || *source == kNoToken)
            return false;
        m_draggedToken = *source;
        *source = kNoToken;
    }
    m_dragSource = slot;
    Play(CardSound::PickUp);
    return true;
}

// A card may land in an empty hand or row slot, an operator only in an empty row slot. A card with
// no valid target goes back to its source. An operator dragged from the palette and dropped
// nowhere simply vanishes without counting a move.
CardTableChanges CardTable::DropAt(int slot)
{
    if (!IsDragging())
        return {};
    CardProblem& problem = m_problems[m_current];
    const bool isCard = IsCardToken(m_draggedToken);
    int* target = nullptr;
    if (IsHandSlot(slot) && isCard && problem.hand[slot] == kNoToken)
        target = &problem.hand[slot];
    else if (IsRowSlot(slot) && problem.row[slot - kFirstRowSlot] == kNoToken)
        target = &problem.row[slot - kFirstRowSlot];

    if (target) {
        *target = m_draggedToken;
        Play(CardSound::Landing);
        // Dropping a token back where it came from is not a move.
        if (slot != m_dragSource)
            ++m_moves;
    } else if (isCard) {
        *SlotRef(m_dragSource) = m_draggedToken;
        Play(CardSound::ReturnToSource);
    } else if (IsRowSlot(m_dragSource)) {
        // An operator pulled out of the row and let go is gone: that is a move.
        ++m_moves;
    }
    m_dragSource = kNoSlot;
    m_draggedToken = kNoToken;
    CheckExpression();
    return kEveryArea;
}

// Right clicks move a hand card to the first empty row slot and a row card to the first empty hand
// slot. They delete a row operator, and copy a palette operator into the first empty row slot. Any
// of these kinds of slot counts a move and rechecks the expression; other slots return no changes.
CardTableChanges CardTable::QuickMove(int slot)
{
    // Right clicks during a drag would fill the slot the dragged card must return to.
    if (!IsCurrentOpen() || IsDragging())
        return {};
    CardProblem& problem = m_problems[m_current];
    auto firstEmpty = [](auto& slots) { return std::find(slots.begin(), slots.end(), kNoToken); };

    if (IsHandSlot(slot) && problem.hand[slot] != kNoToken) {
        auto free = firstEmpty(problem.row);
        if (free != problem.row.end()) {
            *free = std::exchange(problem.hand[slot], kNoToken);
            Play(CardSound::Landing);
        }
    } else if (IsRowSlot(slot) && IsOperatorToken(problem.row[slot - kFirstRowSlot])) {
        problem.row[slot - kFirstRowSlot] = kNoToken;
    } else if (IsRowSlot(slot) && IsCardToken(problem.row[slot - kFirstRowSlot])) {
        auto free = firstEmpty(problem.hand);
        if (free != problem.hand.end()) {
            *free = std::exchange(problem.row[slot - kFirstRowSlot], kNoToken);
            Play(CardSound::Landing);
        }
    } else if (IsPaletteSlot(slot)) {
        auto free = firstEmpty(problem.row);
        if (free != problem.row.end()) {
            *free = TokenAt(slot);
            Play(CardSound::Landing);
        }
    } else {
        return {};
    }
    ++m_moves;
    CheckExpression();
    return kEveryArea;
}

// Puts the problem's dealt cards back in the hand, reading them from the deck by the deal formula;
// for problem 2, hand slot 0 gets deck[kDeckSize - 9]. Each token cleared from the row counts a
// move. Returns whether the row area needs repainting: true if the row held tokens or the result
// was not "0".
bool CardTable::RestoreCurrent()
{
    CardProblem& problem = m_problems[m_current];
    bool rowChanged = m_resultText != u"0";
    bool changed = false;
    for (int i = 0; i < kHandSlotCount; ++i) {
        const int dealt = m_deck[kDeckSize - 1 - 4 * m_current - i];
        changed = changed || problem.hand[i] != dealt;
        problem.hand[i] = dealt;
    }
    if (changed)
        Play(CardSound::Restore);
    for (int& token : problem.row) {
        if (token != kNoToken) {
            ++m_moves;
            token = kNoToken;
            rowChanged = true;
        }
    }
    m_resultText = u"0";
    return rowChanged;
}

CardTableChanges CardTable::RestoreProblem()
{
    if (!IsCurrentOpen() || IsDragging())
        return {};
    RestoreCurrent();
    return kEveryArea;
}

// Rebuilds the expression text from the row in slot order and evaluates it exactly, showing "?"
// when the grammar rejects it. The problem counts as solved only when the hand is empty, the
// problem is open and the result text equals the target's decimal text.
void CardTable::CheckExpression()
{
    if (m_current < 0)
        return;
    CardProblem& problem = m_problems[m_current];
    m_expressionText.clear();
    for (int token : problem.row) {
        const std::u16string piece = TokenExpressionText(token);
        // Cards with only empty slots between them must not merge into one number.
        if (!m_expressionText.empty() && !piece.empty() && IsDigitChar(m_expressionText.back()) &&
            IsDigitChar(piece.front()))
            m_expressionText += u'_';
        m_expressionText += piece;
    }
    try {
        m_resultText = expr::EvaluateExact(m_expressionText);
    } catch (const expr::ExpressionError&) {
        m_resultText = u"?";
    }

    const bool handEmpty =
        std::all_of(problem.hand.begin(), problem.hand.end(), [](int token) { return token == kNoToken; });
    if (handEmpty && problem.status == 0 && m_resultText == DecimalText(m_target)) {
        std::vector<std::u16string> answers;
        const int count = SolveCardPuzzle(problem.values, answers, static_cast<double>(m_target));
        StoreAnswers(problem, answers);
        AnswerRight(count);
    }
}

// Keeps at most kAnswerCapacity answers, in solver order, each formatted by AnswerForDisplay.
void CardTable::StoreAnswers(CardProblem& problem, const std::vector<std::u16string>& answers)
{
    problem.answers.clear();
    for (const std::u16string& answer : answers) {
        if (static_cast<int>(problem.answers.size()) == kAnswerCapacity)
            break;
        problem.answers.push_back(AnswerForDisplay(answer, m_target));
    }
}

void CardTable::AnswerRight(int answerCount)
{
    CardProblem& problem = m_problems[m_current];
    problem.status = 1;
    problem.answerCount = answerCount;
    ++m_right;
    if (m_listener)
        m_listener->ProblemSolved();
}

// Counts over the whole problem array; undealt problems keep the false flag that Reset gave them.
int CardTable::Demonstrations() const
{
    return static_cast<int>(std::count_if(m_problems.begin(), m_problems.end(),
                                          [](const CardProblem& problem) { return problem.demonstrated; }));
}

// If the solver finds no answer, the claim is right: the problem is restored, its answers are
// cleared and it counts as solved with 0 answers. Otherwise the claim is wrong, and the found
// answers are stored for display. The listener is told whether cards remain.
CardTableChanges CardTable::ClaimNoSolution()
{
    if (!IsCurrentOpen() || IsDragging())
        return {};
    CardProblem& problem = m_problems[m_current];
    std::vector<std::u16string> answers;
    const int count = SolveCardPuzzle(problem.values, answers, static_cast<double>(m_target));
    problem.answerCount = count;
    if (count == 0) {
        const bool rowChanged = RestoreCurrent();
        problem.answers.clear();
        AnswerRight(0);
        return rowChanged ? kJudgementChanges | CardTableChange::Row : kJudgementChanges;
    }
    Play(CardSound::WrongClaim);
    problem.status = -1;
    ++m_wrong;
    StoreAnswers(problem, answers);
    if (m_listener)
        m_listener->ProblemWrong(m_cardsLeft > 0);
    return kJudgementChanges;
}

// Marks the problem demonstrated and restores it first, so the plan starts from a full hand and an
// empty row. The plan is built from the solver's first answer; a hand with no answer is judged
// like a correct no-solution claim.
CardDemonstration CardTable::PlanDemonstration()
{
    CardDemonstration demonstration;
    if (!IsCurrentOpen() || IsDragging())
        return demonstration;
    std::vector<CardMove>& plan = demonstration.moves;
    m_problems[m_current].demonstrated = true;
    demonstration.changes = RestoreCurrent() ? kJudgementChanges | CardTableChange::Row : kJudgementChanges;
    CardProblem& problem = m_problems[m_current];
    std::vector<std::u16string> answers;
    if (SolveCardPuzzle(problem.values, answers, static_cast<double>(m_target)) == 0) {
        RestoreCurrent();
        problem.answers.clear();
        AnswerRight(0);
        return demonstration;
    }

    // One character per token: drop the spaces and write 10..13 as T, J, Q, K.
    std::u16string tokens;
    for (char16_t c : answers.front())
        if (c != u' ')
            tokens.push_back(c);
    // Collapses the two-digit values into one character each, so "( 10 + 2 ) * 2" becomes
    // "(T+2)*2", one character per row slot.
    for (auto [from, to] :
         {std::pair{u"10", u'T'}, std::pair{u"11", u'J'}, std::pair{u"12", u'Q'}, std::pair{u"13", u'K'}})
        for (std::size_t p; (p = tokens.find(from)) != std::u16string::npos;)
            tokens.replace(p, 2, 1, to);

    const std::u16string_view operators = u"+-*/()";
    const std::u16string_view faces = u"TJQK";
    std::array<bool, kHandSlotCount> used{};
    for (std::size_t k = 0; k < tokens.size() && k < kRowSlotCount; ++k) {
        const char16_t c = tokens[k];
        const int targetSlot = kFirstRowSlot + static_cast<int>(k);
        // An operator's index in this string is used as its palette offset. Each card value takes
        // the first unused hand slot holding that value, and tokens beyond kRowSlotCount are left
        // out of the plan.
        if (const std::size_t op = operators.find(c); op != std::u16string_view::npos) {
            plan.push_back({kFirstPaletteSlot + static_cast<int>(op), targetSlot});
            continue;
        }
        const std::size_t face = faces.find(c);
        const int value = face != std::u16string_view::npos ? 10 + static_cast<int>(face) : c - u'0';
        for (int i = 0; i < kHandSlotCount; ++i) {
            if (!used[i] && problem.hand[i] != kNoToken && CardValue(problem.hand[i]) == value) {
                used[i] = true;
                plan.push_back({i, targetSlot});
                break;
            }
        }
    }
    return demonstration;
}

// Returns whether the clock should keep running. At kClockLimit - 1 it still ticks to the limit,
// but returns false.
bool CardTable::TickClock()
{
    // The clock stops for good at 99:59, and stays stopped once every problem is answered.
    if (m_seconds >= kClockLimit || IsGameFinished())
        return false;
    ++m_seconds;
    return m_seconds < kClockLimit;
}

} // namespace tallix::cards
