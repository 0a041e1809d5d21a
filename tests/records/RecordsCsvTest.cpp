// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "records/RecordsCsv.h"
#include "records/SqliteRecordStore.h"

#include "RecordsTestSupport.h"

#include <gtest/gtest.h>

#include <optional>

using namespace tallix::records;
using namespace tallix::records::test;

namespace {

using CsvTable = std::vector<std::vector<std::string>>;

// RFC 4180 read strictly: CRLF after every record, a quote only around a whole field, a quote
// inside doubled, nothing after a closing quote but a comma or the line end, every record as long
// as the header. Nothing when the text breaks any of these.
std::optional<CsvTable> ParseStrictCsv(std::string_view text)
{
    CsvTable table;
    std::vector<std::string> record;
    std::string field;
    std::size_t i = 0;
    while (i < text.size()) {
        field.clear();
        // A quoted field runs to the next single quote. A doubled quote adds one quote, and CR, LF
        // and commas inside the quotes are kept.
        if (text[i] == '"') {
            for (++i;; ++i) {
                if (i >= text.size())
                    return std::nullopt;
                if (text[i] == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        field += '"';
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += text[i];
            }
        } else {
            // An unquoted field ends at a comma, CR or LF, and any quote inside it makes the text
            // invalid.
            while (i < text.size() && text[i] != ',' && text[i] != '\r' && text[i] != '\n') {
                if (text[i] == '"')
                    return std::nullopt;
                field += text[i++];
            }
        }
        record.push_back(field);
        // A comma always starts another field, so "a,\r\n" gives the two fields "a" and "".
        if (i < text.size() && text[i] == ',') {
            ++i;
            continue;
        }
        // Anything but CRLF here fails: a bare LF, text after a closing quote, or a last record
        // without its line end.
        if (text.substr(i, 2) != "\r\n")
            return std::nullopt;
        i += 2;
        // The first record is the header, and every later record must have the same number of
        // fields.
        if (!table.empty() && record.size() != table[0].size())
            return std::nullopt;
        table.push_back(std::move(record));
        record.clear();
    }
    // Empty text gives an empty table, not nullopt.
    return table;
}

TEST(StrictCsvParser, RefusesWhatRfc4180Refuses)
{
    // The valid sample holds a doubled quote and a CRLF inside a quoted field. The refused ones
    // are, in order: a bare LF, no line end, a quote in an unquoted field, text after a closing
    // quote, an unclosed quote, and a short record.
    EXPECT_TRUE(ParseStrictCsv("a,\"b\"\"c\"\r\n1,\"x\r\ny\"\r\n"));
    for (const char* bad : {"a,b\n", "a,b", "a\"b\r\n", "\"a\"b\r\n", "\"a\r\n", "a,b\r\n1\r\n"})
        EXPECT_FALSE(ParseStrictCsv(bad)) << bad;
}

TEST(RecordsCsv, ReadsBackWithChineseAndSpecialCharactersIntact)
{
    TempFolder folder;
    SqliteRecordStore store(folder.File());
    // The answers hold a comma, quotes and a CRLF, and the settings hold a comma and quotes, so
    // escaping is tested in both kinds of row.
    DrillSetRecord set = MixedSet(
        Day(0), {Missed("1,5 + \"2\" = ?", "3.5", "答案\r\n换行"), Missed("7 × 8 = ?", "56", "", true)},
        {"1 + 1 = ?"});
    set.settings = "两步 · 两位数, \"一位小数\" · 加减乘除";
    store.Record(set);
    store.Record(CardRoundRecord{"", Day(1), 240, 6, 4, 1, 38, {{{3, 8, 8, 3}, true}}});
    // This set belongs to another pupil and must not appear in the export of 我.
    store.Record(MixedSet(Day(2), {}, {}, "另一人"));

    const std::string csv = store.ExportCsv("我");
    ASSERT_TRUE(csv.starts_with("\xEF\xBB\xBF"));
    // The first three bytes are the UTF-8 byte order mark, so parsing starts after them.
    const auto table = ParseStrictCsv(std::string_view(csv).substr(3));
    ASSERT_TRUE(table);
    ASSERT_EQ(table->size(), 6u); // the header, the drill set and its two exercises, the round and its hand
    const auto& header = (*table)[0];
    auto column = [&](const char* name) {
        return static_cast<std::size_t>(std::find(header.begin(), header.end(), name) - header.begin());
    };
    const auto& setRow = (*table)[1];
    EXPECT_EQ(setRow[column("行")], "组");
    EXPECT_EQ(setRow[column("学生")], "我");
    EXPECT_EQ(setRow[column("模式")], "mixed");
    EXPECT_EQ(setRow[column("设置")], set.settings);
    // One right out of three exercises (two missed, one right) gives 33.3 with one decimal.
    EXPECT_EQ(setRow[column("正确率")], "33.3");
    const auto& wrongRow = (*table)[2];
    EXPECT_EQ(wrongRow[column("行")], "题");
    // Item rows repeat the start time of their set, which ties each row to its set.
    EXPECT_EQ(wrongRow[column("开始时间")], setRow[column("开始时间")]);
    EXPECT_EQ(wrongRow[column("题目")], set.missed[0].text);
    EXPECT_EQ(wrongRow[column("正确答案")], "3.5");
    EXPECT_EQ(wrongRow[column("最后的答案")], "答案\r\n换行");
    EXPECT_EQ(wrongRow[column("判定")], "错");
    EXPECT_EQ((*table)[3][column("判定")], "看答案");
    EXPECT_EQ((*table)[4][column("得分")], "38");
    EXPECT_EQ((*table)[5][column("题目")], "3 8 8 3");
    // The hand recorded with a true flag reads back as 放弃.
    EXPECT_EQ((*table)[5][column("判定")], "放弃");
}

} // namespace
