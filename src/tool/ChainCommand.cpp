// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "tool/OptionWords.h"
#include "tool/ToolCommands.h"

#include "common/RandomSource.h"
#include "expr/Expression.h"
#include "games/chain/ChainGame.h"
#include "games/chain/HintSearch.h"
#include "games/chain/MultiplicationEquation.h"

#include <charconv>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

using namespace tallix::chain;

namespace tallix::tool {

namespace {

// Printed on every usage error. The callers return status 2 after it.
void ChainUsage(std::ostream& err)
{
    err << "usage: tallix-tool chain equation DIGITS|-\n"
        << "         the equation the digits spell in order (\"3×4 = 12\"), or an empty line\n"
        << "       tallix-tool chain play SEED\n"
        << "         plays a new game; commands from standard input, one a line:\n"
        << "         select C R (column 0..9, row 10..19), submit, hint, restart, board\n"
        << "       tallix-tool chain hint FILE\n"
        << "         FILE: an optional line \"level N\", then ten board lines of ten cells\n"
        << "         (a digit, '*' after a target); prints the hint's cells and its score\n"
        << "       Lines of standard input may hold up to 1 MiB, FILE must be a regular file of up to\n"
        << "       64 KiB; past either bound, or when standard input cannot be read, the status is 1.\n";
}

// A usage error: the message on standard error, status 2.
struct BadInput
{
    // The text that follows the "chain play: line N: " or "chain hint: FILE: " prefix the catchers
    // add.
    std::string message;
};

// Lines of standard input and board files are bounded, so that an endless line or file (such as
// /dev/zero) ends the command at once with a message instead of filling memory.
constexpr std::size_t kMaxLineBytes = std::size_t{1} << 20;
constexpr std::size_t kMaxBoardFileBytes = std::size_t{64} << 10;

// The outcome of one ReadLine call. ForEachLine maps each outcome to a status.
enum class LineRead
{
    Line,
    End,
    TooLong, // more than kMaxLineBytes before the newline; nothing more has been read
    Failed,  // the stream's buffer reported a read error
};

// One line of `in` without its '\n' (and without a '\r' before it). Reads the stream's buffer
// directly, so that a read error is told apart from the end of the input.
LineRead ReadLine(std::istream& in, std::string& line, std::string& failure)
{
    // Cleared first, so nothing from the previous line survives into this one.
    line.clear();
    std::streambuf* buffer = in.rdbuf();
    try {
        for (;;) {
            // Exceptions thrown by the buffer, such as a std::system_error, reach the catch below
            // instead of ending up as a stream state.
            const auto ch = buffer->sbumpc();
            if (ch == std::char_traits<char>::eof()) {
                // End of input after some bytes still yields that last unterminated line. End of
                // input with nothing read ends the input.
                if (line.empty())
                    return LineRead::End;
                break;
            }
            if (ch == '\n')
                break;
            // Checked before the byte is appended. A line of exactly kMaxLineBytes followed by
            // '\n' is accepted, and one byte more gives TooLong.
            if (line.size() == kMaxLineBytes)
                return LineRead::TooLong;
            line.push_back(static_cast<char>(ch));
        }
    } catch (const std::exception& error) {
        failure = error.what();
        return LineRead::Failed;
    }
    // Dropping the '\r' makes CRLF input read the same as LF input.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return LineRead::Line;
}

// Hands `in` line by line to `handle`, which returns a status: anything but 0 stops the reading
// and is returned. At the end of the input returns 0; past a line's bound or at a read error it
// says so on `err` and returns 1.
template <typename Handle>
int ForEachLine(std::istream& in, std::ostream& err, const std::string& command, Handle handle)
{
    std::string line;
    std::string failure;
    // Lines are numbered from 1 for messages. Blank lines are counted too, so the numbers match
    // the input.
    for (int number = 1;; ++number) {
        switch (ReadLine(in, line, failure)) {
        case LineRead::End:
            return 0;
        case LineRead::TooLong:
            err << command << ": line " << number << " is longer than 1 MiB\n";
            return 1;
        case LineRead::Failed:
            err << command << ": " << failure << '\n';
            return 1;
        case LineRead::Line:
            break;
        }
        // A nonzero status from the handler stops the reading. Output already written for earlier
        // lines stays.
        if (const int status = handle(line, number); status != 0)
            return status;
    }
}

// Splits on any whitespace. A blank line gives an empty vector.
std::vector<std::string> Words(std::string_view line)
{
    std::vector<std::string> words;
    std::istringstream stream{std::string(line)};
    std::string word;
    while (stream >> word)
        words.push_back(word);
    return words;
}

// Empty text passes this check, so callers reject empty text before calling it.
bool IsDigitText(std::string_view text)
{
    for (const char ch : text) {
        if (ch < '0' || ch > '9')
            return false;
    }
    return true;
}

// Written as "column,row", the same order that the select command takes.
std::string Cell(const ChainBlock& block)
{
    return std::to_string(block.column) + "," + std::to_string(block.row);
}

// Builds one line with a fixed set of labels. An empty text prints as "-", and any newline in the
// message becomes '|', so each state stays on a single line. The level is shown counted from 1.
std::string StateLine(const ChainGame& game)
{
    const auto orDash = [](const std::u16string& text) {
        return text.empty() ? std::string("-") : expr::ToUtf8(text);
    };
    std::string selection;
    for (int i = 0; i < game.Selection().count; ++i) {
        if (i > 0)
            selection += ' ';
        selection += Cell(game.Block(game.Selection().blocks[i]));
    }
    std::string message = expr::ToUtf8(game.Message());
    for (char& ch : message) {
        if (ch == '\n')
            ch = '|';
    }
    std::ostringstream line;
    line << "level " << game.Level() + 1 << " life " << game.Life() << " change " << orDash(game.LifeChange())
         << " targets " << game.ClearedTargets() << '/' << game.Goal() << " placed " << game.PlacedTargets()
         << " digits " << orDash(game.SelectedDigits()) << " sel " << (selection.empty() ? "-" : selection)
         << " eq " << orDash(game.EquationLines()[0]) << " msg " << message;
    return line.str();
}

// Writes one line per row from top to bottom. Each cell is its digit, with '*' after a target,
// which is the same cell format LoadHintBoard reads.
void PrintBoard(const ChainGame& game, std::ostream& out)
{
    for (int row = kTopRow; row <= kBottomRow; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const ChainBlock& block = game.Block(game.BlockAt(column, row));
            out << (column > 0 ? " " : "") << block.digit << (block.target ? "*" : "");
        }
        out << '\n';
    }
}

int RunEquation(const Args& args, std::istream& in, std::ostream& out, std::ostream& err)
{
    if (args.size() != 1) {
        ChainUsage(err);
        return 2;
    }
    // Prints what FindMultiplicationEquation returns for the digits, converted to UTF-8.
    const auto answer = [&](const std::string& digits) {
        out << expr::ToUtf8(FindMultiplicationEquation(expr::FromUtf8(digits))) << '\n';
    };
    // Any argument other than "-" is the digit text itself. "-" reads one digit text per line of
    // standard input.
    if (args[0] != "-") {
        if (args[0].empty()) {
            err << "chain equation: no digits given\n";
            return 2;
        }
        if (!IsDigitText(args[0])) {
            err << "chain equation: \"" << args[0] << "\" is not a string of digits\n";
            return 2;
        }
        answer(args[0]);
        return 0;
    }
    // The first empty or non-digit line ends the command with status 2. Answers for the lines
    // before it are already printed.
    return ForEachLine(in, err, "chain equation", [&](const std::string& line, int number) {
        if (line.empty()) {
            err << "chain equation: line " << number << " is empty\n";
            return 2;
        }
        if (!IsDigitText(line)) {
            err << "chain equation: line " << number << ": \"" << line << "\" is not a string of digits\n";
            return 2;
        }
        answer(line);
        return 0;
    });
}

// Throws BadInput for a malformed command. RunPlay catches it and turns it into status 2.
void RunPlayCommand(ChainGame& game, const std::vector<std::string>& words, std::ostream& out)
{
    const std::string& command = words[0];
    if (command == "select") {
        if (words.size() != 3)
            throw BadInput{"select takes a column and a row"};
        const auto column = ParseWhole<int>(words[1]);
        const auto row = ParseWhole<int>(words[2]);
        if (!column || !row)
            throw BadInput{"select takes two whole numbers"};
        // The cell is checked here, so the game is only asked to select a cell that lies on the
        // board.
        if (!ChainBoard::IsBoardCell(*column, *row))
            throw BadInput{"cell " + words[1] + "," + words[2] +
                           " is off the board (columns 0..9, rows 10..19)"};
        game.SelectChainBlock(*column, *row);
    } else if (words.size() != 1) {
        throw BadInput{command + " takes no arguments"};
    } else if (command == "submit") {
        game.SubmitSelection();
    } else if (command == "hint") {
        game.UseHint();
    } else if (command == "restart") {
        game.RestartChainGame(false);
    } else if (command == "board") {
        PrintBoard(game, out);
        return;
    } else {
        throw BadInput{"unknown command \"" + command + "\""};
    }
    // The state line follows every command except board, which returns early above.
    out << StateLine(game) << '\n';
}

int RunPlay(const Args& args, std::istream& in, std::ostream& out, std::ostream& err)
{
    // A wrong number of arguments and a seed that does not parse both become nullopt, and both
    // lead to the usage text.
    const auto seed = args.size() == 1 ? ParseWhole<std::uint32_t>(args[0]) : std::nullopt;
    if (!seed) {
        ChainUsage(err);
        return 2;
    }
    RandomSource random(*seed);
    ChainGame game(random);
    // The game is started before the first state line, so that line shows the new game.
    game.RestartChainGame(false);
    out << StateLine(game) << '\n';
    return ForEachLine(in, err, "chain play", [&](const std::string& line, int number) {
        const std::vector<std::string> words = Words(line);
        // Blank lines are skipped, but they still advance the line number.
        if (words.empty())
            return 0;
        try {
            RunPlayCommand(game, words, out);
        } catch (const BadInput& bad) {
            err << "chain play: line " << number << ": " << bad.message << '\n';
            return 2;
        }
        return 0;
    });
}

// Reads the hint command's board file into the game.
void LoadHintBoard(std::istream& in, ChainGame& game)
{
    // Cells are stored row by row, ten to a row. For example, the third board line's fourth cell
    // goes to index 2*10+3 = 23.
    std::array<int, kBlockCount> digits{};
    std::array<bool, kBlockCount> targets{};
    // Stays 1 when there is no level line. The file counts levels from 1.
    int level = 1;
    int rows = 0;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        const std::vector<std::string> words = Words(line);
        const std::string where = "line " + std::to_string(number) + ": ";
        if (words.empty())
            continue;
        if (words[0] == "level") {
            const auto value = words.size() == 2 ? ParseWhole<int>(words[1]) : std::nullopt;
            // A level line is accepted only before the first board row, with N from 1 to
            // kLevelCount.
            if (rows > 0 || !value || *value < 1 || *value > kLevelCount)
                throw BadInput{where + "expected \"level N\" (1..20) before the board"};
            level = *value;
            continue;
        }
        // An eleventh board row is rejected at once instead of being ignored.
        if (rows == 10)
            throw BadInput{where + "the board has only ten rows"};
        if (words.size() != kColumns)
            throw BadInput{where + "a board row has ten cells"};
        for (int column = 0; column < kColumns; ++column) {
            const std::string& cell = words[column];
            // "7*" is digit 7 marked as a target. "77" and "*" fail the check below.
            const bool target = cell.size() == 2 && cell[1] == '*';
            if ((cell.size() != 1 && !target) || cell[0] < '0' || cell[0] > '9') {
                std::string message = where;
                message.append("\"").append(cell).append("\" is not a digit with an optional '*'");
                throw BadInput{message};
            }
            // Converts the character to its digit value.
            digits[rows * 10 + column] = cell[0] - '0';
            targets[rows * 10 + column] = target;
        }
        ++rows;
    }
    // This also catches an empty file, which reports 0 rows.
    if (rows != 10)
        throw BadInput{"the board needs ten rows, found " + std::to_string(rows)};
    // The level is passed counted from 0, matching StateLine, which adds 1 back for display.
    game.LoadBoard(digits, targets, level - 1);
}

int RunHint(const Args& args, std::ostream& out, std::ostream& err)
{
    if (args.size() != 1) {
        ChainUsage(err);
        return 2;
    }
    // Only a regular file is opened: a FIFO would block the open, a device could be endless.
    std::error_code error;
    // The error_code overload does not throw. A failed query shows up as not_found or none.
    const auto kind = std::filesystem::status(args[0], error).type();
    if (kind == std::filesystem::file_type::not_found || kind == std::filesystem::file_type::none) {
        err << "chain hint: cannot read " << args[0] << '\n';
        return 2;
    }
    // Anything other than a regular file gives status 1, unlike the usage failures, which give 2.
    if (kind != std::filesystem::file_type::regular) {
        err << "chain hint: " << args[0] << " is not a regular file\n";
        return 1;
    }
    std::ifstream file(args[0], std::ios::binary);
    if (!file) {
        err << "chain hint: cannot read " << args[0] << '\n';
        return 2;
    }
    // Reads one byte past the bound. If more than 64 KiB arrive, the file is too large, while a
    // file of exactly 65536 bytes passes.
    std::string text(kMaxBoardFileBytes + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Only badbit counts as an error here. A file shorter than the buffer sets eof and fail, and
    // that is expected.
    if (file.bad()) {
        err << "chain hint: cannot read " << args[0] << '\n';
        return 1;
    }
    text.resize(static_cast<std::size_t>(file.gcount()));
    if (text.size() > kMaxBoardFileBytes) {
        err << "chain hint: " << args[0] << " is larger than 64 KiB, too large for a board file\n";
        return 1;
    }
    std::istringstream board(text);
    RandomSource random;
    ChainGame game(random);
    try {
        LoadHintBoard(board, game);
    } catch (const BadInput& bad) {
        err << "chain hint: " << args[0] << ": " << bad.message << '\n';
        return 2;
    }
    const HintResult hint = FindHint(game.Board());
    // With no hint the output is "- score N". Otherwise it is the hint's cells in "column,row"
    // form, followed by the score.
    if (hint.blocks.empty())
        out << '-';
    for (std::size_t i = 0; i < hint.blocks.size(); ++i)
        out << (i > 0 ? " " : "") << Cell(game.Block(hint.blocks[i]));
    out << " score " << hint.score << '\n';
    return 0;
}

} // namespace

// Dispatches on the first word. The words after it are handed to the subcommand, and an unknown or
// missing subcommand gives the usage text and status 2.
int RunChainCommand(const Args& args, std::istream& in, std::ostream& out, std::ostream& err)
{
    if (args.empty()) {
        ChainUsage(err);
        return 2;
    }
    const Args rest(args.begin() + 1, args.end());
    if (args[0] == "equation")
        return RunEquation(rest, in, out, err);
    if (args[0] == "play")
        return RunPlay(rest, in, out, err);
    if (args[0] == "hint")
        return RunHint(rest, out, err);
    ChainUsage(err);
    return 2;
}

} // namespace tallix::tool
