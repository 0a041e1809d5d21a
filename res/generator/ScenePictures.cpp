// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "Painting.h"
#include "Pictures.h"

#include "catalogue/PictureCatalogue.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace tallix::art {

namespace {

// Screen backgrounds and the menu base are 981 × 699 design pixels, and every rectangle below is
// in those pixels.
constexpr int kW = 981;
constexpr int kH = 699;

QImage Backdrop(const QColor& accent, unsigned seed, int symbols = 46)
{
    // The paper fill comes first, then the accent gradient, then the decoration. The seed is fixed
    // per screen, so each screen's symbols land in the same places on every run and at both
    // scales.
    QImage img = NewOpaque(kW, kH, kPaper);
    QPainter p(&img);
    // A whisper of the mode's colour toward the bottom keeps each screen recognisable.
    QLinearGradient g(0, 0, 0, kH);
    g.setColorAt(0.0, WithAlpha(accent, 0));
    g.setColorAt(1.0, WithAlpha(accent, 26));
    p.fillRect(Area(img), g);
    DrawDecoration(p, Area(img), accent, seed, symbols);
    return img;
}

void Title(QPainter& p, const QRectF& r, const QString& title, const QString& subtitle, const QColor& accent,
           int titlePixels = 40)
{
    // With a subtitle, the title gets the top 62% of r and the subtitle the rest. For a height of
    // 90 that splits into 55.8 and 34.2. Without a subtitle, the title fills r.
    const QRectF top(r.left(), r.top(), r.width(), r.height() * (subtitle.isEmpty() ? 1.0 : 0.62));
    DrawShadowed(p, top, title, PlayfulFont(titlePixels, true), Mix(accent, Qt::black, 0.15),
                 WithAlpha(Qt::white, 230), Qt::AlignCenter, QPointF(2, 2));
    if (!subtitle.isEmpty()) {
        const QRectF bottom(r.left(), top.bottom(), r.width(), r.height() - top.height());
        DrawCentred(p, bottom, subtitle, CaptionFont(15, false), kInk);
    }
}

// A small rounded label sitting on a panel's border, like the legend of a fieldset.
void Tab(QPainter& p, QPointF topLeft, const QString& text, const QColor& accent)
{
    // The pill is the text's advance plus 18 pixels wide and 20 high. A radius of 10, half the
    // height, rounds its ends fully. save/restore keeps antialiasing confined to the fill.
    const QFont f = CaptionFont(14, true);
    const QFontMetricsF fm(f);
    const QRectF r(topLeft, QSizeF(fm.horizontalAdvance(text) + 18, 20));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(r, 10, 10);
    p.fillPath(path, accent);
    p.restore();
    // The text is raised one pixel inside the pill.
    DrawCentred(p, r.translated(0, -1), text, f, Qt::white);
}

void Label(QPainter& p, const QRectF& r, const QString& text, const QColor& colour, int pixels = 16,
           int flags = Qt::AlignRight | Qt::AlignVCenter)
{
    // save/restore stops this font and pen from leaking into the caller's later drawing.
    p.save();
    p.setFont(CaptionFont(pixels, true));
    p.setPen(colour);
    p.drawText(r, flags, text);
    p.restore();
}

void SquaredPaper(QPainter& p, const QRectF& area, double x0, double y0, double step, const QColor& line)
{
    p.save();
    // The 3-pixel inset keeps the lines off the panel's border and rounded corners.
    p.setClipRect(area.adjusted(3, 3, -3, -3));
    p.setPen(QPen(line, 1));
    // Lines start at x0 and stop before right(). For BlockBackground that means 15, 75, … 555: ten
    // lines for ten 60-pixel cells. The half-pixel offset centres each 1-pixel line on a pixel
    // row, keeping it sharp without antialiasing.
    for (double x = x0; x < area.right(); x += step) {
        p.drawLine(QPointF(x + 0.5, area.top()), QPointF(x + 0.5, area.bottom()));
    }
    for (double y = y0; y < area.bottom(); y += step) {
        p.drawLine(QPointF(area.left(), y + 0.5), QPointF(area.right(), y + 0.5));
    }
    p.restore();
}

QImage CardBackground()
{
    const QColor accent = kTableGreen;
    QImage img = Backdrop(accent, 11);
    QPainter p(&img);
    const QColor felt{0xE6, 0xF3, 0xE8};
    Title(p, QRectF(5, 8, 230, 90), "巧算24点", "用四张牌算出 24", accent, 38);
    DrawPanel(p, QRectF(5, 97, 230, 193)); // statistics, with air above its first line
    // Felt panels take a border 35% of the way from the felt colour toward the accent.
    DrawPanel(p, QRectF(245, 5, 420, 280), 14, felt, Mix(felt, accent, 0.35));   // cards
    DrawPanel(p, QRectF(675, 5, 300, 280));                                      // problem list and answers
    DrawPanel(p, QRectF(5, 300, 970, 215), 14, felt, Mix(felt, accent, 0.35));   // the row
    DrawPanel(p, QRectF(5, 525, 230, 120));                                      // hint
    DrawPanel(p, QRectF(245, 529, 445, 112), 14, felt, Mix(felt, accent, 0.35)); // palette
    return img;
}

QImage BlockBackground()
{
    const QColor accent = kAmber;
    QImage img = Backdrop(accent, 23);
    QPainter p(&img);
    DrawPanel(p, QRectF(9, 9, 612, 612), 12);
    SquaredPaper(p, QRectF(15, 15, 600, 600), 15, 15, 60, QColor(0xF1, 0xEA, 0xD8));
    Title(p, QRectF(640, 12, 310, 100), "等式消除", "让上下两个算式的结果相等", Mix(accent, Qt::black, 0.2),
          40);
    DrawPanel(p, QRectF(634, 116, 322, 68));
    DrawPanel(p, QRectF(634, 196, 322, 98));
    Label(p, QRectF(640, 296, 310, 22), "上次消除的算式", kInk, 14, Qt::AlignLeft | Qt::AlignVCenter);
    DrawPanel(p, QRectF(634, 320, 322, 100));
    // The upper and lower expression captions each sit above a panel whose border matches their
    // colour: red for the left button, dark yellow for the right.
    Label(p, QRectF(645, 437, 310, 24), "上侧表达式（左键）", QColor(0xC0, 0x20, 0x20), 15,
          Qt::AlignLeft | Qt::AlignVCenter);
    DrawPanel(p, QRectF(639, 461, 322, 38), 8, kPanel, QColor(0xE8, 0xA0, 0x98));
    Label(p, QRectF(645, 527, 310, 24), "下侧表达式（右键）", QColor(0xA8, 0x8A, 0x00), 15,
          Qt::AlignLeft | Qt::AlignVCenter);
    DrawPanel(p, QRectF(639, 551, 322, 38), 8, kPanel, QColor(0xE0, 0xCC, 0x70));
    DrawPanel(p, QRectF(634, 619, 322, 72));
    return img;
}

QImage ChainBackground()
{
    const QColor accent = kViolet;
    QImage img = Backdrop(accent, 37);
    QPainter p(&img);
    DrawPanel(p, QRectF(3, 3, 610, 610), 12);
    SquaredPaper(p, QRectF(8, 8, 600, 600), 8, 8, 60, QColor(0xEE, 0xE8, 0xF2));
    Title(p, QRectF(618, 4, 355, 84), "乘法接龙", "连出 a × b = c", accent, 40);
    DrawPanel(p, QRectF(618, 90, 355, 116));
    // The information panel's captions stand left of the values the screen writes.
    Label(p, QRectF(624, 94, 172, 33), "关　卡：", kInk, 20);
    Label(p, QRectF(624, 131, 132, 33), "生命值：", kInk, 20);
    Label(p, QRectF(624, 166, 132, 33), "进　度：", kInk, 20);
    DrawPanel(p, QRectF(618, 213, 355, 280));
    DrawPanel(p, QRectF(618, 500, 355, 108));
    // Tabs are painted after the panels so they sit on the borders. A tab from y 203 to 223
    // straddles the border at 213, and one from 488 to 508 straddles the border at 500.
    Tab(p, QPointF(630, 203), "乘法算式", accent);
    Tab(p, QPointF(630, 488), "提示信息", accent);
    return img;
}

QImage MixedBackground()
{
    const QColor accent = kSky;
    QImage img = Backdrop(accent, 41);
    QPainter p(&img);
    Title(p, QRectF(30, 10, 220, 100), "四则混合运算", "认真算，写出得数", accent, 34);
    DrawPanel(p, QRectF(22, 114, 236, 132));     // statistics
    DrawPanel(p, QRectF(274, 11, 676, 238), 8);  // the exercise list's frame
    DrawPanel(p, QRectF(24, 268, 762, 338), 16); // the exercise
    // This panel is tinted 10% toward the accent, and its border 30%.
    DrawPanel(p, QRectF(802, 356, 135, 235), 14, Mix(kPanel, accent, 0.10), Mix(kPanelBorder, accent, 0.3));
    Label(p, QRectF(24, 615, 118, 34), "正确答案", kInk, 16);
    DrawPanel(p, QRectF(144, 614, 246, 34), 8); // the answer label
    Label(p, QRectF(394, 614, 124, 34), "我的答案", kInk, 16);
    return img;
}

QImage VerticalBackground()
{
    const QColor accent = kTeal;
    QImage img = Backdrop(accent, 53);
    QPainter p(&img);
    DrawPanel(p, QRectF(4, 3, 547, 691), 12);
    SquaredPaper(p, QRectF(10, 9, 535, 679), 10, 9, 40, QColor(0xE4, 0xF1, 0xEC));
    Title(p, QRectF(556, 18, 186, 120), "竖式运算", "一格一格写", accent, 38);
    DrawPanel(p, QRectF(744, 16, 230, 128));     // statistics
    DrawPanel(p, QRectF(552, 156, 421, 228), 8); // the exercise list's frame
    DrawPanel(p, QRectF(582, 404, 135, 214), 14, Mix(kPanel, accent, 0.10), Mix(kPanelBorder, accent, 0.3));
    return img;
}

QImage RecordsBackground()
{
    // The screen draws its own panels: the chart and the mistakes book divide the space
    // differently, so only the title and the backdrop are fixed.
    const QColor accent = kRose;
    // Fewer symbols are used here (30) than in the other backdrops.
    QImage img = Backdrop(accent, 67, 30);
    QPainter p(&img);
    Title(p, QRectF(8, 4, 230, 72), "成绩记录", "", accent, 40);
    return img;
}

QImage MenuBase()
{
    QImage img = Backdrop(kSky, 71, 60);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Title banner.
    DrawShadowed(p, QRectF(0, 24, kW, 84), "Tallix 数学乐园", PlayfulFont(62, true), kInk,
                 WithAlpha(Qt::white, 240), Qt::AlignCenter, QPointF(3, 3));
    DrawCentred(p, QRectF(0, 108, kW, 40), "选一种练习，开始今天的数学冒险吧！", PlayfulFont(24),
                Mix(kInk, kSky, 0.3));
    DrawStar(p, QPointF(176, 54), 14, WithAlpha(kAmber, 200));
    DrawStar(p, QPointF(806, 52), 11, WithAlpha(kSky, 180));
    DrawStar(p, QPointF(840, 92), 8, WithAlpha(kViolet, 170));
    // The column that holds the mode buttons and the frame of the preview.
    DrawPanel(p, QRectF(3, 176, 204, 504), 16, WithAlpha(kPanel, 200), kPanelBorder);
    DrawPanel(p, QRectF(221, 179, 735, 491), 14);
    return img;
}

QImage TitleStrip()
{
    QImage img = NewOpaque(kW, 28, kInk);
    QPainter p(&img);
    QLinearGradient g(0, 0, kW, 0);
    // The gradient is lighter at the left and ends in plain ink. A 1-pixel darker line closes the
    // strip's bottom row.
    g.setColorAt(0.0, Mix(kInk, kSky, 0.25));
    g.setColorAt(1.0, kInk);
    p.fillRect(Area(img), g);
    p.fillRect(QRect(0, 27, kW, 1), Mix(kInk, Qt::black, 0.3));
    p.drawImage(QRectF(6, 4, 20, 20), DrawIcon(20));
    DrawShadowed(p, QRectF(34, 0, 400, 28), "Tallix 数学乐园", CaptionFont(15), Qt::white,
                 Mix(kInk, Qt::black, 0.5), Qt::AlignLeft | Qt::AlignVCenter);
    return img;
}

QImage Tile()
{
    // Seamless: every mark lies fully inside the tile or is repeated at the opposite edge.
    QImage img = NewOpaque(100, 100, kPaper);
    QPainter p(&img);
    p.setPen(QPen(QColor(0xF2, 0xE7, 0xC9), 1));
    // Lines at 0, 25, 50 and 75 only. The line at 100 would be the next tile's line at 0, so the
    // repeat stays even.
    for (int k = 0; k < 100; k += 25) {
        p.drawLine(k, 0, k, 99);
        p.drawLine(0, k, 99, k);
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(CaptionFont(16, true));
    p.setPen(QColor(0xE9, 0xD9, 0xB0));
    // The four symbols sit in diagonal cells: + and × in warm ink, ÷ and − in cool ink.
    p.drawText(QRectF(25, 25, 25, 25), Qt::AlignCenter, "+");
    p.drawText(QRectF(75, 75, 25, 25), Qt::AlignCenter, "×");
    p.setPen(QColor(0xE4, 0xE9, 0xF2));
    p.drawText(QRectF(75, 25, 25, 25), Qt::AlignCenter, "÷");
    p.drawText(QRectF(25, 75, 25, 25), Qt::AlignCenter, "−");
    return img;
}

// Previews -----------------------------------------------------------------------------------

QImage PreviewFrame(const QColor& accent, const QString& title, const QString& line,
                    const QColor& paper = QColor())
{
    // An invalid `paper` means the accent tints everything. The base is 8% toward the tint, under
    // a radial glow centred at (600, 80).
    QImage img = NewOpaque(719, 475, Mix(kPaper, paper.isValid() ? paper : accent, 0.08));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(600, 80), 520);
    g.setColorAt(0.0, WithAlpha(paper.isValid() ? paper : accent, 60));
    g.setColorAt(1.0, WithAlpha(paper.isValid() ? paper : accent, 0));
    p.fillRect(Area(img), g);
    DrawDecoration(p, Area(img), paper.isValid() ? paper : accent,
                   static_cast<unsigned>(title.size() * 97 + accent.red()), 18);
    QPainterPath band;
    // A translucent white band lies behind the title and the description line.
    band.addRoundedRect(QRectF(18, 16, 683, 86), 18, 18);
    p.fillPath(band, WithAlpha(Qt::white, 210));
    DrawShadowed(p, QRectF(36, 16, 660, 52), title, PlayfulFont(40, true), Mix(accent, Qt::black, 0.2),
                 WithAlpha(accent, 60), Qt::AlignLeft | Qt::AlignVCenter, QPointF(2, 2));
    p.setFont(CaptionFont(18, false));
    p.setPen(kInk);
    p.drawText(QRectF(38, 66, 650, 30), Qt::AlignLeft | Qt::AlignVCenter, line);
    return img;
}

// A game's preview: its frame, the place where the menu shows a still of the game's own screen,
// and one tip beside it.
QImage GamePreview(const QColor& accent, const QString& title, const QString& line, const QString& tip)
{
    QImage img = PreviewFrame(accent, title, line);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF shot(kPreviewShot.left, kPreviewShot.top, kPreviewShot.width, kPreviewShot.height);
    QPainterPath shade;
    // The shadow is 3 pixels wider than the shot and 5 pixels lower. The slot is 2 pixels wider on
    // each side, filled and outlined.
    shade.addRoundedRect(shot.adjusted(-3, -3, 3, 5), 8, 8);
    p.fillPath(shade, WithAlpha(Qt::black, 40));
    QPainterPath slot;
    slot.addRoundedRect(shot.adjusted(-2, -2, 2, 2), 6, 6);
    p.fillPath(slot, Mix(kPaper, accent, 0.25));
    p.setPen(QPen(Mix(accent, Qt::black, 0.2), 2));
    p.drawPath(slot);
    // The tip panel runs from 14 pixels right of the shot to x = 701, the same right edge as the
    // band (18 + 683).
    const QRectF side(shot.right() + 14, shot.top(), 701 - shot.right() - 14, shot.height());
    DrawPanel(p, side, 16);
    // Tips break their lines with explicit \n characters.
    DrawCentred(p, side.adjusted(8, 8, -8, -8), tip, PlayfulFont(21, true), Mix(accent, Qt::black, 0.35));
    return img;
}

QImage VerticalPreview()
{
    return GamePreview(kTeal, "竖式运算", "像在作业本上一样，一格一格写出竖式计算的每一位数字。",
                       "加法、减法、\n乘法、除法\n都能\n列竖式！");
}

QImage MixedPreview()
{
    return GamePreview(kSky, "四则混合运算", "按照自己的设置出题，先算括号里的，再算乘除，最后算加减。",
                       "先算括号，\n再算乘除，\n最后\n算加减！");
}

QImage CardPreview()
{
    QImage img = GamePreview(kTableGreen, "巧算24点", "拖动四张牌和 + − × ÷ ( )，排成一个等于 24 的算式。",
                             "四张牌，\n加减乘除\n和括号，\n算出 24！");
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    DrawStar(p, QPointF(690, 130), 12, kAmber);
    return img;
}

QImage ChainPreview()
{
    return GamePreview(kViolet, "乘法接龙", "点相连的数字方块，让它们按顺序读成乘法算式 a × b = c。",
                       "绿色目标\n方块消得\n越多，\n生命值\n涨得越多！");
}

QImage BlockPreview()
{
    return GamePreview(kAmber, "等式消除", "左键选上侧算式，右键选下侧算式，两边结果相等就消除！",
                       "消掉所有\n数字方块，\n就能看到\n一幅漂亮的\n数学图画！");
}

QImage RecordsPreview()
{
    return GamePreview(kRose, "成绩记录", "每一组练习都记下来：看看进步了多少，把错题再练几遍。",
                       "错题多练\n几遍，\n就会变成\n对题！");
}

QImage HelpPreview()
{
    QImage img =
        PreviewFrame(kInk, "帮助与关于", "Tallix 数学乐园：给小学生的数学练习，练计算，也练思考。", kSky);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor accents[] = {kTeal, kSky, kTableGreen, kViolet, kAmber};
    const QString names[] = {"竖式运算", "四则混合运算", "巧算24点", "乘法接龙", "等式消除"};
    const QString hints[] = {"列竖式，一位一位地算", "按设置出题，写出得数", "四张牌，算出 24",
                             "连数字，组成乘法算式", "上下算式相等就消除"};
    for (int i = 0; i < 5; ++i) {
        // Five rows 62 pixels apart begin at y 122. The last one ends at 424, above the closing
        // line at 430.
        const QRectF row(40, 122 + i * 62, 640, 54);
        QPainterPath path;
        path.addRoundedRect(row, 14, 14);
        p.fillPath(path, WithAlpha(Qt::white, 225));
        QPainterPath dot;
        dot.addEllipse(QRectF(row.left() + 10, row.top() + 9, 36, 36));
        p.fillPath(dot, accents[i]);
        const QString signs[] = {"竖", "±", "24", "×", "="};
        // The two-character "24" takes a smaller font than the other one-character signs so it
        // fits the 36-pixel dot.
        DrawCentred(p, QRectF(row.left() + 10, row.top() + 9, 36, 36), signs[i],
                    CaptionFont(i == 2 ? 15 : 19), Qt::white);
        Label(p, QRectF(row.left() + 60, row.top(), 200, row.height()), names[i],
              Mix(accents[i], Qt::black, 0.25), 24, Qt::AlignLeft | Qt::AlignVCenter);
        Label(p, QRectF(row.left() + 270, row.top(), 360, row.height()), hints[i], kInk, 20,
              Qt::AlignLeft | Qt::AlignVCenter);
    }
    DrawCentred(p, QRectF(40, 430, 640, 36), "把鼠标移到左边的按钮上看看介绍，点一下就开始！",
                PlayfulFont(22, true), kInk);
    return img;
}

} // namespace

bool DrawScenePicture(int id, QImage& out)
{
    // Each id maps to one picture. Any other id returns false and leaves `out` untouched.
    switch (id) {
    case 1060:
        out = CardBackground();
        return true;
    case 1071:
        out = BlockBackground();
        return true;
    case 1232:
        out = ChainBackground();
        return true;
    case 1150:
        out = MixedBackground();
        return true;
    case 1149:
        out = VerticalBackground();
        return true;
    case 1084:
        out = MenuBase();
        return true;
    case 1246:
        out = TitleStrip();
        return true;
    case 1053:
        out = Tile();
        return true;
    case 1230:
        out = VerticalPreview();
        return true;
    case 1082:
        out = MixedPreview();
        return true;
    case 1083:
        out = CardPreview();
        return true;
    case 1239:
        out = ChainPreview();
        return true;
    case 1081:
        out = BlockPreview();
        return true;
    case 1249:
        out = HelpPreview();
        return true;
    case 1266:
        out = RecordsPreview();
        return true;
    case 1267:
        out = RecordsBackground();
        return true;
    default:
        return false;
    }
}

} // namespace tallix::art
