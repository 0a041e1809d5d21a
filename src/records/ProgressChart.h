// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// What the records screen shows, decided without Qt: the progress chart of a mode (its value axis,
// the dated dots of the latest sets) and the texts of the totals, the sets list and the mistakes
// book. The screen's painter only turns these into pixels.

#include "records/Records.h"

#include <string>
#include <vector>

namespace tallix::records {

// The chart shows at most this many of a mode's latest sets, so that each dot keeps room of its
// own and its date stays readable.
inline constexpr int kChartSets = 20;

struct ChartTick
{
    double value = 0;
    std::string label; // "80%", "120", "5"
};

// A dot of the chart: where it stands as fractions of the plot (x from the left, y from the
// bottom), its value and date.
struct ChartDot
{
    double x = 0;
    double y = 0;
    double value = 0;
    std::string valueLabel; // "85%", "120"
    std::string date;       // YYYY-MM-DD, as the store dates the set
};

// A date under the dots: at the first set of each day, as long as it keeps its distance from the
// date before it.
struct ChartDateLabel
{
    double x = 0;
    std::string label; // "12月14日"
};

struct ProgressChart
{
    std::string valueName; // the value axis's name: "正确率", "得分", "关卡"
    double low = 0;
    double high = 100;
    std::vector<ChartTick> ticks; // from low to high, both included
    std::vector<ChartDot> dots;   // oldest first
    std::vector<ChartDateLabel> dates;
};

// The chart of `points` (a mode's sets, oldest first, as RecordStore::Chart gives them): the
// latest kChartSets of them, evenly spaced. The drills' percent runs 0..100 %; scores and levels
// from 0 (or below, for a negative score) to a round value above the highest.
ProgressChart MakeProgressChart(Mode mode, const std::vector<ChartPoint>& points);

// The least distance, as a fraction of the plot's width, between two dates under the dots.
inline constexpr double kDateLabelGap = 0.16;

// The mode's name as the records screen and the menu write it ("四则混合运算").
std::string ModeTitle(Mode mode);

// The totals of a period as the screen writes them.
struct TotalsTexts
{
    std::string sets;      // "3 组"
    std::string exercises; // "60 题"
    std::string right;     // "92%", "—" without a drill exercise
    std::string time;      // "45 秒", "12 分钟", "1 小时 5 分钟"
};
TotalsTexts DescribeTotals(const Totals& totals);

// A practice time in words, as the totals write it.
std::string PractisedTime(std::int64_t seconds);

// One line of the latest sets.
struct SetTexts
{
    std::string date;   // "12月14日 10:30", local time
    std::string what;   // the mode's name and the settings or outcome: "竖式运算 · 加法 3+3位"
    std::string result; // right/total for drills and the card game, the score, or the level
    std::string time;   // "3分05秒"
};
SetTexts DescribeSet(const SetRow& row);

// One entry of the mistakes book.
struct MistakeTexts
{
    std::string text;  // the exercise as it was listed
    std::string times; // "错 3 次"
    std::string last;  // "12月14日", local date of the last miss
};
MistakeTexts DescribeMistake(const Mistake& mistake);

// "12月14日" for a moment in local time.
std::string LocalDayText(Seconds moment);
// "12月14日" for a store date "2026-12-14"; the text itself when it is not such a date.
std::string DayTextOfDate(const std::string& date);

} // namespace tallix::records
