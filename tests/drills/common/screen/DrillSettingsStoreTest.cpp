// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// The settings store both drills keep their file through: a file its owner made read-only is left
// alone and the pupil is told so once per screen, and while the program is ending nothing is asked
// and no answer is taken for the pupil's.

#include "drills/common/screen/DrillSettingsStore.h"
#include "drills/mixed/screen/MixedScreenFixture.h"
#include "drills/vertical/screen/VerticalScreenFixture.h"
#include "platform/ProgramEnding.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace tallix::test {
namespace {

class MixedStoreTest : public MixedScreenFixture
{
protected:
    static constexpr const char* kFileName = "prac4.cfg";
    void ChooseFourExercises()
    {
        m_dialogAction = [](MixedSettingsDialog& dialog) {
            dialog.Slider(0)->setValue(4);
            dialog.OkButton()->click();
        };
    }
};

class VerticalStoreTest : public VerticalScreenFixture
{
protected:
    static constexpr const char* kFileName = "prac2.cfg";
    void ChooseFourExercises()
    {
        m_dialogAction = [](VerticalSettingsDialog& dialog) {
            dialog.Slider(VerticalSlider::ExerciseCount)->setValue(4);
            dialog.OkButton()->click();
        };
    }
};

template <typename Fixture> class DrillSettingsStoreTest : public Fixture
{
};

using Drills = ::testing::Types<MixedStoreTest, VerticalStoreTest>;
TYPED_TEST_SUITE(DrillSettingsStoreTest, Drills);

TYPED_TEST(DrillSettingsStoreTest, AReadOnlyFileIsLeftAloneAndToldOncePerScreen)
{
    // A screen that closes writes the file; its owner then makes it read-only.
    if (this->m_screen == nullptr)
        this->Open();
    this->Close();
    const QString file = drills::DrillScreen::SettingsFolder() + QLatin1Char('/') + TypeParam::kFileName;
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray before = written.readAll();
    written.close();
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0444), 0);

    this->m_messages.clear();
    this->Open();
    this->ChooseFourExercises();
    this->m_screen->RunSettingsDue();
    ASSERT_EQ(this->m_screen->Settings().exerciseCount, 4);
    ASSERT_EQ(this->m_messages.size(), 1);
    EXPECT_EQ(this->m_messages[0], QStringLiteral("题型设置文件 %1 是只读的，设置没有保存。").arg(file));
    // Confirmed again and left: the pupil has heard it already.
    this->m_screen->Button(TypeParam::Screen::kSettingsId)->click();
    this->Close();
    EXPECT_EQ(this->m_messages.size(), 1);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), before);
    EXPECT_EQ(QFileInfo(file).permissions() & QFileDevice::WriteOwner, 0);
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// Restores the program's normal state however a test ends.
struct ProgramEndingScope
{
    ProgramEndingScope() { platform::SetProgramEnding(true); }
    ~ProgramEndingScope() { platform::SetProgramEnding(false); }
    ProgramEndingScope(const ProgramEndingScope&) = delete;
    ProgramEndingScope& operator=(const ProgramEndingScope&) = delete;
};

class SpareFileStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_config.isValid());
        qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
        // An unreadable prac4.cfg: a folder in its place.
        fs::create_directories(Folder() / "prac4.cfg" / "inside");
        platform::SetMessageResponder([this](const platform::MessageRequest& request) {
            m_questions += request.buttons == platform::MessageButtons::YesNo ? 1 : 0;
            return request.buttons == platform::MessageButtons::YesNo ? platform::MessageResult::Yes
                                                                      : platform::MessageResult::Ok;
        });
    }
    void TearDown() override { platform::SetMessageResponder({}); }

    fs::path Folder() const { return fs::path(m_config.path().toStdString()) / "tallix"; }

    QTemporaryDir m_config;
    int m_questions = 0;
};

TEST_F(SpareFileStoreTest, WhileTheProgramEndsNothingIsAskedAndNoRefusalIsKept)
{
    drills::DrillSettingsStoreOf<mixed::MixedDrillSettings> store(
        {mixed::kMixedSettingsFileName, mixed::kMixedSettingsSpareFileName}, mixed::LoadMixedDrillSettings,
        mixed::SaveMixedDrillSettings);
    store.Load();
    store.Record().stepCount = 5;
    {
        const ProgramEndingScope ending;
        store.Save(nullptr, true);
    }
    EXPECT_EQ(m_questions, 0);
    EXPECT_FALSE(fs::exists(Folder() / "prac4-saved.cfg"));

    // The box's own No while the program was ending was nobody's answer: the pupil is asked now.
    store.Save(nullptr, true);
    EXPECT_EQ(m_questions, 1);
    EXPECT_TRUE(fs::is_regular_file(Folder() / "prac4-saved.cfg"));
    EXPECT_TRUE(fs::is_directory(Folder() / "prac4.cfg" / "inside"));
}

} // namespace
} // namespace tallix::test
