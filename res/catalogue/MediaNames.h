// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// The names the program refers to its pictures and sounds by. The numbers are the pictures' ids
// in the media library (they are also the file names inside it); nothing outside the catalogue
// needs to know them.

namespace tallix {

enum class Picture : int
{
    None = 0, // "no picture": a skinned button's disabled face then reuses its normal face

    // Prize pictures of the block game: FirstPrize + index, index 0..20.
    FirstPrize = 1000,

    // Frame.
    FrameTile = 1053,
    CloseButton = 1057,
    CloseButtonPressed = 1058,
    CloseButtonHover = 1059,
    MinimiseButton = 1101,
    MinimiseButtonPressed = 1102,
    MinimiseButtonHover = 1103,
    CaptionButtonMask = 1173,
    SizeToggleButtonHover = 1243,
    SizeToggleButton = 1244,
    SizeToggleButtonPressed = 1245,
    TitleStrip = 1246,

    // Mode menu and its previews.
    BlockGamePreview = 1081,
    MixedDrillPreview = 1082,
    CardGamePreview = 1083,
    MenuBase = 1084,
    MenuButtonMask = 1085,
    MixedDrillMenuButton = 1086,
    MixedDrillMenuButtonPressed = 1087,
    MixedDrillMenuButtonHover = 1088,
    CardGameMenuButton = 1089,
    CardGameMenuButtonPressed = 1090,
    CardGameMenuButtonHover = 1091,
    BlockGameMenuButton = 1092,
    BlockGameMenuButtonPressed = 1093,
    BlockGameMenuButtonHover = 1094,
    HelpMenuButton = 1095,
    HelpMenuButtonPressed = 1096,
    HelpMenuButtonHover = 1097,
    VerticalDrillMenuButtonHover = 1227,
    VerticalDrillMenuButton = 1228,
    VerticalDrillMenuButtonPressed = 1229,
    VerticalDrillPreview = 1230,
    ChainGameMenuButtonHover = 1236,
    ChainGameMenuButton = 1237,
    ChainGameMenuButtonPressed = 1238,
    ChainGamePreview = 1239,
    HelpPreview = 1249,
    RecordsMenuButton = 1263,
    RecordsMenuButtonPressed = 1264,
    RecordsMenuButtonHover = 1265,
    RecordsPreview = 1266,

    // Screen backgrounds.
    CardTableBackground = 1060,
    BlockBoardBackground = 1071,
    VerticalDrillBackground = 1149,
    MixedDrillBackground = 1150,
    ChainBackground = 1232,
    RecordsBackground = 1267,

    // Buttons of the screens: normal, pressed, hover, and their masks.
    ScreenButtonMask = 1061,
    CardBackButton = 1062,
    CardBackButtonPressed = 1063,
    CardBackButtonHover = 1064,
    CardNewGameButton = 1065,
    CardNewGameButtonPressed = 1066,
    CardNewGameButtonHover = 1067,
    NoSolutionButton = 1068,
    NoSolutionButtonPressed = 1069,
    NoSolutionButtonHover = 1070,
    AddBlocksButtonHover = 1072,
    GameBackButton = 1073,
    GameBackButtonPressed = 1074,
    GameBackButtonHover = 1075,
    GameNewGameButton = 1076,
    GameNewGameButtonPressed = 1077,
    GameNewGameButtonHover = 1078,
    AddBlocksButton = 1079,
    AddBlocksButtonPressed = 1080,
    DrillBackButton = 1151,
    DrillBackButtonPressed = 1152,
    DrillBackButtonHover = 1153,
    StartButton = 1154,
    StartButtonPressed = 1155,
    StartButtonHover = 1156,
    SettingsButton = 1157,
    SettingsButtonPressed = 1158,
    SettingsButtonHover = 1159,
    ShowAnswerButton = 1160,
    ShowAnswerButtonPressed = 1161,
    ShowAnswerButtonHover = 1162,
    EndButton = 1163,
    EndButtonPressed = 1164,
    EndButtonHover = 1165,
    AgainButton = 1166,
    AgainButtonPressed = 1167,
    AgainButtonHover = 1168,
    PrintSheetButton = 1256,
    PrintSheetButtonPressed = 1257,
    PrintSheetButtonHover = 1258,
    SubmitButton = 1169,
    SubmitButtonPressed = 1170,
    SubmitButtonHover = 1171,
    SubmitButtonMask = 1172,
    HintButton = 1233,
    HintButtonPressed = 1234,
    HintButtonHover = 1235,
    // The drills' "错题再练".
    ReplayButton = 1260,
    ReplayButtonPressed = 1261,
    ReplayButtonHover = 1262,
    // The records screen's CSV export.
    ExportButton = 1268,
    ExportButtonPressed = 1269,
    ExportButtonHover = 1270,

    // Mixed drill keypad: digit d (1..9) at MixedKeyOne + 3(d - 1), each normal, pressed, hover.
    MixedKeyZero = 1104,
    MixedKeyOne = 1107,
    MixedKeySquareMask = 1135,
    MixedKeyBackspace = 1137,
    MixedKeyClear = 1140,
    MixedKeyPoint = 1143,
    MixedKeyZeroMask = 1147,
    MixedKeyWideMask = 1148,

    // Vertical drill keypad: digit d (0..9) at VerticalKeyZero + 3d, then the four arrows.
    VerticalKeyZero = 1184,
    VerticalKeyMask = 1214,
    VerticalKeyDown = 1215,
    VerticalKeyLeft = 1218,
    VerticalKeyRight = 1221,
    VerticalKeyUp = 1224,

    // Card game pieces.
    CardDragBitmap = 1056,
    BigRightStamp = 1175,
    SmallRightMark = 1176,
    BigWrongStamp = 1177,
    SmallWrongMark = 1178,

    // Drills.
    ScorePicture = 1179,
    DivisionBracket = 1180,

    // Block game markers.
    UpperMarker = 1247,
    LowerMarker = 1248,
};

// The picture `steps` ids after `first`: the pressed (1) and hover (2) faces of a button, a key
// of a keypad family, a prize picture.
constexpr Picture PictureAfter(Picture first, int steps)
{
    return static_cast<Picture>(static_cast<int>(first) + steps);
}

constexpr int PictureId(Picture picture)
{
    return static_cast<int>(picture);
}

enum class Cursor : int
{
    PointingHand = 154,
    ClosedHand = 167,
    OpenHand = 168,
};

enum class Sound : int
{
#define TALLIX_SOUND(name, path, maxMs, role) name,
#include "catalogue/Sounds.def"
#undef TALLIX_SOUND
};

// The sound's file below the program's folder, e.g. "wav/select.wav".
const char* SoundPath(Sound sound);

} // namespace tallix
