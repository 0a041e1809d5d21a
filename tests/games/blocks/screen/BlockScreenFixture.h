// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// A frame whose menu launches the block board screen, with recorded sounds, answered message
// boxes and helpers that click places the way the pupil does.

#include "games/blocks/BlockGame.h"
#include "games/blocks/screen/BlockBoardLayout.h"
#include "games/blocks/screen/BlockBoardPainter.h"
#include "games/blocks/screen/BlockBoardScreen.h"
#include "platform/MessageBox.h"
#include "platform/PauseHelper.h"
#include "platform/SkinButton.h"
#include "platform/SoundPlayer.h"
#include "support/ScreenFixture.h"

#include <QApplication>
#include <QPaintEvent>
#include <QRegion>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string_view>
#include <utility>
#include <vector>

// Regions in failure messages as their rectangles; found by argument lookup, so beside QRegion.
inline void PrintTo(const QRegion& region, std::ostream* out)
{
    for (const QRect& r : region)
        *out << "(" << r.x() << "," << r.y() << " " << r.width() << "x" << r.height() << ")";
}

using namespace tallix::blocks;
using namespace tallix::platform;
using namespace tallix::shell;

namespace tallix::test {

// The screen with its timers within reach, so tests fire the clock and the win timer at once,
// and with a record of the window areas it paints.
class ProbeBlockBoardScreen : public BlockBoardScreen
{
public:
    using BlockBoardScreen::BlockBoardScreen;
    void FireClock() { ClockTick(); }
    void FireWin() { RunWinSequence(); }
    void FireFeedback() { FeedbackFrame(); }
    QRegion TakePainted() { return std::exchange(m_painted, QRegion()); }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        m_painted += event->region();
        BlockBoardScreen::paintEvent(event);
    }

private:
    QRegion m_painted;
};

class BlockScreenFixture : public ScreenFixture
{
protected:
    void SetUp() override
    {
        SetMessageResponder([this](const MessageRequest& request) {
            m_messages.push_back(request);
            return request.buttons == MessageButtons::YesNo ? m_answer : MessageResult::Ok;
        });
        m_screen = OpenScreen<ProbeBlockBoardScreen>();
        ASSERT_NE(m_screen, nullptr);
        m_played.clear();
    }

    BlockGame& Game() { return m_screen->Game(); }
    const BlockGame& Game() const { return m_screen->Game(); }

    // A known board (places in index order, '.' empty), painted as a new game paints it.
    void LoadBoard(std::u16string_view blocks)
    {
        Game().LoadBoard(blocks);
        m_screen->Redraw(kWholeGameChanged);
    }

    QPoint Centre(int place) const { return m_screen->Layout().PlaceCentre(place); }
    void Click(Qt::MouseButton button, const QPoint& at) { QTest::mouseClick(m_screen, button, {}, at); }
    void LeftClick(int place) { Click(Qt::LeftButton, Centre(place)); }
    void RightClick(int place) { Click(Qt::RightButton, Centre(place)); }
    // The whole sequence of a double click: press, release, double click, release.
    void DoubleClick(Qt::MouseButton button, const QPoint& at)
    {
        QTest::mousePress(m_screen, button, {}, at);
        QTest::mouseRelease(m_screen, button, {}, at);
        QTest::mouseDClick(m_screen, button, {}, at);
        QTest::mouseRelease(m_screen, button, {}, at);
    }
    void Press(int buttonId)
    {
        SkinButton* button = m_screen->Button(buttonId);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }

    const QImage& Canvas() const { return m_screen->Canvas(); }
    // The colour of a block square beside its character.
    QColor SquareColour(int place) const
    {
        const QPoint c = Centre(place);
        return Canvas().pixelColor(c.x() - 25, c.y());
    }
    // Whether a place's block shows the edge of an expression's last block: the character's
    // colour on the tile's left edge, where other blocks show a shade of their fill.
    bool HasRing(int place) const
    {
        const QPoint c = Centre(place);
        const int selection = Game().Place(place).selection;
        return Canvas().pixelColor(c.x() - 27, c.y()) == BlockBoardPainter::BlockInk(selection);
    }

    ProbeBlockBoardScreen* m_screen = nullptr;
    std::vector<MessageRequest> m_messages;
    MessageResult m_answer = MessageResult::Yes;
};

} // namespace tallix::test
