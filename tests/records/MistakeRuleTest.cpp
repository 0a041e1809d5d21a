// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "records/MistakeRule.h"

#include "support/TestName.h"

#include <gtest/gtest.h>

#include <ctime>
#include <vector>

using namespace tallix::records;

namespace {

// Tests of AfterJudgement, which folds right or wrong answers, each with a day number, into a
// MistakeProgress. The progress records whether the entry is open and how often it was missed.
// Each Case lists its judgements in order together with the expected end state. The cases require
// right answers on two distinct days after the latest miss before an entry closes. LocalDay is
// checked separately around a local midnight.
struct Judgement
{
    std::int64_t day;
    bool right;
};

struct Case
{
    const char* name;
    std::vector<Judgement> judgements;
    // These two fields give the expected state after the last judgement.
    bool open;
    std::int32_t timesMissed;
};

const Case kCases[] = {
    {"a miss opens the entry", {{1, false}}, true, 1},
    {"one right day keeps it", {{1, false}, {2, true}}, true, 1},
    {"two rights on one day count once", {{1, false}, {2, true}, {2, true}}, true, 1},
    {"rights on two days take it out", {{1, false}, {2, true}, {3, true}}, false, 1},
    {"a later set on the day of the miss counts", {{1, false}, {1, true}, {2, true}}, false, 1},
    {"days need not follow each other", {{1, false}, {5, true}, {40, true}}, false, 1},
    {"a miss again starts over", {{1, false}, {2, true}, {3, false}, {4, true}}, true, 2},
    {"after a new miss two more days are needed",
     {{1, false}, {2, true}, {3, false}, {4, true}, {5, true}},
     false,
     2},
    {"a miss on the day of a right answer resets it",
     {{1, false}, {2, true}, {2, false}, {3, true}},
     true,
     2},
    {"rights without a miss leave nothing", {{1, true}, {2, true}}, false, 0},
    {"a miss after leaving opens it again", {{1, false}, {2, true}, {3, true}, {4, false}}, true, 2},
    {"rights after leaving change nothing", {{1, false}, {2, true}, {3, true}, {4, true}}, false, 1},
};

class MistakeRule : public testing::TestWithParam<Case>
{
};

TEST_P(MistakeRule, LeavesTheBookAfterRightAnswersOnTwoDays)
{
    MistakeProgress progress;
    // Each call starts from the previous result, beginning with a default MistakeProgress.
    for (const Judgement& j : GetParam().judgements)
        progress = AfterJudgement(progress, j.right, j.day);
    EXPECT_EQ(progress.open, GetParam().open);
    EXPECT_EQ(progress.timesMissed, GetParam().timesMissed);
}

INSTANTIATE_TEST_SUITE_P(Sequences, MistakeRule, testing::ValuesIn(kCases), tallix::test::NamedCase());

TEST(LocalDay, MidnightSeparatesDays)
{
    std::tm evening{};
    // tm_year counts from 1900 and tm_mon from 0, so this is 2 March 2026 at 23:59 local time.
    // tm_isdst = -1 lets mktime decide on daylight saving.
    evening.tm_year = 126;
    evening.tm_mon = 2;
    evening.tm_mday = 2;
    evening.tm_hour = 23;
    evening.tm_min = 59;
    evening.tm_isdst = -1;
    const std::int64_t late = std::mktime(&evening);
    // One minute later crosses midnight into the next day, while 23 hours earlier is 00:59 on the
    // same day.
    EXPECT_EQ(LocalDay(late + 60), LocalDay(late) + 1);
    EXPECT_EQ(LocalDay(late - 23 * 3600), LocalDay(late));
}

} // namespace
