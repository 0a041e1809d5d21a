#pragma once

// The mixed drill screen opened by a fake host, with its configuration folder in a
// temporary directory, recorded sounds and message boxes, no audio output and instant pauses.

#include "drills/mixed/MixedGenerator.h"
#include "drills/mixed/screen/MixedDrillScreen.h"
#include "drills/mixed/screen/MixedSettingsDialog.h"
#include "platform/MessageBox.h"
#include "platform/PauseHelper.h"
#include "platform/SkinButton.h"
#include "platform/SoundPlayer.h"
#include "platform/reportlist/ReportList.h"
#include "support/ScreenFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace tallix::mixed;
using namespace tallix::platform;
using namespace tallix::shell;

namespace tallix::test {

class MixedScreenFixture : public ScreenFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_config.isValid());
        qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
        SetMessageResponder([this](const MessageRequest& request) {
            m_messages << request.text;
            m_captions << request.caption;
            return MessageResult::Ok;
        });
        // Unless a test says otherwise, the settings dialog is cancelled.
        MixedSettingsDialog::SetResponder([this](MixedSettingsDialog& dialog) {
            ++m_dialogsShown;
            if (m_dialogAction)
                m_dialogAction(dialog);
            else
                dialog.CancelButton()->click();
        });
        Open();
    }

    void TearDown() override
    {
        ScreenFixture::TearDown();
        MixedSettingsDialog::SetResponder({});
    }

    void Open()
    {
        m_screen = OpenScreen<MixedDrillScreen>();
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

    // A new set from the ready state through the start button.
    void StartSet()
    {
        m_screen->Button(MixedDrillScreen::kStartId)->click();
        m_played.clear();
    }

    // The set the screen makes for these settings from the test's seed.
    std::vector<MixedExercise> ExpectedSet(const MixedDrillSettings& settings) const
    {
        RandomSource random(m_seed);
        return GenerateMixedExerciseSet(settings, random);
    }

    QString Cell(int row, int column) const { return m_screen->List()->CellText(row, column); }
    QString CurrentAnswer() const { return Cell(m_screen->CurrentRow(), MixedDrillScreen::kAnswerColumn); }

    // Types a text with the on-screen keypad.
    void TypeWithKeypad(const QString& text)
    {
        for (const QChar c : text) {
            int id = MixedDrillScreen::kKeyPointId;
            if (c == QLatin1Char('0'))
                id = MixedDrillScreen::kKeyZeroId;
            else if (c >= QLatin1Char('1') && c <= QLatin1Char('9'))
                id = MixedDrillScreen::kKeyOneId + (c.unicode() - u'1');
            m_screen->Button(id)->click();
        }
    }

    SkinButton* Button(int id) const { return m_screen->Button(id); }

    QTemporaryDir m_config;
    std::uint32_t m_seed = 20260101;
    MixedDrillScreen* m_screen = nullptr;
    QStringList m_messages;
    QStringList m_captions;
    int m_dialogsShown = 0;
    std::function<void(MixedSettingsDialog&)> m_dialogAction;
};

} // namespace tallix::test
