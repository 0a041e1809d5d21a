// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// Records what the block game asks of its screen as short event texts, in order, so tests can
// compare whole sequences: "sound:select", "changed:board,statistics,upper", "pause:300",
// "win:500", "message", "confirm".

#include "games/blocks/BlockGame.h"

#include <string>
#include <utility>
#include <vector>

using namespace tallix::blocks;

namespace tallix::test {

// The changes of a set by short names, in a fixed order.
inline std::string ChangeNames(BlockChanges changes)
{
    // The table order fixes the order of the names in the output, so a test can expect
    // "board,statistics,upper,lower" whatever order the game built the set in. A change missing
    // from the table is dropped silently.
    const std::pair<BlockChange, const char*> names[] = {
        {BlockChange::Board, "board"},           {BlockChange::Statistics, "statistics"},
        {BlockChange::DigitCounts, "digits"},    {BlockChange::SymbolCounts, "symbols"},
        {BlockChange::LastEquation, "last"},     {BlockChange::UpperExpression, "upper"},
        {BlockChange::LowerExpression, "lower"}, {BlockChange::HintText, "hint"},
    };
    std::string text;
    for (const auto& [change, name] : names) {
        // Commas go only between names; an empty set gives an empty text, and the event reads
        // "changed:".
        if (changes.Contains(change))
            text += (text.empty() ? "" : ",") + std::string(name);
    }
    return text;
}

inline const char* SoundName(BlockSound sound)
{
    // The switch has no default; any value outside the five listed sounds falls through to "?".
    switch (sound) {
    case BlockSound::Select:
        return "select";
    case BlockSound::Clear:
        return "clear";
    case BlockSound::Return:
        return "return";
    case BlockSound::Add:
        return "add";
    case BlockSound::Win:
        return "win";
    }
    return "?";
}

// Each override appends exactly one event text. ShowMessage and Confirm also keep their latest
// text and caption, which the next call overwrites.
class RecordingListener : public BlockGameListener
{
public:
    void PlaySound(BlockSound sound) override { events.push_back(std::string("sound:") + SoundName(sound)); }
    void Changed(BlockChanges changes) override { events.push_back("changed:" + ChangeNames(changes)); }
    void Pause(int milliseconds) override { events.push_back("pause:" + std::to_string(milliseconds)); }
    // The request is counted as well as logged; Take clears only the events, not this counter.
    void ScheduleWinSequence(int milliseconds) override
    {
        events.push_back("win:" + std::to_string(milliseconds));
        ++winRequests;
    }
    void ShowMessage(std::u16string_view text, std::u16string_view caption) override
    {
        messageText = text;
        messageCaption = caption;
        events.push_back("message");
    }
    // Returns confirmAnswer, false unless a test sets it, so the game sees a refusal by default.
    bool Confirm(std::u16string_view text, std::u16string_view caption) override
    {
        confirmText = text;
        confirmCaption = caption;
        events.push_back("confirm");
        return confirmAnswer;
    }

    // Swapping hands back every event since the last Take and leaves the list empty. Tests call it
    // after setup to drop the events that loading or selecting produced.
    std::vector<std::string> Take()
    {
        std::vector<std::string> taken;
        taken.swap(events);
        return taken;
    }

    std::vector<std::string> events;
    std::u16string messageText;
    std::u16string messageCaption;
    std::u16string confirmText;
    std::u16string confirmCaption;
    bool confirmAnswer = false;
    int winRequests = 0;
};

// A board text in place order from columns written top to bottom; short columns are padded with
// empty places ('.').
inline std::u16string Columns(std::initializer_list<std::u16string_view> columns)
{
    std::u16string board;
    for (std::u16string_view column : columns) {
        // Each column is cut to kBoardRows and padded with '.', so column c always starts at place
        // c × kBoardRows.
        std::u16string padded(column.substr(0, kBoardRows));
        padded.resize(kBoardRows, u'.');
        board += padded;
    }
    return board;
}

// Checks that the counts, expressions and positions agree with the places; returns a description
// of the first disagreement, or an empty text.
inline std::string ConsistencyFault(const BlockGame& game)
{
    // The kind counts are rebuilt from the places alone. upperAt and lowerAt record which place
    // fills each expression position, with -1 meaning unfilled, so both duplicates and gaps show
    // up.
    BlockKindCounts counts{};
    std::vector<int> upperAt(static_cast<std::size_t>(game.UpperLength()), -1);
    std::vector<int> lowerAt(static_cast<std::size_t>(game.LowerLength()), -1);
    int digits = 0;
    for (int i = 0; i < kBoardPlaces; ++i) {
        const BlockPlace& p = game.Place(i);
        // An empty place must be unselected and hold no position in either expression.
        if (p.block == kNoBlock) {
            if (p.selection != kNotSelected || p.upperPosition != -1 || p.lowerPosition != -1)
                return "empty place " + std::to_string(i) + " is selected";
            continue;
        }
        const int kind = BlockKindIndex(p.block);
        // A negative index means the character is not a known block kind.
        if (kind < 0)
            return "place " + std::to_string(i) + " holds no block kind";
        ++counts[kind];
        if (IsDigitBlock(p.block))
            ++digits;
        const bool inUpper = p.selection == kInUpper;
        const bool inLower = p.selection == kInLower;
        if (!inUpper && !inLower && p.selection != kNotSelected)
            return "bad selection at " + std::to_string(i);
        // A position must be set exactly when the matching selection is, and selection holds one
        // value, so no block can sit in both expressions.
        if (inUpper != (p.upperPosition >= 0) || inLower != (p.lowerPosition >= 0))
            return "position and selection disagree at " + std::to_string(i);
        if (inUpper) {
            // The position must be in range and unused, and the expression text must show this
            // block at that position.
            if (p.upperPosition >= game.UpperLength() || upperAt[p.upperPosition] != -1 ||
                game.UpperText()[p.upperPosition] != p.block)
                return "upper position wrong at " + std::to_string(i);
            upperAt[p.upperPosition] = i;
        }
        if (inLower) {
            if (p.lowerPosition >= game.LowerLength() || lowerAt[p.lowerPosition] != -1 ||
                game.LowerText()[p.lowerPosition] != p.block)
                return "lower position wrong at " + std::to_string(i);
            lowerAt[p.lowerPosition] = i;
        }
    }
    // Any -1 left over is a text character with no block behind it.
    for (int at : upperAt)
        if (at < 0)
            return "upper text longer than its selected blocks";
    for (int at : lowerAt)
        if (at < 0)
            return "lower text longer than its selected blocks";
    if (counts != game.KindCounts())
        return "kind counts differ from the board";
    // Adding blocks leaves the remaining-digit count alone; only an elimination recounts it.
    if (game.DigitsRemaining() > digits || (game.DigitsRemaining() == 0) != (digits == 0))
        return "digits remaining " + std::to_string(game.DigitsRemaining()) + " against " +
               std::to_string(digits);
    // An empty result means every check passed.
    return {};
}

} // namespace tallix::test
