// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// The tool as a real process: exit status, standard output and standard error for command
// lines that exercise what the in-process tests cannot (the real standard streams, a full
// device, a closed descriptor, bytes from a pipe).

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

struct ProcessRun
{
    int status = -1;
    std::string out, err;
};

// Runs `commandLine` with sh, $TOOL naming the tool; its standard output goes to the file
// "out" unless the line redirects it, standard error to "err".
ProcessRun RunTool(const std::string& commandLine)
{
    const auto folder =
        std::filesystem::temp_directory_path() / ("tallix-tool-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::filesystem::remove(folder / "out");
    std::filesystem::remove(folder / "err");
    const std::string script =
        "cd '" + folder.string() + "' && TOOL='" TALLIX_TOOL_PATH "' && { " + commandLine + " ; } >out 2>err";
    const int raw = std::system(script.c_str());
    ProcessRun run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = ReadFile(folder / "out");
    run.err = ReadFile(folder / "err");
    std::filesystem::remove_all(folder);
    return run;
}

TEST(ToolProcess, StatusAndOutput)
{
    const struct
    {
        std::string commandLine;
        int status;
        std::string out;
        std::string errContains;
    } cases[] = {
        {"$TOOL eval 1+1", 0, "2\n", ""},
        {"$TOOL eval 187.79-187.3", 0, "49/100\n", ""},
        {"$TOOL eval 2048.3-2045.9", 0, "12/5\n", ""},
        {"printf '2\\300\\2523\\n' | $TOOL eval -", 1, "Bad expression.\n", ""},
        {"printf '2\\303\\0273\\n1+\\300\\262\\n' | $TOOL eval -", 1, "Bad expression.\nBad expression.\n",
         ""},
        {"printf '1+\\300\\262\\n' | $TOOL validate -", 1, "Bad expression.\n", ""},
        {"$TOOL solve -1 -2 -3 -4", 2, "", "usage: tallix-tool solve"},
        {"$TOOL solve 0 1 2 3", 2, "", "usage: tallix-tool solve"},
        {"$TOOL solve 1 2 3 14", 2, "", "usage: tallix-tool solve"},
        {"$TOOL mixed --seed 16 --count 1 --steps 1 --digits 1 --decimals 1 --depth 1 --ops +- --form result",
         0, "0.4 - 0.4 = ? \t0\n", ""},
        // Output that cannot be written is a failure, whatever the command.
        {"$TOOL eval 1+1 >/dev/full", 1, "", "cannot write the output"},
        {"$TOOL evalf 1+1 >/dev/full", 1, "", "cannot write the output"},
        {"$TOOL validate 1+1 >/dev/full", 1, "", "cannot write the output"},
        {"$TOOL solve 1 2 3 4 >/dev/full", 1, "", "cannot write the output"},
        {"$TOOL mixed --seed 1 >/dev/full", 1, "", "cannot write the output"},
        {"$TOOL eval 1+1 >&-", 1, "", "cannot write the output"},
        {"$TOOL solve 1 2 3 4 >&-", 1, "", "cannot write the output"},
        {"$TOOL eval 1/0 >/dev/full", 1, "", "cannot write the output"},
        // Endless input ends at once past the bounds; a folder does not read as empty input.
        {"$TOOL chain equation - </dev/zero", 1, "", "chain equation: line 1 is longer than 1 MiB"},
        {"$TOOL chain play 7 </dev/zero >/dev/null", 1, "", "chain play: line 1 is longer than 1 MiB"},
        {"$TOOL chain hint /dev/zero", 1, "", "chain hint: /dev/zero is not a regular file"},
        {"$TOOL chain hint .", 1, "", "chain hint: . is not a regular file"},
        {"$TOOL chain equation - <.", 1, "", "chain equation: cannot read standard input: Is a directory"},
        {"printf '3412\\n2510' | $TOOL chain equation -", 0, "3×4 = 12\n2×5 = 10\n", ""},
        {"$TOOL vertical board '5 / 0'", 2, "", "cannot lay out: \"5 / 0\" has no value"},
    };
    for (const auto& c : cases) {
        const ProcessRun run = RunTool(c.commandLine);
        EXPECT_EQ(run.status, c.status) << c.commandLine << "\n" << run.err;
        EXPECT_EQ(run.out, c.out) << c.commandLine;
        if (c.errContains.empty())
            EXPECT_EQ(run.err, "") << c.commandLine;
        else
            EXPECT_NE(run.err.find(c.errContains), std::string::npos) << c.commandLine << "\n" << run.err;
    }
}

} // namespace
