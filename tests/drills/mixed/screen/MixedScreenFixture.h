// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// The mixed drill screen, open, under the drill screens' fixture.

#include "drills/mixed/MixedGenerator.h"
#include "drills/mixed/screen/MixedDrillScreen.h"
#include "drills/mixed/screen/MixedSettingsDialog.h"
#include "platform/PauseHelper.h"
#include "platform/SoundPlayer.h"
#include "support/DrillScreenFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <memory>

using namespace tallix::mixed;

namespace tallix::test {

class MixedScreenFixture : public DrillScreenFixture<MixedDrillScreen, MixedSettingsDialog>
{
protected:
    MixedScreenFixture() : DrillScreenFixture(20260101) {}

    void SetUp() override
    {
        DrillScreenFixture::SetUp();
        Open();
    }

    // A new set from the ready state through the start button.
    void StartSet() { ClickStart(); }

    // The set the screen makes for these settings from the test's seed.
    std::vector<MixedExercise> ExpectedSet(const MixedDrillSettings& settings) const
    {
        RandomSource random(m_seed);
        return GenerateMixedExerciseSet(settings, random);
    }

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
};

} // namespace tallix::test
