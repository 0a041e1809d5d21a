// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// Renders the help page's pictures from the running program: the menu as it opens, and every
// mode's real screen in a typical moment of play, each opened through the menu as a pupil opens
// it. scripts/render-help-pictures.sh runs it on an offscreen screen of 1024 x 768; the random
// source is seeded, so that the same program gives the same pictures.
//
//     tallix_help_pictures OUTPUT_FOLDER

#include "app/Application.h"
#include "app/MainFrame.h"
#include "app/ModeMenu.h"
#include "app/ModeRegistry.h"
#include "common/RandomSource.h"
#include "drills/mixed/screen/MixedDrillScreen.h"
#include "drills/mixed/screen/MixedSettingsDialog.h"
#include "drills/vertical/screen/VerticalDrillScreen.h"
#include "drills/vertical/screen/VerticalSettingsDialog.h"
#include "games/blocks/BlockGame.h"
#include "games/blocks/screen/BlockBoardLayout.h"
#include "games/blocks/screen/BlockBoardScreen.h"
#include "games/cards/screen/CardTableScreen.h"
#include "games/chain/ChainGame.h"
#include "games/chain/HintSearch.h"
#include "games/chain/screen/ChainScreen.h"
#include "platform/MessageBox.h"
#include "platform/SkinButton.h"
#include "support/OffscreenScreen.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

using namespace tallix;
using app::MainFrame;
using shell::ModeScreen;

// How long the event loop runs between steps, so that timers and paints catch up.
constexpr int kSettleMs = 400;

struct Shot
{
    shell::Mode mode;
    const char* file;
    // Brings the freshly opened screen into the moment the picture shows.
    std::function<void(ModeScreen&, RandomSource&)> drive;
};

template <typename Screen> Screen& As(ModeScreen& screen)
{
    return static_cast<Screen&>(screen);
}

std::vector<Shot> Shots()
{
    return {
        {shell::Mode::VerticalDrill, "vertical.jpg",
         [](ModeScreen& screen, RandomSource&) {
             auto& drill = As<vertical::VerticalDrillScreen>(screen);
             drill.SetSeedOverride(2024);
             drill.Button(vertical::VerticalDrillScreen::kStartId)->click();
         }},
        {shell::Mode::MixedDrill, "mixed.jpg",
         [](ModeScreen& screen, RandomSource&) {
             auto& drill = As<mixed::MixedDrillScreen>(screen);
             drill.SetSeedOverride(2024);
             drill.Button(mixed::MixedDrillScreen::kStartId)->click();
             while (drill.IsPreparing())
                 QApplication::processEvents(QEventLoop::AllEvents, 50);
             // The first exercise answered right with the keypad.
             const mixed::MixedDrillRow* row = drill.Session().Current();
             if (row == nullptr)
                 return;
             for (const char16_t c : row->answer) {
                 if (c >= u'1' && c <= u'9')
                     drill.Button(mixed::MixedDrillScreen::kKeyOneId + (c - u'1'))->click();
                 else if (c == u'0')
                     drill.Button(mixed::MixedDrillScreen::kKeyZeroId)->click();
                 else if (c == u'.')
                     drill.Button(mixed::MixedDrillScreen::kKeyPointId)->click();
             }
             drill.Button(mixed::MixedDrillScreen::kSubmitId)->click();
         }},
        {shell::Mode::CardGame, "cards.jpg",
         [](ModeScreen& screen, RandomSource& random) {
             auto& table = As<cards::CardTableScreen>(screen);
             random.Seed(24);
             table.Repaint(table.Table().NewCardGame(false));
             // An expression begun in the row: a card, "×" and a card.
             for (const int slot : {0, cards::kFirstPaletteSlot + 2, 1})
                 table.OnRightButtonDown(table.SlotRect(slot).center());
         }},
        {shell::Mode::ChainGame, "chain.jpg",
         [](ModeScreen& screen, RandomSource& random) {
             chain::ChainGame& game = As<chain::ChainScreen>(screen).Game();
             random.Seed(7);
             game.RestartChainGame(false);
             for (const int block : chain::FindHint(game.Board()).blocks)
                 game.SelectChainBlock(game.Block(block).column, game.Block(block).row);
         }},
        {shell::Mode::BlockGame, "blocks.jpg",
         [](ModeScreen& screen, RandomSource& random) {
             auto& board = As<blocks::BlockBoardScreen>(screen);
             blocks::BlockGame& game = board.Game();
             random.Seed(24);
             game.NewBlockGame(false);
             // "a + b" above and a digit below that differs from it, clicked as the pupil clicks:
             // both values shown, and the hint says why nothing went.
             std::vector<int> digits;
             int plus = -1;
             for (int place = 0; place < blocks::kBoardPlaces; ++place) {
                 const char16_t block = game.Block(place);
                 if (block >= u'1' && block <= u'9')
                     digits.push_back(place);
                 else if (block == u'+' && plus < 0)
                     plus = place;
             }
             if (plus < 0 || digits.size() < 3)
                 return;
             const int sum = (game.Block(digits[0]) - u'0') + (game.Block(digits[1]) - u'0');
             std::size_t lower = 2;
             while (lower + 1 < digits.size() && game.Block(digits[lower]) - u'0' == sum)
                 ++lower;
             const std::pair<int, Qt::MouseButton> clicks[] = {{digits[0], Qt::LeftButton},
                                                               {plus, Qt::LeftButton},
                                                               {digits[1], Qt::LeftButton},
                                                               {digits[lower], Qt::RightButton}};
             for (const auto& [place, button] : clicks) {
                 const QPointF at(board.Layout().PlaceCentre(place));
                 QMouseEvent release(QEvent::MouseButtonRelease, at, board.mapToGlobal(at), button, button,
                                     Qt::NoModifier);
                 QApplication::sendEvent(&board, &release);
             }
         }},
    };
}

MainFrame* FindFrame()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* frame = qobject_cast<MainFrame*>(widget))
            return frame;
    return nullptr;
}

bool Save(const QImage& picture, const QString& folder, const char* file)
{
    const QString path = QDir(folder).filePath(QString::fromLatin1(file));
    if (!picture.convertToFormat(QImage::Format_RGB32).save(path, "JPG", 90)) {
        std::fprintf(stderr, "tallix_help_pictures: cannot write %s\n", path.toLocal8Bit().constData());
        return false;
    }
    std::printf("%s\n", path.toLocal8Bit().constData());
    return true;
}

class Renderer
{
public:
    explicit Renderer(QString folder) : m_folder(std::move(folder)), m_shots(Shots()) {}

    void Start()
    {
        QTimer::singleShot(kSettleMs, [this] { WaitForMenu(); });
    }
    int Status() const { return m_status; }

private:
    void WaitForMenu()
    {
        m_frame = FindFrame();
        if (m_frame == nullptr || m_frame->MenuScreen() == nullptr || !m_frame->MenuScreen()->isVisible()) {
            QTimer::singleShot(50, [this] { WaitForMenu(); });
            return;
        }
        // The starting mode's real screen follows the menu's first paint into the preview.
        QTimer::singleShot(3 * kSettleMs, [this] {
            if (!Save(m_frame->grab().toImage(), m_folder, "menu.jpg"))
                m_status = 1;
            Next();
        });
    }

    void Next()
    {
        if (m_next >= m_shots.size()) {
            m_frame->EndProgram();
            return;
        }
        const Shot& shot = m_shots[m_next++];
        m_frame->MenuScreen()->Launch(shot.mode);
        // The drills ask for their settings first; the responders answer.
        QTimer::singleShot(kSettleMs, [this, &shot] {
            ModeScreen* screen = m_frame->ModeScreenFor(shot.mode);
            if (screen == nullptr) {
                std::fprintf(stderr, "tallix_help_pictures: mode %d did not open\n",
                             shell::ModeNumber(shot.mode));
                m_status = 1;
                Next();
                return;
            }
            shot.drive(*screen, m_frame->Random());
            QTimer::singleShot(kSettleMs, [this, &shot, screen] {
                if (!Save(screen->grab().toImage(), m_folder, shot.file))
                    m_status = 1;
                screen->Cancel();
                QTimer::singleShot(kSettleMs, [this] { Next(); });
            });
        });
    }

    QString m_folder;
    std::vector<Shot> m_shots;
    std::size_t m_next = 0;
    MainFrame* m_frame = nullptr;
    int m_status = 0;
};

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fputs("usage: tallix_help_pictures OUTPUT_FOLDER\n", stderr);
        return 2;
    }
    tallix::test::UseExactOffscreenScreen();
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("tallix"));
    application.setQuitOnLastWindowClosed(false);

    // Nobody is there to answer: every question gets Yes, and the drills' settings dialogs are
    // cancelled, so that their sets start from the default settings with the seed given above.
    platform::SetMessageResponder([](const platform::MessageRequest& request) {
        return request.buttons == platform::MessageButtons::YesNo ? platform::MessageResult::Yes
                                                                  : platform::MessageResult::Ok;
    });
    mixed::MixedSettingsDialog::SetResponder(
        [](mixed::MixedSettingsDialog& dialog) { dialog.CancelButton()->click(); });
    vertical::VerticalSettingsDialog::SetResponder(
        [](vertical::VerticalSettingsDialog& dialog) { dialog.CancelButton()->click(); });

    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "tallix_help_pictures: cannot make %s\n", argv[1]);
        return 1;
    }
    Renderer renderer(folder);
    renderer.Start();
    app::Application program;
    const int status = program.Run(application, app::RegisterBuiltInModeScreens);
    return status != 0 ? status : renderer.Status();
}
