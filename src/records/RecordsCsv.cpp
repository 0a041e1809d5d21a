// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "records/RecordsCsv.h"

#include <cstdio>
#include <ctime>

namespace tallix::records {

namespace {

std::string Field(const std::string& text)
{
    // Text without a comma, quote or line break goes out as it is; otherwise it is wrapped in
    // quotes with each quote doubled, so a"b becomes "a""b".
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string Number(std::int64_t value)
{
    return std::to_string(value);
}

std::string Percent(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

void AppendRow(std::string& out, const std::vector<std::string>& fields)
{
    // Each field is joined by commas after passing through Field, and every row, the header
    // included, ends with CR LF.
    for (std::size_t i = 0; i < fields.size(); ++i)
        out += (i ? "," : "") + Field(fields[i]);
    out += "\r\n";
}

std::string Verdict(const ItemRow& item, Mode mode)
{
    // A card hand counts as given up or wrong, a drill exercise as shown or wrong.
    if (mode == Mode::Cards)
        return item.hand.gaveUp ? "放弃" : "错";
    return item.exercise.shown ? "看答案" : "错";
}

} // namespace

std::string LocalTimeText(Seconds time)
{
    const std::time_t t = static_cast<std::time_t>(time);
    std::tm local{};
    // Converts to the machine's local time zone, so the same record can export with different
    // times on differently set machines.
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

std::string RecordsCsv(const std::vector<SetWithItems>& sets)
{
    // The text starts with the UTF-8 byte order mark.
    std::string out = "\xEF\xBB\xBF";
    // 27 columns: row kind, pupil, mode, start, then set columns up to 目标 at index 19, then 7 item
    // columns from 题目 to 形式 at indices 20 to 26.
    AppendRow(out, {"行",   "学生",   "模式",   "开始时间", "用时(秒)",   "设置", "类型", "题数",   "对",
                    "错",   "看答案", "正确率", "局题数",   "解出",       "提示", "得分", "结果",   "关",
                    "生命", "目标",   "题目",   "正确答案", "最后的答案", "判定", "运算", "运算数", "形式"});
    for (const SetWithItems& entry : sets) {
        const SetRow& s = entry.set;
        const std::vector<std::string> identity = {s.pupil, std::string(ModeWord(s.mode)),
                                                   LocalTimeText(s.started)};
        std::vector<std::string> row = {"组"};
        row.insert(row.end(), identity.begin(), identity.end());
        // The set's 16 values in the header's order, then 7 empty item columns, giving 27 fields
        // with 组 and the identity.
        row.insert(row.end(), {Number(s.durationSeconds),
                               s.settings,
                               std::string(SetKindWord(s.kind)),
                               Number(s.exercises),
                               Number(s.right),
                               Number(s.wrong),
                               Number(s.shown),
                               Percent(s.percent),
                               Number(s.problems),
                               Number(s.solved),
                               Number(s.hints),
                               Number(s.score),
                               s.outcome,
                               Number(s.level),
                               Number(s.life),
                               Number(s.targetsCleared),
                               "",
                               "",
                               "",
                               "",
                               "",
                               "",
                               ""});
        AppendRow(out, row);
        for (const ItemRow& item : entry.items) {
            std::vector<std::string> itemRow = {"题"};
            itemRow.insert(itemRow.end(), identity.begin(), identity.end());
            // Pads the 4 leading fields with 16 empty set columns up to index 20, so the 7 item
            // values land under 题目 to 形式; this count must follow the header.
            itemRow.resize(20);
            if (s.mode == Mode::Cards) {
                std::string cards;
                // The four cards joined by spaces, {3, 8, 8, 1} giving "3 8 8 1", fill the 题目
                // column.
                for (const std::int32_t card : item.hand.cards)
                    cards += (cards.empty() ? "" : " ") + Number(card);
                itemRow.insert(itemRow.end(), {cards, "", "", Verdict(item, s.mode), "", "", ""});
            } else {
                const MissedExercise& e = item.exercise;
                itemRow.insert(itemRow.end(), {e.text, e.expected, e.lastAnswer, Verdict(item, s.mode),
                                               e.operation, e.operands, e.form});
            }
            AppendRow(out, itemRow);
        }
    }
    return out;
}

} // namespace tallix::records
