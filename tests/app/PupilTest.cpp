// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "support/ShellFixture.h"

#include "platform/DisplayScale.h"
#include "platform/PupilChip.h"
#include "platform/PupilPanel.h"
#include "records/SqliteRecordStore.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace tallix {
namespace {

using test::ShellFixture;

// The one refusal shown for every malformed name in ARefusedNameSaysWhyAndTheEntryStaysOpen: an
// empty name, thirteen characters, a space and a hyphen all get this same text.
const QString kInvalidName = QStringLiteral("名字要1到12个字：汉字、字母或数字");
// The refusal for a name that a pupil already has. Renaming 小明 to 小红 gets it too, so the check
// covers renames as well as additions.
const QString kNameTaken = QStringLiteral("已经有这个名字了");

// SetUp seeds this database file before the frame exists, and
// TheMenuReadsTheRecordsOnlyOnceItIsOnScreen checks that it appears only after the frame is shown.
std::filesystem::path RecordsFileIn(const QString& dataHome)
{
    return std::filesystem::path(dataHome.toStdString()) / "tallix" / "records.sqlite";
}

// The menu on a real record store in the test's data folder, which already knows 小明 (chosen)
// and 小红 beside the default pupil.
class PupilTest : public ShellFixture
{
protected:
    void SetUp() override
    {
        {
            // The seeding store lives in its own scope, so it is destroyed before
            // ShellFixture::SetUp builds the frame that opens the same file.
            records::SqliteRecordStore seed(RecordsFileIn(m_dataHome.path()));
            ASSERT_EQ(seed.AddPupil("小明"), records::PupilChange::Done);
            ASSERT_EQ(seed.AddPupil("小红"), records::PupilChange::Done);
            // Choosing 小明 makes the chip start on 小明 rather than on the default pupil 我, which
            // heads the list.
            ASSERT_EQ(seed.ChoosePupil("小明"), records::PupilChange::Done);
        }
        ShellFixture::SetUp();
        // The chip exists only once the menu has read the records, so SetUp waits up to 2000 ms
        // for it to appear.
        ASSERT_TRUE(QTest::qWaitFor([this] { return Menu().PupilChip() != nullptr; }, 2000));
    }

    void TearDown() override
    {
        // Both responders are cleared so that no lambda holding an earlier test's locals answers a
        // panel in a later test.
        PupilPanel::SetResponder({});
        NameEntryPanel::SetResponder({});
        ShellFixture::TearDown();
    }

    PupilChip& Chip() { return *Menu().PupilChip(); }
    records::RecordStore& Records() { return m_frame->Records(); }

    std::vector<std::string> PupilNames()
    {
        std::vector<std::string> names;
        // Names come in the store's order: the default pupil first, then the order they were
        // added, for example 我, 小明, 小红.
        for (const records::Pupil& pupil : Records().Pupils())
            names.push_back(pupil.name);
        return names;
    }

    // Opens the panel through the chip, with `work` working it.
    void WorkPanel(std::function<void(PupilPanel&)> work)
    {
        int opened = 0;
        PupilPanel::SetResponder([&opened, &work](PupilPanel& panel) {
            ++opened;
            work(panel);
        });
        // The click runs the responder before it returns, so `opened` is already counted here. A
        // count of 0 means the chip opened no panel, and a count of 2 means it opened twice.
        Chip().click();
        EXPECT_EQ(opened, 1);
    }
};

TEST_F(PupilTest, TheChipShowsTheStoresChosenPupilAndTheListMarksIt)
{
    EXPECT_EQ(Chip().text(), QStringLiteral("小明 ▾"));
    EXPECT_TRUE(Chip().isVisible());
    WorkPanel([](PupilPanel& panel) {
        ASSERT_EQ(panel.RowCount(), 3);
        // Row 0 is the default pupil 我, although SetUp never added it.
        EXPECT_EQ(panel.NameButton(0)->text(), QStringLiteral("我"));
        EXPECT_EQ(panel.NameButton(panel.RowOf(QStringLiteral("小明")))->objectName(),
                  QStringLiteral("chosenPupil"));
        EXPECT_EQ(panel.NameButton(panel.RowOf(QStringLiteral("小红")))->objectName(),
                  QStringLiteral("otherPupil"));
    });
}

TEST_F(PupilTest, TheChipKeepsItsCornerAndStaysClearOfTheTitleForEveryName)
{
    // The names run from one character up to the twelve-character limit, in wide CJK glyphs and in
    // wide Latin W's.
    for (const QString& name : {QStringLiteral("我"), QStringLiteral("小明"),
                                QStringLiteral("一二三四五六七八九十一二"), QStringLiteral("WWWWWWWWWWWW")}) {
        Chip().SetName(name);
        const QRect placed = ControlDesignRect(&Chip());
        // In design coordinates the chip's top-right corner stays at (965, 12) whatever the name's
        // length, and its width never goes past 250.
        EXPECT_EQ(placed.topRight(), QPoint(965, 12)) << name.toStdString();
        EXPECT_LE(placed.width(), 250) << name.toStdString();
        EXPECT_EQ(Chip().size(), ToLogical(placed.size())) << name.toStdString();
    }
}

TEST_F(PupilTest, TheMenuReadsTheRecordsOnlyOnceItIsOnScreen)
{
    // The fixture's frame is dropped and XDG_DATA_HOME points at an empty folder, so the new
    // frame's store can only find or create its file there.
    m_frame.reset();
    QTemporaryDir elsewhere;
    qputenv("XDG_DATA_HOME", elsewhere.path().toUtf8());
    m_frame = std::make_unique<MainFrame>(m_services);
    // Making the frame alone reads nothing: there is no chip yet and, on the next line, no file.
    EXPECT_EQ(Menu().PupilChip(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(RecordsFileIn(elsewhere.path())));
    m_frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_frame.get()));
    ASSERT_TRUE(QTest::qWaitFor([this] { return Menu().PupilChip() != nullptr; }, 2000));
    EXPECT_TRUE(std::filesystem::exists(RecordsFileIn(elsewhere.path())));
    // A newly created store has 我 as its chosen pupil.
    EXPECT_EQ(Chip().text(), QStringLiteral("我 ▾"));
    EXPECT_TRUE(Chip().isVisible());
}

TEST_F(PupilTest, PickingANameChoosesThatPupil)
{
    WorkPanel([](PupilPanel& panel) { panel.NameButton(panel.RowOf(QStringLiteral("小红")))->click(); });
    EXPECT_EQ(Records().ChosenPupil(), "小红");
    EXPECT_EQ(Chip().text(), QStringLiteral("小红 ▾"));
}

TEST_F(PupilTest, AddingANameAddsAPupilToTheList)
{
    int rowsAfter = 0;
    NameEntryPanel::SetResponder([](NameEntryPanel& entry) {
        EXPECT_EQ(entry.Caption(), QStringLiteral("添加"));
        entry.Entry()->setText(QStringLiteral("Tom2"));
        entry.OkButton()->click();
    });
    WorkPanel([&rowsAfter](PupilPanel& panel) {
        panel.AddButton()->click();
        // The row count is read while the panel is still open, which shows the list grew to 4
        // without the panel being reopened.
        rowsAfter = panel.RowCount();
    });
    EXPECT_EQ(PupilNames(), (std::vector<std::string>{"我", "小明", "小红", "Tom2"}));
    EXPECT_EQ(rowsAfter, 4);
    // Adding a pupil leaves the chosen pupil as it was.
    EXPECT_EQ(Chip().Name(), QStringLiteral("小明"));
}

TEST_F(PupilTest, ARefusedNameSaysWhyAndTheEntryStaysOpen)
{
    const struct
    {
        QString name;
        QString refusal;
    } cases[] = {
        {QString(), kInvalidName},
        {QStringLiteral("一二三四五六七八九十一二三"), kInvalidName},
        {QStringLiteral("小 明"), kInvalidName},
        {QStringLiteral("a-b"), kInvalidName},
        {QStringLiteral("小红"), kNameTaken},
    };
    NameEntryPanel::SetResponder([&cases](NameEntryPanel& entry) {
        // All five names are tried in one entry. Each refused OK leaves the result Rejected and
        // the note shown, and each case's text replaces the note before.
        for (const auto& c : cases) {
            entry.Entry()->setText(c.name);
            entry.OkButton()->click();
            EXPECT_EQ(entry.result(), QDialog::Rejected) << c.name.toStdString();
            EXPECT_FALSE(entry.RefusalNote()->isHidden()) << c.name.toStdString();
            EXPECT_EQ(entry.RefusalNote()->text(), c.refusal) << c.name.toStdString();
        }
        // Cancel closes the entry, and the check after the panel shows that nothing was added.
        entry.CancelButton()->click();
    });
    WorkPanel([](PupilPanel& panel) { panel.AddButton()->click(); });
    EXPECT_EQ(PupilNames(), (std::vector<std::string>{"我", "小明", "小红"}));
}

TEST_F(PupilTest, RenamingTheChosenPupilRenamesTheChip)
{
    std::vector<int> results;
    QString refusal;
    NameEntryPanel::SetResponder([&results, &refusal](NameEntryPanel& entry) {
        EXPECT_EQ(entry.Caption(), QStringLiteral("改名"));
        // The rename entry opens filled with the current name.
        EXPECT_EQ(entry.Entry()->text(), QStringLiteral("小明"));
        entry.Entry()->setText(QStringLiteral("小红"));
        entry.OkButton()->click();
        // The taken name is refused first; the free name 明明 is then accepted in the same entry,
        // giving Rejected followed by Accepted.
        results.push_back(entry.result());
        refusal = entry.RefusalNote()->text();
        entry.Entry()->setText(QStringLiteral("明明"));
        entry.OkButton()->click();
        results.push_back(entry.result());
    });
    WorkPanel([](PupilPanel& panel) { panel.RenameButton(panel.RowOf(QStringLiteral("小明")))->click(); });
    EXPECT_EQ(results, (std::vector<int>{QDialog::Rejected, QDialog::Accepted}));
    EXPECT_EQ(refusal, kNameTaken);
    EXPECT_EQ(PupilNames(), (std::vector<std::string>{"我", "明明", "小红"}));
    // Renaming the chosen pupil keeps it chosen under its new name, and the chip follows it.
    EXPECT_EQ(Records().ChosenPupil(), "明明");
    EXPECT_EQ(Chip().Name(), QStringLiteral("明明"));
}

TEST_F(PupilTest, RemovingAsksFirstAndNoKeepsThePupil)
{
    const struct
    {
        MessageResult answer;
        std::vector<std::string> left;
        QString chip;
    } cases[] = {
        {MessageResult::No, {"我", "小明", "小红"}, QStringLiteral("小明")},
        {MessageResult::Yes, {"我", "小红"}, QStringLiteral("我")},
    };
    // The cases share one store, so No runs first and 小明 is still there for Yes. After Yes, the
    // choice falls back to 我.
    for (const auto& c : cases) {
        std::vector<MessageRequest> asked;
        // Every message box gets the case's answer, and each request is kept for the checks below.
        SetMessageResponder([&asked, &c](const MessageRequest& request) {
            asked.push_back(request);
            return c.answer;
        });
        int rowsAfter = 0;
        WorkPanel([&rowsAfter](PupilPanel& panel) {
            panel.RemoveButton(panel.RowOf(QStringLiteral("小明")))->click();
            rowsAfter = panel.RowCount();
        });
        // Each removal asks exactly one yes/no question, and that question names the pupil.
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].text, QStringLiteral("真的要删除小明吗？这个名字的成绩记录也会一起删除。"));
        EXPECT_EQ(asked[0].buttons, MessageButtons::YesNo);
        EXPECT_EQ(PupilNames(), c.left);
        EXPECT_EQ(rowsAfter, static_cast<int>(c.left.size()));
        EXPECT_EQ(Chip().Name(), c.chip);
    }
}

} // namespace
} // namespace tallix
