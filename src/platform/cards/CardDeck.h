// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

#include <QImage>
#include <QSize>

#include <array>

class QPainter;

namespace tallix::platform {

// The card pictures of the 24-point table, drawn by our own code at 71 x 96. Picture numbers
// follow the classic card-drawing library: 0..51 faces (rank = index / 4 + 1, suit =
// index % 4: clubs, diamonds, hearts, spades), 52 the empty-slot frame, 57 the deck back,
// 59 the plain card, 60..65 the operator cards + - x / ( ), 67 the drop highlight.
// Pictures are rendered on first use at the canvas factor and then copied, so a full repaint stays
// cheap; a picture is rendered again once the canvas factor has changed.
class CardDeck
{
public:
    static constexpr int kWidth = 71;
    static constexpr int kHeight = 96;

    enum Picture
    {
        EmptySlot = 52,
        Back = 57,
        Plain = 59,
        Plus = 60,
        Minus = 61,
        Times = 62,
        Divide = 63,
        OpenParen = 64,
        CloseParen = 65,
        Highlight = 67,
    };

    // cdtInit: the card size.
    static QSize Init() { return {kWidth, kHeight}; }

    // cdtDraw: one picture with its top-left corner at (x, y). Unknown numbers draw nothing.
    void Draw(QPainter& painter, int x, int y, int card, int mode = 0);

    // The picture itself (a null image for an unknown number).
    const QImage& Picture(int card);

private:
    QImage Render(int card) const;

    std::array<QImage, 68> m_cache;
    std::array<bool, 68> m_rendered{};
};

} // namespace tallix::platform
