// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// How the mixed drill reads: every text inside its area at the longest exercises the generator
// makes and the longest answers, readable contrast of every text on its fill, the true minus, the
// hint of the ready state, and the short writing-in of a judged answer's mark that never holds
// input back.

#include "MixedScreenFixture.h"
#include "drills/common/screen/DrillPanel.h"
#include "drills/mixed/screen/MixedExerciseLayout.h"
#include "platform/Contrast.h"
#include "platform/Pictures.h"
#include "platform/TextAreas.h"
#include "support/MarkContrast.h"

#include <QPainter>
#include <QThread>

#include <algorithm>
#include <climits>
#include <cmath>

namespace tallix::test {
namespace {

std::string Describe(const std::vector<platform::PlacedText>& texts)
{
    std::string out;
    for (const platform::PlacedText& t : texts) {
        const auto rect = [](const QRectF& r) {
            return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        };
        out += QStringLiteral("\"%1\" %2 in %3; ").arg(t.text, rect(t.bounds), rect(t.area)).toStdString();
    }
    return out;
}

const QRect kLineArea(kExerciseLeft, kExerciseTop, kExerciseWidth, kExerciseHeight);

// Every line and the blank inside the area the exercise is centred in.
void ExpectInsideTheArea(const MixedExerciseLayout& layout, const QString& what)
{
    ASSERT_FALSE(layout.lines.empty()) << what.toStdString();
    for (const MixedExerciseLine& line : layout.lines) {
        const QRect box(line.left, line.top, line.length * layout.cellWidth, layout.cellHeight);
        EXPECT_TRUE(kLineArea.contains(box)) << what.toStdString() << " size " << layout.sizeIndex;
    }
    if (layout.blankIndex >= 0) {
        EXPECT_TRUE(kLineArea.contains(layout.blankArea)) << what.toStdString();
    }
}

// The longest text the generator's limits allow: every step adds one operator, one number of at
// most ten characters ("0." and eight decimals) and at most one pair of brackets, each token
// followed by a space. The equation form has one start number more and "= " between its sides,
// and its "?" stands for a number of up to ten characters, as wide as the blank of eight digits.
QString LongestPossible(bool equation)
{
    const QString number = QStringLiteral("0.12345678 ");
    QString text = QString(QStringLiteral("( ")).repeated(100) + number;
    for (int step = 0; step < 100; ++step)
        text += QStringLiteral("+ ") + number + QStringLiteral(") ");
    if (equation)
        return QStringLiteral("? = ") + text;
    return text + QStringLiteral("= ? ");
}

MixedDrillSettings Largest(bool askResult, int maxDigits)
{
    MixedDrillSettings settings;
    settings.exerciseCount = 100;
    settings.stepCount = 100;
    settings.maxDigits = maxDigits;
    settings.maxDecimals = 8;
    settings.maxBracketDepth = 5;
    settings.askResult = askResult ? 1 : 0;
    return settings;
}

TEST(MixedExerciseFit, TheLongestExercisesStayInsideTheirArea)
{
    for (const bool equation : {false, true}) {
        const MixedExerciseLayout layout = LayoutMixedExercise(LongestPossible(equation), 8);
        ASSERT_GE(layout.text.size(), 1700);
        ExpectInsideTheArea(layout,
                            equation ? QStringLiteral("longest equation") : QStringLiteral("longest"));
    }
    // What the generator really makes at its largest settings, and with the shortest numbers
    // (so the most brackets per character) and the widest blank.
    qsizetype longest = 0;
    for (const bool askResult : {true, false}) {
        for (const int maxDigits : {8, 1}) {
            RandomSource random(static_cast<std::uint32_t>(777 + maxDigits + (askResult ? 100 : 0)));
            const MixedDrillSettings settings = Largest(askResult, maxDigits);
            for (int k = 0; k < 60; ++k) {
                const MixedExercise exercise = GenerateMixedExercise(settings, random);
                const MixedExerciseLayout layout =
                    LayoutMixedExercise(QString::fromStdU16String(exercise.exercise), maxDigits);
                longest = std::max(longest, layout.text.size());
                ExpectInsideTheArea(layout, QString::fromStdU16String(exercise.exercise));
            }
        }
    }
    // No generated text is longer than LongestPossible, the bound the sizes were chosen for.
    EXPECT_LE(longest, LayoutMixedExercise(LongestPossible(true), 8).text.size());
    EXPECT_GT(longest, 660); // the generated texts reached beyond the three sizes' range
}

TEST(MixedExerciseFit, TextsThatFitKeepTheirSizeByLength)
{
    // A text of 379 characters breaks into more lines than its length suggests; it stays at the
    // large size, centred on its true line count.
    QString body;
    while (body.size() < 379)
        body += QStringLiteral("7 + ");
    const MixedExerciseLayout layout = LayoutMixedExercise(body.left(372) + QStringLiteral(" = ? "), 1);
    ASSERT_EQ(layout.text.size(), 379);
    EXPECT_EQ(layout.points, 22);
    ExpectInsideTheArea(layout, QStringLiteral("379"));
}

TEST(DrillStatisticsFit, TheLargestValuesStayOnTheirLines)
{
    QImage canvas(981, 699, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    const drills::DrillStatisticsPanel panel(QPoint(30, 120), 220);
    platform::TextPlacementLog log;
    {
        QPainter painter(&canvas);
        panel.Paint(painter, {5999, INT_MAX, 100, INT_MAX});
    }
    ASSERT_EQ(log.Placed().size(), 6u);
    EXPECT_TRUE(log.Overflowing().empty()) << Describe(log.Overflowing());
    for (const platform::PlacedText& placed : log.Placed())
        EXPECT_TRUE(QRectF(panel.Area()).contains(placed.area)) << placed.text.toStdString();
}

TEST(ReplayBadgeFit, TheTitleStaysOnItsBadgeAndReads)
{
    QImage canvas(981, 699, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    const QRect area = MixedDrillPainter::kReplayBadgeArea;
    platform::TextPlacementLog log;
    {
        QPainter painter(&canvas);
        drills::PaintReplayBadge(painter, area);
    }
    ASSERT_EQ(log.Placed().size(), 1u);
    EXPECT_EQ(log.Placed().front().text, QStringLiteral("错题再练"));
    EXPECT_TRUE(log.Overflowing().empty()) << Describe(log.Overflowing());
    EXPECT_TRUE(QRectF(area).contains(log.Placed().front().area));
    EXPECT_EQ(canvas.pixelColor(area.center().x(), area.top() + 2), drills::kReplayBadgeColour);
    EXPECT_GE(platform::ContrastRatio(Qt::white, drills::kReplayBadgeColour), 4.5);
}

class MixedReadingTest : public MixedScreenFixture
{
protected:
    // A new set, waited for however long it takes.
    void StartNow()
    {
        m_screen->SetPrepareWait(std::chrono::minutes(2));
        StartSet();
        ASSERT_FALSE(m_screen->IsPreparing());
    }

    void StartLargest(bool askResult, int maxDigits)
    {
        m_screen->SetPrepareWait(std::chrono::minutes(2));
        m_screen->Settings() = Largest(askResult, maxDigits);
        StartSet();
        ASSERT_FALSE(m_screen->IsPreparing());
        ASSERT_EQ(m_screen->Session().RowCount(), 100);
    }

    // The rows with the longest exercises first.
    std::vector<int> LongestRows(int count) const
    {
        std::vector<int> rows(100);
        for (int row = 0; row < 100; ++row)
            rows[static_cast<std::size_t>(row)] = row;
        std::sort(rows.begin(), rows.end(), [this](int a, int b) {
            return Cell(a, MixedDrillScreen::kExerciseColumn).size() >
                   Cell(b, MixedDrillScreen::kExerciseColumn).size();
        });
        rows.resize(static_cast<std::size_t>(count));
        return rows;
    }

    // The caption "正确答案" stands left of the answer label, in the background.
    QRect AnswerLabelAndCaption() const
    {
        QRect label = m_screen->AnswerLabel()->geometry();
        label.setLeft(MixedDrillScreen::kExerciseArea.left());
        return label;
    }

    void ExpectEveryTextInside(const std::string& what)
    {
        platform::TextPlacementLog log;
        m_screen->Repaint(drills::DrillScreen::RefreshArea::All);
        ASSERT_FALSE(log.Placed().empty());
        EXPECT_TRUE(log.Overflowing().empty()) << what << ": " << Describe(log.Overflowing());
        const QRect blank = m_screen->LastLayout().blankArea;
        if (blank.isValid()) {
            EXPECT_TRUE(MixedDrillScreen::kExerciseArea.contains(blank)) << what;
            EXPECT_FALSE(blank.intersects(AnswerLabelAndCaption())) << what;
        }
    }
};

TEST_F(MixedReadingTest, EveryTextStaysInItsAreaAtTheLargestSettings)
{
    for (const bool askResult : {true, false}) {
        for (const int maxDigits : {8, 1}) {
            if (m_screen == nullptr)
                Open();
            StartLargest(askResult, maxDigits);
            m_screen->SetElapsed(5999);
            for (const int row : LongestRows(4)) {
                m_screen->List()->SelectRow(row);
                // The longest answer the box takes, in the blank.
                m_screen->AnswerBox()->setText(QStringLiteral("123456789.123456"));
                ASSERT_EQ(m_screen->AnswerBox()->text().size(), MixedDrillScreen::kAnswerBoxLength);
                ExpectEveryTextInside("row " + std::to_string(row) + " digits " + std::to_string(maxDigits));
            }
            // Ended: every row keeps its last answer, and the score stands over the exercise.
            m_screen->OnStartEndAgain();
            ASSERT_NE(m_screen->Percent(), -1);
            ExpectEveryTextInside("ended");
            Close();
        }
    }
}

TEST_F(MixedReadingTest, TheReadyPanelSaysWhatToPress)
{
    platform::TextPlacementLog log;
    m_screen->Repaint(drills::DrillScreen::RefreshArea::All);
    const auto hint =
        std::find_if(log.Placed().begin(), log.Placed().end(),
                     [](const platform::PlacedText& p) { return p.text.contains(QStringLiteral("“开始”")); });
    ASSERT_NE(hint, log.Placed().end());
    EXPECT_TRUE(QRectF(MixedDrillScreen::kExerciseArea).contains(hint->bounds));
    EXPECT_TRUE(log.Overflowing().empty()) << Describe(log.Overflowing());

    StartNow();
    log.Clear();
    m_screen->Repaint(drills::DrillScreen::RefreshArea::All);
    for (const platform::PlacedText& placed : log.Placed())
        EXPECT_FALSE(placed.text.contains(QStringLiteral("开始"))) << placed.text.toStdString();
}

TEST_F(MixedReadingTest, ExercisesShowTheTrueMinus)
{
    MixedDrillSettings settings;
    settings.allowAdd = settings.allowMultiply = settings.allowDivide = 0;
    settings.stepCount = 4;
    m_screen->Settings() = settings;
    StartNow();
    // The list shows the true minus too; the stored exercise keeps the hyphen.
    ASSERT_TRUE(Cell(0, MixedDrillScreen::kExerciseColumn).contains(QChar(0x2212)));
    ASSERT_TRUE(m_screen->Session().Rows()[0].exercise.find(u'-') != std::u16string::npos);
    platform::TextPlacementLog log;
    m_screen->Repaint(drills::DrillScreen::RefreshArea::All);
    int minus = 0;
    for (const platform::PlacedText& placed : log.Placed()) {
        EXPECT_NE(placed.text, QStringLiteral("-"));
        minus += placed.text == QString(QChar(0x2212)) ? 1 : 0;
    }
    EXPECT_EQ(minus, 4);
}

TEST_F(MixedReadingTest, EveryTextReadsOnItsFill)
{
    const QImage background = LoadResourcePicture(Picture::MixedDrillBackground);
    ASSERT_FALSE(background.isNull());
    StartNow();
    m_screen->Repaint(drills::DrillScreen::RefreshArea::All);
    const QRect blank = m_screen->LastLayout().blankArea;
    ASSERT_TRUE(blank.isValid());
    // The slot under the typed answer, away from its underline.
    const QColor slot = m_screen->Canvas().pixelColor(blank.left() + 3, blank.top() + 4);
    const QImage box = m_screen->AnswerBox()->grab().toImage();
    const QColor boxFill = box.pixelColor(box.width() - 6, box.height() / 2);
    const struct
    {
        const char* what;
        QColor ink;
        double lowest;
    } cases[] = {
        {"exercise", Qt::black,
         platform::LowestContrastOver(background, MixedDrillScreen::kExerciseArea, Qt::black)},
        {"hint", QColor(0x1F, 0x3A, 0x5F),
         platform::LowestContrastOver(background, MixedDrillScreen::kExerciseArea, QColor(0x1F, 0x3A, 0x5F))},
        {"score", drills::kTextRed,
         platform::LowestContrastOver(background, MixedDrillScreen::kExerciseArea, drills::kTextRed)},
        {"statistics", Qt::black,
         platform::LowestContrastOver(background, MixedDrillScreen::kStatisticsArea, Qt::black)},
        {"answer label", drills::kTextRed,
         platform::LowestContrastOver(background, m_screen->AnswerLabel()->geometry(), drills::kTextRed)},
        {"answer in the blank", QColor(0, 0, 255), platform::ContrastRatio(QColor(0, 0, 255), slot)},
        {"answer box", QColor(0, 0, 255), platform::ContrastRatio(QColor(0, 0, 255), boxFill)},
    };
    for (const auto& c : cases)
        EXPECT_GE(c.lowest, 4.5) << c.what;
    EXPECT_EQ(m_screen->AnswerLabel()->palette().color(QPalette::WindowText), drills::kTextRed);
}

int CountRed(const QImage& canvas)
{
    int count = 0;
    for (int y = 275; y < 600; ++y)
        for (int x = 30; x < 780; ++x)
            count += (canvas.pixel(x, y) & 0xFFFFFF) == 0xFF0000 ? 1 : 0;
    return count;
}

TEST_F(MixedReadingTest, AJudgedAnswersMarkIsWrittenInQuicklyWithoutHoldingInput)
{
    StartNow();
    // Instant pauses (the tests' own) leave the whole mark at once.
    m_screen->AnswerBox()->setText(QStringLiteral("99999"));
    Button(MixedDrillScreen::kSubmitId)->click();
    EXPECT_FALSE(m_screen->IsFeedbackRunning());
    const int wholeCross = CountRed(m_screen->Canvas());
    EXPECT_GT(wholeCross, 1000);

    platform::PauseHelper::SetInstantPauses(false);
    m_screen->AnswerBox()->setText(CurrentAnswer());
    Button(MixedDrillScreen::kSubmitId)->click();
    ASSERT_EQ(m_screen->Right(), 1);
    EXPECT_TRUE(m_screen->IsFeedbackRunning());
    EXPECT_LT(m_screen->FeedbackProgress(), 1.0);
    const int early = CountRed(m_screen->Canvas());
    // The pupil can go on at once: the next row is a page key away, and typing is not held.
    QTest::keyClicks(m_screen->AnswerBox(), QStringLiteral("1"));
    EXPECT_TRUE(m_screen->AnswerBox()->text().endsWith(QLatin1Char('1')));
    m_screen->AnswerBox()->setText(CurrentAnswer());

    QThread::msleep(drills::MarkAnimation::kDurationMs + 20);
    m_screen->RunFeedbackFrame();
    platform::PauseHelper::SetInstantPauses(true);
    EXPECT_FALSE(m_screen->IsFeedbackRunning());
    const int whole = CountRed(m_screen->Canvas());
    EXPECT_LT(early, whole / 2);
    EXPECT_GT(whole, 2000);
}

TEST(MixedMarkReading, EveryDigitUnderTheTickOrCrossKeepsItsColourAndItsBackground)
{
    // Exercises whose digits, and whose answers in the blank, the marks cross: the exercise in
    // black, the answer in blue.
    const struct
    {
        const char16_t* exercise;
        const char16_t* answer;
        RowStatus status;
        bool answerCrossed; // the mark reaches the blank
    } cases[] = {
        {u"12 + 34 × 56 - 78 ÷ 6 + 91 = ? ", u"1995", RowStatus::Solved, true},
        {u"12 + 34 × 56 - 78 ÷ 6 + 91 = ? ", u"1905", RowStatus::Wrong, true},
        {u"12 + 34 × 56 - 78 ÷ 6 + 91 = ? ", u"1905", RowStatus::Shown, true},
        {u"? - 25 × 4 = 36 + 17 × 2 + 88 ", u"258", RowStatus::Wrong, false},
        {u"? - 25 × 4 = 36 + 17 × 2 + 88 ", u"258", RowStatus::Solved, true},
    };
    MixedDrillPainter painter;
    for (const auto& c : cases) {
        const std::string what = QString::fromUtf16(c.exercise).toStdString() + " status " +
                                 std::to_string(static_cast<int>(c.status));
        MixedDrillRow row{c.exercise, u"1995", c.answer, RowStatus::Open};
        MixedDrillView view;
        view.row = &row;
        view.state = DrillState::Running;
        view.maxDigits = 2;
        view.typedAnswer = QString::fromUtf16(c.answer);
        QImage unmarked;
        QImage marked;
        const MixedExerciseLayout layout = painter.Paint(unmarked, view);
        row.status = c.status;
        painter.Paint(marked, view);
        // The blank's underline is no character.
        const QRect underline(layout.blankArea.left(), layout.blankArea.bottom() - 1,
                              layout.blankArea.width(), 1);
        for (const QColor& ink : {QColor(Qt::black), kAnswerBlue}) {
            const InkUnderMark measured =
                MeasureInkUnderMark(unmarked, marked, ink, {MixedDrillPainter::kExerciseArea}, {underline});
            // The mark does cross these characters, or the case would prove nothing.
            if (ink == QColor(Qt::black) || c.answerCrossed) {
                EXPECT_GT(measured.inkPixels, 20) << what << " ink " << ink.name().toStdString();
            }
            EXPECT_EQ(measured.changedInk, 0) << what << " ink " << ink.name().toStdString();
            EXPECT_GE(measured.lowestRing, platform::kReadableContrast)
                << what << " ink " << ink.name().toStdString();
        }
    }
}

} // namespace
} // namespace tallix::test
