#pragma once

// The vertical drill screen opened by a fake host, with its configuration folder in a temporary
// directory, recorded sounds and message boxes, no audio output and instant pauses.

#include "drills/vertical/VerticalGenerator.h"
#include "drills/vertical/screen/VerticalBoardLayout.h"
#include "drills/vertical/screen/VerticalDrillScreen.h"
#include "drills/vertical/screen/VerticalSettingsDialog.h"
#include "platform/MessageBox.h"
#include "platform/SkinButton.h"
#include "platform/reportlist/ReportList.h"
#include "support/ScreenFixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

using namespace tallix::vertical;
using namespace tallix::platform;
using namespace tallix::shell;

namespace tallix::test {

class VerticalScreenFixture : public ScreenFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_config.isValid());
        qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
        SetMessageResponder([this](const MessageRequest& request) {
            m_messages << request.text;
            return MessageResult::Ok;
        });
        VerticalSettingsDialog::SetResponder([this](VerticalSettingsDialog& dialog) {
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
        VerticalSettingsDialog::SetResponder({});
    }

    void Open()
    {
        m_screen = OpenScreen<VerticalDrillScreen>();
        ASSERT_NE(m_screen, nullptr);
        m_screen->SetSeedOverride(m_seed);
    }

    void Close()
    {
        BackConfirmed(*m_screen);
        m_host.FlushDeletions();
        m_screen = nullptr;
    }

    // Opens the screen with these settings (written to prac2.cfg first) and starts a drill.
    void OpenAndStart(const VerticalSettings& settings)
    {
        ASSERT_EQ(
            SaveVerticalSettings(
                std::filesystem::path(VerticalDrillScreen::SettingsFolder().toStdU16String()), settings),
            SettingsSaveStatus::Saved);
        Open();
        m_screen->Button(VerticalDrillScreen::kStartId)->click();
        m_played.clear();
    }

    static VerticalSettings Only(bool add, bool sub, bool mul, bool div, bool chain)
    {
        VerticalSettings s;
        s.enableAdd = add;
        s.enableSub = sub;
        s.enableMul = mul;
        s.enableDiv = div;
        s.enableChain = chain;
        return s;
    }

    QString Cell(int row, int column) const { return m_screen->List()->CellText(row, column); }
    int Row() const { return m_screen->Session().CurrentRow(); }
    QString Status() const { return Cell(Row(), VerticalDrillScreen::kStatusColumn); }

    std::vector<int> InputCells() const
    {
        std::vector<int> cells;
        const auto& board = m_screen->Board().Cells();
        for (std::size_t i = 0; i < board.size(); ++i)
            if (board[i].kind == CellKind::Input)
                cells.push_back(static_cast<int>(i));
        return cells;
    }

    QPoint CentreOf(int cell) const
    {
        const CellRect r =
            VerticalBoardLayout::RectOf(m_screen->Board().Cells()[static_cast<std::size_t>(cell)]);
        return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }

    void ClickCell(int cell) { QTest::mouseClick(m_screen, Qt::LeftButton, Qt::NoModifier, CentreOf(cell)); }

    void PressDigit(int digit) { m_screen->Button(VerticalDrillScreen::kDigitKeyIds[digit])->click(); }

    char16_t ExpectedAt(int cell) const
    {
        return m_screen->Board().Cells()[static_cast<std::size_t>(cell)].ch;
    }

    // Fills every box with the keypad, moving with its Right arrow; `wrongFirst` puts a wrong
    // digit into the first box written.
    void WorkWithKeypad(bool wrongFirst = false)
    {
        const std::vector<int> cells = InputCells();
        // Start on the first box in table order.
        ClickCell(cells.front());
        for (std::size_t k = 0; k < cells.size(); ++k) {
            ASSERT_EQ(m_screen->Board().Current(), cells[k]);
            int digit = ExpectedAt(cells[k]) - u'0';
            if (wrongFirst && k == 0)
                digit = (digit + 1) % 10;
            PressDigit(digit);
            m_screen->Button(VerticalDrillScreen::kKeyRightId)->click();
        }
    }

    QTemporaryDir m_config;
    std::uint32_t m_seed = 20261213;
    VerticalDrillScreen* m_screen = nullptr;
    QStringList m_messages;
    int m_dialogsShown = 0;
    std::function<void(VerticalSettingsDialog&)> m_dialogAction;
};

} // namespace tallix::test
