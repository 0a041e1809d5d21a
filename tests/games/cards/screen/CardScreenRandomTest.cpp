// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// Thousands of random presses, moves, releases, right clicks, right double clicks, timer ticks and
// button clicks on the card screen: nothing crashes and no card is ever lost or duplicated.

#include "CardScreenFixture.h"

#include <QKeyEvent>
#include <QLabel>

#include <random>

namespace tallix::test {
namespace {

// Every dealt problem holds exactly its four dealt cards (one of them may be in the drag), no
// problem holds an operator in its hand, and the deck is one whole deck.
void ExpectCardsIntact(const CardTableScreen& screen)
{
    const CardTable& table = screen.Table();
    std::array<int, kDeckSize> sorted = table.Deck();
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < kDeckSize; ++i)
        ASSERT_EQ(sorted[i], i);
    ASSERT_EQ(table.CardsLeft(), kDeckSize - 4 * (table.LastDealt() + 1));

    for (int p = 0; p <= table.LastDealt(); ++p) {
        const CardProblem& problem = table.Problem(p);
        std::vector<int> held;
        for (int token : problem.hand) {
            ASSERT_TRUE(token == kNoToken || IsCardToken(token)) << token;
            if (token != kNoToken)
                held.push_back(token);
        }
        for (int token : problem.row)
            if (IsCardToken(token))
                held.push_back(token);
        if (p == table.CurrentProblem() && table.IsDragging() && IsCardToken(table.DraggedToken()))
            held.push_back(table.DraggedToken());
        std::vector<int> dealt;
        for (int i = 0; i < 4; ++i)
            dealt.push_back(table.Deck()[kDeckSize - 1 - 4 * p - i]);
        std::sort(held.begin(), held.end());
        std::sort(dealt.begin(), dealt.end());
        ASSERT_EQ(held, dealt) << "problem " << p;
    }
    // The drag picture shows exactly while something is dragged.
    ASSERT_EQ(screen.DragPicture()->isVisible(), table.IsDragging());
}

TEST_F(CardScreenFixture, RandomInputKeepsEveryCard)
{
    std::mt19937 engine(20261213);
    auto pick = [&](int n) { return static_cast<int>(engine() % static_cast<unsigned>(n)); };
    // Points mostly on slots, the deck and the list, sometimes anywhere.
    auto randomPoint = [&]() -> QPoint {
        switch (pick(5)) {
        case 0:
        case 1: {
            const QRect r = m_screen->SlotRect(pick(kSlotCount));
            return r.topLeft() + QPoint(pick(r.width()), pick(r.height()));
        }
        case 2:
            return m_screen->DeckTopRect().center() + QPoint(pick(20) - 10, pick(20) - 10);
        case 3:
            return m_screen->ProblemRowRect(pick(kProblemCount)).center();
        default:
            return QPoint(pick(981), pick(699));
        }
    };

    const int steps = 4000;
    bool leftHeld = false;
    for (int step = 0; step < steps; ++step) {
        const int action = pick(100);
        const QPoint point = randomPoint();
        if (action < 22) {
            if (leftHeld)
                QTest::mouseRelease(m_screen, Qt::LeftButton, {}, point);
            QTest::mousePress(m_screen, Qt::LeftButton, {}, point);
            leftHeld = true;
        } else if (action < 50) {
            QTest::mouseMove(m_screen, point);
        } else if (action < 70) {
            if (leftHeld) {
                QTest::mouseRelease(m_screen, Qt::LeftButton, {}, point);
                leftHeld = false;
            } else {
                QTest::mouseClick(m_screen, Qt::LeftButton, {}, point);
            }
        } else if (action < 80) {
            QTest::mouseClick(m_screen, Qt::RightButton, {}, point);
        } else if (action < 84) {
            QTest::mouseDClick(m_screen, Qt::RightButton, {}, point);
        } else if (action < 93) {
            switch (pick(3)) {
            case 0:
                m_screen->RunClockTick();
                break;
            case 1:
                m_screen->RunCelebrationTick();
                break;
            default:
                m_screen->RunDealPromptTick();
                break;
            }
        } else if (action < 95) {
            QKeyEvent key(QEvent::KeyPress, pick(2) ? Qt::Key_A : Qt::Key_5, Qt::NoModifier);
            QApplication::sendEvent(m_screen, &key);
        } else if (!leftHeld) {
            // The claim, the demonstration and the new game (answered yes or no); never the back
            // button, which would close the screen.
            const int ids[3] = {1061, 1062, 1063};
            m_answerYes = pick(2) == 0;
            SkinButton* button = m_screen->Button(ids[pick(3)]);
            if (button->isVisible())
                QTest::mouseClick(button, Qt::LeftButton);
        }
        ExpectCardsIntact(*m_screen);
        if (HasFatalFailure())
            FAIL() << "after step " << step;
    }
    if (leftHeld)
        QTest::mouseRelease(m_screen, Qt::LeftButton, {}, QPoint(480, 470));
    ExpectCardsIntact(*m_screen);
    // The screen is still usable: back to the menu works, once the pupil confirms leaving.
    m_answerYes = true;
    QTest::mouseClick(m_screen->Button(1060), Qt::LeftButton);
    EXPECT_EQ(m_host.Closed(), 1);
}

} // namespace
} // namespace tallix::test
