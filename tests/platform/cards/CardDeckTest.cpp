// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "platform/cards/CardDeck.h"

#include "platform/DisplayScale.h"

#include <QGuiApplication>
#include <QPainter>

#include <gtest/gtest.h>

#include <set>

using namespace tallix::platform;

namespace {

using tallix::platform::CardDeck;

// Tests of CardDeck pictures. They check that the numbers 0 to 52 and the listed higher numbers
// each give a 71 x 96 image, that the faces differ and show their suit colour in the corner, and
// that Draw paints at the given position. They also check that a new design scale makes Picture
// render again at the matching pixel size. HasReddish scans a picture for any strongly red, nearly
// opaque pixel and is the probe for red suits. The scale test changes the global design scale
// through SetDesignScale and puts it back to 1.0 at the end, so later tests see the default card
// size.
bool HasReddish(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Only pixels that are mostly opaque and strongly red, with little green and blue,
            // count. Black ink, white card and grey antialiased edges are all rejected.
            if (c.alpha() > 200 && c.red() > 180 && c.green() < 90 && c.blue() < 90)
                return true;
        }
    }
    return false;
}

TEST(CardDeck, EveryPictureHasTheCardSize)
{
    CardDeck deck;
    // Init gives the card size at the current scale, and every picture below must match it.
    EXPECT_EQ(CardDeck::Init(), QSize(71, 96));
    std::vector<int> numbers;
    for (int c = 0; c <= 52; ++c)
        numbers.push_back(c);
    for (int c : {57, 59, 60, 61, 62, 63, 64, 65, 67})
        numbers.push_back(c);
    for (int c : numbers) {
        const QImage& image = deck.Picture(c);
        ASSERT_FALSE(image.isNull()) << c;
        EXPECT_EQ(image.size(), QSize(71, 96)) << c;
    }
    // Numbers in the gaps and beyond the valid range give a null image, not a fallback picture.
    for (int c : {-1, 53, 58, 66, 68, 1000})
        EXPECT_TRUE(deck.Picture(c).isNull()) << c;
}

TEST(CardDeck, FacesAreDistinctAndColouredBySuit)
{
    CardDeck deck;
    std::set<QByteArray> seen;
    for (int c = 0; c < 52; ++c) {
        const QImage& image = deck.Picture(c);
        // The raw pixel bytes act as the picture's identity, so two faces count as equal only if
        // every byte matches.
        seen.insert(QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
        const int suit = c % 4; // clubs, diamonds, hearts, spades
        // The corner index (rank and suit) carries the suit colour.
        EXPECT_EQ(HasReddish(image.copy(0, 0, 22, 30)), suit == 1 || suit == 2) << c;
    }
    EXPECT_EQ(seen.size(), 52u);

    std::set<QByteArray> operators;
    // The loop assumes Plus through CloseParen are consecutive numbers. The count of 6 checked
    // below means that range holds six values.
    for (int c = CardDeck::Plus; c <= CardDeck::CloseParen; ++c) {
        const QImage& image = deck.Picture(c);
        operators.insert(QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
        EXPECT_NE(image, deck.Picture(CardDeck::Plain)) << "operator " << c << " shows its sign";
    }
    EXPECT_EQ(operators.size(), 6u);
}

TEST(CardDeck, DrawPlacesThePictureAndIgnoresUnknownNumbers)
{
    CardDeck deck;
    QImage canvas(200, 200, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    // 99 is not a picture number, so this call must leave the canvas untouched.
    deck.Draw(painter, 10, 20, 99); // nothing
    deck.Draw(painter, 100, 50, CardDeck::Plain, 1);
    painter.end();
    EXPECT_EQ(canvas.pixelColor(5, 5), QColor(Qt::black));
    EXPECT_EQ(canvas.pixelColor(30, 40), QColor(Qt::black));
    // (135, 98) is 35 and 48 pixels in from the card's corner at (100, 50), well inside 71 x 96. A
    // red component above 200 shows the light card face rather than the black background.
    const QColor inside = canvas.pixelColor(135, 98);
    EXPECT_GT(inside.red(), 200);
    // The pixel just above and left of the card's corner stays black, so nothing is painted
    // outside the placement.
    EXPECT_EQ(canvas.pixelColor(99, 49), QColor(Qt::black));
}

struct FactorCase
{
    double scale;
    QSize pixels; // a card's 71 x 96 design pixels at that scale
};

TEST(CardDeck, APictureIsDrawnAgainAtTheResolutionOfEachNewScale)
{
    CardDeck deck;
    const int card = 4 * 7 + 2; // the eight of hearts: a big digit and a suit shape
    ASSERT_EQ(deck.Picture(card).size(), QSize(71, 96));
    // Each expected size is 71 x 96 times the scale, rounded. For example 71 × 1.375 = 97.6 gives
    // 98, and 71 × 1.5 = 106.5 gives 107. The list goes back to 1.0 between larger scales, so the
    // deck must redraw both upward and downward.
    for (const FactorCase& c : {FactorCase{1.375, {98, 132}}, FactorCase{2.0, {142, 192}},
                                FactorCase{1.0, {71, 96}}, FactorCase{1.5, {107, 144}}}) {
        SetDesignScale(c.scale);
        const QImage& picture = deck.Picture(card);
        EXPECT_EQ(picture.size(), c.pixels) << c.scale;
        EXPECT_DOUBLE_EQ(picture.devicePixelRatio(), c.scale);
        // Exactly what a deck that never saw another scale draws: rendered anew, not a resample
        // of the picture made before.
        CardDeck fresh;
        EXPECT_EQ(picture, fresh.Picture(card)) << c.scale;
    }
    SetDesignScale(1.0);
}

} // namespace
