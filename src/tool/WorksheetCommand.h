// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// The worksheet command draws with Qt, so it is built only with the Qt layers and kept apart from
// the other commands, which the tool's tests use without Qt.

#include "tool/ToolCommands.h"

namespace tallix::tool {

int RunWorksheetCommand(const Args& args, std::istream& in, std::ostream& out, std::ostream& err);

} // namespace tallix::tool
