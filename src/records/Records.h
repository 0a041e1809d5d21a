// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// What the modes report when a set, round or game ends, and what the records screen reads back.
// Plain values: the drills and games fill them without knowing how or where they are kept.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallix::records {

enum class Mode
{
    Cards,
    Blocks,
    Chain,
    Mixed,
    Vertical,
};

// The word the tool and the export use for a mode ("cards", "blocks", "chain", "mixed", "vertical").
std::string_view ModeWord(Mode mode);
std::optional<Mode> ModeFromWord(std::string_view word);

// How a drill set ended: played through, a replay of the mistakes book, or left before its end.
enum class SetKind
{
    Normal,
    Replay,
    Abandoned,
};

std::string_view SetKindWord(SetKind kind); // "normal", "错题", "abandoned"
std::optional<SetKind> SetKindFromWord(std::string_view word);

// Seconds since the epoch.
using Seconds = std::int64_t;

// One exercise of a drill set judged wrong or shown, with what replays it exactly.
struct MissedExercise
{
    std::string text;       // as the list shows it, "845 ÷ 5 = ?"
    std::string expected;   // the expected answer
    std::string lastAnswer; // the pupil's last answer, empty when none was given
    bool shown = false;     // the answer was shown rather than given wrongly
    // The vertical drill's operation ("+", "-", "×", "÷", or "chain") and operands, space-separated.
    std::string operation;
    std::string operands;
    // The mixed drill's form of the exercise: "result" or "equation".
    std::string form;

    bool operator==(const MissedExercise&) const = default;
};

struct DrillSetRecord
{
    Mode mode = Mode::Mixed; // Mixed or Vertical
    std::string pupil;       // empty: the chosen pupil when the set is written
    Seconds started = 0;
    std::int32_t durationSeconds = 0;
    std::string settings; // in words, "两步 · 两位数 · 一位小数 · 加减乘除"
    std::int32_t exercises = 0;
    std::int32_t right = 0;
    std::int32_t wrong = 0;
    std::int32_t shown = 0;
    double percent = 0;
    SetKind kind = SetKind::Normal;
    std::vector<MissedExercise> missed;
    // Texts of the exercises answered right; an exercise of the mistakes book leaves it by these.
    std::vector<std::string> answeredRight;
};

// A hand of the card game claimed wrongly or given up.
struct MissedHand
{
    std::array<std::int32_t, 4> cards{};
    bool gaveUp = false;

    bool operator==(const MissedHand&) const = default;
};

struct CardRoundRecord
{
    std::string pupil;
    Seconds started = 0;
    std::int32_t durationSeconds = 0;
    std::int32_t problems = 0;
    std::int32_t solved = 0;
    std::int32_t hints = 0;
    std::int32_t score = 0;
    std::vector<MissedHand> missedHands;
    // Left before its last problem: `problems` counts those answered. Listed and its time
    // counted, but kept out of the chart and the totals, as a drill set left half way.
    bool unfinished = false;
};

struct BlockGameRecord
{
    std::string pupil;
    Seconds started = 0;
    std::int32_t durationSeconds = 0;
    bool won = false;
    std::int32_t score = 0;
};

struct ChainGameRecord
{
    std::string pupil;
    Seconds started = 0;
    std::int32_t durationSeconds = 0;
    bool allLevels = false; // every level cleared, rather than game over
    std::int32_t level = 0;
    std::int32_t life = 0;
    std::int32_t targetsCleared = 0;
    // Left while still running: listed and its time counted, but kept out of the chart and the
    // totals, as a drill set left half way.
    bool unfinished = false;
};

// One row of the sets table as the screen and the tool list it. Fields a mode does not have are 0.
struct SetRow
{
    std::int64_t id = 0;
    std::string pupil;
    Mode mode = Mode::Mixed;
    Seconds started = 0;
    std::int32_t durationSeconds = 0;
    std::string settings;
    SetKind kind = SetKind::Normal;
    std::int32_t exercises = 0, right = 0, wrong = 0, shown = 0;
    double percent = 0;
    std::int32_t problems = 0, solved = 0, hints = 0, score = 0;
    std::string outcome; // games: "won", "lost", "game over", "all levels"; drills: empty
    std::int32_t level = 0, life = 0, targetsCleared = 0;
};

// What a drill set's wrong or shown exercise and a card round's missed hand leave as rows.
struct ItemRow
{
    std::int64_t setId = 0;
    MissedExercise exercise; // drills
    MissedHand hand;         // cards
};

// A point of the progress chart: the drills' percent, the card and block games' score, the chain's
// level reached.
struct ChartPoint
{
    Seconds started = 0;
    std::string date; // local date, YYYY-MM-DD
    double value = 0;
};

struct Totals
{
    std::int32_t sets = 0; // finished sets, rounds and games; abandoned sets are not among them
    std::int32_t exercises = 0;
    std::int32_t right = 0;
    double rightPercent = 0;           // of the finished drill sets' exercises
    std::int64_t secondsPractised = 0; // abandoned sets included: that time was practised
};

// An exercise in the mistakes book.
struct Mistake
{
    Mode mode = Mode::Mixed;
    std::string text;
    std::string expected;
    std::string operation, operands, form;
    std::int32_t timesMissed = 0;
    Seconds firstMissed = 0;
    Seconds lastMissed = 0;
};

struct Pupil
{
    std::int64_t id = 0;
    std::string name;
};

inline constexpr std::string_view kDefaultPupil = "我";

// A pupil's name: 1 to 12 characters, each a Chinese character, an ASCII letter or a digit.
bool IsValidPupilName(std::string_view name);

} // namespace tallix::records
