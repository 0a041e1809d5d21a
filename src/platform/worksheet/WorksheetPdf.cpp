// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "platform/worksheet/WorksheetPdf.h"

#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSaveFile>

namespace tallix::platform {

namespace {

using worksheet::TextStyle;

// The face both the measure and the painting use: a TrueType face, which the PDF writer embeds as
// text; the sans-serif CJK face stands in when it is missing.
QFont SheetFont(TextStyle style)
{
    // The families are listed in order of preference; the font falls back along the list.
    QFont font;
    font.setFamilies({QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("Noto Sans CJK SC")});
    // Without hinting or kerning, glyph advances scale in proportion to the pixel size. That lets
    // SheetTextMeasure measure at kMeasureSize and scale the result to the painted size.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    // Only Title is bold. SheetTextMeasure picks its bold metrics by the same rule, so measured
    // and painted widths agree.
    font.setBold(style == TextStyle::Title);
    return font;
}

// Widths are measured at a large pixel size and scaled, so they do not depend on the size asked.
constexpr qreal kMeasureSize = 200.0;

QString ToQString(std::u16string_view text)
{
    // The text is already UTF-16, so its units are taken as they are; the length is cast to Qt's
    // size type.
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// kInk is used for plain text, rules and fixed digits, kAnswerInk for answers, kBoxInk for
// input-box outlines, and kQuietInk for Small text.
const QColor kInk(0, 0, 0);
const QColor kAnswerInk(0xB0, 0x10, 0x10);
const QColor kBoxInk(0x80, 0x80, 0x80);
const QColor kQuietInk(0x50, 0x50, 0x50);

// Turns a laid-out page into painter calls by multiplying every millimetre value by m_scale. It
// caches fonts by size and style for as long as one PaintSheet call lasts.
class SheetPainter
{
public:
    SheetPainter(QPainter& painter, qreal unitsPerMm) : m_painter(painter), m_scale(unitsPerMm) {}

    // Rules are painted first, then boards, then texts, so later items are drawn over earlier
    // ones.
    void Page(const worksheet::SheetPage& page)
    {
        for (const worksheet::Rule& rule : page.rules) {
            // A flat cap ends the rule exactly at its endpoints instead of extending it by half
            // its width.
            m_painter.setPen(QPen(kInk, rule.width * m_scale, Qt::SolidLine, Qt::FlatCap));
            m_painter.drawLine(Point(rule.x1, rule.y1), Point(rule.x2, rule.y2));
        }
        for (const worksheet::BoardPlacement& board : page.boards)
            Board(board);
        for (const worksheet::TextRun& run : page.texts)
            Text(run.x, run.top, run.size, ToQString(run.text), run.style);
    }

private:
    // At 1200 dpi, m_scale is about 47.24, so 10 mm becomes about 472.4 device units.
    QPointF Point(double x, double y) const { return QPointF(x * m_scale, y * m_scale); }

    const QFont& FontOf(double size, TextStyle style)
    {
        // The key joins the size and the style's enum value, for example size 4.5 as "4.5/"
        // followed by the style number.
        const QString key =
            QString::number(size) + QLatin1Char('/') + QString::number(static_cast<int>(style));
        auto found = m_fonts.find(key);
        if (found == m_fonts.end()) {
            QFont font = SheetFont(style);
            // The pixel size is rounded and kept at least 1. For example, 3 mm at a scale of 47.24
            // gives 142 px.
            font.setPixelSize(std::max(1, qRound(size * m_scale)));
            found = m_fonts.insert(key, font);
        }
        // The reference points into m_fonts and may be invalidated by the next insert, so each
        // caller uses it before calling FontOf again.
        return *found;
    }

    // `top` is the top of the line box; the text sits on the line box's baseline.
    void Text(double x, double top, double size, const QString& text, TextStyle style)
    {
        const QFont& font = FontOf(size, style);
        m_painter.setFont(font);
        m_painter.setPen(style == TextStyle::Answer ? kAnswerInk
                                                    : (style == TextStyle::Small ? kQuietInk : kInk));
        // The metrics are taken for the painter's device, so ascent and descent are in the same
        // units as the pixel-sized font.
        const QFontMetricsF metrics(font, m_painter.device());
        const qreal box = worksheet::LineBox(size) * m_scale;
        // The glyph band is centred in the line box. With box 100, ascent 70 and descent 10, the
        // baseline is 80 below top, which leaves 10 above the ascent and 10 below the descent.
        const qreal baseline = top * m_scale + (box + metrics.ascent() - metrics.descent()) / 2;
        m_painter.drawText(QPointF(x * m_scale, baseline), text);
    }

    void Board(const worksheet::BoardPlacement& board)
    {
        // c is the square's side in millimetres. Cells are placed by their offset from the board's
        // first row and column: column 7 with firstColumn 5 and c of 8 lies 16 mm right of
        // board.left.
        const double c = board.cell;
        auto cellLeft = [&](int column) { return board.left + (column - board.firstColumn) * c; };
        auto cellTop = [&](int row) { return board.top + (row - board.firstRow) * c; };
        for (const vertical::BoardCell& cell : board.cells) {
            const double x = cellLeft(cell.column);
            const double y = cellTop(cell.row);
            switch (cell.kind) {
            case vertical::CellKind::Line:
                // A Line cell's rule runs across the middle of the square; a BracketLine's runs
                // 3/40 of a square below its top, where the bracket curve starts.
                Line(x, y + c * 20 / 40, x + c, 0.3);
                break;
            case vertical::CellKind::BracketLine:
                Line(x, y + c * 3 / 40, x + c, 0.3);
                break;
            case vertical::CellKind::Fixed:
                // A '/' in a fixed cell draws the bracket from the cell's right edge instead of a
                // glyph.
                if (cell.ch == u'/')
                    Bracket(x + c, y + c * 3 / 40, c);
                else
                    Digit(x, y, c, Shown(cell.ch), TextStyle::Plain);
                break;
            case vertical::CellKind::Input: {
                // For c of 8 mm, the inset is 0.2 mm on each side and the corner radius is 1 mm.
                const double inset = c / 40;
                m_painter.setPen(QPen(kBoxInk, 0.2 * m_scale));
                m_painter.setBrush(Qt::NoBrush);
                m_painter.drawRoundedRect(
                    QRectF(Point(x + inset, y + inset), Point(x + c - inset, y + c - inset)),
                    c * 5 / 40 * m_scale, c * 5 / 40 * m_scale);
                // Input digits are painted only on a filled board; otherwise only the empty boxes
                // appear.
                if (board.filled)
                    Digit(x, y, c, QString(QChar(cell.ch)), TextStyle::Answer);
                break;
            }
            }
        }
    }

    static QString Shown(char16_t ch)
    {
        // '*' and '-' are shown as the multiplication and minus signs; every other character is
        // drawn unchanged.
        if (ch == u'*')
            return QString(QChar(u'×'));
        if (ch == u'-')
            return QString(QChar(0x2212));
        return QString(QChar(ch));
    }

    void Line(double x1, double y, double x2, double width)
    {
        m_painter.setPen(QPen(kInk, width * m_scale, Qt::SolidLine, Qt::FlatCap));
        m_painter.drawLine(Point(x1, y), Point(x2, y));
    }

    // The long-division bracket: a curve from the end of the bracket's rule down the dividend's
    // row, bowing to the right as the pen draws it.
    void Bracket(double x, double top, double cell)
    {
        QPainterPath path(Point(x, top));
        // The control point lies right of the start, which bows the curve outward; the curve ends
        // slightly left of the start, 0.92 of a square lower.
        path.quadTo(Point(x + cell * 0.28, top + cell * 0.45), Point(x - cell * 0.06, top + cell * 0.92));
        m_painter.setPen(QPen(kInk, 0.3 * m_scale, Qt::SolidLine, Qt::RoundCap));
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawPath(path);
    }

    // A digit or sign centred in its square.
    void Digit(double x, double y, double cell, const QString& text, TextStyle style)
    {
        // The glyph size is 62% of the square, so an 8 mm square uses about 4.96 mm text.
        const double size = cell * 0.62;
        const QFont& font = FontOf(size, style);
        m_painter.setFont(font);
        m_painter.setPen(style == TextStyle::Answer ? kAnswerInk : kInk);
        const QFontMetricsF metrics(font, m_painter.device());
        const qreal width = metrics.horizontalAdvance(text);
        // Vertical centring uses the same ascent and descent midpoint as Text; horizontal centring
        // subtracts half the text's advance.
        const qreal baseline = (y + cell / 2) * m_scale + (metrics.ascent() - metrics.descent()) / 2;
        m_painter.drawText(QPointF((x + cell / 2) * m_scale - width / 2, baseline), text);
    }

    QPainter& m_painter;
    qreal m_scale;
    QHash<QString, QFont> m_fonts;
};

} // namespace

worksheet::TextMeasure SheetTextMeasure()
{
    struct Measures
    {
        // Both metrics are built once at kMeasureSize. Plain serves every style except Title,
        // which is the only bold one.
        QFontMetricsF plain{SizedFont(TextStyle::Plain)};
        QFontMetricsF bold{SizedFont(TextStyle::Title)};

        static QFont SizedFont(TextStyle style)
        {
            QFont font = SheetFont(style);
            font.setPixelSize(static_cast<int>(kMeasureSize));
            return font;
        }
    };
    // The shared pointer keeps the metrics alive inside every copy of the returned function.
    auto measures = std::make_shared<Measures>();
    return [measures](std::u16string_view text, double size, TextStyle style) {
        const QFontMetricsF& metrics = style == TextStyle::Title ? measures->bold : measures->plain;
        // Scaling is linear. An advance of 1000 at size 200 becomes 25 for a size of 5, in the
        // size's own unit, millimetres.
        return metrics.horizontalAdvance(ToQString(text)) * size / kMeasureSize;
    };
}

bool PaintSheet(const worksheet::Sheet& sheet, QPagedPaintDevice& device)
{
    QPainter painter;
    // If the device refuses a painter, nothing is painted and false is returned.
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    // Converts logical DPI to device units per millimetre; 1200 dpi gives about 47.24.
    const qreal unitsPerMm = device.logicalDpiX() / 25.4;
    SheetPainter sheetPainter(painter, unitsPerMm);
    for (std::size_t i = 0; i < sheet.pages.size(); ++i) {
        // The device already starts on a first page, so newPage is called only between pages; a
        // refusal ends with false.
        if (i > 0 && !device.newPage())
            return false;
        sheetPainter.Page(sheet.pages[i]);
    }
    // The result of end() becomes the overall result.
    return painter.end();
}

bool WriteSheetPdf(const worksheet::Sheet& sheet, const QString& path, const QString& title, QString* error)
{
    // A device, a FIFO or a folder in the file's place would be replaced by the rename.
    const QFileInfo target(path);
    // The check happens before QSaveFile runs, so a non-file in the target's place is never
    // replaced.
    if (target.exists() && !target.isFile()) {
        if (error != nullptr)
            *error = QStringLiteral("not a regular file");
        return false;
    }
    // QSaveFile writes to a temporary file beside the target; only commit() renames it over the
    // path.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error != nullptr)
            *error = file.errorString();
        return false;
    }
    {
        // The inner scope ends the writer's lifetime before commit(), so nothing writes to the
        // file after the rename.
        QPdfWriter writer(&file);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        // At 1200 dpi, PaintSheet's scale is about 47.24 units per millimetre.
        writer.setResolution(1200);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Tallix"));
        if (!PaintSheet(sheet, writer)) {
            // Cancelling writing discards the temporary file, so a failed drawing leaves the old
            // target untouched.
            file.cancelWriting();
            if (error != nullptr)
                *error = QStringLiteral("the PDF could not be drawn");
            return false;
        }
    }
    // A failed rename or flush is reported with the file's own error text.
    if (!file.commit()) {
        if (error != nullptr)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace tallix::platform
