#include "drills/mixed/screen/MixedExerciseLayout.h"

namespace tallix::mixed {

namespace {

bool IsNumberCharacter(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.');
}

struct TextSize
{
    int points;
    int cellWidth;
    int cellHeight;
};
constexpr TextSize kSizes[3] = {{22, 15, 32}, {16, 12, 25}, {13, 10, 20}};

} // namespace

QRect MixedExerciseLayout::CellOf(int index) const
{
    for (const MixedExerciseLine& line : lines) {
        if (index >= line.first && index < line.first + line.length)
            return QRect(line.left + (index - line.first) * cellWidth, line.top, cellWidth, cellHeight);
    }
    return QRect();
}

MixedExerciseLayout LayoutMixedExercise(const QString& exercise, int maxDigits)
{
    MixedExerciseLayout layout;
    QString t = exercise;
    t.replace(QChar(0x00D7), QLatin1Char('*'));
    t.replace(QChar(0x00F7), QLatin1Char('/'));
    layout.blankLength = maxDigits + 2;
    t.replace(QLatin1Char('?'), QString(layout.blankLength, QLatin1Char('_')));
    layout.text = t;
    layout.blankIndex = static_cast<int>(t.indexOf(QLatin1Char('_')));

    const int n = static_cast<int>(t.size());
    layout.sizeIndex = n < 380 ? 0 : (n < 660 ? 1 : 2);
    const TextSize& size = kSizes[layout.sizeIndex];
    layout.points = size.points;
    layout.cellWidth = size.cellWidth;
    layout.cellHeight = size.cellHeight;
    layout.perLine = kExerciseWidth / size.cellWidth;
    const int J = layout.perLine;
    // Integer division truncates toward zero, so a text taller than the area starts above it.
    int lineIndex = (kExerciseHeight / size.cellHeight - n / J) / 2;

    int start = 0;
    while (start < n) {
        const int rest = n - start;
        int P = rest;
        if (rest > J) {
            P = J;
            auto at = [&](int k) { return t[start + k]; };
            if (IsNumberCharacter(at(P - 1)) && IsNumberCharacter(at(P))) {
                while (P > 0 && IsNumberCharacter(at(P - 1)))
                    --P;
            }
            if (P > 0 && P < rest && at(P - 1) == QLatin1Char('_') && at(P) == QLatin1Char('_')) {
                while (P > 0 && at(P - 1) == QLatin1Char('_'))
                    --P;
            }
            // Only a run longer than a whole line could push the cut to the line's start; such a
            // run is cut at the line's end rather than never.
            if (P == 0)
                P = J;
        }
        MixedExerciseLine line;
        line.first = start;
        line.length = P;
        line.left = kExerciseLeft + size.cellWidth * ((J - P) / 2);
        line.top = kExerciseTop + size.cellHeight * lineIndex;
        layout.lines.push_back(line);
        start += P;
        ++lineIndex;
    }

    if (layout.blankIndex >= 0) {
        layout.blankCell = layout.CellOf(layout.blankIndex);
        layout.blankArea = QRect(layout.blankCell.left(), layout.blankCell.top(),
                                 layout.blankLength * size.cellWidth, size.cellHeight);
    }
    return layout;
}

} // namespace tallix::mixed
