// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "CardScreenFixture.h"

#include "games/cards/CardSolver.h"
#include "games/cards/screen/CardTablePainter.h"
#include "platform/Contrast.h"
#include "platform/Cursors.h"
#include "platform/DisplayScale.h"
#include "platform/Pictures.h"
#include "platform/TextAreas.h"
#include "platform/cards/CardDeck.h"
#include "shell/ScreenInfo.h"

#include <QLabel>
#include <QPainter>

using namespace tallix::platform;

namespace tallix::test {
namespace {

const QRect kStatistics(5, 105, 230, 190);
const QRect kCardArea(245, 5, 420, 280);
const QRect kProblemList(675, 5, 300, 280);
const QRect kRowArea(5, 295, 970, 220);
const QRect kHintArea(5, 525, 230, 120);

QRegion Union(std::initializer_list<QRect> rects)
{
    QRegion region;
    for (const QRect& r : rects)
        region += r;
    return region;
}

bool IsBlackish(QRgb pixel)
{
    return qRed(pixel) < 60 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
}

using CardScreen = CardScreenFixture;

TEST_F(CardScreen, OpensWithADealtProblemARunningClockAndItsButtons)
{
    const CardTable& table = m_screen->Table();
    EXPECT_EQ(table.CurrentProblem(), 0);
    EXPECT_EQ(table.CardsLeft(), 48);
    EXPECT_TRUE(m_screen->IsClockRunning());
    EXPECT_EQ(m_screen->CardSize(), QSize(71, 96));
    EXPECT_EQ(m_host.SlidesIn(), 1);
    for (int id : {1060, 1061, 1062, 1063}) {
        ASSERT_NE(m_screen->Button(id), nullptr) << id;
        EXPECT_TRUE(m_screen->Button(id)->isVisible()) << id;
    }
    // The layout of the slots.
    EXPECT_EQ(m_screen->HandSlotRect(2), QRect(402, 155, 71, 96));
    EXPECT_EQ(m_screen->RowSlotRect(12), QRect(886, 310, 71, 96));
    EXPECT_EQ(m_screen->PaletteSlotRect(5), QRect(612, 537, 71, 96));
    EXPECT_EQ(m_screen->DeckTopRect(), QRect(587, 167, 71, 96)); // 48 cards: 12 backs
    EXPECT_EQ(m_screen->DragPicture()->isVisible(), false);
    // With twelve cards left the deck shows three backs and its top card sits 3 pixels off the base.
    CardTable& table2 = m_screen->Table();
    for (int i = 0; i < 9; ++i)
        table2.DealProblem();
    ASSERT_EQ(table2.CardsLeft(), 12);
    EXPECT_EQ(m_screen->DeckTopRect(), QRect(578, 158, 71, 96));
}

TEST_F(CardScreen, DraggingCardsAndOperatorsMakes24AndMarksTheProblemRight)
{
    StartGame({Card(1), Card(2), Card(3), Card(4)});
    const QImage before = m_screen->Canvas().copy(kStatistics);

    // Pick up the first card: the drag picture appears over its slot.
    QTest::mousePress(m_screen, Qt::LeftButton, {}, Centre(0));
    EXPECT_TRUE(m_screen->Table().IsDragging());
    EXPECT_TRUE(m_screen->DragPicture()->isVisible());
    EXPECT_EQ(m_screen->DragPicture()->geometry(), QRect(252, 157, 71, 96));
    // Over an empty row slot: it is highlighted, and the repaint covers it, its neighbours and the
    // caption band under it.
    const QPoint overRow2 = Centre(kFirstRowSlot + 2);
    QTest::mouseMove(m_screen, overRow2);
    EXPECT_EQ(m_screen->HoverSlot(), kFirstRowSlot + 2);
    const QRect slot1 = m_screen->RowSlotRect(1);
    const QRect slot3 = m_screen->RowSlotRect(3);
    EXPECT_EQ(m_screen->LastInvalidated(),
              Union({slot1, m_screen->RowSlotRect(2), slot3, QRect(QPoint(166, 430), QPoint(236, 485))}));
    // The picture followed the mouse.
    EXPECT_EQ(m_screen->DragPicture()->pos(), QPoint(252, 157) + (overRow2 - Centre(0)));
    // Straight on to a slot far away: both the new slot and the one left are copied to the window.
    QTest::mouseMove(m_screen, Centre(kFirstRowSlot + 9));
    EXPECT_EQ(m_screen->HoverSlot(), kFirstRowSlot + 9);
    EXPECT_TRUE(m_screen->LastInvalidated().contains(m_screen->RowSlotRect(2)));
    EXPECT_TRUE(m_screen->LastInvalidated().contains(m_screen->RowSlotRect(10)));
    // Away from every slot the highlight goes, and the slot left is copied with its neighbours and
    // caption band.
    QTest::mouseMove(m_screen, QPoint(500, 460));
    EXPECT_EQ(m_screen->HoverSlot(), kNoSlot);
    const QRect slot9 = m_screen->RowSlotRect(9);
    EXPECT_EQ(m_screen->LastInvalidated(),
              Union({m_screen->RowSlotRect(8), slot9, m_screen->RowSlotRect(10),
                     QRect(QPoint(slot9.left(), 430), QPoint(slot9.right(), 485))}));
    // The card's own hand slot is empty now: it is highlighted with its neighbour.
    QTest::mouseMove(m_screen, Centre(0));
    EXPECT_EQ(m_screen->HoverSlot(), 0);
    EXPECT_EQ(m_screen->LastInvalidated(), Union({m_screen->HandSlotRect(0), m_screen->HandSlotRect(1)}));
    QTest::mouseMove(m_screen, Centre(kFirstRowSlot));
    EXPECT_EQ(m_screen->LastInvalidated(),
              Union({m_screen->RowSlotRect(0), m_screen->RowSlotRect(1), QRect(22, 430, 71, 56),
                     m_screen->HandSlotRect(0), m_screen->HandSlotRect(1)}));
    m_screen->ClearInvalidated();
    QTest::mouseRelease(m_screen, Qt::LeftButton, {}, Centre(kFirstRowSlot));
    EXPECT_FALSE(m_screen->DragPicture()->isVisible());
    // The drop's areas, and the hint area for the hint of the card now under the mouse.
    EXPECT_EQ(m_screen->HintId(), CardHint::Row);
    EXPECT_EQ(m_screen->Invalidated(), Union({kStatistics, kCardArea, kProblemList, kRowArea, kHintArea}));
    EXPECT_TRUE(m_played.contains(QStringLiteral("wav/down.wav")));
    EXPECT_TRUE(m_played.contains(QStringLiteral("wav/dropright.wav")));

    // × 2 × 3 × 4, operators dragged from the palette.
    const int times = kFirstPaletteSlot + 2;
    Drag(Centre(times), Centre(kFirstRowSlot + 1));
    Drag(Centre(1), Centre(kFirstRowSlot + 2));
    Drag(Centre(times), Centre(kFirstRowSlot + 3));
    Drag(Centre(2), Centre(kFirstRowSlot + 4));
    EXPECT_EQ(m_screen->Table().ResultText(), u"6");
    Drag(Centre(times), Centre(kFirstRowSlot + 5));
    EXPECT_EQ(m_screen->Table().ResultText(), u"?");
    EXPECT_EQ(m_screen->Table().Problem(0).status, 0);
    Drag(Centre(3), Centre(kFirstRowSlot + 6));

    const CardTable& table = m_screen->Table();
    const CardProblem& problem = table.Problem(0);
    EXPECT_EQ(problem.row[0], Card(1));
    EXPECT_EQ(problem.row[1], kTimesToken);
    EXPECT_EQ(problem.row[6], Card(4));
    EXPECT_EQ(table.ExpressionText(), u"1*2*3*4");
    EXPECT_EQ(table.ResultText(), u"24");
    EXPECT_EQ(problem.status, 1);
    EXPECT_EQ(table.Right(), 1);
    EXPECT_EQ(table.Moves(), 7);
    EXPECT_EQ(table.Score(), 93);
    EXPECT_EQ(problem.answerCount, 3);
    EXPECT_EQ(problem.answers.front(), u"1 × 2 × 3 × 4 = 24");

    // The statistics were drawn anew; the celebration runs with the clock paused and the buttons
    // hidden.
    EXPECT_NE(m_screen->Canvas().copy(kStatistics), before);
    EXPECT_TRUE(m_screen->IsCelebrating());
    EXPECT_FALSE(m_screen->IsClockRunning());
    for (int id : {1060, 1061, 1062, 1063})
        EXPECT_FALSE(m_screen->Button(id)->isVisible()) << id;

    // An answered problem takes no more moves.
    QTest::mousePress(m_screen, Qt::LeftButton, {}, Centre(kFirstRowSlot));
    EXPECT_FALSE(table.IsDragging());
}

TEST_F(CardScreen, ACardDroppedOnTheDeckGoesBackAndTheReleaseDeals)
{
    StartGame({Card(1), Card(2), Card(3), Card(4)});
    Drag(Centre(0), m_screen->DeckTopRect().center());
    const CardTable& table = m_screen->Table();
    EXPECT_EQ(table.Problem(0).hand[0], Card(1));
    EXPECT_EQ(table.CurrentProblem(), 1);
    EXPECT_EQ(table.CardsLeft(), 44);
    EXPECT_EQ(table.Moves(), 0);
    EXPECT_TRUE(m_played.contains(QStringLiteral("wav/dropwrong.wav")));
    // The first card of the second deal is silent.
    EXPECT_EQ(m_played.count(QStringLiteral("wav/outcard.wav")), 3);
    // A click on the first problem's line brings it back.
    m_screen->OnLeftButtonDown(m_screen->ProblemRowRect(0).center());
    EXPECT_EQ(table.CurrentProblem(), 0);
    EXPECT_EQ(m_screen->LastInvalidated(), Union({kCardArea, kProblemList, kRowArea}));
}

TEST_F(CardScreen, RightClicksMoveAtOnceAndARightDoubleClickRestores)
{
    StartGame({Card(5), Card(5, 1), Card(7), Card(9)});
    const CardTable& table = m_screen->Table();
    QTest::mouseClick(m_screen, Qt::RightButton, {}, Centre(2));                 // 7 to row slot 0
    QTest::mouseClick(m_screen, Qt::RightButton, {}, Centre(kFirstPaletteSlot)); // + to row slot 1
    QTest::mouseClick(m_screen, Qt::RightButton, {}, Centre(0));                 // 5 to row slot 2
    EXPECT_EQ(table.ExpressionText(), u"7+5");
    EXPECT_EQ(table.ResultText(), u"12");
    EXPECT_EQ(table.Moves(), 3);
    // A right double click on a blank place puts everything back: three tokens, three moves.
    const QPoint blank(480, 470);
    QTest::mouseClick(m_screen, Qt::RightButton, {}, blank);
    QTest::mouseDClick(m_screen, Qt::RightButton, {}, blank);
    EXPECT_EQ(table.Problem(0).hand[0], Card(5));
    EXPECT_EQ(table.Problem(0).hand[2], Card(7));
    EXPECT_EQ(table.Problem(0).row[0], kNoToken);
    EXPECT_EQ(table.Moves(), 6);
    EXPECT_EQ(table.ResultText(), u"0");
    EXPECT_TRUE(m_played.contains(QStringLiteral("wav/return.wav")));
    // On a hand slot the double click restores nothing.
    QTest::mouseClick(m_screen, Qt::RightButton, {}, Centre(1));
    QTest::mouseDClick(m_screen, Qt::RightButton, {}, Centre(1));
    EXPECT_EQ(table.Problem(0).hand[1], kNoToken);
}

TEST_F(CardScreen, ARightClaimIsCelebratedAndKeepsTheDemonstrationButton)
{
    StartGame({Card(13), Card(13, 1), Card(13, 2), Card(13, 3), Card(1), Card(2), Card(3), Card(4)});
    QTest::mouseClick(m_screen->Button(1061), Qt::LeftButton);
    const CardTable& table = m_screen->Table();
    EXPECT_EQ(table.Problem(0).status, 1);
    EXPECT_EQ(table.Problem(0).answerCount, 0);
    EXPECT_EQ(table.Score(), 100);
    EXPECT_EQ(m_screen->LastInvalidated(),
              Union({kStatistics, kCardArea, kProblemList, CardTableLayout::ContinuePromptRect()}));
    EXPECT_TRUE(m_screen->IsCelebrating());
    EXPECT_TRUE(m_screen->Button(1062)->isVisible());
    for (int id : {1060, 1061, 1063})
        EXPECT_FALSE(m_screen->Button(id)->isVisible()) << id;

    // Before the first bounce a click does not end the celebration; after it, it does.
    QTest::mouseClick(m_screen, Qt::LeftButton, {}, QPoint(480, 470));
    EXPECT_TRUE(m_screen->IsCelebrating());
    while (m_screen->CelebrationCounter() == 0)
        m_screen->RunCelebrationTick();
    QTest::mouseClick(m_screen, Qt::LeftButton, {}, QPoint(480, 470));
    EXPECT_FALSE(m_screen->IsCelebrating());
    EXPECT_TRUE(m_screen->IsClockRunning());
    EXPECT_TRUE(m_screen->IsDealPromptRunning());
    for (int id : {1060, 1061, 1062, 1063})
        EXPECT_TRUE(m_screen->Button(id)->isVisible()) << id;

    // Deal 1, 2, 3, 4 and claim wrongly: -100 and three answers shown.
    QTest::mouseClick(m_screen, Qt::LeftButton, {}, m_screen->DeckTopRect().center());
    EXPECT_FALSE(m_screen->IsDealPromptRunning());
    m_played.clear();
    QTest::mouseClick(m_screen->Button(1061), Qt::LeftButton);
    EXPECT_EQ(table.Problem(1).status, -1);
    EXPECT_EQ(table.Wrong(), 1);
    EXPECT_EQ(table.Score(), 0);
    EXPECT_EQ(table.Problem(1).answers.size(), 3u);
    EXPECT_TRUE(m_played.contains(QStringLiteral("wav/wrong.wav")));
    EXPECT_FALSE(m_screen->IsCelebrating());
    EXPECT_TRUE(m_screen->IsDealPromptRunning());
}

TEST_F(CardScreen, TheDemonstrationPlaysRealDragsAndSolvesTheProblem)
{
    StartGame({Card(3), Card(3, 1), Card(8), Card(8, 1)});
    QTest::mouseClick(m_screen, Qt::RightButton, {}, Centre(3)); // one token in the row first
    const int pausesBefore = m_pause.PauseCount();
    m_played.clear();
    QTest::mouseClick(m_screen->Button(1062), Qt::LeftButton);

    const CardTable& table = m_screen->Table();
    EXPECT_EQ(table.ExpressionText(), u"8/(3-8/3)");
    EXPECT_EQ(table.Problem(0).status, 1);
    EXPECT_EQ(table.Right(), 1);
    // One move for the right click, one for restoring that token, nine for the drops.
    EXPECT_EQ(table.Moves(), 11);
    EXPECT_EQ(m_pause.PauseCount() - pausesBefore, 9);
    EXPECT_EQ(m_played.count(QStringLiteral("wav/dropright.wav")), 9);
    EXPECT_EQ(m_played.count(QStringLiteral("wav/down.wav")), 9);
    EXPECT_FALSE(m_screen->DragPicture()->isVisible());
    EXPECT_TRUE(m_screen->IsCelebrating());
    EXPECT_EQ(m_screen->HintText(), QStringLiteral("这是演示答案"));
}

TEST_F(CardScreen, AnUnsolvableDemonstrationIsCelebratedWithEveryButtonHidden)
{
    StartGame({Card(13), Card(13, 1), Card(13, 2), Card(13, 3)});
    QTest::mouseClick(m_screen, Qt::RightButton, {}, Centre(0)); // a king in the row
    QTest::mouseClick(m_screen->Button(1062), Qt::LeftButton);
    const CardTable& table = m_screen->Table();
    EXPECT_EQ(table.Problem(0).status, 1);
    EXPECT_EQ(table.Problem(0).answerCount, 0);
    EXPECT_EQ(table.Problem(0).hand[0], Card(13));
    EXPECT_TRUE(m_screen->IsCelebrating());
    for (int id : {1060, 1061, 1062, 1063})
        EXPECT_FALSE(m_screen->Button(id)->isVisible()) << id;
    // The row the demonstration emptied is copied to the window with the judgement.
    EXPECT_EQ(m_screen->LastInvalidated(), Union({kStatistics, kCardArea, kProblemList, kRowArea, kHintArea,
                                                  CardTableLayout::ContinuePromptRect()}));
    EXPECT_EQ(m_screen->HintText(), QStringLiteral("此题无解"));
}

TEST_F(CardScreen, ARightClaimShowsTheRowItEmptied)
{
    StartGame({Card(13), Card(13, 1), Card(13, 2), Card(13, 3)});
    QTest::mouseClick(m_screen, Qt::RightButton, {}, Centre(2));
    ASSERT_NE(m_screen->Table().TokenAt(kFirstRowSlot), kNoToken);
    QTest::mouseClick(m_screen->Button(1061), Qt::LeftButton);
    EXPECT_EQ(m_screen->Table().TokenAt(kFirstRowSlot), kNoToken);
    EXPECT_EQ(m_screen->LastInvalidated(),
              Union({kStatistics, kCardArea, kProblemList, kRowArea, CardTableLayout::ContinuePromptRect()}));
    EXPECT_TRUE(m_screen->Button(1062)->isVisible());
}

TEST_F(CardScreen, TheCelebrationBouncesLeavesATrailAndEndsOnAMoveOnlyAfterTheThirdBounce)
{
    StartGame({Card(13), Card(13, 1), Card(13, 2), Card(13, 3)});
    QTest::mouseClick(m_screen->Button(1061), Qt::LeftButton);
    ASSERT_TRUE(m_screen->IsCelebrating());
    const QImage before = m_screen->Canvas().copy();
    int ticks = 0;
    while (m_screen->CelebrationCounter() < 3 && ticks < 10000) {
        m_screen->RunCelebrationTick();
        ++ticks;
        if (m_screen->CelebrationCounter() == 1) {
            QTest::mouseMove(m_screen, QPoint(480, 470));
            EXPECT_TRUE(m_screen->IsCelebrating());
        }
    }
    ASSERT_EQ(m_screen->CelebrationCounter(), 3);
    EXPECT_TRUE(m_played.contains(QStringLiteral("wav/rebound1.wav")) ||
                m_played.contains(QStringLiteral("wav/rebound2.wav")));
    EXPECT_NE(m_screen->Canvas(), before); // the bouncing card drew on the canvas
    // Many more ticks keep the counter within the deck.
    for (int i = 0; i < 20000; ++i) {
        m_screen->RunCelebrationTick();
        ASSERT_GE(m_screen->CelebrationCounter(), 1);
        ASSERT_LT(m_screen->CelebrationCounter(), kDeckSize);
    }
    while (m_screen->CelebrationCounter() <= 2)
        m_screen->RunCelebrationTick();
    QTest::mouseMove(m_screen, QPoint(481, 471));
    EXPECT_FALSE(m_screen->IsCelebrating());
    EXPECT_EQ(m_screen->CelebrationCounter(), 0);
}

TEST_F(CardScreen, HintsFollowTheMouse)
{
    StartGame({Card(1), Card(2), Card(3), Card(4)});
    QTest::mouseMove(m_screen, QPoint(850, 200)); // answers area
    EXPECT_EQ(m_screen->HintId(), CardHint::Answers);
    EXPECT_EQ(m_screen->HintText(), QStringLiteral("显示本题所有的正确答案。"));
    EXPECT_EQ(m_screen->LastInvalidated(), QRegion(kHintArea));
    QTest::mouseMove(m_screen, QPoint(480, 470)); // nothing listed
    EXPECT_EQ(m_screen->HintId(), CardHint::None);
    EXPECT_EQ(m_screen->HintText(),
              QStringLiteral("\r\n在空白区域双击鼠标右键，\r\n\r\n可以把纸牌还原到初始位置。"));
    QTest::mouseMove(m_screen, Centre(0));
    EXPECT_EQ(m_screen->HintId(), CardHint::Hand);
    EXPECT_EQ(m_screen->cursor().shape(), LoadCursor(Cursor::OpenHand).shape());
    QTest::mouseMove(m_screen, m_screen->DeckTopRect().center());
    EXPECT_EQ(m_screen->HintId(), CardHint::Deck);
    QTest::mouseMove(m_screen, m_screen->RowSlotRect(12).center());
    EXPECT_EQ(m_screen->HintId(), CardHint::Target);
    QTest::mouseMove(m_screen, m_screen->ProblemRowRect(0).center());
    EXPECT_EQ(m_screen->HintId(), CardHint::ProblemList);
    QTest::mouseMove(m_screen, QPoint(20, 120));
    EXPECT_EQ(m_screen->HintId(), CardHint::Statistics);
    EXPECT_TRUE(m_screen->HintText().contains(QStringLiteral("移动一次牌，扣1分")));
}

TEST_F(CardScreen, AFractionResultIsDrawnAsTwoLinesWithABar)
{
    StartGame({Card(1), Card(3), Card(5), Card(6)});
    QTest::mouseClick(m_screen, Qt::RightButton, {}, Centre(0));
    QTest::mouseClick(m_screen, Qt::RightButton, {}, Centre(kFirstPaletteSlot + 3));
    QTest::mouseClick(m_screen, Qt::RightButton, {}, Centre(1));
    ASSERT_EQ(m_screen->Table().ResultText(), u"1/3");
    const QRect caption = m_screen->RowSlotRect(12).translated(0, 100);
    const QImage& canvas = m_screen->Canvas();
    const int barY = caption.top() + (caption.height() - 2) / 2;
    for (int x = caption.left(); x <= caption.right(); x += 10)
        EXPECT_TRUE(IsBlackish(canvas.pixel(x, barY))) << x;
    // Numerator above the bar, denominator below, both black.
    auto inkIn = [&](const QRect& r) {
        int ink = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                ink += IsBlackish(canvas.pixel(x, y)) ? 1 : 0;
        return ink;
    };
    EXPECT_GT(inkIn(QRect(caption.left(), caption.top(), caption.width(), barY - caption.top() - 1)), 20);
    EXPECT_GT(inkIn(QRect(caption.left(), barY + 2, caption.width(), caption.bottom() - barY - 2)), 20);
}

TEST_F(CardScreen, TheClockTicksAndANewGameAsksFirst)
{
    StartGame({Card(1), Card(2), Card(3), Card(4)});
    m_screen->RunClockTick();
    EXPECT_EQ(m_screen->Table().Seconds(), 1);
    EXPECT_EQ(m_screen->LastInvalidated(), QRegion(kStatistics));

    m_answerYes = false;
    QTest::mouseClick(m_screen->Button(1063), Qt::LeftButton);
    ASSERT_EQ(m_questions.size(), 1);
    EXPECT_EQ(m_questions.front(), QStringLiteral("游戏正在进行中，真的要重新开始吗？"));
    EXPECT_EQ(m_screen->Table().Seconds(), 1);
    m_answerYes = true;
    QTest::mouseClick(m_screen->Button(1063), Qt::LeftButton);
    EXPECT_EQ(m_screen->Table().Seconds(), 0);
    EXPECT_EQ(m_screen->Table().CardsLeft(), 48);
    EXPECT_TRUE(m_screen->IsClockRunning());
}

TEST_F(CardScreen, AfterTheLastProblemTheClockStaysStoppedAndANewGameAsksNothing)
{
    const CardTable& table = m_screen->Table();
    for (int p = 0; p < kProblemCount; ++p) {
        ASSERT_EQ(table.CurrentProblem(), p);
        QTest::mouseClick(m_screen->Button(1061), Qt::LeftButton);
        ASSERT_NE(table.Problem(p).status, 0);
        if (m_screen->IsCelebrating()) {
            while (m_screen->CelebrationCounter() == 0)
                m_screen->RunCelebrationTick();
            QTest::mouseClick(m_screen, Qt::RightButton, {}, QPoint(480, 470));
            ASSERT_FALSE(m_screen->IsCelebrating());
        }
        EXPECT_EQ(m_screen->IsDealPromptRunning(), p < kProblemCount - 1) << p;
        QTest::mouseClick(m_screen, Qt::LeftButton, {}, m_screen->DeckTopRect().center());
    }
    EXPECT_TRUE(table.IsGameFinished());
    EXPECT_EQ(table.CardsLeft(), 0);
    EXPECT_FALSE(m_screen->IsDealPromptRunning());
    // The clock has stopped for good (a wrong last claim leaves its timer to find that out on
    // its next tick).
    const int seconds = table.Seconds();
    m_screen->RunClockTick();
    EXPECT_EQ(table.Seconds(), seconds);
    EXPECT_FALSE(m_screen->IsClockRunning());
    m_questions.clear();
    QTest::mouseClick(m_screen->Button(1063), Qt::LeftButton);
    EXPECT_TRUE(m_questions.isEmpty());
    EXPECT_EQ(table.CardsLeft(), 48);
    EXPECT_TRUE(m_screen->IsClockRunning());
}

TEST_F(CardScreen, OverAButtonADragEndsAsADropOnNothing)
{
    StartGame({Card(1), Card(2), Card(3), Card(4)});
    QTest::mousePress(m_screen, Qt::LeftButton, {}, Centre(kFirstPaletteSlot));
    ASSERT_TRUE(m_screen->Table().IsDragging());
    QTest::mouseMove(m_screen, m_screen->Button(1063)->geometry().center());
    EXPECT_FALSE(m_screen->Table().IsDragging());
    EXPECT_FALSE(m_screen->DragPicture()->isVisible());
    EXPECT_EQ(m_screen->Table().Moves(), 0);
}

TEST_F(CardScreen, BackSlidesOutAndGivesTheMenuBack)
{
    m_played.clear();
    QTest::mouseClick(m_screen->Button(1060), Qt::LeftButton);
    EXPECT_TRUE(m_played.contains(QStringLiteral("wav/slipgo.wav")));
    EXPECT_EQ(m_host.SlidesOut(), 1);
    EXPECT_EQ(m_host.Closed(), 1);
}

TEST_F(CardScreen, ThePreviewIsTheTableWithAnExpressionBegunAndItsButtons)
{
    const QImage preview = CardTableScreen::RenderPreview();
    ASSERT_EQ(preview.size(), QSize(981, 699));
    const QImage background =
        LoadResourcePicture(Picture::CardTableBackground).convertToFormat(preview.format());
    // A card, the "×" and a card stand in the first three row slots; the next ones are empty.
    const QImage emptySlot = preview.copy(m_screen->RowSlotRect(3));
    for (int k = 0; k < 3; ++k)
        EXPECT_NE(preview.copy(m_screen->RowSlotRect(k)), emptySlot) << k;
    EXPECT_EQ(preview.copy(m_screen->RowSlotRect(4)), emptySlot);
    for (int id : {CardTableScreen::kBackId, CardTableScreen::kClaimId}) {
        const QRect button = m_screen->Button(id)->geometry();
        EXPECT_NE(preview.copy(button), background.copy(button)) << id;
    }
}

TEST_F(CardScreen, AfterAScaleChangeTheCardsAreDrawnAgainAtTheNewResolution)
{
    StartGame({Card(8, 2), Card(4, 0), Card(8, 3), Card(4, 1)});
    ASSERT_DOUBLE_EQ(m_screen->Canvas().devicePixelRatio(), 1.0);
    struct ScaleBack
    {
        ~ScaleBack() { SetDesignScale(1.0); }
    } scaleBack;
    SetDesignScale(2.0);
    m_screen->Rescale();
    const QImage canvas = m_screen->Canvas().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(canvas.size(), QSize(1962, 1398));

    // Inside each card's rounded edge the canvas holds the face exactly as a deck drawing at
    // twice the size for the first time makes it: nothing of the first, smaller pictures remains.
    CardDeck fresh;
    const QRect inside(QPoint(16, 16), QSize(CardDeck::kWidth - 16, CardDeck::kHeight - 16) * 2);
    const auto faceOf = [&](int slot) {
        return fresh.Picture(m_screen->Table().TokenAt(slot))
            .convertToFormat(QImage::Format_RGB32)
            .copy(inside);
    };
    for (int i = 0; i < 4; ++i) {
        const QPoint at = m_screen->HandSlotRect(i).topLeft() * 2;
        EXPECT_EQ(canvas.copy(inside.translated(at)), faceOf(i)) << i;
    }

    // The picture a lifted card rides on is made at the new resolution too.
    const QImage lifted = faceOf(0);
    QTest::mousePress(m_screen, Qt::LeftButton, {}, Centre(0) * 2);
    ASSERT_TRUE(m_screen->DragPicture()->isVisible());
    const QPixmap riding = m_screen->DragPicture()->pixmap();
    EXPECT_EQ(riding.size(), QSize(2 * CardDeck::kWidth, 2 * CardDeck::kHeight));
    EXPECT_EQ(riding.toImage().convertToFormat(QImage::Format_RGB32).copy(inside), lifted);
    QTest::mouseRelease(m_screen, Qt::LeftButton, {}, Centre(0) * 2);
}

// Every text of the table, painted after the pointer has visited each hinted area and nowhere,
// must stay inside its area; `what` names the state in failures.
void ExpectEveryTextInItsArea(CardTableScreen& screen, const char* what)
{
    const QPoint pointers[] = {{100, 200},
                               screen.HandSlotRect(0).center(),
                               {900, 100},
                               screen.RowSlotRect(0).center(),
                               screen.ProblemRowRect(0).center(),
                               screen.PaletteSlotRect(0).center(),
                               screen.DeckTopRect().center(),
                               screen.RowSlotRect(12).center(),
                               {700, 600}};
    const CardTableChanges everything = CardTableChange::Statistics | CardTableChange::Cards |
                                        CardTableChange::ProblemList | CardTableChange::Row |
                                        CardTableChange::Hint;
    for (const QPoint& pointer : pointers) {
        screen.UpdateCursorAndHint(pointer);
        TextPlacementLog log;
        screen.Repaint(everything);
        EXPECT_GE(log.Placed().size(), 12u) << what;
        for (const PlacedText& placed : log.Overflowing())
            ADD_FAILURE() << what << ", hint " << static_cast<int>(screen.HintId()) << ": "
                          << placed.text.toStdString() << " leaves its area";
    }
}

TEST_F(CardScreen, EveryTextStaysInItsAreaWithTheLongestContent)
{
    // The problems with the widest answer and with the most answers, among all of them.
    std::array<int, 4> widest{}, most{};
    std::size_t widestLength = 0, mostCount = 0;
    for (int a = 1; a <= 13; ++a)
        for (int b = a; b <= 13; ++b)
            for (int c = b; c <= 13; ++c)
                for (int d = c; d <= 13; ++d) {
                    std::vector<std::u16string> answers;
                    SolveCardPuzzle({a, b, c, d}, answers);
                    for (const std::u16string& answer : answers) {
                        if (answer.size() > widestLength) {
                            widestLength = answer.size();
                            widest = {a, b, c, d};
                        }
                    }
                    if (answers.size() > mostCount) {
                        mostCount = answers.size();
                        most = {a, b, c, d};
                    }
                }

    for (const std::array<int, 4>& values : {widest, most}) {
        StartGame({Card(values[0], 0), Card(values[1], 1), Card(values[2], 2), Card(values[3], 3)});
        CardTable& table = m_screen->Table();
        // A long game: the clock at its end and thousands of moves.
        while (table.TickClock()) {
        }
        for (int i = 0; i < 2000; ++i) {
            table.QuickMove(0);
            table.QuickMove(kFirstRowSlot);
        }
        m_screen->OnClaimNoSolution(); // wrong: the answers are listed
        ASSERT_EQ(table.Problem(0).status, -1);
        ExpectEveryTextInItsArea(*m_screen, "answers listed");
    }

    // The longest results under the target card: a five-digit product, a fraction of four-digit
    // parts and a negative four-digit number.
    struct LongResult
    {
        std::array<int, 4> values;
        std::vector<int> moves; // quick moves from hand slots 0..3 and palette slots 15..20, in order
        const char16_t* result;
    };
    const int times = kFirstPaletteSlot + 2, divide = kFirstPaletteSlot + 3, minus = kFirstPaletteSlot + 1;
    const LongResult results[] = {
        {{13, 13, 13, 13}, {0, times, 1, times, 2, times, 3}, u"28561"},
        {{1, 13, 13, 13}, {0, divide, 1, divide, 2, divide, 3}, u"1/2197"},
        {{1, 13, 13, 13}, {0, minus, 1, times, 2, times, 3}, u"-2196"},
    };
    for (const LongResult& c : results) {
        StartGame({Card(c.values[0], 0), Card(c.values[1], 1), Card(c.values[2], 2), Card(c.values[3], 3)});
        for (int slot : c.moves)
            m_screen->Table().QuickMove(slot);
        ASSERT_EQ(m_screen->Table().ResultText(), c.result);
        ExpectEveryTextInItsArea(*m_screen, "long result");
    }
}

// White at `alpha` over `area` of a copy of `picture`: the fill of a light panel drawn there.
QImage WithPanel(const QImage& picture, const QRect& area, int alpha)
{
    QImage fill = picture.convertToFormat(QImage::Format_RGB32);
    QPainter(&fill).fillRect(area, QColor(255, 255, 255, alpha));
    return fill;
}

TEST_F(CardScreen, EveryTextReadsOnWhatItStandsOn)
{
    // A busy table: a hand dealt, a problem listed with its answers, tokens in the row, a hint.
    StartGame({Card(1), Card(2), Card(3), Card(4)});
    Drag(Centre(0), m_screen->RowSlotRect(0).center());
    m_screen->UpdateCursorAndHint(m_screen->HandSlotRect(1).center());
    TextPlacementLog log;
    m_screen->Repaint(CardTableChange::Statistics | CardTableChange::Cards | CardTableChange::ProblemList |
                      CardTableChange::Row | CardTableChange::Hint);
    ASSERT_GE(log.Placed().size(), 12u);

    // Every pixel a text writes in (nearly) its own colour, against the table picture (or the
    // answers' panel over it) that it covers.
    const QImage table =
        LoadResourcePicture(Picture::CardTableBackground).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(table.isNull());
    const QImage answers =
        WithPanel(table, CardTableLayout::AnswersArea(), CardTablePainter::kAnswersPanelAlpha);
    const QImage shown = m_screen->Canvas().convertToFormat(QImage::Format_RGB32);
    const QRect equals = m_screen->RowSlotRect(CardTableLayout::kEqualsCard);
    const QRect target = m_screen->RowSlotRect(CardTableLayout::kTargetCard);
    for (const PlacedText& placed : log.Placed()) {
        const QRect box = placed.bounds.toAlignedRect().intersected(placed.area.toAlignedRect());
        const std::string what = placed.text.toStdString();
        if (equals.contains(box) || target.contains(box)) {
            // Large figures on a white card face.
            EXPECT_GE(ContrastRatio(placed.ink, Qt::white), kReadableLargeContrast) << what;
            continue;
        }
        const QImage& fill = CardTableLayout::AnswersArea().contains(box) ? answers : table;
        const TextContrast contrast = MeasureTextContrast(shown, fill, placed.ink, box, 40);
        EXPECT_GT(contrast.inkPixels, 0) << what;
        EXPECT_GE(contrast.lowest, kReadableContrast) << what;
    }
}

TEST_F(CardScreen, TheWrongStampAndTheDealPromptStayClearOfEachOther)
{
    // 1, 2, 3, 4 makes 24: claiming it has no solution stamps it wrong and starts the prompt.
    StartGame({Card(1), Card(2), Card(3), Card(4)});
    QTest::mouseClick(m_screen->Button(CardTableScreen::kClaimId), Qt::LeftButton);
    ASSERT_EQ(m_screen->Table().Problem(0).status, -1);
    ASSERT_TRUE(m_screen->IsDealPromptRunning());

    const CardTablePainter painter;
    const QRect prompt = painter.DealPromptBounds(m_screen->Layout());
    for (const QRect& stamp : {CardTableLayout::BigWrongStampRect(), CardTableLayout::BigRightStampRect()}) {
        EXPECT_TRUE(CardTableLayout::CardArea().contains(stamp));
        EXPECT_LT(stamp.bottom(), prompt.top());
        EXPECT_LT(stamp.bottom(), m_screen->HandSlotRect(0).top());
    }

    // The prompt's visible phase changes the letters' pixels and nothing else: the stamp and the
    // table around the letters stay as they were.
    const QImage before = m_screen->Canvas().convertToFormat(QImage::Format_RGB32);
    m_screen->RunDealPromptTick();
    const QImage after = m_screen->Canvas().convertToFormat(QImage::Format_RGB32);
    const double factor = before.devicePixelRatio();
    const auto device = [factor](const QRect& r) {
        return QRectF(QPointF(r.topLeft()) * factor, QSizeF(r.size()) * factor).toAlignedRect();
    };
    const QRect letters = device(prompt.adjusted(-1, -1, 1, 1));
    const QRect stamp = device(CardTableLayout::BigWrongStampRect());
    int changed = 0;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            if (before.pixel(x, y) == after.pixel(x, y))
                continue;
            ++changed;
            ASSERT_TRUE(letters.contains(x, y)) << x << "," << y;
            ASSERT_FALSE(stamp.contains(x, y)) << x << "," << y;
        }
    }
    EXPECT_GT(changed, letters.width() * letters.height() / 10);
}

TEST_F(CardScreen, TheCelebrationSaysHowToGoOnBelowItsCardAndAwayFromTheTable)
{
    const QRect strip = CardTableLayout::ContinuePromptRect();
    for (int slot = 0; slot < kSlotCount; ++slot)
        EXPECT_FALSE(strip.intersects(m_screen->SlotRect(slot))) << slot;
    for (int k : {CardTableLayout::kEqualsCard, CardTableLayout::kTargetCard})
        EXPECT_FALSE(strip.intersects(m_screen->RowSlotRect(k).united(m_screen->Layout().CaptionRect(k))));
    EXPECT_FALSE(strip.intersects(m_screen->DeckTopRect()));
    // Nor under a button, which the click that ends the celebration would press as well.
    for (const QRect units : {CardTableLayout::kBackButtonUnits, CardTableLayout::kNewGameButtonUnits,
                              CardTableLayout::kClaimButtonUnits, CardTableLayout::kDemonstrateButtonUnits})
        EXPECT_FALSE(strip.intersects(shell::DialogUnitsToPixels(units))) << units.x();

    const auto stripPixels = [this, strip] {
        const double factor = m_screen->Canvas().devicePixelRatio();
        return m_screen->Canvas().copy(
            QRectF(QPointF(strip.topLeft()) * factor, QSizeF(strip.size()) * factor).toAlignedRect());
    };
    const QImage plain = stripPixels();
    StartGame({Card(13), Card(13, 1), Card(13, 2), Card(13, 3)});
    QTest::mouseClick(m_screen->Button(CardTableScreen::kClaimId), Qt::LeftButton);
    ASSERT_TRUE(m_screen->IsCelebrating());
    const QImage prompt = stripPixels();
    EXPECT_NE(prompt, plain);
    EXPECT_TRUE(m_screen->LastInvalidated().contains(strip));

    // However long the card flies, it neither covers the words nor is covered by them.
    for (int i = 0; i < 5000; ++i) {
        m_screen->RunCelebrationTick();
        ASSERT_FALSE(m_screen->Celebration().CardRect().intersects(strip)) << i;
    }
    EXPECT_EQ(stripPixels(), prompt);

    m_screen->EndCelebration();
    EXPECT_EQ(stripPixels(), plain);
}

} // namespace
} // namespace tallix::test
