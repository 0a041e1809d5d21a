// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// tallix-tool: checks answers and generates material from the command line, with the same
// engine, solver and generators as the program.

#include "tool/DescriptorInput.h"
#include "tool/ToolCommands.h"
#ifdef TALLIX_TOOL_WORKSHEET
#include "tool/WorksheetCommand.h"
#endif

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string_view>

namespace {

// One row of the command table: the word compared with the first argument, the function that runs
// the command, and the usage text that Usage prints.
struct Command
{
    const char* name;
    int (*run)(const tallix::tool::Args&, std::istream&, std::ostream&, std::ostream&);
    const char* usage;
};

// Rows are tried and printed in this order. The worksheet row exists only when
// TALLIX_TOOL_WORKSHEET is defined, so without it "worksheet" matches nothing and ends in Usage.
const Command kCommands[] = {
    {"eval", tallix::tool::RunEvalCommand, "eval TEXT|-        exact value (integer or reduced fraction)"},
    {"evalf", tallix::tool::RunEvalFloatCommand, "evalf TEXT|-       floating value, 17 significant digits"},
    {"validate", tallix::tool::RunValidateCommand, "validate TEXT|-    prints valid or invalid"},
    {"solve", tallix::tool::RunSolveCommand, "solve A B C D [TARGET] | solve -   every 24-point answer"},
    {"mixed", tallix::tool::RunMixedCommand,
     "mixed --seed N [--count C] [--steps S] [--digits D] [--decimals E] [--depth B] [--ops +-*/]\n"
     "        [--form result|equation]   mixed-drill exercises, one \"exercise<TAB>answer\" per line"},
    {"chain", tallix::tool::RunChainCommand,
     "chain equation DIGITS|- | chain play SEED | chain hint FILE\n"
     "        the multiplication chain's rules: equations, a game played from standard input, hints"},
    {"vertical", tallix::tool::RunVerticalCommand,
     "vertical generate --seed N [--count C] [--ops asmdc] [--add A,B] [--sub A,B] [--mul A,B] [--div A,B]\n"
     "        [--chain COUNT,DIGITS] [--random]   vertical-drill exercises, \"exercise<TAB>expected "
     "answer\"\n"
     "  vertical board EXERCISE   the working board's cells, current cell and expected digits"},
#ifdef TALLIX_TOOL_WORKSHEET
    {"worksheet", tallix::tool::RunWorksheetCommand,
     "worksheet mixed|vertical --seed N [--count C] [--title TEXT] [--no-key] [the drill's options]\n"
     "        -o FILE.pdf   an A4 worksheet of the drill's exercises with its answer key"},
#endif
    {"records", tallix::tool::RunRecordsCommand,
     "records [--pupil NAME] [--mode cards|blocks|chain|mixed|vertical] [--since YYYY-MM-DD] [--csv]\n"
     "        [--mistakes] [--check] [--db FILE]   the learning records: sets, open mistakes, integrity"},
    {"server", tallix::tool::RunServerCommand,
     "server init --url URL [--teacher ROLE] [--class NAME]... [--teacher-password PW] [--pupil-password "
     "PW]\n"
     "        the classroom server's schema, roles and policies\n"
     "  server check   whether this machine reaches the classroom server and may write to it"},
    {"class", tallix::tool::RunClassCommand,
     "class --url URL [--class NAME] [--since YYYY-MM-DD] [--csv] [--mistakes]\n"
     "        the class on the classroom server: per pupil, or its most-missed exercises"},
};

// Used both for a missing command and for an unknown one. It writes to standard error and returns
// 2, which main returns as the exit status.
int Usage()
{
    std::cerr << "usage: tallix-tool COMMAND ARGS...\n";
    for (const auto& c : kCommands)
        std::cerr << "  " << c.usage << '\n';
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    // With no command word there is nothing to dispatch, so only the usage is shown.
    if (argc < 2)
        return Usage();
    for (const auto& c : kCommands) {
        // An exact, case-sensitive match; "Eval" or "ev" falls through to Usage.
        if (std::strcmp(argv[1], c.name) != 0)
            continue;
        // The stream reads through inputBuffer, built on descriptor 0, so the buffer is declared
        // first. Both live until the return, after the command has finished reading.
        tallix::tool::DescriptorInput inputBuffer(0);
        std::istream in(&inputBuffer);
        // Tying makes every read from `in` flush std::cout first, so whatever a command prints
        // before it waits for input, as in a game played from standard input, is already visible.
        in.tie(&std::cout);
        // Args gets only the words after the command name: for "tallix-tool eval 1+2" it holds
        // just "1+2".
        const int status = c.run(tallix::tool::Args(argv + 2, argv + argc), in, std::cout, std::cerr);
        // std::cout hands its characters to the C library's buffer; flushing it reports the
        // write errors that buffer has met, with their reason left in errno.
        errno = 0;
        // The exit status is what FinishOutput returns, not the command's own status. It is handed
        // both streams after the command is done.
        return tallix::tool::FinishOutput(status, std::cout, std::cerr);
    }
    return Usage();
}
