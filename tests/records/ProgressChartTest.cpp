// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// What the records screen's chart shows, without Qt: the value axis of each kind of mode, where
// the dots stand, which dates are written under them; and the totals' and sets' texts.

#include "records/ProgressChart.h"
#include "support/TestName.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tallix::records {
namespace {

// Tests of MakeProgressChart, PractisedTime, DescribeTotals, DescribeSet and DescribeMistake. A
// table of ChartCase values gives, per mode, the expected axis bounds, tick labels, dot positions
// and dates, and one test checks each chart against it. A dot's x is the middle of its equal slot,
// (i + 0.5) / count. Its y is the value's share of the way from low to high. SetTextsTest sets TZ
// to UTC and restores it afterwards, so formatted times do not depend on the machine's time zone.
struct ChartCase
{
    const char* name;
    Mode mode;
    std::vector<ChartPoint> points;
    double low, high;
    std::vector<std::string> ticks;
    // Both coordinates are fractions from 0 to 1 of the plot area.
    std::vector<std::pair<double, double>> dots; // x, y
    std::vector<std::pair<double, std::string>> dates;
};

std::vector<ChartPoint> DailyPoints(int days)
{
    std::vector<ChartPoint> points;
    for (int day = 1; day <= days; ++day)
        points.push_back({0, "2026-11-" + std::string(day < 10 ? "0" : "") + std::to_string(day), 50});
    return points;
}

std::vector<std::pair<double, double>> Flat(int count, double y)
{
    std::vector<std::pair<double, double>> dots;
    for (int i = 0; i < count; ++i)
        dots.emplace_back((i + 0.5) / count, y);
    return dots;
}

class ProgressChartTable : public ::testing::TestWithParam<ChartCase>
{
};

TEST_P(ProgressChartTable, AxisDotsAndDates)
{
    const ChartCase& c = GetParam();
    const ProgressChart chart = MakeProgressChart(c.mode, c.points);
    EXPECT_DOUBLE_EQ(chart.low, c.low);
    EXPECT_DOUBLE_EQ(chart.high, c.high);
    std::vector<std::string> ticks;
    for (const ChartTick& tick : chart.ticks)
        ticks.push_back(tick.label);
    EXPECT_EQ(ticks, c.ticks);
    ASSERT_EQ(chart.dots.size(), c.dots.size());
    for (std::size_t i = 0; i < c.dots.size(); ++i) {
        EXPECT_NEAR(chart.dots[i].x, c.dots[i].first, 1e-9) << i;
        EXPECT_NEAR(chart.dots[i].y, c.dots[i].second, 1e-9) << i;
    }
    std::vector<std::pair<double, std::string>> dates;
    for (const ChartDateLabel& date : chart.dates)
        dates.emplace_back(date.x, date.label);
    ASSERT_EQ(dates.size(), c.dates.size());
    for (std::size_t i = 0; i < c.dates.size(); ++i) {
        EXPECT_NEAR(dates[i].first, c.dates[i].first, 1e-9) << i;
        EXPECT_EQ(dates[i].second, c.dates[i].second) << i;
    }
}

// In the score case the axis runs from -50 to 150, so -20 sits at (-20 + 50) / 200 = 0.15 and 120
// at 0.85. In the crowded case, dates fall on dots 0, 4, 8, 12 and 16, at 0.025, 0.225 and so on
// up to 0.825.
INSTANTIATE_TEST_SUITE_P(
    Modes, ProgressChartTable,
    ::testing::Values(
        // Drills: percent on a fixed 0..100 axis; two sets of one day carry one date.
        ChartCase{"DrillPercent",
                  Mode::Mixed,
                  {{0, "2026-12-01", 50}, {0, "2026-12-01", 75}, {0, "2026-12-02", 100}},
                  0,
                  100,
                  {"0%", "20%", "40%", "60%", "80%", "100%"},
                  {{1 / 6.0, 0.5}, {3 / 6.0, 0.75}, {5 / 6.0, 1.0}},
                  {{1 / 6.0, "12月1日"}, {5 / 6.0, "12月2日"}}},
        // Scores: from a round value below a negative score to one above the highest.
        ChartCase{"NegativeAndHighScores",
                  Mode::Cards,
                  {{0, "2026-12-01", -20}, {0, "2026-12-03", 35}, {0, "2026-12-05", 120}},
                  -50,
                  150,
                  {"-50", "0", "50", "100", "150"},
                  {{1 / 6.0, 0.15}, {3 / 6.0, 0.425}, {5 / 6.0, 0.85}},
                  {{1 / 6.0, "12月1日"}, {3 / 6.0, "12月3日"}, {5 / 6.0, "12月5日"}}},
        // The chain's levels in whole steps, at least up to 5.
        ChartCase{"ChainLevel",
                  Mode::Chain,
                  {{0, "2026-01-09", 3}},
                  0,
                  5,
                  {"0", "1", "2", "3", "4", "5"},
                  {{0.5, 0.6}},
                  {{0.5, "1月9日"}}},
        // Nothing played yet: an axis all the same, and no dot.
        ChartCase{"EmptyGame", Mode::Blocks, {}, 0, 10, {"0", "2", "4", "6", "8", "10"}, {}, {}},
        // A new day every set: a date only every fourth dot, so that none runs into the next.
        ChartCase{"CrowdedDates",
                  Mode::Vertical,
                  DailyPoints(20),
                  0,
                  100,
                  {"0%", "20%", "40%", "60%", "80%", "100%"},
                  Flat(20, 0.5),
                  {{0.025, "11月1日"},
                   {0.225, "11月5日"},
                   {0.425, "11月9日"},
                   {0.625, "11月13日"},
                   {0.825, "11月17日"}}}),
    [](const ::testing::TestParamInfo<ChartCase>& tested) { return test::TestName(tested.param.name); });

TEST(ProgressChart, ShowsOnlyTheLatestSets)
{
    // The 25 points have values 0 to 24, and the oldest are dropped. The first kept dot is the
    // sixth point (value 5) and the last is the newest.
    std::vector<ChartPoint> points = DailyPoints(25);
    for (std::size_t i = 0; i < points.size(); ++i)
        points[i].value = static_cast<double>(i);
    const ProgressChart chart = MakeProgressChart(Mode::Mixed, points);
    ASSERT_EQ(chart.dots.size(), static_cast<std::size_t>(kChartSets));
    EXPECT_EQ(chart.dots.front().date, "2026-11-06");
    // In a drill mode the value label is the raw value followed by a percent sign.
    EXPECT_EQ(chart.dots.front().valueLabel, "5%");
    EXPECT_EQ(chart.dots.back().valueLabel, "24%");
}

TEST(ProgressChart, PractisedTimeInWords)
{
    // Negative times show as 0 秒. Under a minute the text is in seconds, and under an hour in
    // whole minutes, so 3599 gives 59. After that it uses hours, with minutes added only when they
    // are not zero, and 90000 stays at 25 小时.
    const std::pair<std::int64_t, const char*> cases[] = {
        {-5, "0 秒"},      {0, "0 秒"},      {59, "59 秒"},           {60, "1 分钟"},
        {3599, "59 分钟"}, {3600, "1 小时"}, {3900, "1 小时 5 分钟"}, {90000, "25 小时"},
    };
    for (const auto& [seconds, words] : cases)
        EXPECT_EQ(PractisedTime(seconds), words) << seconds;
}

TEST(ProgressChart, TotalsTexts)
{
    // 91.7 is shown rounded as 92%, and 1500 seconds reads as 25 分钟.
    const TotalsTexts some = DescribeTotals({3, 60, 55, 91.7, 1500});
    EXPECT_EQ(some.sets, "3 组");
    EXPECT_EQ(some.exercises, "60 题");
    EXPECT_EQ(some.right, "92%");
    EXPECT_EQ(some.time, "25 分钟");
    // Only games played: no drill exercise to give a percent of.
    EXPECT_EQ(DescribeTotals({2, 0, 0, 0, 300}).right, "—");
}

class SetTextsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char* zone = std::getenv("TZ");
        // SetUp remembers whether TZ was set at all, so TearDown can unset it instead of leaving
        // it set to an empty value.
        m_zone = zone != nullptr ? std::optional<std::string>(zone) : std::nullopt;
        setenv("TZ", "UTC", 1);
        // tzset makes the C library read TZ again for local time conversions.
        tzset();
    }
    void TearDown() override
    {
        if (m_zone)
            setenv("TZ", m_zone->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    std::optional<std::string> m_zone;
};

TEST_F(SetTextsTest, EachModeSaysWhatItDidAndHowItWent)
{
    constexpr Seconds kMoment = 1797241800; // 2026-12-14 09:50 UTC
    SetRow drill;
    drill.mode = Mode::Vertical;
    drill.started = kMoment;
    drill.durationSeconds = 125;
    drill.settings = "乘法 2×2位";
    drill.exercises = 10;
    drill.right = 7;
    // The replay and abandoned rows copy the drill row and change only kind, mode or duration, so
    // any difference in their texts comes from those fields.
    SetRow replay = drill;
    replay.mode = Mode::Mixed;
    replay.kind = SetKind::Replay;
    replay.durationSeconds = 42;
    SetRow left = drill;
    left.kind = SetKind::Abandoned;
    SetRow cards;
    cards.mode = Mode::Cards;
    cards.started = kMoment;
    cards.problems = 10;
    cards.solved = 8;
    cards.score = 120;
    SetRow chain;
    chain.mode = Mode::Chain;
    chain.started = kMoment;
    chain.level = 9;
    chain.outcome = "all levels";
    SetRow blocks;
    blocks.mode = Mode::Blocks;
    blocks.started = kMoment;
    blocks.score = 340;
    blocks.outcome = "lost";

    // 125 seconds reads as 2分05秒, with the seconds zero-padded. Rows without a duration show 0秒.
    const std::pair<SetRow, SetTexts> cases[] = {
        {drill, {"12月14日 09:50", "竖式运算 · 乘法 2×2位", "7/10", "2分05秒"}},
        {replay, {"12月14日 09:50", "四则混合运算 · 错题再练", "7/10", "42秒"}},
        {left, {"12月14日 09:50", "竖式运算（没做完） · 乘法 2×2位", "7/10", "2分05秒"}},
        {cards, {"12月14日 09:50", "巧算24点 · 120 分", "8/10", "0秒"}},
        {chain, {"12月14日 09:50", "乘法接龙 · 全部通关", "第 9 关", "0秒"}},
        {blocks, {"12月14日 09:50", "等式消除 · 未完成", "340 分", "0秒"}},
    };
    for (const auto& [row, texts] : cases) {
        const SetTexts made = DescribeSet(row);
        EXPECT_EQ(made.date, texts.date);
        EXPECT_EQ(made.what, texts.what);
        EXPECT_EQ(made.result, texts.result);
        EXPECT_EQ(made.time, texts.time);
    }
    Mistake mistake;
    mistake.text = "845 ÷ 5 = ?";
    mistake.timesMissed = 3;
    mistake.lastMissed = kMoment;
    const MistakeTexts entry = DescribeMistake(mistake);
    // lastMissed is the same moment as the sets, but only the date is shown, without the time.
    EXPECT_EQ(entry.times, "错 3 次");
    EXPECT_EQ(entry.last, "12月14日");
}

} // namespace
} // namespace tallix::records
