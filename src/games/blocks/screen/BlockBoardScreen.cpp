// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "games/blocks/screen/BlockBoardScreen.h"

#include "common/RandomSource.h"
#include "games/blocks/BlockGame.h"
#include "games/blocks/BlockGameText.h"
#include "games/blocks/screen/BlockBoardPainter.h"
#include "platform/Cursors.h"
#include "platform/MessagePanel.h"
#include "platform/PauseHelper.h"
#include "platform/SkinButton.h"
#include "platform/Texts.h"
#include "records/RecordStore.h"
#include "shell/ScreenPreview.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QRegion>

using namespace tallix::platform;
using namespace tallix::shell;

namespace tallix::blocks {

namespace {

constexpr int kClockPeriodMs = 1000;
// Messages and questions stand on the board as panels of the screen's paper with its amber.
const PanelLook kPanelLook{QColor(0xE0, 0x8E, 0x0B), QColor(0x1F, 0x3A, 0x5F), QColor(0xFF, 0xF8, 0xE7)};

} // namespace

namespace {

Sound SoundOf(BlockSound sound)
{
    switch (sound) {
    case BlockSound::Select:
        return Sound::Select;
    case BlockSound::Clear:
        return Sound::Clear;
    case BlockSound::Return:
        return Sound::Return;
    case BlockSound::Add:
        return Sound::Add;
    case BlockSound::Win:
        return Sound::Win;
    }
    return Sound::Select;
}

} // namespace

class BlockBoardScreen::Listener final : public BlockGameListener
{
public:
    explicit Listener(BlockBoardScreen& screen) : m_screen(screen) {}

    void PlaySound(BlockSound sound) override { m_screen.ModeScreen::PlaySound(SoundOf(sound)); }
    void Changed(BlockChanges changes) override { m_screen.Redraw(changes); }
    void Pause(int milliseconds) override { m_screen.Pauser().Pause(milliseconds); }
    void ScheduleWinSequence(int milliseconds) override { m_screen.m_winTimer.start(milliseconds); }
    void ShowMessage(std::u16string_view text, std::u16string_view caption) override
    {
        ShowMessagePanel(&m_screen, m_screen.PanelArea(), kPanelLook, ToQString(text), ToQString(caption),
                         MessageIcon::Information);
    }
    void Eliminating(const std::vector<EliminatedBlock>& blocks) override
    {
        m_screen.m_feedback->blocks = blocks;
        m_screen.m_feedback->frame = 1;
        m_screen.m_feedbackTimer.start(EliminationFeedback::kFrameMs);
    }
    bool Confirm(std::u16string_view text, std::u16string_view caption) override
    {
        return ShowMessagePanel(&m_screen, m_screen.PanelArea(), kPanelLook, ToQString(text),
                                ToQString(caption), MessageIcon::Question,
                                MessageButtons::YesNo) == MessageResult::Yes;
    }

private:
    BlockBoardScreen& m_screen;
};

const shell::ScreenInfo BlockBoardScreen::kScreenInfo{.mode = shell::Mode::BlockGame,
                                                      .enterFrom = shell::Side::Left,
                                                      .inEasing = shell::kEasingA,
                                                      .leaveToward = shell::Side::Left,
                                                      .outEasing = shell::kEasingA,
                                                      .backStops = shell::BackStop::Clock,
                                                      .backButton = 1068,
                                                      .backButtonUnits = QRect(10, 399, 71, 18),
                                                      .backSkin = shell::kGameBackSkin,
                                                      .background = Picture::BlockBoardBackground,
                                                      .title = u"等式消除"};

BlockBoardScreen::BlockBoardScreen(shell::ScreenHost& host)
    : ModeScreen(host, kScreenInfo), m_listener(std::make_unique<Listener>(*this)),
      m_game(std::make_unique<BlockGame>(host.Random(), m_listener.get())),
      m_feedback(std::make_unique<EliminationFeedback>())
{
    ConnectTimer(m_clock, &BlockBoardScreen::ClockTick);
    ConnectTimer(m_winTimer, &BlockBoardScreen::RunWinSequence);
    ConnectTimer(m_feedbackTimer, &BlockBoardScreen::FeedbackFrame);
}

BlockBoardScreen::~BlockBoardScreen()
{
    m_game->SetListener(nullptr);
}

namespace {

const shell::ButtonPlace kButtons[] = {
    {BlockBoardScreen::kBackButton, QRect(10, 399, 71, 18), shell::kGameBackSkin},
    {BlockBoardScreen::kNewGameButton, QRect(114, 399, 71, 18),
     shell::Skin(Picture::GameNewGameButton, Picture::ScreenButtonMask)},
    {BlockBoardScreen::kAddBlocksButton, QRect(218, 399, 71, 18),
     shell::Skin(Picture::AddBlocksButton, Picture::AddBlocksButtonPressed, Picture::AddBlocksButtonHover,
                 Picture::ScreenButtonMask)},
    {BlockBoardScreen::kHintButton, QRect(322, 399, 71, 18),
     shell::Skin(Picture::HintButton, Picture::ScreenButtonMask)},
};

} // namespace

QImage BlockBoardScreen::RenderPreview()
{
    // A new game with the first blocks of the two left columns taken into the two expressions.
    RandomSource random(24);
    BlockGame game(random);
    const int picture = game.ChoosePicture();
    game.NewBlockGame(false);
    for (int row = 0; row < 3; ++row) {
        game.SelectUpper(PlaceIndex(0, row));
        game.SelectLower(PlaceIndex(1, row));
    }
    BlockBoardPainter painter;
    painter.SetPictureIndex(picture);
    QImage canvas(BlockBoardLayout::kCanvasSize, QImage::Format_RGB32);
    painter.Paint(canvas, game, ToQString(BlockHintText(BlockHint::Block)));
    return shell::ComposeScreenPreview(canvas, kButtons);
}

void BlockBoardScreen::Initialise()
{
    Random().SeedWithTime();
    setMouseTracking(true);
    // A right click belongs to the lower expression, never to the frame's window menu.
    setContextMenuPolicy(Qt::PreventContextMenu);

    const QCursor hand = LoadCursor(Cursor::PointingHand);
    for (const shell::ButtonPlace& layout : kButtons) {
        SkinButton* button = AddSkinButton(layout.id, layout.units, layout.skin);
        button->setCursor(hand);
        m_buttons.insert(layout.id, button);
    }
    connect(m_buttons.value(kBackButton), &SkinButton::clicked, this, &ModeScreen::BackToMenu);
    connect(m_buttons.value(kNewGameButton), &SkinButton::clicked, this, &BlockBoardScreen::NewGameCommand);
    connect(m_buttons.value(kAddBlocksButton), &SkinButton::clicked, this,
            &BlockBoardScreen::AddBlocksCommand);
    connect(m_buttons.value(kHintButton), &SkinButton::clicked, this, &BlockBoardScreen::HintCommand);

    m_painter = std::make_unique<BlockBoardPainter>();
    m_painter->SetPictureIndex(m_game->ChoosePicture());
    m_hintId = BlockHint::None;
    m_hintText.clear();

    m_game->NewBlockGame(false);
    StartGameRecord();
    StartClock();
}

void BlockBoardScreen::StartGameRecord()
{
    m_gameStarted = SecondsNow();
    m_gameRecorded = false;
}

records::BlockGameRecord BlockBoardScreen::GameRecord(bool won) const
{
    records::BlockGameRecord record;
    record.started = m_gameStarted;
    record.durationSeconds = m_game->Seconds();
    record.won = won;
    record.score = m_game->Score();
    return record;
}

void BlockBoardScreen::RecordGame(records::BlockGameRecord record)
{
    if (m_gameRecorded)
        return;
    m_gameRecorded = true;
    Records().Record(std::move(record));
}

void BlockBoardScreen::StopFeedback()
{
    m_feedbackTimer.stop();
    *m_feedback = EliminationFeedback{};
}

void BlockBoardScreen::StartClock()
{
    m_clock.start(kClockPeriodMs);
}

bool BlockBoardScreen::HasWorkInProgress() const
{
    // Every click, clear and elimination counts as an operation; a won game has nothing to lose.
    return m_game->Operations() > 0 && !m_game->IsWon();
}

PanelLook BlockBoardScreen::PanelStyle() const
{
    return kPanelLook;
}

void BlockBoardScreen::OnCancel()
{
    // A win still pending when the pupil leaves is dropped with the screen, but it was won; a game
    // left with anything done counts as lost.
    m_winTimer.stop();
    StopFeedback();
    if (m_game->IsWon() || m_game->Operations() > 0)
        RecordGame(GameRecord(m_game->IsWon()));
}

void BlockBoardScreen::NewGameCommand()
{
    // A pop still running would stand over the new board.
    StopFeedback();
    const bool played = m_game->IsWon() || m_game->Operations() > 0;
    const records::BlockGameRecord left = GameRecord(m_game->IsWon());
    if (!m_game->NewBlockGame(true))
        return;
    if (played)
        RecordGame(left);
    StartGameRecord();
    m_winTimer.stop();
    StartClock();
}

void BlockBoardScreen::AddBlocksCommand()
{
    m_game->AddBlocks();
}

void BlockBoardScreen::HintCommand()
{
    const HintOutcome outcome = m_game->StartHint();
    if (outcome.status != HintStatus::Ready)
        return;

    // The demonstration clicks the blocks itself, as the pupil would, and waits after each click
    // so the pupil can follow; input stays held back until it ends.
    const QPointer<BlockBoardScreen> alive(this);
    m_demonstrating = true;
    for (const HintClick& click : outcome.plan) {
        const QPointF local(m_layout.PlaceCentre(click.place));
        const Qt::MouseButton button = click.lower ? Qt::RightButton : Qt::LeftButton;
        QMouseEvent release(QEvent::MouseButtonRelease, local, mapToGlobal(local), button, button,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(this, &release);
        if (alive)
            Pauser().Pause(kHintStepPauseMs);
        // A close from the window manager is not held back by the pause: stop once the screen
        // has gone or is leaving.
        if (!alive)
            return;
        if (IsClosing())
            break;
    }
    m_demonstrating = false;
    m_game->FinishHint();
}

void BlockBoardScreen::ClockTick()
{
    if (!m_game->ClockTick() || !m_game->ClockRunning())
        m_clock.stop();
}

void BlockBoardScreen::FeedbackFrame()
{
    if (++m_feedback->frame > EliminationFeedback::kFrames)
        StopFeedback();
    Redraw(BlockChange::Board);
}

void BlockBoardScreen::RunWinSequence()
{
    // The pop of the last elimination ended long before; the revealed picture stands alone.
    StopFeedback();
    m_winTimer.stop();
    m_clock.stop();
    if (m_game->WinPending())
        RecordGame(GameRecord(true));
    m_game->RunWinSequence();
}

void BlockBoardScreen::mousePressEvent(QMouseEvent* event)
{
    // Taken here so that a right press on the board never reaches the frame.
    event->accept();
    SetCursorAt(event->position().toPoint());
}

void BlockBoardScreen::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const QPoint position = event->position().toPoint();
    if (!m_demonstrating)
        SetCursorAt(position);
    const int place = m_layout.PlaceAt(position);
    if (place < 0)
        return;
    SelectResult result;
    if (event->button() == Qt::LeftButton)
        result = m_game->SelectUpper(place);
    else if (event->button() == Qt::RightButton)
        result = m_game->SelectLower(place);
    else
        return;
    // A hint's own clicks build their equation in steps; what the steps lack is no news.
    if (!m_demonstrating && result.outcome != SelectOutcome::NoBlock &&
        result.outcome != SelectOutcome::DigitLimit)
        ShowMismatch(result.mismatch);
}

void BlockBoardScreen::ShowMismatch(Mismatch mismatch)
{
    // The reason stands in the hint area, on its second line where the other hints begin, while
    // the pointer stays over the board; with nothing to tell, the area gives its own hint again.
    const std::u16string_view reason = MismatchText(mismatch);
    const QString text =
        reason.empty() ? ToQString(BlockHintText(m_hintId)) : QStringLiteral("\r\n") + ToQString(reason);
    if (text == m_hintText)
        return;
    m_hintText = text;
    Redraw(BlockChange::HintText);
}

void BlockBoardScreen::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    const QPoint position = event->position().toPoint();
    SetCursorAt(position);
    const int place = m_layout.PlaceAt(position);
    if (place >= 0 && m_game->Block(place) != kNoBlock)
        return; // on a block the two releases select and deselect it
    if (event->button() == Qt::LeftButton)
        m_game->ClearUpper();
    else if (event->button() == Qt::RightButton)
        m_game->ClearLower();
}

void BlockBoardScreen::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    SetCursorAt(event->position().toPoint());
}

void BlockBoardScreen::SetCursorAt(const QPoint& position)
{
    const BlockHint id = m_layout.HintIdAt(position, *m_game);
    const bool hand = id == BlockHint::Block;
    if (hand != m_handCursor) {
        m_handCursor = hand;
        if (hand)
            setCursor(LoadCursor(Cursor::PointingHand));
        else
            unsetCursor();
    }
    if (id != m_hintId) {
        m_hintId = id;
        m_hintText = ToQString(BlockHintText(id));
        Redraw(BlockChange::HintText);
    }
}

void BlockBoardScreen::Redraw(BlockChanges changes)
{
    ++m_redrawCount;
    if (!m_painter)
        return;
    m_painter->SetPictureIndex(m_game->PictureIndex());
    m_painter->Paint(Canvas(), *m_game, m_hintText, m_feedback.get());
    const QRegion changed = m_layout.RepaintRegion(changes);
    if (!changed.isEmpty()) {
        m_invalidated += changed;
        RepaintCanvas(changed);
    }
}

} // namespace tallix::blocks
