// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "platform/cards/CardDeck.h"

#include "platform/DisplayScale.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace tallix::platform {

namespace {

// Draws every card picture with QPainter into an image and keeps it in a per-number cache. Picture
// is the single way in: it checks the number, renders the picture on first request or when the
// cached image's device pixel ratio no longer matches CanvasFactor, and returns the cached image,
// which Draw then copies onto the target painter. Render picks what to draw from the number alone,
// using the file's helpers for the face, corners, suit shapes and court figures, all in the fixed
// 71 x 96 card coordinates.
const QColor kInk(0x1F, 0x3A, 0x5F);
const QColor kRed(0xD8, 0x2B, 0x2B);
const QColor kBlack(0x1B, 0x1F, 0x2A);
const QColor kTableGreen(0x2E, 0x7D, 0x4F);
const QColor kEdge(0xB9, 0xC2, 0xCC);

// The order matches index % 4 in the numbering, so card 5 is rank 5 / 4 + 1 = 2 of suit 5 % 4 = 1,
// Diamonds.
enum Suit
{
    Clubs,
    Diamonds,
    Hearts,
    Spades
};

// A pixel size rather than a point size keeps each text sized in the card's own 71 x 96
// coordinates.
QFont CardFont(int pixelSize, bool bold = true)
{
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// Suit shapes drawn as paths, centred on (cx, cy) with overall size s, so they do not
// depend on which fonts carry the suit symbols.
QPainterPath SuitPath(Suit suit, qreal cx, qreal cy, qreal s)
{
    QPainterPath path;
    // h is half the requested size, so each shape spans about cy - h to cy + h; a corner suit of
    // size 9 has h = 4.5.
    const qreal h = s / 2;
    switch (suit) {
    case Diamonds:
        path.moveTo(cx, cy - h);
        path.lineTo(cx + h * 0.72, cy);
        path.lineTo(cx, cy + h);
        path.lineTo(cx - h * 0.72, cy);
        path.closeSubpath();
        break;
    case Hearts:
        // The heart starts at its bottom tip, and two mirrored curves meet at the notch at cy -
        // 0.45h.
        path.moveTo(cx, cy + h);
        path.cubicTo(cx - h * 1.25, cy - h * 0.05, cx - h * 0.75, cy - h * 1.05, cx, cy - h * 0.45);
        path.cubicTo(cx + h * 0.75, cy - h * 1.05, cx + h * 1.25, cy - h * 0.05, cx, cy + h);
        path.closeSubpath();
        break;
    case Spades: {
        // Two mirrored lobes run down to a stem that narrows to ±0.08h at cy + 0.35h and widens to
        // ±0.35h at the bottom.
        path.moveTo(cx, cy - h);
        path.cubicTo(cx + h * 1.3, cy - h * 0.05, cx + h * 0.7, cy + h * 0.85, cx + h * 0.08, cy + h * 0.35);
        path.lineTo(cx + h * 0.35, cy + h);
        path.lineTo(cx - h * 0.35, cy + h);
        path.lineTo(cx - h * 0.08, cy + h * 0.35);
        path.cubicTo(cx - h * 0.7, cy + h * 0.85, cx - h * 1.3, cy - h * 0.05, cx, cy - h);
        path.closeSubpath();
        break;
    }
    case Clubs: {
        // Three leaves of radius 0.42h and a trapezoid stem; united merges them into one outline
        // instead of separate overlapping subpaths.
        const qreal r = h * 0.42;
        path.addEllipse(QPointF(cx, cy - h * 0.45), r, r);
        path.addEllipse(QPointF(cx - h * 0.48, cy + h * 0.1), r, r);
        path.addEllipse(QPointF(cx + h * 0.48, cy + h * 0.1), r, r);
        QPainterPath stem;
        stem.moveTo(cx - h * 0.1, cy);
        stem.lineTo(cx + h * 0.1, cy);
        stem.lineTo(cx + h * 0.35, cy + h);
        stem.lineTo(cx - h * 0.35, cy + h);
        stem.closeSubpath();
        path = path.united(stem);
        break;
    }
    }
    return path;
}

// Expects ranks 1..13: 1 and 11..13 become letters, any other value prints as its number.
QString RankText(int rank)
{
    switch (rank) {
    case 1:
        return QStringLiteral("A");
    case 11:
        return QStringLiteral("J");
    case 12:
        return QStringLiteral("Q");
    case 13:
        return QStringLiteral("K");
    default:
        return QString::number(rank);
    }
}

// The gradient runs over the full card height, and the 0.5 offset with 1 pixel less width and
// height puts the 1 pixel edge pen on pixel centres, inside the image.
void DrawFace(QPainter& p, const QColor& top = Qt::white, const QColor& bottom = QColor(0xF7, 0xF4, 0xEC))
{
    QLinearGradient fill(0, 0, 0, CardDeck::kHeight);
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    p.setPen(QPen(kEdge, 1));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(0.5, 0.5, CardDeck::kWidth - 1, CardDeck::kHeight - 1), 6, 6);
}

// A friendly court figure: a round face, rosy cheeks, a smile and headwear by rank.
void DrawCourtFigure(QPainter& p, int rank, const QColor& colour)
{
    // All figure coordinates are fixed card coordinates; the figure sits left of centre, leaving
    // room for the rank letter that Render draws at (44, 26).
    const QPointF head(35.5, 50);
    p.setPen(Qt::NoPen);
    // Shoulders in the suit colour.
    QPainterPath body;
    body.moveTo(17, 80);
    body.cubicTo(19, 64, 52, 64, 54, 80);
    body.closeSubpath();
    p.setBrush(colour);
    p.drawPath(body);
    // Face.
    p.setBrush(QColor(0xFF, 0xE0, 0xC2));
    p.drawEllipse(head, 11, 12);
    p.setBrush(QColor(0xF7, 0x9E, 0x9E, 160));
    p.drawEllipse(QPointF(head.x() - 6, head.y() + 4), 2.6, 2);
    p.drawEllipse(QPointF(head.x() + 6, head.y() + 4), 2.6, 2);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(head.x() - 4, head.y() - 1), 1.4, 1.6);
    p.drawEllipse(QPointF(head.x() + 4, head.y() - 1), 1.4, 1.6);
    p.setPen(QPen(kInk, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree: starting at 200° and spanning 140° traces the
    // lower part of the ellipse, the smile.
    p.drawArc(QRectF(head.x() - 4, head.y() + 1, 8, 6), 200 * 16, 140 * 16);
    p.setPen(Qt::NoPen);

    const QColor gold(0xF5, 0xB8, 0x22);
    // Only 13 and 12 have their own headwear; every other rank passed in, in practice 11, gets the
    // jack's cap.
    if (rank == 13) { // king: a crown
        QPainterPath crown;
        crown.moveTo(head.x() - 11, head.y() - 9);
        crown.lineTo(head.x() - 11, head.y() - 22);
        crown.lineTo(head.x() - 5.5, head.y() - 15);
        crown.lineTo(head.x(), head.y() - 24);
        crown.lineTo(head.x() + 5.5, head.y() - 15);
        crown.lineTo(head.x() + 11, head.y() - 22);
        crown.lineTo(head.x() + 11, head.y() - 9);
        crown.closeSubpath();
        p.setBrush(gold);
        p.drawPath(crown);
        p.setBrush(kRed);
        p.drawEllipse(QPointF(head.x(), head.y() - 13), 1.8, 1.8);
    } else if (rank == 12) { // queen: long hair and a small tiara
        p.setBrush(QColor(0x8A, 0x55, 0x2E));
        QPainterPath hair;
        hair.moveTo(head.x() - 12, head.y() + 10);
        hair.cubicTo(head.x() - 15, head.y() - 18, head.x() + 15, head.y() - 18, head.x() + 12,
                     head.y() + 10);
        hair.lineTo(head.x() + 9, head.y() + 2);
        hair.cubicTo(head.x() + 8, head.y() - 8, head.x() - 8, head.y() - 8, head.x() - 9, head.y() + 2);
        hair.closeSubpath();
        p.drawPath(hair);
        p.setBrush(gold);
        QPainterPath tiara;
        tiara.moveTo(head.x() - 7, head.y() - 11);
        tiara.lineTo(head.x(), head.y() - 19);
        tiara.lineTo(head.x() + 7, head.y() - 11);
        tiara.closeSubpath();
        p.drawPath(tiara);
    } else { // jack: a cap with a feather
        p.setBrush(colour.darker(120));
        p.drawChord(QRectF(head.x() - 12, head.y() - 20, 24, 18), 0, 180 * 16);
        p.setBrush(gold);
        QPainterPath feather;
        feather.moveTo(head.x() + 8, head.y() - 14);
        feather.cubicTo(head.x() + 16, head.y() - 26, head.x() + 20, head.y() - 20, head.x() + 10,
                        head.y() - 12);
        feather.closeSubpath();
        p.drawPath(feather);
    }
}

void DrawCorner(QPainter& p, const QString& rank, Suit suit, const QColor& colour)
{
    p.setPen(colour);
    // A two-character rank ("10") gets 12 px instead of 14 so it fits the 20 px wide corner box.
    p.setFont(CardFont(rank.size() > 1 ? 12 : 14));
    p.drawText(QRectF(2, 1, 20, 17), Qt::AlignHCenter | Qt::AlignVCenter, rank);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(SuitPath(suit, 12, 23, 9));
}

// Anything other than the four arithmetic operators, so both parentheses, gets the amber default.
QColor OperatorColour(int card)
{
    switch (card) {
    case CardDeck::Plus:
        return QColor(0xE8, 0x50, 0x3A);
    case CardDeck::Minus:
        return QColor(0x3A, 0x8D, 0xDE);
    case CardDeck::Times:
        return QColor(0x2E, 0x9D, 0x5F);
    case CardDeck::Divide:
        return QColor(0x8E, 0x5C, 0xC9);
    default:
        return QColor(0xD9, 0x8A, 0x12);
    }
}

} // namespace

const QImage& CardDeck::Picture(int card)
{
    // A static null image gives out-of-range numbers a reference that stays valid.
    static const QImage none;
    if (card < 0 || card >= static_cast<int>(m_cache.size()))
        return none;
    // A picture made at another canvas factor (before a window-mode switch) is drawn again.
    const QImage& cached = m_cache[card];
    // A number that renders to a null image is marked as rendered and never redrawn, since the
    // factor check only applies to non-null pictures.
    if (!m_rendered[card] || (!cached.isNull() && cached.devicePixelRatio() != CanvasFactor())) {
        m_cache[card] = Render(card);
        m_rendered[card] = true;
    }
    // The reference points into the cache, so a later Picture call for the same card can replace
    // what it refers to.
    return m_cache[card];
}

// The mode argument is accepted and ignored; every picture is drawn the same way.
void CardDeck::Draw(QPainter& painter, int x, int y, int card, int /*mode*/)
{
    const QImage& image = Picture(card);
    if (!image.isNull())
        painter.drawImage(x, y, image);
}

QImage CardDeck::Render(int card) const
{
    // Numbers inside the cache's range but not listed here (53..56, 58, 66) give a null image.
    const bool known = (card >= 0 && card <= 52) || card == Back || card == Plain ||
                       (card >= Plus && card <= CloseParen) || card == Highlight;
    if (!known)
        return {};
    // Picture compares this image's device pixel ratio with CanvasFactor to decide when to redraw
    // it.
    QImage image = NewScaledImage(QSize(kWidth, kHeight), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // A face, for example card 50: rank 50 / 4 + 1 = 13 and suit 50 % 4 = 2, a red king of hearts.
    if (card < 52) {
        const int rank = card / 4 + 1;
        const auto suit = static_cast<Suit>(card % 4);
        const QColor colour = (suit == Hearts || suit == Diamonds) ? kRed : kBlack;
        const QString text = RankText(rank);
        DrawFace(p);
        DrawCorner(p, text, suit, colour);
        // Translating to the far corner and turning by 180° lets the same DrawCorner call draw the
        // upside-down corner at bottom right; restore undoes the turn for the centre.
        p.save();
        p.translate(kWidth, kHeight);
        p.rotate(180);
        DrawCorner(p, text, suit, colour);
        p.restore();
        if (rank >= 11) {
            DrawCourtFigure(p, rank, colour);
            p.setPen(colour);
            p.setFont(CardFont(13));
            p.drawText(QRectF(44, 26, 22, 18), Qt::AlignCenter, text);
        } else {
            p.setPen(colour);
            // "10" is two characters wide, so it gets 30 px instead of 34 to stay inside the 55 px
            // wide area.
            p.setFont(CardFont(rank == 10 ? 30 : 34));
            p.drawText(QRectF(8, 18, kWidth - 16, 44), Qt::AlignCenter, text);
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
            p.drawPath(SuitPath(suit, kWidth / 2.0, 70, 18));
        }
    } else if (card == EmptySlot) {
        p.setPen(QPen(QColor(0x1F, 0x3A, 0x5F, 110), 1.5, Qt::DashLine));
        p.setBrush(QColor(255, 255, 255, 60));
        p.drawRoundedRect(QRectF(1.5, 1.5, kWidth - 3, kHeight - 3), 6, 6);
    } else if (card == Back) {
        DrawFace(p);
        const QRectF inner(5, 5, kWidth - 10, kHeight - 10);
        p.setPen(Qt::NoPen);
        p.setBrush(kTableGreen);
        p.drawRoundedRect(inner, 4, 4);
        p.setClipRect(inner.adjusted(2, 2, -2, -2));
        p.setPen(QPen(QColor(255, 255, 255, 70), 1.2));
        // Lines of slope +1 and -1 step 8 px apart; starting k at -kHeight and running to kWidth +
        // kHeight makes them cover every corner of the clipped inner area.
        for (int k = -kHeight; k < kWidth + kHeight; k += 8) {
            p.drawLine(QPointF(k, 0), QPointF(k + kHeight, kHeight));
            p.drawLine(QPointF(k, kHeight), QPointF(k + kHeight, 0));
        }
        // Clipping is switched off so the medallion and its "24" are not cut by the pattern's
        // clip.
        p.setClipping(false);
        p.setPen(QPen(QColor(0xF5, 0xB8, 0x22), 1.5));
        p.setBrush(kTableGreen.darker(115));
        p.drawEllipse(QPointF(kWidth / 2.0, kHeight / 2.0), 13, 13);
        p.setPen(QColor(0xFF, 0xF8, 0xE7));
        p.setFont(CardFont(14));
        p.drawText(QRectF(0, 0, kWidth, kHeight), Qt::AlignCenter, QStringLiteral("24"));
    } else if (card == Plain) {
        DrawFace(p);
    } else if (card >= Plus && card <= CloseParen) {
        DrawFace(p);
        const QColor colour = OperatorColour(card);
        const QPointF c(kWidth / 2.0, kHeight / 2.0);
        // A 6 px pen with round caps gives the operator strokes; the brush fills the divide sign's
        // dots.
        p.setPen(QPen(colour, 6, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(colour);
        switch (card) {
        case Plus:
            p.drawLine(QPointF(c.x() - 17, c.y()), QPointF(c.x() + 17, c.y()));
            p.drawLine(QPointF(c.x(), c.y() - 17), QPointF(c.x(), c.y() + 17));
            break;
        case Minus:
            p.drawLine(QPointF(c.x() - 17, c.y()), QPointF(c.x() + 17, c.y()));
            break;
        case Times:
            p.drawLine(QPointF(c.x() - 13, c.y() - 13), QPointF(c.x() + 13, c.y() + 13));
            p.drawLine(QPointF(c.x() - 13, c.y() + 13), QPointF(c.x() + 13, c.y() - 13));
            break;
        case Divide:
            p.drawLine(QPointF(c.x() - 17, c.y()), QPointF(c.x() + 17, c.y()));
            p.setPen(Qt::NoPen);
            p.drawEllipse(QPointF(c.x(), c.y() - 12), 4.5, 4.5);
            p.drawEllipse(QPointF(c.x(), c.y() + 12), 4.5, 4.5);
            break;
        default: {
            // Both parentheses use a 30 x 52 arc box shifted so the curve lands near the centre (x
            // = 35.5): the open one's box starts at 27.5 and draws its left side from 115° to
            // 245°, the close one's box ends at 43.5 and draws its right side from -65° to 65°.
            p.setPen(QPen(colour, 6, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            const QRectF arc(card == OpenParen ? c.x() - 8 : c.x() - 22, c.y() - 26, 30, 52);
            if (card == OpenParen)
                p.drawArc(arc, 115 * 16, 130 * 16);
            else
                p.drawArc(arc, -65 * 16, 130 * 16);
            break;
        }
        }
    } else if (card == Highlight) {
        p.setPen(QPen(QColor(0xF5, 0xA6, 0x23), 3));
        p.setBrush(QColor(0xFF, 0xE0, 0x82, 120));
        p.drawRoundedRect(QRectF(2, 2, kWidth - 4, kHeight - 4), 7, 7);
    }
    // The painter is ended before the image is returned, so it no longer paints on it.
    p.end();
    return image;
}

} // namespace tallix::platform
