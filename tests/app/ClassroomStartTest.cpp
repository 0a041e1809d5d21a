// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// The program delivers to the classroom server only when the system's configuration names one,
// and starts doing so once the menu is on the screen.

#include "support/ShellFixture.h"

#include "classroom/Sender.h"
#include "records/SqliteRecordStore.h"

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>

namespace tallix {
namespace {

using test::ShellFixture;

// With a configuration (true) or without; the server it names has no socket, so a try fails at once.
class ClassroomStart : public ShellFixture, public testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_configDirs.isValid());
        const std::filesystem::path folder = m_configDirs.path().toStdString();
        if (GetParam()) {
            std::filesystem::create_directories(folder / "tallix");
            std::ofstream(folder / "tallix" / "records.conf")
                << "connection = host=" << (folder / "no-server").string() << " dbname=tallix\n"
                << "class = 一班\npupil_password = p\n";
        }
        m_previousConfigDirs = qgetenv("XDG_CONFIG_DIRS");
        qputenv("XDG_CONFIG_DIRS", m_configDirs.path().toUtf8());
        {
            records::SqliteRecordStore seed(std::filesystem::path(m_dataHome.path().toStdString()) /
                                            "tallix" / "records.sqlite");
            records::DrillSetRecord set;
            set.started = 1'780'000'000;
            seed.Record(set);
        }
        ShellFixture::SetUp();
        ASSERT_TRUE(QTest::qWaitFor([this] { return Menu().PupilChip() != nullptr; }, 2000));
    }

    void TearDown() override
    {
        ShellFixture::TearDown();
        qputenv("XDG_CONFIG_DIRS", m_previousConfigDirs);
    }

    QTemporaryDir m_configDirs;
    QByteArray m_previousConfigDirs;
};

TEST_P(ClassroomStart, DeliversOnlyWhenTheSystemConfigurationNamesAServer)
{
    records::DeliveryStatusSource* delivery = m_frame->ClassroomDelivery();
    if (!GetParam()) {
        EXPECT_EQ(delivery, nullptr);
        return;
    }
    ASSERT_NE(delivery, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([delivery] { return delivery->Delivery().ShowNote(); }, 10000));
    EXPECT_EQ(delivery->Delivery().waiting, 1);
    EXPECT_NE(delivery->Delivery().problem.find("no-server"), std::string::npos)
        << delivery->Delivery().problem;
}

INSTANTIATE_TEST_SUITE_P(Configuration, ClassroomStart, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& tested) {
                             return tested.param ? std::string("configured") : std::string("not_configured");
                         });

} // namespace
} // namespace tallix
