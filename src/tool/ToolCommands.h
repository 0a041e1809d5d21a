// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// Subcommands of tallix-tool. Each takes the words after its own name and the three
// streams, and returns the exit status (0 ok, 1 an answer failed, 2 usage error).

#include <iosfwd>
#include <string>
#include <vector>

namespace tallix::tool {

using Args = std::vector<std::string>;

int RunEvalCommand(const Args& args, std::istream& in, std::ostream& out, std::ostream& err);
int RunEvalFloatCommand(const Args& args, std::istream& in, std::ostream& out, std::ostream& err);
int RunValidateCommand(const Args& args, std::istream& in, std::ostream& out, std::ostream& err);
int RunSolveCommand(const Args& args, std::istream& in, std::ostream& out, std::ostream& err);
int RunMixedCommand(const Args& args, std::istream& in, std::ostream& out, std::ostream& err);
int RunChainCommand(const Args& args, std::istream& in, std::ostream& out, std::ostream& err);
int RunVerticalCommand(const Args& args, std::istream& in, std::ostream& out, std::ostream& err);
int RunRecordsCommand(const Args& args, std::istream& in, std::ostream& out, std::ostream& err);
int RunServerCommand(const Args& args, std::istream& in, std::ostream& out, std::ostream& err);
int RunClassCommand(const Args& args, std::istream& in, std::ostream& out, std::ostream& err);

// Flushes `out` after a command: when anything written could not be delivered (a full disk, a
// closed pipe or descriptor), says so on `err`, with errno's reason when one is set, and turns
// a successful status into 1.
int FinishOutput(int status, std::ostream& out, std::ostream& err);

} // namespace tallix::tool
