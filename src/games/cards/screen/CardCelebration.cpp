// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "games/cards/screen/CardCelebration.h"

namespace tallix::cards {

CardCelebration::CardCelebration(const QRect& bounds, QSize cardSize, int wrapCount)
    : m_bounds(bounds), m_cardSize(cardSize), m_wrapCount(wrapCount)
{
}

void CardCelebration::Place(const QPoint& position, const QPoint& speed)
{
    m_position = position;
    m_speed = speed;
}

CardCelebration::Step CardCelebration::Advance(RandomSource& random)
{
    m_position += m_speed;

    struct WallRule
    {
        Wall wall;
        bool horizontal; // the wall stops movement along x
        int away;        // the sign of the speed that leaves the wall
    };
    static constexpr WallRule kWalls[] = {
        {Wall::Left, true, 1},
        {Wall::Right, true, -1},
        {Wall::Top, false, 1},
        {Wall::Bottom, false, -1},
    };

    Step step;
    for (const WallRule& rule : kWalls) {
        int& position = rule.horizontal ? m_position.rx() : m_position.ry();
        int& speed = rule.horizontal ? m_speed.rx() : m_speed.ry();
        const int low = rule.horizontal ? m_bounds.left() : m_bounds.top();
        const int high = low + (rule.horizontal ? m_bounds.width() : m_bounds.height());
        const int extent = rule.horizontal ? m_cardSize.width() : m_cardSize.height();
        const bool crossed = rule.away > 0 ? position < low : position + extent > high;
        if (!crossed)
            continue;
        speed = rule.away * (random.NextRandom() % 15 + 5);
        position += speed;
        ++m_bounces;
        step.walls.push_back(rule.wall);
    }
    // Two bounces in one step can carry the count past its end: wrap before the count is used.
    if (m_bounces >= m_wrapCount)
        m_bounces = 1;
    step.card = CardRect();
    return step;
}

} // namespace tallix::cards
