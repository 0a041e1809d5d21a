// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "games/cards/screen/CardTableScreen.h"

#include "common/RandomSource.h"
#include "games/cards/screen/CardTablePainter.h"
#include "platform/Cursors.h"
#include "platform/DisplayScale.h"
#include "platform/MessageBox.h"
#include "platform/MessagePanel.h"
#include "platform/PauseHelper.h"
#include "platform/SkinButton.h"
#include "platform/Texts.h"
#include "platform/cards/CardDeck.h"
#include "records/RecordStore.h"
#include "shell/ScreenPreview.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

using namespace tallix::platform;
using namespace tallix::shell;

namespace tallix::cards {

namespace {

// Runs the card table screen: it owns a CardTable, the layout and a CardTablePainter, turns Qt
// mouse events and button clicks into calls on the table, and repaints what the table reports as
// changed. Each action returns CardTableChanges; Repaint redraws the whole canvas through the
// painter but hands the window only the region the layout derives from those changes. The table
// calls back through the listener methods here for sounds, right and wrong judgements, the deal
// prompt and restart questions. Three timers drive the clock each second, the bouncing celebration
// card and the blinking deal prompt, and finished or abandoned rounds go to the record store.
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
// Shown by OnDemonstrate once every planned move has been played.
constexpr std::u16string_view kDemonstratedText = u"这是演示答案";
const char16_t* const kNoHintText = u"\r\n在空白区域双击鼠标右键，\r\n\r\n可以把纸牌还原到初始位置。";

QString HintTextFor(CardHint hint)
{
    const int id = static_cast<int>(hint);
    // Statistics (0) through Target (7) index the eight texts; None (-1), Demonstration (100) and
    // any other value get the text about restoring the cards.
    return ToQString(id >= 0 && id < 8 ? kHintTexts[id] : kNoHintText);
}

// One place per button, in the order m_buttons is filled; the back entry uses the same units and
// skin as kScreenInfo.
const shell::ButtonPlace kButtonLayouts[4] = {
    {CardTableScreen::kBackId, CardTableLayout::kBackButtonUnits, shell::kCardBackSkin},
    {CardTableScreen::kNewGameId, CardTableLayout::kNewGameButtonUnits,
     shell::Skin(Picture::CardNewGameButton, Picture::ScreenButtonMask)},
    {CardTableScreen::kClaimId, CardTableLayout::kClaimButtonUnits,
     shell::Skin(Picture::NoSolutionButton, Picture::ScreenButtonMask)},
    {CardTableScreen::kDemonstrateId, CardTableLayout::kDemonstrateButtonUnits,
     shell::Skin(Picture::HintButton, Picture::ScreenButtonMask)},
};

Sound SoundOf(CardSound sound)
{
    switch (sound) {
    case CardSound::Deal:
        return Sound::Deal;
    case CardSound::PickUp:
        return Sound::CardDown;
    case CardSound::Landing:
        return Sound::DropRight;
    case CardSound::ReturnToSource:
        return Sound::DropWrong;
    case CardSound::Restore:
        return Sound::Return;
    case CardSound::WrongClaim:
        return Sound::Wrong;
    }
    // A value outside the enumerators falls through to the pick-up sound.
    return Sound::CardDown;
}

// What the steps of a demonstration show while its token travels.
constexpr CardTableChanges kDemonstrationStep =
    CardTableChange::Statistics | CardTableChange::Cards | CardTableChange::ProblemList;

} // namespace

const shell::ScreenInfo CardTableScreen::kScreenInfo{.mode = shell::Mode::CardGame,
                                                     .enterFrom = shell::Side::Right,
                                                     .inEasing = shell::kEasingA,
                                                     .leaveToward = shell::Side::Right,
                                                     .outEasing = shell::kEasingA,
                                                     .backStops = shell::BackStop::Clock,
                                                     .backButton = CardTableScreen::kBackId,
                                                     .backButtonUnits = CardTableLayout::kBackButtonUnits,
                                                     .backSkin = shell::kCardBackSkin,
                                                     .background = Picture::CardTableBackground,
                                                     .title = u"巧算24点"};

// The table gets this screen as its listener, and the celebration is bounded by the layout's
// walls, with the card size and kDeckSize.
CardTableScreen::CardTableScreen(shell::ScreenHost& host)
    : ModeScreen(host, kScreenInfo), m_table(host.Random(), this), m_layout(platform::CardDeck::Init()),
      m_celebration(CardTableLayout::CelebrationBounds(), m_layout.CardSize(), kDeckSize)
{
    // Tracking delivers mouseMoveEvent without a button held, which the hints and cursor need.
    setMouseTracking(true);
    ConnectTimer(m_clock, &CardTableScreen::ClockTick);
    ConnectTimer(m_celebrationTimer, &CardTableScreen::CelebrationTick);
    ConnectTimer(m_dealPromptTimer, &CardTableScreen::DealPromptTick);
}

CardTableScreen::~CardTableScreen()
{
    // The table must not call back into a half-destroyed screen.
    m_table.SetListener(nullptr);
}

QImage CardTableScreen::RenderPreview()
{
    // A new game: the first problem dealt and an expression begun in the row.
    RandomSource random(24);
    // The source above has a fixed seed, so the preview's deal is the same every time, unlike the
    // time-seeded deal of Initialise.
    CardTable table(random);
    table.NewCardGame(false);
    for (int slot : {0, kFirstPaletteSlot + 2, 1})
        table.QuickMove(slot);
    CardTableLayout layout(platform::CardDeck::Init());
    CardTablePainter painter;
    // A plain canvas of the painter's 981 x 699 size; Paint fills it from the background.
    QImage canvas(981, 699, QImage::Format_RGB32);
    painter.Paint(canvas, table, layout, kNoSlot, HintTextFor(CardHint::Hand));
    return shell::ComposeScreenPreview(canvas, kButtonLayouts);
}

// ---------------------------------------------------------------- opening

void CardTableScreen::Initialise()
{
    // Live games seed from the time, while the preview uses a fixed seed.
    Random().SeedWithTime();

    for (int i = 0; i < 4; ++i) {
        const shell::ButtonPlace& layout = kButtonLayouts[i];
        // Every button gets the pointing hand; UpdateCursorAndHint sets it again while the pointer
        // is inside one.
        m_buttons[i] = AddSkinButton(layout.id, layout.units, layout.skin);
        m_buttons[i]->setCursor(LoadCursor(Cursor::PointingHand));
    }
    connect(Button(kBackId), &SkinButton::clicked, this, &ModeScreen::BackToMenu);
    connect(Button(kNewGameId), &SkinButton::clicked, this, &CardTableScreen::OnNewGame);
    connect(Button(kClaimId), &SkinButton::clicked, this, &CardTableScreen::OnClaimNoSolution);
    connect(Button(kDemonstrateId), &SkinButton::clicked, this, &CardTableScreen::OnDemonstrate);

    // Until this point DrawCanvas paints nothing.
    m_painter = std::make_unique<CardTablePainter>();

    m_dragPicture = new QLabel(this);
    m_dragPicture->setObjectName(QStringLiteral("control1064"));
    // Transparent to the mouse, so presses, moves and releases over the dragged picture still
    // reach this screen's handlers and hit-tests.
    m_dragPicture->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_dragPicture->setScaledContents(true);
    // Put on hand slot 0 only to give it a geometry; OnLeftButtonDown moves it before showing it.
    PlaceControl(m_dragPicture, HandSlotRect(0));
    m_dragPicture->hide();

    m_hintText = HintTextFor(CardHint::None);
    const CardTableChanges dealt = m_table.NewCardGame(false);
    // Reset after the new game, so the round's start time and the hover state belong to it.
    ResetScreenState();
    Repaint(dealt);
    // Ticks once a second from here; ClockTick stops it when TickClock returns false.
    m_clock.start(1000);
}

void CardTableScreen::FirstAction()
{
    // A press of the screen's own on the statistics panel, through the ordinary handler; on a
    // freshly opened table it selects and picks up nothing.
    OnLeftButtonDown(QPoint(110, 110));
}

void CardTableScreen::ResetScreenState()
{
    // The round's start time, written into its record by RoundRecord.
    m_roundStarted = SecondsNow();
    m_hoverSlot = kNoSlot;
    m_lastHoverSlot = kNoSlot;
    m_hintId = CardHint::None;
    m_hintText = HintTextFor(CardHint::None);
    if (m_dragPicture)
        m_dragPicture->hide();
}

SkinButton* CardTableScreen::Button(int id) const
{
    // A linear search over the four buttons; null when no button has the id, or before Initialise
    // has made them.
    for (SkinButton* button : m_buttons)
        if (button && button->Id() == id)
            return button;
    return nullptr;
}

// ---------------------------------------------------------------- repaint

void CardTableScreen::Repaint(CardTableChanges changes)
{
    // The whole canvas is painted each time, but only the changed areas go to the window; during
    // the celebration the continue prompt is on the canvas too, so its rectangle is always shown.
    DrawCanvas();
    QRegion region = m_layout.RepaintRegion(changes);
    if (IsCelebrating())
        region += CardTableLayout::ContinuePromptRect();
    Invalidate(region);
}

void CardTableScreen::Invalidate(const QRegion& region)
{
    // m_lastInvalidated keeps only the latest region while m_invalidated collects every region; an
    // empty region, as Repaint({}) gives outside a celebration, sends nothing to the window.
    m_lastInvalidated = region;
    m_invalidated += region;
    if (!region.isEmpty())
        RepaintCanvas(region);
}

void CardTableScreen::DrawCanvas()
{
    // Does nothing before Initialise has made the painter.
    if (!m_painter)
        return;
    m_painter->Paint(Canvas(), m_table, m_layout, m_hoverSlot, m_hintText);
    if (IsCelebrating())
        m_painter->PaintContinuePrompt(Canvas());
}

// ---------------------------------------------------------------- mouse

void CardTableScreen::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    // Cursor and hint are updated before the press and again after it, since the press can start a
    // drag, select a problem or end the celebration.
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
    // Updated again after the release, which may have ended the drag or dealt.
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
    // Any press during the celebration ends it, then goes on as an ordinary press.
    if (m_celebration.Bounces() != 0)
        EndCelebration();

    if (!m_table.IsDragging()) {
        // The problem list responds only while nothing is dragged; pressing the current problem
        // again changes nothing.
        const int problem = CardTableLayout::ProblemAt(point, m_table);
        if (problem >= 0 && problem != m_table.CurrentProblem())
            Repaint(m_table.SelectProblem(problem));
    }

    // A pick-up needs the current problem open and no drag under way; PickUp may still refuse the
    // slot.
    if (!m_table.IsCurrentOpen() || m_table.IsDragging())
        return;
    const int source = m_layout.FilledSlotAt(point, m_table);
    if (source == kNoSlot || !m_table.PickUp(source))
        return;

    // The token rides on a card-sized picture that follows the mouse.
    m_dragPicture->setPixmap(QPixmap::fromImage(m_painter->DragPicture(m_table.DraggedToken())));
    const QRect slot = SlotRect(source);
    // The picture starts two pixels right and down from its slot and then moves by the pointer's
    // travel, so the pointer keeps its place on the card.
    PlaceControl(m_dragPicture, QRect(slot.topLeft() + QPoint(2, 2), slot.size()));
    m_dragPicture->show();
    m_dragPicture->raise();
    m_lastMouse = point;
}

void CardTableScreen::OnMouseMove(const QPoint& point)
{
    if (!m_table.IsDragging()) {
        // Without a drag, a move ends the celebration only after more than two bounces, where a
        // press ends it at the first.
        if (m_celebration.Bounces() > 2)
            EndCelebration();
        return;
    }
    // Moved by the pointer's travel since the last event, not to the pointer itself.
    MoveControl(m_dragPicture, ControlDesignRect(m_dragPicture).topLeft() + (point - m_lastMouse));
    m_lastMouse = point;

    // Only an empty hand or row slot counts as a landing place.
    const int over = m_layout.EmptySlotAt(point, m_table);
    if (over != kNoSlot) {
        // Moving within the same slot repaints nothing.
        if (over != m_lastHoverSlot) {
            const int left = m_lastHoverSlot;
            m_hoverSlot = over;
            m_lastHoverSlot = over;
            // HoverRegion of kNoSlot is empty, so the first slot entered shows only its own
            // region.
            DrawCanvas();
            // A quick pointer can jump between slots that are not neighbours: the slot it left
            // loses its highlight on the window too.
            Invalidate(m_layout.HoverRegion(over) + m_layout.HoverRegion(left));
        }
    } else if (m_hoverSlot != kNoSlot) {
        // Leaving every landing slot clears the highlight and shows the old slot's region once.
        const int left = m_hoverSlot;
        m_hoverSlot = kNoSlot;
        m_lastHoverSlot = kNoSlot;
        DrawCanvas();
        Invalidate(m_layout.HoverRegion(left));
    }
}

void CardTableScreen::OnLeftButtonUp(const QPoint& point)
{
    if (m_table.IsDragging()) {
        // The drop goes to whatever slot is under the pointer, kNoSlot included, and the table
        // decides where the token ends up.
        const CardTableChanges dropped = m_table.DropAt(SlotAt(point));
        m_hoverSlot = kNoSlot;
        m_lastHoverSlot = kNoSlot;
        m_dragPicture->hide();
        Repaint(dropped);
    }
    // Checked after any drop on the same release: a release over the deck's top card deals when
    // the table allows it, and zero changes means no deal happened.
    if (m_table.CanDeal() && DeckTopRect().contains(point))
        if (const CardTableChanges dealt = m_table.DealProblem())
            Repaint(dealt);
}

void CardTableScreen::OnRightButtonDown(const QPoint& point)
{
    if (m_celebration.Bounces() != 0)
        EndCelebration();
    // Zero changes from QuickMove leave the window as it is.
    if (const CardTableChanges moved = m_table.QuickMove(SlotAt(point)))
        Repaint(moved);
}

void CardTableScreen::OnRightButtonDoubleClick(const QPoint& point)
{
    if (!m_table.IsCurrentOpen())
        return;
    const int slot = SlotAt(point);
    // Restoring needs the pointer off the hand and the palette: over a row place or the bare
    // table.
    if (IsHandSlot(slot) || IsPaletteSlot(slot))
        return;
    if (const CardTableChanges restored = m_table.RestoreProblem())
        Repaint(restored);
}

void CardTableScreen::EndDragOnNothing()
{
    // Called when the pointer reaches a visible button: the dragged token is dropped on no slot
    // and its picture hidden.
    if (!m_table.IsDragging())
        return;
    const CardTableChanges dropped = m_table.DropAt(kNoSlot);
    m_hoverSlot = kNoSlot;
    m_lastHoverSlot = kNoSlot;
    m_dragPicture->hide();
    Repaint(dropped);
}

// ---------------------------------------------------------------- cursor and hints

void CardTableScreen::SetHint(CardHint id)
{
    // The same hint again repaints nothing; a demonstration hint, whose id HintAt never returns,
    // is replaced by the next hint the pointer finds.
    if (id == m_hintId)
        return;
    m_hintId = id;
    m_hintText = HintTextFor(id);
    Repaint(CardTableChange::Hint);
}

void CardTableScreen::UpdateCursorAndHint(const QPoint& point)
{
    // While the card bounces the cursor is the default and the hint does not change.
    if (m_celebration.Bounces() > 0) {
        unsetCursor();
        return;
    }
    for (SkinButton* button : m_buttons) {
        if (!button || !button->isVisible())
            continue;
        // Button positions are in logical units, so the point is converted before testing; a
        // masked button counts only its mask's shape, an unmasked one its whole rectangle.
        const QPoint local = ToLogical(point) - button->pos();
        const bool inside =
            button->mask().isEmpty() ? button->rect().contains(local) : button->mask().contains(local);
        if (inside) {
            // Reaching a button cancels a drag, so no drop happens over a button.
            EndDragOnNothing();
            setCursor(LoadCursor(Cursor::PointingHand));
            return;
        }
    }
    // While dragging, the hint stays as it was and only the cursor changes.
    if (m_table.IsDragging()) {
        setCursor(LoadCursor(Cursor::ClosedHand));
        return;
    }
    const CardHint id = m_layout.HintAt(point, m_table);
    SetHint(id);
    // Problem list and deck take clicks; hand, row and palette show the open hand only while the
    // current problem is open.
    if (id == CardHint::ProblemList || id == CardHint::Deck)
        setCursor(LoadCursor(Cursor::PointingHand));
    else if ((id == CardHint::Hand || id == CardHint::Row || id == CardHint::Palette) &&
             m_table.IsCurrentOpen())
        setCursor(LoadCursor(Cursor::OpenHand));
    else
        unsetCursor();
}

// ---------------------------------------------------------------- buttons

void CardTableScreen::OnNewGame()
{
    // Taken before the question, which a yes answers by clearing the table.
    std::optional<records::CardRoundRecord> left = UnfinishedRound();
    const CardTableChanges started = m_table.NewCardGame(true);
    // Zero changes: no new game started, so the unfinished round is not recorded and the screen's
    // state stays.
    if (!started)
        return;
    if (left)
        Records().Record(std::move(*left));
    ResetScreenState();
    // The hint was reset with the game: show that too, or the old text would stay on the window
    // until the pointer found another hint.
    Repaint(started | CardTableChange::Hint);
    // The clock may have been stopped by a finished game or a celebration, so it is started again.
    m_clock.start(1000);
}

void CardTableScreen::OnClaimNoSolution()
{
    // ProblemSolved runs from inside ClaimNoSolution when the claim is judged right, and reads
    // this flag to keep the demonstrate button.
    m_judgingClaim = true;
    const CardTableChanges judged = m_table.ClaimNoSolution();
    m_judgingClaim = false;
    if (judged)
        Repaint(judged);
}

void CardTableScreen::OnDemonstrate()
{
    if (!m_table.IsCurrentOpen() || m_table.IsDragging())
        return;
    const CardDemonstration demonstration = m_table.PlanDemonstration();
    if (demonstration.moves.empty()) {
        // Nothing to show: the problem has no solution, and the hint says so with the judgement.
        ShowDemonstrationHint(kNoSolutionText);
        Repaint(demonstration.changes | CardTableChange::Hint);
        return;
    }
    Repaint(demonstration.changes);
    const QSize card = CardSize();
    // Slot centres stand for the user's presses; the demonstration drives the same handlers the
    // mouse does.
    const auto centre = [this, card](int slot) {
        const QRect r = SlotRect(slot);
        return QPointF(QPoint(r.left() + card.width() / 2, r.top() + card.height() / 2));
    };
    for (const CardMove& move : demonstration.moves) {
        const QPointF from = centre(move.sourceSlot);
        const QPointF to = centre(move.targetSlot);
        OnLeftButtonDown(from.toPoint());
        // Thirty positions, from i = 0 at the source to i = 29 exactly at the target: a move 290
        // pixels long advances 10 pixels a step, and each step repaints statistics, cards and
        // problem list.
        for (int i = 0; i < 30; ++i) {
            const QPointF at = from + i * (to - from) / 29.0;
            OnMouseMove(QPoint(static_cast<int>(at.x()), static_cast<int>(at.y())));
            Repaint(kDemonstrationStep);
        }
        OnLeftButtonUp(to.toPoint());
        // A pause of 400 between moves, through the screen's pauser.
        Pauser().Pause(400);
    }
    ShowDemonstrationHint(kDemonstratedText);
    Repaint(CardTableChange::Hint);
}

void CardTableScreen::ShowDemonstrationHint(std::u16string_view text)
{
    // What the pupil just watched was the program's answer, not theirs; the hint stays until the
    // pointer finds another.
    m_hintId = CardHint::Demonstration;
    m_hintText = ToQString(text);
}

// ---------------------------------------------------------------- card table notices

void CardTableScreen::PlaySound(CardSound sound)
{
    ModeScreen::PlaySound(SoundOf(sound));
}

void CardTableScreen::ProblemSolved()
{
    // The clock stays stopped while the card bounces; EndCelebration starts it again.
    m_celebration.Restart();
    m_clock.stop();
    // The pupil who rightly said "no solution" may still watch how the cards fail to make it.
    for (SkinButton* button : m_buttons)
        if (button && !(m_judgingClaim && button->Id() == kDemonstrateId))
            button->hide();
    // A tick every 10 ms moves the bouncing card.
    m_celebrationTimer.start(10);
    // When the game is finished, the round is recorded as finished.
    if (m_table.IsGameFinished())
        RecordRound();
}

void CardTableScreen::ProblemWrong(bool startDealPrompt)
{
    // The table says whether a deal is due; the prompt blinks until StopDealPrompt.
    if (startDealPrompt)
        StartDealPrompt();
    if (m_table.IsGameFinished())
        RecordRound();
}

void CardTableScreen::RecordRound()
{
    Records().Record(RoundRecord(false));
}

std::optional<records::CardRoundRecord> CardTableScreen::UnfinishedRound() const
{
    // No record when the game is finished, which RecordRound already covers, or when no problem
    // has been judged yet.
    if (m_table.IsGameFinished() || m_table.Right() + m_table.Wrong() == 0)
        return std::nullopt;
    return RoundRecord(true);
}

records::CardRoundRecord CardTableScreen::RoundRecord(bool unfinished) const
{
    records::CardRoundRecord round;
    round.unfinished = unfinished;
    round.started = m_roundStarted;
    round.durationSeconds = m_table.Seconds();
    // A finished round counts all kProblemCount problems; an unfinished one only those judged,
    // e.g. 3 right and 2 wrong give 5.
    round.problems = unfinished ? m_table.Right() + m_table.Wrong() : kProblemCount;
    round.solved = m_table.Right();
    round.hints = m_table.Demonstrations();
    round.score = m_table.Score();
    for (int index = 0; index < kProblemCount; ++index) {
        const CardProblem& problem = m_table.Problem(index);
        // Missed hands are the problems answered wrong (status -1) and those demonstrated; a
        // demonstrated one is marked as given up.
        if (problem.status >= 0 && !problem.demonstrated)
            continue;
        records::MissedHand hand;
        // Copies as many values as the record's hand holds.
        for (std::size_t card = 0; card < hand.cards.size(); ++card)
            hand.cards[card] = problem.values[card];
        hand.gaveUp = problem.demonstrated;
        round.missedHands.push_back(hand);
    }
    return round;
}

void CardTableScreen::StopDealPrompt()
{
    m_dealPromptTimer.stop();
}

bool CardTableScreen::ConfirmRestart(std::u16string_view question, std::u16string_view caption)
{
    // Only a Yes answer confirms; any other result returns false.
    return ShowMessagePanel(this, PanelArea(), PanelStyle(), ToQString(question), ToQString(caption),
                            MessageIcon::Question, MessageButtons::YesNo) == MessageResult::Yes;
}

void CardTableScreen::OnCancel()
{
    // Leaving the screen records a round that was started but not finished.
    if (std::optional<records::CardRoundRecord> left = UnfinishedRound())
        Records().Record(std::move(*left));
}

PanelLook CardTableScreen::PanelStyle() const
{
    // Questions stand over the cards as panels of the table's paper with its green.
    return PanelLook{QColor(0x2E, 0x7D, 0x4F), QColor(0x1F, 0x3A, 0x5F), QColor(0xFF, 0xF8, 0xE7)};
}

bool CardTableScreen::HasWorkInProgress() const
{
    // Counts as work once a move has been made or a problem judged in a game not yet finished.
    return !m_table.IsGameFinished() && (m_table.Moves() > 0 || m_table.Right() + m_table.Wrong() > 0);
}

// ---------------------------------------------------------------- timers

void CardTableScreen::ClockTick()
{
    // When TickClock returns false the clock stops, but the statistics are still shown once more.
    if (!m_table.TickClock())
        m_clock.stop();
    Repaint(CardTableChange::Statistics);
}

void CardTableScreen::StartDealPrompt()
{
    m_promptPhaseOn = true;
    // The prompt first appears at the tick 500 after the start, and then on every other tick.
    m_dealPromptTimer.start(500);
}

void CardTableScreen::DealPromptTick()
{
    if (m_promptPhaseOn) {
        // The visible phase draws the prompt straight onto the canvas and shows only its
        // rectangle; the hidden phase repaints the cards, which redraws the canvas without the
        // prompt.
        m_painter->PaintDealPrompt(Canvas(), m_layout);
        Invalidate(m_layout.DealPromptRect());
    } else {
        Repaint(CardTableChange::Cards);
    }
    m_promptPhaseOn = !m_promptPhaseOn;
}

void CardTableScreen::CelebrationTick()
{
    // Advance moves the card and reports the walls it hit, each with its own sound.
    const CardCelebration::Step step = m_celebration.Advance(Random());
    for (CardCelebration::Wall wall : step.walls)
        ModeScreen::PlaySound(CardCelebration::IsSideWall(wall) ? Sound::ReboundSide : Sound::ReboundFloor);
    // The card is drawn over the canvas without a repaint, so its earlier positions stay as a
    // trail; its face is the deck card at the bounce count, and only its rectangle is shown.
    m_painter->PaintCard(Canvas(), m_table.Deck()[m_celebration.Bounces()], step.card.topLeft());
    Invalidate(step.card);
}

void CardTableScreen::EndCelebration()
{
    m_celebration.Restart();
    // Whether the timer ran is read before stopping it: only a celebration still running starts
    // the deal prompt.
    const bool wasRunning = m_celebrationTimer.isActive();
    m_celebrationTimer.stop();
    if (wasRunning && m_table.CanDeal())
        StartDealPrompt();
    // The canvas is redrawn, then the whole widget is marked changed, since the trail and the
    // hidden buttons cover all of it.
    Repaint({});
    for (SkinButton* button : m_buttons)
        if (button)
            button->show();
    m_lastInvalidated = QRegion(rect());
    m_invalidated += m_lastInvalidated;
    update();
    // The clock resumes unless the game is over.
    if (!m_table.IsGameFinished())
        m_clock.start(1000);
}

} // namespace tallix::cards
