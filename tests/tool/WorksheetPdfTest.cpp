// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// tallix-tool worksheet as a real process, its PDF read back with poppler's tools: the text it
// holds, its pages and what is drawn where, compared with the generators' own commands and with
// the layout made here with the same font.

#include "platform/worksheet/WorksheetPdf.h"
#include "expr/Expression.h"
#include "platform/worksheet/SheetTargets.h"
#include "support/TestName.h"
#include "worksheet/Worksheet.h"
#include "worksheet/WorksheetExercises.h"

#include <QPageLayout>
#include <QPrinter>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

using namespace tallix;
namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A folder of its own for every test, removed afterwards.
class WorksheetPdf : public testing::Test
{
protected:
    void SetUp() override
    {
        // The process id and the test's name keep concurrent runs and tests apart. Any folder left
        // by an earlier run is removed before the folder is made afresh.
        m_folder =
            fs::temp_directory_path() / ("tallix-worksheet-test-" + std::to_string(::getpid()) + "-" +
                                         testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    // The folder and all files the test wrote in it are removed.
    void TearDown() override { fs::remove_all(m_folder); }

    struct Run
    {
        // Stays -1 when the shell did not exit normally, e.g. when a signal killed it.
        int status = -1;
        std::string out;
        std::string err;
    };

    // Runs `commandLine` with sh in the test's folder, $TOOL naming the tool. Leak reports from the
    // font libraries at exit must not fail a sanitizer build, as for the resource generator.
    Run Shell(const std::string& commandLine) const
    {
        // "${ASAN_OPTIONS:+$ASAN_OPTIONS:}" keeps existing options and adds a colon only when some
        // were set. "halt_on_error=1" becomes "halt_on_error=1:detect_leaks=0", and an unset
        // variable gives "detect_leaks=0". The braces send both streams of the whole command line
        // to .out and .err.
        const std::string script =
            "cd '" + m_folder.string() +
            "' && export ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" && "
            "TOOL='" TALLIX_TOOL_PATH "' && { " +
            commandLine + " ; } >.out 2>.err";
        const int raw = std::system(script.c_str());
        Run run;
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        run.out = ReadFile(m_folder / ".out");
        run.err = ReadFile(m_folder / ".err");
        // The capture files are removed so the folder listings in ExitStatusAndNothingHalfWritten
        // see only what the tool wrote.
        fs::remove(m_folder / ".out");
        fs::remove(m_folder / ".err");
        return run;
    }

    // The text of every page of `pdf`, as pdftotext lays it out.
    std::vector<std::string> PageTexts(const std::string& pdf) const
    {
        // With "-" as the output name pdftotext writes to standard output and ends each page with
        // a form feed.
        const Run run = Shell("pdftotext -layout " + pdf + " -");
        EXPECT_EQ(run.status, 0) << run.err;
        std::vector<std::string> pages;
        std::istringstream text(run.out);
        std::string page;
        while (std::getline(text, page, '\f'))
            pages.push_back(page);
        // The text after the last form feed is blank and dropped, so the count matches pdfinfo's
        // page count.
        if (!pages.empty() && pages.back().find_first_not_of(" \n") == std::string::npos)
            pages.pop_back();
        return pages;
    }

    int PageCount(const std::string& pdf) const
    {
        const Run run = Shell("pdfinfo " + pdf);
        std::smatch match;
        const std::regex pages("Pages:\\s+(\\d+)");
        // -1 when pdfinfo printed no "Pages:" line.
        return std::regex_search(run.out, match, pages) ? std::stoi(match[1]) : -1;
    }

    // pdfinfo's "Page size:" line.
    std::string PageSize(const std::string& pdf) const
    {
        const Run run = Shell("pdfinfo " + pdf);
        std::smatch match;
        const std::regex size("Page size:([^\\n]*)");
        // The rest of the line after the colon, leading spaces included. It is empty when the line
        // is missing; the test only compares two of these.
        return std::regex_search(run.out, match, size) ? match[1].str() : std::string();
    }

    fs::path m_folder;
};

struct Label
{
    // Offsets are in UTF-16 code units of the line.
    std::size_t at = 0;   // where its number starts
    std::size_t text = 0; // where the exercise starts
    int number = 0;
};

// The labels "N. " of a line: a number and a point at the line's start or after a wider gap.
std::vector<Label> LabelsOf(const std::u16string& line)
{
    std::vector<Label> labels;
    for (std::size_t i = 0; i < line.size(); ++i) {
        std::size_t spaces = 0;
        // spaces < i keeps the backward scan inside the line. spaces == i therefore means only
        // spaces, or nothing, stand before i.
        while (spaces < i && line[i - 1 - spaces] == u' ')
            ++spaces;
        // A single space before a digit does not start a label, so an operand inside an exercise's
        // text is not taken for one.
        if (!(spaces == i || spaces >= 2) || line[i] < u'0' || line[i] > u'9')
            continue;
        std::size_t end = i;
        while (end < line.size() && line[end] >= u'0' && line[end] <= u'9')
            ++end;
        // The digits must be followed by ". "; "12.5" or a number at the line's end gives no
        // label.
        if (end + 1 < line.size() && line[end] == u'.' && line[end + 1] == u' ') {
            // In "1. 3+4=    2. 5-1=" the labels are {0, 3, 1} and {11, 14, 2}.
            labels.push_back({i, end + 2, std::stoi(expr::ToUtf8(line.substr(i, end - i)))});
            // Skips past the point so the label's own digits are not scanned again.
            i = end + 1;
        }
    }
    return labels;
}

// Whether a piece of a line without labels goes on an exercise's text: a vertical sheet's boards
// set every digit in a cell of its own, a sign only before them and never "=", where the text
// keeps a number's digits together and ends a line with "=" or an operator.
bool ContinuesText(const std::u16string& piece, bool boardsBelow)
{
    const std::size_t last = piece.find_last_not_of(u' ');
    // A blank piece never continues a text. Without boards below, every other piece does.
    if (last == std::u16string::npos || !boardsBelow)
        return last != std::u16string::npos;
    const bool digitsTogether = std::adjacent_find(piece.begin(), piece.end(), [](char16_t a, char16_t b) {
                                    return a >= u'0' && a <= u'9' && b >= u'0' && b <= u'9';
                                }) != piece.end();
    // "45+" ends in an operator and "123" keeps digits together, so both continue. A board row "+
    // 4 5" has neither and is dropped.
    return digitsTogether || piece[last] < u'0' || piece[last] > u'9';
}

// The exercises of a page by their labels, spaces dropped and the true minus read as "-". A line
// without labels goes on the exercises above it, split where the right column's labels stand.
std::vector<std::pair<int, std::string>> Labelled(const std::string& page, bool boardsBelow)
{
    std::vector<std::u16string> lines;
    std::istringstream text(page);
    for (std::string line; std::getline(text, line);) {
        // Lines holding the seed marker are dropped, so the footer is never joined to an exercise.
        if (line.find("种子") == std::string::npos)
            lines.push_back(expr::FromUtf8(line));
    }
    // The right column starts at the leftmost second label on any line. With no such line it stays
    // npos: substr(0, npos) is the whole line and the right piece is empty.
    std::size_t rightColumn = std::u16string::npos;
    for (const std::u16string& line : lines) {
        const std::vector<Label> labels = LabelsOf(line);
        if (labels.size() == 2)
            rightColumn = std::min(rightColumn, labels[1].at);
    }
    std::vector<std::pair<int, std::u16string>> pieces;
    // Index into pieces of the newest exercise in each column. SIZE_MAX until one exists, so text
    // above the first label joins nothing.
    std::size_t lastLeft = SIZE_MAX, lastRight = SIZE_MAX;
    for (const std::u16string& line : lines) {
        const std::vector<Label> labels = LabelsOf(line);
        if (labels.empty()) {
            const std::u16string left = line.substr(0, rightColumn);
            const std::u16string right =
                rightColumn < line.size() ? line.substr(rightColumn) : std::u16string();
            if (lastLeft != SIZE_MAX && ContinuesText(left, boardsBelow))
                pieces[lastLeft].second += left;
            if (lastRight != SIZE_MAX && ContinuesText(right, boardsBelow))
                pieces[lastRight].second += right;
        }
        for (std::size_t i = 0; i < labels.size(); ++i) {
            // An exercise's text runs to the next label on the same line, or to the line's end.
            const std::size_t end = i + 1 < labels.size() ? labels[i + 1].at : line.size();
            (labels[i].at < rightColumn ? lastLeft : lastRight) = pieces.size();
            pieces.emplace_back(labels[i].number, line.substr(labels[i].text, end - labels[i].text));
        }
    }
    std::vector<std::pair<int, std::string>> found;
    for (auto& [number, piece] : pieces) {
        std::erase(piece, u' ');
        // U+2212 MINUS SIGN is turned into '-' so the text compares with the generator's ASCII
        // output.
        std::replace(piece.begin(), piece.end(), u'\u2212', u'-');
        found.emplace_back(number, expr::ToUtf8(piece));
    }
    return found;
}

struct GeneratedLine
{
    std::string exercise;
    std::string answer;
};

std::vector<GeneratedLine> GeneratedLines(const std::string& output)
{
    std::vector<GeneratedLine> lines;
    std::istringstream text(output);
    std::string line;
    while (std::getline(text, line)) {
        const std::size_t tab = line.find('\t');
        lines.push_back({line.substr(0, tab), line.substr(tab + 1)});
    }
    return lines;
}

// The exercise as printed: no spaces, the "?" left blank on the sheet and filled in the key.
std::string Printed(const GeneratedLine& line, bool key)
{
    std::string printed;
    for (const char c : line.exercise) {
        // "12 + 7 = ?" with answer "19" prints "12+7=" on the sheet and "12+7=19" in the key.
        if (c == '?')
            printed += key ? line.answer : "";
        else if (c != ' ')
            printed += c;
    }
    return printed;
}

struct DrillCase
{
    std::string name;
    std::string generate; // the generator's command, after the tool's name
    std::string sheet;    // the worksheet command's drill and options, without -o
};

class WorksheetText : public WorksheetPdf, public testing::WithParamInterface<DrillCase>
{
};

TEST_P(WorksheetText, HoldsTheGeneratorsExercisesAndAnswersInOrder)
{
    const DrillCase& c = GetParam();
    // The seed is taken from the sheet's options, so "mixed --seed 12 --count 30 ..." gives "12".
    const std::string seed = std::regex_replace(c.sheet, std::regex(".*--seed (\\d+).*"), "$1");
    const Run generated = Shell("$TOOL " + c.generate);
    ASSERT_EQ(generated.status, 0) << generated.err;
    const std::vector<GeneratedLine> lines = GeneratedLines(generated.out);
    ASSERT_FALSE(lines.empty());

    // The same options are written twice, so the test can compare the two files for determinism.
    const Run written =
        Shell("$TOOL worksheet " + c.sheet + " -o sheet.pdf && $TOOL worksheet " + c.sheet + " -o again.pdf");
    ASSERT_EQ(written.status, 0) << written.err;
    const std::vector<std::string> pages = PageTexts("sheet.pdf");
    EXPECT_EQ(PageTexts("again.pdf"), pages) << "the same seed prints the same sheet";
    // The pages pdftotext splits must agree with pdfinfo's count.
    ASSERT_EQ(static_cast<int>(pages.size()), PageCount("sheet.pdf"));

    std::vector<std::pair<int, std::string>> sheet, key;
    bool inKey = false;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        // inKey never resets: the page carrying the key heading and every page after it belong to
        // the key.
        inKey = inKey || pages[p].find("（答案）") != std::string::npos;
        // Only the vertical drills print boards, so only they need the board-aware joining of
        // lines.
        for (auto& piece : Labelled(pages[p], c.name.starts_with("Vertical")))
            (inKey ? key : sheet).push_back(piece);
        std::string packed = pages[p];
        std::erase(packed, ' ');
        // Spaces are removed first because -layout may pad the footer. Page 2 of 3 must read
        // "第2页/共3页".
        const std::string footer =
            "第" + std::to_string(p + 1) + "页/共" + std::to_string(pages.size()) + "页";
        EXPECT_NE(packed.find(footer), std::string::npos) << "page " << p + 1;
        EXPECT_NE(packed.find("种子" + seed), std::string::npos) << "page " << p + 1;
    }
    EXPECT_NE(pages.front().find("姓名"), std::string::npos);
    EXPECT_NE(pages.front().find("得分"), std::string::npos);
    std::vector<std::pair<int, std::string>> expectedSheet, expectedKey;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Numbering from 1 matches the labels printed on the sheet.
        expectedSheet.emplace_back(static_cast<int>(i) + 1, Printed(lines[i], false));
        expectedKey.emplace_back(static_cast<int>(i) + 1, Printed(lines[i], true));
    }
    // Both columns of a row are read together, so pieces come in reading order.
    EXPECT_EQ(sheet, expectedSheet);
    EXPECT_EQ(key, expectedKey);
}

// The vertical generator runs as "vertical generate" but the worksheet command takes "vertical".
// --title only changes the heading, so the exercises still match.
INSTANTIATE_TEST_SUITE_P(
    Drills, WorksheetText,
    testing::Values(
        DrillCase{"MixedDefaults", "mixed --seed 7", "mixed --seed 7"},
        DrillCase{"MixedEquations", "mixed --seed 12 --count 30 --form equation --digits 2 --decimals 1",
                  "mixed --seed 12 --count 30 --form equation --digits 2 --decimals 1 --title 练习"},
        DrillCase{"MixedResultsWithDecimals", "mixed --seed 5 --count 100 --steps 4 --digits 3 --decimals 2",
                  "mixed --seed 5 --count 100 --steps 4 --digits 3 --decimals 2"},
        DrillCase{"VerticalDefaults", "vertical generate --seed 7", "vertical --seed 7"},
        DrillCase{"VerticalEveryOperation",
                  "vertical generate --seed 31 --count 40 --ops asmd --div 5,3 --mul 6,4",
                  "vertical --seed 31 --count 40 --ops asmd --div 5,3 --mul 6,4"},
        DrillCase{"VerticalRandomWidths", "vertical generate --seed 8 --count 24 --random",
                  "vertical --seed 8 --count 24 --random"}),
    tallix::test::NamedCase());

TEST_F(WorksheetPdf, NoKeyLeavesTheKeyOut)
{
    ASSERT_EQ(Shell("$TOOL worksheet mixed --seed 3 --no-key -o sheet.pdf").status, 0);
    const std::vector<std::string> pages = PageTexts("sheet.pdf");
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].find("（答案）"), std::string::npos);
    // Without --count the mixed sheet holds the 10 exercises it defaults to.
    EXPECT_EQ(Labelled(pages[0], false).size(), 10u);
}

struct LargestCase
{
    std::string name;
    std::string options;
};

class LargestBoards : public WorksheetPdf, public testing::WithParamInterface<LargestCase>
{
};

// The page count and every exercise's page as the layout made with the sheet's own font gives
// them, where that layout keeps every board whole inside its page's body.
TEST_P(LargestBoards, StayWholeOnTheirPages)
{
    const LargestCase& c = GetParam();
    // Every case writes 100 exercises with seed 77, and the generator below makes the same
    // exercises for the reference layout.
    const Run written =
        Shell("$TOOL worksheet vertical --seed 77 --count 100 " + c.options + " -o sheet.pdf");
    ASSERT_EQ(written.status, 0) << written.err;

    vertical::VerticalSettings settings;
    const Run generated = Shell("$TOOL vertical generate --seed 77 --count 100 " + c.options);
    std::vector<worksheet::SheetExercise> exercises;
    for (const GeneratedLine& line : GeneratedLines(generated.out))
        exercises.push_back({expr::FromUtf8(line.exercise), expr::FromUtf8(line.answer)});
    // The reference layout uses the platform's own text measure, so its page breaks should be the
    // ones the PDF has.
    const worksheet::Sheet sheet = worksheet::LayOutVerticalSheet(
        {std::u16string(worksheet::kVerticalSheetTitle), 77u, true}, exercises, platform::SheetTextMeasure());

    const std::vector<std::string> pages = PageTexts("sheet.pdf");
    ASSERT_EQ(PageCount("sheet.pdf"), static_cast<int>(sheet.pages.size()));
    ASSERT_EQ(pages.size(), sheet.pages.size());
    for (std::size_t p = 0; p < sheet.pages.size(); ++p) {
        const worksheet::SheetPage& page = sheet.pages[p];
        std::vector<int> laidOut, printed;
        // The footer top starts at the content's bottom and is lowered to the top of the highest
        // Small-style run. Every exercise box and board must end above it.
        double footerTop = sheet.frame.ContentBottom();
        for (const worksheet::TextRun& run : page.texts) {
            if (run.style == worksheet::TextStyle::Small)
                footerTop = std::min(footerTop, run.top);
        }
        for (const worksheet::ExerciseBox& box : page.exercises) {
            laidOut.push_back(box.number);
            EXPECT_LT(box.bottom, footerTop) << "page " << p + 1 << ", exercise " << box.number;
        }
        for (const auto& [number, text] : Labelled(pages[p], true))
            printed.push_back(number);
        // The labels read from each printed page must be, in order, the exercise numbers the
        // layout put on that page.
        EXPECT_EQ(printed, laidOut) << "page " << p + 1;
        for (const worksheet::BoardPlacement& board : page.boards)
            EXPECT_LE(board.top + board.Height(), footerTop) << "page " << p + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Drills, LargestBoards,
                         testing::Values(LargestCase{"LongDivision", "--ops d --div 5,5"},
                                         LargestCase{"LongDivisionByOneDigit", "--ops d --div 5,1"},
                                         LargestCase{"ChainAddition", "--ops c --chain 9,9"},
                                         LargestCase{"WidestMultiplication", "--ops m --mul 5,5"}),
                         tallix::test::NamedCase());

// A grey picture of one page at 72 dots per inch, as pdftoppm writes it (binary PGM).
struct GreyPage
{
    // Sizes are in pixels, rows stored one after another with one byte per pixel.
    int width = 0;
    int height = 0;
    std::string pixels;

    int At(int x, int y) const
    {
        // The cast to unsigned char keeps values above 127 from turning negative.
        return static_cast<unsigned char>(pixels[static_cast<std::size_t>(y * width + x)]);
    }
};

GreyPage ReadPgm(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::string magic;
    int maxValue = 0;
    GreyPage page;
    // The text header is read as magic, width, height and maximum value; a header with comments
    // would not parse.
    file >> magic >> page.width >> page.height >> maxValue;
    // Consumes the single whitespace byte between the header and the binary pixels.
    file.get();
    // One byte per pixel, which holds only while the maximum value is below 256.
    page.pixels.resize(static_cast<std::size_t>(page.width * page.height));
    file.read(page.pixels.data(), static_cast<std::streamsize>(page.pixels.size()));
    return page;
}

TEST_F(WorksheetPdf, DrawsNothingInTheMargins)
{
    const char* sheets[] = {"vertical --seed 77 --count 100 --ops c --chain 9,9",
                            "mixed --seed 2 --count 100 --steps 100 --digits 8 --decimals 8 --depth 5"};
    for (const char* options : sheets) {
        SCOPED_TRACE(options);
        ASSERT_EQ(Shell(std::string("$TOOL worksheet ") + options + " -o sheet.pdf").status, 0);
        const int pages = PageCount("sheet.pdf");
        // The first page of the sheet and the first of the key, the fullest of each.
        for (const int p : {1, pages / 2 + 1}) {
            // -singlefile names the image "page.pgm" with no page-number suffix.
            ASSERT_EQ(Shell("pdftoppm -gray -r 72 -singlefile -f " + std::to_string(p) + " -l " +
                            std::to_string(p) + " sheet.pdf page")
                          .status,
                      0);
            const GreyPage page = ReadPgm(m_folder / "page.pgm");
            // An A4 page at 72 dots per inch is 595 × 842 pixels.
            ASSERT_EQ(page.width, 595);
            ASSERT_EQ(page.height, 842);
            // About 2.835 pixels per millimetre.
            const double pxPerMm = 72.0 / 25.4;
            const worksheet::PageFrame frame;
            // A pixel wholly inside a margin strip must be white; one pixel of the edge is antialiasing.
            const int left = static_cast<int>(frame.left * pxPerMm) - 1;
            const int right = static_cast<int>((frame.width - frame.right) * pxPerMm) + 1;
            const int top = static_cast<int>(frame.top * pxPerMm) - 1;
            const int bottom = static_cast<int>((frame.height - frame.bottom) * pxPerMm) + 1;
            int inked = 0, marginInk = 0;
            for (int y = 0; y < page.height; ++y) {
                for (int x = 0; x < page.width; ++x) {
                    // Anything below 250 of 255 counts as ink.
                    const bool dark = page.At(x, y) < 250;
                    const bool margin = x < left || x > right || y < top || y > bottom;
                    inked += dark;
                    marginInk += dark && margin;
                }
            }
            // Requiring ink on the page keeps a blank page from passing the margin check.
            EXPECT_GT(inked, 2000) << "page " << p << " shows its exercises";
            EXPECT_EQ(marginInk, 0) << "page " << p;
        }
    }
}

TEST_F(WorksheetPdf, ExitStatusAndNothingHalfWritten)
{
    // A folder and a FIFO named like PDFs give outputs that are not regular files; both must be
    // refused and left in place.
    fs::create_directories(m_folder / "folder.pdf");
    ASSERT_EQ(Shell("mkfifo fifo.pdf").status, 0);
    const struct
    {
        std::string arguments;
        int status;
        std::string errContains;
    } cases[] = {
        {"", 2, "usage"},
        {"sums --seed 1 -o a.pdf", 2, "usage"},
        {"mixed -o a.pdf", 2, "--seed is required"},
        {"mixed --seed 1", 2, "-o FILE.pdf is required"},
        {"mixed --seed 1 --count 0 -o a.pdf", 2, "bad value for --count"},
        {"mixed --seed 1 --count 101 -o a.pdf", 2, "bad value for --count"},
        {"vertical --seed 1 --count 101 -o a.pdf", 2, "bad value for --count"},
        {"vertical --seed 1 --sub 2,3 -o a.pdf", 2, "--sub"},
        {"vertical --seed 1 --steps 3 -o a.pdf", 2, "unknown option --steps"},
        {"mixed --seed 1 --title \"\" -o a.pdf", 2, "bad value for --title"},
        {"mixed --seed 1 -o", 2, "-o needs a value"},
        {"mixed --seed 1 -o missing/a.pdf", 1, "cannot write missing/a.pdf"},
        {"mixed --seed 1 -o folder.pdf", 1, "cannot write folder.pdf: not a regular file"},
        {"mixed --seed 1 -o fifo.pdf", 1, "cannot write fifo.pdf: not a regular file"},
        {"mixed --seed 1 --count 100 -o a.pdf", 0, ""},
        {"vertical --seed 4294967295 --count 1 --title 周末练习 --no-key -o a.pdf", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        // a.pdf is removed before each case so its presence reflects this case alone.
        fs::remove(m_folder / "a.pdf");
        const Run run = Shell("$TOOL worksheet " + c.arguments);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_NE(run.err.find(c.errContains), std::string::npos) << run.err;
        // a.pdf exists only after a success: a failing run leaves no partial file under the target
        // name.
        EXPECT_EQ(fs::exists(m_folder / "a.pdf"), c.status == 0);
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        // Shell removes its own capture files, so only the tool could add anything else here.
        const std::vector<std::string> expected =
            c.status == 0 ? std::vector<std::string>{"a.pdf", "fifo.pdf", "folder.pdf"}
                          : std::vector<std::string>{"fifo.pdf", "folder.pdf"};
        EXPECT_EQ(names, expected) << "no temporary file is left behind";
        if (c.status == 0) {
            // Every PDF file begins with "%PDF-".
            EXPECT_EQ(ReadFile(m_folder / "a.pdf").substr(0, 5), "%PDF-");
        }
    }
    EXPECT_TRUE(fs::is_fifo(m_folder / "fifo.pdf")) << "a FIFO in the file's place stays";
}

// A printer set to PDF output, prepared and sent through as the drill screens print, gives the pages
// the save path writes: the same text where it stands, the same count, the same paper; also when
// the print dialog has left margins and the printable area on the printer.
TEST_F(WorksheetPdf, PrinterPathGivesTheSavedPages)
{
    // The same measure the worksheet command lays out with, so both paths print the same sheets.
    const worksheet::TextMeasure measure = platform::SheetTextMeasure();
    const struct
    {
        const char* name;
        worksheet::Sheet sheet;
        bool dialogMargins;
    } cases[] = {
        {"mixed", worksheet::MixedDrillSheet({}, 40, {u"四则混合运算练习", 11u, true}, measure), false},
        {"mixed, dialog margins", worksheet::MixedDrillSheet({}, 40, {u"周末练习", 12u, false}, measure),
         true},
        {"vertical, dialog margins",
         worksheet::VerticalDrillSheet({}, 30, {u"竖式计算练习", 13u, true}, measure), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string saved = (m_folder / "saved.pdf").string();
        const std::string printed = (m_folder / "printed.pdf").string();
        QString reason;
        ASSERT_TRUE(
            platform::WriteSheetPdf(c.sheet, QString::fromStdString(saved), QStringLiteral("t"), &reason))
            << reason.toStdString();
        {
            // The printer lives in its own block, so it is destroyed before printed.pdf is read.
            QPrinter printer(QPrinter::HighResolution);
            platform::PrepareSheetPrinter(printer);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(printed));
            if (c.dialogMargins) {
                // A printer that is not full-page, with 12, 15, 9 and 20 mm margins, stands for
                // what a print dialog may leave. The printed pages must still equal the saved
                // ones.
                printer.setFullPage(false);
                printer.setPageMargins(QMarginsF(12, 15, 9, 20), QPageLayout::Millimeter);
            }
            ASSERT_TRUE(platform::PrintSheet(c.sheet, printer));
        }
        EXPECT_EQ(PageCount(printed), static_cast<int>(c.sheet.pages.size()));
        EXPECT_EQ(PageCount(printed), PageCount(saved));
        EXPECT_EQ(PageSize(printed), PageSize(saved));
        // The text with its layout, page by page, must be the same in both files.
        EXPECT_EQ(PageTexts(printed), PageTexts(saved));
    }
}

} // namespace
