// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// The base of the screen suites: a fake host (no frame, no menu), recorded sounds, instant
// pauses, a fixed random seed, and message boxes answered by the test.

#include "platform/MessageBox.h"
#include "support/FakeScreenHost.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace tallix::test {

class ScreenFixture : public ::testing::Test
{
protected:
    void TearDown() override { platform::SetMessageResponder({}); }

    // Opens the screen as the menu would and waits until it is on the (offscreen) display.
    template <typename Screen> Screen* OpenScreen()
    {
        Screen* screen = m_host.Open<Screen>();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_host.Parent()));
        return screen;
    }

    // The back button as the pupil who answers Yes to the leaving question presses it.
    static void BackConfirmed(shell::ModeScreen& screen)
    {
        const auto previous = platform::CurrentMessageResponder();
        platform::SetMessageResponder([previous](const platform::MessageRequest& request) {
            if (request.buttons == platform::MessageButtons::YesNo)
                return platform::MessageResult::Yes;
            return previous ? previous(request) : platform::MessageResult::Ok;
        });
        screen.BackToMenu();
        platform::SetMessageResponder(previous);
    }

    FakeScreenHost m_host;
    QStringList& m_played = m_host.Played();
    RandomSource& m_random = m_host.Random();
    platform::PauseHelper& m_pause = m_host.Pauser();
};

} // namespace tallix::test
