// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// The vertical drill screen under the drill screens' fixture; a test opens it.

#include "drills/vertical/VerticalGenerator.h"
#include "drills/vertical/screen/VerticalBoardLayout.h"
#include "drills/vertical/screen/VerticalDrillScreen.h"
#include "drills/vertical/screen/VerticalSettingsDialog.h"
#include "support/DrillScreenFixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

using namespace tallix::vertical;

namespace tallix::test {

class VerticalScreenFixture : public DrillScreenFixture<VerticalDrillScreen, VerticalSettingsDialog>
{
protected:
    VerticalScreenFixture() : DrillScreenFixture(20261213) {}

    // Opens the screen with these settings (written to prac2.cfg first) and starts a drill.
    void OpenAndStart(const VerticalSettings& settings)
    {
        ASSERT_EQ(
            SaveVerticalSettings(
                std::filesystem::path(VerticalDrillScreen::SettingsFolder().toStdU16String()), settings),
            SettingsSaveStatus::Saved);
        Open();
        ClickStart();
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
};

} // namespace tallix::test
