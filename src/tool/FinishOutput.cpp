// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "tool/ToolCommands.h"

#include <cerrno>
#include <cstring>
#include <ostream>

namespace tallix::tool {

// Flushes and checks the stream. On a write failure it reports errno's reason and makes sure the
// status is nonzero, while a nonzero status it was given is kept.
int FinishOutput(int status, std::ostream& out, std::ostream& err)
{
    out.flush();
    if (out)
        return status;
    const int reason = errno;
    err << "tallix-tool: cannot write the output";
    if (reason != 0)
        err << ": " << std::strerror(reason);
    err << '\n';
    err.flush();
    return status == 0 ? 1 : status;
}

} // namespace tallix::tool
