#include "Painting.h"
#include "Pictures.h"
#include "catalogue/PictureCatalogue.h"

#include <QString>

namespace tallix::art {

namespace {

struct ButtonDesign {
    ButtonSet ids;
    QString caption;
    QColor accent;
    int captionPixels;
    Glyph glyph;
    QString badge;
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
            {{1092, 1093, 1094, 1085}, "等式消除", kBlockOrange, 20, Glyph::None, "="},
            {{1095, 1096, 1097, 1085}, "帮助与关于", kInk, 20, Glyph::None, "?"},
            // Card game.
            {{1062, 1063, 1064, 1061}, "返回", kTableGreen, 17, Glyph::None, ""},
            {{1065, 1066, 1067, 1061}, "重新开始", kTableGreen, 17, Glyph::None, ""},
            {{1068, 1069, 1070, 1061}, "无解", kCardRed, 17, Glyph::None, ""},
            // Hint (and the card game's demonstration) in all three games.
            {{1233, 1234, 1235, 1061}, "提示", kViolet, 17, Glyph::None, ""},
            // Block and chain games.
            {{1073, 1074, 1075, 1061}, "返回", kBlockOrange, 17, Glyph::None, ""},
            {{1076, 1077, 1078, 1061}, "重新开始", kBlockOrange, 17, Glyph::None, ""},
            {{1079, 1080, 1072, 1061}, "加方块", kBlockOrange, 17, Glyph::None, ""},
            // Drills.
            {{1151, 1152, 1153, 1061}, "返回", kDrillBlue, 17, Glyph::None, ""},
            {{1154, 1155, 1156, 1061}, "开始", kRight, 17, Glyph::None, ""},
            {{1157, 1158, 1159, 1061}, "设置", kDrillBlue, 17, Glyph::None, ""},
            {{1160, 1161, 1162, 1061}, "看答案", kDrillBlue, 17, Glyph::None, ""},
            {{1163, 1164, 1165, 1061}, "结束", kWrong, 17, Glyph::None, ""},
            {{1166, 1167, 1168, 1061}, "再做一遍", kOrange, 17, Glyph::None, ""},
            {{1169, 1170, 1171, 1172}, "提交", kRight, 21, Glyph::None, ""},
            // Mixed drill keypad.
            {{1104, 1105, 1106, 1147}, "0", kSky, 24, Glyph::None, ""},
            {{1143, 1144, 1145, 1135}, ".", kSky, 34, Glyph::None, ""},
            {{1137, 1138, 1139, 1148}, "", kInk, 0, Glyph::Backspace, ""},
            {{1140, 1141, 1142, 1148}, "清除", kOrange, 17, Glyph::None, ""},
            // Vertical drill arrows.
            {{1224, 1225, 1226, 1214}, "", Mix(kTeal, Qt::black, 0.2), 0, Glyph::ArrowUp, ""},
            {{1215, 1216, 1217, 1214}, "", Mix(kTeal, Qt::black, 0.2), 0, Glyph::ArrowDown, ""},
            {{1218, 1219, 1220, 1214}, "", Mix(kTeal, Qt::black, 0.2), 0, Glyph::ArrowLeft, ""},
            {{1221, 1222, 1223, 1214}, "", Mix(kTeal, Qt::black, 0.2), 0, Glyph::ArrowRight, ""},
        };
        for (int digit = 1; digit <= 9; ++digit) {
            const int first = 1107 + 3 * (digit - 1);
            d.push_back({{first, first + 1, first + 2, 1135}, QString::number(digit), kSky, 24, Glyph::None, ""});
        }
        for (int digit = 0; digit <= 9; ++digit) {
            const int first = 1184 + 3 * digit;
            d.push_back({{first, first + 1, first + 2, 1214}, QString::number(digit), kTeal, 24, Glyph::None, ""});
        }
        return d;
    }();
    return designs;
}

}  // namespace

bool DrawButtonPicture(int id, QImage& out)
{
    for (const auto& d : Designs()) {
        // Every design must be one of the catalogue's button families, ids and mask alike.
        bool known = false;
        for (const auto& skin : ButtonSkins()) {
            known = known || (skin.normal == d.ids.normal && skin.pressed == d.ids.pressed &&
                              skin.hover == d.ids.hover && skin.mask == d.ids.mask);
        }
        if (!known) {
            return false;
        }
        if (id == d.ids.mask) {
            out = DrawMask(ShapeFor(d.ids.mask));
            return true;
        }
        ButtonState state;
        if (id == d.ids.normal) {
            state = ButtonState::Normal;
        } else if (id == d.ids.pressed) {
            state = ButtonState::Pressed;
        } else if (id == d.ids.hover) {
            state = ButtonState::Hover;
        } else {
            continue;
        }
        // Caption buttons stand on the navy title strip; everything else on paper.
        const QColor behind = d.ids.mask == 1173 ? kInk : kPaper;
        out = DrawButton(ShapeFor(d.ids.mask), d.accent, state, d.caption, d.captionPixels, d.glyph, behind,
                         d.badge);
        return true;
    }
    return false;
}

}  // namespace tallix::art
