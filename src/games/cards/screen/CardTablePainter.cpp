// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "games/cards/screen/CardTablePainter.h"

#include "platform/DisplayScale.h"
#include "platform/Fonts.h"
#include "platform/Pictures.h"
#include "platform/TextAreas.h"
#include "platform/Texts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>

#include <cstring>

using namespace tallix::platform;

namespace tallix::cards {

namespace {

// Paints the card table from a CardTable's state into a canvas QImage, taking every position from
// CardTableLayout and every card face, back and highlight from a CardDeck. Paint is the full
// redraw: it lays down the background, PaintCards adds the stamp, deck, hand, row, palette,
// highlight and captions, PaintLists adds the problem list and answers, and Paint ends with the
// statistics and the hint. The deal prompt, the continue prompt, a single card and the drag
// picture are separate calls that draw over a canvas already painted, so they must come after
// Paint to stay in sight. The cached background is loaded again whenever the canvas factor watch
// reports a move.
const QColor kBlack = CardTablePainter::kLabelInk;
const QColor kRed = CardTablePainter::kTargetInk;
const QColor kDarkRed = CardTablePainter::kValueInk;
const QColor kBrownRed = CardTablePainter::kHintInk;
const QColor kPromptRed = CardTablePainter::kPromptInk;
// Fills the canvas when the background picture is missing.
const QColor kMissingBackground(0x2E, 0x7D, 0x4F);
const QColor kAnswersFrame(0xB5, 0xCD, 0xBC);
// Measured by DealPromptBounds and drawn by PaintDealPrompt, so both work from the same string in
// the same font.
const QString kDealPrompt = QStringLiteral("点击发牌");

// One line per statistic; Paint divides the statistics area's height by this count.
constexpr int kStatisticsLines = 5;

// The statistics' lines, without the empty lines between them.
QStringList StatisticsLines(const QString& text)
{
    // Skipping empty parts drops both the blank lines and a trailing newline, so entry n is the
    // n-th label or value.
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Drawn texts break their lines at "\r\n".
QString Lines(std::u16string_view text)
{
    QString out = ToQString(text);
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return out;
}

} // namespace

// Every picture is loaded once here; only the background is loaded again later, by Paint.
CardTablePainter::CardTablePainter()
    : m_background(LoadCanvasPicture(Picture::CardTableBackground)),
      m_dragBase(LoadResourcePicture(Picture::CardDragBitmap)),
      m_bigRight(LoadResourcePicture(Picture::BigRightStamp)),
      m_bigWrong(LoadResourcePicture(Picture::BigWrongStamp)),
      m_smallRight(LoadResourcePicture(Picture::SmallRightMark)),
      m_smallWrong(LoadResourcePicture(Picture::SmallWrongMark)),
      m_hintFont(MakeFont(QStringLiteral("宋体"), 10)),
      m_listFont(MakeFont(QStringLiteral("Times New Roman"), 12)),
      m_smallFont(MakeFont(QStringLiteral("黑体"), 16)), m_captionFont(MakeFont(QStringLiteral("黑体"), 30))
{
    // Without the drag bitmap the base becomes a white RGB32 image of the size CardDeck::Init()
    // returns, so DragPicture still has a card-sized surface.
    if (m_dragBase.isNull()) {
        m_dragBase = QImage(CardDeck::Init(), QImage::Format_RGB32);
        m_dragBase.fill(Qt::white);
    }
}

void CardTablePainter::Paint(QImage& canvas, const CardTable& table, const CardTableLayout& layout,
                             int hoverSlot, const QString& hintText)
{
    // After the canvas factor changes, the cached background has the wrong resolution, so it is
    // loaded again before use.
    if (m_factor.Moved())
        m_background = LoadCanvasPicture(Picture::CardTableBackground);
    // Same size and format: the background's bytes are copied straight into the canvas's own
    // buffer.
    if (!m_background.isNull() && canvas.size() == m_background.size() &&
        canvas.format() == m_background.format()) {
        std::memcpy(canvas.bits(), m_background.constBits(), static_cast<std::size_t>(canvas.sizeInBytes()));
    } else if (!m_background.isNull()) {
        // Otherwise the canvas is replaced by a copy and takes on the background's size and
        // format.
        canvas = m_background.copy();
    } else {
        // No background: an existing canvas at the current factor is reused, otherwise a new 981 x
        // 699 one is made; either way it is filled with the plain green.
        if (canvas.isNull() || canvas.devicePixelRatio() != CanvasFactor())
            canvas = NewScaledImage(QSize(981, 699), QImage::Format_RGB32);
        canvas.fill(kMissingBackground);
    }

    QPainter painter(&canvas);
    painter.setPen(kBlack);
    painter.setBackgroundMode(Qt::TransparentMode);
    // The cards go down first, then the lists; the statistics and the hint are drawn over them.
    PaintCards(painter, table, layout, hoverSlot);
    PaintLists(painter, table);

    // The statistics: five labels with their values beside them, one line each. The blank lines
    // between them become an even pitch that keeps all five inside the area.
    const QRect statistics = CardTableLayout::StatisticsArea();
    const QStringList labels = StatisticsLines(Lines(StatisticsLabelsText()));
    // The clock's lines come before those of score, right, wrong and moves, so values[0] is the
    // time.
    const QStringList values = StatisticsLines(
        Lines(StatisticsClockText(table.Seconds())) +
        Lines(StatisticsValuesText(table.Score(), table.Right(), table.Wrong(), table.Moves())));
    // Example: an area 150 high gives a pitch of 30, with lines at top + 0, 30, 60, 90 and 120;
    // any remainder of the division stays empty below the last line.
    const int pitch = statistics.height() / kStatisticsLines;
    for (int line = 0; line < kStatisticsLines; ++line) {
        const QRect slot(statistics.left(), statistics.top() + line * pitch, statistics.width(), pitch);
        constexpr int kFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
        painter.setPen(kBlack);
        // Labels are drawn in black and values in dark red in the same line rectangle; when a list
        // has fewer than five entries, the remaining lines get no text from it.
        if (line < labels.size())
            DrawTextIn(painter, slot, kFlags, labels[line]);
        painter.setPen(kDarkRed);
        if (line < values.size())
            DrawTextIn(painter, slot, kFlags, values[line]);
    }

    // The hint.
    painter.setFont(m_hintFont);
    painter.setPen(kBrownRed);
    // A hint that holds line breaks is laid out from the top of the hint area, one line per
    // segment; a hint without them is centred on a single line.
    if (hintText.contains(QStringLiteral("\r\n"))) {
        QString lines = hintText;
        lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        DrawTextIn(painter, CardTableLayout::HintArea(), Qt::AlignHCenter | Qt::AlignTop, lines);
    } else {
        DrawTextIn(painter, CardTableLayout::HintArea(), Qt::AlignCenter | Qt::TextSingleLine, hintText);
    }
}

void CardTablePainter::PaintCards(QPainter& painter, const CardTable& table, const CardTableLayout& layout,
                                  int hoverSlot)
{
    // A negative CurrentProblem means none is current; then no stamp is drawn and the answers stay
    // empty.
    const int current = table.CurrentProblem();
    // Status 1 is a problem answered right and -1 one answered wrong, the same codes that pick the
    // small marks in PaintLists; a missing picture skips its stamp.
    const CardProblem* problem = current >= 0 ? &table.Problem(current) : nullptr;

    // The big stamp of an answered problem.
    if (problem && problem->status == 1 && !m_bigRight.isNull())
        DrawPicture(painter, CardTableLayout::BigRightStampRect(), m_bigRight);
    else if (problem && problem->status == -1 && !m_bigWrong.isNull())
        DrawPicture(painter, CardTableLayout::BigWrongStampRect(), m_bigWrong);

    // The deck: one back for every four cards left.
    const int backs = table.CardsLeft() / 4;
    // Integer division: 17 cards left give 4 backs, and fewer than 4 give none; back j is placed
    // by DeckBackAt(j), with 1 the lowest.
    for (int j = 1; j <= backs; ++j) {
        const QPoint at = CardTableLayout::DeckBackAt(j);
        m_cards.Draw(painter, at.x(), at.y(), CardDeck::Back, 1);
    }

    // The hand.
    for (int i = 0; i < kHandSlotCount; ++i) {
        const QRect r = layout.HandSlotRect(i);
        // Each hand place shows the empty slot first; a token is drawn over it only when
        // IsCardToken accepts it.
        m_cards.Draw(painter, r.left(), r.top(), CardDeck::EmptySlot, 0);
        const int token = table.TokenAt(i);
        if (IsCardToken(token))
            m_cards.Draw(painter, r.left(), r.top(), token, 0);
    }

    // The row.
    for (int k = 0; k < kRowSlotCount; ++k) {
        const QRect r = layout.RowSlotRect(k);
        m_cards.Draw(painter, r.left(), r.top(), CardDeck::EmptySlot, 0);
        // Row places are the table's slots from kFirstRowSlot on; any token is drawn, with the
        // last Draw argument 1 for operators and 0 for cards, as in DragPicture.
        const int token = table.TokenAt(kFirstRowSlot + k);
        if (token != kNoToken)
            m_cards.Draw(painter, r.left(), r.top(), token, IsOperatorToken(token) ? 1 : 0);
    }

    // "=" and the target.
    const QRect equals = layout.RowSlotRect(CardTableLayout::kEqualsCard);
    const QRect target = layout.RowSlotRect(CardTableLayout::kTargetCard);
    // Both places are plain cards whose text comes from the caption font in red; the target's text
    // is its number.
    m_cards.Draw(painter, equals.left(), equals.top(), CardDeck::Plain, 1);
    m_cards.Draw(painter, target.left(), target.top(), CardDeck::Plain, 1);
    painter.setFont(m_captionFont);
    painter.setPen(kRed);
    DrawTextIn(painter, equals, Qt::AlignCenter | Qt::TextSingleLine, QStringLiteral("="));
    DrawTextIn(painter, target, Qt::AlignCenter | Qt::TextSingleLine, QString::number(table.Target()));

    // The operator palette.
    for (int l = 0; l < kPaletteSlotCount; ++l) {
        const QRect r = layout.PaletteSlotRect(l);
        // Palette place l always shows operator token kPlusToken + l, drawn without reading the
        // table.
        m_cards.Draw(painter, r.left(), r.top(), kPlusToken + l, 1);
    }

    // The empty slot under the dragged token; an operator never lands in the hand.
    if (hoverSlot != kNoSlot && (!IsHandSlot(hoverSlot) || IsCardToken(table.DraggedToken()))) {
        // Drawn after hand, row and palette so that it lies over the empty slot, and before the
        // captions.
        const QRect r = layout.SlotRect(hoverSlot);
        m_cards.Draw(painter, r.left(), r.top(), CardDeck::Highlight, 1);
    }

    // Captions under the row, "=" and the result.
    painter.setPen(kBlack);
    painter.setFont(m_captionFont);
    for (int k = 0; k < kRowSlotCount; ++k) {
        // Only filled row places get a caption, the token's own caption passed through
        // ShownExpression.
        const int token = table.TokenAt(kFirstRowSlot + k);
        if (token != kNoToken)
            DrawTextIn(painter, layout.CaptionRect(k), Qt::AlignCenter | Qt::TextSingleLine,
                       ShownExpression(TokenCaption(token)));
    }
    // The "=" caption is always written; the result goes through PaintCaption, which can set a
    // fraction over two lines.
    DrawTextIn(painter, layout.CaptionRect(CardTableLayout::kEqualsCard),
               Qt::AlignCenter | Qt::TextSingleLine, QStringLiteral("="));
    PaintCaption(painter, layout.CaptionRect(CardTableLayout::kTargetCard),
                 ShownExpression(table.ResultText()));
}

void CardTablePainter::PaintLists(QPainter& painter, const CardTable& table) const
{
    const int current = table.CurrentProblem();
    const CardProblem* problem = current >= 0 ? &table.Problem(current) : nullptr;

    // The frame around the current problem's line.
    painter.setFont(m_listFont);
    // Antialiasing stays on for the frame, the list text and the answers' panel, and is switched
    // off before the answers are written.
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Drawn with the black pen that PaintCards left and no brush, so only the outline shows; the
    // half-pixel inset keeps the line inside the row's rectangle.
    if (current >= 0)
        painter.drawRoundedRect(
            QRectF(CardTableLayout::ProblemRowRect(current)).adjusted(0.5, 0.5, -0.5, -0.5), 2.5, 2.5);

    // The problem list with its marks.
    for (int i = 0; i <= table.LastDealt(); ++i) {
        const CardProblem& listed = table.Problem(i);
        DrawTextIn(painter, CardTableLayout::ProblemRowRect(i), Qt::AlignCenter | Qt::TextSingleLine,
                   ToQString(ProblemListText(listed.values)));
        // Status 0, an unanswered problem, gets an empty QImage and is skipped like a missing
        // picture.
        const QImage& mark = listed.status == 1    ? m_smallRight
                             : listed.status == -1 ? m_smallWrong
                                                   : QImage();
        if (listed.status != 0 && !mark.isNull())
            DrawPicture(painter, QRect(CardTableLayout::ProblemMarkAt(i), PictureSize(mark)), mark);
    }

    // The answers.
    const QRect answers = CardTableLayout::AnswersArea();
    // A soft frame: the panel around it already sets the list apart.
    painter.save();
    painter.setPen(QPen(kAnswersFrame, 1));
    // White at alpha kAnswersPanelAlpha inside a one-pixel light green frame; save and restore
    // give the text its earlier pen and brush back.
    painter.setBrush(QColor(255, 255, 255, kAnswersPanelAlpha));
    painter.drawRoundedRect(QRectF(answers).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    painter.restore();
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (problem) {
        for (std::size_t j = 0; j < problem->answers.size(); ++j) {
            const QRect line = CardTableLayout::AnswerLineRect(static_cast<int>(j));
            const QString answer = ShownExpression(problem->answers[j]);
            // The widest answers (two-digit cards in two pairs of brackets) are set a little
            // narrower rather than run out of the answers' frame.
            const qreal width = QFontMetricsF(m_listFont).horizontalAdvance(answer);
            QFont font = m_listFont;
            if (width > line.width() - 1)
                font.setStretch(static_cast<int>(100.0 * (line.width() - 2) / width));
            // Each answer may set a narrowed font, so the list font is set back after the loop.
            painter.setFont(font);
            DrawTextIn(painter, line, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, answer);
        }
        painter.setFont(m_listFont);
        // With no answers, the no-solution text is centred over the whole answers area.
        if (problem->answerCount == 0)
            DrawTextIn(painter, answers, Qt::AlignCenter | Qt::TextSingleLine, ToQString(kNoSolutionText));
    }
}

void CardTablePainter::PaintCaption(QPainter& painter, const QRect& caption, const QString& text) const
{
    // Texts of three or more characters take the smaller font: "12" stays large, "1/3" shrinks.
    painter.setFont(text.size() >= 3 ? m_smallFont : m_captionFont);
    const qsizetype bar = text.indexOf(u'/');
    if (bar < 0) {
        DrawTextIn(painter, caption, Qt::AlignCenter | Qt::TextSingleLine, text);
        return;
    }
    // A fraction: numerator over denominator with a bar between them.
    const int half = caption.height() / 2;
    // Example: a caption 40 high gives halves of 20; the numerator sits on the bottom of the upper
    // half, the denominator at the top of the lower, and the one-pixel bar at top + 19 in the
    // pen's colour.
    const QRect upper(caption.left(), caption.top(), caption.width(), half);
    const QRect lower(caption.left(), caption.top() + half, caption.width(), caption.height() - half);
    DrawTextIn(painter, upper, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextSingleLine, text.left(bar));
    DrawTextIn(painter, lower, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, text.mid(bar + 1));
    const int y = caption.top() + (caption.height() - 2) / 2;
    painter.fillRect(QRect(caption.left(), y, caption.width(), 1), painter.pen().color());
}

QRect CardTablePainter::DealPromptBounds(const CardTableLayout& layout) const
{
    const QRect place = layout.DealPromptRect();
    // The tight bounding rectangle is measured from the baseline origin, its top negative above
    // the baseline.
    const QRect text = QFontMetrics(m_smallFont).tightBoundingRect(kDealPrompt);
    // Centred over the deck, its baseline as low as the glyphs allow inside the prompt's place.
    const int baseline = place.bottom() - 3 - text.bottom();
    return text.translated(place.center().x() - text.center().x(), baseline);
}

void CardTablePainter::PaintDealPrompt(QImage& canvas, const CardTableLayout& layout) const
{
    // Text alone, with nothing behind it: whatever lies around the letters, a stamp included,
    // stays in sight.
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(m_smallFont);
    painter.setPen(kPromptRed);
    const QRect bounds = DealPromptBounds(layout);
    const QRect text = QFontMetrics(m_smallFont).tightBoundingRect(kDealPrompt);
    // Subtracting the glyph box's offset turns the bounds' top-left back into the baseline origin
    // that drawText expects, so the letters fill exactly the rectangle DealPromptBounds returns.
    painter.drawText(bounds.topLeft() - text.topLeft(), kDealPrompt);
}

void CardTablePainter::PaintContinuePrompt(QImage& canvas) const
{
    // Drawn over the canvas as it stands; the screen shows the prompt's rectangle with every
    // repaint during the celebration.
    QPainter painter(&canvas);
    painter.setFont(m_smallFont);
    painter.setPen(kPromptRed);
    DrawTextIn(painter, CardTableLayout::ContinuePromptRect(), Qt::AlignCenter | Qt::TextSingleLine,
               QStringLiteral("单击鼠标继续"));
}

void CardTablePainter::PaintCard(QImage& canvas, int card, const QPoint& at)
{
    QPainter painter(&canvas);
    // Nothing is cleared first, so cards drawn earlier this way stay beneath it.
    m_cards.Draw(painter, at.x(), at.y(), card, 0);
}

QImage CardTablePainter::DragPicture(int token)
{
    // At the canvas factor, so that the picture riding on the pointer is as sharp as the table.
    QImage surface = NewScaledImage(PictureSize(m_dragBase), QImage::Format_RGB32);
    QPainter painter(&surface);
    DrawPicture(painter, QRect(QPoint(0, 0), PictureSize(m_dragBase)), m_dragBase);
    m_cards.Draw(painter, 0, 0, token, IsOperatorToken(token) ? 1 : 0);
    // The painter is ended before the surface is returned, so all drawing on it is finished.
    painter.end();
    return surface;
}

} // namespace tallix::cards
