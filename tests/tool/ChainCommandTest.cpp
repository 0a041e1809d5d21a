// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "tool/ToolCommands.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <streambuf>
#include <string>
#include <system_error>
#include <tuple>
#include <vector>

namespace {

// Runs the tool's chain command in-process through string streams and checks its exit status,
// standard output and standard error for the equation, play and hint subcommands. Chain supplies a
// string as standard input, and ChainFrom supplies any streambuf, so EndlessInput and FailingInput
// can stand in for input that never ends or fails partway. BoardText builds ten-row boards, and
// BoardFile writes them to a temporary file that the hint subcommand reads. Lines and Field split
// play's output and pick values out of its state lines. Status 2 marks refused arguments or input
// lines, and status 1 marks input that cannot be read or is too large.
struct ToolRun
{
    int status;
    std::string out, err;
};

// The first argument is the subcommand name, as in {"equation", "3412"}. The empty default input
// means subcommands that read standard input meet its end at once.
ToolRun Chain(std::vector<std::string> args, const std::string& input = "")
{
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = tallix::tool::RunChainCommand(args, in, out, err);
    return {status, out.str(), err.str()};
}

// The istream only borrows the buffer, so the caller keeps it alive and can inspect it, for
// example through Delivered, after the command returns.
ToolRun ChainFrom(std::vector<std::string> args, std::streambuf& input)
{
    std::istream in(&input);
    std::ostringstream out, err;
    const int status = tallix::tool::RunChainCommand(args, in, out, err);
    return {status, out.str(), err.str()};
}

// Input that never ends: `text` first, then `filler` bytes for ever. It keeps how many bytes it
// has handed out, so a test can see that a reader stopped early.
class EndlessInput : public std::streambuf
{
public:
    EndlessInput(std::string text, char filler) : m_text(std::move(text)), m_filler(filler) {}
    std::size_t Delivered() const { return m_delivered; }

protected:
    // Hands out the text in chunks of at most 4096 bytes, then 4096-byte chunks of filler, and
    // never reports end of input. For example, a 5000-byte text comes as 4096 and then 904 bytes,
    // followed by filler. m_chunk is reassigned on each call, so the get area always points at the
    // newest chunk. Delivered counts every byte handed out, whether or not the reader consumed it.
    int_type underflow() override
    {
        if (m_next < m_text.size()) {
            const std::size_t size = std::min<std::size_t>(4096, m_text.size() - m_next);
            m_chunk.assign(m_text, m_next, size);
            m_next += size;
        } else {
            m_chunk.assign(4096, m_filler);
        }
        m_delivered += m_chunk.size();
        setg(m_chunk.data(), m_chunk.data(), m_chunk.data() + m_chunk.size());
        return traits_type::to_int_type(m_chunk[0]);
    }

private:
    std::string m_text;
    char m_filler;
    std::string m_chunk;
    std::size_t m_next = 0;
    std::size_t m_delivered = 0;
};

// Input that fails as reading a folder does, after `text`.
class FailingInput : public std::streambuf
{
public:
    explicit FailingInput(std::string text) : m_text(std::move(text)) {}

protected:
    int_type underflow() override
    {
        // A second call means the reader wants more than the text, so it gets the failure, much as
        // a read of a folder fails with EISDIR.
        if (m_given)
            throw std::system_error(EISDIR, std::generic_category(), "cannot read standard input");
        m_given = true;
        // With no text at all, the very first read fails before any byte is delivered.
        if (m_text.empty())
            throw std::system_error(EISDIR, std::generic_category(), "cannot read standard input");
        // The whole text is given in one get area, so a single underflow covers it.
        setg(m_text.data(), m_text.data(), m_text.data() + m_text.size());
        return traits_type::to_int_type(m_text[0]);
    }

private:
    std::string m_text;
    bool m_given = false;
};

std::vector<std::string> Lines(const std::string& text)
{
    // getline drops each newline and yields no trailing empty entry, so "a\nb\n" gives two lines.
    // The tests count output lines with this.
    std::vector<std::string> lines;
    std::istringstream stream(text);
    std::string line;
    while (std::getline(stream, line))
        lines.push_back(line);
    return lines;
}

// The value after `key ` in a state line, up to the next space.
std::string Field(const std::string& line, const std::string& key)
{
    // Takes the first occurrence of "key " anywhere in the line, or returns "" if there is none.
    // For the last field, find returns npos and substr runs to the end. Field("level 1 life 200
    // change -4", "life") gives "200".
    const std::size_t at = line.find(key + " ");
    if (at == std::string::npos)
        return "";
    const std::size_t start = at + key.size() + 1;
    return line.substr(start, line.find(' ', start) - start);
}

// A board file in the temporary folder, removed with the object.
class BoardFile
{
public:
    // The object's address keeps the names of BoardFiles that are alive together distinct.
    explicit BoardFile(const std::string& text)
        : m_path(testing::TempDir() + "chain-board-" +
                 std::to_string(reinterpret_cast<std::uintptr_t>(this)) + ".txt")
    {
        // The temporary ofstream writes and closes before the constructor returns, so the command
        // reads the complete text.
        std::ofstream(m_path) << text;
    }
    ~BoardFile() { std::remove(m_path.c_str()); }
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

// Ten rows of `background` with some cells replaced: {column, row, "0"}.
std::string BoardText(char background, const std::vector<std::tuple<int, int, std::string>>& cells)
{
    // Cells address rows 10 to 19, so the row index is row - 10. Each row is ten cells joined by
    // single spaces plus a newline, which makes 20 bytes per row and 200 for the board. {2, 15,
    // "0"} sets the third cell of the sixth row. A cell text such as "2*" widens its row.
    std::vector<std::vector<std::string>> grid(10, std::vector<std::string>(10, std::string(1, background)));
    for (const auto& [column, row, text] : cells)
        grid[row - 10][column] = text;
    std::string text;
    for (const auto& row : grid) {
        for (int column = 0; column < 10; ++column)
            text += (column > 0 ? " " : "") + row[column];
        text += '\n';
    }
    return text;
}

TEST(ChainCommandTest, EquationsAsTheGameShowsThem)
{
    // Digits that form no product, such as "0321", print an empty line rather than failing.
    EXPECT_EQ(Chain({"equation", "3412"}).out, "3×4 = 12\n");
    EXPECT_EQ(Chain({"equation", "0321"}).out, "\n");
    // The CR before a newline is dropped, and each input line gets exactly one output line, empty
    // when it is not an equation.
    const ToolRun batch = Chain({"equation", "-"}, "122\n2510\r\n1212\n12112\n300\n");
    EXPECT_EQ(batch.status, 0);
    EXPECT_EQ(batch.out, "1×2 = 2\n2×5 = 10\n\n12×1 = 12\n3×0 = 0\n");
}

TEST(ChainCommandTest, EquationRefusesWhatIsNotDigits)
{
    // A missing argument, non-digit text, or two arguments are usage errors with status 2.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"equation"}, {"equation", "3x4=12"}, {"equation", "1", "2"}}) {
        const ToolRun run = Chain(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_FALSE(run.err.empty());
    }
    // In batch mode, one bad line refuses the run and names its input line number.
    const ToolRun run = Chain({"equation", "-"}, "122\n12a\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("line 2"), std::string::npos);
}

TEST(ChainCommandTest, PlayPrintsAStateLineAfterEveryCommand)
{
    // Seed 5 fixes the board. Every command prints one state line, and "board" prints the ten
    // board rows first.
    const ToolRun run =
        Chain({"play", "5"}, "board\nselect 0 10\nselect 0 10\nselect 5 15\nsubmit\nhint\nrestart\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    // Order: the initial state, ten board rows, then states after select, select, select, submit,
    // hint and restart.
    ASSERT_EQ(lines.size(), 1u + 10u + 6u);
    EXPECT_EQ(lines[0].substr(0, 57), "level 1 life 200 change - targets 0/1 placed 1 digits - s");
    EXPECT_NE(lines[0].find(" sel - eq - msg 请用鼠标左键单击方块，|选择3-8个数字方块，|组成一个乘法等式。"),
              std::string::npos);

    // The board: ten rows of ten cells, exactly one target in level 1.
    int targets = 0;
    for (int row = 0; row < 10; ++row) {
        std::istringstream cells(lines[1 + row]);
        std::string cell;
        int count = 0;
        while (cells >> cell) {
            ++count;
            // A target cell is printed as its digit followed by "*".
            targets += cell.size() == 2 && cell[1] == '*' ? 1 : 0;
        }
        EXPECT_EQ(count, 10);
    }
    EXPECT_EQ(targets, 1);
    const std::string topLeft = lines[1].substr(0, 1);
    // With one-character cells and single spaces, column c starts at character 2c, so character 10
    // is column 5 of row 15.
    const std::string middle = Lines(run.out)[1 + 5].substr(10, 1);

    EXPECT_EQ(Field(lines[11], "digits"), topLeft);
    EXPECT_EQ(Field(lines[11], "sel"), "0,10");
    EXPECT_EQ(lines[12], lines[11]); // a selected block stays as it is
    // The digits field concatenates the selected cells in selection order.
    EXPECT_EQ(Field(lines[13], "digits"), topLeft + middle);
    EXPECT_NE(lines[13].find("sel 0,10 5,15 eq"), std::string::npos);
    // Two blocks submitted: 4 life.
    EXPECT_EQ(Field(lines[14], "life"), "196");
    EXPECT_EQ(Field(lines[14], "change"), "-4");
    EXPECT_EQ(Field(lines[14], "sel"), "-");
    EXPECT_NE(lines[14].find("msg 没有成功消除，|生命值将减少！|生命值小于0时游戏结束！"), std::string::npos);
    // The hint cost 100 life, from 196 to 96.
    EXPECT_EQ(Field(lines[15], "life"), "96");
    EXPECT_EQ(Field(lines[15], "change"), "-100");
    // A restart keeps the last change of life.
    EXPECT_EQ(lines[16].substr(0, 32), "level 1 life 200 change -100 tar");
}

TEST(ChainCommandTest, ACompletedLevelPlacesTheNextLevelsTargetsAtOnce)
{
    std::string commands;
    for (int i = 0; i < 40; ++i)
        commands += "hint\nsubmit\n";
    // Forty hint-and-submit rounds on seed 11. The first state line at level 2 is checked and the
    // search stops there.
    const ToolRun run = Chain({"play", "11"}, commands);
    ASSERT_EQ(run.status, 0);
    bool advanced = false;
    for (const std::string& line : Lines(run.out)) {
        if (Field(line, "level") == "2") {
            EXPECT_EQ(Field(line, "targets"), "0/3");
            EXPECT_EQ(Field(line, "placed"), "3");
            // The equation of the clear has moved into the history.
            EXPECT_EQ(Field(line, "eq"), "-");
            advanced = true;
            break;
        }
    }
    EXPECT_TRUE(advanced);
}

TEST(ChainCommandTest, PlayRefusesBadLines)
{
    // Valid coordinates are columns 0 to 9 and rows 10 to 19, so "select 10 10", "select 0 9" and
    // "select 0 20" fall outside. The other lines have a wrong argument count, argument kind, or
    // command name.
    const std::vector<std::string> bad = {"select 10 10", "select 0 9", "select 0",    "select a b",
                                          "submit now",   "jump",       "select 0 20", "board 1"};
    for (const std::string& line : bad) {
        // The bad line is always the second input line, after a valid select.
        const ToolRun run = Chain({"play", "3"}, "select 0 10\n" + line + "\nsubmit\n");
        EXPECT_EQ(run.status, 2) << line;
        EXPECT_NE(run.err.find("line 2"), std::string::npos) << line;
        // Two output lines: the initial state and the state after the valid select.
        EXPECT_EQ(Lines(run.out).size(), 2u) << line; // nothing after the bad line runs
    }
    // play needs a non-negative numeric seed, and an unknown or missing subcommand is refused too.
    EXPECT_EQ(Chain({"play"}).status, 2);
    EXPECT_EQ(Chain({"play", "-1"}).status, 2);
    EXPECT_EQ(Chain({"play", "seed"}).status, 2);
    EXPECT_EQ(Chain({"deal"}).status, 2);
    EXPECT_EQ(Chain({}).status, 2);
}

TEST(ChainCommandTest, HintOfABoardFile)
{
    const BoardFile zeros(BoardText('9', {{2, 15, "0"}, {7, 15, "0"}}));
    const ToolRun pair = Chain({"hint", zeros.Path()});
    EXPECT_EQ(pair.status, 0) << pair.err;
    EXPECT_EQ(pair.out, "2,15 3,15 4,15 5,15 6,15 1,14 0,13 7,15 score 55\n");

    const BoardFile nothing(BoardText('5', {}));
    // When no chain is found, the hint prints "-" in place of cells.
    EXPECT_EQ(Chain({"hint", nothing.Path()}).out, "- score -10000\n");

    // A board file may begin with a level line. Here the hint's chain runs along row 19 and
    // includes the marked target at 0,19.
    const BoardFile targets(
        "level 7\n" +
        BoardText('0', {{0, 19, "2*"}, {1, 19, "2"}, {2, 19, "3"}, {3, 19, "4"}, {4, 19, "6"}}));
    EXPECT_EQ(Chain({"hint", targets.Path()}).out, "0,19 1,19 2,19 3,19 4,19 score 26\n");
}

TEST(ChainCommandTest, HintRefusesBadBoardFiles)
{
    const std::string good = BoardText('5', {});
    // Each row is 20 bytes, so good.substr(0, 20) is the first row, character 20 is the first cell
    // of the second row, and substr(0, 100) is the first five rows.
    const std::vector<std::string> bad = {
        good.substr(0, good.size() - 20),                     // nine rows
        good + "5 5 5 5 5 5 5 5 5 5\n",                       // eleven rows
        "level 21\n" + good,                                  // no such level
        "level\n" + good,                                     // no number
        good.substr(0, 20) + "x" + good.substr(21),           // not a digit
        "5 5 5 5 5 5 5 5 5\n" + good.substr(20),              // a short row
        "5** 5 5 5 5 5 5 5 5 5\n" + good.substr(20),          // a doubled mark
        good.substr(0, 100) + "level 3\n" + good.substr(100), // level inside the board
    };
    for (const std::string& text : bad) {
        const BoardFile file(text);
        const ToolRun run = Chain({"hint", file.Path()});
        EXPECT_EQ(run.status, 2) << text;
        EXPECT_FALSE(run.err.empty());
        // A refused board prints nothing on standard output.
        EXPECT_TRUE(run.out.empty());
    }
    // A missing file or a missing path argument gives status 2.
    EXPECT_EQ(Chain({"hint", testing::TempDir() + "no-such-board.txt"}).status, 2);
    EXPECT_EQ(Chain({"hint"}).status, 2);
}

struct RefusedInput
{
    std::vector<std::string> args;
    // run chooses how input is supplied, so a single table covers plain text, endless input and
    // failing input.
    std::function<ToolRun(const std::vector<std::string>&)> run;
    int status;
    std::string message; // the whole of standard error
};

TEST(ChainCommandTest, InputItCannotUseEndsWithAMessageAndAStatus)
{
    const auto withText = [](const std::string& text) {
        return [text](const std::vector<std::string>& args) { return Chain(args, text); };
    };
    // The filler chosen never completes the line, so the command can stop only at its length
    // bound.
    const auto endless = [](const std::string& text, char filler) {
        return [text, filler](const std::vector<std::string>& args) {
            EndlessInput input(text, filler);
            ToolRun run = ChainFrom(args, input);
            // The reading stopped at the line's bound, not at the end of memory.
            EXPECT_LE(input.Delivered(), text.size() + (std::size_t{1} << 20) + 8192);
            return run;
        };
    };
    const auto failing = [](const std::string& text) {
        return [text](const std::vector<std::string>& args) {
            FailingInput input(text);
            return ChainFrom(args, input);
        };
    };
    const std::string folder = testing::TempDir();
    // 65535 spaces, "\n\n" and the 200-byte board make 65737 bytes, just over 64 KiB.
    const BoardFile large(std::string(64 * 1024 - 1, ' ') + "\n\n" + BoardText('5', {}));
    // Line numbers in messages count blank lines. In "board\n\nselect 0 10" followed by endless
    // spaces, the unending select line is the third line.
    const RefusedInput refused[] = {
        {{"equation", ""}, withText(""), 2, "chain equation: no digits given\n"},
        {{"equation", "-"}, withText("3412\n\n2510\n"), 2, "chain equation: line 2 is empty\n"},
        {{"equation", "-"}, endless("", '7'), 1, "chain equation: line 1 is longer than 1 MiB\n"},
        {{"equation", "-"}, endless("3412\n", '\0'), 1, "chain equation: line 2 is longer than 1 MiB\n"},
        {{"play", "5"}, endless("", '\0'), 1, "chain play: line 1 is longer than 1 MiB\n"},
        {{"play", "5"}, endless("board\n\nselect 0 10", ' '), 1, "chain play: line 3 is longer than 1 MiB\n"},
        {{"equation", "-"}, failing(""), 1, "chain equation: cannot read standard input: Is a directory\n"},
        {{"equation", "-"},
         failing("3412\n25"),
         1,
         "chain equation: cannot read standard input: Is a directory\n"},
        {{"play", "5"}, failing("board\n"), 1, "chain play: cannot read standard input: Is a directory\n"},
        {{"hint", folder}, withText(""), 1, "chain hint: " + folder + " is not a regular file\n"},
        {{"hint", "/dev/zero"}, withText(""), 1, "chain hint: /dev/zero is not a regular file\n"},
        {{"hint", large.Path()},
         withText(""),
         1,
         "chain hint: " + large.Path() + " is larger than 64 KiB, too large for a board file\n"},
    };
    for (const RefusedInput& c : refused) {
        const ToolRun run = c.run(c.args);
        EXPECT_EQ(run.status, c.status) << c.args[0] << " " << c.args[1];
        EXPECT_EQ(run.err, c.message);
    }
}

TEST(ChainCommandTest, InputWithinTheBoundsReadsAsBefore)
{
    // A line of exactly 1 MiB is a line; a board file of exactly 64 KiB is a board.
    const ToolRun longest = Chain({"equation", "-"}, std::string(std::size_t{1} << 20, '1') + "\n3412");
    EXPECT_EQ(longest.status, 0) << longest.err;
    EXPECT_EQ(longest.out, "\n3×4 = 12\n");

    const std::string board = BoardText('9', {{2, 15, "0"}, {7, 15, "0"}});
    // 65335 spaces, a newline and the 200-byte board make exactly 65536 bytes.
    const BoardFile largest(std::string(64 * 1024 - board.size() - 1, ' ') + "\n" + board);
    const ToolRun hint = Chain({"hint", largest.Path()});
    EXPECT_EQ(hint.status, 0) << hint.err;
    EXPECT_EQ(hint.out, "2,15 3,15 4,15 5,15 6,15 1,14 0,13 7,15 score 55\n");

    // Play reads commands up to the end of input without a final newline, blank lines skipped.
    const ToolRun play = Chain({"play", "5"}, "\nboard\r\n\nselect 0 10");
    EXPECT_EQ(play.status, 0) << play.err;
    // The initial state, ten board rows, and one state line for the final select. Blank lines
    // print nothing, and the CR after "board" is dropped.
    EXPECT_EQ(Lines(play.out).size(), 1u + 10u + 1u);
}

} // namespace
