// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "Painting.h"
#include "Pictures.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <complex>
#include <functional>
#include <numbers>
#include <numeric>
#include <vector>

namespace tallix::art {

namespace {

// Every prize picture is a square 600 design pixels wide. The drawn figures below are placed
// around (300, 300), the centre. The pixel-by-pixel ones work on 600 × PictureScale() device
// pixels and set the device pixel ratio to match.
constexpr int kSize = 600;
constexpr double kPi = std::numbers::pi;

// Smooth cosine palettes: colour(t) = a + b cos(2 pi (c t + d)).
struct CosinePalette
{
    // Each of the three channels is a + b cos(2π(c t + d)), clamped to 0..1 and scaled to 0..255.
    // For kSunset at t = 0 this gives red 1.0 → 255, green 0.5 + 0.5·cos(36°) ≈ 0.905 → 231, and
    // blue 0.5 + 0.5·cos(72°) ≈ 0.655 → 167. When c is a whole number, t wraps with period 1/c.
    std::array<double, 3> a, b, c, d;
    QRgb operator()(double t) const
    {
        int ch[3];
        for (int i = 0; i < 3; ++i) {
            const double v = a[i] + b[i] * std::cos(2 * kPi * (c[i] * t + d[i]));
            // Adding 0.5 before truncation rounds to the nearest level, because the clamped value
            // is never negative.
            ch[i] = static_cast<int>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5);
        }
        return qRgb(ch[0], ch[1], ch[2]);
    }
};

const CosinePalette kSunset{{0.5, 0.5, 0.5}, {0.5, 0.5, 0.5}, {1.0, 1.0, 1.0}, {0.0, 0.10, 0.20}};
const CosinePalette kOcean{{0.5, 0.5, 0.5}, {0.5, 0.5, 0.5}, {1.0, 1.0, 1.0}, {0.30, 0.20, 0.20}};
const CosinePalette kCandy{{0.8, 0.5, 0.4}, {0.2, 0.4, 0.2}, {2.0, 1.0, 1.0}, {0.0, 0.25, 0.25}};
const CosinePalette kForest{{0.5, 0.5, 0.5}, {0.5, 0.5, 0.5}, {1.0, 0.7, 0.4}, {0.0, 0.15, 0.20}};
const CosinePalette kBerry{{0.5, 0.5, 0.5}, {0.5, 0.5, 0.5}, {2.0, 1.0, 0.0}, {0.5, 0.20, 0.25}};
// Unlike the others, kSpring's a ± b reaches outside 0..1 (red spans −0.06..1.38), so the clamp
// above really cuts its extremes.
const CosinePalette kSpring{
    {0.66, 0.56, 0.68}, {0.72, 0.49, 0.35}, {0.75, 0.75, 0.75}, {-0.43, -0.40, -0.10}};

// The palette colour as a QColor with the requested alpha, for the painter-based pictures that
// need a brush or pen colour.
QColor PalColour(const CosinePalette& pal, double t, int alpha = 255)
{
    QColor c = QColor::fromRgb(pal(t));
    c.setAlpha(alpha);
    return c;
}

// Escape-time fractals with smooth (fractional) iteration counts.
QImage EscapeTime(std::complex<double> centre, double width, int maxIter, const CosinePalette& pal,
                  double colourScale, double colourShift, bool julia, std::complex<double> c0 = {},
                  QRgb inside = qRgb(20, 24, 48))
{
    // `width` is the span of the complex plane across the whole picture, so step shrinks as the
    // device side grows. For example, width 2.9 gives about 0.0048 per pixel at scale 1 and half
    // that at scale 2, so both passes show the same region.
    const int side = kSize * PictureScale();
    QImage img(side, side, QImage::Format_RGB32);
    img.setDevicePixelRatio(PictureScale());
    const double step = width / side;
    for (int y = 0; y < side; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < side; ++x) {
            // Pixel (side/2, side/2) lands on `centre`. Rows count downward while the imaginary
            // axis points up, hence the minus on the y term.
            const std::complex<double> p(centre.real() + (x - side / 2) * step,
                                         centre.imag() - (y - side / 2) * step);
            // For a Julia set z starts at the pixel and c is the fixed c0. Otherwise (Mandelbrot)
            // z starts at 0 and c is the pixel.
            double zr = julia ? p.real() : 0.0, zi = julia ? p.imag() : 0.0;
            const double cr = julia ? c0.real() : p.real(), ci = julia ? c0.imag() : p.imag();
            int n = 0;
            double r2 = zr * zr + zi * zi;
            // Iteration stops once |z|² reaches 256 (|z| ≥ 16) or after maxIter steps.
            while (n < maxIter && r2 < 256.0) {
                const double t = zr * zr - zi * zi + cr;
                zi = 2 * zr * zi + ci;
                zr = t;
                r2 = zr * zr + zi * zi;
                ++n;
            }
            // Points that never escaped within maxIter get the flat `inside` colour.
            if (n >= maxIter) {
                line[x] = inside;
            } else {
                // This is the fractional escape count n + 1 − log2(log2|z|), because log2(r2)/2 =
                // log2|z|. For n = 10 and r2 = 256: log2 4 = 2, so smooth = 9. With colourScale
                // 0.09 the palette index is 0.09·√9 = 0.27 plus the shift. The square root widens
                // the bands of high counts. max(0, …) stops the root from receiving a negative
                // value when the start point is already far out.
                const double smooth = n + 1 - std::log2(std::log2(r2) / 2.0);
                line[x] = pal(colourShift + colourScale * std::sqrt(std::max(0.0, smooth)));
            }
        }
    }
    return img;
}

QImage Newton()
{
    // Newton's method on z³ = 1 colours each pixel by the cube root it reaches, and darkens it by
    // the number of steps that took.
    const int scale = PictureScale();
    const int side = kSize * scale;
    QImage img(side, side, QImage::Format_RGB32);
    img.setDevicePixelRatio(scale);
    const std::complex<double> roots[3] = {{1, 0}, {-0.5, std::sqrt(3.0) / 2}, {-0.5, -std::sqrt(3.0) / 2}};
    const QColor base[3] = {kSky, kAmber, kViolet};
    for (int y = 0; y < side; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < side; ++x) {
            // The centre of the pixel, in design pixels.
            const double dx = (x + 0.5) / scale - 0.5;
            const double dy = (y + 0.5) / scale - 0.5;
            // Each device pixel's centre is taken in design pixels, then mapped at 200 design
            // pixels per unit around (300, 300) with the imaginary axis up. The picture therefore
            // spans −1.5..1.5 both ways. At scale 2, device pixels 0 and 1 map to −0.25 and 0.25.
            std::complex<double> z((dx - 300) / 200.0, (300 - dy) / 200.0);
            int n = 0, root = -1;
            while (n < 40 && root < 0) {
                const auto z2 = z * z;
                // Near z = 0 the derivative 3z² vanishes. The pixel is then left unresolved (root
                // −1) instead of dividing by almost zero.
                if (std::abs(z2) < 1e-12) {
                    break;
                }
                // The Newton step is z − f(z)/f′(z) with f = z³ − 1.
                z -= (z2 * z - 1.0) / (3.0 * z2);
                for (int k = 0; k < 3; ++k) {
                    // A pixel counts as converged when it is within 1e-3 of a root (squared
                    // distance below 1e-6). Otherwise it gives up after 40 steps.
                    if (std::norm(z - roots[k]) < 1e-6) {
                        root = k;
                    }
                }
                ++n;
            }
            // A found root's colour is lightened 35% toward white, then darkened by n/22 capped at
            // 0.75. So n = 11 mixes in 50% black, and from n = 17 on the cap holds.
            const QColor c = root < 0
                                 ? QColor(30, 30, 50)
                                 : Mix(Mix(base[root], Qt::white, 0.35), Qt::black, std::min(0.75, n / 22.0));
            line[x] = c.rgb();
        }
    }
    return img;
}

QImage Canvas(const QColor& top, const QColor& bottom)
{
    // The image is first filled with `top`, then the vertical gradient covers all 600 design
    // pixels, top to bottom.
    QImage img = NewOpaque(kSize, kSize, top);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, kSize);
    g.setColorAt(0.0, top);
    g.setColorAt(1.0, bottom);
    p.fillRect(Area(img), g);
    return img;
}

QImage Truchet()
{
    QImage img = Canvas(QColor(0xFF, 0xF4, 0xDD), QColor(0xFF, 0xE2, 0xC6));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Dice is seeded afresh on every call, so each run and both scale passes pick the same tile
    // orientations.
    Dice dice(7);
    // This is a 12 × 12 grid of 50-pixel tiles. Each tile carries two quarter circles of radius
    // 25.
    const int s = 50;
    for (int r = 0; r < kSize / s; ++r) {
        for (int c = 0; c < kSize / s; ++c) {
            // The colour runs diagonally: (r + c)/24 goes from 0 to 22/24, then 0.1 is added.
            const QColor col = PalColour(kSunset, (r + c) / 24.0 + 0.1);
            p.setPen(QPen(col, 9, Qt::SolidLine, Qt::FlatCap));
            p.setBrush(Qt::NoBrush);
            const int x = c * s, y = r * s;
            // Each arc is centred on a tile corner and joins the midpoints of two edges. One
            // branch uses the top-left and bottom-right corners, the other the top-right and
            // bottom-left. Qt angles are in sixteenths of a degree, hence the factors of 16.
            if (dice.Below(2) == 0) {
                p.drawArc(QRectF(x - s / 2.0, y - s / 2.0, s, s), 270 * 16, 90 * 16);
                p.drawArc(QRectF(x + s / 2.0, y + s / 2.0, s, s), 90 * 16, 90 * 16);
            } else {
                p.drawArc(QRectF(x + s / 2.0, y - s / 2.0, s, s), 180 * 16, 90 * 16);
                p.drawArc(QRectF(x - s / 2.0, y + s / 2.0, s, s), 0, 90 * 16);
            }
        }
    }
    return img;
}

QImage Penrose()
{
    // Robinson-triangle subdivision of a sun of ten triangles gives a rhombus tiling.
    struct Tri
    {
        // `kind` selects one of the two Robinson triangle shapes, and `a` is the apex the
        // subdivision works from.
        int kind;
        std::complex<double> a, b, c;
    };
    const double phi = (1 + std::sqrt(5.0)) / 2;
    std::vector<Tri> tris;
    // Ten kind-0 triangles with unit legs form a sun around the origin. Every other one has b and
    // c swapped so that neighbours mirror each other.
    for (int i = 0; i < 10; ++i) {
        std::complex<double> b = std::polar(1.0, (2 * i - 1) * kPi / 10);
        std::complex<double> c = std::polar(1.0, (2 * i + 1) * kPi / 10);
        if (i % 2 == 0) {
            std::swap(b, c);
        }
        tris.push_back({0, {0, 0}, b, c});
    }
    // Each generation splits a kind-0 triangle into two and a kind-1 triangle into three. Starting
    // from (10, 0), the counts after six rounds are (890, 1440), or 2330 triangles in all.
    for (int gen = 0; gen < 6; ++gen) {
        std::vector<Tri> next;
        for (const auto& t : tris) {
            if (t.kind == 0) {
                // The new point divides the leg from a toward b at 1/phi of its length.
                const auto p = t.a + (t.b - t.a) / phi;
                next.push_back({0, t.c, p, t.b});
                next.push_back({1, p, t.c, t.a});
            } else {
                const auto q = t.b + (t.a - t.b) / phi;
                const auto r = t.b + (t.c - t.b) / phi;
                next.push_back({1, r, t.c, t.a});
                next.push_back({1, q, r, t.b});
                next.push_back({0, r, q, t.a});
            }
        }
        tris.swap(next);
    }
    QImage img = Canvas(QColor(0x20, 0x2A, 0x44), QColor(0x20, 0x2A, 0x44));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // At 420 pixels per unit the sun's radius exceeds the 300 pixels to the edge. The outer
    // triangles are cropped, and the tiling fills the square without corners.
    const double scale = 420;
    for (const auto& t : tris) {
        QPolygonF poly;
        for (auto z : {t.a, t.b, t.c}) {
            poly << QPointF(300 + z.real() * scale, 300 + z.imag() * scale);
        }
        // The colour follows the apex's distance from the centre, which runs from about 0 to 1.
        const double d = std::abs(t.a);
        const QColor fill =
            t.kind == 0 ? PalColour(kOcean, 0.55 + d * 0.3) : PalColour(kSunset, 0.05 + d * 0.3);
        // A thin pen in the fill colour closes the antialiasing hairlines between neighbouring
        // triangles.
        p.setPen(QPen(fill, 0.8));
        p.setBrush(fill);
        p.drawPolygon(poly);
    }
    // Rhombus edges (the triangles' two legs) in a thin dark line.
    p.setPen(QPen(QColor(0x20, 0x2A, 0x44, 200), 1.3));
    for (const auto& t : tris) {
        const QPointF a(300 + t.a.real() * scale, 300 + t.a.imag() * scale);
        const QPointF b(300 + t.b.real() * scale, 300 + t.b.imag() * scale);
        const QPointF c(300 + t.c.real() * scale, 300 + t.c.imag() * scale);
        // Only the legs c–a and a–b are stroked. The base b–c stays undrawn, so the two triangles
        // that share it read as one rhombus.
        p.drawLine(c, a);
        p.drawLine(a, b);
    }
    return img;
}

QImage Roses()
{
    QImage img = Canvas(QColor(0x1B, 0x1F, 0x3B), QColor(0x35, 0x1F, 0x4A));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // All six k values close within 24π (twelve turns). r = R cos(kθ) with k = p/q repeats after
    // qπ when p·q is odd and after 2qπ otherwise, so 5/4 needs 8π and 7/3 needs 3π.
    const double ks[] = {2.0, 3.0, 5.0, 7.0 / 3.0, 4.0, 5.0 / 4.0};
    for (int i = 0; i < 6; ++i) {
        QPainterPath path;
        const double k = ks[i];
        // Radii shrink by 34 per curve, from 270 down to 100.
        const double R = 270 - i * 34;
        const int steps = 2400;
        for (int s = 0; s <= steps; ++s) {
            const double th = s * 24 * kPi / steps;
            const double r = R * std::cos(k * th);
            const QPointF pt(300 + r * std::cos(th), 300 + r * std::sin(th));
            s == 0 ? path.moveTo(pt) : path.lineTo(pt);
        }
        const QColor c = PalColour(kCandy, i / 6.0, 200);
        // A wide, faint stroke under a 2-pixel one gives each curve a glow.
        p.setPen(QPen(WithAlpha(c, 60), 7));
        p.drawPath(path);
        p.setPen(QPen(c, 2));
        p.drawPath(path);
    }
    return img;
}

QImage Spirograph()
{
    QImage img = Canvas(QColor(0xFF, 0xFB, 0xF0), QColor(0xF3, 0xEE, 0xFF));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    struct Gear
    {
        double R, r, d;
    };
    const Gear gears[] = {{270, 96, 110}, {200, 58, 70}, {150, 105, 95}, {95, 35, 40}};
    for (int i = 0; i < 4; ++i) {
        const auto g = gears[i];
        QPainterPath path;
        const int steps = 6000;
        // The hypotrochoid closes after r/gcd(R, r) turns of t. For R = 270, r = 96 the gcd is 6,
        // so there are 16 turns and t runs to 32π. R = 200, r = 58 needs 29 turns.
        const double turns = 2 * kPi * g.r / std::gcd(static_cast<int>(g.R), static_cast<int>(g.r));
        for (int s = 0; s <= steps; ++s) {
            const double t = s * turns / steps;
            const double x = (g.R - g.r) * std::cos(t) + g.d * std::cos((g.R - g.r) / g.r * t);
            const double y = (g.R - g.r) * std::sin(t) - g.d * std::sin((g.R - g.r) / g.r * t);
            const QPointF pt(300 + x, 300 + y);
            s == 0 ? path.moveTo(pt) : path.lineTo(pt);
        }
        p.setPen(QPen(PalColour(kBerry, 0.15 + i * 0.22, 210), 1.4));
        p.drawPath(path);
    }
    return img;
}

QImage Lissajous()
{
    QImage img = Canvas(QColor(0x10, 0x2A, 0x3A), QColor(0x0E, 0x3B, 0x43));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int a = 1; a <= 4; ++a) {
        for (int b = 1; b <= 4; ++b) {
            // Cells are 150 pixels wide, centred 75 from their origin. An amplitude of 62 leaves a
            // 13-pixel margin. Row a is the vertical frequency and column b the horizontal one.
            const QPointF c(75 + (b - 1) * 150, 75 + (a - 1) * 150);
            QPainterPath path;
            for (int s = 0; s <= 800; ++s) {
                const double t = s * 2 * kPi / 800;
                // The π/4 phase keeps the a = b curves from collapsing into a line; they become
                // ellipses.
                const QPointF pt(c.x() + 62 * std::sin(b * t + kPi / 4), c.y() + 62 * std::sin(a * t));
                s == 0 ? path.moveTo(pt) : path.lineTo(pt);
            }
            const QColor col = PalColour(kOcean, (a * 4 + b) / 20.0);
            p.setPen(QPen(WithAlpha(col, 70), 8));
            p.drawPath(path);
            p.setPen(QPen(Mix(col, Qt::white, 0.3), 2.2));
            p.drawPath(path);
        }
    }
    return img;
}

QImage Voronoi()
{
    Dice dice(99);
    struct Site
    {
        double x, y;
        QRgb colour;
    };
    std::vector<Site> sites;
    // Seventy sites are placed at fixed pseudo-random positions in design pixels, each with a
    // kSpring colour.
    for (int i = 0; i < 70; ++i) {
        const double x = dice.Uniform(0, kSize), y = dice.Uniform(0, kSize);
        sites.push_back({x, y, PalColour(kSpring, dice.Uniform(0, 1)).rgb()});
    }
    const int scale = PictureScale();
    const int n = kSize * scale;
    QImage img(n, n, QImage::Format_RGB32);
    img.setDevicePixelRatio(scale);
    for (int y = 0; y < n; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < n; ++x) {
            double best = 1e18, second = 1e18;
            int bi = 0;
            // Each device pixel's centre is mapped to design pixels as in Newton, so both scales
            // show the same cells.
            const double px = (x + 0.5) / scale - 0.5;
            const double py = (y + 0.5) / scale - 0.5;
            // This is a brute-force search: every device pixel measures all 70 sites.
            for (int i = 0; i < static_cast<int>(sites.size()); ++i) {
                const double dx = px - sites[i].x, dy = py - sites[i].y;
                const double d = dx * dx + dy * dy;
                // A new nearest site pushes the old nearest into second place. Without that step
                // `second` would miss it and the edges would come out wrong.
                if (d < best) {
                    second = best;
                    best = d;
                    bi = i;
                } else if (d < second) {
                    second = d;
                }
            }
            // Lead lines of stained glass where two cells meet, light in the middle.
            const double edge = std::sqrt(second) - std::sqrt(best);
            const QColor c = QColor::fromRgb(sites[bi].colour);
            if (edge < 3.0) {
                line[x] = qRgb(40, 36, 52);
            } else {
                // Cells brighten toward their site: a pixel 55 pixels away gets glow 0.5, which
                // mixes in 22.5% white. From 110 pixels on there is no glow.
                const double glow = std::clamp(1.0 - std::sqrt(best) / 110.0, 0.0, 1.0);
                line[x] = Mix(Mix(c, Qt::black, 0.15), Qt::white, glow * 0.45).rgb();
            }
        }
    }
    return img;
}

QImage Phyllotaxis()
{
    QImage img = Canvas(QColor(0x1E, 0x33, 0x24), QColor(0x10, 0x22, 0x18));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // This is the golden angle, π(3 − √5), about 137.5°.
    const double golden = kPi * (3 - std::sqrt(5.0));
    // Seeds are drawn from the outermost inward, so the smaller inner dots lie on top. Seed 1100
    // sits at radius 8.6·√1100 ≈ 285, just inside the 300-pixel half-width, with radius 4 +
    // 1100/170 ≈ 10.5.
    for (int n = 1100; n >= 0; --n) {
        const double r = 8.6 * std::sqrt(static_cast<double>(n));
        const double a = n * golden;
        const double size = 4 + n / 170.0;
        p.setBrush(PalColour(kSunset, 0.02 + n / 2400.0));
        p.drawEllipse(QPointF(300 + r * std::cos(a), 300 + r * std::sin(a)), size, size);
    }
    return img;
}

QImage TimesTable()
{
    QImage img = Canvas(QColor(0x12, 0x12, 0x2A), QColor(0x24, 0x10, 0x30));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const int n = 200;
    for (int k = 2; k <= 3; ++k) {
        for (int i = 0; i < n; ++i) {
            // Point i is joined to point i·k mod 200 on a circle: k = 2 on radius 270 and k = 3 on
            // radius 180. Adding π puts point 0 at the left of each circle.
            const double a1 = 2 * kPi * i / n + kPi, a2 = 2 * kPi * ((i * k) % n) / n + kPi;
            const double R = k == 2 ? 270 : 180;
            p.setPen(QPen(PalColour(k == 2 ? kCandy : kOcean, i / static_cast<double>(n), 150), 1.0));
            p.drawLine(QPointF(300 + R * std::cos(a1), 300 + R * std::sin(a1)),
                       QPointF(300 + R * std::cos(a2), 300 + R * std::sin(a2)));
        }
    }
    return img;
}

void Sierpinski(QPainter& p, QPointF a, QPointF b, QPointF c, int depth, double hue)
{
    // Only leaves are painted. Each level keeps the three corner triangles cut at the midpoints
    // and leaves the middle one empty.
    if (depth == 0) {
        p.setBrush(PalColour(kBerry, hue));
        p.drawPolygon(QPolygonF({a, b, c}));
        return;
    }
    const QPointF ab = (a + b) / 2, bc = (b + c) / 2, ca = (c + a) / 2;
    Sierpinski(p, a, ab, ca, depth - 1, hue);
    // Each level adds 0 to 0.16 to the hue, so after depth 6 (729 triangles) the last leaf reaches
    // 0.96.
    Sierpinski(p, ab, b, bc, depth - 1, hue + 0.08);
    Sierpinski(p, ca, bc, c, depth - 1, hue + 0.16);
}

QImage SierpinskiPicture()
{
    QImage img = Canvas(QColor(0xFF, 0xF8, 0xE7), QColor(0xFF, 0xEE, 0xD6));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    Sierpinski(p, QPointF(300, 40), QPointF(30, 540), QPointF(570, 540), 6, 0.0);
    return img;
}

void PythagorasBranch(QPainter& p, QPointF a, QPointF b, int depth)
{
    const QPointF d = b - a;
    // n is the segment rotated a quarter turn, so a, b, c, e form the square standing on a→b. From
    // a = (340, 560) and b = (255, 560), n = (0, −85) points up the picture.
    const QPointF n(-d.y(), d.x());
    const QPointF c = b + n, e = a + n;
    // Bark at the trunk, leaves in the middle, blossom at the tips.
    const QColor bark(0x8A, 0x5A, 0x3C), leaf(0x5B, 0xB3, 0x6A), blossom(0xF2, 0x8C, 0xB1);
    // t goes from 0 at the trunk (depth 11) to 1 at the tips. Depth 6 gives t ≈ 0.45, which is 91%
    // of the way from bark to leaf.
    const double t = 1.0 - depth / 11.0;
    p.setBrush(t < 0.5 ? Mix(bark, leaf, t * 2) : Mix(leaf, blossom, (t - 0.5) * 2));
    p.drawPolygon(QPolygonF({a, b, c, e}));
    if (depth == 0) {
        return;
    }
    const double angle = 0.62; // about 35.5 degrees: a little asymmetric, like a real tree
    // top is the apex of a right triangle on e→c with angle 0.62 at e, so the two child squares
    // have sides cos 0.62 ≈ 0.81 and sin 0.62 ≈ 0.58 of the parent's.
    const QPointF top = e + (c - e) * (std::cos(angle) * std::cos(angle)) +
                        QPointF(-(c - e).y(), (c - e).x()) * (std::cos(angle) * std::sin(angle));
    PythagorasBranch(p, e, top, depth - 1);
    PythagorasBranch(p, top, c, depth - 1);
}

QImage PythagorasTree()
{
    QImage img = Canvas(QColor(0xE7, 0xF5, 0xFF), QColor(0xFF, 0xF6, 0xE2));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 0, 40), 0.6));
    // Eleven levels of recursion paint 2^12 − 1 = 4095 squares, each outlined by the faint pen.
    PythagorasBranch(p, QPointF(340, 560), QPointF(255, 560), 11);
    return img;
}

void KochSide(QPainterPath& path, QPointF a, QPointF b, int depth)
{
    // Segments are appended with lineTo, so the path's current point must already be at a. Koch()
    // starts the path at the first vertex for this reason.
    if (depth == 0) {
        path.lineTo(b);
        return;
    }
    const QPointF d = (b - a) / 3;
    const QPointF p1 = a + d, p3 = a + 2 * d;
    // The peak is one third of the side rotated by 60° (note the ±√3/2 terms) and placed at p1.
    // Depth 4 yields 256 segments per side.
    const QPointF p2 =
        p1 + QPointF(d.x() * 0.5 + d.y() * std::sqrt(3.0) / 2, -d.x() * std::sqrt(3.0) / 2 + d.y() * 0.5);
    KochSide(path, a, p1, depth - 1);
    KochSide(path, p1, p2, depth - 1);
    KochSide(path, p2, p3, depth - 1);
    KochSide(path, p3, b, depth - 1);
}

QImage Koch()
{
    QImage img = Canvas(QColor(0x15, 0x3A, 0x5E), QColor(0x2A, 0x5C, 0x8A));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 5; ++i) {
        const double R = 260 - i * 50;
        QPointF v[3];
        for (int k = 0; k < 3; ++k) {
            // Each snowflake is turned a further 60° and shrunk by 50, so radii run from 260 to
            // 60. Later, smaller ones are painted over earlier ones.
            const double a = -kPi / 2 + k * 2 * kPi / 3 + i * kPi / 3;
            v[k] = QPointF(300 + R * std::cos(a), 300 + R * std::sin(a));
        }
        QPainterPath path(v[0]);
        // The sides run v0 → v2 → v1 → v0, and that direction decides on which side each bump
        // rises.
        KochSide(path, v[0], v[2], 4);
        KochSide(path, v[2], v[1], 4);
        KochSide(path, v[1], v[0], 4);
        p.setPen(QPen(Qt::white, 1.2));
        p.setBrush(PalColour(kOcean, 0.1 + i * 0.15, 150));
        p.drawPath(path);
    }
    return img;
}

QImage Hilbert()
{
    QImage img = Canvas(QColor(0xFF, 0xFA, 0xEF), QColor(0xFF, 0xFA, 0xEF));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Order 5 gives a 32 × 32 grid of 1024 cells, 17.5 pixels each, inside a 20-pixel margin.
    const int order = 5, n = 1 << order;
    auto d2xy = [n](int d, int& x, int& y) {
        int rx, ry, t = d;
        x = y = 0;
        for (int s = 1; s < n; s *= 2) {
            // Each loop takes two bits of d and picks a quadrant from them. The sub-square is
            // flipped or swapped so that consecutive cells stay adjacent along the curve.
            rx = 1 & (t / 2);
            ry = 1 & (t ^ rx);
            if (ry == 0) {
                if (rx == 1) {
                    x = s - 1 - x;
                    y = s - 1 - y;
                }
                std::swap(x, y);
            }
            x += s * rx;
            y += s * ry;
            t /= 4;
        }
    };
    const double cell = 560.0 / n;
    QPointF prev;
    for (int d = 0; d < n * n; ++d) {
        int x, y;
        d2xy(d, x, y);
        const QPointF pt(20 + (x + 0.5) * cell, 20 + (y + 0.5) * cell);
        if (d > 0) {
            // Each segment is coloured by its position along the curve. Round caps hide the joins
            // between separately drawn segments.
            p.setPen(QPen(PalColour(kCandy, d / static_cast<double>(n * n)), 7, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(prev, pt);
        }
        prev = pt;
    }
    return img;
}

QImage Whirl()
{
    // Nested squares, each turned a little and shrunk to stand inside the one before: the
    // corners trace four logarithmic spirals.
    QImage img = Canvas(QColor(0xFF, 0xF8, 0xE7), QColor(0xFF, 0xF8, 0xE7));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Each new square has side √((1 − t)² + t²) ≈ 0.9235 of the previous one. After 60 squares
    // that is about 0.0084 of 300, roughly 2.5 pixels.
    const double t = 0.08; // each corner moves this fraction along its side
    for (int q = 0; q < 4; ++q) {
        const double ox = (q % 2) * 300.0, oy = (q / 2) * 300.0;
        QPointF v[4] = {{ox, oy}, {ox + 300, oy}, {ox + 300, oy + 300}, {ox, oy + 300}};
        // Quadrants 1 and 2 (top right, bottom left) turn the other way, so neighbouring quadrants
        // spiral in opposite senses.
        const bool mirror = (q == 1 || q == 2);
        for (int i = 0; i < 60; ++i) {
            QPolygonF poly({v[0], v[1], v[2], v[3]});
            p.setPen(QPen(QColor(0x1F, 0x3A, 0x5F, 90), 0.8));
            p.setBrush(PalColour(q % 2 ? kCandy : kOcean, i / 60.0 + q * 0.1));
            p.drawPolygon(poly);
            // New corners are gathered in n first, so that every one is computed from the old
            // corners rather than from ones already moved.
            QPointF n[4];
            for (int k = 0; k < 4; ++k) {
                const QPointF& a = v[k];
                const QPointF& b = mirror ? v[(k + 3) % 4] : v[(k + 1) % 4];
                n[k] = a + (b - a) * t;
            }
            for (int k = 0; k < 4; ++k) {
                v[k] = n[k];
            }
        }
    }
    return img;
}

QImage StarPattern()
{
    QImage img = Canvas(QColor(0x0F, 0x4C, 0x5C), QColor(0x0F, 0x4C, 0x5C));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = 75;
    for (int r = -1; r <= 9; ++r) {
        for (int c = -1; c <= 9; ++c) {
            // Rows are √3/2·s apart and odd rows are shifted half a step. In C++, −1 % 2 is −1,
            // which is truthy, so row −1 is shifted too. Rows and columns from −1 to 9 let the
            // stars overrun every edge.
            const QPointF centre(c * s + (r % 2 ? s / 2 : 0), r * s * 0.866);
            QPolygonF star;
            for (int i = 0; i < 12; ++i) {
                // Twelve vertices alternate between outer and inner radius, which gives a
                // six-pointed star.
                const double rad = i % 2 == 0 ? s * 0.5 : s * 0.27;
                const double a = i * kPi / 6;
                star << centre + QPointF(rad * std::cos(a), rad * std::sin(a));
            }
            p.setPen(QPen(QColor(0xFF, 0xF0, 0xC8), 2));
            p.setBrush(PalColour(kOcean, (r + c) / 18.0 + 0.3));
            p.drawPolygon(star);
            p.setBrush(QColor(0xF5, 0xA6, 0x23));
            p.drawEllipse(centre, s * 0.1, s * 0.1);
        }
    }
    return img;
}

void Dragon(std::vector<int>& turns, int order)
{
    // Each round appends a 1 and then the current turns reversed and negated. Starting empty, n
    // rounds give 2^n − 1 turns, so order 12 gives 4095.
    for (int i = 0; i < order; ++i) {
        std::vector<int> next = turns;
        next.push_back(1);
        for (auto it = turns.rbegin(); it != turns.rend(); ++it) {
            next.push_back(-*it);
        }
        turns.swap(next);
    }
}

QImage DragonCurve()
{
    QImage img = Canvas(QColor(0xFF, 0xF6, 0xEC), QColor(0xF1, 0xF5, 0xFF));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    std::vector<int> turns;
    Dragon(turns, 12);
    // Four copies start from the centre, each heading a quarter turn further round. Each has 4096
    // steps of 5.2 pixels.
    for (int copy = 0; copy < 4; ++copy) {
        QPointF pt(300, 300);
        int dir = copy;
        const double step = 5.2;
        const QPointF dirs[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
        QPainterPath path(pt);
        pt += dirs[dir] * step;
        path.lineTo(pt);
        for (int t : turns) {
            // A positive turn advances one place through dirs (right, down, left, up), and any
            // other value goes back one (+3 mod 4).
            dir = (dir + (t > 0 ? 1 : 3)) % 4;
            pt += dirs[dir] * step;
            path.lineTo(pt);
        }
        p.setPen(QPen(PalColour(kBerry, copy * 0.25 + 0.1), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
    }
    return img;
}

} // namespace

bool DrawPrizePicture(int id, QImage& out)
{
    // Accepted ids are 1000 to 1020 inclusive: 21 pictures, selected by id − 1000. The range test
    // is why `default` only ever receives 20.
    if (id < 1000 || id > 1020) {
        return false;
    }
    switch (id - 1000) {
    case 0:
        // Cases 0 and 1 are Mandelbrot views: the whole set at width 2.9, and a zoom to width
        // 0.012. Cases 2, 9 and 16 are Julia sets with different c0.
        out = EscapeTime({-0.6, 0.0}, 2.9, 120, kSunset, 0.09, 0.0, false);
        break;
    case 1:
        out = EscapeTime({-0.7453, 0.1127}, 0.012, 260, kOcean, 0.07, 0.3, false);
        break;
    case 2:
        out = EscapeTime({0.0, 0.0}, 3.1, 160, kCandy, 0.08, 0.0, true, {-0.8, 0.156});
        break;
    case 3:
        out = Truchet();
        break;
    case 4:
        out = Penrose();
        break;
    case 5:
        out = Roses();
        break;
    case 6:
        out = Spirograph();
        break;
    case 7:
        out = Lissajous();
        break;
    case 8:
        out = Voronoi();
        break;
    case 9:
        out = EscapeTime({0.0, 0.0}, 2.6, 220, kSpring, 0.16, 0.2, true, {0.285, 0.01});
        break;
    case 10:
        out = Newton();
        break;
    case 11:
        out = Phyllotaxis();
        break;
    case 12:
        out = TimesTable();
        break;
    case 13:
        out = SierpinskiPicture();
        break;
    case 14:
        out = PythagorasTree();
        break;
    case 15:
        out = Koch();
        break;
    case 16:
        out = EscapeTime({0.0, 0.0}, 3.0, 160, kOcean, 0.08, 0.55, true, {-0.4, 0.6});
        break;
    case 17:
        out = Hilbert();
        break;
    case 18:
        out = Whirl();
        break;
    case 19:
        out = StarPattern();
        break;
    default:
        out = DragonCurve();
        break;
    }
    return true;
}

} // namespace tallix::art
