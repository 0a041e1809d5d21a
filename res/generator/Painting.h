// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// Shared drawing vocabulary of the resource generator: one palette, one typography, and the
// button, panel and decoration shapes every picture is built from.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRect>
#include <QString>

#include <vector>

namespace tallix::art {

// Palette.
inline const QColor kPaper{0xFF, 0xF8, 0xE7};
inline const QColor kPanel{0xFF, 0xFD, 0xF8};
inline const QColor kPanelBorder{0xE6, 0xD9, 0xB8};
inline const QColor kInk{0x1F, 0x3A, 0x5F};
inline const QColor kSky{0x3A, 0x8D, 0xDE};
inline const QColor kTeal{0x2B, 0xAE, 0x8E};
inline const QColor kTableGreen{0x2E, 0x7D, 0x4F};
inline const QColor kCardRed{0xE8, 0x50, 0x3A};
inline const QColor kAmber{0xF5, 0xA6, 0x23};
inline const QColor kViolet{0x8E, 0x5C, 0xC9};
inline const QColor kRight{0x2F, 0xB3, 0x44};
inline const QColor kWrong{0xE2, 0x3D, 0x3D};
inline const QColor kOrange{0xF0, 0x8A, 0x24};
// The learning records' accent.
inline const QColor kRose{0xD6, 0x4F, 0x7F};

inline const char* const kCaptionFamily = "Noto Sans CJK SC";
inline const char* const kPlayfulFamily = "LXGW WenKai";

// Linear mix: t = 0 gives a, t = 1 gives b.
QColor Mix(const QColor& a, const QColor& b, double t);
QColor WithAlpha(QColor c, int alpha);

QFont CaptionFont(int pixelSize, bool bold = true);
QFont PlayfulFont(int pixelSize, bool bold = false);

// Every picture is drawn at its catalogued size and again at twice that size for displays that
// show the design enlarged. Drawing code works in the catalogued (design) pixels throughout: the
// blank pictures below are made at the scale of the current thread's pass with that device pixel
// ratio, and code that computes pixels itself asks for the scale.
int PictureScale();
void SetPictureScale(int scale);
// A picture's area in design pixels.
QRect Area(const QImage& picture);

// A blank picture of the given design size, filled with a colour (transparent for alpha pictures).
QImage NewOpaque(int w, int h, const QColor& fill);
QImage NewTransparent(int w, int h);

// Button state of a skinned button picture.
enum class ButtonState
{
    Normal,
    Pressed,
    Hover
};

// What a button shows: a text caption, or a drawn glyph.
enum class Glyph
{
    None,
    Minimise,
    SizeToggle,
    Close,
    Backspace,
    ArrowUp,
    ArrowDown,
    ArrowLeft,
    ArrowRight
};

// The clickable shape of a button family of size w x h: a rounded rectangle inset by
// `inset` pixels with the given corner radius.
struct ButtonShape
{
    int width;
    int height;
    int inset;
    double radius;
};

QPainterPath ShapePath(const ButtonShape& shape);

// The mask: black where the shape covers at least half a pixel, pure white elsewhere.
QImage DrawMask(const ButtonShape& shape);

// A button face in one state: outside the mask it shows `behind`, inside the gradient body of
// `body`. The caption and glyph are drawn in `ink`: white ones over a dark shadow, dark ones over
// a light edge.
QImage DrawButton(const ButtonShape& shape, const QColor& body, ButtonState state, const QString& caption,
                  int captionPixels, Glyph glyph = Glyph::None, const QColor& behind = kPaper,
                  const QString& badge = QString(), const QColor& ink = Qt::white);

// A calm, light panel with a thin rounded border around the area a screen writes into.
void DrawPanel(QPainter& p, const QRectF& area, double radius = 10.0, const QColor& fill = kPanel,
               const QColor& border = kPanelBorder);

// Soft blobs, faint maths symbols and a few stars in the mode accent, seeded for repeatability.
void DrawDecoration(QPainter& p, const QRect& area, const QColor& accent, unsigned seed, int symbols = 40);

// Text helpers.
void DrawCentred(QPainter& p, const QRectF& r, const QString& text, const QFont& font, const QColor& colour);
void DrawShadowed(QPainter& p, const QRectF& r, const QString& text, const QFont& font, const QColor& colour,
                  const QColor& shadow, int flags = Qt::AlignCenter, QPointF offset = QPointF(1, 1));

// A tiny deterministic random source for decoration placement.
class Dice
{
public:
    explicit Dice(unsigned seed) : m_state(seed * 2654435761u + 12345u) {}
    unsigned Next();
    double Uniform(double lo, double hi);
    int Below(int n) { return static_cast<int>(Next() % static_cast<unsigned>(n)); }

private:
    unsigned m_state;
};

// Draws a small five-pointed star centred at c.
void DrawStar(QPainter& p, QPointF c, double outer, const QColor& fill);

// A playing-card face of the previews (not the card game's own cards).
void DrawMiniCard(QPainter& p, const QRectF& r, const QString& rank, int suit);

} // namespace tallix::art
