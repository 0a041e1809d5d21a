// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "platform/SkinButton.h"
#include "TestPictures.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace tallix::platform;

namespace tallix {
namespace {

// A single-colour opaque picture, used for each button face and as the base of the mask.
QImage Solid(const QSize& size, QRgb colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// A 190 x 56 mask: white outside, black inside a rectangle inset by 10 pixels, with its top-left
// corner pixel of the inside white too.
QImage MenuMask()
{
    QImage mask = Solid(QSize(190, 56), qRgb(255, 255, 255));
    for (int y = 10; y < 46; ++y) {
        for (int x = 10; x < 180; ++x)
            mask.setPixel(x, y, qRgb(0, 0, 0));
    }
    // Whitening this one inside pixel tests that pure white is left out of the shape even inside
    // the rectangle.
    mask.setPixel(10, 10, qRgb(255, 255, 255));
    mask.setPixel(11, 10, qRgb(254, 255, 255)); // not pure white: inside
    return mask;
}

class SkinButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The pictures must be stored before ApplyButtonSkin, which loads them by id.
        m_folder.Put(1086, Solid(QSize(190, 56), qRgb(0, 0, 200))); // normal
        m_folder.Put(1087, Solid(QSize(190, 56), qRgb(200, 0, 0))); // pressed
        m_folder.Put(1088, Solid(QSize(190, 56), qRgb(0, 200, 0))); // hover
        m_folder.Put(1085, MenuMask());
        m_parent.resize(400, 300);
        // Owned by m_parent through Qt's parent-child ownership, which deletes it with the parent.
        m_button = new SkinButton(1002, &m_parent);
        // The width is one short of the mask's 190, so the next test can see the skin resize the
        // button.
        m_button->setGeometry(10, 186, 189, 56);
        // The arguments are the normal, pressed and hover pictures, a disabled id of 0, and the
        // mask.
        m_button->ApplyButtonSkin(1086, 1087, 1088, 0, 1085);
        m_parent.show();
        // Waits until the window is exposed so grabs and mouse moves act on a shown window.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_parent));
    }

    // Samples (50, 30), a point inside the mask's black rectangle.
    QRgb Shown() { return m_button->grab().toImage().convertToFormat(QImage::Format_RGB32).pixel(50, 30); }

    test::TestPictureFolder m_folder;
    QWidget m_parent;
    SkinButton* m_button = nullptr;
};

TEST_F(SkinButtonTest, TakesTheMaskSizeKeepingItsPosition)
{
    // The position (10, 186) is kept while the size comes from the 190 × 56 mask.
    EXPECT_EQ(m_button->geometry(), QRect(10, 186, 190, 56));
}

TEST_F(SkinButtonTest, ShapeIsTheMasksNonWhitePixels)
{
    const QRegion shape = m_button->mask();
    // (185, 50) lies in the white border, and (10, 10) is the inside pixel made white.
    EXPECT_FALSE(shape.contains(QPoint(0, 0)));
    EXPECT_FALSE(shape.contains(QPoint(185, 50)));
    EXPECT_FALSE(shape.contains(QPoint(10, 10)));
    // (11, 10) is only nearly white, so it counts as inside.
    EXPECT_TRUE(shape.contains(QPoint(11, 10)));
    EXPECT_TRUE(shape.contains(QPoint(100, 30)));
    // The black loops stop before x = 180 and y = 46, so (179, 45) is the last inside pixel and
    // (180, 45) the first outside.
    EXPECT_TRUE(shape.contains(QPoint(179, 45)));
    EXPECT_FALSE(shape.contains(QPoint(180, 45)));
}

TEST_F(SkinButtonTest, DrawsTheFourStates)
{
    EXPECT_EQ(m_button->CurrentDrawState(), SkinButton::DrawState::Normal);
    EXPECT_EQ(Shown(), qRgb(0, 0, 200));

    // Parent point (100, 210) is button point (90, 24), since the button sits at (10, 186): inside
    // the shape.
    QTest::mouseMove(&m_parent, QPoint(100, 210));
    EXPECT_EQ(m_button->CurrentDrawState(), SkinButton::DrawState::Hover);
    EXPECT_EQ(Shown(), qRgb(0, 200, 0));

    // Pressed wins over hover while the pointer is still over the button.
    m_button->setDown(true);
    EXPECT_EQ(m_button->CurrentDrawState(), SkinButton::DrawState::Pressed);
    EXPECT_EQ(Shown(), qRgb(200, 0, 0));
    m_button->setDown(false);

    m_button->setEnabled(false);
    EXPECT_EQ(m_button->CurrentDrawState(), SkinButton::DrawState::Disabled);
    EXPECT_EQ(Shown(), qRgb(0, 0, 200)); // disabled id 0: the normal picture
}

TEST_F(SkinButtonTest, AClickIsAnOrdinaryButtonClick)
{
    QSignalSpy clicked(m_button, &SkinButton::clicked);
    // (100, 30) is inside the shape, so the press reaches the button.
    QTest::mouseClick(m_button, Qt::LeftButton, {}, QPoint(100, 30));
    EXPECT_EQ(clicked.count(), 1);
}

// A click leaves the focus where it was, so the next Space is not a second press; Tab still
// reaches the button and Space presses it then.
TEST_F(SkinButtonTest, AClickLeavesTheFocusWhereItWasAndTabReachesTheButton)
{
    // The parent needs a focus policy to hold focus, so the test can see whether the click takes
    // it away.
    m_parent.setFocusPolicy(Qt::StrongFocus);
    m_parent.activateWindow();
    m_parent.setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_parent));
    QSignalSpy clicked(m_button, &SkinButton::clicked);
    QTest::mouseClick(m_button, Qt::LeftButton, {}, QPoint(100, 30));
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(QApplication::focusWidget(), &m_parent);
    // Space goes to the parent, which still has focus, so the click count must stay at 1.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(clicked.count(), 1);

    // Tab must still move focus onto the button, and Space then presses it.
    QTest::keyClick(&m_parent, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), m_button);
    QTest::keyClick(m_button, Qt::Key_Space);
    EXPECT_EQ(clicked.count(), 2);
}

TEST_F(SkinButtonTest, KeyboardFocusShowsARingAndAClickDoesNot)
{
    // The ring runs just inside the mask's shape: the middle of its top edge turns navy.
    auto edge = [this] {
        // (95, 12) is two rows below the shape's top edge at y = 10.
        return m_button->grab().toImage().convertToFormat(QImage::Format_RGB32).pixel(95, 12);
    };
    // Focus events are sent directly so each reason can be chosen without activating windows.
    auto focus = [this](QEvent::Type type, Qt::FocusReason reason) {
        QFocusEvent event(type, reason);
        QCoreApplication::sendEvent(m_button, &event);
    };
    const QRgb ring = qRgb(0x1F, 0x3A, 0x5F);
    // Focus gained by mouse or by window activation shows no ring.
    for (const Qt::FocusReason reason : {Qt::MouseFocusReason, Qt::ActiveWindowFocusReason}) {
        focus(QEvent::FocusIn, reason);
        EXPECT_FALSE(m_button->ShowsFocusRing()) << reason;
        EXPECT_NE(edge(), ring) << reason;
        focus(QEvent::FocusOut, reason);
    }

    // Tab, Backtab and other reasons show the ring, and losing focus clears it whatever the
    // reason.
    for (const Qt::FocusReason reason : {Qt::TabFocusReason, Qt::BacktabFocusReason, Qt::OtherFocusReason}) {
        focus(QEvent::FocusIn, reason);
        EXPECT_TRUE(m_button->ShowsFocusRing()) << reason;
        EXPECT_EQ(edge(), ring) << reason;
        focus(QEvent::FocusOut, Qt::TabFocusReason);
        EXPECT_FALSE(m_button->ShowsFocusRing());
        EXPECT_NE(edge(), ring);
    }
}

TEST(SkinButtonMissingPictures, KeepSizeAndDrawNothing)
{
    // Nothing is stored, so every id the skin asks for is missing.
    test::TestPictureFolder emptyFolder;
    QWidget parent;
    auto* button = new SkinButton(1000, &parent);
    button->setGeometry(5, 6, 57, 34);
    button->ApplyButtonSkin(1101, 1102, 1103, 0, 1173);
    // Without a mask picture the geometry set before skinning stays as it was.
    EXPECT_EQ(button->geometry(), QRect(5, 6, 57, 34));
    // No mask picture means no shape is applied.
    EXPECT_TRUE(button->mask().isEmpty());
    button->grab(); // painting with no pictures must not fail
}

} // namespace
} // namespace tallix
