// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// One record of each kind with the set row and missed items it must leave, for every store that
// keeps them: the local file and the classroom server.

#include "records/RecordStore.h"

#include "RecordsTestSupport.h"

#include <functional>
#include <tuple>

namespace tallix::records::test {

// Every field of a set row but its id, to compare rows whole.
inline auto Fields(const SetRow& s)
{
    // A SetRow field left out of this tuple is never compared by the kind cases. The id is left
    // out because the store assigns it, so expected rows can carry 0 there.
    return std::make_tuple(s.pupil, s.mode, s.started, s.durationSeconds, s.settings, s.kind, s.exercises,
                           s.right, s.wrong, s.shown, s.percent, s.problems, s.solved, s.hints, s.score,
                           s.outcome, s.level, s.life, s.targetsCleared);
}

// One case writes one record through RecordStore::Record and names the single set row and the
// items that reading back must give. Drill cases fill expectedExercises, card cases fill
// expectedHands, and the other list stays empty.
struct KindCase
{
    const char* name;
    // The record is captured by copy, so the case can be run after KindCases has returned.
    std::function<void(RecordStore&)> record;
    SetRow expected;
    std::vector<MissedExercise> expectedExercises;
    std::vector<MissedHand> expectedHands;
};

// Operation and operands are filled and form is cleared, so the vertical case checks that these
// fields come back as written.
inline MissedExercise VerticalMiss()
{
    MissedExercise e = Missed("845 ÷ 5 = ?", "169", "", true);
    e.operation = "÷";
    e.operands = "845 5";
    e.form.clear();
    return e;
}

inline std::vector<KindCase> KindCases()
{
    // There is one missed exercise and one right one. shown is forced to 0 so the expected row
    // pins that column too.
    DrillSetRecord mixed = MixedSet(Day(0), {Missed("( 3 + 3 ) ÷ 2 - 2 = ?", "1", "2")}, {"1 + 1 = ?"});
    mixed.shown = 0;
    // The fields are set one by one. 9 right of 10 with 1 shown gives the stored percent of 90,
    // and wrong stays at its default.
    DrillSetRecord vertical;
    vertical.mode = Mode::Vertical;
    vertical.started = Day(1);
    vertical.durationSeconds = 300;
    vertical.settings = "除法 · 三位数除以一位数";
    vertical.exercises = 10;
    vertical.right = 9;
    vertical.shown = 1;
    vertical.percent = 90;
    vertical.kind = SetKind::Replay;
    vertical.missed = {VerticalMiss()};
    // The set holds one right exercise and no missed ones, so no items are expected back. The
    // exercises count is taken from the record, not counted from items.
    DrillSetRecord abandoned = MixedSet(Day(2), {}, {"2 × 3 = ?"});
    abandoned.kind = SetKind::Abandoned;
    abandoned.exercises = 10; // only one of ten was done

    // The fields are positional: pupil, start, 240 s, 6 problems, 4 solved, 1 hint, score 38, then
    // the missed hands. The empty pupil is expected back as 我.
    CardRoundRecord cards{"", Day(3), 240, 6, 4, 1, 38, {{{3, 8, 8, 3}, false}, {{1, 1, 1, 1}, true}}};
    // The won flag comes back as the outcome "won", and 1250 lands in the score column.
    BlockGameRecord blocks{"", Day(4), 600, true, 1250};
    // A false flag comes back as "game over", followed by level 7, life 0 and 31 targets.
    ChainGameRecord chain{"", Day(5), 900, false, 7, 0, 31};
    // Games left on their way: kept as abandoned, a chain game without an outcome.
    CardRoundRecord leftCards{"", Day(6), 95, 2, 1, 0, 93, {{{3, 3, 8, 8}, false}}, true};
    // The trailing true marks the game as left. Its row keeps level, life and targets but gets an
    // empty outcome.
    ChainGameRecord leftChain{"", Day(7), 410, false, 3, 150, 2, true};

    // Only the drill columns are copied. The game columns stay zero and the outcome stays empty,
    // and every drill record is expected under the pupil 我.
    auto drillRow = [](const DrillSetRecord& r) {
        SetRow row;
        row.pupil = "我";
        row.mode = r.mode;
        row.started = r.started;
        row.durationSeconds = r.durationSeconds;
        row.settings = r.settings;
        row.kind = r.kind;
        row.exercises = r.exercises;
        row.right = r.right;
        row.wrong = r.wrong;
        row.shown = r.shown;
        row.percent = r.percent;
        return row;
    };
    // The values follow the SetRow order that Fields reads: id, pupil, mode, started, duration,
    // settings, kind, exercises, right, wrong, shown, percent, problems, solved, hints, score,
    // outcome, level, life, targets.
    SetRow cardsRow{
        0, "我", Mode::Cards, cards.started, 240, "", SetKind::Normal, 0, 0, 0, 0, 0, 6, 4, 1, 38, "", 0,
        0, 0};
    SetRow blocksRow{0,
                     "我",
                     Mode::Blocks,
                     blocks.started,
                     600,
                     "",
                     SetKind::Normal,
                     0,
                     0,
                     0,
                     0,
                     0,
                     0,
                     0,
                     0,
                     1250,
                     "won",
                     0,
                     0,
                     0};
    SetRow chainRow{
        0, "我", Mode::Chain, chain.started, 900, "", SetKind::Normal, 0, 0, 0, 0, 0, 0, 0, 0, 0, "game over",
        7, 0,    31};
    // Each left game starts from its finished row, and only the columns that differ are changed.
    SetRow leftCardsRow = cardsRow;
    leftCardsRow.started = leftCards.started;
    leftCardsRow.durationSeconds = 95;
    leftCardsRow.kind = SetKind::Abandoned;
    leftCardsRow.problems = 2;
    leftCardsRow.solved = 1;
    leftCardsRow.hints = 0;
    leftCardsRow.score = 93;
    SetRow leftChainRow = chainRow;
    leftChainRow.started = leftChain.started;
    leftChainRow.durationSeconds = 410;
    leftChainRow.kind = SetKind::Abandoned;
    // The record's false flag would give "game over" for a finished game, but a left one keeps no
    // outcome.
    leftChainRow.outcome = "";
    leftChainRow.level = 3;
    leftChainRow.life = 150;
    leftChainRow.targetsCleared = 2;
    // Card cases expect their record's missedHands back as items, drill cases their missed
    // exercises. The abandoned set expects none.
    return {
        {"mixed drill set", [=](RecordStore& s) { s.Record(mixed); }, drillRow(mixed), mixed.missed, {}},
        {"vertical replay set",
         [=](RecordStore& s) { s.Record(vertical); },
         drillRow(vertical),
         vertical.missed,
         {}},
        {"abandoned set", [=](RecordStore& s) { s.Record(abandoned); }, drillRow(abandoned), {}, {}},
        {"card round", [=](RecordStore& s) { s.Record(cards); }, cardsRow, {}, cards.missedHands},
        {"block game", [=](RecordStore& s) { s.Record(blocks); }, blocksRow, {}, {}},
        {"chain game", [=](RecordStore& s) { s.Record(chain); }, chainRow, {}, {}},
        {"card round left half way",
         [=](RecordStore& s) { s.Record(leftCards); },
         leftCardsRow,
         {},
         leftCards.missedHands},
        {"chain game left on its way", [=](RecordStore& s) { s.Record(leftChain); }, leftChainRow, {}, {}},
    };
}

} // namespace tallix::records::test
