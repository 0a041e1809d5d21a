// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "tool/OptionWords.h"
#include "tool/ToolCommands.h"

#include "records/RecordDatabase.h"
#include "records/RecordsCsv.h"
#include "records/SqliteRecordStore.h"

#include <cstdio>
#include <ctime>
#include <iostream>
#include <optional>
#include <string>

using namespace tallix::records;

namespace tallix::tool {

namespace {

// Handed to the OptionReader, which prints it on err together with each unknown option or bad
// value before the command returns 2.
void RecordsUsage(std::ostream& err)
{
    err << "usage: tallix-tool records [--pupil NAME] [--mode cards|blocks|chain|mixed|vertical]\n"
        << "                           [--since YYYY-MM-DD] [--csv] [--mistakes] [--check] [--db FILE]\n"
        << "  prints the recorded sets, oldest first (--csv: as the records screen exports them);\n"
        << "  --mistakes prints the open mistakes instead, --check runs the integrity check (status 0\n"
        << "  when sound, 1 otherwise). The database is the program's own unless --db names another.\n";
}

// Formats with one decimal and a percent sign, so 66.666 becomes "66.7%"; the 32-byte buffer is
// ample for any percentage.
std::string Percent(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f%%", value);
    return text;
}

// Builds the mode-specific tail of a listed set. Only the drills (Mixed and Vertical) lead with
// their settings text and a tab, so their lines carry one more tab-separated column than the game
// modes.
std::string Details(const SetRow& s)
{
    switch (s.mode) {
    case Mode::Mixed:
    case Mode::Vertical:
        return s.settings + "\texercises " + std::to_string(s.exercises) + ", right " +
               std::to_string(s.right) + ", wrong " + std::to_string(s.wrong) + ", shown " +
               std::to_string(s.shown) + ", " + Percent(s.percent);
    case Mode::Cards:
        return "problems " + std::to_string(s.problems) + ", solved " + std::to_string(s.solved) +
               ", hints " + std::to_string(s.hints) + ", score " + std::to_string(s.score);
    case Mode::Blocks:
        return s.outcome + ", score " + std::to_string(s.score);
    case Mode::Chain:
        return s.outcome + ", level " + std::to_string(s.level) + ", life " + std::to_string(s.life) +
               ", targets " + std::to_string(s.targetsCleared);
    }
    // Reached only when s.mode holds a value outside the listed cases; the line then ends after
    // the duration column.
    return {};
}

} // namespace

int RunRecordsCommand(const Args& args, std::istream& /*in*/, std::ostream& out, std::ostream& err)
{
    // The option callbacks below fill these locals through their [&] captures, so they have to
    // stay alive until options.Read has returned.
    SetFilter filter;
    bool csv = false;
    bool mistakes = false;
    bool check = false;
    std::optional<std::filesystem::path> file;

    OptionReader options("records", RecordsUsage);
    // The name is stored before it is validated. A false return makes Read report a bad value, so
    // the stored name is never used in that case.
    options.Value("--pupil", [&](std::string_view v) {
        filter.pupil = std::string(v);
        return IsValidPupilName(v);
    });
    // The assignment sits inside has_value(), so an unknown mode word leaves filter.mode empty and
    // fails the option in one step.
    options.Value("--mode", [&](std::string_view v) { return (filter.mode = ModeFromWord(v)).has_value(); });
    options.Value("--since",
                  [&](std::string_view v) { return (filter.since = ParseLocalDate(v)).has_value(); });
    // An empty word is stored but rejected; the default file is looked up only when --db never
    // appeared.
    options.Value("--db", [&](std::string_view v) {
        file = std::filesystem::path(v);
        return !v.empty();
    });
    options.Switch("--csv", [&] { csv = true; });
    options.Switch("--mistakes", [&] { mistakes = true; });
    options.Switch("--check", [&] { check = true; });
    // Reading starts at word 0 because records has no sub-subcommand, unlike server init and
    // vertical generate.
    if (!options.Read(args, 0, err))
        return 2;
    // These combinations are checked after Read so that they hold whatever order the switches were
    // given in.
    if (check && (mistakes || csv))
        return options.Fail("--check stands alone", err);
    if (mistakes && csv)
        return options.Fail("--mistakes prints no CSV", err);
    // With no --mode given, the mistakes of every mode are listed. Only an explicit game mode is
    // refused here.
    if (mistakes && filter.mode && *filter.mode != Mode::Mixed && *filter.mode != Mode::Vertical)
        return options.Fail("only the drills keep a mistakes book", err);
    if (!file)
        file = DefaultRecordsFile();
    // DefaultRecordsFile can give nothing; that is a runtime failure (status 1), not a usage
    // error.
    if (!file) {
        err << "tallix-tool records: neither XDG_DATA_HOME nor HOME names the data folder\n";
        return 1;
    }

    try {
        RecordDatabase database;
        // The check flag is passed on to the opening call, so an integrity run opens the database
        // differently from a plain listing.
        database.OpenForReading(*file, check);
        if (check) {
            const std::vector<std::string> problems = database.IntegrityProblems();
            if (problems.empty())
                out << "ok\n";
            for (const std::string& problem : problems)
                out << problem << '\n';
            out.flush();
            // Status 1 when any problem was found or the output stream failed, so "ok" alone with
            // a failed write still reports failure.
            return problems.empty() && out ? 0 : 1;
        }
        if (mistakes) {
            // The --since limit is applied here, to each mistake's lastMissed, because
            // OpenMistakes takes only the pupil and the mode.
            for (const auto& [pupil, m] : database.OpenMistakes(filter.pupil, filter.mode))
                if (!filter.since || m.lastMissed >= *filter.since)
                    out << pupil << '\t' << ModeWord(m.mode) << '\t' << m.text << '\t' << m.expected
                        << "\tmissed " << m.timesMissed << "\tlast " << LocalTimeText(m.lastMissed) << '\n';
        } else if (csv) {
            // Each set is paired with its items before RecordsCsv runs, since it formats the whole
            // collection at once; rows and items are moved into the pairs.
            std::vector<SetWithItems> sets;
            for (SetRow& row : database.Sets(filter)) {
                std::vector<ItemRow> items = database.Items(row.id);
                sets.push_back({std::move(row), std::move(items)});
            }
            out << RecordsCsv(sets);
        } else {
            for (const SetRow& s : database.Sets(filter))
                out << LocalTimeText(s.started) << '\t' << s.pupil << '\t' << ModeWord(s.mode) << '\t'
                    << SetKindWord(s.kind) << '\t' << s.durationSeconds << " s\t" << Details(s) << '\n';
        }
    } catch (const DatabaseError& error) {
        // Any DatabaseError, whether from opening or from a query, ends the command with status 1
        // after the partial output written so far.
        err << "tallix-tool records: cannot read the records: " << error.what() << '\n';
        return 1;
    }
    // The stream is flushed before it is tested, so a write that fails only on flush still turns
    // the status into 1.
    out.flush();
    return out ? 0 : 1;
}

} // namespace tallix::tool
