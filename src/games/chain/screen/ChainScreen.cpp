// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "games/chain/screen/ChainScreen.h"

#include "common/RandomSource.h"
#include "games/chain/ChainGame.h"
#include "games/chain/HintSearch.h"
#include "platform/Cursors.h"
#include "platform/MessagePanel.h"
#include "platform/PauseHelper.h"
#include "platform/SkinButton.h"
#include "records/RecordStore.h"
#include "shell/ScreenPreview.h"

#include <QMouseEvent>

#include <optional>

using namespace tallix::platform;
using namespace tallix::shell;

namespace tallix::chain {

namespace {

// Passes the length explicitly, so the view need not end in a terminating zero.
QString ToQString(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// Maps each game sound onto a screen sound. A failed submission plays Hover, a clear plays
// BigClear and a game over plays Wrong.
Sound SoundOf(ChainSound sound)
{
    switch (sound) {
    case ChainSound::Select:
        return Sound::Select;
    case ChainSound::Error:
        return Sound::Error;
    case ChainSound::EquationReady:
        return Sound::ExpressionReady;
    case ChainSound::Failed:
        return Sound::Hover;
    case ChainSound::Clear:
        return Sound::BigClear;
    case ChainSound::GameOver:
        return Sound::Wrong;
    case ChainSound::LevelComplete:
        return Sound::Win;
    }
    // Reached only for a value outside the enumerators, which then sounds as an error.
    return Sound::Error;
}

// The level-complete shake lasts 200 frames and the game-over text 30, each raising its counter
// once a frame, so the counters end at 200 and 30. The history scrolls through counts 1 to 15 and
// shifts when the count reaches 16.
constexpr int kShakeFrames = 200;
constexpr int kGameOverFrames = 30;
constexpr int kHintFrames = 20;
constexpr int kHistoryScrollEnd = 16;
// A shake ends long before this; the bound only guards against a board that never settles.
constexpr int kHomeStepLimit = 100000;

} // namespace

// Every animation method here blocks: it loops over frames, redrawing and then pausing through the
// screen's pause helper, and returns only when its animation is done. The one exception is
// ShowLifeChange, which hands its frames to the screen's timer.
class ChainScreen::Listener final : public ChainGameListener
{
public:
    explicit Listener(ChainScreen& screen) : m_screen(screen) {}

    void PlaySound(ChainSound sound) override { m_screen.ModeScreen::PlaySound(SoundOf(sound)); }
    bool ConfirmRestart(std::u16string_view question, std::u16string_view caption) override
    {
        // The question stands over the board area in the screen's panel style, and only a Yes
        // answer confirms the restart.
        return ShowMessagePanel(&m_screen, m_screen.PanelArea(), m_screen.PanelStyle(), ToQString(question),
                                ToQString(caption), MessageIcon::Question,
                                MessageButtons::YesNo) == MessageResult::Yes;
    }
    void Changed(ChainChanges changes) override
    {
        // The level-complete text leaves with the level it celebrates; the final one stays.
        if (!m_screen.m_shaking && !m_screen.m_game->AllLevelsDone())
            m_screen.m_counters.levelComplete = 0;
        m_screen.Redraw(changes);
    }
    // Clears every counter and block offset and stops the life change's display. It also restarts
    // the clock from which GameRecord measures the game's duration.
    void AnimationsReset() override
    {
        m_screen.m_counters = ChainCounters{};
        m_screen.m_animator.Settle();
        m_screen.m_lifeChangeTimer.stop();
        m_screen.m_gameStarted = SecondsNow();
    }
    // A game that ends by itself is recorded as finished, since RecordGame's argument defaults to
    // false.
    void GameEnded() override { m_screen.RecordGame(); }
    void ClearFadeStep() override
    {
        // A clear takes over the life change's display from a failed submission's timer.
        m_screen.m_lifeChangeTimer.stop();
        // Each call draws one fade step, so the count rises by one per step, with 16 ms between
        // steps.
        ++m_screen.m_counters.lifeChange;
        m_screen.Redraw(kEverythingChanged);
        m_screen.Pauser().Pause(kFadeStepMs);
    }
    void RunFall(ChainGame& game) override
    {
        ChainCounters& counters = m_screen.m_counters;
        ChainAnimator& animator = m_screen.m_animator;
        // Started before the pause, so that a redraw during it shows the blocks in the cells they left.
        animator.StartFall(game.Board(), game.FallMoves(), game.LandingList());
        m_screen.Pauser().Pause(kBeforeFallMs);
        counters.historyScroll = 1;
        // Each frame plays one of two hit sounds at random if a block landed on it, takes a
        // pending life point and advances the life change's display.
        while (animator.FallFrame()) {
            if (animator.LandingBlock() != kNoBlock)
                m_screen.ModeScreen::PlaySound(m_screen.Random().NextRandom() % 2 == 1 ? Sound::Hit1
                                                                                       : Sound::Hit2);
            game.TakePendingLifePoint();
            ++counters.lifeChange;
            m_screen.Redraw(ChainChange::Board | ChainChange::Information | ChainChange::Equations);
            m_screen.Pauser().Pause(kFallFrameMs);
            if (counters.historyScroll >= 1 && counters.historyScroll < kHistoryScrollEnd)
                ++counters.historyScroll;
            if (counters.historyScroll == kHistoryScrollEnd) {
                counters.historyScroll = 0;
                game.ShiftHistory();
                m_screen.Redraw(ChainChange::Board | ChainChange::Equations);
            }
        }
        // A fall of fewer than 15 frames ends here with the count cleared and the history not
        // shifted.
        counters.historyScroll = 0;
        animator.Settle();
    }
    void ClearFinished() override
    {
        // The gain has floated up to the panels' border: take it off both.
        m_screen.m_counters.lifeChange = 0;
        m_screen.Redraw(ChainChange::Information | ChainChange::Equations);
    }
    // Unlike the other animations, this display runs on m_lifeChangeTimer, so the command that
    // started it returns at once. LifeChangeTick ends the display.
    void ShowLifeChange() override
    {
        m_screen.m_counters.lifeChange = 0;
        m_screen.m_lifeChangeTimer.start(kLifeChangeTickMs);
    }
    void ShowHintStep() override
    {
        // The hint frames take over the lifeChange counter, so the timer must not advance it as
        // well. Twenty frames of 16 ms show for about 320 ms.
        m_screen.m_lifeChangeTimer.stop();
        for (int frame = 0; frame < kHintFrames; ++frame) {
            ++m_screen.m_counters.lifeChange;
            m_screen.Redraw(ChainChange::Information | ChainChange::Equations);
            m_screen.Pauser().Pause(kHintFrameMs);
        }
        m_screen.m_counters.lifeChange = 0;
    }
    void ShowGameOver() override
    {
        // The counter is not reset afterwards and stays at 30. Only AnimationsReset clears it.
        for (int frame = 0; frame < kGameOverFrames; ++frame) {
            ++m_screen.m_counters.gameOver;
            m_screen.Redraw(kEverythingChanged);
            m_screen.Pauser().Pause(kGameOverFrameMs);
        }
    }
    void RunLevelComplete(ChainGame& game) override
    {
        RandomSource& random = m_screen.Random();
        ChainAnimator& animator = m_screen.m_animator;
        // While m_shaking is set, Changed leaves levelComplete alone, so the text stays for the
        // whole shake.
        m_screen.m_shaking = true;
        animator.StartShake(game.Board());
        for (int frame = 0; frame < kShakeFrames; ++frame) {
            for (int column = 0; column < kColumns; ++column) {
                for (int row = kTopRow; row <= kBottomRow; ++row) {
                    // For a non-negative draw, d lies in -5..5: a remainder of 0 gives 5 and a
                    // remainder of 10 gives -5. A second draw puts d into one of ShakeBlock's two
                    // offset arguments and leaves the other at zero.
                    const int d = 5 - random.NextRandom() % 11;
                    if (random.NextRandom() % 2 == 0)
                        animator.ShakeBlock(game.BlockAt(column, row), 0, d);
                    else
                        animator.ShakeBlock(game.BlockAt(column, row), d, 0);
                }
            }
            ++m_screen.m_counters.levelComplete;
            m_screen.Redraw(ChainChange::Board);
            m_screen.Pauser().Pause(kShakeFrameMs);
        }
        // StepBlocksHome is called until it returns false, with kHomeStepLimit as the upper bound.
        // Only about half of the steps are drawn and waited for; the rest move the blocks without
        // a frame.
        for (int pass = 0; pass < kHomeStepLimit && animator.StepBlocksHome(); ++pass) {
            if (random.NextRandom() % 2 == 1) {
                m_screen.Redraw(ChainChange::Board);
                m_screen.Pauser().Pause(kShakeFrameMs);
            }
        }
        // Blocks are snapped home before m_shaking is cleared. From then on, Changed may drop the
        // level-complete text.
        animator.Settle();
        m_screen.m_shaking = false;
    }

private:
    ChainScreen& m_screen;
};

const shell::ScreenInfo ChainScreen::kScreenInfo{.mode = shell::Mode::ChainGame,
                                                 .enterFrom = shell::Side::Bottom,
                                                 .inEasing = shell::EasingB(10, 210),
                                                 .leaveToward = shell::Side::Bottom,
                                                 .outEasing = shell::EasingB(10, 210),
                                                 .backStops = shell::BackStop::Nothing,
                                                 .backButton = kBackButton,
                                                 .backButtonUnits = QRect(10, 399, 71, 18),
                                                 .backSkin = shell::kGameBackSkin,
                                                 .background = Picture::ChainBackground,
                                                 .title = u"乘法接龙"};

// m_listener is declared before m_game, so it is built first and its pointer is valid when the
// game receives it.
ChainScreen::ChainScreen(shell::ScreenHost& host)
    : ModeScreen(host, kScreenInfo), m_listener(std::make_unique<Listener>(*this)),
      m_game(std::make_unique<ChainGame>(host.Random(), m_listener.get()))
{
    ConnectTimer(m_lifeChangeTimer, &ChainScreen::LifeChangeTick);
}

ChainScreen::~ChainScreen()
{
    // Detaches the listener first, so the game holds no pointer to it for the rest of the screen's
    // teardown.
    m_game->SetListener(nullptr);
}

namespace {

// Submit, new game and hint, in canvas units. The back button is added apart: by AddBackButton
// here and from kScreenInfo in the preview.
const shell::ButtonPlace kButtons[] = {
    {ChainScreen::kSubmitButton, QRect(149, 396, 71, 18),
     shell::Skin(Picture::SubmitButton, Picture::SubmitButtonMask)},
    {ChainScreen::kNewGameButton, QRect(321, 399, 71, 18),
     shell::Skin(Picture::GameNewGameButton, Picture::ScreenButtonMask)},
    {ChainScreen::kHintButton, QRect(496, 399, 71, 18),
     shell::Skin(Picture::HintButton, Picture::ScreenButtonMask)},
};

} // namespace

// The fixed seed of 7 gives the same board and hint on every call. Painting with a fresh animator
// and zeroed counters shows no animation.
QImage ChainScreen::RenderPreview()
{
    // A new game with an equation found on the board and selected, ready to submit.
    RandomSource random(7);
    ChainGame game(random);
    game.RestartChainGame(false);
    // Selects the hint's blocks in the order found. If no equation is found, the list is empty and
    // nothing is selected.
    for (int block : FindHint(game.Board()).blocks)
        game.SelectChainBlock(game.Block(block).column, game.Block(block).row);
    ChainPainter painter;
    QImage canvas(ChainLayout::kCanvasSize, QImage::Format_RGB32);
    painter.Paint(canvas, game, ChainAnimator{}, ChainCounters{});
    std::vector<shell::ButtonPlace> buttons(std::begin(kButtons), std::end(kButtons));
    buttons.push_back({kBackButton, kScreenInfo.backButtonUnits, kScreenInfo.backSkin});
    return shell::ComposeScreenPreview(canvas, buttons);
}

void ChainScreen::Initialise()
{
    Random().SeedWithTime();
    // The right button submits; it never opens the frame's window menu.
    setContextMenuPolicy(Qt::PreventContextMenu);

    const QCursor hand = LoadCursor(Cursor::PointingHand);
    SkinButton* back = AddBackButton();
    back->setCursor(hand);
    m_buttons.insert(kBackButton, back);
    for (const shell::ButtonPlace& layout : kButtons) {
        SkinButton* button = AddSkinButton(layout.id, layout.units, layout.skin);
        button->setCursor(hand);
        m_buttons.insert(layout.id, button);
    }
    connect(m_buttons.value(kSubmitButton), &SkinButton::clicked, this, &ChainScreen::SubmitCommand);
    connect(m_buttons.value(kNewGameButton), &SkinButton::clicked, this, &ChainScreen::NewGameCommand);
    connect(m_buttons.value(kHintButton), &SkinButton::clicked, this, &ChainScreen::HintCommand);

    // The canvas is sized before the painter exists, and the painter before the first game starts.
    // Redraw returns early without a painter, so the restart's Changed callback is the first to
    // paint.
    ResizeCanvas(ChainLayout::kCanvasSize);
    m_painter = std::make_unique<ChainPainter>();
    m_game->RestartChainGame(true); // no game yet: no question
}

bool ChainScreen::HasWorkInProgress() const
{
    // A game still running that has moved on from its start: a level passed, life won or lost,
    // blocks selected.
    return HasGotAnywhere() || (m_game->IsRunning() && m_game->Selection().count > 0);
}

bool ChainScreen::HasGotAnywhere() const
{
    const ChainGame& game = *m_game;
    return game.IsRunning() && (game.Level() > 0 || game.Life() != kStartLife || game.ClearedTargets() > 0);
}

PanelLook ChainScreen::PanelStyle() const
{
    // Questions stand on the board as panels of the screen's paper with its violet.
    return PanelLook{ChainPainter::kMessagePanelEdge, QColor(0x1F, 0x3A, 0x5F), QColor(0xFF, 0xF8, 0xE7)};
}

void ChainScreen::OnCancel()
{
    // A game that is not running, or has not got anywhere, leaves no record.
    if (HasGotAnywhere())
        RecordGame(true);
}

void ChainScreen::RecordGame(bool unfinished)
{
    Records().Record(GameRecord(unfinished));
}

records::ChainGameRecord ChainScreen::GameRecord(bool unfinished) const
{
    const ChainGame& game = *m_game;
    records::ChainGameRecord record;
    record.unfinished = unfinished;
    record.started = m_gameStarted;
    // Seconds since the last AnimationsReset, narrowed to 32 bits.
    record.durationSeconds = static_cast<std::int32_t>(SecondsNow() - m_gameStarted);
    record.allLevels = game.AllLevelsDone();
    // The level reached, counted from one; every level once all are done.
    record.level = game.AllLevelsDone() ? kLevelCount : game.Level() + 1;
    record.life = game.Life();
    record.targetsCleared = game.TargetsClearedInGame();
    return record;
}

void ChainScreen::NewGameCommand()
{
    // Input waits while a hint is being searched.
    if (IsSearchingHint())
        return;
    // Taken before the question, which a yes answers by clearing the board.
    std::optional<records::ChainGameRecord> left;
    // A record is written only if the game had got anywhere and RestartChainGame returned true.
    if (HasGotAnywhere())
        left = GameRecord(true);
    if (m_game->RestartChainGame(true) && left)
        Records().Record(*left);
}

void ChainScreen::HintCommand()
{
    // BeginHint may refuse, and then nothing starts.
    if (IsSearchingHint() || !m_game->BeginHint())
        return;
    m_hintBoard = m_game->Board();
    // The worker searches its own copy of the board, captured by value. m_hintBoard keeps a second
    // copy for FinishHint to compare against.
    m_hintSearch = std::async(std::launch::async, [board = m_hintBoard] { return FindHint(board); });
    // First waits up to m_hintWait (40 ms by default), and a quick search finishes here without
    // any timer. With a zero wait, the result is always collected by polling.
    if (m_hintWait.count() > 0 && m_hintSearch.wait_for(m_hintWait) == std::future_status::ready) {
        FinishHint();
        return;
    }
    // The timer is made once and reused. It is parented to the screen, which deletes it. Every 10
    // ms it checks the future without waiting.
    if (m_hintPoll == nullptr) {
        m_hintPoll = new QTimer(this);
        m_hintPoll->setInterval(10);
        connect(m_hintPoll, &QTimer::timeout, this, [this] {
            if (m_hintSearch.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
                FinishHint();
        });
    }
    m_hintPoll->start();
}

void ChainScreen::FinishHint()
{
    if (m_hintPoll != nullptr)
        m_hintPoll->stop();
    // get() leaves the future invalid, so IsSearchingHint turns false from here on and input is
    // taken again.
    HintResult hint = m_hintSearch.get();
    // Input waits while the search runs, so the board is the one searched; should anything have
    // changed it all the same, the hint is found again for the board as it is.
    if (!SameHintInput(m_hintBoard, m_game->Board()))
        hint = FindHint(m_game->Board());
    m_game->ApplyHint(hint);
}

void ChainScreen::SubmitCommand()
{
    // A submission is ignored while a hint is being searched.
    if (!IsSearchingHint())
        m_game->SubmitSelection();
}

void ChainScreen::LifeChangeTick()
{
    // Counts 1 to 60 at 16 ms a tick, about one second. The 61st tick clears the text, zeroes the
    // count and stops the timer.
    if (m_counters.lifeChange < kLifeChangeTicks) {
        ++m_counters.lifeChange;
    } else {
        m_game->ClearLifeChangeText();
        m_counters.lifeChange = 0;
        m_lifeChangeTimer.stop();
    }
    Redraw(ChainChange::Information | ChainChange::Equations);
}

void ChainScreen::mousePressEvent(QMouseEvent* event)
{
    // Taken here so that a right press never reaches the frame.
    event->accept();
}

void ChainScreen::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (IsSearchingHint())
        return;
    // A right release submits wherever it lands, and the game itself decides what a submission
    // does when no game runs.
    if (event->button() == Qt::RightButton) {
        m_game->SubmitSelection();
        return;
    }
    if (event->button() != Qt::LeftButton || !m_game->IsRunning())
        return;
    int column = -1;
    int row = -1;
    // A release on a cell selects it. Elsewhere it only redraws the board, the equations and the
    // message.
    if (ChainLayout::CellAt(event->position().toPoint(), column, row))
        m_game->SelectChainBlock(column, row);
    else
        Redraw(ChainChange::Board | ChainChange::Equations | ChainChange::Message);
}

void ChainScreen::Redraw(ChainChanges changes)
{
    // Counted even before the painter exists. The whole canvas is painted on each call, but the
    // window is repainted only over the region the changes map to. With an empty region, only the
    // canvas changes.
    ++m_redrawCount;
    if (!m_painter)
        return;
    m_painter->Paint(Canvas(), *m_game, m_animator, m_counters);
    const QRegion region = ChainLayout::RepaintRegion(changes);
    if (!region.isEmpty())
        RepaintCanvas(region);
}

} // namespace tallix::chain
