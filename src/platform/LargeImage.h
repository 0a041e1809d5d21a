// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// Blank images for the large pictures of a screen (backgrounds, canvases). Their memory is asked
// for in huge pages where the system offers them: a screen-sized picture then costs a couple of
// page faults instead of several hundred, which is most of what its first drawing costs.

#include <QImage>

namespace tallix::platform {

// An uninitialised image of the given size and 32-bit format; small images are ordinary ones.
QImage NewLargeImage(int width, int height, QImage::Format format);

} // namespace tallix::platform
