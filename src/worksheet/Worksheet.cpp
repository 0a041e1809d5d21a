// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "worksheet/Worksheet.h"

#include "worksheet/ExerciseLines.h"

#include <algorithm>
#include <climits>
#include <string>

namespace tallix::worksheet {

namespace {

// Ems in millimetres, passed as TextRun::size. A line is LineBox(size) high, so one exercise line
// is 4.2 × 1.45 = 6.09 mm.
constexpr double kTitleSize = 6.5;
constexpr double kFieldSize = 4.0;
constexpr double kExerciseSize = 4.2;
constexpr double kFooterSize = 3.0;
constexpr double kSeedSize = 2.4;
// The default frame's content is 210 − 25 − 20 = 165 mm wide, so each column is (165 − 8) / 2 =
// 78.5 mm.
constexpr double kColumnGap = 8.0;
// Room below a mixed exercise for the pupil's working.
constexpr double kWorkingRoom = 9.0;
// Used in the key instead of kWorkingRoom, since the key leaves no room for working.
constexpr double kKeyRowGap = 2.5;
// Boards never grow beyond this cell, nor spread apart by more than this.
constexpr double kLargestCell = 6.5;
constexpr double kLargestBoardGap = 22.0;
constexpr double kSmallestBoardGap = 5.0;

// The digits and a minus sign from to_string are ASCII, so widening byte by byte gives the same
// characters.
std::u16string Number(int n)
{
    const std::string digits = std::to_string(n);
    return std::u16string(digits.begin(), digits.end());
}

std::u16string LabelText(int n)
{
    return Number(n) + u".";
}

// The writer appends pages and runs to one Sheet. NewPage can move the earlier pages inside the
// vector, so callers keep only the pointer they just got back.
class PageWriter
{
public:
    PageWriter(Sheet& sheet, const TextMeasure& measure) : m_sheet(sheet), m_measure(measure) {}

    SheetPage& NewPage(bool key)
    {
        m_sheet.pages.emplace_back();
        m_sheet.pages.back().key = key;
        return m_sheet.pages.back();
    }

    void Text(SheetPage& page, double x, double top, double size, std::u16string text,
              TextStyle style = TextStyle::Plain)
    {
        page.texts.push_back({x, top, size, std::move(text), style});
    }

    double Width(std::u16string_view text, double size, TextStyle style = TextStyle::Plain) const
    {
        return m_measure(text, size, style);
    }

    // The title and, on the sheet, the pupil's fields; returns where the exercises may start.
    double Header(SheetPage& page, const std::u16string& title, bool key)
    {
        const PageFrame& f = m_sheet.frame;
        // The key's title is the sheet's title with a suffix, and it gets no pupil fields.
        const std::u16string shown = key ? title + u"（答案）" : title;
        // A title too long for the line is set smaller, in the same line box.
        const double fullWidth = Width(shown, kTitleSize, TextStyle::Title);
        // Width is taken to scale with size. A title 200 mm wide in a 165 mm line is set at 6.5 ×
        // 165 / 200 ≈ 5.36.
        const double size =
            fullWidth > f.ContentWidth() ? kTitleSize * f.ContentWidth() / fullWidth : kTitleSize;
        Text(page, f.ContentLeft() + (f.ContentWidth() - Width(shown, size, TextStyle::Title)) / 2,
             f.ContentTop() + (LineBox(kTitleSize) - LineBox(size)) / 2, size, shown, TextStyle::Title);
        double y = f.ContentTop() + LineBox(kTitleSize) + 2.5;
        if (!key) {
            static const std::u16string_view kFields[] = {u"姓名", u"班级", u"日期", u"用时", u"得分"};
            // The five fields share the width equally: 165 / 5 = 33 mm each. Each rule runs from 1
            // mm after its label to 3 mm before the next field.
            const double share = f.ContentWidth() / std::size(kFields);
            for (std::size_t i = 0; i < std::size(kFields); ++i) {
                const double x = f.ContentLeft() + i * share;
                const double labelEnd = x + Width(kFields[i], kFieldSize) + 1.0;
                Text(page, x, y, kFieldSize, std::u16string(kFields[i]));
                const double lineY = y + LineBox(kFieldSize) - 0.6;
                page.rules.push_back({labelEnd, lineY, x + share - 3.0, lineY, 0.25});
            }
            y += LineBox(kFieldSize) + 2.0;
        }
        page.rules.push_back({f.ContentLeft(), y, f.ContentRight(), y, 0.35});
        // Returns via HeaderHeight rather than y, so LayOutVerticalPart can know the header's
        // height without drawing one. Exercises start 5 mm below the rule.
        return f.ContentTop() + HeaderHeight(key);
    }

    double HeaderHeight(bool key) const
    {
        return LineBox(kTitleSize) + 2.5 + (key ? 0.0 : LineBox(kFieldSize) + 2.0) + 5.0;
    }

    double BodyTop() const { return m_sheet.frame.ContentTop(); }
    // Pages after the first have no header and start at the content top. Every body stops above
    // the footer's line box with 4 mm to spare.
    double BodyBottom() const { return m_sheet.frame.ContentBottom() - LineBox(kFooterSize) - 4.0; }

    // "第 n 页 / 共 N 页" and the seed, once the page count is known.
    void Footers(std::uint32_t seed)
    {
        // Sheet and key pages are numbered in one sequence, so this must run after both parts have
        // added their pages.
        const PageFrame& f = m_sheet.frame;
        const double top = f.ContentBottom() - LineBox(kFooterSize);
        const int count = static_cast<int>(m_sheet.pages.size());
        for (int i = 0; i < count; ++i) {
            SheetPage& page = m_sheet.pages[static_cast<std::size_t>(i)];
            const std::u16string text = u"第 " + Number(i + 1) + u" 页 / 共 " + Number(count) + u" 页";
            Text(page, f.ContentLeft() + (f.ContentWidth() - Width(text, kFooterSize, TextStyle::Small)) / 2,
                 top, kFooterSize, text, TextStyle::Small);
            const std::u16string fullSeed = u"种子 " + SeedDigits(seed);
            Text(page, f.ContentRight() - Width(fullSeed, kSeedSize, TextStyle::Small),
                 top + (LineBox(kFooterSize) - LineBox(kSeedSize)) / 2, kSeedSize, fullSeed,
                 TextStyle::Small);
        }
    }

    const PageFrame& Frame() const { return m_sheet.frame; }

private:
    // The same widening as Number, but it keeps the full unsigned 32-bit range.
    static std::u16string SeedDigits(std::uint32_t seed)
    {
        const std::string digits = std::to_string(seed);
        return std::u16string(digits.begin(), digits.end());
    }

    Sheet& m_sheet;
    const TextMeasure& m_measure;
};

// The left and right column origins, and a label area wide enough for "100." plus 1.5 mm.
struct Columns
{
    double width = 0.0;
    double x[2] = {0.0, 0.0};
    double labelWidth = 0.0;
};

Columns TwoColumns(const PageFrame& frame, const PageWriter& writer)
{
    Columns columns;
    columns.width = (frame.ContentWidth() - kColumnGap) / 2;
    columns.x[0] = frame.ContentLeft();
    columns.x[1] = frame.ContentLeft() + columns.width + kColumnGap;
    columns.labelWidth = writer.Width(u"100.", kExerciseSize) + 1.5;
    return columns;
}

// The numbered label, right-aligned in its room at the column's left.
void PlaceLabel(PageWriter& writer, SheetPage& page, const Columns& columns, double x, double top, int number)
{
    const std::u16string label = LabelText(number);
    // Labels end 1.5 mm before the label area's edge, so their right sides line up whatever the
    // number of digits.
    writer.Text(page, x + columns.labelWidth - 1.5 - writer.Width(label, kExerciseSize), top, kExerciseSize,
                label);
}

// Draws lines [from, to) of one exercise from (x, top); returns the bottom of the last one.
double PlaceLines(PageWriter& writer, SheetPage& page, const std::vector<ExerciseLine>& lines,
                  std::size_t from, std::size_t to, double x, double indent, double top)
{
    double y = top;
    for (std::size_t i = from; i < to; ++i) {
        // Lines after the first are indented, which matches the narrower LineWidths.rest the
        // caller wrapped them with.
        const double lineX = x + (i == 0 ? 0.0 : indent);
        for (const LineSegment& segment : lines[i]) {
            if (segment.blank) {
                // The blank's rule sits 0.8 mm above the line box's bottom; a key answer is
                // centred across the rule's width.
                const double lineY = y + LineBox(kExerciseSize) - 0.8;
                page.rules.push_back(
                    {lineX + segment.x, lineY, lineX + segment.x + segment.width, lineY, 0.25});
                if (!segment.text.empty()) {
                    const double width = writer.Width(segment.text, kExerciseSize, TextStyle::Answer);
                    writer.Text(page, lineX + segment.x + (segment.width - width) / 2, y, kExerciseSize,
                                segment.text, TextStyle::Answer);
                }
            } else {
                writer.Text(page, lineX + segment.x, y, kExerciseSize, segment.text);
            }
        }
        y += LineBox(kExerciseSize);
    }
    return y;
}

double PlaceLines(PageWriter& writer, SheetPage& page, const std::vector<ExerciseLine>& lines, double x,
                  double indent, double top)
{
    return PlaceLines(writer, page, lines, 0, lines.size(), x, indent, top);
}

void LayOutMixedPart(PageWriter& writer, const SheetRequest& request,
                     const std::vector<SheetExercise>& exercises, bool key, const TextMeasure& measure)
{
    const PageFrame& frame = writer.Frame();
    const Columns columns = TwoColumns(frame, writer);
    const double indent = kExerciseSize;
    // Both widths are the text area right of the label, and continuation lines lose the indent as
    // well.
    const LineWidths widths{columns.width - columns.labelWidth, columns.width - columns.labelWidth - indent};
    SheetPage* page = &writer.NewPage(key);
    double y = writer.Header(*page, request.title, key);
    // Exercises go in pairs in reading order, left then right, and a row is as tall as the longer
    // of the two.
    for (std::size_t first = 0; first < exercises.size(); first += 2) {
        std::vector<ExerciseLine> lines[2];
        std::size_t lineCount = 0;
        for (std::size_t c = 0; c < 2 && first + c < exercises.size(); ++c) {
            const SheetExercise& exercise = exercises[first + c];
            lines[c] = WrapExercise(exercise.text, exercise.answer, key, widths, kExerciseSize, measure);
            lineCount = std::max(lineCount, lines[c].size());
        }
        const double textHeight = lineCount * LineBox(kExerciseSize);
        // A new page is started only if the current one already holds exercises. An oversized row
        // that is first on a page therefore stays put and is split below.
        if (y + textHeight > writer.BodyBottom() && !page->exercises.empty()) {
            page = &writer.NewPage(key);
            y = writer.BodyTop();
        }
        // Only a row taller than a whole page goes on over the page break, line by line.
        for (std::size_t from = 0;;) {
            // Room is counted in whole lines; the 1e-9 keeps an exact fit from being truncated one
            // line short. At least one line is placed on each page, so the loop always progresses.
            const auto room =
                static_cast<std::size_t>((writer.BodyBottom() - y) / LineBox(kExerciseSize) + 1e-9);
            const std::size_t to = std::min(lineCount, from + std::max<std::size_t>(room, 1));
            for (std::size_t c = 0; c < 2 && first + c < exercises.size(); ++c) {
                // The shorter exercise of the pair stops being drawn once its lines are used up.
                if (from >= lines[c].size())
                    continue;
                const int number = static_cast<int>(first + c) + 1;
                if (from == 0)
                    PlaceLabel(writer, *page, columns, columns.x[c], y, number);
                const double bottom = PlaceLines(writer, *page, lines[c], from, std::min(to, lines[c].size()),
                                                 columns.x[c] + columns.labelWidth, indent, y);
                // Each piece of a split exercise gets its own box with the same number, one per
                // page.
                page->exercises.push_back({number, columns.x[c], y, columns.x[c] + columns.width, bottom});
            }
            if (to == lineCount) {
                // Advances by the lines just placed plus the gap below the row.
                y += (to - from) * LineBox(kExerciseSize) + (key ? kKeyRowGap : kWorkingRoom);
                break;
            }
            page = &writer.NewPage(key);
            y = writer.BodyTop();
            from = to;
        }
    }
}

// The board's cells in grid coordinates, with the bounding box that surrounds them. Columns and
// rows stay 0 when Build reports a problem or gives no cells.
struct BoardSlot
{
    vertical::VerticalBoard board;
    int firstColumn = 0;
    int firstRow = 0;
    int columns = 0;
    int rows = 0;
};

BoardSlot BuildSlot(const SheetExercise& exercise)
{
    BoardSlot slot;
    // On a layout problem the slot keeps zero rows and columns, so it adds no board height.
    if (slot.board.Build(exercise.text, vertical::EmptyBoardString()) != vertical::LayoutProblem::None)
        return slot;
    // The sentinels never reach the slot: an empty board returns before they are used.
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (const vertical::BoardCell& cell : slot.board.Cells()) {
        left = std::min(left, cell.column);
        right = std::max(right, cell.column);
        top = std::min(top, cell.row);
        bottom = std::max(bottom, cell.row);
    }
    if (slot.board.Cells().empty())
        return slot;
    slot.firstColumn = left;
    slot.firstRow = top;
    slot.columns = right - left + 1;
    slot.rows = bottom - top + 1;
    return slot;
}

void LayOutVerticalPart(PageWriter& writer, const SheetRequest& request,
                        const std::vector<SheetExercise>& exercises, const std::vector<BoardSlot>& slots,
                        bool key, const TextMeasure& measure)
{
    const PageFrame& frame = writer.Frame();
    const Columns columns = TwoColumns(frame, writer);
    const double indent = kExerciseSize;
    const LineWidths widths{columns.width - columns.labelWidth, columns.width - columns.labelWidth - indent};
    const double boardGapAbove = 2.0;

    // One cell size for the whole sheet: the widest and tallest boards fit a column and a first page.
    int maxColumns = 1, maxRows = 1;
    for (const BoardSlot& slot : slots) {
        maxColumns = std::max(maxColumns, slot.columns);
        maxRows = std::max(maxRows, slot.rows);
    }
    std::vector<std::vector<ExerciseLine>> lines;
    std::size_t mostLines = 1;
    for (const SheetExercise& exercise : exercises) {
        lines.push_back(WrapExercise(exercise.text, exercise.answer, key, widths, kExerciseSize, measure));
        mostLines = std::max(mostLines, lines.back().size());
    }
    const double firstBodyHeight = writer.BodyBottom() - writer.BodyTop() - writer.HeaderHeight(key);
    // The cell is the smallest of three limits: 6.5 mm, the board room across a column over the
    // widest board, and the first page's height left after the longest text. A 70 mm board room
    // and a 12-column board give 5.83 mm.
    const double cell =
        std::min({kLargestCell, (columns.width - columns.labelWidth) / maxColumns,
                  (firstBodyHeight - mostLines * LineBox(kExerciseSize) - boardGapAbove) / maxRows});

    auto slotHeight = [&](std::size_t i) {
        // A slot is its wrapped text, a 2 mm gap, then its board's rows.
        return lines[i].size() * LineBox(kExerciseSize) + boardGapAbove + slots[i].rows * cell;
    };

    // Rows of two, filled page by page; each page's spare height is shared out between its rows.
    SheetPage* page = &writer.NewPage(key);
    double top = writer.Header(*page, request.title, key);
    std::size_t first = 0;
    while (first < exercises.size()) {
        const double room = writer.BodyBottom() - top;
        std::vector<double> rowHeights;
        double used = 0.0;
        std::size_t next = first;
        while (next < exercises.size()) {
            double height = slotHeight(next);
            if (next + 1 < exercises.size())
                height = std::max(height, slotHeight(next + 1));
            // Rows are packed greedily with the smallest gap between them. A row is always taken
            // when it is the first on its page.
            const double needed = used + height + (rowHeights.empty() ? 0.0 : kSmallestBoardGap);
            if (needed > room && !rowHeights.empty())
                break;
            used = needed;
            rowHeights.push_back(height);
            next += 2;
        }
        // Spare adds back the minimal gaps already counted, giving the total free height, which is
        // shared out as one gap after each row. With room 240 and two 100 mm rows: used = 205,
        // spare = 40, gap = 20. The gap is clamped to 5–22 mm, so an overfull page still gets 5
        // mm.
        const double spare = room - used + kSmallestBoardGap * (rowHeights.size() - 1);
        const double gap = std::clamp(spare / rowHeights.size(), kSmallestBoardGap, kLargestBoardGap);
        double y = top;
        for (std::size_t r = 0; r < rowHeights.size(); ++r) {
            for (std::size_t c = 0; c < 2 && first + 2 * r + c < exercises.size(); ++c) {
                const std::size_t i = first + 2 * r + c;
                const int number = static_cast<int>(i) + 1;
                const double x = columns.x[c] + columns.labelWidth;
                PlaceLabel(writer, *page, columns, columns.x[c], y, number);
                const double textBottom = PlaceLines(writer, *page, lines[i], x, indent, y);
                const BoardSlot& slot = slots[i];
                BoardPlacement placement;
                placement.left = x;
                placement.top = textBottom + boardGapAbove;
                placement.cell = cell;
                placement.firstColumn = slot.firstColumn;
                placement.firstRow = slot.firstRow;
                placement.columns = slot.columns;
                placement.rows = slot.rows;
                // The placement gets the slot's cells; `filled` tells the drawing layer to write
                // the expected digits in the key.
                placement.cells = slot.board.Cells();
                placement.filled = key;
                page->exercises.push_back({number, columns.x[c], y, columns.x[c] + columns.width,
                                           placement.top + placement.Height()});
                // A board with no cells is not drawn; its exercise shows the text alone.
                if (!placement.cells.empty())
                    page->boards.push_back(std::move(placement));
            }
            y += rowHeights[r] + gap;
        }
        first = next;
        // A new page is added only while exercises remain, so there is never an empty last page.
        if (first < exercises.size()) {
            page = &writer.NewPage(key);
            top = writer.BodyTop();
        }
    }
}

} // namespace

Sheet LayOutMixedSheet(const SheetRequest& request, const std::vector<SheetExercise>& exercises,
                       const TextMeasure& measure)
{
    Sheet sheet;
    PageWriter writer(sheet, measure);
    // Key pages are appended to the same sheet after the exercise pages and begin with their own
    // header.
    LayOutMixedPart(writer, request, exercises, false, measure);
    if (request.key)
        LayOutMixedPart(writer, request, exercises, true, measure);
    // Runs last so that every footer's page count includes the key pages.
    writer.Footers(request.seed);
    return sheet;
}

Sheet LayOutVerticalSheet(const SheetRequest& request, const std::vector<SheetExercise>& exercises,
                          const TextMeasure& measure)
{
    std::vector<BoardSlot> slots;
    slots.reserve(exercises.size());
    // Slots are built once and shared by the sheet and the key, so both use the same boards and
    // cell size.
    for (const SheetExercise& exercise : exercises)
        slots.push_back(BuildSlot(exercise));
    Sheet sheet;
    PageWriter writer(sheet, measure);
    LayOutVerticalPart(writer, request, exercises, slots, false, measure);
    if (request.key)
        LayOutVerticalPart(writer, request, exercises, slots, true, measure);
    writer.Footers(request.seed);
    return sheet;
}

} // namespace tallix::worksheet
