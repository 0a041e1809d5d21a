// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// The vertical drill screen: opening, working a drill with the keypad, the keyboard and the mouse,
// judging, showing answers, ending, doing again, drawing and the settings file. The clock and
// paging are tested with the other drill's.

#include "VerticalScreenFixture.h"
#include "platform/DisplayScale.h"
#include "platform/Pictures.h"
#include "platform/Texts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace tallix::test {
namespace {

const QString kTick = QStringLiteral("√");
const QString kCross = QStringLiteral("×");

// Counts pixels whose QRgb equals colour exactly, alpha included, over the inclusive rectangle:
// QRect(40, 230, 480, 200) scans x 40 to 519 and y 230 to 429, which is 96000 pixels. Blended edge
// pixels never match, so the tests use these counts only as lower bounds.
int CountPixels(const QImage& image, const QRect& area, QRgb colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, y) == colour ? 1 : 0;
    return count;
}

// True only when the played path is exactly "wav/voice/" plus one of the names plus ".wav". An
// empty name list always gives false.
bool IsVoice(const QString& played, const QStringList& names)
{
    for (const QString& name : names)
        if (played == QStringLiteral("wav/voice/") + name + QStringLiteral(".wav"))
            return true;
    return false;
}

// These tests do not pin which clip is played, so a check passes when the played clip is any one
// of its list.
const QStringList kPraise = {"good", "goodjob", "verygood", "great", "excellent", "zhenbang"};
const QStringList kEncouragement = {"comeon", "jiayou", "oh", "zuocuola"};

using VerticalScreenTest = VerticalScreenFixture;

TEST_F(VerticalScreenTest, OpensWithTheSettingsDialogAfter50msAndCancelLeavesItReady)
{
    Open();
    EXPECT_TRUE(m_screen->IsSettingsPending());
    EXPECT_EQ(m_screen->StartButtonPicture(), Picture::StartButton);
    EXPECT_TRUE(m_screen->EntryBox()->isHidden());
    // The dialog is shown once, when the test runs the due step. Afterwards the list is still
    // empty and the session Ready, so nothing is generated until Start is clicked.
    m_screen->RunSettingsDue();
    EXPECT_EQ(m_dialogsShown, 1);
    EXPECT_FALSE(m_screen->IsSettingsPending());
    EXPECT_EQ(m_screen->List()->RowCount(), 0);
    EXPECT_EQ(m_screen->Session().State(), DrillState::Ready);

    // With default settings, Start fills ten rows, swaps the start picture to the end picture,
    // starts the clock and shows the entry box.
    m_screen->Button(VerticalDrillScreen::kStartId)->click();
    EXPECT_EQ(m_screen->List()->RowCount(), 10);
    EXPECT_EQ(m_screen->StartButtonPicture(), Picture::EndButton);
    EXPECT_TRUE(m_screen->IsClockRunning());
    EXPECT_FALSE(m_screen->EntryBox()->isHidden());
    // The rows are the drill's set for the seed, numbered from 1, with 128 "N" in both strings.
    VerticalSettings settings;
    // A fresh RandomSource on the fixture's seed gives the exercise texts that each row is
    // compared against.
    RandomSource random(m_seed);
    const std::vector<std::u16string> texts = GenerateVerticalExercises(settings, random);
    for (int row = 0; row < 10; ++row) {
        EXPECT_EQ(Cell(row, VerticalDrillScreen::kNumberColumn), QString::number(row + 1));
        EXPECT_EQ(Cell(row, VerticalDrillScreen::kTextColumn), platform::ShownExpression(texts[row]));
        // The entries string holds one character per board cell, indexed by cell number, and 'N'
        // marks an empty cell. So a new row is 128 'N's until a digit is written.
        EXPECT_EQ(Cell(row, VerticalDrillScreen::kEntriesColumn), QString(128, QLatin1Char('N')));
    }
    // Row 0's board is built and its expected digits stored.
    EXPECT_EQ(Cell(0, VerticalDrillScreen::kExpectedColumn),
              QString::fromStdU16String(m_screen->Board().Expected()));
}

TEST_F(VerticalScreenTest, RightWorkingWithTheKeypadIsPraisedAndMovesOn)
{
    OpenAndStart(Only(false, false, true, false, false));
    WorkWithKeypad();
    m_screen->Button(VerticalDrillScreen::kSubmitId)->click();
    // Status strings seen in these tests: "1" right, "-1" judged wrong, "-2" answer shown or left
    // open at the end, and empty for an open row.
    EXPECT_EQ(Status(), QStringLiteral("1"));
    EXPECT_EQ(Cell(0, VerticalDrillScreen::kMarkColumn), kTick);
    EXPECT_EQ(m_screen->List()->CellTextColor(0, 0), QColor(255, 0, 0));
    EXPECT_EQ(m_screen->Session().Right(), 1);
    // Exactly one clip, and it must be one of the praise clips.
    ASSERT_EQ(m_played.size(), 1);
    EXPECT_TRUE(IsVoice(m_played[0], kPraise)) << m_played[0].toStdString();
    EXPECT_TRUE(m_screen->EntryBox()->isHidden());
    // The tick's dots run from about (40, 289) down to (200, 419) and up to (520, 236).
    EXPECT_GT(CountPixels(m_screen->Canvas(), QRect(40, 230, 480, 200), qRgb(255, 0, 0)), 800);
    // The move to the next row waits. RunAdvance performs it at once, so the test does not have to
    // wait for it.
    EXPECT_TRUE(m_screen->IsAdvancePending());
    m_screen->RunAdvance();
    EXPECT_EQ(Row(), 1);
    EXPECT_FALSE(m_screen->EntryBox()->isHidden());
}

TEST_F(VerticalScreenTest, EveryOperationCanBeWorkedWithTheKeyboard)
{
    // Each pass opens a fresh screen with one of the five single-operation settings, works it and
    // closes it again before the next.
    for (const VerticalSettings settings :
         {Only(true, false, false, false, false), Only(false, true, false, false, false),
          Only(false, false, true, false, false), Only(false, false, false, true, false),
          Only(false, false, false, false, true)}) {
        OpenAndStart(settings);
        const std::vector<int> cells = InputCells();
        ClickCell(cells.front());
        // The assertion proves that Right walks the input cells in InputCells order. The key is
        // derived from the expected digit: '7' gives Qt::Key_0 + 7, which is Qt::Key_7, because
        // Qt's digit keys are consecutive.
        for (const int cell : cells) {
            ASSERT_EQ(m_screen->Board().Current(), cell);
            QTest::keyClick(m_screen->EntryBox(),
                            static_cast<Qt::Key>(Qt::Key_0 + (ExpectedAt(cell) - u'0')));
            QTest::keyClick(m_screen->EntryBox(), Qt::Key_Right);
        }
        // Return submits the row. If the digits went in cell by cell as asserted, the row is
        // judged right.
        QTest::keyClick(m_screen->EntryBox(), Qt::Key_Return);
        EXPECT_EQ(Status(), QStringLiteral("1")) << Cell(0, VerticalDrillScreen::kTextColumn).toStdString();
        Close();
    }
}

TEST_F(VerticalScreenTest, DigitsReplaceAndClearingStoresN)
{
    OpenAndStart(Only(true, false, false, false, false));
    const int current = m_screen->Board().Current();
    // The box holds a single digit: typing 3 then 7 leaves "7", and the entries string stores '7'
    // at the current cell's index.
    QTest::keyClick(m_screen->EntryBox(), Qt::Key_3);
    QTest::keyClick(m_screen->EntryBox(), Qt::Key_7);
    EXPECT_EQ(m_screen->EntryBox()->text(), QStringLiteral("7"));
    EXPECT_EQ(Cell(0, VerticalDrillScreen::kEntriesColumn)[current], QLatin1Char('7'));
    // Entered digits are drawn in blue under the box.
    EXPECT_GT(CountPixels(m_screen->Canvas(), QRect(0, 0, 545, 688), qRgb(0, 0, 255)), 5);
    // Clearing the box puts 'N' back in that cell's slot. Only this cell had a digit, so the whole
    // string is empty again.
    m_screen->EntryBox()->clear();
    EXPECT_EQ(Cell(0, VerticalDrillScreen::kEntriesColumn), QString(128, QLatin1Char('N')));
}

TEST_F(VerticalScreenTest, DigitTypedWithTheFocusElsewhereGoesIntoTheBox)
{
    OpenAndStart(Only(true, false, false, false, false));
    const int current = m_screen->Board().Current();
    QTest::keyClick(m_screen->EntryBox(), Qt::Key_4);
    m_screen->List()->setFocus();
    // The key goes to the list, yet the digit lands in the entry box. The list's current row stays
    // 0, so the digit is not taken as list navigation.
    QTest::keyClick(m_screen->List(), Qt::Key_6);
    EXPECT_EQ(m_screen->EntryBox()->text(), QStringLiteral("6"));
    EXPECT_EQ(Cell(0, VerticalDrillScreen::kEntriesColumn)[current], QLatin1Char('6'));
    EXPECT_EQ(m_screen->Session().CurrentRow(), 0);
}

TEST_F(VerticalScreenTest, WrongWorkingThenUnchangedThenReopenedByAChange)
{
    OpenAndStart(Only(true, false, false, false, false));
    WorkWithKeypad(true);
    m_screen->Button(VerticalDrillScreen::kSubmitId)->click();
    EXPECT_EQ(Status(), QStringLiteral("-1"));
    EXPECT_EQ(Cell(0, 0), kCross);
    ASSERT_EQ(m_played.size(), 1);
    EXPECT_TRUE(IsVoice(m_played[0], kEncouragement));
    EXPECT_GT(CountPixels(m_screen->Canvas(), QRect(150, 100, 300, 500), qRgb(255, 0, 0)), 500);
    // Submitting again without any change must not add a second wrong count.
    m_screen->Button(VerticalDrillScreen::kSubmitId)->click();
    EXPECT_EQ(m_screen->Session().Wrong(), 1) << "unchanged working is not judged again";

    // The same digit again changes nothing; another digit opens the row.
    const int first = InputCells().front();
    ClickCell(first);
    // The stored character is turned back into an int, so the same digit can be pressed again.
    // That press must leave the row judged.
    const int stored = Cell(0, VerticalDrillScreen::kEntriesColumn)[first].unicode() - u'0';
    PressDigit(stored);
    EXPECT_EQ(Status(), QStringLiteral("-1"));
    // A different digit reopens the row: the status and the mark are cleared, and the row can be
    // judged again.
    PressDigit(ExpectedAt(first) - u'0');
    EXPECT_EQ(Status(), QString());
    EXPECT_EQ(Cell(0, 0), QString());
    m_screen->Button(VerticalDrillScreen::kSubmitId)->click();
    EXPECT_EQ(Status(), QStringLiteral("1"));
    // The earlier wrong count stays after the later right judgement, so the row is counted both
    // ways.
    EXPECT_EQ(m_screen->Session().Right(), 1);
    EXPECT_EQ(m_screen->Session().Wrong(), 1);
}

TEST_F(VerticalScreenTest, ShowAnswerRevealsInRedAndRefusesLaterSubmissions)
{
    OpenAndStart(Only(false, false, false, true, false));
    // Show Answer on an unworked row marks it "-2", counts it wrong, and hides the entry box as
    // well as making it read-only.
    m_screen->Button(VerticalDrillScreen::kShowAnswerId)->click();
    EXPECT_EQ(Status(), QStringLiteral("-2"));
    EXPECT_EQ(Cell(0, 0), kCross);
    EXPECT_TRUE(m_screen->EntryBox()->isHidden());
    EXPECT_TRUE(m_screen->EntryBox()->isReadOnly());
    EXPECT_EQ(m_screen->Session().Wrong(), 1);
    // Empty boxes show their expected digits in red.
    const CellRect box = VerticalBoardLayout::RectOf(m_screen->Board().Cells()[0]);
    // The first cell's 38-pixel box must contain pixels in the painter's wrong-digit red.
    EXPECT_GT(CountPixels(m_screen->Canvas(), QRect(box.left, box.top, 38, 38),
                          VerticalBoardPainter::kWrongDigitRed.rgb()),
              10);
    m_screen->Button(VerticalDrillScreen::kSubmitId)->click();
    // Nothing happens on the board, so the message says where to go on.
    EXPECT_EQ(m_messages,
              QStringList{QStringLiteral("不能做看过答案的题目！\n请按 PageDown 或在题目列表中选下一题。")});
    // Keypad and clicks do nothing on a revealed row.
    PressDigit(5);
    ClickCell(InputCells().back());
    EXPECT_EQ(Cell(0, VerticalDrillScreen::kEntriesColumn), QString(128, QLatin1Char('N')));
    EXPECT_FALSE(m_screen->IsAdvancePending());
}

TEST_F(VerticalScreenTest, ShowAnswerOnRightWorkingCountsItRight)
{
    OpenAndStart(Only(false, true, false, false, false));
    WorkWithKeypad();
    // When the working already written is right, Show Answer judges it right. It plays no clip and
    // schedules the advance.
    m_screen->Button(VerticalDrillScreen::kShowAnswerId)->click();
    EXPECT_EQ(Status(), QStringLiteral("1"));
    EXPECT_EQ(m_screen->Session().Right(), 1);
    EXPECT_TRUE(m_played.isEmpty());
    EXPECT_TRUE(m_screen->IsAdvancePending());
}

TEST_F(VerticalScreenTest, EndCountsOpenRowsAndDoAgainRepeatsTheExercises)
{
    VerticalSettings settings = Only(true, false, false, false, false);
    settings.exerciseCount = 9;
    OpenAndStart(settings);
    // Rows 0 to 6 are worked right, each followed by the advance. Row 7 is then submitted wrong
    // and left selected, and row 8 is never opened.
    for (int row = 0; row < 7; ++row) {
        WorkWithKeypad();
        m_screen->Button(VerticalDrillScreen::kSubmitId)->click();
        ASSERT_EQ(Status(), QStringLiteral("1"));
        m_screen->RunAdvance();
    }
    WorkWithKeypad(true);
    m_screen->Button(VerticalDrillScreen::kSubmitId)->click();
    // Row 3's text is kept to show that Do Again brings back the same exercises, not a new set.
    const QString texts = Cell(3, VerticalDrillScreen::kTextColumn);
    m_screen->Button(VerticalDrillScreen::kStartId)->click();
    EXPECT_EQ(m_screen->StartButtonPicture(), Picture::AgainButton);
    // 7 right out of 9 gives 77, since 77.7 is rounded down. Wrong is 3: one for row 7's wrong
    // submission plus the two rows, 7 and 8, that End sets to "-2".
    EXPECT_EQ(m_screen->Session().Percent(), 77);
    EXPECT_EQ(m_screen->Session().Wrong(), 3);
    EXPECT_EQ(Cell(7, VerticalDrillScreen::kStatusColumn), QStringLiteral("-2"));
    EXPECT_EQ(Cell(8, VerticalDrillScreen::kStatusColumn), QStringLiteral("-2"));
    EXPECT_FALSE(m_screen->IsClockRunning());
    EXPECT_TRUE(m_screen->EntryBox()->isHidden());
    // The score stands in red over the board.
    EXPECT_GT(CountPixels(m_screen->Canvas(), QRect(10, 9, 300, 150), drills::kTextRed.rgb()), 200);

    // With the start picture showing Again, a click restarts the same rows. Statuses, marks and
    // entries are cleared, the percent goes back to -1 and row 0 is selected.
    m_screen->Button(VerticalDrillScreen::kStartId)->click();
    EXPECT_EQ(m_screen->StartButtonPicture(), Picture::EndButton);
    EXPECT_EQ(Cell(3, VerticalDrillScreen::kTextColumn), texts);
    for (int row = 0; row < 9; ++row) {
        EXPECT_EQ(Cell(row, VerticalDrillScreen::kStatusColumn), QString());
        EXPECT_EQ(Cell(row, VerticalDrillScreen::kMarkColumn), QString());
        EXPECT_EQ(Cell(row, VerticalDrillScreen::kEntriesColumn), QString(128, QLatin1Char('N')));
    }
    EXPECT_EQ(m_screen->Session().Percent(), -1);
    EXPECT_EQ(Row(), 0);
}

// Three exercises: row 0 worked wrong, row 1's answer shown, row 2 right, then the drill ended.
TEST_F(VerticalScreenTest, ReplayButtonStartsADrillOfExactlyTheMistakesLaidOutAsBefore)
{
    VerticalSettings settings = Only(false, false, true, true, true);
    settings.exerciseCount = 3;
    OpenAndStart(settings);
    SkinButton* replay = m_screen->ReplayButton();
    ASSERT_NE(replay, nullptr);
    EXPECT_FALSE(replay->isVisible());
    // Each row's text and expected digits are recorded while it is selected, so the replay can be
    // compared with the original rows.
    std::vector<std::u16string> boards;
    const QStringList texts = {Cell(0, VerticalDrillScreen::kTextColumn),
                               Cell(1, VerticalDrillScreen::kTextColumn)};
    boards.push_back(m_screen->Board().Expected());
    WorkWithKeypad(true);
    m_screen->Button(VerticalDrillScreen::kSubmitId)->click();
    ASSERT_EQ(Status(), QStringLiteral("-1"));
    // Selecting row 1 builds its board, so Expected() below is row 1's and not row 0's.
    m_screen->List()->SelectRow(1);
    boards.push_back(m_screen->Board().Expected());
    m_screen->Button(VerticalDrillScreen::kShowAnswerId)->click();
    m_screen->RunAdvance();
    ASSERT_EQ(Row(), 2);
    WorkWithKeypad();
    m_screen->Button(VerticalDrillScreen::kSubmitId)->click();
    m_screen->RunAdvance();
    // The replay button stays hidden while the drill runs, even after the mistakes. It appears
    // only once End finishes the session.
    EXPECT_FALSE(replay->isVisible());
    m_screen->Button(VerticalDrillScreen::kStartId)->click(); // end
    ASSERT_EQ(m_screen->Session().State(), DrillState::Finished);
    ASSERT_TRUE(replay->isVisible());

    const QRect badge = VerticalBoardPainter::kReplayBadgeArea;
    // Before the replay, no pixel of the badge colour is in the badge area.
    EXPECT_EQ(CountPixels(m_screen->Canvas(), badge, drills::kReplayBadgeColour.rgb()), 0);

    QTest::mouseClick(replay, Qt::LeftButton);

    EXPECT_EQ(m_screen->Session().State(), DrillState::Running);
    EXPECT_TRUE(m_screen->Session().IsReplay());
    // The title area says that this drill is a replay.
    EXPECT_GT(CountPixels(m_screen->Canvas(), badge, drills::kReplayBadgeColour.rgb()), badge.width() * 10);
    EXPECT_EQ(m_screen->LastInvalidated().intersected(badge), QRegion(badge));
    EXPECT_FALSE(replay->isVisible());
    // Only the two rows that were not right come back: the one worked wrong and the one whose
    // answer was shown. Each has its old text and board and an open status.
    ASSERT_EQ(m_screen->List()->RowCount(), 2);
    for (int row = 0; row < 2; ++row) {
        m_screen->List()->SelectRow(row);
        EXPECT_EQ(Cell(row, VerticalDrillScreen::kTextColumn), texts[row]) << row;
        EXPECT_EQ(Cell(row, VerticalDrillScreen::kStatusColumn), QString()) << row;
        EXPECT_EQ(m_screen->Board().Expected(), boards[static_cast<std::size_t>(row)]) << row;
        EXPECT_FALSE(m_screen->EntryBox()->isHidden()) << row;
    }
    // Judged as in the drill they came from.
    m_screen->List()->SelectRow(0);
    WorkWithKeypad();
    m_screen->Button(VerticalDrillScreen::kSubmitId)->click();
    EXPECT_EQ(Status(), QStringLiteral("1"));
}

TEST_F(VerticalScreenTest, NoReplayAfterAPerfectDrillAndNoneFromNothing)
{
    VerticalSettings settings = Only(true, false, false, false, false);
    settings.exerciseCount = 1;
    OpenAndStart(settings);
    WorkWithKeypad();
    m_screen->Button(VerticalDrillScreen::kSubmitId)->click();
    m_screen->RunAdvance();
    ASSERT_EQ(m_screen->Session().State(), DrillState::Finished);
    EXPECT_FALSE(m_screen->ReplayButton()->isVisible());
    // After a perfect drill, OnReplay does nothing: the session stays Finished.
    m_screen->OnReplay();
    EXPECT_EQ(m_screen->Session().State(), DrillState::Finished);
    // A plain list that makes no exercise starts nothing.
    EXPECT_FALSE(m_screen->StartReplaySet({{VerticalOperation::Division, {1, 2, 3}}}));
    EXPECT_EQ(m_screen->Session().State(), DrillState::Finished);
    ASSERT_TRUE(m_screen->StartReplaySet({{VerticalOperation::Division, {845, 5}}}));
    EXPECT_EQ(Cell(0, VerticalDrillScreen::kTextColumn), platform::ShownExpression(u"845 ÷ 5 = ?"));
    EXPECT_TRUE(m_screen->Session().IsReplay());
}

TEST_F(VerticalScreenTest, OneExerciseDrillEndsAfterItIsSolved)
{
    VerticalSettings settings = Only(false, false, false, false, true);
    settings.exerciseCount = 1;
    OpenAndStart(settings);
    WorkWithKeypad();
    m_screen->Button(VerticalDrillScreen::kSubmitId)->click();
    // Solving the last row and running the advance finishes the drill without End. The score is
    // 100 and the clock stops.
    m_screen->RunAdvance();
    EXPECT_EQ(m_screen->Session().State(), DrillState::Finished);
    EXPECT_EQ(m_screen->Session().Percent(), 100);
    EXPECT_FALSE(m_screen->IsClockRunning());
}

TEST_F(VerticalScreenTest, ArrowsAndClicksMoveTheEntryBoxOverInputBoxesOnly)
{
    VerticalSettings settings = Only(false, false, true, false, false);
    OpenAndStart(settings);
    const std::vector<int> cells = InputCells();
    const int start = m_screen->Board().Current();
    const auto& board = m_screen->Board().Cells();
    // Up and Down keep the column.
    QTest::keyClick(m_screen->EntryBox(), Qt::Key_Down);
    EXPECT_EQ(board[static_cast<std::size_t>(m_screen->Board().Current())].column,
              board[static_cast<std::size_t>(start)].column);
    m_screen->Button(VerticalDrillScreen::kKeyUpId)->click();
    EXPECT_EQ(m_screen->Board().Current(), start);
    // Right from the last box wraps to the first.
    ClickCell(cells.back());
    EXPECT_EQ(m_screen->Board().Current(), cells.back());
    const CellRect box = VerticalBoardLayout::EntryBoxOf(board[static_cast<std::size_t>(cells.back())]);
    // The entry box takes EntryBoxOf's rectangle, converted from edges to QRect's left, top, width
    // and height.
    EXPECT_EQ(m_screen->EntryBox()->geometry(),
              QRect(box.left, box.top, box.right - box.left, box.bottom - box.top));
    // Right from the last input cell wraps to the first, and Left from the first wraps back to the
    // last.
    QTest::keyClick(m_screen->EntryBox(), Qt::Key_Right);
    EXPECT_EQ(m_screen->Board().Current(), cells.front());
    QTest::keyClick(m_screen->EntryBox(), Qt::Key_Left);
    EXPECT_EQ(m_screen->Board().Current(), cells.back());
    // A click on an operand digit or a rule does not move it.
    ClickCell(0);
    std::size_t rule = 0;
    // Finds the first cell of kind Line. The click at its centre must not move the box either.
    while (board[rule].kind != CellKind::Line)
        ++rule;
    QTest::mouseClick(m_screen, Qt::LeftButton, Qt::NoModifier,
                      CentreOf(static_cast<int>(rule)) + QPoint(0, 0));
    EXPECT_EQ(m_screen->Board().Current(), cells.back());
}

TEST_F(VerticalScreenTest, SettingsOkStartsANewDrillAndSavesTheFile)
{
    OpenAndStart(VerticalSettings{});
    // One clock tick makes the elapsed time nonzero, so the reset to 0 below shows that a new
    // drill began.
    m_screen->RunClockTick();
    // The fixture runs this action when the dialog shows. Setting the count to 4 and pressing OK
    // must rebuild the drill with 4 rows and write the file.
    m_dialogAction = [](VerticalSettingsDialog& dialog) {
        dialog.Slider(VerticalSlider::ExerciseCount)->setValue(4);
        dialog.OkButton()->click();
    };
    m_screen->Button(VerticalDrillScreen::kSettingsId)->click();
    EXPECT_EQ(m_screen->List()->RowCount(), 4);
    EXPECT_EQ(m_screen->Session().Elapsed(), 0);
    EXPECT_EQ(m_screen->Session().State(), DrillState::Running);
    VerticalSettings saved;
    EXPECT_EQ(LoadVerticalSettings(
                  std::filesystem::path(VerticalDrillScreen::SettingsFolder().toStdU16String()), saved),
              SettingsLoadStatus::Loaded);
    EXPECT_EQ(saved.exerciseCount, 4);
}

TEST_F(VerticalScreenTest, AnUnreadableSettingsFileIsToldOnceAndNeverWrittenOver)
{
    // A folder in the file's place: it cannot be read, and it must still be there afterwards.
    const QString folder = VerticalDrillScreen::SettingsFolder();
    // A directory created at the settings file's path cannot be read as the file. The later OK and
    // Close must not replace it.
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/prac2.cfg")));
    Open();
    // Opening reports the failure exactly once, naming the file. Saving later adds no second
    // message.
    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_TRUE(m_messages[0].contains(QStringLiteral("prac2.cfg"))) << m_messages[0].toStdString();
    m_dialogAction = [](VerticalSettingsDialog& dialog) {
        dialog.Slider(VerticalSlider::ExerciseCount)->setValue(4);
        dialog.OkButton()->click();
    };
    m_screen->Button(VerticalDrillScreen::kSettingsId)->click();
    Close();
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/prac2.cfg")).isDir());
    EXPECT_EQ(m_messages.size(), 1);
}

TEST_F(VerticalScreenTest, SettingsAreRepairedOnOpeningAndSavedWhenTheScreenGoes)
{
    const QString folder = VerticalDrillScreen::SettingsFolder();
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile file(folder + QStringLiteral("/prac2.cfg"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 500 exercises, no operation, a 40-digit multiplicand.
    QByteArray bytes(56, '\0');
    bytes[0] = static_cast<char>(0xF4);
    bytes[1] = 0x01;
    bytes[28] = 40;
    bytes[32] = 5;
    file.write(bytes);
    file.close();
    Open();
    // Opening repairs the record: the count becomes 100, the two multiplication widths sum to 10,
    // and the whole record passes IsValidVerticalSettings.
    EXPECT_EQ(m_screen->Settings().exerciseCount, 100);
    EXPECT_EQ(m_screen->Settings().multiplicandDigits + m_screen->Settings().multiplierDigits, 10);
    EXPECT_TRUE(IsValidVerticalSettings(m_screen->Settings()));
    // Settings() gives the screen's own record. The changed chain count must be written when the
    // screen closes, with no dialog involved.
    m_screen->Settings().chainCount = 8;
    Close();
    VerticalSettings saved;
    LoadVerticalSettings(std::filesystem::path(folder.toStdU16String()), saved);
    EXPECT_EQ(saved.chainCount, 8);
    EXPECT_EQ(saved.exerciseCount, 100);
}

TEST_F(VerticalScreenTest, BackStopsTheTimersAndNeverOpensTheSettings)
{
    Open();
    Close();
    // Close slides the screen out once and plays the slide sound.
    EXPECT_EQ(m_host.SlidesOut(), 1);
    EXPECT_TRUE(m_played.contains(QStringLiteral("wav/slipgo.wav")));
    // The wait gives a pending settings timer time to fire. No dialog appears, so closing before
    // it fired cancels it.
    QTest::qWait(120);
    EXPECT_EQ(m_dialogsShown, 0);
}

TEST_F(VerticalScreenTest, RandomInputNeverBreaksTheScreen)
{
    VerticalSettings settings;
    settings.randomDigits = 1;
    settings.exerciseCount = 6;
    OpenAndStart(settings);
    // Every Settings click taken in the loop flips the random switch and confirms, so drills
    // alternate between random and fixed widths.
    m_dialogAction = [](VerticalSettingsDialog& dialog) {
        dialog.CheckBox(VerticalSettingsDialog::kRandomBox)->click();
        dialog.OkButton()->click();
    };
    // A fixed chooser seed makes each run take the same 4000 steps, so a failure can be repeated.
    RandomSource chooser(4242);
    std::vector<int> ids = {VerticalDrillScreen::kShowAnswerId, VerticalDrillScreen::kStartId,
                            VerticalDrillScreen::kSubmitId,     VerticalDrillScreen::kKeyLeftId,
                            VerticalDrillScreen::kKeyRightId,   VerticalDrillScreen::kKeyUpId,
                            VerticalDrillScreen::kKeyDownId,    VerticalDrillScreen::kSettingsId};
    for (const int id : VerticalDrillScreen::kDigitKeyIds)
        ids.push_back(id);
    const std::vector<int> keys = {Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Return, Qt::Key_5,
                                   Qt::Key_0,      Qt::Key_Left,     Qt::Key_Right,  Qt::Key_Up,
                                   Qt::Key_Down,   Qt::Key_Backspace};
    for (int i = 0; i < 4000; ++i) {
        // r in 0 to 11 picks the step: 0 to 3 a button, 4 to 6 a key, 7 and 8 a mouse click, 9 the
        // advance, 10 a clock tick and 11 a row selection.
        const int r = chooser.NextRandom() % 12;
        if (r < 4) {
            const int id = ids[static_cast<std::size_t>(chooser.NextRandom()) % ids.size()];
            // The settings dialog only now and then, so that drills get worked.
            if (id != VerticalDrillScreen::kSettingsId || chooser.NextRandom() % 20 == 0)
                m_screen->Button(id)->click();
        } else if (r < 7) {
            QTest::keyClick(
                m_screen->EntryBox(),
                static_cast<Qt::Key>(keys[static_cast<std::size_t>(chooser.NextRandom()) % keys.size()]));
        } else if (r < 9) {
            QTest::mouseClick(m_screen, Qt::LeftButton, Qt::NoModifier,
                              QPoint(chooser.NextRandom() % 560, chooser.NextRandom() % 699));
        } else if (r == 9) {
            m_screen->RunAdvance();
        } else if (r == 10) {
            m_screen->RunClockTick();
        } else if (m_screen->List()->RowCount() > 0) {
            m_screen->List()->SelectRow(chooser.NextRandom() % m_screen->List()->RowCount());
        }
        const VerticalDrillSession& session = m_screen->Session();
        // Checked after every step: the right count lies between 0 and the row count, a visible
        // entry box sits on an input cell, and the board's extent fits within 545 by 688.
        ASSERT_GE(session.Right(), 0);
        ASSERT_LE(session.Right(), session.RowCount());
        if (!m_screen->EntryBox()->isHidden()) {
            ASSERT_TRUE(m_screen->Board().IsInputCell(m_screen->Board().Current()));
        }
        const CellRect extent = VerticalBoardLayout::Extent(m_screen->Board());
        ASSERT_LE(extent.right, 545);
        ASSERT_LE(extent.bottom, 688);
    }
}

TEST_F(VerticalScreenTest, ThePreviewIsTheScreenWithWorkingWrittenInAndItsButtons)
{
    const QImage preview = VerticalDrillScreen::RenderPreview();
    // The preview has a fixed size of 981 by 699 pixels.
    ASSERT_EQ(preview.size(), QSize(981, 699));
    // Digits the pupil wrote, in the board's blue.
    EXPECT_GT(CountPixels(preview, QRect(0, 0, 545, 688), qRgb(0, 0, 255)), 50);
    // The buttons stand where the screen's own do, painted over the background.
    const QImage background = LoadResourcePicture(Picture::VerticalDrillBackground);
    // Opening a real screen gives the button geometries. Each area must differ from the plain
    // background, which proves the preview painted the buttons there.
    Open();
    for (int id :
         {VerticalDrillScreen::kBackId, VerticalDrillScreen::kSubmitId, VerticalDrillScreen::kStartId}) {
        const QRect button = m_screen->Button(id)->geometry();
        EXPECT_NE(preview.copy(button), background.copy(button)) << id;
    }
}

} // namespace
} // namespace tallix::test

namespace tallix::test {
namespace {

class VerticalAutoAdvanceTest : public VerticalScreenFixture
{
protected:
    // Every input cell in the order a pupil writes the working. The order itself is pinned by the board's
    // tests; here the screen has to follow it.
    std::vector<int> WritingOrder() const { return m_screen->Board().WritingOrder(); }

    void TypeDigit(int digit)
    {
        // Sends the key to whatever widget has focus, as a real keyboard would, so the tests also
        // check where the screen routes digits.
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(Qt::Key_0 + digit));
    }

    // The settings dialog, opened by its button, with the switch set to `on` and confirmed.
    void SetAutoAdvanceInTheDialog(bool on)
    {
        m_dialogAction = [on](VerticalSettingsDialog& dialog) {
            QCheckBox* box = dialog.CheckBox(VerticalSettingsDialog::kAutoAdvanceBox);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->text(), QStringLiteral("写完一格自动跳到下一格"));
            // Clicking toggles the box, so it is clicked only when its state differs from the
            // wanted one.
            if (box->isChecked() != on)
                box->click();
            dialog.OkButton()->click();
        };
        m_screen->Button(VerticalDrillScreen::kSettingsId)->click();
        // Cleared so that a later Settings click does not repeat this action.
        m_dialogAction = nullptr;
    }
};

TEST_F(VerticalAutoAdvanceTest, OffByDefaultTheBoxStaysWhereTheDigitWasWritten)
{
    OpenAndStart(Only(false, false, true, false, false));
    EXPECT_FALSE(m_screen->EntryOptions().autoAdvance);
    const std::vector<int> order = WritingOrder();
    ClickCell(order.front());
    // With the switch off, the second digit replaces the first in the same cell and the box does
    // not move.
    for (const int digit : {4, 7}) {
        TypeDigit(digit);
        EXPECT_EQ(m_screen->Board().Current(), order.front());
        EXPECT_EQ(m_screen->EntryBox()->text(), QString::number(digit));
    }
    m_dialogAction = [](VerticalSettingsDialog& dialog) {
        // The dialog must show the switch unticked by default. Cancel leaves it so.
        EXPECT_FALSE(dialog.CheckBox(VerticalSettingsDialog::kAutoAdvanceBox)->isChecked());
        dialog.CancelButton()->click();
    };
    m_screen->Button(VerticalDrillScreen::kSettingsId)->click();
}

TEST_F(VerticalAutoAdvanceTest, WithTheSwitchOnTypedDigitsWalkTheWorkingInOrderAndStopAtTheLastCell)
{
    for (const VerticalSettings& settings :
         {Only(true, false, false, false, false), Only(false, false, true, false, false),
          Only(false, false, false, true, false)}) {
        OpenAndStart(settings);
        SetAutoAdvanceInTheDialog(true);
        ASSERT_TRUE(m_screen->EntryOptions().autoAdvance);
        const std::vector<int> order = WritingOrder();
        ASSERT_GE(order.size(), 3u);
        ClickCell(order.front());
        // At each step the box must already sit on the k-th cell of the writing order. Its
        // design-space centre must lie in that cell's 40-pixel square before the expected digit is
        // typed.
        for (std::size_t k = 0; k < order.size(); ++k) {
            ASSERT_EQ(m_screen->Board().Current(), order[k]) << "digit " << k;
            // The box stands over the cell it is on.
            EXPECT_TRUE(QRect(VerticalBoardLayout::RectOf(m_screen->Board().Cells()[order[k]]).left,
                              VerticalBoardLayout::RectOf(m_screen->Board().Cells()[order[k]]).top, 40, 40)
                            .contains(platform::ToDesign(m_screen->EntryBox()->geometry()).center()));
            TypeDigit(ExpectedAt(order[k]) - u'0');
        }
        // Never past the last cell: another digit replaces the last one there.
        EXPECT_EQ(m_screen->Board().Current(), order.back());
        // (d + 1) % 10 always differs from d, for example 9 gives 0. The wrong digit and then the
        // right one both stay on the last cell.
        TypeDigit((ExpectedAt(order.back()) - u'0' + 1) % 10);
        EXPECT_EQ(m_screen->Board().Current(), order.back());
        TypeDigit(ExpectedAt(order.back()) - u'0');
        EXPECT_EQ(m_screen->Board().Current(), order.back());
        // Written in order with the keyboard alone, the working is right.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(Status(), QStringLiteral("1")) << Cell(0, VerticalDrillScreen::kTextColumn).toStdString();
        Close();
    }
}

TEST_F(VerticalAutoAdvanceTest, KeypadDigitsMoveOnTooAndTheSwitchIsKeptForTheNextOpening)
{
    OpenAndStart(Only(true, false, false, false, false));
    SetAutoAdvanceInTheDialog(true);
    const std::vector<int> order = WritingOrder();
    ClickCell(order.front());
    // A keypad digit advances too: one digit on the first cell moves the box to the second.
    PressDigit(ExpectedAt(order.front()) - u'0');
    EXPECT_EQ(m_screen->Board().Current(), order[1]);
    Close();

    // The switch lives in its own file beside prac2.cfg, which keeps its 56 bytes.
    const QDir folder(VerticalDrillScreen::SettingsFolder());
    // Saving the switch leaves prac2.cfg at its 56 bytes. The switch is written as a single text
    // line in its own file.
    EXPECT_EQ(QFileInfo(folder.filePath(QStringLiteral("prac2.cfg"))).size(), 56);
    QFile file(folder.filePath(QString::fromLatin1(kVerticalEntryFileName)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("auto-advance=on\n"));
    file.close();

    Open();
    EXPECT_TRUE(m_screen->EntryOptions().autoAdvance);
    m_screen->Button(VerticalDrillScreen::kStartId)->click();
    // Turning the switch off and closing rewrites the file with "off".
    SetAutoAdvanceInTheDialog(false);
    Close();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("auto-advance=off\n"));
    file.close();

    // A damaged file means off.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("auto-advance=maybe\n");
    file.close();
    Open();
    EXPECT_FALSE(m_screen->EntryOptions().autoAdvance);
}

} // namespace
} // namespace tallix::test
