// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "app/Application.h"
#include "platform/MessageBox.h"
#include "support/TestName.h"

#include <gtest/gtest.h>

using namespace tallix::platform;
using namespace tallix::app;

namespace tallix {
namespace {

// One screen size to check and whether StartupChecks is expected to accept it.
struct ScreenCase
{
    int width;
    int height;
    bool accepted;
};

// Each requested message box is appended to m_boxes and answered with Ok instead of being shown.
// TearDown installs an empty responder, so a later test cannot push into the vector of a fixture
// that no longer exists.
class ScreenCheckTest : public ::testing::TestWithParam<ScreenCase>
{
protected:
    void SetUp() override
    {
        SetMessageResponder([this](const MessageRequest& request) {
            m_boxes.push_back(request);
            return MessageResult::Ok;
        });
    }
    void TearDown() override { SetMessageResponder({}); }

    std::vector<MessageRequest> m_boxes;
};

// The library callback only records that it ran. An accepted size must call it and return true
// with no box. A refused size must return false without calling it and must request exactly one
// warning box.
TEST_P(ScreenCheckTest, SmallScreensAreRefusedWithTheWarningBeforeTheLibraryOpens)
{
    const ScreenCase c = GetParam();
    bool libraryOpened = false;
    const bool goOn = Application::StartupChecks(QSize(c.width, c.height), [&libraryOpened] {
        libraryOpened = true;
        return true;
    });
    EXPECT_EQ(goOn, c.accepted);
    EXPECT_EQ(libraryOpened, c.accepted);
    if (c.accepted) {
        EXPECT_TRUE(m_boxes.empty());
    } else {
        ASSERT_EQ(m_boxes.size(), 1u);
        EXPECT_EQ(m_boxes[0].text, QStringLiteral("您的屏幕分辨率太低，程序无法正常运行。\n"
                                                  "请把分辨率设置成1024×768或更高，然后重新运行程序"));
        EXPECT_EQ(m_boxes[0].caption, QStringLiteral("警告"));
        EXPECT_EQ(m_boxes[0].icon, MessageIcon::Warning);
    }
}

// 1024x768 is accepted, while 1023x768 and 1024x767 are refused. A size one pixel short in either
// dimension fails, so both width and height are checked on their own.
INSTANTIATE_TEST_SUITE_P(Sizes, ScreenCheckTest,
                         ::testing::Values(ScreenCase{1024, 768, true}, ScreenCase{1023, 768, false},
                                           ScreenCase{1024, 767, false}, ScreenCase{1920, 1080, true},
                                           ScreenCase{800, 600, false}),
                         [](const auto& tested) {
                             return tallix::test::TestName(tested.param.width, "x", tested.param.height);
                         });

// At an acceptable size, a loader that returns false makes StartupChecks return false and request
// one information box.
TEST_F(ScreenCheckTest, MissingLibraryShowsTheInformationBoxNamingTheFile)
{
    EXPECT_FALSE(Application::StartupChecks(QSize(1024, 768), [] { return false; }));
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, QStringLiteral("加载tallixres.rcc失败！"));
    EXPECT_EQ(m_boxes[0].caption, QStringLiteral("消息"));
    EXPECT_EQ(m_boxes[0].icon, MessageIcon::Information);
}

} // namespace
} // namespace tallix
