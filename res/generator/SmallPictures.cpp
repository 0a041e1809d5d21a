// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "Painting.h"
#include "Pictures.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace tallix::art {

namespace {

// A tick as a brush stroke: a short down-stroke and a long up-stroke, in unit coordinates.
QPainterPath TickPath(double s)
{
    QPainterPath path;
    path.moveTo(0.14 * s, 0.54 * s);
    path.lineTo(0.40 * s, 0.80 * s);
    path.lineTo(0.88 * s, 0.18 * s);
    return path;
}

QImage Mark(int size, bool right)
{
    QImage img = NewTransparent(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    const QColor colour = right ? kRight : kWrong;
    const double width = std::max(2.6, s * 0.13);
    QPainterPath path;
    if (right) {
        path = TickPath(s);
    } else {
        path.moveTo(0.2 * s, 0.2 * s);
        path.lineTo(0.8 * s, 0.8 * s);
        path.moveTo(0.8 * s, 0.2 * s);
        path.lineTo(0.2 * s, 0.8 * s);
    }
    if (size >= 60) {
        // Big stamps: a soft round seal behind the mark and a white rim, readable on any surface.
        const QRectF ring(s * 0.04, s * 0.04, s * 0.92, s * 0.92);
        QRadialGradient g(ring.center(), s * 0.46);
        g.setColorAt(0.0, WithAlpha(Mix(colour, Qt::white, 0.85), 230));
        g.setColorAt(1.0, WithAlpha(Mix(colour, Qt::white, 0.6), 230));
        p.setBrush(g);
        p.setPen(QPen(WithAlpha(colour, 220), s * 0.035));
        p.drawEllipse(ring);
        p.setPen(QPen(WithAlpha(colour, 120), s * 0.012, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(ring.adjusted(s * 0.05, s * 0.05, -s * 0.05, -s * 0.05));
        p.setPen(QPen(Qt::white, width + 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
    }
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    return img;
}

QImage ScorePicture()
{
    // Drawn under the big red score: a teacher's double underline, the word 分 and two stars.
    QImage img = NewTransparent(300, 100);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor red(0xE0, 0x20, 0x20);
    QPainterPath wave;
    wave.moveTo(22, 48);
    wave.cubicTo(80, 36, 150, 54, 238, 40);
    p.setPen(QPen(red, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(wave);
    QPainterPath wave2;
    wave2.moveTo(40, 62);
    wave2.cubicTo(100, 52, 170, 66, 226, 56);
    p.setPen(QPen(WithAlpha(red, 200), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(wave2);
    p.setFont(PlayfulFont(54, true));
    p.setPen(red);
    p.drawText(QRectF(232, 4, 66, 70), Qt::AlignCenter, "分");
    // The stars stand up beside the word, clear of the line the exercise and its blank most
    // often take under the score.
    DrawStar(p, QPointF(232, 14), 8, QColor(0xF5, 0xA6, 0x23));
    DrawStar(p, QPointF(292, 26), 6, QColor(0xF5, 0xA6, 0x23));
    return img;
}

QImage Bracket()
{
    // The long-division bracket: its top meets the rule over the dividend at x = 10.
    QImage img = NewTransparent(16, 38);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.moveTo(10, 0.5);
    path.cubicTo(16, 10, 15, 26, 5, 37);
    p.setPen(QPen(Qt::black, 1.6, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(path);
    return img;
}

QImage Marker(bool upper)
{
    // A speech-bubble pin pointing down at the last chosen block.
    QImage img = NewTransparent(50, 76);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor fill = upper ? QColor(220, 0, 0) : QColor(220, 200, 0);
    const QColor ink = upper ? Qt::white : QColor(0x3A, 0x2A, 0x00);
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(2, 2, 46, 46), 12, 12);
    QPainterPath tip;
    tip.moveTo(15, 44);
    tip.lineTo(25, 74);
    tip.lineTo(35, 44);
    tip.closeSubpath();
    const QPainterPath shape = bubble.united(tip);
    p.fillPath(shape.translated(1, 2), QColor(0, 0, 0, 50));
    QLinearGradient g(0, 0, 0, 76);
    g.setColorAt(0.0, Mix(fill, Qt::white, 0.25));
    g.setColorAt(1.0, Mix(fill, Qt::black, 0.1));
    p.fillPath(shape, g);
    p.setPen(QPen(Mix(fill, Qt::black, 0.35), 1.5));
    p.drawPath(shape);
    DrawCentred(p, QRectF(2, 1, 46, 46), upper ? "上" : "下", CaptionFont(28), ink);
    return img;
}

QImage DragBitmap()
{
    // The card-sized surface a dragged token is drawn into: a blank card on paper.
    QImage img = NewOpaque(71, 96, kPaper);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(0.5, 0.5, 70, 95), 6, 6);
    p.fillPath(path, Qt::white);
    p.setPen(QPen(QColor(0xC8, 0xC0, 0xB0), 1));
    p.drawPath(path);
    return img;
}

} // namespace

bool DrawSmallPicture(int id, QImage& out)
{
    switch (id) {
    case 1175:
        out = Mark(130, true);
        return true;
    case 1176:
        out = Mark(20, true);
        return true;
    case 1177:
        out = Mark(130, false);
        return true;
    case 1178:
        out = Mark(20, false);
        return true;
    case 1179:
        out = ScorePicture();
        return true;
    case 1180:
        out = Bracket();
        return true;
    case 1247:
        out = Marker(true);
        return true;
    case 1248:
        out = Marker(false);
        return true;
    case 1056:
        out = DragBitmap();
        return true;
    default:
        return false;
    }
}

// Cursors -------------------------------------------------------------------------------------

namespace {

QPainterPath Capsule(double x, double y, double w, double h)
{
    QPainterPath p;
    p.addRoundedRect(QRectF(x, y, w, h), w / 2, w / 2);
    return p;
}

// Hands at 32 x 32 with the fingertip (or the top of the knuckles) at the hot spot (6, 0).
QPainterPath HandPath(int id)
{
    QPainterPath hand;
    if (id == 154) {
        hand = Capsule(4, 0, 6, 18);              // index finger
        hand = hand.united(Capsule(9, 9, 6, 11)); // folded fingers
        hand = hand.united(Capsule(14, 10, 6, 11));
        hand = hand.united(Capsule(19, 11, 5, 10));
        QPainterPath palm;
        palm.addRoundedRect(QRectF(4, 13, 20, 15), 5, 5);
        hand = hand.united(palm);
        QPainterPath thumb;
        thumb.addRoundedRect(QRectF(0, 15, 9, 6), 3, 3);
        hand = hand.united(thumb);
    } else if (id == 168) {
        // Open hand: four spread fingers and the thumb out to the side.
        hand = Capsule(4, 0, 5, 16);
        hand = hand.united(Capsule(10, 0, 5, 16));
        hand = hand.united(Capsule(16, 2, 5, 14));
        hand = hand.united(Capsule(21, 6, 5, 11));
        QPainterPath palm;
        palm.addRoundedRect(QRectF(4, 12, 22, 17), 7, 7);
        hand = hand.united(palm);
        QPainterPath thumb;
        QTransform t;
        t.translate(5, 20);
        t.rotate(-40);
        thumb.addRoundedRect(QRectF(-9, -3, 12, 6), 3, 3);
        hand = hand.united(t.map(thumb));
    } else {
        // Closed hand: curled fingers as a row of knuckles over a fist.
        hand = Capsule(4, 0, 5, 8);
        hand = hand.united(Capsule(9, 0, 5, 8));
        hand = hand.united(Capsule(14, 0, 5, 8));
        hand = hand.united(Capsule(19, 1, 5, 7));
        QPainterPath palm;
        palm.addRoundedRect(QRectF(3, 4, 22, 18), 6, 6);
        hand = hand.united(palm);
        QPainterPath thumb;
        thumb.addRoundedRect(QRectF(0, 9, 9, 6), 3, 3);
        hand = hand.united(thumb);
    }
    return hand.simplified();
}

} // namespace

QImage DrawCursor(int id)
{
    // Drawn without anti-aliasing so the cursor holds exactly two colours and transparency.
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QPainterPath hand = HandPath(id);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPath(hand);
    // Finger separations.
    p.setPen(QPen(Qt::black, 1));
    if (id == 154) {
        p.drawLine(14, 12, 14, 17);
        p.drawLine(19, 13, 19, 18);
    } else if (id == 167) {
        p.drawLine(9, 3, 9, 8);
        p.drawLine(14, 3, 14, 8);
        p.drawLine(19, 3, 19, 8);
        p.drawLine(8, 12, 12, 12); // the thumb folded over the fingers
    }
    p.end();
    for (int y = 0; y < 32; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < 32; ++x) {
            const QRgb c = line[x];
            if (qAlpha(c) < 128) {
                line[x] = qRgba(0, 0, 0, 0);
            } else {
                line[x] = qGray(c) < 128 ? qRgba(0, 0, 0, 255) : qRgba(255, 255, 255, 255);
            }
        }
    }
    return img;
}

// Icon ----------------------------------------------------------------------------------------

QImage DrawIcon(int size)
{
    // Four coloured quarters, one operation each, on a rounded tile: readable down to 16 pixels.
    QImage img = NewTransparent(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    const double m = s * 0.04;
    QPainterPath tile;
    tile.addRoundedRect(QRectF(m, m, s - 2 * m, s - 2 * m), s * 0.2, s * 0.2);
    p.fillPath(tile, Qt::white);
    p.setClipPath(tile);
    const QColor quarters[4] = {kSky, kAmber, kTableGreen, kViolet};
    const char* signs[4] = {"+", "−", "×", "÷"};
    for (int i = 0; i < 4; ++i) {
        const QRectF q(m + (i % 2) * (s - 2 * m) / 2, m + (i / 2) * (s - 2 * m) / 2, (s - 2 * m) / 2,
                       (s - 2 * m) / 2);
        QLinearGradient g(q.topLeft(), q.bottomLeft());
        g.setColorAt(0.0, Mix(quarters[i], Qt::white, 0.15));
        g.setColorAt(1.0, Mix(quarters[i], Qt::black, 0.08));
        p.fillRect(q, g);
        if (size >= 24) {
            QFont f = CaptionFont(std::max(8, static_cast<int>(q.height() * 0.8)));
            p.setFont(f);
            p.setPen(Qt::white);
            p.drawText(q.translated(0, -q.height() * 0.04), Qt::AlignCenter, signs[i]);
        }
    }
    p.setClipping(false);
    p.setPen(QPen(Mix(kInk, Qt::white, 0.2), std::max(1.0, s / 40)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tile);
    return img;
}

} // namespace tallix::art
