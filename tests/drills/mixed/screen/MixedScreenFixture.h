#pragma once

// The mixed drill screen opened from the menu of a real frame, with its configuration folder in a
// temporary directory, recorded sounds and message boxes, no audio output and instant pauses.

#include "app/CMainDlg.h"
#include "support/ShellFixture.h"
#include "app/CtallixDlg.h"
#include "app/ModeRegistry.h"
#include "app/ProgramState.h"
#include "common/RandomSource.h"
#include "drills/mixed/MixedGenerator.h"
#include "drills/mixed/screen/CPrac4Dlg.h"
#include "drills/mixed/screen/CPrac4SetDlg.h"
#include "platform/MessageBox.h"
#include "platform/PauseHelper.h"
#include "platform/SkinButton.h"
#include "platform/SoundPlayer.h"
#include "platform/reportlist/CReportCtrl.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QSlider>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tallix::test {

class MixedScreenFixture : public ShellFixture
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
        CPrac4SetDlg::SetResponder([this](CPrac4SetDlg& dialog) {
            ++m_dialogsShown;
            if (m_dialogAction)
                m_dialogAction(dialog);
            else
                dialog.CancelButton()->click();
        });
        RegisterModeScreen<CPrac4Dlg>(m_modes, kModeMixedDrill);
        ShellFixture::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        Open();
    }

    void TearDown() override
    {
        ShellFixture::TearDown();
        CPrac4SetDlg::SetResponder({});
    }

    void Open()
    {
        m_frame->MenuScreen()->Launch(kModeMixedDrill);
        m_screen = qobject_cast<CPrac4Dlg*>(m_frame->ModeScreenFor(kModeMixedDrill));
        ASSERT_NE(m_screen, nullptr);
        m_screen->SetSeedOverride(m_seed);
    }

    // Back to the menu; the screen is destroyed (and its settings written) before this returns.
    void Close()
    {
        m_screen->BackToMenu();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_screen = nullptr;
    }

    // A new set from the ready state through the start button.
    void StartSet()
    {
        m_screen->Button(CPrac4Dlg::kStartId)->click();
        m_played.clear();
    }

    // The set the screen makes for these settings from the test's seed.
    std::vector<MixedExercise> ExpectedSet(const MixedDrillSettings& settings) const
    {
        RandomSource random(m_seed);
        return GenerateMixedExerciseSet(settings, random);
    }

    QString Cell(int row, int column) const { return m_screen->List()->GetItemText(row, column); }
    QString CurrentAnswer() const { return Cell(m_screen->CurrentRow(), CPrac4Dlg::kAnswerColumn); }

    // Types a text with the on-screen keypad.
    void TypeWithKeypad(const QString& text)
    {
        for (const QChar c : text) {
            int id = CPrac4Dlg::kKeyPointId;
            if (c == QLatin1Char('0'))
                id = CPrac4Dlg::kKeyZeroId;
            else if (c >= QLatin1Char('1') && c <= QLatin1Char('9'))
                id = CPrac4Dlg::kKeyOneId + (c.unicode() - u'1');
            m_screen->Button(id)->click();
        }
    }

    SkinButton* Button(int id) const { return m_screen->Button(id); }

    QTemporaryDir m_config;
    std::uint32_t m_seed = 20260101;
    CPrac4Dlg* m_screen = nullptr;
    QStringList m_messages;
    QStringList m_captions;
    int m_dialogsShown = 0;
    std::function<void(CPrac4SetDlg&)> m_dialogAction;
};

} // namespace tallix::test
