// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// The screens at a design scale other than 1: the pupil's clicks and drags land on the design
// point under the pointer, and a canvas at twice the design's size is drawn at that resolution
// instead of being stretched.

#include "games/cards/screen/CardScreenFixture.h"
#include "games/chain/screen/ChainScreenFixture.h"
#include "platform/DisplayScale.h"
#include "support/TestName.h"

#include <QLabel>
#include <QPixmap>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace tallix::platform;

namespace tallix::test {
namespace {

// A logical point inside the pixels that show design point `design` at the current scale.
QPoint Shown(const QPoint& design)
{
    return ToLogical(QRect(design, QSize(1, 1))).topLeft();
}

// Sets the scale before the fixture's screen is made and puts it back afterwards.
template <typename Fixture> class AtScale : public Fixture
{
protected:
    explicit AtScale(double scale) : m_scale(scale) {}
    void SetUp() override
    {
        SetDesignScale(m_scale);
        this->m_host.Parent().resize(ToLogical(QSize(981, 699)));
        Fixture::SetUp();
    }
    void TearDown() override
    {
        Fixture::TearDown();
        SetDesignScale(1.0);
    }

private:
    double m_scale;
};

struct ScaledClick
{
    QPoint design;
    int column; // -1: off the board
    int row;
};

class ScaledChainClick : public AtScale<ChainScreenFixture>, public ::testing::WithParamInterface<ScaledClick>
{
protected:
    ScaledChainClick() : AtScale(1.4375) {}
};

TEST_P(ScaledChainClick, AClickSelectsTheCellUnderItsDesignPoint)
{
    const ScaledClick c = GetParam();
    ASSERT_EQ(m_screen->size(), QSize(1410, 1005)); // 981 x 699 at 1.4375
    Load(FivesWithBottom("5555555555"));
    Click(Qt::LeftButton, Shown(c.design));
    if (c.column < 0) {
        EXPECT_EQ(Game().Selection().count, 0);
    } else {
        ASSERT_EQ(Game().Selection().count, 1);
        EXPECT_EQ(Game().Selection().blocks[0], Game().BlockAt(c.column, c.row));
    }
}

INSTANTIATE_TEST_SUITE_P(Points, ScaledChainClick,
                         ::testing::Values(ScaledClick{{8, 8}, 0, 10}, ScaledClick{{67, 67}, 0, 10},
                                           ScaledClick{{68, 68}, 1, 11}, ScaledClick{{607, 607}, 9, 19},
                                           ScaledClick{{7, 8}, -1, -1}, ScaledClick{{608, 300}, -1, -1}),
                         [](const auto& tested) {
                             const QPoint p = tested.param.design;
                             return tallix::test::TestName("At", p.x(), "_", p.y());
                         });

class ScaledCardTable : public AtScale<CardScreenFixture>
{
protected:
    ScaledCardTable() : AtScale(1.4375) {}
};

TEST_F(ScaledCardTable, ACardDraggedOntoARowSlotLandsThereAndItsPictureFollowsThePointer)
{
    StartGame({Card(1), Card(2), Card(3), Card(4)});
    const QPoint from = Shown(Centre(0));
    const QPoint to = Shown(Centre(kFirstRowSlot + 2));
    QTest::mousePress(m_screen, Qt::LeftButton, {}, from);
    ASSERT_TRUE(m_screen->DragPicture()->isVisible());
    // The picture is placed on the slot it was lifted from, in the screen's pixels.
    const QRect lifted = ToLogical(
        QRect(m_screen->HandSlotRect(0).topLeft() + QPoint(2, 2), m_screen->HandSlotRect(0).size()));
    EXPECT_EQ(m_screen->DragPicture()->geometry(), lifted);
    for (int i = 1; i <= 4; ++i)
        QTest::mouseMove(m_screen, from + (to - from) * i / 4);
    // It moved with the pointer by the same design distance.
    const QPoint moved = ControlDesignRect(m_screen->DragPicture()).topLeft() -
                         (m_screen->HandSlotRect(0).topLeft() + QPoint(2, 2));
    EXPECT_EQ(moved, ToDesignPoint(QPointF(to)) - ToDesignPoint(QPointF(from)));
    QTest::mouseRelease(m_screen, Qt::LeftButton, {}, to);
    EXPECT_FALSE(m_screen->DragPicture()->isVisible());
    EXPECT_EQ(m_screen->Table().Problem(0).row[2], Card(1));
    EXPECT_EQ(m_screen->Table().Problem(0).hand[0], kNoToken);

    // A press on the top-left design pixel of that row slot picks the card up again.
    const QRect slot = m_screen->RowSlotRect(2);
    QTest::mousePress(m_screen, Qt::LeftButton, {}, Shown(slot.topLeft()));
    EXPECT_TRUE(m_screen->DragPicture()->isVisible());
    QTest::mouseRelease(m_screen, Qt::LeftButton, {}, Shown(slot.topLeft()));
}

// Across each edge of dark ink on a light ground along the rows of `area`: the number of pixels
// between the last light and the first dark one. A picture drawn at its resolution has a pixel or
// two there (the anti-aliasing); a stretched one smears the edge over several.
std::vector<int> EdgeWidths(const QImage& image, const QRect& area)
{
    std::vector<int> widths;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        int lastLight = -1000;
        for (int x = area.left(); x <= area.right(); ++x) {
            const int grey = qGray(image.pixel(x, y));
            if (grey >= 235) {
                lastLight = x;
            } else if (grey <= 40) {
                if (x - lastLight < 12 && lastLight >= area.left())
                    widths.push_back(x - lastLight - 1);
                lastLight = -1000;
            }
        }
    }
    return widths;
}

double Mean(const std::vector<int>& values)
{
    double sum = 0;
    for (const int v : values)
        sum += v;
    return values.empty() ? 0.0 : sum / static_cast<double>(values.size());
}

int Median(std::vector<int> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

using SwitchedChain = ChainScreenFixture;

TEST_F(SwitchedChain, AfterAScaleChangeTheBoardIsDrawnAsIfItHadBeenAtThatScaleFromTheStart)
{
    Load(FivesWithBottom("5555555555"));
    ASSERT_DOUBLE_EQ(Canvas().devicePixelRatio(), 1.0);
    struct ScaleBack
    {
        ~ScaleBack() { SetDesignScale(1.0); }
    } scaleBack;
    SetDesignScale(2.0);
    m_screen->Rescale();
    // A painter that never drew at another scale: its background and block sprites are made at
    // twice the size, where resampled ones from before the change would differ.
    chain::ChainPainter fresh;
    QImage expected;
    fresh.Paint(expected, Game(), m_screen->Animator(), m_screen->Counters());
    ASSERT_EQ(Canvas().size(), QSize(1962, 1398));
    EXPECT_EQ(Canvas().convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
}

class SharpCardTable : public AtScale<CardScreenFixture>
{
protected:
    SharpCardTable() : AtScale(2.0) {}
};

TEST_F(SharpCardTable, ABlackDigitAtTwiceTheSizeHasSharpEdgesWhereAStretchedOneIsBlurred)
{
    // Black clubs in the hand: the eight's big digit stands on the white card face.
    StartGame({Card(8, 0), Card(4, 0), Card(8, 3), Card(4, 3)});
    m_screen->Repaint({});
    const QRect card = m_screen->HandSlotRect(0);
    // The middle of the face, where the large rank is drawn.
    const QRect middle(card.x() + 8, card.y() + card.height() / 4, card.width() - 16, card.height() / 2);

    const QImage sharp = m_screen->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(sharp.size(), QSize(1962, 1398));
    const std::vector<int> sharpEdges = EdgeWidths(sharp, ToLogical(middle));

    // The same screen drawn at the design's size and stretched to twice it.
    SetDesignScale(1.0);
    m_screen->Rescale();
    const QImage plain = m_screen->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(plain.size(), QSize(981, 699));
    const QImage stretched = plain.scaled(plain.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const std::vector<int> stretchedEdges =
        EdgeWidths(stretched, QRect(middle.topLeft() * 2, middle.size() * 2));

    ASSERT_GE(sharpEdges.size(), 20u);
    ASSERT_GE(stretchedEdges.size(), 20u);
    // Most edges of the digit drawn at twice its size have at most a couple of grey pixels; the
    // stretched one has several across nearly every edge.
    const double sharpMean = Mean(sharpEdges);
    const double stretchedMean = Mean(stretchedEdges);
    EXPECT_LE(Median(sharpEdges), 2) << sharpMean;
    EXPECT_GE(Median(stretchedEdges), 3) << stretchedMean;
    EXPECT_GE(stretchedMean, 2.0 * sharpMean);
}

} // namespace
} // namespace tallix::test
