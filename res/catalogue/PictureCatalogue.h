// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// The table of every picture, cursor, icon size, sound file and font face that the program
// takes from its media. The resource generator draws exactly these pictures, the library
// bundle holds exactly these files, and the platform layer loads them by id through this table.

#include "catalogue/MediaNames.h"

#include <string>
#include <vector>

namespace tallix {

// How a picture is stored in the library: Bitmap as /pictures/<id>.bmp (24-bit, opaque),
// Png as /pictures/<id>.png (32-bit with straight alpha), Jpg as /pictures/<id>.jpg.
enum class PictureKind
{
    Bitmap,
    Png,
    Jpg
};

// One picture of the library: its id, storage kind, exact pixel size and what it is for.
struct PictureInfo
{
    int id;
    PictureKind kind;
    int width;
    int height;
    const char* role;
};

// Where a game's preview picture leaves room for a still of the game's own screen, which the menu
// renders there at half size (left, top, width, height in the preview's pixels).
struct PreviewShotPlace
{
    int left = 18;
    int top = 114;
    int width = 491;
    int height = 350;
};
inline constexpr PreviewShotPlace kPreviewShot{};

// Every picture of the library, ordered by id.
const std::vector<PictureInfo>& PictureCatalogue();

// The picture with this id, or nullptr when the library has none.
const PictureInfo* FindPicture(int id);

// The file suffix of a kind: "bmp", "png" or "jpg".
const char* PictureSuffix(PictureKind kind);

// The picture's path inside the registered library bundle, e.g. ":/pictures/1060.bmp". Every
// picture is also drawn at twice its size for displays with more pixels, as
// ":/pictures/1060@2x.bmp" (scale 2).
std::string PictureResourcePath(const PictureInfo& picture, int scale = 1);
// The file name of a picture below the bundle's "pictures" folder, e.g. "1060@2x.bmp".
std::string PictureFileName(const PictureInfo& picture, int scale = 1);
// The scales every picture is drawn at.
inline constexpr int kPictureScales[] = {1, 2};

// The pictures of one skinned button (normal, pressed, hover) and the mask that gives it its
// shape and size; the three faces have the mask's size.
struct ButtonSkin
{
    int normal;
    int pressed;
    int hover;
    int mask;
};

// Every skinned button family of the library.
const std::vector<ButtonSkin>& ButtonSkins();

// A mouse cursor: /cursors/<id>.png, 32 x 32, black and white on transparent.
struct CursorInfo
{
    int id;
    int hotX;
    int hotY;
    const char* role;
};

// Cursors 154 (pointing hand), 167 (closed hand), 168 (open hand). Bundle path ":/cursors/<id>.png".
const std::vector<CursorInfo>& CursorCatalogue();
const CursorInfo* FindCursor(int id);

inline constexpr int kCursorSize = 32;

// The program icon 128: ":/icons/128-<size>.png" for each of these square sizes, smallest first.
inline constexpr int kIconId = 128;
const std::vector<int>& IconSizes();

// A sound file below the program's folder (e.g. "wav/down.wav", "wav/voice/good.wav") and the
// longest it may play.
struct SoundInfo
{
    Sound sound;
    const char* path;
    int maxMs;
    const char* role;
};

// Every sound, in the order of the Sound names.
const std::vector<SoundInfo>& SoundCatalogue();

// Font faces named by the screens and the installed family that stands in for each
// (UTF-8 face names, e.g. "黑体" -> "Noto Sans CJK SC").
struct FontSubstitute
{
    const char* face;
    const char* family;
};

const std::vector<FontSubstitute>& FontSubstitutes();

} // namespace tallix
