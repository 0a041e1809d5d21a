// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "tool/DrillOptions.h"
#include "tool/OptionWords.h"
#include "tool/ToolCommands.h"

#include "common/RandomSource.h"
#include "drills/vertical/VerticalBoard.h"
#include "drills/vertical/VerticalGenerator.h"
#include "drills/vertical/VerticalSettings.h"
#include "drills/vertical/screen/VerticalBoardLayout.h"
#include "expr/Expression.h"

#include <cstdint>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

using namespace tallix::vertical;

namespace tallix::tool {

namespace {

void VerticalUsage(std::ostream& err)
{
    err << "usage: tallix-tool vertical generate --seed N [--count C] [--ops asmdc] [--add A,B] [--sub A,B]\n"
        << "                                     [--mul A,B] [--div A,B] [--chain COUNT,DIGITS] [--random]\n"
        << "       tallix-tool vertical board \"EXERCISE\"\n"
        << "  generate prints \"exercise<TAB>expected answer\" per line, made as the vertical drill makes a\n"
        << "  drill after seeding the random source with N. ops: a addition, s subtraction, m "
           "multiplication,\n"
        << "  d division, c chain addition (all). Ranges as in the settings dialog: count 1..100 (10);\n"
        << "  add A<=B, 1..9 (4,4); sub A>=B, 1..9 (3,3); mul A 1..9, B 1..5, B<=A, A+B<=10 (2,2);\n"
        << "  div A>=B, 1..5 (3,2); chain COUNT 3..9, DIGITS 1..9 (3,4).\n"
        << "  board prints the working board the drill lays out for EXERCISE, one cell per line; an "
           "exercise\n"
        << "  it cannot lay out inside the drill's board area is a usage error.\n";
}

int Generate(const Args& args, std::ostream& out, std::ostream& err)
{
    // Starts from the drill's defaults, which AddVerticalOptions overwrites option by option.
    VerticalSettings settings; // the drill's defaults
    std::optional<std::uint32_t> seed;

    OptionReader options("vertical", VerticalUsage);
    // The seed must be a whole unsigned 32-bit number, so "-1" or "12.5" fails the option.
    options.Value("--seed",
                  [&](std::string_view v) { return (seed = ParseWhole<std::uint32_t>(v)).has_value(); });
    AddVerticalOptions(options, settings);
    if (!options.Read(args, 1, err))
        return 2;
    if (!seed)
        return options.Fail("--seed is required", err);
    // Limits that couple two options, such as A+B<=10 for --mul, are checked only after all
    // options are read, since either word may come first.
    if (const char* problem = VerticalCouplingProblem(settings)) {
        err << "tallix-tool vertical: " << problem << '\n';
        return 2;
    }

    // The generator draws only from this source, so the same seed and options print the same
    // exercises.
    RandomSource random(*seed);
    for (const std::u16string& text : GenerateVerticalExercises(settings, random))
        out << expr::ToUtf8(text) << '\t' << expr::ToUtf8(ComputeExpectedAnswer(text)) << '\n';
    out.flush();
    return out ? 0 : 1;
}

// Fixed, and any value outside the listed cases, fall through to "fixed".
const char* KindName(CellKind kind)
{
    switch (kind) {
    case CellKind::Input:
        return "input";
    case CellKind::Line:
        return "line";
    case CellKind::BracketLine:
        return "bracket";
    case CellKind::Fixed:
        break;
    }
    return "fixed";
}

// Why the drill cannot lay out `text`, in words.
std::string LayoutProblemText(LayoutProblem problem, const std::string& text)
{
    std::string quoted = "\"" + text + "\"";
    switch (problem) {
    case LayoutProblem::None:
        break;
    case LayoutProblem::NoOperator:
        // An empty or all-space exercise is also reported as NoOperator, so it gets its own
        // wording.
        if (text.find_first_not_of(' ') == std::string::npos)
            return "the exercise is empty";
        return quoted + " has no +, -, × or ÷";
    case LayoutProblem::NoAnswer:
        try {
            // Re-evaluates the text before " =" only to obtain the evaluator's own message. When
            // there is no " =", find gives npos and substr keeps the whole text.
            expr::EvaluateExact(expr::FromUtf8(text.substr(0, text.find(" ="))));
        } catch (const std::exception& error) {
            return quoted + " has no value (" + error.what() + ")";
        }
        // Reached when evaluation throws nothing, so only the generic wording is left.
        return quoted + " has no value";
    case LayoutProblem::NegativeAnswer:
        return "the answer to " + quoted + " is below zero";
    case LayoutProblem::NotAnOperand:
        return quoted + " is not one operation on whole numbers written in digits";
    case LayoutProblem::OperandTooWide:
        return "an operand of " + quoted + " has more than " + std::to_string(kMaxOperandWidth) + " digits";
    case LayoutProblem::OperandCount:
        return quoted + " has the wrong number of operands (two for -, × and ÷, at least two for +)";
    case LayoutProblem::TableFull:
        return quoted + " needs more than " + std::to_string(kBoardCapacity) + " cells";
    case LayoutProblem::NoLayout:
        return "the long division of " + quoted + " finds no place for a step";
    }
    // Reached for None or any unlisted value, leaving just the quoted text.
    return quoted;
}

int Board(const Args& args, std::ostream& out, std::ostream& err)
{
    // Expects "board" and exactly one exercise, so an exercise containing spaces has to be quoted
    // as one shell word.
    if (args.size() != 2) {
        VerticalUsage(err);
        return 2;
    }
    VerticalBoard board;
    const LayoutProblem problem = board.Build(expr::FromUtf8(args[1]), EmptyBoardString());
    if (problem != LayoutProblem::None) {
        err << "cannot lay out: " << LayoutProblemText(problem, args[1]) << '\n';
        return 2;
    }
    // A board that builds can still be too large for the screen, so its extent is checked against
    // the drill's area as a second usage error.
    if (!VerticalBoardLayout::FitsBoardArea(board)) {
        const CellRect extent = VerticalBoardLayout::Extent(board);
        const CellRect area = VerticalBoardLayout::kBoardArea;
        err << "cannot lay out: the board of \"" << args[1] << "\" spans x " << extent.left << ".."
            << extent.right << ", y " << extent.top << ".." << extent.bottom
            << ", beyond the drill's board area (x " << area.left << ".." << area.right << ", y " << area.top
            << ".." << area.bottom << ")\n";
        return 2;
    }
    const auto& cells = board.Cells();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const CellRect rect = VerticalBoardLayout::RectOf(cells[i]);
        // Each line holds the cell's index, kind, character, and left, top, right and bottom in
        // layout units.
        out << i << ' ' << KindName(cells[i].kind) << ' ' << static_cast<char>(cells[i].ch) << ' '
            << rect.left << ' ' << rect.top << ' ' << rect.right << ' ' << rect.bottom << '\n';
    }
    // Also prints the board's current cell and expected answer after the cells, so the whole
    // starting state of the drill is visible.
    out << "current " << board.Current() << '\n';
    out << "expected " << expr::ToUtf8(board.Expected()) << '\n';
    out.flush();
    return out ? 0 : 1;
}

} // namespace

int RunVerticalCommand(const Args& args, std::istream& /*in*/, std::ostream& out, std::ostream& err)
{
    // The subcommand word stays in args; Generate reads options from index 1 and Board expects it
    // at index 0.
    if (!args.empty() && args[0] == "generate")
        return Generate(args, out, err);
    if (!args.empty() && args[0] == "board")
        return Board(args, out, err);
    VerticalUsage(err);
    return 2;
}

} // namespace tallix::tool
