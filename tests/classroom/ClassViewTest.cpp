// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// The records screen's class view against a real PostgreSQL (scripts/with-postgres.sh): sets
// delivered as the pupil role, then read as the teacher through the screen's prompt: the table,
// each pupil's chart, and one message with no table when the server cannot be read.

#include "classroom/ServerRecords.h"
#include "platform/TeacherLoginPanel.h"
#include "platform/TextAreas.h"
#include "records/screen/RecordsScreen.h"

#include "ServerTestSupport.h"
#include "records/RecordsTestSupport.h"
#include "support/ScreenFixture.h"
#include "support/TestName.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <chrono>

using namespace tallix::classroom;
using namespace tallix::classroom::test;
using namespace tallix::records;
using namespace tallix::records::test;
namespace platform = tallix::platform;

namespace {

// A cap on waiting for the class's thread, far above what a read takes; reaching it fails.
constexpr std::chrono::seconds kPatience{60};

class ClassViewTest : public tallix::test::ScreenFixture
{
protected:
    void TearDown() override
    {
        tallix::platform::TeacherLoginPanel::SetResponder({});
        ScreenFixture::TearDown();
    }

    void Deliver(const std::string& pupil, Mode mode, Seconds started, SetKind kind, int exercises, int right,
                 const std::vector<std::string>& missed = {})
    {
        OutgoingSet set;
        char uuid[40];
        std::snprintf(uuid, sizeof uuid, "00000000-0000-4000-8000-%012d", ++m_sets);
        set.uuid = uuid;
        set.row.pupil = pupil;
        set.row.mode = mode;
        set.row.started = started;
        set.row.durationSeconds = 300;
        set.row.kind = kind;
        set.row.exercises = exercises;
        set.row.right = right;
        set.row.percent = exercises ? 100.0 * right / exercises : 0;
        for (const std::string& text : missed) {
            ItemRow item;
            item.exercise = Missed(text, "5", "6");
            set.items.push_back(item);
        }
        ASSERT_TRUE(DeliverSet(*m_pupil, "一班", set));
    }

    // Answers the prompt with `role` and `password`, noting what it offered.
    void AnswerPrompt(const QString& role, const QString& password)
    {
        tallix::platform::TeacherLoginPanel::SetResponder(
            [this, role, password](tallix::platform::TeacherLoginPanel& panel) {
                m_offeredRole = panel.RoleEntry()->text();
                m_masked = panel.PasswordEntry()->echoMode() == QLineEdit::Password;
                panel.RoleEntry()->setText(role);
                panel.PasswordEntry()->setText(password);
                panel.OkButton()->click();
            });
    }

    // Presses 班级 and lets the event loop run until the class has been read (or not).
    RecordsScreen* ReadClass(const std::string& conninfo, std::vector<QString>* drawn = nullptr)
    {
        m_host.SetClassServer(tallix::shell::ClassServer{conninfo, "一班"});
        platform::SetMessageResponder([this](const platform::MessageRequest& request) {
            m_told.push_back(request);
            return platform::MessageResult::Ok;
        });
        auto* screen = OpenScreen<RecordsScreen>();
        EXPECT_NE(screen->ClassButton(), nullptr);
        {
            tallix::platform::TextPlacementLog log;
            screen->ClassButton()->click();
            for (const auto& placed : log.Placed())
                if (drawn)
                    drawn->push_back(placed.text);
        }
        const auto giveUp = std::chrono::steady_clock::now() + kPatience;
        while (screen->Page().readingClass && std::chrono::steady_clock::now() < giveUp)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        EXPECT_FALSE(screen->Page().readingClass);
        return screen;
    }

    // Every text of the screen's widgets and its page: where a kept password would show.
    static QStringList KeptTexts(QWidget& root)
    {
        QStringList texts;
        for (const QLineEdit* entry : root.findChildren<QLineEdit*>())
            texts << entry->text();
        for (const QWidget* top : QApplication::topLevelWidgets())
            for (const QLineEdit* entry : top->findChildren<QLineEdit*>())
                texts << entry->text();
        return texts;
    }

    static std::vector<double> ChartValues(const RecordsScreen& screen)
    {
        std::vector<double> values;
        for (const ChartDot& dot : screen.Page().chart.dots)
            values.push_back(dot.value);
        return values;
    }

    TestDatabase m_database;
    std::unique_ptr<PgConnection> m_pupil = m_database.Pupil();
    int m_sets = 0;
    QString m_offeredRole;
    bool m_masked = false;
    std::vector<platform::MessageRequest> m_told;
};

TEST_F(ClassViewTest, TheTeacherSeesTheTableOfTheClassAndEachPupilsChart)
{
    Deliver("小明", Mode::Mixed, Day(0), SetKind::Normal, 10, 8, {"2 + 3 = ?", "9 - 4 = ?"});
    Deliver("小明", Mode::Vertical, Day(1), SetKind::Normal, 10, 9, {"2 + 3 = ?"});
    Deliver("小明", Mode::Mixed, Day(2), SetKind::Abandoned, 10, 1, {"2 + 3 = ?"});
    Deliver("小明", Mode::Blocks, Day(2), SetKind::Normal, 0, 0);
    Deliver("小红", Mode::Mixed, Day(3), SetKind::Normal, 20, 20);

    AnswerPrompt(QStringLiteral("tallix_teacher"), QString::fromLatin1(kTeacherPassword));
    std::vector<QString> drawnWhileReading;
    RecordsScreen* screen = ReadClass(m_database.SchoolUrl(), &drawnWhileReading);
    EXPECT_EQ(m_offeredRole, QStringLiteral("tallix_teacher"));
    EXPECT_TRUE(m_masked);
    EXPECT_NE(
        std::find(drawnWhileReading.begin(), drawnWhileReading.end(), QStringLiteral("正在读取班级成绩…")),
        drawnWhileReading.end());
    EXPECT_TRUE(m_told.empty());

    const RecordsPage& page = screen->Page();
    ASSERT_EQ(page.view, RecordsView::Class);
    ASSERT_EQ(page.classTable.rows.size(), 2u);
    const ClassRowTexts& ming = page.classTable.rows[0];
    const ClassRowTexts& hong = page.classTable.rows[1];
    // The abandoned set's time counts, its exercises do not; the game round is a set without any.
    EXPECT_EQ(ming.pupil, "小明");
    EXPECT_EQ(ming.sets, "3");
    EXPECT_EQ(ming.exercises, "20");
    EXPECT_EQ(ming.right, "85%");
    EXPECT_EQ(ming.time, PractisedTime(4 * 300));
    EXPECT_EQ(ming.missed, "2 + 3 = ? ×3；9 - 4 = ? ×1");
    EXPECT_EQ(hong.pupil, "小红");
    EXPECT_EQ(hong.right, "100%");
    EXPECT_TRUE(hong.missed.empty());

    // Each pupil's chart: the finished drill sets in their order, nothing of the game or the
    // abandoned set.
    screen->ChooseClassPupil(0);
    EXPECT_EQ(ChartValues(*screen), (std::vector<double>{80, 90}));
    {
        tallix::platform::TextPlacementLog log;
        screen->ChooseClassPupil(1);
        QStringList drawn;
        for (const auto& placed : log.Placed())
            drawn << placed.text;
        for (const char* text : {"一班的成绩", "小明", "85%", "小红", "100%", "最常错的题", "没有错过的题。"})
            EXPECT_TRUE(drawn.contains(QString::fromUtf8(text))) << text;
    }
    EXPECT_EQ(ChartValues(*screen), (std::vector<double>{100}));

    // Nothing keeps the password once the view is up: no entry holds it, no text shows it.
    for (const QString& text : KeptTexts(m_host.Parent()))
        EXPECT_FALSE(text.contains(QString::fromLatin1(kTeacherPassword)));
    EXPECT_TRUE(screen->findChildren<tallix::platform::TeacherLoginPanel*>().isEmpty());
}

struct Failure
{
    const char* name;
    const char* password;
    bool unreachable; // the configuration names a socket folder where no server listens
    const char* message;
};

const Failure kFailures[] = {
    {"WrongPassword", "not-the-password", false, "服务器没有接受这个用户名和密码。"},
    {"NoServerThere", kTeacherPassword, true, "连不上学校的服务器"},
};

class ClassViewFailure : public ClassViewTest, public testing::WithParamInterface<Failure>
{
};

TEST_P(ClassViewFailure, GivesOneMessageAndNoTableAndTheScreenGoesOn)
{
    Deliver("小明", Mode::Mixed, Day(0), SetKind::Normal, 10, 8);
    const Failure& failure = GetParam();
    AnswerPrompt(QStringLiteral("tallix_teacher"), QString::fromLatin1(failure.password));
    const std::string conninfo = failure.unreachable
                                     ? WithKeywords(m_database.SchoolUrl(), {{"host", "/nonexistent-tallix"}})
                                     : m_database.SchoolUrl();
    RecordsScreen* screen = ReadClass(conninfo);
    ASSERT_EQ(m_told.size(), 1u);
    EXPECT_EQ(m_told[0].icon, platform::MessageIcon::Warning);
    EXPECT_TRUE(m_told[0].text.contains(QString::fromUtf8(failure.message))) << m_told[0].text.toStdString();
    EXPECT_NE(screen->Page().view, RecordsView::Class);
    EXPECT_TRUE(screen->Page().classTable.rows.empty());
    EXPECT_TRUE(screen->ClassButton()->isEnabled());
    screen->ShowBook();
    EXPECT_EQ(screen->Page().view, RecordsView::Book);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClassViewFailure, testing::ValuesIn(kFailures), tallix::test::NamedCase());

} // namespace
