// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// The drill screen and its settings file on a real configuration folder: a file that cannot be
// read is never written over, the pupil is told once, a spare file is used only with consent,
// confirmed settings reach the disk at once, and without a configuration folder nothing is
// written anywhere.

#include "MixedScreenFixture.h"

#include <QFile>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace tallix::test {
namespace {

class MixedSettingsFileScreenTest : public MixedScreenFixture
{
protected:
    fs::path Folder() const { return fs::path(m_config.path().toStdString()) / "tallix"; }
    fs::path File() const { return Folder() / "prac4.cfg"; }
    fs::path Spare() const { return Folder() / "prac4-saved.cfg"; }

    static std::optional<MixedDrillSettings> ReadSettings(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        if (!in || !fs::is_regular_file(file))
            return std::nullopt;
        std::array<char, 36> bytes{};
        in.read(bytes.data(), 36);
        if (in.gcount() != 36)
            return std::nullopt;
        MixedDrillSettings s;
        DecodeMixedDrillSettings(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), 36), s);
        return s;
    }

    // Confirms the settings dialog with five steps.
    void ChooseFiveSteps()
    {
        m_dialogAction = [](MixedSettingsDialog& dialog) {
            dialog.Slider(1)->setValue(5);
            dialog.OkButton()->click();
        };
        m_screen->RunSettingsDue();
        m_dialogAction = nullptr;
    }

    // Closes the screen from the fixture, puts `place` where prac4.cfg was, and opens again.
    void ReopenWith(const std::function<void()>& place)
    {
        Close();
        fs::remove_all(File());
        place();
        m_messages.clear();
        Open();
    }
};

TEST_F(MixedSettingsFileScreenTest, ConfirmedSettingsReachTheDiskBeforeTheScreenCloses)
{
    ChooseFiveSteps();
    const auto onDisk = ReadSettings(File());
    ASSERT_TRUE(onDisk.has_value());
    EXPECT_EQ(onDisk->stepCount, 5);
    EXPECT_EQ(*onDisk, m_screen->Settings());
    // Nothing but the settings file: no temporary file is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder()), fs::directory_iterator()), 1);
}

// A folder or a FIFO in the file's place: opening does not wait, the pupil hears about it once,
// the defaults are used, and the thing in the file's place is left as it was.
TEST_F(MixedSettingsFileScreenTest, AnUnreadableFileIsReportedAndNeverWrittenOver)
{
    const std::function<void()> places[] = {
        [this] { fs::create_directories(File() / "inside"); },
        [this] { ASSERT_EQ(::mkfifo(File().c_str(), 0644), 0); },
    };
    for (const auto& place : places) {
        ReopenWith(place);
        ASSERT_EQ(m_messages.size(), 1);
        EXPECT_TRUE(m_messages[0].contains(QString::fromStdString(File().string())))
            << m_messages[0].toStdString();
        EXPECT_EQ(m_screen->Settings(), MixedDrillSettings{});
        const fs::file_type before = fs::symlink_status(File()).type();

        // The pupil changes a setting and declines the spare file (every box answers Ok, not Yes).
        ChooseFiveSteps();
        EXPECT_EQ(m_messages.size(), 2);
        Close();
        EXPECT_EQ(m_messages.size(), 2); // asked once only
        EXPECT_EQ(fs::symlink_status(File()).type(), before);
        EXPECT_FALSE(fs::exists(Spare()));
        m_messages.clear();
        Open();
    }
}

TEST_F(MixedSettingsFileScreenTest, WithConsentTheSettingsGoToTheSpareFileAndComeBackFromIt)
{
    ReopenWith([this] { fs::create_directories(File() / "inside"); });
    SetMessageResponder([this](const MessageRequest& request) {
        m_messages << request.text;
        return request.buttons == MessageButtons::YesNo ? MessageResult::Yes : MessageResult::Ok;
    });
    ChooseFiveSteps();
    ASSERT_EQ(m_messages.size(), 2);
    EXPECT_TRUE(m_messages[1].contains(QStringLiteral("prac4-saved.cfg")));
    const auto spare = ReadSettings(Spare());
    ASSERT_TRUE(spare.has_value());
    EXPECT_EQ(spare->stepCount, 5);
    EXPECT_TRUE(fs::is_directory(File() / "inside"));

    Close();
    m_messages.clear();
    Open();
    EXPECT_EQ(m_screen->Settings().stepCount, 5);
    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_TRUE(m_messages[0].contains(QStringLiteral("prac4-saved.cfg")));
    EXPECT_TRUE(fs::is_directory(File() / "inside"));
}

TEST_F(MixedSettingsFileScreenTest, WithoutAConfigurationFolderNothingIsWritten)
{
    Close();
    fs::remove_all(Folder());
    const QByteArray home = qgetenv("HOME");
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("HOME");
    const bool rootConfigBefore = fs::exists("/.config/tallix");
    Open();
    EXPECT_FALSE(m_screen->ConfigFolder().has_value());
    ChooseFiveSteps();
    Close();
    EXPECT_EQ(fs::exists("/.config/tallix"), rootConfigBefore);
    EXPECT_FALSE(fs::exists(Folder()));
    EXPECT_TRUE(m_messages.isEmpty());
    qputenv("HOME", home);
    qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
    Open();
}

} // namespace
} // namespace tallix::test
