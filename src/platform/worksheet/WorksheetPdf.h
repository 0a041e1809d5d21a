// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// Paints a laid-out worksheet on any paged device: a PDF writer, or a printer later on. Every
// position comes from the layout, in millimetres; this side only chooses the font and the ink.

#include "worksheet/Worksheet.h"

#include <QString>

class QPagedPaintDevice;

namespace tallix::platform {

// Text widths in millimetres with the font the sheet is painted in.
worksheet::TextMeasure SheetTextMeasure();

// Paints every page of `sheet` on `device`, starting a new page between them; the device's page
// must already be A4 portrait without margins. False when the device refuses to paint.
bool PaintSheet(const worksheet::Sheet& sheet, QPagedPaintDevice& device);

// Writes `sheet` as a PDF file at `path` through a temporary file beside it, renamed over the
// target only once complete. On failure nothing is left behind and `error` says why.
bool WriteSheetPdf(const worksheet::Sheet& sheet, const QString& path, const QString& title, QString* error);

} // namespace tallix::platform
