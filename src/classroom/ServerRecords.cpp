// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "classroom/ServerRecords.h"

#include "records/RecordsCsv.h"

#include <map>

namespace tallix::classroom {

namespace {

// An absent value stays absent. The queries' "IS NULL OR" tests are what turn an absent class or
// start time into no condition at all.
Param OptionalParam(const std::optional<std::string>& value)
{
    return value;
}

// Seconds go to the server as decimal text, matching the bigint casts in kFiltered. An absent time
// stays absent.
Param OptionalParam(const std::optional<records::Seconds>& value)
{
    return value ? Param(std::to_string(*value)) : std::nullopt;
}

// Card hands are "gave up" or "wrong"; other modes are "shown" or "wrong". These three words are
// the only verdicts deliver_set accepts.
std::string Verdict(const records::ItemRow& item, bool cards)
{
    if (cards)
        return item.hand.gaveUp ? "gave up" : "wrong";
    return item.exercise.shown ? "shown" : "wrong";
}

// Joins the card values with single spaces: cards 3, 8 and 12 give "3 8 12", and an empty hand
// gives "".
std::string CardsText(const records::MissedHand& hand)
{
    std::string text;
    for (const std::int32_t card : hand.cards)
        text += (text.empty() ? "" : " ") + std::to_string(card);
    return text;
}

// The filter's conditions on the sets or missed table s, parameters $1 (class) and $2 (since).
constexpr const char* kFiltered =
    "($1::text IS NULL OR s.class = $1) AND ($2::bigint IS NULL OR s.started >= $2)";

} // namespace

bool DeliverSet(PgConnection& connection, const std::string& className, const records::OutgoingSet& set)
{
    const records::SetRow& r = set.row;
    const bool cards = r.mode == records::Mode::Cards;
    std::vector<std::string> texts, expected, answers, verdicts, operations, operands, forms, hands;
    // Each item adds exactly one element to every one of the eight arrays, with empty strings
    // where the mode has nothing to say. deliver_set refuses a set whose arrays differ in length.
    // In cards mode the hand's text goes into both texts and hands.
    for (const records::ItemRow& item : set.items) {
        const std::string handText = cards ? CardsText(item.hand) : std::string();
        texts.push_back(cards ? handText : item.exercise.text);
        expected.push_back(cards ? std::string() : item.exercise.expected);
        answers.push_back(cards ? std::string() : item.exercise.lastAnswer);
        verdicts.push_back(Verdict(item, cards));
        operations.push_back(cards ? std::string() : item.exercise.operation);
        operands.push_back(cards ? std::string() : item.exercise.operands);
        forms.push_back(cards ? std::string() : item.exercise.form);
        hands.push_back(handText);
    }
    // The order must match deliver_set's p_counts: exercises, right, wrong, shown, problems,
    // solved, hints, score, level, life, targets. The server reads these by position, not by name.
    const std::vector<std::int64_t> counts = {r.exercises, r.right,  r.wrong,         r.shown,
                                              r.problems,  r.solved, r.hints,         r.score,
                                              r.level,     r.life,   r.targetsCleared};
    // Builds a PostgreSQL array literal. The size test puts a comma before every count except the
    // first, so counts 20, 18 and 2 would give "{20,18,2}".
    std::string countArray = "{";
    for (const std::int64_t count : counts)
        countArray += (countArray.size() > 1 ? "," : "") + std::to_string(count);
    countArray += "}";
    char percent[40];
    // "%.17g" prints enough digits for the double to read back unchanged on the server, and
    // trailing zeros are dropped, so 87.5 becomes "87.5".
    std::snprintf(percent, sizeof percent, "%.17g", r.percent);
    PgResult result = connection.Exec(
        "SELECT tallix.deliver_set($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14, $15, $16,"
        " $17, $18, $19)",
        {set.uuid, className, r.pupil, std::string(records::ModeWord(r.mode)), std::to_string(r.started),
         std::to_string(r.durationSeconds), r.settings, std::string(records::SetKindWord(r.kind)), countArray,
         std::string(percent), r.outcome, TextArray(texts), TextArray(expected), TextArray(answers),
         TextArray(verdicts), TextArray(operations), TextArray(operands), TextArray(forms),
         TextArray(hands)});
    // deliver_set returns one boolean, which arrives as the text "t" or "f". Anything other than
    // one "t" row counts as not stored now.
    return result.Rows() == 1 && result.Text(0, 0) == "t";
}

std::vector<PupilSummary> ClassReport(PgConnection& connection, const ClassFilter& filter)
{
    // Built once for both period queries. The whole-history queries pass only the class, as their
    // $1.
    const std::vector<Param> params = {OptionalParam(filter.className), OptionalParam(filter.since)};
    // REPEATABLE READ makes both queries below read one snapshot. A set delivered between them
    // cannot show up in the totals while missing from the misses, or the reverse.
    connection.Exec("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY");
    try {
        // The whole history comes from the summaries deliver_set keeps; a period from the sets.
        const bool whole = !filter.since;
        PgResult totals =
            whole ? connection.Exec(
                        "SELECT class, pupil, sets, exercises, right_count, seconds FROM tallix.pupil_totals"
                        " WHERE $1::text IS NULL OR class = $1 ORDER BY class, pupil",
                        {params[0]})
                  : connection.Exec(
                        std::string("SELECT s.class, s.pupil,"
                                    " count(*) FILTER (WHERE s.kind <> 'abandoned'),"
                                    " coalesce(sum(s.exercises) FILTER (WHERE s.kind <> 'abandoned'"
                                    "   AND s.mode IN ('mixed', 'vertical')), 0),"
                                    " coalesce(sum(s.right_count) FILTER (WHERE s.kind <> 'abandoned'"
                                    "   AND s.mode IN ('mixed', 'vertical')), 0),"
                                    " coalesce(sum(s.duration), 0)"
                                    " FROM tallix.sets s WHERE ") +
                            kFiltered + " GROUP BY s.class, s.pupil ORDER BY s.class, s.pupil",
                        params);
        // row_number numbers each pupil's misses by count, highest first, with ties broken by
        // text. Keeping n <= 5 leaves at most five rows per pupil, already in report order.
        PgResult missed =
            whole
                ? connection.Exec("SELECT class, pupil, text, expected, times FROM ("
                                  " SELECT class, pupil, text, expected, times, row_number() OVER"
                                  "  (PARTITION BY class, pupil ORDER BY times DESC, text) AS n"
                                  " FROM tallix.pupil_misses WHERE $1::text IS NULL OR class = $1) ranked"
                                  " WHERE n <= 5 ORDER BY class, pupil, n",
                                  {params[0]})
                : connection.Exec(
                      std::string(
                          "SELECT class, pupil, text, expected, times FROM ("
                          " SELECT s.class, s.pupil, s.text, min(s.expected) AS expected, count(*) AS times,"
                          "  row_number() OVER (PARTITION BY s.class, s.pupil ORDER BY count(*) DESC, "
                          "s.text) AS n"
                          " FROM tallix.missed s WHERE ") +
                          kFiltered +
                          " GROUP BY s.class, s.pupil, s.text) ranked WHERE n <= 5 ORDER BY class, pupil, n",
                      params);
        // Committed before the report is assembled. The two results already hold every row needed.
        connection.Exec("COMMIT");
        std::vector<PupilSummary> report;
        // Maps (class, pupil) to the pupil's position in report, so each miss row finds its pupil
        // whatever order the rows come in.
        std::map<std::pair<std::string, std::string>, std::size_t> index;
        for (int i = 0; i < totals.Rows(); ++i) {
            PupilSummary p;
            p.className = totals.Text(i, 0);
            p.pupil = totals.Text(i, 1);
            p.sets = totals.Int(i, 2);
            p.exercises = totals.Int(i, 3);
            p.right = totals.Int(i, 4);
            // For example, 18 right out of 20 exercises gives 90.0. A pupil with no drill
            // exercises, only card games for instance, gets 0.0 instead of a division by zero.
            p.rightPercent =
                p.exercises ? 100.0 * static_cast<double>(p.right) / static_cast<double>(p.exercises) : 0.0;
            p.secondsPractised = totals.Int(i, 5);
            index[{p.className, p.pupil}] = report.size();
            report.push_back(std::move(p));
        }
        for (int i = 0; i < missed.Rows(); ++i) {
            const auto found = index.find({missed.Text(i, 0), missed.Text(i, 1)});
            // A miss whose pupil has no totals row is dropped. pupils is 1 because each list
            // belongs to a single pupil.
            if (found != index.end())
                report[found->second].mostMissed.push_back(
                    {missed.Text(i, 2), missed.Text(i, 3), missed.Int(i, 4), 1});
        }
        return report;
    } catch (const ServerError& error) {
        // Only Failed and Refused errors are followed by ROLLBACK. Any other kind is rethrown
        // without it, as is every error after the ROLLBACK.
        if (error.GetKind() == ServerError::Kind::Failed || error.GetKind() == ServerError::Kind::Refused)
            connection.Exec("ROLLBACK");
        throw;
    }
}

std::vector<records::ChartPoint> PupilDrillSets(PgConnection& connection, const std::string& className,
                                                const std::string& pupil, int limit)
{
    // The inner query takes the latest `limit` finished drill sets, newest first, and the outer
    // query puts them back in start order. With 25 such sets and a limit of 10, the chart gets the
    // 10 most recent, oldest of them first.
    PgResult sets = connection.Exec("SELECT started, percent FROM ("
                                    " SELECT started, percent FROM tallix.sets"
                                    " WHERE class = $1 AND pupil = $2 AND kind <> 'abandoned'"
                                    "  AND mode IN ('mixed', 'vertical')"
                                    " ORDER BY started DESC LIMIT $3) latest ORDER BY started",
                                    {className, pupil, std::to_string(limit)});
    std::vector<records::ChartPoint> points;
    points.reserve(static_cast<std::size_t>(sets.Rows()));
    for (int i = 0; i < sets.Rows(); ++i) {
        const records::Seconds started = sets.Int(i, 0);
        // The label is the first ten characters of LocalTimeText for the start time.
        points.push_back({started, records::LocalTimeText(started).substr(0, 10), sets.Real(i, 1)});
    }
    return points;
}

std::vector<MissCount> ClassMistakes(PgConnection& connection, const ClassFilter& filter, int limit)
{
    // A period reads the raw missed rows, so its limit is $3 because kFiltered uses $1 and $2.
    // There, pupils is the number of distinct (class, pupil) pairs. The whole history reads
    // pupil_misses, which has one row per class, pupil and text, so there times is summed and
    // count(*) counts pupils.
    PgResult missed =
        filter.since
            ? connection.Exec(
                  std::string("SELECT s.text, min(s.expected), count(*), count(DISTINCT (s.class, s.pupil))"
                              " FROM tallix.missed s WHERE ") +
                      kFiltered + " GROUP BY s.text ORDER BY count(*) DESC, s.text LIMIT $3",
                  {OptionalParam(filter.className), OptionalParam(filter.since), std::to_string(limit)})
            : connection.Exec("SELECT text, min(expected), sum(times), count(*) FROM tallix.pupil_misses"
                              " WHERE $1::text IS NULL OR class = $1"
                              " GROUP BY text ORDER BY sum(times) DESC, text LIMIT $2",
                              {OptionalParam(filter.className), std::to_string(limit)});
    std::vector<MissCount> mistakes;
    mistakes.reserve(static_cast<std::size_t>(missed.Rows()));
    // Kept in the server's order: most missed first, then by text.
    for (int i = 0; i < missed.Rows(); ++i)
        mistakes.push_back({missed.Text(i, 0), missed.Text(i, 1), missed.Int(i, 2), missed.Int(i, 3)});
    return mistakes;
}

} // namespace tallix::classroom
