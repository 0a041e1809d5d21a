// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// The card table screen opened by a fake host, on a deck the test chooses, with
// recorded sounds, no audio output and instant pauses.

#include "games/cards/screen/CardTableScreen.h"
#include "platform/MessageBox.h"
#include "platform/PauseHelper.h"
#include "platform/SkinButton.h"
#include "platform/SoundPlayer.h"
#include "support/ScreenFixture.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>

using namespace tallix::cards;
using namespace tallix::platform;
using namespace tallix::shell;

namespace tallix::test {

// A deck whose top cards (dealt first) are `top`, the other cards below them in index order.
inline std::array<int, kDeckSize> DeckWithTop(std::initializer_list<int> top)
{
    std::array<int, kDeckSize> deck{};
    std::vector<bool> used(kDeckSize, false);
    int position = kDeckSize - 1;
    for (int card : top) {
        deck[position--] = card;
        used[card] = true;
    }
    for (int card = 0; card < kDeckSize; ++card)
        if (!used[card])
            deck[position--] = card;
    return deck;
}

// The card of value v (1..13) in suit s (0..3).
constexpr int Card(int value, int suit = 0)
{
    return 4 * (value - 1) + suit;
}

class CardScreenFixture : public ScreenFixture
{
protected:
    void SetUp() override
    {
        SetMessageResponder([this](const MessageRequest& request) {
            m_questions << request.text;
            return m_answerYes ? MessageResult::Yes : MessageResult::No;
        });
        m_screen = OpenScreen<CardTableScreen>();
        ASSERT_NE(m_screen, nullptr);
    }

    // Starts a game on a chosen deck, as the screen's own new game would.
    void StartGame(std::initializer_list<int> top)
    {
        m_screen->Repaint(m_screen->Table().NewCardGameFromDeck(DeckWithTop(top)));
        m_played.clear();
    }

    QPoint Centre(int slot) const { return m_screen->SlotRect(slot).center(); }

    // A left-button drag from one point to another with a few moves between.
    void Drag(const QPoint& from, const QPoint& to)
    {
        QTest::mousePress(m_screen, Qt::LeftButton, {}, from);
        for (int i = 1; i <= 4; ++i)
            QTest::mouseMove(m_screen, from + (to - from) * i / 4);
        QTest::mouseRelease(m_screen, Qt::LeftButton, {}, to);
    }

    CardTableScreen* m_screen = nullptr;
    QStringList m_questions;
    bool m_answerYes = true;
};

} // namespace tallix::test
