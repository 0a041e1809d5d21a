// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// The chain screen on the fake host, with its timer within reach, answered message boxes and
// helpers that click cells the way the pupil does.

#include "../ChainTestBoards.h"
#include "games/chain/ChainGame.h"
#include "games/chain/screen/ChainLayout.h"
#include "games/chain/screen/ChainPainter.h"
#include "games/chain/screen/ChainScreen.h"
#include "platform/MessageBox.h"
#include "platform/SkinButton.h"
#include "support/ScreenFixture.h"

#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tallix::chain;
using namespace tallix::platform;

namespace tallix::test {

class ProbeChainScreen : public ChainScreen
{
public:
    using ChainScreen::ChainScreen;
    void FireLifeChange() { LifeChangeTick(); }
};

class ChainScreenFixture : public ScreenFixture
{
protected:
    void SetUp() override
    {
        SetMessageResponder([this](const MessageRequest& request) {
            m_messages.push_back(request);
            return request.buttons == MessageButtons::YesNo ? m_answer : MessageResult::Ok;
        });
        m_screen = OpenScreen<ProbeChainScreen>();
        ASSERT_NE(m_screen, nullptr);
        m_played.clear();
    }

    ChainGame& Game() { return m_screen->Game(); }

    // A known board at a level index, painted.
    void Load(const std::vector<std::string>& rows, int level = kLevelCount - 1)
    {
        LoadChainRows(Game(), rows, level);
        m_screen->Redraw(kEverythingChanged);
    }

    void Click(Qt::MouseButton button, const QPoint& at) { QTest::mouseClick(m_screen, button, {}, at); }
    void ClickCell(int column, int row) { Click(Qt::LeftButton, ChainLayout::CellCentre(column, row)); }
    void Press(int buttonId)
    {
        SkinButton* button = m_screen->Button(buttonId);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }

    const QImage& Canvas() const { return m_screen->Canvas(); }
    // The fill of a cell's block beside its digit.
    QColor CellFill(int column, int row) const
    {
        const QPoint centre = ChainLayout::CellCentre(column, row);
        return Canvas().pixelColor(centre.x() - 24, centre.y());
    }
    // Pixels of a rectangle of the canvas in one colour.
    int PixelsOf(const QRect& area, const QColor& colour) const
    {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                count += Canvas().pixelColor(x, y) == colour ? 1 : 0;
        }
        return count;
    }

    ProbeChainScreen* m_screen = nullptr;
    std::vector<MessageRequest> m_messages;
    MessageResult m_answer = MessageResult::Yes;
};

} // namespace tallix::test
