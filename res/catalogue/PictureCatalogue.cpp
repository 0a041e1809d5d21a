// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "catalogue/PictureCatalogue.h"

#include <algorithm>

namespace tallix {

namespace {

// One-letter aliases of the picture kinds keep the table rows below short.
constexpr PictureKind B = PictureKind::Bitmap;
constexpr PictureKind P = PictureKind::Png;
constexpr PictureKind J = PictureKind::Jpg;

// Button sizes follow the layouts: a skinned button takes the size of its mask, so every
// picture of one button family shares the mask's size.
constexpr int kCaptionW = 44, kCaptionH = 28; // fits the 28-pixel title strip
constexpr int kMenuW = 190, kMenuH = 56;      // menu mode buttons, 72-pixel pitch
constexpr int kScreenW = 110, kScreenH = 32;  // back, new game, hint, settings, ...
constexpr int kSubmitW = 160, kSubmitH = 38;  // submit
constexpr int kKeyW = 37, kKeyH = 37;         // square keypad key, 39-pixel pitch
constexpr int kZeroW = 76, kZeroH = 37;       // the wide 0 key
constexpr int kWideW = 56, kWideH = 37;       // backspace and clear keys
// The design's screen size, used by the menu base and by every full-screen background.
constexpr int kScreenWidth = 981, kScreenHeight = 699;
constexpr int kPreviewW = 719, kPreviewH = 475;
constexpr int kPrizeSize = 600;

// The pictures end up sorted by id, while the skins stay in the order the button families were
// added, one entry per family.
struct Tables
{
    std::vector<PictureInfo> pictures;
    std::vector<ButtonSkin> skins;
};

// Masks are added on their own with add, since several families share one mask, so each mask id is
// entered once. The order of the calls does not matter for the pictures, which are sorted at the
// end.
Tables BuildTables()
{
    Tables tables;
    std::vector<PictureInfo>& v = tables.pictures;
    auto add = [&v](int id, PictureKind kind, int w, int h, const char* role) {
        v.push_back({id, kind, w, h, role});
    };
    // A button family is added with its mask id so the skin table stays in step with the pictures.
    auto button = [&add, &tables](int normal, int pressed, int hover, int mask, int w, int h,
                                  const char* what) {
        // The skin is recorded with the same four ids that the faces get, so the skin table and
        // the picture list cannot disagree about a family.
        tables.skins.push_back({normal, pressed, hover, mask});
        add(normal, B, w, h, what);
        add(pressed, B, w, h, what);
        add(hover, B, w, h, what);
    };

    // Frame.
    button(1101, 1102, 1103, 1173, kCaptionW, kCaptionH, "caption button: minimise");
    // Here the hover face (1243) sits below the normal one (1244), so the skin entry keeps the ids
    // exactly as given rather than assuming normal + 1 and + 2. The vertical and chain menu
    // buttons and the add-blocks button are laid out the same way.
    button(1244, 1245, 1243, 1173, kCaptionW, kCaptionH, "caption button: size toggle");
    button(1057, 1058, 1059, 1173, kCaptionW, kCaptionH, "caption button: close");
    // One mask serves all three caption buttons, so all three families share its 44 × 28 size.
    add(1173, B, kCaptionW, kCaptionH, "mask: caption buttons");
    add(1246, B, kScreenWidth, 28, "title strip of the windowed frame");
    add(1053, B, 100, 100, "tile of the full-screen frame");

    // Mode menu.
    add(1084, B, kScreenWidth, kScreenHeight, "menu base picture");
    add(1085, B, kMenuW, kMenuH, "mask: menu buttons");
    button(1228, 1229, 1227, 1085, kMenuW, kMenuH, "menu button: vertical arithmetic drill");
    button(1086, 1087, 1088, 1085, kMenuW, kMenuH, "menu button: mixed-operation drill");
    button(1089, 1090, 1091, 1085, kMenuW, kMenuH, "menu button: card arithmetic game");
    button(1237, 1238, 1236, 1085, kMenuW, kMenuH, "menu button: multiplication chain game");
    button(1092, 1093, 1094, 1085, kMenuW, kMenuH, "menu button: equation elimination game");
    button(1263, 1264, 1265, 1085, kMenuW, kMenuH, "menu button: learning records");
    button(1095, 1096, 1097, 1085, kMenuW, kMenuH, "menu button: help and about page");
    add(1230, B, kPreviewW, kPreviewH, "preview: vertical arithmetic drill");
    add(1082, B, kPreviewW, kPreviewH, "preview: mixed-operation drill");
    add(1083, B, kPreviewW, kPreviewH, "preview: card arithmetic game");
    add(1239, B, kPreviewW, kPreviewH, "preview: multiplication chain game");
    add(1081, B, kPreviewW, kPreviewH, "preview: equation elimination game");
    add(1266, B, kPreviewW, kPreviewH, "preview: learning records");
    add(1249, B, kPreviewW, kPreviewH, "preview: help and about page");

    // Screen backgrounds.
    add(1060, B, kScreenWidth, kScreenHeight, "background: card table");
    add(1071, B, kScreenWidth, kScreenHeight, "background: block board");
    add(1232, B, kScreenWidth, kScreenHeight, "background: multiplication chain");
    add(1150, B, kScreenWidth, kScreenHeight, "background: mixed drill");
    add(1149, B, kScreenWidth, kScreenHeight, "background: vertical drill");
    add(1267, B, kScreenWidth, kScreenHeight, "background: learning records");

    // Buttons shared by the screens (mask 1061), and submit (mask 1172).
    add(1061, B, kScreenW, kScreenH, "mask: screen buttons");
    button(1062, 1063, 1064, 1061, kScreenW, kScreenH, "button: back (card game)");
    button(1065, 1066, 1067, 1061, kScreenW, kScreenH, "button: new game (card game)");
    button(1068, 1069, 1070, 1061, kScreenW, kScreenH, "button: no solution");
    button(1233, 1234, 1235, 1061, kScreenW, kScreenH, "button: hint / demonstrate");
    button(1073, 1074, 1075, 1061, kScreenW, kScreenH, "button: back (block and chain games)");
    button(1076, 1077, 1078, 1061, kScreenW, kScreenH, "button: new game (block and chain games)");
    button(1079, 1080, 1072, 1061, kScreenW, kScreenH, "button: add blocks");
    button(1151, 1152, 1153, 1061, kScreenW, kScreenH, "button: back (drills)");
    button(1154, 1155, 1156, 1061, kScreenW, kScreenH, "button: start");
    button(1157, 1158, 1159, 1061, kScreenW, kScreenH, "button: settings");
    button(1160, 1161, 1162, 1061, kScreenW, kScreenH, "button: show the answer");
    button(1163, 1164, 1165, 1061, kScreenW, kScreenH, "button: end");
    button(1166, 1167, 1168, 1061, kScreenW, kScreenH, "button: do again");
    button(1256, 1257, 1258, 1061, kScreenW, kScreenH, "button: print a worksheet");
    button(1260, 1261, 1262, 1061, kScreenW, kScreenH, "button: replay the mistakes");
    button(1268, 1269, 1270, 1061, kScreenW, kScreenH, "button: export the records as a table");
    button(1169, 1170, 1171, 1172, kSubmitW, kSubmitH, "button: submit");
    add(1172, B, kSubmitW, kSubmitH, "mask: submit button");

    // Mixed drill keypad: keys 1..9 at 1107 + 3(d - 1), 0 at 1104, point, backspace, clear.
    button(1104, 1105, 1106, 1147, kZeroW, kZeroH, "mixed keypad: 0");
    for (int d = 1; d <= 9; ++d) {
        const int first = 1107 + 3 * (d - 1);
        // Three ids per key: d = 1 gives 1107, 1108, 1109 and d = 9 gives 1131, 1132, 1133, which
        // leaves 1134 free before the square mask at 1135.
        button(first, first + 1, first + 2, 1135, kKeyW, kKeyH, "mixed keypad: digit");
    }
    add(1135, B, kKeyW, kKeyH, "mask: mixed keypad square key");
    button(1137, 1138, 1139, 1148, kWideW, kWideH, "mixed keypad: backspace");
    button(1140, 1141, 1142, 1148, kWideW, kWideH, "mixed keypad: clear");
    // The point key is square, so it reuses the digit keys' mask 1135, even though its own ids
    // follow the clear key.
    button(1143, 1144, 1145, 1135, kKeyW, kKeyH, "mixed keypad: point");
    add(1147, B, kZeroW, kZeroH, "mask: mixed keypad 0 key");
    add(1148, B, kWideW, kWideH, "mask: mixed keypad backspace and clear keys");

    // Vertical drill keypad: digit d at 1184 + 3d, then the four arrows.
    for (int d = 0; d <= 9; ++d) {
        // d = 0 gives 1184, 1185, 1186 and d = 9 gives 1211, 1212, 1213, just below the shared
        // mask 1214; the arrows continue from 1215 in steps of three.
        const int first = 1184 + 3 * d;
        button(first, first + 1, first + 2, 1214, kKeyW, kKeyH, "vertical keypad: digit");
    }
    add(1214, B, kKeyW, kKeyH, "mask: vertical keypad keys");
    button(1215, 1216, 1217, 1214, kKeyW, kKeyH, "vertical keypad: down");
    button(1218, 1219, 1220, 1214, kKeyW, kKeyH, "vertical keypad: left");
    button(1221, 1222, 1223, 1214, kKeyW, kKeyH, "vertical keypad: right");
    button(1224, 1225, 1226, 1214, kKeyW, kKeyH, "vertical keypad: up");

    // Card game pieces.
    add(1056, B, 71, 96, "card-sized drag bitmap");
    add(1175, P, 130, 130, "big right stamp (tick)");
    add(1176, P, 20, 20, "small right mark");
    add(1177, P, 130, 130, "big wrong stamp (cross)");
    add(1178, P, 20, 20, "small wrong mark");

    // Drills.
    add(1179, P, 300, 100, "score picture");
    add(1180, P, 16, 38, "long-division bracket");

    // Block game.
    add(1247, P, 50, 76, "marker: last block of the upper expression");
    add(1248, P, 50, 76, "marker: last block of the lower expression");
    // Prizes 1000 to 1020 (21 pictures, index 0..20) are the only JPEGs, each 600 × 600.
    for (int i = 0; i < 21; ++i) {
        add(1000 + i, J, kPrizeSize, kPrizeSize, "block game prize picture");
    }

    // Sorting by id is what lets FindPicture binary-search the list.
    std::sort(v.begin(), v.end(), [](const PictureInfo& a, const PictureInfo& b) { return a.id < b.id; });
    return tables;
}

const Tables& AllTables()
{
    // The tables are built once, on the first call from any of the accessors, and both come from
    // that single build.
    static const Tables tables = BuildTables();
    return tables;
}

} // namespace

const std::vector<PictureInfo>& PictureCatalogue()
{
    return AllTables().pictures;
}

const std::vector<ButtonSkin>& ButtonSkins()
{
    return AllTables().skins;
}

// lower_bound returns the first entry whose id is not below the key. For 1146, which no family
// uses, it lands on 1147, so the id check fails and the result is null.
const PictureInfo* FindPicture(int id)
{
    const auto& pictures = PictureCatalogue();
    auto it = std::lower_bound(pictures.begin(), pictures.end(), id,
                               [](const PictureInfo& p, int key) { return p.id < key; });
    if (it == pictures.end() || it->id != id) {
        return nullptr;
    }
    return &*it;
}

const char* PictureSuffix(PictureKind kind)
{
    switch (kind) {
    case PictureKind::Bitmap:
        return "bmp";
    case PictureKind::Png:
        return "png";
    case PictureKind::Jpg:
        return "jpg";
    }
    // Reached only for a kind outside the three enumerators.
    return "";
}

std::string PictureFileName(const PictureInfo& picture, int scale)
{
    const std::string suffix = scale == 1 ? std::string() : "@" + std::to_string(scale) + "x";
    return std::to_string(picture.id) + suffix + "." + PictureSuffix(picture.kind);
}

std::string PictureResourcePath(const PictureInfo& picture, int scale)
{
    // The ":/" prefix makes this a path inside the Qt resource system rather than on disk.
    return ":/pictures/" + PictureFileName(picture, scale);
}

const std::vector<CursorInfo>& CursorCatalogue()
{
    // The three ids are those of the Cursor enumerators.
    static const std::vector<CursorInfo> cursors = {
        {154, 6, 0, "pointing hand (over clickable buttons)"},
        {167, 6, 0, "closed, grabbing hand (while dragging)"},
        {168, 6, 0, "open hand"},
    };
    return cursors;
}

const CursorInfo* FindCursor(int id)
{
    // A linear search is enough for a list this short.
    for (const auto& cursor : CursorCatalogue()) {
        if (cursor.id == id) {
            return &cursor;
        }
    }
    return nullptr;
}

const std::vector<int>& IconSizes()
{
    // The sizes are listed in ascending order.
    static const std::vector<int> sizes = {16, 24, 32, 48, 64, 128, 256};
    return sizes;
}

const std::vector<SoundInfo>& SoundCatalogue()
{
    // The entries are expanded from the same Sounds.def, in the same order, as the Sound
    // enumerators, so entry i describes the sound whose value is i.
    static const std::vector<SoundInfo> sounds = {
#define TALLIX_SOUND(name, path, maxMs, role) {Sound::name, path, maxMs, role},
#include "catalogue/Sounds.def"
#undef TALLIX_SOUND
    };
    return sounds;
}

const char* SoundPath(Sound sound)
{
    // The lookup indexes the catalogue by the enumerator's value, which relies on that shared
    // order.
    return SoundCatalogue()[static_cast<std::size_t>(sound)].path;
}

const std::vector<FontSubstitute>& FontSubstitutes()
{
    // Families from Debian's font packages that read best at the sizes the screens use.
    static const std::vector<FontSubstitute> fonts = {
        {"黑体", "Noto Sans CJK SC"},         {"宋体", "Noto Serif CJK SC"},
        {"华文行楷", "LXGW WenKai"},          {"方正卡通简体", "LXGW WenKai"},
        {"digifacewide", "DSEG7 Classic"},    {"Times New Roman", "Liberation Serif"},
        {"MS Shell Dlg", "Noto Sans CJK SC"},
    };
    return fonts;
}

} // namespace tallix
