// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "records/ProgressChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace tallix::records {

namespace {

// Only Mixed and Vertical are drills. They are charted as a percentage of right answers on a fixed
// 0–100 scale.
bool IsDrill(Mode mode)
{
    return mode == Mode::Mixed || mode == Mode::Vertical;
}

std::string Number(double value)
{
    // Rounds half away from zero: 66.5 gives "67" and -2.5 gives "-3".
    return std::to_string(static_cast<long long>(std::llround(value)));
}

// A round step (1, 2 or 5 times a power of ten, never below 1) that cuts `range` into about
// `parts` intervals.
double RoundStep(double range, int parts)
{
    // For a range of 90 in 5 parts, raw is 18 and the power is 10; 10 is too small, so the step is
    // 20. For a range of 37, raw 7.4 outgrows 1, 2 and 5, so the step is 10. Raw is at least 1, so
    // a zero range gives a step of 1.
    const double raw = std::max(range / parts, 1.0);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 5.0}) {
        // The tiny tolerance lets a raw value that rounding lifted just above a factor still take
        // that factor.
        if (factor * power >= raw - 1e-9)
            return factor * power;
    }
    return 10.0 * power;
}

std::string DayText(int month, int day)
{
    return std::to_string(month) + "月" + std::to_string(day) + "日";
}

std::tm LocalTime(Seconds moment)
{
    const std::time_t time = static_cast<std::time_t>(moment);
    std::tm local{};
    localtime_r(&time, &local);
    return local;
}

} // namespace

std::string ModeTitle(Mode mode)
{
    switch (mode) {
    case Mode::Cards:
        return "巧算24点";
    case Mode::Blocks:
        return "等式消除";
    case Mode::Chain:
        return "乘法接龙";
    case Mode::Mixed:
        return "四则混合运算";
    case Mode::Vertical:
        return "竖式运算";
    }
    // Reached only for a value outside the listed modes; it gives an empty title.
    return {};
}

ProgressChart MakeProgressChart(Mode mode, const std::vector<ChartPoint>& points)
{
    ProgressChart chart;
    // Only the last kChartSets points are charted; fewer points are all shown.
    const std::size_t first = points.size() > static_cast<std::size_t>(kChartSets)
                                  ? points.size() - static_cast<std::size_t>(kChartSets)
                                  : 0;
    const std::vector<ChartPoint> shown(points.begin() + static_cast<std::ptrdiff_t>(first), points.end());

    // Drills use a step of 20, giving ticks at 0, 20, 40, 60, 80 and 100.
    double step = 20;
    if (IsDrill(mode)) {
        chart.valueName = "正确率";
        chart.low = 0;
        chart.high = 100;
    } else {
        chart.valueName = mode == Mode::Chain ? "关卡" : "得分";
        // Starting lowest at 0 keeps zero on the scale; a negative value pushes the low end below
        // it.
        double lowest = 0;
        // An empty chart or one of small values still gets a readable scale.
        double highest = mode == Mode::Chain ? 5 : 10;
        for (const ChartPoint& point : shown) {
            lowest = std::min(lowest, point.value);
            highest = std::max(highest, point.value);
        }
        // For Chain with values up to 13, the range 13 gives raw 2.6 and a step of 5, so low is 0
        // and high is 15.
        step = RoundStep(highest - lowest, 5);
        chart.low = std::floor(lowest / step) * step;
        chart.high = std::ceil(highest / step) * step;
    }
    const std::string unit = IsDrill(mode) ? "%" : "";
    // The extra half step keeps the last tick from being lost to floating-point error; the Chain
    // example gives ticks at 0, 5, 10 and 15.
    for (double value = chart.low; value <= chart.high + step / 2; value += step)
        chart.ticks.push_back({value, Number(value) + unit});

    const double span = chart.high - chart.low;
    std::string lastDate;
    double lastLabelX = -1;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const ChartPoint& point = shown[i];
        ChartDot dot;
        // Dots sit at the centres of equal slots; 4 points give 0.125, 0.375, 0.625 and 0.875.
        dot.x = (static_cast<double>(i) + 0.5) / static_cast<double>(shown.size());
        // Values outside the scale are clamped to its edges, and a zero span puts every dot at the
        // bottom.
        dot.y = span > 0 ? std::clamp((point.value - chart.low) / span, 0.0, 1.0) : 0.0;
        dot.value = point.value;
        dot.valueLabel = Number(point.value) + unit;
        dot.date = point.date;
        // A date is labelled only where it changes and the dot is at least kDateLabelGap from the
        // last label. lastDate advances even when a label is skipped, so a crowded-out date gets
        // no label later in its run.
        if (point.date != lastDate && (lastLabelX < 0 || dot.x - lastLabelX >= kDateLabelGap)) {
            chart.dates.push_back({dot.x, DayTextOfDate(point.date)});
            lastLabelX = dot.x;
        }
        lastDate = point.date;
        chart.dots.push_back(std::move(dot));
    }
    return chart;
}

std::string PractisedTime(std::int64_t seconds)
{
    // Negative values count as 0. For example, 3725 seconds is 62 minutes, shown as 1 hour and 2
    // minutes; whole hours drop the minutes part.
    seconds = std::max<std::int64_t>(seconds, 0);
    if (seconds < 60)
        return std::to_string(seconds) + " 秒";
    const std::int64_t minutes = seconds / 60;
    if (minutes < 60)
        return std::to_string(minutes) + " 分钟";
    const std::int64_t rest = minutes % 60;
    return std::to_string(minutes / 60) + " 小时" + (rest > 0 ? " " + std::to_string(rest) + " 分钟" : "");
}

TotalsTexts DescribeTotals(const Totals& totals)
{
    TotalsTexts texts;
    texts.sets = std::to_string(totals.sets) + " 组";
    texts.exercises = std::to_string(totals.exercises) + " 题";
    // With no exercises there is no percentage, so a dash is shown instead.
    texts.right = totals.exercises > 0 ? Number(totals.rightPercent) + "%" : "—";
    texts.time = PractisedTime(totals.secondsPractised);
    return texts;
}

SetTexts DescribeSet(const SetRow& row)
{
    SetTexts texts;
    const std::tm local = LocalTime(row.started);
    char clock[8];
    // The modulo keeps each field to two digits, so "HH:MM" and its terminator fit clock.
    std::snprintf(clock, sizeof clock, "%02d:%02d", local.tm_hour % 24, local.tm_min % 60);
    texts.date = DayText(local.tm_mon + 1, local.tm_mday) + " " + clock;

    texts.what = ModeTitle(row.mode);
    std::string detail;
    switch (row.mode) {
    case Mode::Mixed:
    case Mode::Vertical:
        // A replay set shows its replay label in place of the settings.
        detail = row.kind == SetKind::Replay ? "错题再练" : row.settings;
        texts.result = std::to_string(row.right) + "/" + std::to_string(row.exercises);
        break;
    case Mode::Cards:
        texts.result = std::to_string(row.solved) + "/" + std::to_string(row.problems);
        detail = std::to_string(row.score) + " 分";
        break;
    case Mode::Blocks:
        texts.result = std::to_string(row.score) + " 分";
        detail = row.outcome == "won" ? "完成" : "未完成";
        break;
    case Mode::Chain:
        texts.result = "第 " + std::to_string(row.level) + " 关";
        detail = row.outcome == "all levels" ? "全部通关" : "";
        break;
    }
    // Said before the settings, which a narrow list may cut short.
    if (row.kind == SetKind::Abandoned)
        texts.what += "（没做完）";
    if (!detail.empty())
        texts.what += " · " + detail;

    // A negative duration counts as 0; 125 seconds gives 2 minutes and "05" seconds.
    const std::int32_t seconds = std::max(row.durationSeconds, 0);
    char duration[32];
    if (seconds < 60)
        std::snprintf(duration, sizeof duration, "%d秒", seconds);
    else
        std::snprintf(duration, sizeof duration, "%d分%02d秒", seconds / 60, seconds % 60);
    texts.time = duration;
    return texts;
}

MistakeTexts DescribeMistake(const Mistake& mistake)
{
    return {mistake.text, "错 " + std::to_string(mistake.timesMissed) + " 次",
            LocalDayText(mistake.lastMissed)};
}

std::string LocalDayText(Seconds moment)
{
    const std::tm local = LocalTime(moment);
    return DayText(local.tm_mon + 1, local.tm_mday);
}

std::string DayTextOfDate(const std::string& date)
{
    int year = 0, month = 0, day = 0;
    char end = 0;
    // Accepts only a ten-character year-month-day text whose month is 1–12 and day 1–31. The
    // trailing %c must not match, so exactly three fields are read; anything else is returned
    // unchanged.
    if (date.size() != 10 || std::sscanf(date.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &end) != 3 ||
        month < 1 || month > 12 || day < 1 || day > 31)
        return date;
    return DayText(month, day);
}

} // namespace tallix::records
