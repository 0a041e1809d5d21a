// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// The drill screen's state machine driven through its buttons, keypad, keyboard and timers.

#include "MixedScreenFixture.h"
#include "platform/Pictures.h"
#include "platform/Texts.h"

#include <QCoreApplication>
#include <QFile>
#include <QInputMethodEvent>
#include <QKeyEvent>

namespace tallix::test {
namespace {

// Tests the mixed drill screen as a state machine that moves from Ready to Running to Finished.
// Each test drives it with the fixture's seeded set, the button ids, the answer box's keys and
// input method, and timers fired by hand through RunSettingsDue, RunAdvance and RunClockTick. As
// these tests read the list, column 0 holds the mark, 1 the row number, 2 the exercise, 3 the
// expected answer and 4 the typed answer. Column 5 holds a state: 1 for right, -1 for wrong and -2
// for shown. Voices, message boxes and dialogs are caught by the fixture, and counting canvas
// pixels checks what was drawn.
const QString kRight = QStringLiteral("√");
const QString kCross = QStringLiteral("×");

// The test checks membership in a list, so it need not know which file of the list the screen
// chose.
bool IsVoice(const QString& played, const std::vector<const char*>& files)
{
    for (const char* file : files)
        if (played == QLatin1String(file))
            return true;
    return false;
}
const std::vector<const char*> kPraise = {"wav/voice/good.wav",      "wav/voice/goodjob.wav",
                                          "wav/voice/verygood.wav",  "wav/voice/great.wav",
                                          "wav/voice/excellent.wav", "wav/voice/zhenbang.wav"};
const std::vector<const char*> kEncouragement = {"wav/voice/comeon.wav", "wav/voice/jiayou.wav",
                                                 "wav/voice/oh.wav", "wav/voice/zuocuola.wav"};

// Counts the pixels of one colour inside a rectangle of the canvas.
int CountPixels(const QImage& canvas, const QRect& area, QRgb colour)
{
    // Only the RGB bits are compared, with alpha masked away. The loops include right() and
    // bottom(), because QRect counts those as the last pixels inside.
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((canvas.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
                ++count;
    return count;
}

using MixedScreenTest = MixedScreenFixture;

TEST_F(MixedScreenTest, OpensReadyAndShowsTheSettingsAfterFiftyMilliseconds)
{
    // Right after SetUp's Open the screen is Ready, with no rows and a percent of -1. The do-again
    // test sees the same -1 after a fresh start.
    EXPECT_EQ(m_screen->DrillState(), DrillState::Ready);
    EXPECT_EQ(m_screen->List()->RowCount(), 0);
    EXPECT_TRUE(m_screen->IsSettingsPending());
    EXPECT_FALSE(m_screen->IsClockRunning());
    EXPECT_EQ(m_screen->Percent(), -1);
    EXPECT_EQ(m_screen->Settings(), MixedDrillSettings{});
    // Polls the event loop for up to 2000 ms until the delayed settings dialog has been shown
    // once. No dialog action is set, so the dialog is left as a cancel, as the checks below show.
    QTRY_COMPARE_WITH_TIMEOUT(m_dialogsShown, 1, 2000);
    EXPECT_FALSE(m_screen->IsSettingsPending());
    // Cancel leaves the screen ready with an empty list.
    EXPECT_EQ(m_screen->DrillState(), DrillState::Ready);
    EXPECT_EQ(m_screen->List()->RowCount(), 0);
    EXPECT_EQ(m_screen->StartButtonPicture(), Picture::StartButton);
    // The list and the controls stand where the dialog units put them.
    EXPECT_EQ(m_screen->List()->geometry(), shell::DialogUnitsToPixels(QRect(187, 11, 443, 139)));
    EXPECT_EQ(m_screen->AnswerBox()->maxLength(), 15);
    // Column 2 is twice the list's inner width, and columns 3 to 5 are zero wide. The expected
    // answer, typed answer and state stay in the list without being seen.
    EXPECT_EQ(m_screen->List()->ColumnWidth(2), 2 * m_screen->List()->contentsRect().width());
    for (int column = 3; column < 6; ++column)
        EXPECT_EQ(m_screen->List()->ColumnWidth(column), 0);
}

TEST_F(MixedScreenTest, OkInTheSettingsStartsASeededSet)
{
    m_dialogAction = [](MixedSettingsDialog& dialog) {
        dialog.Slider(0)->setValue(4);
        dialog.OkButton()->click();
    };
    // Fires the pending settings timer at once. The dialog opens, and its action sets slider 0 to
    // 4 and presses OK.
    m_screen->RunSettingsDue();
    ASSERT_EQ(m_screen->Settings().exerciseCount, 4);
    EXPECT_EQ(m_screen->DrillState(), DrillState::Running);
    EXPECT_EQ(m_screen->StartButtonPicture(), Picture::EndButton);
    // The set rebuilt from the same seed must match every row. The exercise is displayed through
    // ShownExpression, while column 3 holds the raw answer.
    const std::vector<MixedExercise> expected = ExpectedSet(m_screen->Settings());
    ASSERT_EQ(m_screen->List()->RowCount(), 4);
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(Cell(row, 1), QString::number(row + 1));
        EXPECT_EQ(Cell(row, 2), platform::ShownExpression(expected[static_cast<std::size_t>(row)].exercise));
        EXPECT_EQ(Cell(row, 3), QString::fromStdU16String(expected[static_cast<std::size_t>(row)].answer));
        EXPECT_EQ(Cell(row, 0), QString());
        EXPECT_EQ(Cell(row, 5), QString());
    }
    EXPECT_EQ(m_screen->CurrentRow(), 0);
    EXPECT_EQ(m_screen->List()->SelectedRow(), 0);
    EXPECT_TRUE(m_screen->IsClockRunning());
    EXPECT_EQ(m_screen->Elapsed(), 0);
    EXPECT_FALSE(m_screen->AnswerBox()->isReadOnly());
    // Focus goes to the answer box, so typing works without a click.
    EXPECT_EQ(QApplication::focusWidget(), m_screen->AnswerBox());
}

TEST_F(MixedScreenTest, RightAnswerWithTheKeypadIsJudgedMarkedAndMovesOn)
{
    StartSet();
    const QString answer = CurrentAnswer();
    // The fixture maps 0 and 1 to 9 onto their keypad ids, and any other character onto the point
    // key. An answer with other characters would therefore be typed wrongly.
    TypeWithKeypad(answer);
    EXPECT_EQ(m_screen->AnswerBox()->text(), answer);
    // The blank shows the typed text in blue at once.
    const QRect blank = m_screen->LastLayout().blankArea;
    ASSERT_TRUE(blank.isValid());
    // The blank is drawn from the box's text before any submit, in pure blue.
    EXPECT_GT(CountPixels(m_screen->Canvas(), blank, qRgb(0, 0, 255)), 0);

    Button(MixedDrillScreen::kSubmitId)->click();
    EXPECT_EQ(Cell(0, 5), QStringLiteral("1"));
    EXPECT_EQ(Cell(0, 0), kRight);
    EXPECT_EQ(Cell(0, 4), answer);
    EXPECT_EQ(m_screen->List()->CellTextColor(0, 0), QColor(255, 0, 0));
    EXPECT_EQ(m_screen->Right(), 1);
    EXPECT_EQ(m_screen->Wrong(), 0);
    EXPECT_EQ(m_screen->AnswerLabel()->text(), answer);
    ASSERT_EQ(m_played.size(), 1);
    EXPECT_TRUE(IsVoice(m_played[0], kPraise)) << m_played[0].toStdString();
    // The tick is drawn in red dots.
    EXPECT_GT(CountPixels(m_screen->Canvas(), QRect(70, 300, 670, 200), qRgb(255, 0, 0)), 1000);
    // A right answer leaves an advance pending. The wrong-answer test checks that a wrong one does
    // not.
    EXPECT_TRUE(m_screen->IsAdvancePending());

    // Firing the advance moves to row 1 and empties both the box and the label.
    m_screen->RunAdvance();
    EXPECT_FALSE(m_screen->IsAdvancePending());
    EXPECT_EQ(m_screen->CurrentRow(), 1);
    EXPECT_EQ(m_screen->AnswerBox()->text(), QString());
    EXPECT_EQ(m_screen->AnswerLabel()->text(), QString());
}

TEST_F(MixedScreenTest, RightAnswerWithTheKeyboardAndEnter)
{
    StartSet();
    const QString answer = CurrentAnswer();
    QTest::keyClicks(m_screen->AnswerBox(), answer);
    EXPECT_EQ(m_screen->AnswerBox()->text(), answer);
    QTest::keyClick(m_screen->AnswerBox(), Qt::Key_Return);
    EXPECT_EQ(Cell(0, 5), QStringLiteral("1"));
    EXPECT_EQ(m_screen->Right(), 1);
    // Statistics show 1 right of 10.
    EXPECT_EQ(m_screen->Settings().exerciseCount, 10);
}

TEST_F(MixedScreenTest, StrayKeysNeverJudgeAnAnswerAgainAndFullWidthDigitsAreDigits)
{
    StartSet();
    const QString answer = CurrentAnswer();
    const QString wrong = answer + QStringLiteral("1");
    QTest::keyClicks(m_screen->AnswerBox(), wrong);
    QTest::keyClick(m_screen->AnswerBox(), Qt::Key_Return);
    ASSERT_EQ(m_screen->Wrong(), 1);
    // A space or a letter struck by accident changes nothing, so Enter again judges nothing.
    QTest::keyClicks(m_screen->AnswerBox(), QStringLiteral(" a,"));
    EXPECT_EQ(m_screen->AnswerBox()->text(), wrong);
    QTest::keyClick(m_screen->AnswerBox(), Qt::Key_Return);
    EXPECT_EQ(m_screen->Wrong(), 1);

    // An input method's full-width digits and point are the plain ones.
    Button(MixedDrillScreen::kClearKeyId)->click();
    QString fullWidth;
    for (const QChar c : answer)
        fullWidth += c == QLatin1Char('.') ? QChar(u'．') : QChar(u'０' + (c.unicode() - u'0'));
    QInputMethodEvent typed;
    typed.setCommitString(fullWidth);
    // Delivered as an input method commit, not as key clicks. The box must turn the full-width
    // text into the plain answer before Enter judges it.
    QCoreApplication::sendEvent(m_screen->AnswerBox(), &typed);
    EXPECT_EQ(m_screen->AnswerBox()->text(), answer);
    QTest::keyClick(m_screen->AnswerBox(), Qt::Key_Return);
    EXPECT_EQ(Cell(0, 5), QStringLiteral("1"));
    EXPECT_EQ(m_screen->Right(), 1);
}

TEST_F(MixedScreenTest, WrongAnswerThenSameAgainThenEmptyingReopensTheRow)
{
    StartSet();
    const QString wrong = CurrentAnswer() + QStringLiteral("1");
    QTest::keyClicks(m_screen->AnswerBox(), wrong);
    Button(MixedDrillScreen::kSubmitId)->click();
    // A wrong row gets -1 and a cross. No advance is pending, so the row stays current for another
    // try.
    EXPECT_EQ(Cell(0, 5), QStringLiteral("-1"));
    EXPECT_EQ(Cell(0, 0), kCross);
    EXPECT_EQ(m_screen->Wrong(), 1);
    ASSERT_EQ(m_played.size(), 1);
    EXPECT_TRUE(IsVoice(m_played[0], kEncouragement)) << m_played[0].toStdString();
    EXPECT_FALSE(m_screen->IsAdvancePending());
    EXPECT_GT(CountPixels(m_screen->Canvas(), QRect(300, 280, 300, 320), qRgb(255, 0, 0)), 500);

    // The same answer is not judged twice.
    Button(MixedDrillScreen::kSubmitId)->click();
    EXPECT_EQ(m_screen->Wrong(), 1);
    EXPECT_EQ(m_played.size(), 1);

    // Emptying the box reopens the row; the counter keeps the earlier wrong submission.
    Button(MixedDrillScreen::kClearKeyId)->click();
    // Clearing empties the mark, typed answer and state, but Wrong keeps 1. The counter tracks
    // wrong submissions, not rows that are currently wrong.
    EXPECT_EQ(Cell(0, 5), QString());
    EXPECT_EQ(Cell(0, 0), QString());
    EXPECT_EQ(Cell(0, 4), QString());
    EXPECT_EQ(m_screen->Wrong(), 1);

    // A right answer after that counts as right.
    TypeWithKeypad(CurrentAnswer());
    Button(MixedDrillScreen::kSubmitId)->click();
    EXPECT_EQ(Cell(0, 5), QStringLiteral("1"));
    EXPECT_EQ(m_screen->Right(), 1);
}

TEST_F(MixedScreenTest, AnswersAreComparedAsExactTexts)
{
    StartSet();
    const QString answer = CurrentAnswer();
    // A leading zero keeps the value but changes the text, and any text other than the exact
    // answer is judged wrong.
    QTest::keyClicks(m_screen->AnswerBox(), QStringLiteral("0") + answer);
    Button(MixedDrillScreen::kSubmitId)->click();
    EXPECT_EQ(Cell(0, 5), QStringLiteral("-1"));
    // Backspace on the keypad, then a longer text than the box takes.
    m_screen->AnswerBox()->setText(QStringLiteral("12"));
    Button(MixedDrillScreen::kBackspaceKeyId)->click();
    EXPECT_EQ(m_screen->AnswerBox()->text(), QStringLiteral("1"));
    TypeWithKeypad(QStringLiteral("2345678901234567890"));
    // The keypad stops at the box's maxLength. "1" plus the first 14 of the 19 typed digits makes
    // 15 characters, and the rest are dropped.
    EXPECT_EQ(m_screen->AnswerBox()->text().size(), 15);
}

TEST_F(MixedScreenTest, AnAnswerRightInValueButNotInSimplestFormIsWrongAndSaysWhy)
{
    StartSet();
    const QString answer = CurrentAnswer();
    ASSERT_FALSE(answer.contains(QLatin1Char('/')));
    // Appends "0" to a decimal and ".0" to a whole number, so "7" becomes "7.0" and "2.5" becomes
    // "2.50": the same value, written longer. The assert above rules out fractions, where such a
    // suffix would not keep the value.
    const QString longer =
        answer.contains(QLatin1Char('.')) ? answer + QStringLiteral("0") : answer + QStringLiteral(".0");
    const QString note = QStringLiteral("得数要写成最简形式");
    // Another value gets the cross alone; the same value written longer gets the note as well.
    const struct
    {
        QString typed;
        QString label;
    } cases[] = {{answer + QStringLiteral("1"), QString()}, {longer, note}};
    for (const auto& c : cases) {
        m_screen->AnswerBox()->setText(c.typed);
        Button(MixedDrillScreen::kSubmitId)->click();
        EXPECT_EQ(Cell(0, 5), QStringLiteral("-1")) << c.typed.toStdString();
        EXPECT_EQ(m_screen->AnswerLabel()->text(), c.label) << c.typed.toStdString();
    }
    // Each of the two different texts counts as its own wrong submission.
    EXPECT_EQ(m_screen->Wrong(), 2);
    // Emptying the box takes the answer back, and the note with it.
    Button(MixedDrillScreen::kClearKeyId)->click();
    EXPECT_EQ(m_screen->AnswerLabel()->text(), QString());
}

TEST_F(MixedScreenTest, ShowAnswerCountsWrongAndForbidsAnsweringThatRow)
{
    StartSet();
    Button(MixedDrillScreen::kShowAnswerId)->click();
    // A shown row gets -2 and a cross, counts one wrong and puts the expected answer in the label.
    // An advance is pending, as after a right answer.
    EXPECT_EQ(Cell(0, 5), QStringLiteral("-2"));
    EXPECT_EQ(Cell(0, 0), kCross);
    EXPECT_EQ(m_screen->Wrong(), 1);
    EXPECT_EQ(m_screen->AnswerLabel()->text(), CurrentAnswer());
    EXPECT_TRUE(m_screen->IsAdvancePending());

    // Showing it again counts again.
    Button(MixedDrillScreen::kShowAnswerId)->click();
    EXPECT_EQ(m_screen->Wrong(), 2);

    TypeWithKeypad(CurrentAnswer());
    Button(MixedDrillScreen::kSubmitId)->click();
    // Submitting on a shown row raises one message with its caption. Both the state and the right
    // count stay unchanged.
    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_EQ(m_messages[0], QStringLiteral("不能做看过答案的题目！"));
    EXPECT_EQ(m_captions[0], QStringLiteral("通告"));
    EXPECT_EQ(m_screen->Right(), 0);
    EXPECT_EQ(Cell(0, 5), QStringLiteral("-2"));

    m_screen->RunAdvance();
    EXPECT_EQ(m_screen->CurrentRow(), 1);
}

TEST_F(MixedScreenTest, EndingASetCountsOpenAndWrongRowsThenDoAgainClearsThem)
{
    m_dialogAction = [](MixedSettingsDialog& dialog) {
        dialog.Slider(0)->setValue(4);
        dialog.OkButton()->click();
    };
    m_screen->RunSettingsDue();
    // Row 0 right, row 1 wrong, rows 2 and 3 open.
    TypeWithKeypad(CurrentAnswer());
    Button(MixedDrillScreen::kSubmitId)->click();
    m_screen->RunAdvance();
    ASSERT_EQ(m_screen->CurrentRow(), 1);
    TypeWithKeypad(CurrentAnswer() + QStringLiteral("9"));
    Button(MixedDrillScreen::kSubmitId)->click();
    ASSERT_EQ(m_screen->Wrong(), 1);

    // Ending with row 0 right, row 1 wrong and rows 2 and 3 open marks rows 1 to 3 as -2 with a
    // cross. Wrong goes from 1 to 4, and 1 right of 4 rows gives 25 percent.
    Button(MixedDrillScreen::kStartId)->click();
    EXPECT_EQ(m_screen->DrillState(), DrillState::Finished);
    EXPECT_EQ(m_screen->StartButtonPicture(), Picture::AgainButton);
    EXPECT_EQ(m_screen->Wrong(), 4);
    EXPECT_EQ(m_screen->Percent(), 25);
    EXPECT_FALSE(m_screen->IsClockRunning());
    EXPECT_TRUE(m_screen->AnswerBox()->isReadOnly());
    // Once finished, the label shows the current row's expected answer, and the box no longer
    // takes input.
    EXPECT_EQ(m_screen->AnswerLabel()->text(), CurrentAnswer());
    for (int row = 1; row < 4; ++row) {
        EXPECT_EQ(Cell(row, 5), QStringLiteral("-2")) << row;
        EXPECT_EQ(Cell(row, 0), kCross) << row;
    }
    EXPECT_EQ(Cell(0, 5), QStringLiteral("1"));
    // The percentage is drawn in red over the exercise area.
    EXPECT_GT(CountPixels(m_screen->Canvas(), QRect(30, 275, 400, 120), drills::kTextRed.rgb()), 200);

    // Submitting or showing answers does nothing now.
    Button(MixedDrillScreen::kShowAnswerId)->click();
    EXPECT_EQ(m_screen->Wrong(), 4);

    const QString firstExercise = Cell(0, 2);
    // Do again keeps the same exercises but clears columns 0, 4 and 5, both counters and the
    // percent, returns to row 0 and restarts the clock.
    Button(MixedDrillScreen::kStartId)->click();
    EXPECT_EQ(m_screen->DrillState(), DrillState::Running);
    EXPECT_EQ(Cell(0, 2), firstExercise);
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(Cell(row, 0), QString()) << row;
        EXPECT_EQ(Cell(row, 4), QString()) << row;
        EXPECT_EQ(Cell(row, 5), QString()) << row;
    }
    EXPECT_EQ(m_screen->Right(), 0);
    EXPECT_EQ(m_screen->Wrong(), 0);
    EXPECT_EQ(m_screen->Percent(), -1);
    EXPECT_EQ(m_screen->CurrentRow(), 0);
    EXPECT_EQ(m_screen->AnswerBox()->text(), QString());
    EXPECT_FALSE(m_screen->AnswerBox()->isReadOnly());
    EXPECT_TRUE(m_screen->IsClockRunning());
}

// Three exercises: row 0 answered wrong, row 1's answer shown, row 2 right, then the set ended.
TEST_F(MixedScreenTest, ReplayButtonStartsASetOfExactlyTheMistakes)
{
    m_dialogAction = [](MixedSettingsDialog& dialog) {
        dialog.Slider(0)->setValue(3);
        dialog.OkButton()->click();
    };
    m_screen->RunSettingsDue();
    // The replay button stays hidden while a set runs and appears only once a finished set has
    // misses. Its set holds the missed rows in their order.
    SkinButton* replay = m_screen->ReplayButton();
    ASSERT_NE(replay, nullptr);
    EXPECT_FALSE(replay->isVisible()) << "nothing to replay while a set runs";
    // Texts and answers of rows 0 and 1, the two rows this test will miss, are kept to compare
    // with the replay's rows.
    const QStringList texts = {Cell(0, 2), Cell(1, 2)};
    const QStringList answers = {Cell(0, 3), Cell(1, 3)};
    TypeWithKeypad(CurrentAnswer() + QStringLiteral("9"));
    Button(MixedDrillScreen::kSubmitId)->click();
    // Selecting row 1 makes it current, so show-answer applies to it. The advance then goes to row
    // 2, the only open row.
    m_screen->List()->SelectRow(1);
    Button(MixedDrillScreen::kShowAnswerId)->click();
    m_screen->RunAdvance();
    ASSERT_EQ(m_screen->CurrentRow(), 2);
    TypeWithKeypad(CurrentAnswer());
    Button(MixedDrillScreen::kSubmitId)->click();
    m_screen->RunAdvance();
    EXPECT_FALSE(replay->isVisible());
    Button(MixedDrillScreen::kStartId)->click(); // end
    ASSERT_EQ(m_screen->DrillState(), DrillState::Finished);
    ASSERT_TRUE(replay->isVisible());
    EXPECT_FALSE(m_screen->Session().IsReplay());
    const QRect badge = MixedDrillPainter::kReplayBadgeArea;
    // The badge area holds none of the badge colour before the replay starts.
    EXPECT_EQ(CountPixels(m_screen->Canvas(), badge, drills::kReplayBadgeColour.rgb()), 0);

    // Clicked as a mouse event on the widget, since the replay button is a SkinButton found
    // outside the button-id lookup.
    QTest::mouseClick(replay, Qt::LeftButton);

    EXPECT_EQ(m_screen->DrillState(), DrillState::Running);
    EXPECT_TRUE(m_screen->Session().IsReplay());
    // The title area says that this set is a replay.
    EXPECT_GT(CountPixels(m_screen->Canvas(), badge, drills::kReplayBadgeColour.rgb()), badge.width() * 10);
    // The last invalidated region covers the whole badge, so the badge is repainted.
    EXPECT_EQ(m_screen->LastInvalidated().intersected(badge), QRegion(badge));
    ASSERT_EQ(m_screen->List()->RowCount(), 2);
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(Cell(row, 1), QString::number(row + 1));
        EXPECT_EQ(Cell(row, 2), texts[row]) << row;
        EXPECT_EQ(Cell(row, 3), answers[row]) << row;
        EXPECT_EQ(Cell(row, 5), QString()) << row;
    }
    EXPECT_FALSE(replay->isVisible());
    EXPECT_TRUE(m_screen->IsClockRunning());
    EXPECT_EQ(m_screen->Wrong(), 0);
    EXPECT_EQ(m_screen->AnswerBox()->text(), QString());
    EXPECT_FALSE(m_screen->AnswerBox()->isReadOnly());

    // The replay is judged as the set it came from; solving it leaves nothing to replay.
    for (int row = 0; row < 2; ++row) {
        TypeWithKeypad(CurrentAnswer());
        Button(MixedDrillScreen::kSubmitId)->click();
        m_screen->RunAdvance();
    }
    EXPECT_EQ(m_screen->DrillState(), DrillState::Finished);
    EXPECT_EQ(m_screen->Percent(), 100);
    EXPECT_FALSE(replay->isVisible());
}

TEST_F(MixedScreenTest, NoReplayAfterAPerfectSet)
{
    m_dialogAction = [](MixedSettingsDialog& dialog) {
        dialog.Slider(0)->setValue(2);
        dialog.OkButton()->click();
    };
    m_screen->RunSettingsDue();
    for (int row = 0; row < 2; ++row) {
        TypeWithKeypad(CurrentAnswer());
        Button(MixedDrillScreen::kSubmitId)->click();
        m_screen->RunAdvance();
    }
    ASSERT_EQ(m_screen->DrillState(), DrillState::Finished);
    EXPECT_FALSE(m_screen->ReplayButton()->isVisible());
    // Calling OnReplay directly after a perfect set leaves the screen Finished.
    m_screen->OnReplay();
    EXPECT_EQ(m_screen->DrillState(), DrillState::Finished);
}

// What the records screen will hand over: plain exercises of either form, started at once.
TEST_F(MixedScreenTest, AReplaySetStartsFromAPlainList)
{
    ASSERT_TRUE(m_screen->IsSettingsPending());
    // An empty list starts nothing and returns false. A non-empty one starts a replay at once and
    // drops the pending settings dialog.
    EXPECT_FALSE(m_screen->StartReplaySet({}));
    EXPECT_EQ(m_screen->DrillState(), DrillState::Ready);
    ASSERT_TRUE(m_screen->StartReplaySet(
        {{u"? + 4 = 3 + 4 ", u"3", MixedForm::Equation}, {u"12 ÷ 4 = ? ", u"3", MixedForm::Result}}));
    EXPECT_TRUE(m_screen->Session().IsReplay());
    EXPECT_FALSE(m_screen->IsSettingsPending()) << "a replay asks for no settings";
    ASSERT_EQ(m_screen->List()->RowCount(), 2);
    // Each row keeps the form it was handed, so row 0 stays an Equation.
    EXPECT_EQ(m_screen->Session().Rows()[0].form, MixedForm::Equation);
    EXPECT_EQ(Cell(1, 3), QStringLiteral("3"));
    EXPECT_EQ(m_screen->CurrentRow(), 0);
    TypeWithKeypad(QStringLiteral("3"));
    Button(MixedDrillScreen::kSubmitId)->click();
    EXPECT_EQ(Cell(0, 5), QStringLiteral("1"));
}

TEST_F(MixedScreenTest, DoAgainOnRowZeroRefreshesTheAnswerBox)
{
    StartSet();
    QTest::keyClicks(m_screen->AnswerBox(), QStringLiteral("99999"));
    Button(MixedDrillScreen::kSubmitId)->click();
    Button(MixedDrillScreen::kStartId)->click(); // end, row 0 still current and selected
    ASSERT_EQ(m_screen->CurrentRow(), 0);
    Button(MixedDrillScreen::kStartId)->click(); // do again
    EXPECT_EQ(m_screen->AnswerBox()->text(), QString());
    EXPECT_EQ(m_screen->AnswerLabel()->text(), QString());
}

TEST_F(MixedScreenTest, TheLastRightAnswerFinishesTheSetWithAPercentage)
{
    m_dialogAction = [](MixedSettingsDialog& dialog) {
        dialog.Slider(0)->setValue(3);
        dialog.OkButton()->click();
    };
    m_screen->RunSettingsDue();
    // Answer row 1 and 2 first, then row 0: the search wraps to row 0 and then finds nothing.
    m_screen->List()->SelectRow(1);
    for (int i = 0; i < 3; ++i) {
        TypeWithKeypad(CurrentAnswer());
        Button(MixedDrillScreen::kSubmitId)->click();
        m_screen->RunAdvance();
        if (i == 0) {
            EXPECT_EQ(m_screen->CurrentRow(), 2);
        } else if (i == 1) {
            EXPECT_EQ(m_screen->CurrentRow(), 0);
        }
    }
    EXPECT_EQ(m_screen->DrillState(), DrillState::Finished);
    EXPECT_EQ(m_screen->Percent(), 100);
    EXPECT_EQ(m_screen->Right(), 3);
    EXPECT_FALSE(m_screen->IsClockRunning());
    EXPECT_TRUE(m_screen->AnswerBox()->isReadOnly());
}

TEST_F(MixedScreenTest, ASetOfOneFinishesAfterItsAnswerIsShown)
{
    m_dialogAction = [](MixedSettingsDialog& dialog) {
        dialog.Slider(0)->setValue(1);
        dialog.OkButton()->click();
    };
    m_screen->RunSettingsDue();
    // Showing the only row's answer and then advancing finishes the set at 0 percent.
    Button(MixedDrillScreen::kShowAnswerId)->click();
    m_screen->RunAdvance();
    EXPECT_EQ(m_screen->DrillState(), DrillState::Finished);
    EXPECT_EQ(m_screen->Percent(), 0);
}

TEST_F(MixedScreenTest, SettingsSurviveClosingAndReopening)
{
    m_dialogAction = [](MixedSettingsDialog& dialog) {
        dialog.Slider(1)->setValue(5);
        dialog.Slider(2)->setValue(2);
        dialog.CheckBox(MixedSettingsDialog::kFormBox)->click();
        dialog.OkButton()->click();
    };
    m_screen->RunSettingsDue();
    const MixedDrillSettings chosen = m_screen->Settings();
    // After the form box is toggled, askResult reads 0 alongside the new stepCount of 5.
    EXPECT_EQ(chosen.stepCount, 5);
    EXPECT_EQ(chosen.askResult, 0);
    Close();

    // Close writes prac4.cfg in the test's config folder as 36 bytes. Decoding them must give back
    // the chosen settings.
    QFile file(m_config.path() + QStringLiteral("/tallix/prac4.cfg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_EQ(bytes.size(), 36);
    MixedDrillSettings read;
    DecodeMixedDrillSettings(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), 36), read);
    EXPECT_EQ(read, chosen);

    // With no dialog action, Open only reads the saved settings back.
    m_dialogAction = nullptr;
    Open();
    EXPECT_EQ(m_screen->Settings(), chosen);
}

TEST_F(MixedScreenTest, AFailedSaveIsReportedNotSwallowed)
{
    // A plain file where the configuration folder should be.
    QFile blocker(m_config.path() + QStringLiteral("/tallix"));
    // A plain file named tallix stands where the folder must be created. Saving on Close then
    // fails and raises one message naming the file.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Close();
    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_TRUE(m_messages[0].contains(QStringLiteral("prac4.cfg"))) << m_messages[0].toStdString();
}

TEST_F(MixedScreenTest, BackFromTheMenuStopsTheTimersAndReturns)
{
    StartSet();
    Close();
    // Close slides the screen out once, closes it once and plays the slide sound.
    EXPECT_EQ(m_host.SlidesOut(), 1);
    EXPECT_EQ(m_host.Closed(), 1);
    EXPECT_TRUE(m_played.contains(QStringLiteral("wav/slipgo.wav")));
    // The settings dialog never opens after leaving.
    QTest::qWait(120);
    EXPECT_EQ(m_dialogsShown, 0);
}

TEST_F(MixedScreenTest, RandomInputNeverBreaksTheScreen)
{
    m_dialogAction = [](MixedSettingsDialog& dialog) {
        dialog.Slider(0)->setValue(5);
        dialog.OkButton()->click();
    };
    // The fixed seed makes each run take the same path. r picks among: 0 to 4 a button, 5 and 6 a
    // key, 7 an advance, 8 a clock tick, 9 a row selection, or typing when the list is empty.
    RandomSource chooser(99);
    const std::vector<int> ids = {MixedDrillScreen::kShowAnswerId, MixedDrillScreen::kStartId,
                                  MixedDrillScreen::kSubmitId,     MixedDrillScreen::kKeyOneId,
                                  MixedDrillScreen::kKeyOneId + 4, MixedDrillScreen::kKeyZeroId,
                                  MixedDrillScreen::kKeyPointId,   MixedDrillScreen::kBackspaceKeyId,
                                  MixedDrillScreen::kClearKeyId,   MixedDrillScreen::kSettingsId};
    const std::vector<int> keys = {Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Return, Qt::Key_5,
                                   Qt::Key_Backspace};
    for (int i = 0; i < 2000; ++i) {
        const int r = chooser.NextRandom() % 10;
        if (r < 5) {
            Button(ids[static_cast<std::size_t>(chooser.NextRandom()) % ids.size()])->click();
        } else if (r < 7) {
            QTest::keyClick(
                m_screen->AnswerBox(),
                static_cast<Qt::Key>(keys[static_cast<std::size_t>(chooser.NextRandom()) % keys.size()]));
        } else if (r == 7) {
            m_screen->RunAdvance();
        } else if (r == 8) {
            m_screen->RunClockTick();
        } else if (m_screen->List()->RowCount() > 0) {
            m_screen->List()->SelectRow(chooser.NextRandom() % m_screen->List()->RowCount());
        } else {
            TypeWithKeypad(CurrentAnswer());
        }
        // After every random step, Right stays between 0 and the row count.
        ASSERT_GE(m_screen->Right(), 0);
        ASSERT_LE(m_screen->Right(), m_screen->List()->RowCount());
    }
}

TEST_F(MixedScreenTest, ThePreviewIsTheScreenWithARightAnswerTickedAndItsButtons)
{
    // The preview has a fixed device-independent size of 981 by 699. A high-DPI image is scaled to
    // that size, so kExerciseArea and the button geometry line up with it.
    const QImage preview = MixedDrillScreen::RenderPreview();
    ASSERT_EQ(preview.deviceIndependentSize().toSize(), QSize(981, 699));
    const QImage shown = preview.devicePixelRatio() == 1.0 ? preview : preview.scaled(981, 699);
    // The answer in the blank, in the typed answer's blue, and the tick over the exercise.
    EXPECT_GT(CountPixels(shown, MixedDrillScreen::kExerciseArea, qRgb(0, 0, 255)), 20);
    EXPECT_GT(CountPixels(shown, MixedDrillScreen::kExerciseArea, qRgb(255, 0, 0)), 500);
    // The buttons stand where the screen's own do, painted over the background.
    Open();
    const QImage background = LoadResourcePicture(Picture::MixedDrillBackground);
    // Each button's area must differ from the plain background, which shows the buttons were
    // painted into the preview.
    for (int id : {MixedDrillScreen::kBackId, MixedDrillScreen::kSubmitId, MixedDrillScreen::kStartId}) {
        const QRect button = m_screen->Button(id)->geometry();
        EXPECT_NE(shown.copy(button), background.copy(button)) << id;
    }
}

} // namespace
} // namespace tallix::test
