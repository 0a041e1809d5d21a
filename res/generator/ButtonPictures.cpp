// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "Painting.h"
#include "Pictures.h"
#include "catalogue/PictureCatalogue.h"
#include "platform/Contrast.h"

#include <QString>

#include <algorithm>
#include <optional>

namespace tallix::art {

namespace {

struct ButtonDesign
{
    ButtonSet ids;
    QString caption;
    QColor accent;
    int captionPixels;
    Glyph glyph;
    QString badge;
    // Warm accents (amber, orange) and the keypads' keys carry a dark caption on a lighter tint;
    // every other caption is white on a deeper shade.
    bool darkCaption = false;
};

const QColor kDrillBlue = kSky;
const QColor kBlockOrange{0xEE, 0x93, 0x12};
const QColor kCaptionNavy{0x2C, 0x4C, 0x78};

// The shape of each mask: rounded corners of about a quarter of the height; caption buttons
// leave a gap between neighbours; keypad keys are squarer.
ButtonShape ShapeFor(int mask)
{
    const PictureInfo* info = FindPicture(mask);
    const int w = info->width, h = info->height;
    switch (mask) {
    case 1173:
        return {w, h, 2, 6.0};
    case 1135:
    case 1147:
    case 1148:
    case 1214:
        return {w, h, 0, 8.0};
    default:
        return {w, h, 0, h / 4.0 + 1};
    }
}

const std::vector<ButtonDesign>& Designs()
{
    static const std::vector<ButtonDesign> designs = [] {
        std::vector<ButtonDesign> d = {
            // Frame caption buttons.
            {{1101, 1102, 1103, 1173}, "", kCaptionNavy, 0, Glyph::Minimise, ""},
            {{1244, 1245, 1243, 1173}, "", kCaptionNavy, 0, Glyph::SizeToggle, ""},
            {{1057, 1058, 1059, 1173}, "", kWrong, 0, Glyph::Close, ""},
            // Menu: one accent per mode, with the mode's sign on a badge; one caption size for all,
            // the one the longest caption fits at.
            {{1228, 1229, 1227, 1085}, "竖式运算", kTeal, 20, Glyph::None, "竖"},
            {{1086, 1087, 1088, 1085}, "四则混合运算", kSky, 20, Glyph::None, "±"},
            {{1089, 1090, 1091, 1085}, "巧算24点", kTableGreen, 20, Glyph::None, "24"},
            {{1237, 1238, 1236, 1085}, "乘法接龙", kViolet, 20, Glyph::None, "×"},
            {{1092, 1093, 1094, 1085}, "等式消除", kBlockOrange, 20, Glyph::None, "=", true},
            {{1263, 1264, 1265, 1085}, "成绩记录", kRose, 20, Glyph::None, "★"},
            {{1095, 1096, 1097, 1085}, "帮助与关于", kInk, 20, Glyph::None, "?"},
            // Card game.
            {{1062, 1063, 1064, 1061}, "返回", kTableGreen, 17, Glyph::None, ""},
            {{1065, 1066, 1067, 1061}, "重新开始", kTableGreen, 17, Glyph::None, ""},
            {{1068, 1069, 1070, 1061}, "无解", kCardRed, 17, Glyph::None, ""},
            // Hint (and the card game's demonstration) in all three games.
            {{1233, 1234, 1235, 1061}, "提示", kViolet, 17, Glyph::None, ""},
            // Block and chain games.
            {{1073, 1074, 1075, 1061}, "返回", kBlockOrange, 17, Glyph::None, "", true},
            {{1076, 1077, 1078, 1061}, "重新开始", kBlockOrange, 17, Glyph::None, "", true},
            {{1079, 1080, 1072, 1061}, "加方块", kBlockOrange, 17, Glyph::None, "", true},
            // Drills.
            {{1151, 1152, 1153, 1061}, "返回", kDrillBlue, 17, Glyph::None, ""},
            {{1154, 1155, 1156, 1061}, "开始", kRight, 17, Glyph::None, ""},
            {{1157, 1158, 1159, 1061}, "设置", kDrillBlue, 17, Glyph::None, ""},
            {{1160, 1161, 1162, 1061}, "看答案", kDrillBlue, 17, Glyph::None, ""},
            {{1163, 1164, 1165, 1061}, "结束", kWrong, 17, Glyph::None, ""},
            {{1166, 1167, 1168, 1061}, "再做一遍", kOrange, 17, Glyph::None, "", true},
            {{1256, 1257, 1258, 1061}, "打印练习纸", kDrillBlue, 17, Glyph::None, ""},
            {{1260, 1261, 1262, 1061}, "错题再练", kViolet, 17, Glyph::None, ""},
            // The records screen.
            {{1268, 1269, 1270, 1061}, "导出表格", kRose, 17, Glyph::None, ""},
            {{1169, 1170, 1171, 1172}, "提交", kRight, 21, Glyph::None, ""},
            // Mixed drill keypad.
            {{1104, 1105, 1106, 1147}, "0", kSky, 24, Glyph::None, "", true},
            {{1143, 1144, 1145, 1135}, ".", kSky, 34, Glyph::None, "", true},
            {{1137, 1138, 1139, 1148}, "", kInk, 0, Glyph::Backspace, ""},
            {{1140, 1141, 1142, 1148}, "清除", kOrange, 17, Glyph::None, "", true},
            // Vertical drill arrows.
            {{1224, 1225, 1226, 1214}, "", Mix(kTeal, Qt::black, 0.2), 0, Glyph::ArrowUp, ""},
            {{1215, 1216, 1217, 1214}, "", Mix(kTeal, Qt::black, 0.2), 0, Glyph::ArrowDown, ""},
            {{1218, 1219, 1220, 1214}, "", Mix(kTeal, Qt::black, 0.2), 0, Glyph::ArrowLeft, ""},
            {{1221, 1222, 1223, 1214}, "", Mix(kTeal, Qt::black, 0.2), 0, Glyph::ArrowRight, ""},
        };
        // Keypad digits: three pictures per key from `first`, dark captions on a light tint.
        const auto keys = [&d](int first, int from, int to, int mask, const QColor& accent) {
            for (int digit = from; digit <= to; ++digit, first += 3) {
                d.push_back({{first, first + 1, first + 2, mask},
                             QString::number(digit),
                             accent,
                             24,
                             Glyph::None,
                             "",
                             true});
            }
        };
        keys(1107, 1, 9, 1135, kSky);
        keys(1184, 0, 9, 1214, kTeal);
        return d;
    }();
    return designs;
}

// A caption is drawn so that it reads on every state of its button: the contrast ordinary text
// needs, with a little room.
constexpr double kCaptionContrast = platform::kReadableContrast + 0.05;
const QColor kDarkCaption{0x2A, 0x1A, 0x05};

struct ButtonColours
{
    QColor body;
    QColor ink;
};

QColor Behind(const ButtonDesign& d)
{
    // Caption buttons stand on the navy title strip; everything else on paper.
    return d.ids.mask == 1173 ? kInk : kPaper;
}

QImage DrawDesign(const ButtonDesign& d, const ButtonColours& colours, ButtonState state, bool withCaption)
{
    return DrawButton(ShapeFor(d.ids.mask), colours.body, state, withCaption ? d.caption : QString(),
                      d.captionPixels, d.glyph, Behind(d), d.badge, colours.ink);
}

// Measured on both sizes of the pictures, whose anti-aliasing differs.
double LowestCaptionContrast(const ButtonDesign& d, const ButtonColours& colours)
{
    double lowest = 21.0;
    const int scale = PictureScale();
    for (const int pictureScale : kPictureScales) {
        SetPictureScale(pictureScale);
        for (const ButtonState state : {ButtonState::Normal, ButtonState::Pressed, ButtonState::Hover}) {
            const platform::TextContrast measured = platform::MeasureTextContrast(
                DrawDesign(d, colours, state, true), DrawDesign(d, colours, state, false), colours.ink);
            lowest = std::min(lowest, measured.inkPixels > 0 ? measured.lowest : 1.0);
        }
    }
    SetPictureScale(scale);
    return lowest;
}

// The least change of the accent towards `towards` at which a caption in `ink` reads: darkening
// only helps a white caption and lightening only a dark one, so the change is found by halving.
double LeastChange(const ButtonDesign& d, const QColor& ink, const QColor& towards)
{
    constexpr double kMost = 0.8;
    auto reads = [&](double t) {
        return LowestCaptionContrast(d, {Mix(d.accent, towards, t), ink}) >= kCaptionContrast;
    };
    if (reads(0.0)) {
        return 0.0;
    }
    double readable = kMost, unreadable = 0.0;
    while (readable - unreadable > 0.01) {
        const double t = (readable + unreadable) / 2;
        (reads(t) ? readable : unreadable) = t;
    }
    return readable;
}

ButtonColours ChooseColours(const ButtonDesign& d)
{
    if (d.caption.isEmpty()) {
        return {d.accent, Qt::white};
    }
    const QColor ink = d.darkCaption ? kDarkCaption : QColor(Qt::white);
    const QColor towards = d.darkCaption ? QColor(Qt::white) : QColor(Qt::black);
    return {Mix(d.accent, towards, LeastChange(d, ink, towards)), ink};
}

const ButtonColours& ColoursOf(const ButtonDesign& d)
{
    static const std::vector<ButtonColours> colours = [] {
        std::vector<ButtonColours> all;
        for (const auto& design : Designs()) {
            all.push_back(ChooseColours(design));
        }
        return all;
    }();
    return colours[static_cast<std::size_t>(&d - Designs().data())];
}

const ButtonDesign* DesignOf(int id)
{
    for (const auto& d : Designs()) {
        if (id == d.ids.normal || id == d.ids.pressed || id == d.ids.hover || id == d.ids.mask) {
            return &d;
        }
    }
    return nullptr;
}

bool KnownFamily(const ButtonDesign& d)
{
    // Every design must be one of the catalogue's button families, ids and mask alike.
    for (const auto& skin : ButtonSkins()) {
        if (skin.normal == d.ids.normal && skin.pressed == d.ids.pressed && skin.hover == d.ids.hover &&
            skin.mask == d.ids.mask) {
            return true;
        }
    }
    return false;
}

std::optional<ButtonState> StateOf(const ButtonDesign& d, int id)
{
    if (id == d.ids.normal) {
        return ButtonState::Normal;
    }
    if (id == d.ids.pressed) {
        return ButtonState::Pressed;
    }
    if (id == d.ids.hover) {
        return ButtonState::Hover;
    }
    return std::nullopt;
}

bool DrawFace(int id, QImage& out, bool withCaption)
{
    const ButtonDesign* d = DesignOf(id);
    if (d == nullptr || !KnownFamily(*d)) {
        return false;
    }
    if (id == d->ids.mask) {
        out = DrawMask(ShapeFor(d->ids.mask));
        return true;
    }
    out = DrawDesign(*d, ColoursOf(*d), *StateOf(*d, id), withCaption);
    return true;
}

} // namespace

bool DrawButtonPicture(int id, QImage& out)
{
    return DrawFace(id, out, true);
}

bool DrawButtonFace(int id, QImage& out)
{
    const ButtonDesign* d = DesignOf(id);
    return d != nullptr && id != d->ids.mask && DrawFace(id, out, false);
}

std::optional<QColor> ButtonCaptionInk(int id)
{
    const ButtonDesign* d = DesignOf(id);
    if (d == nullptr || id == d->ids.mask || d->caption.isEmpty()) {
        return std::nullopt;
    }
    return ColoursOf(*d).ink;
}

} // namespace tallix::art
