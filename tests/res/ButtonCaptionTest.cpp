// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "Painting.h"
#include "Pictures.h"
#include "catalogue/PictureCatalogue.h"
#include "platform/Contrast.h"

#include <gtest/gtest.h>

namespace tallix {
namespace {

// Every caption on a skinned button reads in each of its pictures: normal (also shown while the
// button is disabled), pressed and hover, at both sizes the library holds.
TEST(ButtonCaptions, ReadOnEveryStateOfEveryButton)
{
    int captions = 0;
    for (const ButtonSkin& skin : ButtonSkins()) {
        for (const int id : {skin.normal, skin.pressed, skin.hover}) {
            const std::optional<QColor> ink = art::ButtonCaptionInk(id);
            if (!ink) {
                continue;
            }
            ++captions;
            for (const int scale : kPictureScales) {
                art::SetPictureScale(scale);
                QImage shown, face;
                ASSERT_TRUE(art::DrawButtonPicture(id, shown)) << id;
                ASSERT_TRUE(art::DrawButtonFace(id, face)) << id;
                const platform::TextContrast contrast = platform::MeasureTextContrast(shown, face, *ink);
                EXPECT_GE(contrast.inkPixels, 12 * scale * scale)
                    << "picture " << id << " at " << scale << "x";
                EXPECT_GE(contrast.lowest, platform::kReadableContrast)
                    << "picture " << id << " at " << scale << "x";
            }
            art::SetPictureScale(1);
        }
    }
    // The menu, the three games' and both drills' captioned buttons and the keypad.
    EXPECT_GE(captions, 3 * 30);
}

} // namespace
} // namespace tallix
