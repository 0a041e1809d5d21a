// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// A drill screen opened by a fake host, with its configuration folder in a temporary directory,
// recorded sounds, message boxes answered Ok and recorded, its settings dialog answered by the
// test (Cancel unless a test says otherwise), no audio output and instant pauses.

#include "platform/MessageBox.h"
#include "platform/SkinButton.h"
#include "platform/reportlist/ReportList.h"
#include "support/ScreenFixture.h"

#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

// The drill suites name the platform's and the shell's types as the screens do.
using namespace tallix::platform;
using namespace tallix::shell;

namespace tallix::test {

template <typename ScreenType, typename DialogType> class DrillScreenFixture : public ScreenFixture
{
protected:
    using Screen = ScreenType;
    using Dialog = DialogType;

    explicit DrillScreenFixture(std::uint32_t seed) : m_seed(seed) {}

    void SetUp() override
    {
        ASSERT_TRUE(m_config.isValid());
        qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
        platform::SetMessageResponder([this](const platform::MessageRequest& request) {
            m_messages << request.text;
            m_captions << request.caption;
            return platform::MessageResult::Ok;
        });
        Dialog::SetResponder([this](Dialog& dialog) {
            ++m_dialogsShown;
            if (m_dialogAction)
                m_dialogAction(dialog);
            else
                dialog.CancelButton()->click();
        });
    }

    void TearDown() override
    {
        ScreenFixture::TearDown();
        Dialog::SetResponder({});
    }

    void Open()
    {
        m_screen = OpenScreen<Screen>();
        ASSERT_NE(m_screen, nullptr);
        m_screen->SetSeedOverride(m_seed);
    }

    // Back to the menu; the screen is destroyed (and its settings written) before this returns.
    void Close()
    {
        BackConfirmed(*m_screen);
        m_host.FlushDeletions();
        m_screen = nullptr;
    }

    // The start button, and what it played forgotten.
    void ClickStart()
    {
        m_screen->Button(Screen::kStartId)->click();
        m_played.clear();
    }

    QString Cell(int row, int column) const { return m_screen->List()->CellText(row, column); }
    platform::SkinButton* Button(int id) const { return m_screen->Button(id); }

    QTemporaryDir m_config;
    std::uint32_t m_seed;
    Screen* m_screen = nullptr;
    QStringList m_messages;
    QStringList m_captions;
    int m_dialogsShown = 0;
    std::function<void(Dialog&)> m_dialogAction;
};

} // namespace tallix::test
