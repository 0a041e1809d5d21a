// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "catalogue/PictureCatalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace tallix {
namespace {

// Every id from first to last, both included: Range(1086, 1097) holds 12 ids, and first above last
// gives none.
std::vector<int> Range(int first, int last)
{
    std::vector<int> ids;
    for (int id = first; id <= last; ++id) {
        ids.push_back(id);
    }
    return ids;
}

// Every picture id the screens load, grouped as the screens use them.
std::set<int> RequiredIds()
{
    std::set<int> ids;
    // The groups may overlap; the set keeps each id once.
    const std::vector<std::vector<int>> groups = {
        {1101, 1102, 1103, 1244, 1245, 1243, 1057, 1058, 1059, 1173, 1246, 1053},
        {1084, 1085, 1228, 1229, 1227, 1230, 1082, 1083, 1239, 1081, 1249},
        Range(1086, 1097),
        {1237, 1238, 1236},
        {1060, 1071, 1232, 1150, 1149, 1061, 1056},
        Range(1062, 1070),
        Range(1072, 1080),
        {1233, 1234, 1235},
        {1256, 1257, 1258},
        {1260, 1261, 1262},
        Range(1263, 1270), // the records screen: menu button, preview, background, export button
        Range(1151, 1172),
        Range(1104, 1133),
        Range(1137, 1145),
        {1135, 1147, 1148},
        Range(1184, 1226),
        Range(1175, 1180),
        {1247, 1248},
        Range(1000, 1020),
    };
    for (const auto& g : groups) {
        ids.insert(g.begin(), g.end());
    }
    return ids;
}

TEST(PictureCatalogue, HoldsExactlyTheIdsTheScreensLoad)
{
    std::set<int> catalogued;
    for (const auto& p : PictureCatalogue()) {
        // insert reports false for an id already seen, which flags a duplicate catalogue entry.
        EXPECT_TRUE(catalogued.insert(p.id).second) << "duplicate id " << p.id;
    }
    // Set equality fails both on an id the screens do not load and on one the catalogue lacks.
    EXPECT_EQ(catalogued, RequiredIds());
}

TEST(PictureCatalogue, FindsByIdAndRejectsUnknownIds)
{
    for (const auto& p : PictureCatalogue()) {
        const PictureInfo* found = FindPicture(p.id);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->id, p.id);
    }
    // The probes sit in the gaps around the ranges, such as 1021 right after 1000–1020 and 1134
    // between 1133 and 1135. They include 154, a cursor id, so picture lookup does not find
    // cursors.
    for (int unknown : {0, 128, 154, 999, 1021, 1134, 1136, 1146, 1174, 1250}) {
        EXPECT_EQ(FindPicture(unknown), nullptr) << unknown;
    }
}

TEST(PictureCatalogue, KindsAndSizesFitTheLayouts)
{
    struct Expect
    {
        int id;
        PictureKind kind;
        int w;
        int h;
    };
    // Bitmaps, JPGs and PNGs are each checked for their kind and their exact width and height.
    const Expect cases[] = {
        {1060, PictureKind::Bitmap, 981, 699}, {1084, PictureKind::Bitmap, 981, 699},
        {1230, PictureKind::Bitmap, 719, 475}, {1246, PictureKind::Bitmap, 981, 28},
        {1053, PictureKind::Bitmap, 100, 100}, {1000, PictureKind::Jpg, 600, 600},
        {1020, PictureKind::Jpg, 600, 600},    {1175, PictureKind::Png, 130, 130},
        {1179, PictureKind::Png, 300, 100},    {1247, PictureKind::Png, 50, 76},
    };
    for (const auto& c : cases) {
        const PictureInfo* p = FindPicture(c.id);
        ASSERT_NE(p, nullptr) << c.id;
        EXPECT_EQ(p->kind, c.kind) << c.id;
        EXPECT_EQ(p->width, c.w) << c.id;
        EXPECT_EQ(p->height, c.h) << c.id;
    }
    // Caption buttons fit the 28-pixel title strip; the card-sized drag bitmap holds a card.
    EXPECT_LE(FindPicture(1173)->height, 28);
    EXPECT_GE(FindPicture(1056)->width, 71);
    EXPECT_GE(FindPicture(1056)->height, 96);
}

TEST(PictureCatalogue, ButtonFacesShareTheirMaskSize)
{
    std::set<int> inSkins;
    for (const auto& skin : ButtonSkins()) {
        // Each skin's mask must exist, and its normal, pressed and hover faces must be bitmaps of
        // exactly the mask's size.
        const PictureInfo* mask = FindPicture(skin.mask);
        ASSERT_NE(mask, nullptr) << skin.mask;
        for (int face : {skin.normal, skin.pressed, skin.hover}) {
            const PictureInfo* p = FindPicture(face);
            ASSERT_NE(p, nullptr) << face;
            EXPECT_EQ(p->kind, PictureKind::Bitmap) << face;
            EXPECT_EQ(p->width, mask->width) << face;
            EXPECT_EQ(p->height, mask->height) << face;
            // A face that appears in two skins makes insert return false.
            EXPECT_TRUE(inSkins.insert(face).second) << "face in two skins: " << face;
        }
    }
    // Every button or key picture of the catalogue belongs to a skin.
    for (const auto& p : PictureCatalogue()) {
        const std::string role = p.role;
        // A role counts as a face when it does not start with "mask" and mentions button or
        // keypad. rfind from position 0 is a starts-with test.
        const bool isFace = role.rfind("mask", 0) != 0 && (role.find("button") != std::string::npos ||
                                                           role.find("keypad") != std::string::npos);
        // The role test and skin membership must agree both ways. A face outside every skin fails,
        // and so does a skin picture whose role lacks button or keypad.
        EXPECT_EQ(isFace, inSkins.count(p.id) == 1) << p.id << " " << role;
    }
}

TEST(PictureCatalogue, ResourcePathsFollowTheKind)
{
    EXPECT_EQ(PictureResourcePath(*FindPicture(1060)), ":/pictures/1060.bmp");
    EXPECT_EQ(PictureResourcePath(*FindPicture(1179)), ":/pictures/1179.png");
    EXPECT_EQ(PictureResourcePath(*FindPicture(1007)), ":/pictures/1007.jpg");
    // Scale 2 inserts "@2x" before the ending, while the one-argument form gives the plain name.
    EXPECT_EQ(PictureResourcePath(*FindPicture(1060), 2), ":/pictures/1060@2x.bmp");
    EXPECT_EQ(PictureFileName(*FindPicture(1179), 2), "1179@2x.png");
}

TEST(CursorCatalogue, ThreeHandsWithTheirHotSpot)
{
    std::set<int> ids;
    for (const auto& c : CursorCatalogue()) {
        ids.insert(c.id);
        // Every cursor's hot spot is (6, 0).
        EXPECT_EQ(c.hotX, 6);
        EXPECT_EQ(c.hotY, 0);
    }
    // The cursor ids must be exactly these three, and an id outside them such as 128 finds
    // nothing.
    EXPECT_EQ(ids, (std::set<int>{154, 167, 168}));
    EXPECT_NE(FindCursor(167), nullptr);
    EXPECT_EQ(FindCursor(128), nullptr);
}

TEST(SoundCatalogue, NamesEveryEffectAndVoice)
{
    std::set<std::string> paths;
    for (const auto& s : SoundCatalogue()) {
        paths.insert(s.path);
        // Each sound needs a positive maxMs.
        EXPECT_GT(s.maxMs, 0);
    }
    const std::set<std::string> expected = {"wav/slipcome.wav",
                                            "wav/slipgo.wav",
                                            "wav/outcard.wav",
                                            "wav/down.wav",
                                            "wav/dropright.wav",
                                            "wav/dropwrong.wav",
                                            "wav/return.wav",
                                            "wav/wrong.wav",
                                            "wav/rebound1.wav",
                                            "wav/rebound2.wav",
                                            "wav/add.wav",
                                            "wav/select.wav",
                                            "wav/clear.wav",
                                            "wav/clear2.wav",
                                            "wav/win.wav",
                                            "wav/exp_ready.wav",
                                            "wav/error.wav",
                                            "wav/hover.wav",
                                            "wav/hit1.wav",
                                            "wav/hit2.wav",
                                            "wav/voice/good.wav",
                                            "wav/voice/goodjob.wav",
                                            "wav/voice/verygood.wav",
                                            "wav/voice/great.wav",
                                            "wav/voice/excellent.wav",
                                            "wav/voice/zhenbang.wav",
                                            "wav/voice/comeon.wav",
                                            "wav/voice/jiayou.wav",
                                            "wav/voice/oh.wav",
                                            "wav/voice/zuocuola.wav"};
    // The paths must match the list exactly, with none extra and none missing.
    EXPECT_EQ(paths, expected);
}

} // namespace
} // namespace tallix
