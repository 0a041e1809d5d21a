#include "games/cards/screen/CardTableScreen.h"

#include "platform/Cursors.h"
#include "platform/Fonts.h"
#include "platform/MessageBox.h"
#include "platform/PauseHelper.h"
#include "platform/Pictures.h"
#include "platform/SkinButton.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <cstring>

using namespace tallix::platform;
using namespace tallix::shell;

namespace tallix::cards {

namespace {

// Rectangles given as left, top, right, bottom with right and bottom outside, as the layout
// table writes them.
QRect Area(int left, int top, int right, int bottom)
{
    return QRect(left, top, right - left, bottom - top);
}

const QRect kStatisticsArea = Area(5, 105, 235, 295);
const QRect kCardArea = Area(245, 5, 665, 285);
const QRect kProblemListArea = Area(675, 5, 975, 285);
const QRect kRowArea = Area(5, 295, 975, 515);
const QRect kHintArea = Area(5, 525, 235, 645);
const QRect kAnswersArea = Area(800, 15, 970, 275);
const QPoint kBigRightStampAt(345, 25);
const QPoint kBigWrongStampAt(465, 25);
constexpr int kDeckLeft = 575;
constexpr int kDeckTop = 155;
constexpr int kEqualsCard = 11;
constexpr int kTargetCard = 12;

const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);
const QColor kDarkRed(230, 0, 0);
const QColor kBrownRed(120, 0, 0);
const QColor kPromptRed(220, 0, 0);
const QColor kMissingBackground(0x2E, 0x7D, 0x4F);

// The bouncing card of the celebration keeps its place and speed from one game (and one opening
// of the screen) to the next, so every celebration starts where the last one stopped.
struct Bounce
{
    int x = 0;
    int y = 0;
    int dx = 8;
    int dy = 12;
};
Bounce g_bounce;

QString Text(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// Drawn texts break their lines at "\r\n".
QString Lines(std::u16string_view text)
{
    QString out = Text(text);
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return out;
}

const char16_t* const kHintTexts[8] = {
    u"\r\n积分规则\r\n\r\n答对一道题加100分\r\n答错一道题扣100分\r\n移动一次牌，扣1分",
    u"\r\n用鼠标左键拖动纸牌到下面的区域，\r\n组成一个算式。\r\n\r\n单击鼠标右键可以快速移动。",
    u"显示本题所有的正确答案。",
    u"\r\n算式的计算结果要等于最右侧的数字，\r\n本题即算答对。\r\n\r\n单击鼠标右键取消这张牌。",
    u"点击切换到不同的题目。",
    u"\r\n用鼠标左键拖动纸牌到上面的区域，\r\n组成一个算式。\r\n\r\n单击鼠标右键可以快速移动。",
    u"点击此处发4张牌，产生1道题目。",
    u"左侧算式计算结果要和此数字相等才行",
};
const char16_t* const kNoHintText = u"\r\n在空白区域双击鼠标右键，\r\n\r\n可以把纸牌还原到初始位置。";

QString HintTextFor(int id)
{
    return Text(id >= 0 && id < 8 ? kHintTexts[id] : kNoHintText);
}

// The skinned buttons: id, place in dialog units, normal, pressed, hover, disabled, mask.
struct ButtonLayout
{
    int id;
    QRect units;
    shell::ButtonSkin skin;
};
const ButtonLayout kButtonLayouts[4] = {
    {CardTableScreen::kBackId, QRect(41, 406, 77, 21), shell::kCardBackSkin},
    {CardTableScreen::kNewGameId, QRect(290, 406, 77, 21),
     shell::Skin(Picture::CardNewGameButton, Picture::ScreenButtonMask)},
    {CardTableScreen::kClaimId, QRect(519, 406, 77, 21),
     shell::Skin(Picture::NoSolutionButton, Picture::ScreenButtonMask)},
    {CardTableScreen::kDemonstrateId, QRect(519, 361, 77, 21),
     shell::Skin(Picture::HintButton, Picture::ScreenButtonMask)},
};

constexpr int kBackgroundPicture = 1060;
constexpr int kDragPicture = 1056;
constexpr int kBigRightStamp = 1175;
constexpr int kSmallRightMark = 1176;
constexpr int kBigWrongStamp = 1177;
constexpr int kSmallWrongMark = 1178;

} // namespace

const shell::ScreenInfo CardTableScreen::kScreenInfo{.mode = shell::kModeCardGame,
                                                     .screenClass = "CardTableScreen",
                                                     .enterFrom = shell::Side::Right,
                                                     .inEasing = shell::kEasingA,
                                                     .leaveToward = shell::Side::Right,
                                                     .outEasing = shell::kEasingA,
                                                     .timerStoppedOnBack = 1,
                                                     .backButton = 1060,
                                                     .backButtonUnits = QRect(41, 406, 77, 21),
                                                     .backSkin = shell::kCardBackSkin,
                                                     .background = Picture::CardTableBackground,
                                                     .title = u"巧算24点"};

CardTableScreen::CardTableScreen(shell::ScreenHost& host)
    : ModeScreen(host, kScreenInfo), m_table(host.Random(), this)
{
    setMouseTracking(true);
}

CardTableScreen::~CardTableScreen()
{
    // The table must not call back into a half-destroyed screen.
    m_table.SetListener(nullptr);
}

// ---------------------------------------------------------------- opening

void CardTableScreen::Initialise()
{
    Random().SeedWithTime();

    for (int i = 0; i < 4; ++i) {
        const ButtonLayout& layout = kButtonLayouts[i];
        m_buttons[i] = AddSkinButton(layout.id, layout.units, layout.skin);
        m_buttons[i]->setCursor(LoadCursor(kCursorPointingHand));
    }
    connect(Button(kBackId), &SkinButton::clicked, this, &ModeScreen::BackToMenu);
    connect(Button(kNewGameId), &SkinButton::clicked, this, &CardTableScreen::OnNewGame);
    connect(Button(kClaimId), &SkinButton::clicked, this, &CardTableScreen::OnClaimNoSolution);
    connect(Button(kDemonstrateId), &SkinButton::clicked, this, &CardTableScreen::OnDemonstrate);

    m_bigRight = LoadResourcePicture(kBigRightStamp);
    m_bigWrong = LoadResourcePicture(kBigWrongStamp);
    m_smallRight = LoadResourcePicture(kSmallRightMark);
    m_smallWrong = LoadResourcePicture(kSmallWrongMark);

    m_background = LoadResourcePicture(kBackgroundPicture);
    if (!m_background.isNull() && m_background.format() != QImage::Format_RGB32)
        m_background = m_background.convertToFormat(QImage::Format_RGB32);
    m_cardSize = CardDeck::Init();
    QImage dragBase = LoadResourcePicture(kDragPicture);
    if (dragBase.isNull()) {
        dragBase = QImage(m_cardSize, QImage::Format_RGB32);
        dragBase.fill(Qt::white);
    }
    m_dragBase = dragBase;
    m_dragSurfaces = {dragBase.copy(), dragBase.copy()};

    m_fontA = MakeFont(QStringLiteral("宋体"), 10);
    m_fontB = MakeFont(QStringLiteral("Times New Roman"), 12);
    m_fontC = MakeFont(QStringLiteral("黑体"), 16);
    m_fontD = MakeFont(QStringLiteral("黑体"), 30);

    m_dragPicture = new QLabel(this);
    m_dragPicture->setObjectName(QStringLiteral("control1064"));
    m_dragPicture->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_dragPicture->setGeometry(QRect(HandSlotRect(0).topLeft(), m_cardSize));
    m_dragPicture->hide();

    m_hintText = HintTextFor(-1);
    m_table.NewCardGame(false);
    ResetScreenState();
    Repaint(kRedrawProblem);
    StartScreenTimer(kClockTimer, 1000);
}

void CardTableScreen::FirstAction()
{
    // A press of the screen's own on the statistics panel, through the ordinary handler; on a
    // freshly opened table it selects and picks up nothing.
    OnLeftButtonDown(QPoint(110, 110));
}

void CardTableScreen::ResetScreenState()
{
    m_hoverSlot = kNoSlot;
    m_lastHoverSlot = kNoSlot;
    m_hintId = -1;
    m_hintText = HintTextFor(-1);
    if (m_dragPicture)
        m_dragPicture->hide();
}

SkinButton* CardTableScreen::Button(int id) const
{
    for (SkinButton* button : m_buttons)
        if (button && button->Id() == id)
            return button;
    return nullptr;
}

// ---------------------------------------------------------------- geometry

QRect CardTableScreen::HandSlotRect(int i) const
{
    return QRect(250 + i * (m_cardSize.width() + 5), 155, m_cardSize.width(), m_cardSize.height());
}

QRect CardTableScreen::RowSlotRect(int k) const
{
    return QRect(22 + k * (m_cardSize.width() + 1), 310, m_cardSize.width(), m_cardSize.height());
}

QRect CardTableScreen::PaletteSlotRect(int l) const
{
    return QRect(252 + l * (m_cardSize.width() + 1), 537, m_cardSize.width(), m_cardSize.height());
}

QRect CardTableScreen::SlotRect(int slot) const
{
    if (IsHandSlot(slot))
        return HandSlotRect(slot);
    if (IsRowSlot(slot))
        return RowSlotRect(slot - kFirstRowSlot);
    if (IsPaletteSlot(slot))
        return PaletteSlotRect(slot - kFirstPaletteSlot);
    return {};
}

QRect CardTableScreen::ProblemRowRect(int i) const
{
    return Area(705, 15 + 20 * i, 800, 35 + 20 * i);
}

QRect CardTableScreen::DeckTopRect() const
{
    const int k = m_table.CardsLeft() / 4;
    return QRect(kDeckLeft + k, kDeckTop + k, m_cardSize.width(), m_cardSize.height());
}

int CardTableScreen::SlotAt(const QPoint& point) const
{
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (SlotRect(slot).contains(point))
            return slot;
    return kNoSlot;
}

// ---------------------------------------------------------------- repaint

void CardTableScreen::Repaint(std::u16string_view mask)
{
    DrawCanvas();
    Invalidate(MaskRegion(mask));
}

void CardTableScreen::Invalidate(const QRegion& region)
{
    m_lastInvalidated = region;
    m_invalidated += region;
    if (!region.isEmpty())
        repaint(region);
}

QRegion CardTableScreen::MaskRegion(std::u16string_view mask) const
{
    QRegion region;
    const QRect areas[5] = {kStatisticsArea, kCardArea, kProblemListArea, kRowArea, kHintArea};
    for (std::size_t i = 0; i < 5 && i < mask.size(); ++i)
        if (mask[i] == u'1')
            region += areas[i];
    if (mask.size() < 6)
        return region;

    const char16_t selector = mask[5];
    if (selector >= u'1' && selector <= u'4') {
        const int i = selector - u'1';
        region += HandSlotRect(i);
        if (i > 0)
            region += HandSlotRect(i - 1);
        if (i < kHandSlotCount - 1)
            region += HandSlotRect(i + 1);
    } else if (selector >= u'5' && selector <= u'?') {
        const int k = selector - u'5';
        const QRect slot = RowSlotRect(k);
        region += slot;
        if (k > 0)
            region += RowSlotRect(k - 1);
        if (k < kRowSlotCount - 1)
            region += RowSlotRect(k + 1);
        // The caption under the slot changes with it.
        region += QRect(QPoint(slot.left(), slot.top() + 120), QPoint(slot.right(), slot.bottom() + 80));
    }
    return region;
}

void CardTableScreen::DrawCaption(QPainter& painter, const QRect& caption, const QString& text)
{
    painter.setFont(text.size() >= 3 ? m_fontC : m_fontD);
    const qsizetype bar = text.indexOf(u'/');
    if (bar < 0) {
        painter.drawText(caption, Qt::AlignCenter | Qt::TextSingleLine, text);
        return;
    }
    // A fraction: numerator over denominator with a bar between them.
    const int half = caption.height() / 2;
    const QRect upper(caption.left(), caption.top(), caption.width(), half);
    const QRect lower(caption.left(), caption.top() + half, caption.width(), caption.height() - half);
    painter.drawText(upper, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextSingleLine, text.left(bar));
    painter.drawText(lower, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, text.mid(bar + 1));
    const int y = caption.top() + (caption.height() - 2) / 2;
    painter.fillRect(QRect(caption.left(), y, caption.width(), 1), painter.pen().color());
}

void CardTableScreen::DrawCanvas()
{
    QImage& canvas = Canvas();
    if (!m_background.isNull() && canvas.size() == m_background.size() &&
        canvas.format() == m_background.format()) {
        std::memcpy(canvas.bits(), m_background.constBits(), static_cast<std::size_t>(canvas.sizeInBytes()));
    } else {
        LoadCanvas(m_background, kMissingBackground);
    }

    QPainter painter(&canvas);
    painter.setPen(kBlack);
    painter.setBackgroundMode(Qt::TransparentMode);
    const int current = m_table.CurrentProblem();
    const CardProblem* problem = current >= 0 ? &m_table.Problem(current) : nullptr;

    // 1. The big stamp of an answered problem.
    if (problem && problem->status == 1 && !m_bigRight.isNull())
        DrawPicture(painter, QRect(kBigRightStampAt, m_bigRight.size()), m_bigRight);
    else if (problem && problem->status == -1 && !m_bigWrong.isNull())
        DrawPicture(painter, QRect(kBigWrongStampAt, m_bigWrong.size()), m_bigWrong);

    // 2. The deck: one back for every four cards left.
    const int backs = m_table.CardsLeft() / 4;
    for (int j = 1; j <= backs; ++j)
        m_cards.Draw(painter, kDeckLeft + j, kDeckTop + j, CardDeck::Back, 1);

    // 3. The hand.
    for (int i = 0; i < kHandSlotCount; ++i) {
        const QRect r = HandSlotRect(i);
        m_cards.Draw(painter, r.left(), r.top(), CardDeck::EmptySlot, 0);
        const int token = m_table.TokenAt(i);
        if (IsCardToken(token))
            m_cards.Draw(painter, r.left(), r.top(), token, 0);
    }

    // 4. The row.
    for (int k = 0; k < kRowSlotCount; ++k) {
        const QRect r = RowSlotRect(k);
        m_cards.Draw(painter, r.left(), r.top(), CardDeck::EmptySlot, 0);
        const int token = m_table.TokenAt(kFirstRowSlot + k);
        if (token != kNoToken)
            m_cards.Draw(painter, r.left(), r.top(), token, IsOperatorToken(token) ? 1 : 0);
    }

    // 5. "=" and the target.
    const QRect equals = RowSlotRect(kEqualsCard);
    const QRect target = RowSlotRect(kTargetCard);
    m_cards.Draw(painter, equals.left(), equals.top(), CardDeck::Plain, 1);
    m_cards.Draw(painter, target.left(), target.top(), CardDeck::Plain, 1);
    painter.setFont(m_fontD);
    painter.setPen(kRed);
    painter.drawText(equals, Qt::AlignCenter | Qt::TextSingleLine, QStringLiteral("="));
    painter.drawText(target, Qt::AlignCenter | Qt::TextSingleLine, QString::number(m_table.Target()));

    // 6. The operator palette.
    for (int l = 0; l < kPaletteSlotCount; ++l) {
        const QRect r = PaletteSlotRect(l);
        m_cards.Draw(painter, r.left(), r.top(), kPlusToken + l, 1);
    }

    // 7. The empty slot under the dragged token.
    if (m_hoverSlot != kNoSlot && (!IsHandSlot(m_hoverSlot) || IsCardToken(m_table.DraggedToken()))) {
        const QRect r = SlotRect(m_hoverSlot);
        m_cards.Draw(painter, r.left(), r.top(), CardDeck::Highlight, 1);
    }

    // 8. Captions under the row, "=" and the result.
    painter.setPen(kBlack);
    painter.setFont(m_fontD);
    for (int k = 0; k < kRowSlotCount; ++k) {
        const int token = m_table.TokenAt(kFirstRowSlot + k);
        if (token != kNoToken)
            painter.drawText(RowSlotRect(k).translated(0, 100), Qt::AlignCenter | Qt::TextSingleLine,
                             Text(TokenCaption(token)));
    }
    painter.drawText(equals.translated(0, 100), Qt::AlignCenter | Qt::TextSingleLine, QStringLiteral("="));
    DrawCaption(painter, target.translated(0, 100), Text(m_table.ResultText()));

    // 9. The frame around the current problem's line.
    painter.setFont(m_fontB);
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (current >= 0)
        painter.drawRoundedRect(QRectF(ProblemRowRect(current)).adjusted(0.5, 0.5, -0.5, -0.5), 2.5, 2.5);

    // 10. The problem list with its marks.
    for (int i = 0; i <= m_table.LastDealt(); ++i) {
        const CardProblem& listed = m_table.Problem(i);
        painter.drawText(ProblemRowRect(i), Qt::AlignCenter | Qt::TextSingleLine,
                         Text(ProblemListText(listed.values)));
        const QImage& mark = listed.status == 1    ? m_smallRight
                             : listed.status == -1 ? m_smallWrong
                                                   : QImage();
        if (listed.status != 0 && !mark.isNull())
            DrawPicture(painter, QRect(QPoint(683, 15 + 20 * i), mark.size()), mark);
    }

    // 11. The answers.
    painter.drawRoundedRect(QRectF(kAnswersArea).adjusted(0.5, 0.5, -0.5, -0.5), 2.5, 2.5);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (problem) {
        for (std::size_t j = 0; j < problem->answers.size(); ++j) {
            const int top = 15 + 20 * static_cast<int>(j);
            painter.drawText(Area(800, top, 965, top + 20),
                             Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                             Text(problem->answers[j]));
        }
        if (problem->answerCount == 0)
            painter.drawText(kAnswersArea, Qt::AlignCenter | Qt::TextSingleLine, Text(kNoSolutionText));
    }

    // 12. The statistics.
    painter.drawText(kStatisticsArea, Qt::AlignLeft | Qt::AlignTop, Lines(StatisticsLabelsText()));
    painter.setPen(kDarkRed);
    painter.drawText(
        kStatisticsArea, Qt::AlignLeft | Qt::AlignTop,
        Lines(StatisticsClockText(m_table.Seconds())) +
            Lines(StatisticsValuesText(m_table.Score(), m_table.Right(), m_table.Wrong(), m_table.Moves())));

    // 13. The hint.
    painter.setFont(m_fontA);
    painter.setPen(kBrownRed);
    if (m_hintText.contains(QStringLiteral("\r\n"))) {
        QString lines = m_hintText;
        lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        painter.drawText(kHintArea, Qt::AlignHCenter | Qt::AlignTop, lines);
    } else {
        painter.drawText(kHintArea, Qt::AlignCenter | Qt::TextSingleLine, m_hintText);
    }
}

// ---------------------------------------------------------------- mouse

void CardTableScreen::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    UpdateCursorAndHint(point);
    if (event->button() == Qt::LeftButton)
        OnLeftButtonDown(point);
    else if (event->button() == Qt::RightButton)
        OnRightButtonDown(point);
    UpdateCursorAndHint(point);
}

void CardTableScreen::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    UpdateCursorAndHint(point);
    OnMouseMove(point);
}

void CardTableScreen::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    UpdateCursorAndHint(point);
    if (event->button() == Qt::LeftButton)
        OnLeftButtonUp(point);
    UpdateCursorAndHint(point);
}

void CardTableScreen::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a right double click restores instead of moving again; a quick second
    // left press is an ordinary press.
    if (event->button() == Qt::RightButton) {
        const QPoint point = event->position().toPoint();
        UpdateCursorAndHint(point);
        OnRightButtonDoubleClick(point);
        return;
    }
    mousePressEvent(event);
}

void CardTableScreen::OnLeftButtonDown(const QPoint& point)
{
    if (m_celebration != 0)
        EndCelebration();

    if (!m_table.IsDragging()) {
        for (int i = 0; i <= m_table.LastDealt(); ++i) {
            if (i != m_table.CurrentProblem() && ProblemRowRect(i).contains(point)) {
                m_table.SelectProblem(i);
                Repaint(kRedrawProblem);
                break;
            }
        }
    }

    if (!m_table.IsCurrentOpen() || m_table.IsDragging())
        return;
    int source = kNoSlot;
    for (int slot = 0; slot < kSlotCount && source == kNoSlot; ++slot) {
        const bool holds = IsPaletteSlot(slot) || m_table.TokenAt(slot) != kNoToken;
        if (holds && SlotRect(slot).contains(point))
            source = slot;
    }
    if (source == kNoSlot || !m_table.PickUp(source))
        return;

    // The token rides on a card-sized picture that follows the mouse.
    const int token = m_table.DraggedToken();
    QImage& surface = m_dragSurfaces[m_dragSurfaceIndex];
    surface = m_dragBase.copy();
    {
        QPainter painter(&surface);
        m_cards.Draw(painter, 0, 0, token, IsOperatorToken(token) ? 1 : 0);
    }
    m_dragPicture->setPixmap(QPixmap::fromImage(surface));
    m_dragSurfaceIndex = 1 - m_dragSurfaceIndex;
    const QRect slot = SlotRect(source);
    m_dragPicture->setGeometry(QRect(slot.topLeft() + QPoint(2, 2), slot.size()));
    m_dragPicture->show();
    m_dragPicture->raise();
    m_lastMouse = point;
}

void CardTableScreen::OnMouseMove(const QPoint& point)
{
    if (!m_table.IsDragging()) {
        if (m_celebration > 2)
            EndCelebration();
        return;
    }
    m_dragPicture->move(m_dragPicture->pos() + (point - m_lastMouse));
    m_lastMouse = point;

    int over = kNoSlot;
    for (int i = 0; i < kHandSlotCount && over == kNoSlot; ++i)
        if (m_table.TokenAt(i) == kNoToken && HandSlotRect(i).contains(point))
            over = i;
    for (int k = 0; k < kRowSlotCount && over == kNoSlot; ++k)
        if (m_table.TokenAt(kFirstRowSlot + k) == kNoToken && RowSlotRect(k).contains(point))
            over = kFirstRowSlot + k;

    if (over != kNoSlot) {
        if (over != m_lastHoverSlot) {
            const int left = m_lastHoverSlot;
            m_hoverSlot = over;
            m_lastHoverSlot = over;
            DrawCanvas();
            // A quick pointer can jump between slots that are not neighbours: the slot it left
            // loses its highlight on the window too.
            QRegion region = MaskRegion(HoverRedrawMask(over));
            if (left != kNoSlot)
                region += MaskRegion(HoverRedrawMask(left));
            Invalidate(region);
        }
    } else if (m_hoverSlot != kNoSlot) {
        const int left = m_hoverSlot;
        m_hoverSlot = kNoSlot;
        m_lastHoverSlot = kNoSlot;
        Repaint(HoverRedrawMask(left));
    }
}

void CardTableScreen::OnLeftButtonUp(const QPoint& point)
{
    if (m_table.IsDragging()) {
        m_table.DropAt(SlotAt(point));
        m_hoverSlot = kNoSlot;
        m_lastHoverSlot = kNoSlot;
        m_dragPicture->hide();
        Repaint(kRedrawMove);
    }
    if (m_table.CanDeal() && DeckTopRect().contains(point) && m_table.DealProblem())
        Repaint(kRedrawProblem);
}

void CardTableScreen::OnRightButtonDown(const QPoint& point)
{
    if (m_celebration != 0)
        EndCelebration();
    if (m_table.QuickMove(SlotAt(point)))
        Repaint(kRedrawMove);
}

void CardTableScreen::OnRightButtonDoubleClick(const QPoint& point)
{
    if (!m_table.IsCurrentOpen())
        return;
    const int slot = SlotAt(point);
    if (IsHandSlot(slot) || IsPaletteSlot(slot))
        return;
    if (m_table.RestoreProblem())
        Repaint(kRedrawMove);
}

void CardTableScreen::EndDragOnNothing()
{
    if (!m_table.IsDragging())
        return;
    m_table.DropAt(kNoSlot);
    m_hoverSlot = kNoSlot;
    m_lastHoverSlot = kNoSlot;
    m_dragPicture->hide();
    Repaint(kRedrawMove);
}

// ---------------------------------------------------------------- cursor and hints

int CardTableScreen::HintIdAt(const QPoint& point) const
{
    // Later areas win over earlier ones.
    int id = -1;
    if (kStatisticsArea.contains(point))
        id = 0;
    for (int i = 0; i < kHandSlotCount; ++i)
        if (m_table.TokenAt(i) != kNoToken && HandSlotRect(i).contains(point))
            id = 1;
    if (kAnswersArea.contains(point))
        id = 2;
    for (int k = 0; k < kRowSlotCount; ++k)
        if (m_table.TokenAt(kFirstRowSlot + k) != kNoToken && RowSlotRect(k).contains(point))
            id = 3;
    for (int l = 0; l < kPaletteSlotCount; ++l)
        if (PaletteSlotRect(l).contains(point))
            id = 5;
    for (int i = 0; i <= m_table.LastDealt(); ++i)
        if (ProblemRowRect(i).contains(point))
            id = 4;
    if (RowSlotRect(kTargetCard).contains(point))
        id = 7;
    if (m_table.CanDeal() && DeckTopRect().contains(point))
        id = 6;
    return id;
}

void CardTableScreen::SetHint(int id)
{
    if (id == m_hintId)
        return;
    m_hintId = id;
    m_hintText = HintTextFor(id);
    Repaint(kRedrawHint);
}

void CardTableScreen::UpdateCursorAndHint(const QPoint& point)
{
    if (m_celebration > 0) {
        unsetCursor();
        return;
    }
    for (SkinButton* button : m_buttons) {
        if (!button || !button->isVisible())
            continue;
        const QPoint local = point - button->pos();
        const bool inside =
            button->mask().isEmpty() ? button->rect().contains(local) : button->mask().contains(local);
        if (inside) {
            EndDragOnNothing();
            setCursor(LoadCursor(kCursorPointingHand));
            return;
        }
    }
    if (m_table.IsDragging()) {
        setCursor(LoadCursor(kCursorClosedHand));
        return;
    }
    const int id = HintIdAt(point);
    SetHint(id);
    if (id == 4 || id == 6)
        setCursor(LoadCursor(kCursorPointingHand));
    else if ((id == 1 || id == 3 || id == 5) && m_table.IsCurrentOpen())
        setCursor(LoadCursor(kCursorOpenHand));
    else
        unsetCursor();
}

// ---------------------------------------------------------------- buttons

void CardTableScreen::OnNewGame()
{
    if (!m_table.NewCardGame(true))
        return;
    ResetScreenState();
    Repaint(kRedrawProblem);
    Repaint(kRedrawClock);
    // The hint was reset with the game: show that too, or the old text would stay on the window
    // until the pointer found another hint.
    Repaint(kRedrawHint);
    StartScreenTimer(kClockTimer, 1000);
}

void CardTableScreen::OnClaimNoSolution()
{
    if (m_table.ClaimNoSolution())
        Repaint(kRedrawHelp);
}

void CardTableScreen::OnDemonstrate()
{
    if (!m_table.IsCurrentOpen() || m_table.IsDragging())
        return;
    const std::vector<CardMove> plan = m_table.PlanDemonstration();
    Repaint(kRedrawHelp);
    const auto centre = [this](int slot) {
        const QRect r = SlotRect(slot);
        return QPointF(r.left() + m_cardSize.width() / 2, r.top() + m_cardSize.height() / 2);
    };
    for (const CardMove& move : plan) {
        const QPointF from = centre(move.sourceSlot);
        const QPointF to = centre(move.targetSlot);
        OnLeftButtonDown(from.toPoint());
        for (int i = 0; i < 30; ++i) {
            const QPointF at = from + i * (to - from) / 29.0;
            OnMouseMove(QPoint(static_cast<int>(at.x()), static_cast<int>(at.y())));
            Repaint(kRedrawHelp);
        }
        OnLeftButtonUp(to.toPoint());
        Pauser().Pause(400);
    }
}

// ---------------------------------------------------------------- card table notices

void CardTableScreen::PlaySound(CardSound sound)
{
    ModeScreen::PlaySound(QStringLiteral("wav/") + Text(CardSoundFile(sound)));
}

void CardTableScreen::ProblemSolved(const std::vector<int>& hiddenButtons)
{
    m_celebration = 0;
    StopScreenTimer(kClockTimer);
    for (int id : hiddenButtons)
        if (SkinButton* button = Button(id))
            button->hide();
    StartScreenTimer(kCelebrationTimer, 10);
}

void CardTableScreen::ProblemWrong(bool startDealPrompt)
{
    if (startDealPrompt)
        StartDealPrompt();
}

void CardTableScreen::StopDealPrompt()
{
    StopScreenTimer(kDealPromptTimer);
}

bool CardTableScreen::ConfirmRestart(std::u16string_view question, std::u16string_view caption)
{
    return ShowMessageBox(this, Text(question), Text(caption), MessageIcon::Question,
                          MessageButtons::YesNo) == MessageResult::Yes;
}

// ---------------------------------------------------------------- timers

void CardTableScreen::OnScreenTimer(int number)
{
    switch (number) {
    case kClockTimer:
        ClockTick();
        break;
    case kCelebrationTimer:
        CelebrationTick();
        break;
    case kDealPromptTimer:
        DealPromptTick();
        break;
    default:
        ModeScreen::OnScreenTimer(number);
        break;
    }
}

void CardTableScreen::ClockTick()
{
    if (!m_table.TickClock())
        StopScreenTimer(kClockTimer);
    Repaint(kRedrawClock);
}

void CardTableScreen::StartDealPrompt()
{
    m_promptPhaseOn = true;
    StartScreenTimer(kDealPromptTimer, 500);
}

void CardTableScreen::DealPromptTick()
{
    const QRect prompt = Area(525, 130, 625 + m_cardSize.width(), 155);
    if (m_promptPhaseOn) {
        QPainter painter(&Canvas());
        painter.setFont(m_fontC);
        painter.setPen(kPromptRed);
        painter.drawText(prompt, Qt::AlignCenter | Qt::TextSingleLine, QStringLiteral("点击发牌"));
        painter.end();
        Invalidate(prompt);
    } else {
        Repaint(kRedrawPromptOff);
    }
    m_promptPhaseOn = !m_promptPhaseOn;
}

void CardTableScreen::CelebrationTick()
{
    const int w = m_cardSize.width();
    const int h = m_cardSize.height();
    Bounce& b = g_bounce;
    b.x += b.dx;
    b.y += b.dy;
    if (b.x < 0) {
        b.dx = Random().NextRandom() % 15 + 5;
        b.x += b.dx;
        ++m_celebration;
        ModeScreen::PlaySound(QStringLiteral("wav/rebound1.wav"));
    }
    if (b.x + w > 980) {
        b.dx = -(Random().NextRandom() % 15) - 5;
        b.x += b.dx;
        ++m_celebration;
        ModeScreen::PlaySound(QStringLiteral("wav/rebound1.wav"));
    }
    if (b.y < 0) {
        b.dy = Random().NextRandom() % 15 + 5;
        b.y += b.dy;
        ++m_celebration;
        ModeScreen::PlaySound(QStringLiteral("wav/rebound2.wav"));
    }
    if (b.y + h > 698) {
        b.dy = -(Random().NextRandom() % 15) - 5;
        b.y += b.dy;
        ++m_celebration;
        ModeScreen::PlaySound(QStringLiteral("wav/rebound2.wav"));
    }
    // Two bounces in one tick can carry the counter past the deck's end: wrap before the deck is
    // read, not after.
    if (m_celebration >= kDeckSize)
        m_celebration = 1;
    {
        QPainter painter(&Canvas());
        m_cards.Draw(painter, b.x, b.y, m_table.Deck()[m_celebration], 0);
    }
    const QRect card(b.x, b.y, w, h);
    Invalidate(card);
}

void CardTableScreen::EndCelebration()
{
    m_celebration = 0;
    const bool wasRunning = IsScreenTimerActive(kCelebrationTimer);
    StopScreenTimer(kCelebrationTimer);
    if (wasRunning && m_table.CanDeal())
        StartDealPrompt();
    Repaint(kRedrawNone);
    for (SkinButton* button : m_buttons)
        if (button)
            button->show();
    m_lastInvalidated = QRegion(rect());
    m_invalidated += m_lastInvalidated;
    update();
    if (!m_table.IsGameFinished())
        StartScreenTimer(kClockTimer, 1000);
}

} // namespace tallix::cards
