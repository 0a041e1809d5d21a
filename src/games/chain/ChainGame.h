// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// The multiplication chain game without its window: twenty levels on a board of digit blocks,
// selections that must spell a x b = c, life that grows with clears (much more for target
// blocks) and shrinks with failures and hints, the refill from above and the hint command.
// The screen calls the operations and hears back through a ChainGameListener: sounds, what
// changed, and the moments at which it animates. The rules move blocks from cell to cell at once
// and say which moved where; the screen shows them on their way, at its own pace, and meanwhile
// moves the clear's gain into life and scrolls the history through the small operations below.
// Without a screen, the game does those at once.

#include "common/RandomSource.h"
#include "games/chain/ChainBoard.h"
#include "games/chain/ChainChanges.h"
#include "games/chain/ChainLevels.h"
#include "games/chain/HintSearch.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tallix::chain {

inline constexpr int kStartLife = 200;
inline constexpr int kHintPrice = 100;
inline constexpr int kEquationLines = 9;
inline constexpr int kLevelsDone = kLevelCount; // the level index once the last level is complete

inline constexpr std::u16string_view kStartMessage =
    u"请用鼠标左键单击方块，\n选择3-8个数字方块，\n组成一个乘法等式。";
inline constexpr std::u16string_view kTooManyMessage = u"\n最多选择8个方块！";
inline constexpr std::u16string_view kEquationFoundMessage =
    u"找到乘法等式!\n请点击“提交”按钮，\n或者单击鼠标右键。";
inline constexpr std::u16string_view kNotConnectedMessage = u"\n所选方块不连续。";
inline constexpr std::u16string_view kNoEquationMessage =
    u"不能组成乘法等式。\n继续选择或者，\n点击右键取消选择。";
inline constexpr std::u16string_view kFailedMessage =
    u"没有成功消除，\n生命值将减少！\n生命值小于0时游戏结束！";
inline constexpr std::u16string_view kGameOverMessage = u"\n加油！\n再来一次吧！";
inline constexpr std::u16string_view kClearedMessage =
    u"\n每次消除的绿色目标数字越多，\n增加的生命值也越多！";
inline constexpr std::u16string_view kHintRefusedMessage = u"\n生命值未超过100，\n不能使用提示。";
inline constexpr std::u16string_view kHintMessage = u"\n每使用一次提示功能，\n生命值减少100点。";
// Once the hint's equation stands selected: the price, and the two ways to submit it (a right
// click submits a selected equation, so it must not be offered as a way to cancel).
inline constexpr std::u16string_view kHintReadyMessage =
    u"每使用一次提示功能，\n生命值减少100点。\n请点击'提交'或单击右键";

enum class ChainSound
{
    Select,        // a block joins the selection
    Error,         // not allowed
    EquationReady, // the selection reads as an equation
    Failed,        // a submission that cleared nothing
    Clear,         // one block of a clear fades
    GameOver,      // life ran out
    LevelComplete, // the level's targets are all cleared
};

class ChainGame;

// What the game asks of its screen. Every call happens inside the operation that causes it, in the
// order the pupil must see and hear it. Every method has a do-nothing default.
class ChainGameListener
{
public:
    virtual ~ChainGameListener() = default;
    virtual void PlaySound(ChainSound /*sound*/) {}
    // A Yes/No question, No the default; true for Yes.
    virtual bool ConfirmRestart(std::u16string_view /*question*/, std::u16string_view /*caption*/)
    {
        return false;
    }
    virtual void Changed(ChainChanges /*changes*/) {}
    // A new game starts: every animation counter goes back to rest.
    virtual void AnimationsReset() {}
    // One step of a cleared block's fade: its state moved on and one point of the gain reached life.
    virtual void ClearFadeStep() {}
    // The cleared blocks have been replaced and the board compacted: FallMoves() says which blocks
    // came down from where, LandingList() whose landing is heard. The game finishes whatever the
    // fall left undone of TakePendingLifePoint() and ShiftHistory().
    virtual void RunFall(ChainGame& /*game*/) {}
    // The clear is complete.
    virtual void ClearFinished() {}
    // A failed submission changed life: show the change for a while.
    virtual void ShowLifeChange() {}
    // A hinted block joined the selection: show the price for a moment.
    virtual void ShowHintStep() {}
    // Life ran out.
    virtual void ShowGameOver() {}
    // The level's targets are cleared: shake the board. The level advances when this returns.
    virtual void RunLevelComplete(ChainGame& /*game*/) {}
    // The game is over: life ran out, or the last level was completed.
    virtual void GameEnded() {}
};

class ChainGame
{
public:
    explicit ChainGame(RandomSource& random, ChainGameListener* listener = nullptr);

    void SetListener(ChainGameListener* listener) { m_listener = listener; }

    // ---- operations ----

    // A new game. When a game is running and `askIfRunning`, the listener is asked first; false
    // when the answer was No (nothing changed).
    bool RestartChainGame(bool askIfRunning);
    void PlaceLevelTargets();
    // A left click on a board cell (column 0..9, row 10..19); ignored off the board and while
    // no game is running.
    void SelectChainBlock(int column, int row);
    void SubmitSelection();
    void UseHint();
    // The hint in two halves, for a caller that searches elsewhere: BeginHint refuses (false, with
    // the refusal's message and sound) or clears the selection; the caller then runs FindHint on a
    // copy of Board() and hands its result to ApplyHint, which charges the price and selects the
    // hinted blocks one by one. Nothing may change the board in between.
    bool BeginHint();
    void ApplyHint(const HintResult& hint);

    // ---- in step with the fall ----

    // Moves one point of a clear's gain into life, if any is left.
    void TakePendingLifePoint();
    // The equation lines move down by one; line 0 is emptied.
    void ShiftHistory();
    // The screen's display of a life change has ended.
    void ClearLifeChangeText() { m_lifeChange.clear(); }

    // Sets up a board for fixtures and tools: the block in cell (c, 10 + k) is block k * 10 + c.
    // The game is running at `level` with 200 life; the targets are taken as given (placed = their
    // number, none cleared).
    void LoadBoard(const std::array<int, kBlockCount>& digits, const std::array<bool, kBlockCount>& targets,
                   int level);
    void SetLife(int life) { m_life = life; }
    void SetClearedTargets(int cleared) { m_cleared = cleared; }
    // Fixtures show a chosen message or history line, such as the longest one the game writes.
    void SetMessage(std::u16string message) { m_message = std::move(message); }
    void SetEquationLine(int line, std::u16string text) { m_equations[line] = std::move(text); }

    // ---- state ----

    const ChainBoard& Board() const { return m_board; }
    const ChainBlock& Block(int index) const { return m_board.blocks[index]; }
    int BlockAt(int column, int row) const { return m_board.BlockAt(column, row); }
    int Level() const { return m_level; }
    // The row of the level table, or nullptr once every level is done.
    const ChainLevel* CurrentLevel() const;
    int Goal() const;
    int Life() const { return m_life; }
    int PlacedTargets() const { return m_placed; }
    int ClearedTargets() const { return m_cleared; }
    // Targets cleared on every level of this game.
    int TargetsClearedInGame() const { return m_clearedInGame; }
    const ChainSelection& Selection() const { return m_board.selection; }
    const std::u16string& SelectedDigits() const { return m_selectedDigits; }
    const std::array<std::u16string, kEquationLines>& EquationLines() const { return m_equations; }
    const std::u16string& LifeChange() const { return m_lifeChange; }
    const std::u16string& Message() const { return m_message; }
    int PendingLife() const { return m_pendingLife; }
    bool IsRunning() const { return m_life > 0 && m_level < kLevelCount; }
    bool IsOver() const { return m_life <= 0; }
    bool AllLevelsDone() const { return m_level >= kLevelsDone; }
    // While a clear's blocks fall: every block that moved, column by column and from the bottom
    // of each column up, and the blocks whose landing is heard.
    const std::vector<ChainMove>& FallMoves() const { return m_fall; }
    const std::vector<int>& LandingList() const { return m_landing; }

private:
    void FailSelection();
    void ClearSelection();
    void CompleteLevel();
    void NewBoard();
    void RefillBlock(int block);
    void Compact(int column);
    void UnselectAll();
    ChainGameListener& Listener();

    RandomSource& m_random;
    ChainGameListener* m_listener = nullptr;

    ChainBoard m_board;
    int m_level = 0;
    int m_life = -1;
    int m_placed = 0;
    int m_cleared = 0;
    int m_clearedInGame = 0;
    std::u16string m_selectedDigits;
    std::array<std::u16string, kEquationLines> m_equations;
    std::u16string m_lifeChange;
    std::u16string m_message;
    std::array<int, kColumns> m_newBlocks{};

    // A clear in progress: the gain not yet in life, the blocks that came down, and the blocks
    // whose landing is heard.
    int m_pendingLife = 0;
    std::vector<ChainMove> m_fall;
    std::vector<int> m_landing;
    bool m_historyShifted = false;
};

} // namespace tallix::chain
