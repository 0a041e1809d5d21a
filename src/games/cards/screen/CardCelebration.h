// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// The celebration of a solved problem: a card flies over the table and bounces off its walls,
// taking a new random speed at each bounce. The card keeps its place and speed from one
// celebration to the next, so each one starts where the last one stopped; the bounces are
// counted afresh each time, and the count picks the card that flies.

#include "common/RandomSource.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

namespace tallix::cards {

class CardCelebration
{
public:
    // Walls in the order they are checked within one step.
    enum class Wall
    {
        Left,
        Right,
        Top,
        Bottom,
    };

    struct Step
    {
        std::vector<Wall> walls; // the walls hit, in order
        QRect card;              // where the card now stands
    };

    // The count of bounces runs 1..wrapCount - 1 and round again after the first bounce.
    CardCelebration(const QRect& bounds, QSize cardSize, int wrapCount);

    // Counts the bounces afresh; the place and speed stay.
    void Restart() { m_bounces = 0; }
    // Moves the card one step, turning it back into the bounds off every wall it crossed.
    Step Advance(RandomSource& random);

    int Bounces() const { return m_bounces; }
    QPoint Position() const { return m_position; }
    QPoint Speed() const { return m_speed; }
    QRect CardRect() const { return QRect(m_position, m_cardSize); }
    // Puts the card somewhere with some speed (tests).
    void Place(const QPoint& position, const QPoint& speed);

    // A side wall (left or right) rather than the floor or the ceiling.
    static bool IsSideWall(Wall wall) { return wall == Wall::Left || wall == Wall::Right; }

private:
    QRect m_bounds;
    QSize m_cardSize;
    int m_wrapCount;
    QPoint m_position{0, 0};
    QPoint m_speed{8, 12};
    int m_bounces = 0;
};

} // namespace tallix::cards
