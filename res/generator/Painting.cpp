// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "Painting.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tallix::art {

// Blends each channel, alpha included, linearly from a (t = 0) to b (t = 1) and rounds to the
// nearest integer. For example, the red channel 238 mixed towards black with t = 0.12 becomes 238
// - 28.56 = 209.44, which rounds to 209.
QColor Mix(const QColor& a, const QColor& b, double t)
{
    auto lerp = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                  lerp(a.alpha(), b.alpha()));
}

// The colour is taken by value, so only the returned copy gets the new alpha.
QColor WithAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

QFont CaptionFont(int pixelSize, bool bold)
{
    QFont f(kCaptionFamily);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    // Outlines are not snapped to the pixel grid, so text laid out at scale 1 and at scale 2 keeps
    // the same proportions. PlayfulFont keeps the default hinting.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QFont PlayfulFont(int pixelSize, bool bold)
{
    QFont f(kPlayfulFamily);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

namespace {
// The scale is per thread, so separate threads can draw at different scales. LowestCaptionContrast
// saves it, steps through kPictureScales and then puts it back, because every later NewOpaque,
// NewTransparent and DrawMask reads it.
thread_local int t_pictureScale = 1;
}

int PictureScale()
{
    return t_pictureScale;
}

void SetPictureScale(int scale)
{
    t_pictureScale = scale;
}

QRect Area(const QImage& picture)
{
    // Returns the logical size rather than the pixel size: a 100 x 40 picture drawn at scale 2
    // holds 200 x 80 pixels but reports an area of 0, 0, 100, 40.
    return QRect(QPoint(0, 0), picture.deviceIndependentSize().toSize());
}

QImage NewOpaque(int w, int h, const QColor& fill)
{
    // Callers pass logical sizes, and the image is made scale times larger. The device pixel ratio
    // then lets painters keep using logical coordinates, so the same drawing code serves both
    // kPictureScales.
    QImage img(w * t_pictureScale, h * t_pictureScale, QImage::Format_RGB32);
    img.setDevicePixelRatio(t_pictureScale);
    img.fill(fill);
    return img;
}

QImage NewTransparent(int w, int h)
{
    QImage img(w * t_pictureScale, h * t_pictureScale, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(t_pictureScale);
    img.fill(Qt::transparent);
    return img;
}

QPainterPath ShapePath(const ButtonShape& shape)
{
    QPainterPath path;
    // The inset is removed from every side, so mask 1173's shape (inset 2) spans from 2 to width -
    // 2 across.
    const QRectF r(shape.inset, shape.inset, shape.width - 2.0 * shape.inset,
                   shape.height - 2.0 * shape.inset);
    path.addRoundedRect(r, shape.radius, shape.radius);
    return path;
}

QImage DrawMask(const ButtonShape& shape)
{
    // Rendered with anti-aliasing, then cut at half coverage so the mask holds two colours only.
    const int scale = PictureScale();
    const int w = shape.width * scale;
    const int h = shape.height * scale;
    // The coverage is painted into a grey image first because anti-aliasing gives edge pixels
    // partial values, which the loop below can then threshold.
    QImage cover(w, h, QImage::Format_Grayscale8);
    cover.setDevicePixelRatio(scale);
    cover.fill(0);
    {
        QPainter p(&cover);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(ShapePath(shape), Qt::white);
    }
    QImage mask(w, h, QImage::Format_RGB32);
    mask.setDevicePixelRatio(scale);
    for (int y = 0; y < h; ++y) {
        const uchar* src = cover.constScanLine(y);
        auto* dst = reinterpret_cast<QRgb*>(mask.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // Pixels at least half covered become black (inside the button) and the rest white, so
            // the mask holds two colours only.
            dst[x] = src[x] >= 128 ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
        }
    }
    return mask;
}

namespace {

void DrawGlyph(QPainter& p, Glyph glyph, const QRectF& box, const QColor& colour)
{
    const QPointF c = box.center();
    const double s = std::min(box.width(), box.height());
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Strokes are 12 % of the box's shorter side, but never thinner than 2 pixels, so small
    // caption glyphs stay visible.
    QPen pen(colour, std::max(2.0, s * 0.12), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    switch (glyph) {
    case Glyph::None:
        break;
    case Glyph::Minimise:
        p.drawLine(QPointF(c.x() - s * 0.28, c.y() + s * 0.22), QPointF(c.x() + s * 0.28, c.y() + s * 0.22));
        break;
    case Glyph::SizeToggle: {
        const double a = s * 0.26;
        p.setPen(QPen(colour, std::max(1.6, s * 0.09)));
        p.drawRect(QRectF(c.x() - a + 3, c.y() - a - 1, a * 1.6, a * 1.5));
        p.setBrush(colour);
        p.drawRect(QRectF(c.x() - a - 1, c.y() - a + 3, a * 1.6, a * 1.5));
        break;
    }
    case Glyph::Close: {
        const double a = s * 0.26;
        p.drawLine(QPointF(c.x() - a, c.y() - a), QPointF(c.x() + a, c.y() + a));
        p.drawLine(QPointF(c.x() + a, c.y() - a), QPointF(c.x() - a, c.y() + a));
        break;
    }
    case Glyph::Backspace: {
        // A key cap with a left-pointing nose and a small cross inside.
        const double w = s * 0.95, h = s * 0.62;
        const double left = c.x() - w / 2, top = c.y() - h / 2;
        QPainterPath body;
        body.moveTo(left, c.y());
        body.lineTo(left + h * 0.5, top);
        body.lineTo(left + w, top);
        body.lineTo(left + w, top + h);
        body.lineTo(left + h * 0.5, top + h);
        body.closeSubpath();
        p.setPen(QPen(colour, std::max(1.8, s * 0.07), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(body);
        // The cross is centred in the rectangular part of the cap, to the right of the nose, which
        // is h * 0.5 deep.
        const QPointF xc(left + h * 0.5 + (w - h * 0.5) / 2, c.y());
        const double a = h * 0.2;
        p.drawLine(xc + QPointF(-a, -a), xc + QPointF(a, a));
        p.drawLine(xc + QPointF(a, -a), xc + QPointF(-a, a));
        break;
    }
    case Glyph::ArrowUp:
    case Glyph::ArrowDown:
    case Glyph::ArrowLeft:
    case Glyph::ArrowRight: {
        const double a = s * 0.30;
        QPolygonF tri;
        // The triangle is built once pointing up around the origin. The transform moves it to the
        // box centre and turns it 90° for right, 180° for down and 270° for left.
        tri << QPointF(0, -a) << QPointF(a * 0.95, a * 0.6) << QPointF(-a * 0.95, a * 0.6);
        QTransform t;
        t.translate(c.x(), c.y());
        const double angle = glyph == Glyph::ArrowUp      ? 0
                             : glyph == Glyph::ArrowRight ? 90
                             : glyph == Glyph::ArrowDown  ? 180
                                                          : 270;
        t.rotate(angle);
        p.setPen(QPen(colour, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(colour);
        p.drawPolygon(t.map(tri));
        break;
    }
    }
    p.restore();
}

} // namespace

QImage DrawButton(const ButtonShape& shape, const QColor& bodyColour, ButtonState state,
                  const QString& caption, int captionPixels, Glyph glyph, const QColor& behind,
                  const QString& badge, const QColor& ink)
{
    // Hover is about 15 % lighter, pressed about 12 % darker with the caption one pixel lower.
    QColor base = bodyColour;
    if (state == ButtonState::Hover) {
        // Hover and pressed change only this base colour. Border, gradient ends and caption shadow
        // are all derived from it below, so every state stays in proportion to the accent.
        base = Mix(bodyColour, Qt::white, 0.15);
    } else if (state == ButtonState::Pressed) {
        base = Mix(bodyColour, Qt::black, 0.12);
    }
    const QColor border = Mix(base, Qt::black, 0.35);
    const QColor top = Mix(base, Qt::white, 0.12);
    const QColor bottom = Mix(base, Qt::black, 0.12);

    QImage img = NewOpaque(shape.width, shape.height, behind);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // The border colour fills the whole shape first, so every pixel the mask keeps at the
    // stepped edge belongs to the button rather than to the paper behind it.
    ButtonShape outer = shape;
    // The border fill is one pixel wider on each side and one pixel rounder than the body. The
    // body starts at inset + 1, which leaves a ring about a pixel wide of border colour around it.
    outer.inset = std::max(0, shape.inset - 1);
    outer.radius = shape.radius + 1;
    p.fillPath(ShapePath(outer), border);

    const double inner = shape.inset + 1.0;
    const QRectF body(inner, inner, shape.width - 2 * inner, shape.height - 2 * inner);
    QLinearGradient g(body.topLeft(), body.bottomLeft());
    // When pressed, the gradient runs from the darker shade at the top to a near-base colour at
    // the bottom, which reverses the raised look.
    if (state == ButtonState::Pressed) {
        g.setColorAt(0.0, bottom);
        g.setColorAt(1.0, Mix(base, Qt::white, 0.05));
    } else {
        g.setColorAt(0.0, top);
        g.setColorAt(1.0, bottom);
    }
    QPainterPath bodyPath;
    bodyPath.addRoundedRect(body, std::max(1.0, shape.radius - 1), std::max(1.0, shape.radius - 1));
    p.fillPath(bodyPath, g);

    // A soft gloss over the upper half (absent while pressed: the key is pushed in).
    if (state != ButtonState::Pressed) {
        QPainterPath gloss;
        const QRectF gr(body.left() + 2, body.top() + 1, body.width() - 4, body.height() * 0.45);
        gloss.addRoundedRect(gr, std::max(1.0, shape.radius - 2), std::max(1.0, shape.radius - 2));
        QLinearGradient gg(gr.topLeft(), gr.bottomLeft());
        gg.setColorAt(0.0, QColor(255, 255, 255, 45));
        gg.setColorAt(1.0, QColor(255, 255, 255, 0));
        p.fillPath(gloss, gg);
    } else {
        // The pressed state gets a shadow instead of a gloss. It fades from alpha 60 to nothing
        // over the top 6 pixels of the body.
        QLinearGradient shade(body.topLeft(), QPointF(body.left(), body.top() + 6));
        shade.setColorAt(0.0, QColor(0, 0, 0, 60));
        shade.setColorAt(1.0, QColor(0, 0, 0, 0));
        p.fillPath(bodyPath, shade);
    }

    // Content moves down one pixel when pressed. The badge also adds this drop, so the whole face
    // appears pushed in.
    const double drop = state == ButtonState::Pressed ? 1.0 : 0.0;
    QRectF content = body.translated(0, drop);
    const bool lightInk = ink.lightnessF() > 0.5;
    // The shadow is chosen to contrast with the ink. A light (white) caption gets a shadow 55 %
    // towards black, and a dark caption gets one 45 % towards white.
    const QColor shadow = lightInk ? Mix(base, Qt::black, 0.55) : Mix(base, Qt::white, 0.45);

    if (!badge.isEmpty()) {
        // Menu buttons carry a round badge with the mode's sign at the left.
        const double d = body.height() - 12;
        const QRectF circle(body.left() + 8, body.top() + 6 + drop, d, d);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 235));
        p.drawEllipse(circle);
        QFont bf = CaptionFont(static_cast<int>(d * 0.52));
        p.setFont(bf);
        p.setPen(Mix(base, Qt::black, lightInk ? 0.2 : 0.45));
        p.drawText(circle, Qt::AlignCenter, badge);
        content.setLeft(circle.right() + 2);
    }

    if (glyph != Glyph::None) {
        // The glyph is drawn twice: first as a half-transparent shadow one pixel down and right,
        // then in the ink on top.
        DrawGlyph(p, glyph, content.translated(1, 1), WithAlpha(shadow, 150));
        DrawGlyph(p, glyph, content, ink);
    }
    if (!caption.isEmpty()) {
        DrawShadowed(p, content, caption, CaptionFont(captionPixels), ink, shadow);
    }
    p.end();
    return img;
}

void DrawPanel(QPainter& p, const QRectF& area, double radius, const QColor& fill, const QColor& border)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // A faint shadow below gives the panel a paper-on-desk feel without darkening its inside.
    QPainterPath shadowPath;
    // The shadow is filled first and the panel over it, so only the 3-pixel strip below the panel
    // shows the faint tint.
    shadowPath.addRoundedRect(area.translated(0, 3), radius, radius);
    p.fillPath(shadowPath, QColor(0x8A, 0x6D, 0x3B, 28));
    QPainterPath path;
    path.addRoundedRect(area, radius, radius);
    p.fillPath(path, fill);
    p.setPen(QPen(border, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.restore();
}

void DrawStar(QPainter& p, QPointF c, double outer, const QColor& fill)
{
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        // Even vertices lie on the outer radius and odd ones at 45 % of it. The angle starts at
        // the top (-π/2) and steps 36°, so ten points make five tips.
        const double r = i % 2 == 0 ? outer : outer * 0.45;
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        star << QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPolygon(star);
    p.restore();
}

void DrawDecoration(QPainter& p, const QRect& area, const QColor& accent, unsigned seed, int symbols)
{
    // The same seed gives the same picture. Each element takes its values from the dice in a fixed
    // order, so inserting or reordering a draw shifts every later position.
    Dice dice(seed);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(area);
    // Large soft blobs first, then faint maths symbols and a few stars.
    for (int i = 0; i < 6; ++i) {
        const QPointF c(dice.Uniform(area.left(), area.right()), dice.Uniform(area.top(), area.bottom()));
        const double r = dice.Uniform(90, 220);
        QRadialGradient g(c, r);
        // Even blobs use kAmber and odd blobs use the accent, which gives three of each.
        g.setColorAt(0.0, WithAlpha(i % 2 ? accent : kAmber, 34));
        g.setColorAt(1.0, WithAlpha(i % 2 ? accent : kAmber, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, r, r);
    }
    static const QString signs[] = {"+", "−", "×", "÷", "=", "+", "×", "%", "1", "2", "3", "5", "7", "9"};
    for (int i = 0; i < symbols; ++i) {
        const QPointF c(dice.Uniform(area.left(), area.right()), dice.Uniform(area.top(), area.bottom()));
        QFont f = CaptionFont(static_cast<int>(dice.Uniform(18, 46)), true);
        p.setFont(f);
        p.setPen(WithAlpha(i % 3 == 0 ? kInk : accent, static_cast<int>(dice.Uniform(22, 40))));
        p.save();
        p.translate(c);
        p.rotate(dice.Uniform(-25, 25));
        // Below(14) picks one of the 14 entries of signs; the list and this count must change
        // together.
        p.drawText(QRectF(-40, -40, 80, 80), Qt::AlignCenter, signs[dice.Below(14)]);
        p.restore();
    }
    // There is one star for every six symbols, by integer division: 20 symbols give 3 stars.
    for (int i = 0; i < symbols / 6; ++i) {
        const QPointF c(dice.Uniform(area.left(), area.right()), dice.Uniform(area.top(), area.bottom()));
        DrawStar(p, c, dice.Uniform(5, 11), WithAlpha(kAmber, 70));
    }
    p.restore();
}

void DrawCentred(QPainter& p, const QRectF& r, const QString& text, const QFont& font, const QColor& colour)
{
    p.save();
    p.setFont(font);
    p.setPen(colour);
    p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, text);
    p.restore();
}

void DrawShadowed(QPainter& p, const QRectF& r, const QString& text, const QFont& font, const QColor& colour,
                  const QColor& shadow, int flags, QPointF offset)
{
    p.save();
    p.setFont(font);
    p.setPen(shadow);
    // The shadow is drawn first at the offset and the text over it at the original position.
    p.drawText(r.translated(offset), flags, text);
    p.setPen(colour);
    p.drawText(r, flags, text);
    p.restore();
}

unsigned Dice::Next()
{
    // This is a 32-bit xorshift step with shifts 13, 17 and 5, assuming unsigned is 32 bits. The
    // sequence depends only on the seed.
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    return m_state;
}

double Dice::Uniform(double lo, double hi)
{
    // The remainder modulo 1000003 divided by 1000003 lies in [0, 1), so results fall in [lo, hi).
    // Uniform(90, 220) therefore spans 90 up to just below 220.
    return lo + (hi - lo) * (Next() % 1000003u) / 1000003.0;
}

void DrawMiniCard(QPainter& p, const QRectF& r, const QString& rank, int suit)
{
    static const QString suits[] = {"♠", "♥", "♣", "♦"};
    // Odd suit indices (1 for ♥ and 3 for ♦) are red. The suit is also taken modulo 4 below, so
    // any non-negative int selects a symbol.
    const QColor colour = suit % 2 == 1 ? kCardRed : QColor(0x22, 0x22, 0x33);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(r, r.width() * 0.1, r.width() * 0.1);
    // The drop shadow is offset (2, 3) with alpha 40 and drawn before the white face so the face
    // covers it.
    p.fillPath(path.translated(2, 3), QColor(0, 0, 0, 40));
    p.fillPath(path, Qt::white);
    p.setPen(QPen(QColor(0xC8, 0xC0, 0xB0), 1.2));
    p.drawPath(path);
    p.setPen(colour);
    QFont small = CaptionFont(static_cast<int>(r.height() * 0.16));
    p.setFont(small);
    p.drawText(QRectF(r.left() + 3, r.top() + 2, r.width() * 0.35, r.height() * 0.2), Qt::AlignCenter, rank);
    p.drawText(QRectF(r.left() + 3, r.top() + r.height() * 0.18, r.width() * 0.35, r.height() * 0.18),
               Qt::AlignCenter, suits[suit % 4]);
    QFont big = CaptionFont(static_cast<int>(r.height() * 0.38));
    p.setFont(big);
    // The large rank is centred in the card after its top 12 % is cut off, which moves it below
    // the corner rank and suit.
    p.drawText(r.adjusted(0, r.height() * 0.12, 0, 0), Qt::AlignCenter, rank);
    p.restore();
}

} // namespace tallix::art
