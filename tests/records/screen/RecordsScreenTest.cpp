// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// The records screen drawn offscreen from a fixture store: the chart's dots stand at their values
// in their mode's colour, the latest sets and the totals are written, the export goes through the
// file dialog whole or not at all, and the mistakes book hands its oldest entries to the drill.

#include "records/screen/RecordsScreen.h"
#include "platform/FileDialog.h"
#include "platform/SkinButton.h"
#include "platform/TeacherLoginPanel.h"
#include "platform/TextAreas.h"
#include "support/ScreenFixture.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <queue>

namespace tallix::records {
namespace {

using test::ScreenFixture;

// The centres (design pixels) of the patches of exactly `colour` inside `area` larger than a few
// pixels: the filled dots of a chart, whatever else of that colour the area holds in thin lines.
std::vector<QPointF> Patches(const QImage& canvas, const QRect& area, const QColor& colour)
{
    // Areas are given in design pixels while the canvas holds device pixels. At ratio 2, an area
    // at (10, 20) of 100×50 scans device pixels from (20, 40) over 200×100.
    const qreal ratio = canvas.devicePixelRatio();
    const QRect pixels(QPoint(qRound(area.left() * ratio), qRound(area.top() * ratio)),
                       QSize(qRound(area.width() * ratio), qRound(area.height() * ratio)));
    const QRgb wanted = colour.rgb();
    // One flag per scanned pixel, so each pixel joins at most one patch.
    std::vector<char> seen(static_cast<std::size_t>(pixels.width() * pixels.height()), 0);
    auto index = [&](int x, int y) {
        return static_cast<std::size_t>((y - pixels.top()) * pixels.width() + (x - pixels.left()));
    };
    std::vector<QPointF> centres;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            // Only the RGB bits are compared, so a pixel of the wanted colour counts whatever its
            // alpha.
            if (seen[index(x, y)] || (canvas.pixel(x, y) & 0xFFFFFF) != (wanted & 0xFFFFFF))
                continue;
            // A breadth-first fill over the four neighbours gathers one connected patch and sums
            // its coordinates for the centroid.
            std::queue<QPoint> open;
            open.push({x, y});
            seen[index(x, y)] = 1;
            double sumX = 0, sumY = 0;
            int count = 0;
            while (!open.empty()) {
                const QPoint p = open.front();
                open.pop();
                sumX += p.x();
                sumY += p.y();
                ++count;
                for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + step;
                    // The fill stays inside the scanned rectangle, so a dot cut by its edge counts
                    // only the part inside.
                    if (!pixels.contains(q) || seen[index(q.x(), q.y())] ||
                        (canvas.pixel(q) & 0xFFFFFF) != (wanted & 0xFFFFFF))
                        continue;
                    seen[index(q.x(), q.y())] = 1;
                    open.push(q);
                }
            }
            // The threshold is 20 design pixels of area scaled to device pixels (80 at ratio 2),
            // which drops thin lines and specks of the same colour. The centre adds half a pixel
            // to reach the middle of the pixel before converting back, so device pixels 10 to 13
            // at ratio 2 give 6.
            if (count >= 20 * ratio * ratio)
                centres.emplace_back((sumX / count + 0.5) / ratio, (sumY / count + 0.5) / ratio);
        }
    }
    // Sorted left to right, so the i-th patch can be matched against the i-th value of a chart.
    std::sort(centres.begin(), centres.end(),
              [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
    return centres;
}

Seconds Now()
{
    // Wall-clock seconds since the epoch, the same scale Day returns, so entries stamped with it
    // count as made just now.
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

Mistake MixedMistake(int i)
{
    Mistake m;
    m.mode = Mode::Mixed;
    // For i = 2 this gives "12 × 3 = ", expected "36" and timesMissed 3, the entry the book test
    // looks for.
    m.text = std::to_string(10 + i) + " × 3 = ";
    m.expected = std::to_string((10 + i) * 3);
    m.form = "result";
    m.timesMissed = 1 + i;
    m.lastMissed = Now();
    return m;
}

Mistake VerticalMistake(int i)
{
    Mistake m;
    m.mode = Mode::Vertical;
    // For i = 13 the text is "113 ÷ 5 = ?" with operands "113 5"; every such entry has been missed
    // once.
    m.text = std::to_string(100 + i) + " ÷ 5 = ?";
    m.operation = "÷";
    m.operands = std::to_string(100 + i) + " 5";
    m.timesMissed = 1;
    m.lastMissed = Now();
    return m;
}

class RecordsScreenTest : public ScreenFixture
{
protected:
    // The fake store behind the host; what a test puts in it before opening the screen is what the
    // screen reads.
    test::FakeRecordStore& Store() { return m_host.Recorded(); }

    // Every text the screen writes when it draws again, in the order it writes them.
    std::vector<QString> DrawnTexts(RecordsScreen& screen,
                                    std::vector<platform::PlacedText>* overflowing = nullptr)
    {
        // The log is made before the redraw, so it holds just the texts that this redraw places.
        platform::TextPlacementLog log;
        // The current view is redrawn as it stands: the book through ShowBook, otherwise the chart
        // of the mode already chosen. The page therefore does not change.
        if (screen.Page().view == RecordsView::Book)
            screen.ShowBook();
        else
            screen.ShowMode(screen.Page().mode);
        std::vector<QString> texts;
        for (const platform::PlacedText& placed : log.Placed())
            texts.push_back(placed.text);
        if (overflowing != nullptr)
            *overflowing = log.Overflowing();
        return texts;
    }

    // The messages the screen shows, answered as a pupil would.
    std::vector<platform::MessageRequest> m_told;
    void ListenToMessages()
    {
        // Each request is kept and answered Ok at once, so no message waits for a click.
        platform::SetMessageResponder([this](const platform::MessageRequest& request) {
            m_told.push_back(request);
            return platform::MessageResult::Ok;
        });
    }
    void TearDown() override
    {
        // The save responder set by an export test captures that test's locals by reference.
        // Clearing it keeps a later test from calling into them.
        platform::SetSaveFileResponder({});
        ScreenFixture::TearDown();
    }
};

TEST_F(RecordsScreenTest, ChartDotsStandAtTheirValuesInTheModesColour)
{
    // Three Mixed values and two Chain values on different days, so each mode has its own count of
    // dots.
    Store().charts[Mode::Mixed] = {{0, "2026-12-01", 40}, {0, "2026-12-01", 70}, {0, "2026-12-02", 100}};
    Store().charts[Mode::Chain] = {{0, "2026-12-03", 2}, {0, "2026-12-04", 4}};
    auto* screen = OpenScreen<RecordsScreen>();
    const QRect plot = screen->Layout().Plot();
    // The dots may reach a little past the plot's edge; the chart's panel holds them.
    const QRect area = screen->Layout().ChartPanel();

    struct Expected
    {
        Mode mode;
        QColor colour;
        std::vector<double> fractions; // of the value axis, per dot
    };
    const Expected cases[] = {
        {Mode::Mixed, QColor(0x3A, 0x8D, 0xDE), {0.40, 0.70, 1.0}}, // percent, 0..100
        {Mode::Chain, QColor(0x8E, 0x5C, 0xC9), {0.4, 0.8}},        // levels, 0..5
    };
    for (const Expected& c : cases) {
        const int tab = RecordsLayout::TabOf(c.mode);
        QTest::mouseClick(screen, Qt::LeftButton, {}, screen->Layout().TabRect(tab).center());
        ASSERT_EQ(screen->Page().mode, c.mode);
        const std::vector<QPointF> dots = Patches(screen->Canvas(), area, c.colour);
        ASSERT_EQ(dots.size(), c.fractions.size()) << static_cast<int>(c.mode);
        const double n = static_cast<double>(c.fractions.size());
        for (std::size_t i = 0; i < dots.size(); ++i) {
            // Each dot stands in the middle of its own equal slot across the plot. With 3 dots on
            // a plot 300 wide starting at x 0, they fall at 50, 150 and 250.
            const double x = plot.left() + (static_cast<double>(i) + 0.5) / n * plot.width();
            // A fraction of 1 lands on plot.bottom() - (height - 1), which is the top row of the
            // plot.
            const double y = plot.bottom() - c.fractions[i] * (plot.height() - 1);
            EXPECT_NEAR(dots[i].x(), x, 1.5) << i;
            EXPECT_NEAR(dots[i].y(), y, 1.5) << i;
        }
        // No other mode's dots are left on the chart.
        for (const Expected& other : cases) {
            if (other.mode != c.mode) {
                // After switching tabs, the earlier mode's colour must be gone, so the chart is
                // drawn afresh and not over the last one.
                EXPECT_TRUE(Patches(screen->Canvas(), area, other.colour).empty());
            }
        }
    }
}

TEST_F(RecordsScreenTest, WritesTheTotalsAndTheLatestSetsNewestFirst)
{
    // 600 seconds are written as 10 minutes and 5400 as 1 hour 30 minutes in the totals checked
    // below.
    Store().week = {2, 30, 27, 90.0, 600};
    Store().month = {9, 150, 120, 80.0, 5400};
    SetRow newer;
    newer.mode = Mode::Vertical;
    newer.started = Now() - 60;
    // 185 seconds are written as 3 minutes 05 seconds, and this row shows right/exercises as 9/10.
    newer.durationSeconds = 185;
    newer.settings = "乘法 2×2位";
    newer.exercises = 10;
    newer.right = 9;
    SetRow older;
    older.mode = Mode::Cards;
    older.started = Now() - 3600;
    older.problems = 10;
    older.solved = 6;
    // The Cards row is written with its score, and with solved/problems as 6/10.
    older.score = 80;
    Store().sets = {newer, older};
    Store().recording = false;
    auto* screen = OpenScreen<RecordsScreen>();

    std::vector<platform::PlacedText> overflowing;
    const std::vector<QString> texts = DrawnTexts(*screen, &overflowing);
    auto position = [&](const QString& text) {
        // Gives the index of the first matching text, or texts.size() when it is missing; has
        // tests against that.
        return std::find(texts.begin(), texts.end(), text) - texts.begin();
    };
    auto has = [&](const QString& text) {
        return position(text) < static_cast<std::ptrdiff_t>(texts.size());
    };
    for (const char* text : {"2 组", "30 题", "90%", "10 分钟", "9 组", "150 题", "80%", "1 小时 30 分钟"})
        EXPECT_TRUE(has(QString::fromUtf8(text))) << text;
    // Each period's heading is placed before its figures.
    EXPECT_LT(position(QStringLiteral("最近 7 天")), position(QStringLiteral("2 组")));
    EXPECT_LT(position(QStringLiteral("最近 30 天")), position(QStringLiteral("9 组")));
    // Newest first, each with its settings or outcome, result and time.
    const QString rows[] = {QStringLiteral("竖式运算 · 乘法 2×2位"), QStringLiteral("9/10"),
                            QStringLiteral("3分05秒"), QStringLiteral("巧算24点 · 80 分"),
                            QStringLiteral("6/10")};
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        ASSERT_TRUE(has(rows[i])) << rows[i].toStdString();
        if (i > 0) {
            // Each piece comes after the one before it, so the newer set and all its parts precede
            // the older set.
            EXPECT_LT(position(rows[i - 1]), position(rows[i]));
        }
    }
    // The store records nothing: the pupil is told so on the screen.
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const QString& text) {
        return text.startsWith(QStringLiteral("现在不记录成绩"));
    }));
    for (const platform::PlacedText& text : overflowing)
        ADD_FAILURE() << "leaves its area: " << text.text.toStdString();
}

TEST_F(RecordsScreenTest, SetsWaitingForAnUnreachedServerGiveOneSmallNote)
{
    const QString note = QString::fromUtf8(records::kDeliveryNote.data(),
                                           static_cast<qsizetype>(records::kDeliveryNote.size()));
    using State = records::DeliveryStatus::State;
    const struct
    {
        State state;
        std::int64_t waiting;
        bool shown;
    } cases[] = {
        {State::Off, 0, false},     {State::Starting, 4, false}, {State::Delivered, 0, false},
        {State::Offline, 0, false}, {State::Offline, 4, true},
    };
    // One screen serves every case in turn, so a note left over from an earlier case would be
    // counted too.
    auto* screen = OpenScreen<RecordsScreen>();
    for (const auto& c : cases) {
        records::DeliveryStatus status;
        status.state = c.state;
        status.waiting = c.waiting;
        m_host.SetDelivery(status);
        // Read again whenever a tab is chosen.
        const std::vector<QString> texts = DrawnTexts(*screen);
        // Only an offline delivery with sets waiting writes the note, and then exactly once. Other
        // states, or nothing waiting, write none.
        EXPECT_EQ(std::count(texts.begin(), texts.end(), note), c.shown ? 1 : 0)
            << static_cast<int>(c.state) << " with " << c.waiting << " waiting";
    }
}

TEST_F(RecordsScreenTest, TheClassButtonIsThereOnlyWhenTheSystemNamesASchoolServer)
{
    auto* screen = OpenScreen<RecordsScreen>();
    // Without a class server the screen makes no class button at all. This screen is deleted
    // before the second one opens.
    EXPECT_EQ(screen->ClassButton(), nullptr);
    delete screen;

    // The connection names a host that does not exist, so nothing would be reached even if the
    // screen tried.
    m_host.SetClassServer(shell::ClassServer{"host=/nonexistent-tallix dbname=tallix", "一班"});
    screen = OpenScreen<RecordsScreen>();
    QPushButton* button = screen->ClassButton();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(button->text(), QStringLiteral("班级"));
    EXPECT_FALSE(button->geometry().intersects(screen->Button(RecordsScreen::kExportButton)->geometry()));
    EXPECT_FALSE(button->geometry().intersects(screen->Button(RecordsScreen::kBackButton)->geometry()));

    // A prompt cancelled asks nothing of the server.
    int asked = 0;
    // The panel answers by typing a password and then cancelling. The counter shows the prompt
    // came up exactly once.
    platform::TeacherLoginPanel::SetResponder([&asked](platform::TeacherLoginPanel& panel) {
        ++asked;
        panel.PasswordEntry()->setText(QStringLiteral("typed-then-cancelled"));
        panel.CancelButton()->click();
    });
    button->click();
    // Cleared at once, so no other prompt in this run is answered the same way.
    platform::TeacherLoginPanel::SetResponder({});
    EXPECT_EQ(asked, 1);
    // After the cancel the screen is not reading the class, and the button can be pressed again.
    EXPECT_FALSE(screen->Page().readingClass);
    EXPECT_TRUE(button->isEnabled());
}

TEST_F(RecordsScreenTest, LeftAndRightMoveBetweenTheTabsRoundTheEnds)
{
    auto* screen = OpenScreen<RecordsScreen>();
    ASSERT_EQ(screen->Page().mode, Mode::Mixed);
    // Right from Mixed goes to Cards; two steps left from Cards pass Mixed and reach Vertical.
    QTest::keyClick(screen, Qt::Key_Right);
    EXPECT_EQ(screen->Page().mode, Mode::Cards);
    QTest::keyClick(screen, Qt::Key_Left);
    QTest::keyClick(screen, Qt::Key_Left);
    EXPECT_EQ(screen->Page().mode, Mode::Vertical);
    // Left of Vertical lies the book. Right from the book returns to the chart with the mode it
    // last had.
    QTest::keyClick(screen, Qt::Key_Left);
    EXPECT_EQ(screen->Page().view, RecordsView::Book);
    QTest::keyClick(screen, Qt::Key_Right);
    EXPECT_EQ(screen->Page().view, RecordsView::Chart);
    EXPECT_EQ(screen->Page().mode, Mode::Vertical);
}

TEST_F(RecordsScreenTest, TheStoresMessagesAreShownInTheScreensOwnPanelWhenItOpens)
{
    Store().messages = {"成绩记录文件坏了，已经另存。"};
    ListenToMessages();
    // Messages the store queued are shown while the screen opens, with a warning icon, and the
    // store's queue is emptied.
    OpenScreen<RecordsScreen>();
    ASSERT_EQ(m_told.size(), 1u);
    EXPECT_EQ(m_told[0].text, QStringLiteral("成绩记录文件坏了，已经另存。"));
    EXPECT_EQ(m_told[0].icon, platform::MessageIcon::Warning);
    EXPECT_TRUE(Store().messages.empty());
}

TEST_F(RecordsScreenTest, ExportWritesTheStoresTableWhereTheDialogSays)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The table holds a quoted field with a comma and CRLF line ends. It is compared byte for byte
    // with the file, so the screen must write it unchanged.
    Store().csv = "\xEF\xBB\xBF"
                  "日期,练习\r\n\"2026-12-14\",\"两步, 加减\"\r\n";
    QString suggested;
    platform::SetSaveFileResponder([&](const QString& offered) {
        suggested = offered;
        return folder.filePath(QStringLiteral("小明的成绩")); // typed without its ending
    });
    ListenToMessages();
    auto* screen = OpenScreen<RecordsScreen>();
    screen->Button(RecordsScreen::kExportButton)->click();

    // The name offered to the dialog already ends in .csv, and a name typed without that ending
    // gets it added.
    EXPECT_TRUE(suggested.endsWith(QStringLiteral(".csv"))) << suggested.toStdString();
    QFile written(folder.filePath(QStringLiteral("小明的成绩.csv")));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll().toStdString(), Store().csv);
    // Exactly one entry, hidden ones included, so no temporary or partial file is left next to the
    // table.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(),
              1);
    ASSERT_EQ(m_told.size(), 1u);
    EXPECT_EQ(m_told[0].icon, platform::MessageIcon::Information);
    // The information message names the path of the written file.
    EXPECT_TRUE(m_told[0].text.contains(written.fileName()));
}

TEST_F(RecordsScreenTest, AnExportThatCannotBeWrittenSaysSoAndLeavesEverythingAsItWas)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A folder with a file in it stands where the table would go: it cannot be replaced.
    const QString target = folder.filePath(QStringLiteral("成绩.csv"));
    ASSERT_TRUE(QDir().mkpath(target));
    QFile kept(target + QStringLiteral("/kept.txt"));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write("keep me");
    kept.close();
    Store().csv = "\xEF\xBB\xBF"
                  "a\r\n";
    platform::SetSaveFileResponder([&](const QString&) { return target; });
    ListenToMessages();
    auto* screen = OpenScreen<RecordsScreen>();
    // The export is started directly, not through its button.
    screen->ExportCommand();

    ASSERT_EQ(m_told.size(), 1u);
    EXPECT_EQ(m_told[0].icon, platform::MessageIcon::Warning);
    // The warning names the path that could not be written, and the folder's content stays
    // untouched.
    EXPECT_TRUE(m_told[0].text.contains(target));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("keep me"));
    // Nothing half written is left beside it.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("成绩.csv")});
}

TEST_F(RecordsScreenTest, TheBookListsEachDrillsEntriesAndReplaysTheOldestTwenty)
{
    // Three Mixed entries and 25 Vertical ones, in that order in the store.
    for (int i = 0; i < 3; ++i)
        Store().mistakes.push_back(MixedMistake(i));
    for (int i = 0; i < 25; ++i)
        Store().mistakes.push_back(VerticalMistake(i));
    auto* screen = OpenScreen<RecordsScreen>();
    // The replay buttons stay hidden while a chart is shown.
    EXPECT_FALSE(screen->Button(RecordsScreen::kReplayMixedButton)->isVisible());
    QTest::mouseClick(screen, Qt::LeftButton, {}, screen->Layout().TabRect(RecordsLayout::kBookTab).center());
    ASSERT_EQ(screen->Page().view, RecordsView::Book);

    std::vector<platform::PlacedText> overflowing;
    const std::vector<QString> texts = DrawnTexts(*screen, &overflowing);
    auto has = [&](const QString& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    EXPECT_TRUE(has(QStringLiteral("四则混合运算 · 错题 3 道")));
    EXPECT_TRUE(has(QStringLiteral("竖式运算 · 错题 25 道")));
    EXPECT_TRUE(has(QStringLiteral("12 × 3 = "))); // the third mixed entry
    EXPECT_TRUE(has(QStringLiteral("错 3 次")));
    // The list shows vertical entries up to i = 13, fourteen in all. The remaining 25 - 14 = 11
    // are counted in one line.
    EXPECT_TRUE(has(QStringLiteral("113 ÷ 5 = ?")));  // the fourteenth vertical entry is listed,
    EXPECT_FALSE(has(QStringLiteral("114 ÷ 5 = ?"))); // the fifteenth is among those counted
    EXPECT_TRUE(has(QStringLiteral("还有 11 道……")));
    for (const platform::PlacedText& text : overflowing)
        ADD_FAILURE() << "leaves its area: " << text.text.toStdString();

    ASSERT_TRUE(screen->Button(RecordsScreen::kReplayVerticalButton)->isVisible());
    ASSERT_TRUE(screen->Button(RecordsScreen::kReplayMixedButton)->isVisible());
    screen->Button(RecordsScreen::kReplayVerticalButton)->click();
    ASSERT_EQ(m_host.Replays().size(), 1u);
    const auto& asked = m_host.Replays()[0];
    EXPECT_EQ(asked.drill, shell::Mode::VerticalDrill);
    // The replay takes kReplaySetSize Vertical entries in the store's order, starting at index 3
    // after the three Mixed ones, so no Mixed entry is included.
    ASSERT_EQ(asked.mistakes.size(), static_cast<std::size_t>(kReplaySetSize));
    for (std::size_t i = 0; i < asked.mistakes.size(); ++i)
        EXPECT_EQ(asked.mistakes[i].text, Store().mistakes[3 + i].text) << i;

    // A drill without open entries offers no replay.
    Store().mistakes.resize(3);
    screen->ShowBook();
    EXPECT_FALSE(screen->Button(RecordsScreen::kReplayVerticalButton)->isVisible());
    EXPECT_TRUE(screen->Button(RecordsScreen::kReplayMixedButton)->isVisible());
}

} // namespace
} // namespace tallix::records
