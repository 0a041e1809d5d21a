// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "platform/MessagePanel.h"

#include "platform/DisplayScale.h"

#include <QApplication>
#include <QDialog>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

using namespace tallix::platform;

namespace tallix {
namespace {

// One look shared by every panel these tests open; the tests check answers, placement and sizes,
// never these colours.
const PanelLook kLook{QColor(0x8E, 0x5C, 0xC9), QColor(0x1F, 0x3A, 0x5F), QColor(0xFF, 0xF8, 0xE7)};

// Runs `act` on the panel once it is up, and returns the panel's answer.
MessageResult AnswerPanel(QWidget& owner, MessageButtons buttons, const std::function<void(QDialog&)>& act)
{
    QDialog* seen = nullptr;
    // ShowMessagePanel does not return until the panel closes, so the action is queued on a
    // zero-delay timer that fires once the panel's modal loop is running and the panel is the
    // active modal widget.
    QTimer::singleShot(0, [&] {
        seen = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // Returning here leaves `seen` null, so the check after the call reports the missing panel
        // instead of calling `act` on nothing.
        if (seen == nullptr)
            return;
        act(*seen);
    });
    // The area (0, 0, 600, 600) is in design pixels, so at scale 1.0 the panel should be centred
    // near (300, 300) of the owner.
    const MessageResult result = ShowMessagePanel(&owner, QRect(0, 0, 600, 600), kLook,
                                                  QStringLiteral("游戏正在进行中，真的要重新开始吗？"),
                                                  QStringLiteral("重新开始"), MessageIcon::Question, buttons);
    // By the time the call returns the timer has fired, so null here means no modal dialog was
    // found.
    EXPECT_NE(seen, nullptr);
    return result;
}

// Matches the exact caption among every push button under the panel; null when none matches, which
// the Ok-only test uses to prove there is no 是 button.
QPushButton* ButtonOf(QDialog& panel, const QString& text)
{
    for (QPushButton* button : panel.findChildren<QPushButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

class MessagePanelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Clears any responder left from another test, so ShowMessagePanel opens a real panel
        // instead of answering through one.
        SetMessageResponder({});
        m_owner.resize(981, 699);
        m_owner.show();
    }
    // The owner of every panel here, and the frame that panel positions are mapped into.
    QWidget m_owner;
};

TEST_F(MessagePanelTest, AQuestionAnswersWhatIsChosenAndNoByDefault)
{
    // Clicking the button captioned 是 must answer Yes, and 否 must answer No.
    EXPECT_EQ(AnswerPanel(m_owner, MessageButtons::YesNo,
                          [](QDialog& panel) { ButtonOf(panel, QStringLiteral("是"))->click(); }),
              MessageResult::Yes);
    EXPECT_EQ(AnswerPanel(m_owner, MessageButtons::YesNo,
                          [](QDialog& panel) { ButtonOf(panel, QStringLiteral("否"))->click(); }),
              MessageResult::No);
    // Enter takes the default, No; Esc closes without choosing, which counts as No.
    EXPECT_EQ(AnswerPanel(m_owner, MessageButtons::YesNo,
                          [](QDialog& panel) {
                              // The default is checked before Return is pressed, so the No that
                              // follows comes from the default button and not from a close.
                              EXPECT_TRUE(ButtonOf(panel, QStringLiteral("否"))->isDefault());
                              QTest::keyClick(&panel, Qt::Key_Return);
                          }),
              MessageResult::No);
    // Escape closes without choosing a button; the expected answer is still No.
    EXPECT_EQ(AnswerPanel(m_owner, MessageButtons::YesNo,
                          [](QDialog& panel) { QTest::keyClick(&panel, Qt::Key_Escape); }),
              MessageResult::No);
}

TEST_F(MessagePanelTest, AMessageWaitsForItsOneButtonAndStandsOverItsArea)
{
    QRect placed;
    EXPECT_EQ(AnswerPanel(m_owner, MessageButtons::Ok,
                          [&](QDialog& panel) {
                              EXPECT_EQ(ButtonOf(panel, QStringLiteral("是")), nullptr);
                              // The panel's global top-left is mapped into owner coordinates and
                              // paired with its size, giving the rectangle whose centre is
                              // compared with (300, 300).
                              placed = QRect(m_owner.mapFromGlobal(panel.pos()), panel.size());
                              ButtonOf(panel, QStringLiteral("确定"))->click();
                          }),
              MessageResult::Ok);
    // Centred over the area it was given (within the rounding of an even size).
    EXPECT_LE(std::abs(placed.center().x() - 300), 2);
    EXPECT_LE(std::abs(placed.center().y() - 300), 2);
}

TEST_F(MessagePanelTest, TheTestResponderAnswersInsteadOfThePanel)
{
    MessageRequest asked;
    // While a responder is set, it receives the request and its return value becomes the answer,
    // with no panel shown.
    SetMessageResponder([&](const MessageRequest& request) {
        asked = request;
        return MessageResult::Yes;
    });
    // No buttons argument is passed here; the answer is whatever the responder returns.
    EXPECT_EQ(ShowMessagePanel(&m_owner, QRect(0, 0, 600, 600), kLook, QStringLiteral("恭喜你完成了！"),
                               QStringLiteral("庆祝"), MessageIcon::Information),
              MessageResult::Yes);
    EXPECT_EQ(asked.text, QStringLiteral("恭喜你完成了！"));
    EXPECT_EQ(asked.caption, QStringLiteral("庆祝"));
    EXPECT_EQ(asked.icon, MessageIcon::Information);
    // Put back so the responder does not answer panels in later tests.
    SetMessageResponder({});
}

TEST_F(MessagePanelTest, AtALargerScaleThePanelAndItsButtonsGrowAndStayOverTheirArea)
{
    struct Seen
    {
        QSize panel;
        QSize button;
        // The pixel size of the Ok button's font, to show that text grows with the scale as well.
        int buttonPixels = 0;
        QPoint centre;
    };
    // Sets the design scale, opens an Ok panel, records its measures and clicks Ok so the call
    // returns.
    const auto shownAt = [&](double scale) {
        SetDesignScale(scale);
        Seen seen;
        AnswerPanel(m_owner, MessageButtons::Ok, [&](QDialog& panel) {
            QPushButton* ok = ButtonOf(panel, QStringLiteral("确定"));
            seen = {panel.size(), ok->size(), QFontInfo(ok->font()).pixelSize(),
                    QRect(m_owner.mapFromGlobal(panel.pos()), panel.size()).center()};
            ok->click();
        });
        return seen;
    };
    const Seen plain = shownAt(1.0);
    const Seen large = shownAt(1.5);
    // The design scale outlives this test, so it is put back to 1.0 before the checks, which may
    // fail.
    SetDesignScale(1.0);
    // One pixel of slack allows for rounding the scaled size to whole pixels.
    EXPECT_NEAR(large.panel.width(), 1.5 * plain.panel.width(), 1.0);
    EXPECT_NEAR(large.panel.height(), 1.5 * plain.panel.height(), 1.0);
    EXPECT_EQ(plain.button, QSize(96, 34));
    // 96 × 1.5 = 144 and 34 × 1.5 = 51, so the button's size follows the scale exactly.
    EXPECT_EQ(large.button, QSize(144, 51));
    // The font grows the same way: 16 × 1.5 = 24 pixels.
    EXPECT_EQ(large.buttonPixels, 24);
    EXPECT_EQ(plain.buttonPixels, 16);
    // The area's design pixels (0, 0, 600, 600) are shown at (0, 0, 900, 900).
    EXPECT_LE(std::abs(plain.centre.x() - 300), 2);
    EXPECT_LE(std::abs(plain.centre.y() - 300), 2);
    // At 1.5 the area's design centre (300, 300) lands at 300 × 1.5 = 450 on the owner.
    EXPECT_LE(std::abs(large.centre.x() - 450), 2);
    EXPECT_LE(std::abs(large.centre.y() - 450), 2);
}

// The device pixels of the icon a message box shows.
QSize MessageBoxIconPixels(MessageIcon icon)
{
    QSize seen;
    QTimer::singleShot(0, [&] {
        // Queued like AnswerPanel's action, so it runs inside the message box's modal loop.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        for (const QLabel* label : box->findChildren<QLabel*>()) {
            // When several labels carry a pixmap, the last one found is the size recorded.
            if (!label->pixmap().isNull())
                seen = label->pixmap().size();
        }
        // Clicking Ok ends the modal loop so ShowMessageBox returns with `seen` filled in.
        box->button(QMessageBox::Ok)->click();
    });
    ShowMessageBox(nullptr, QStringLiteral("不能做看过答案的题目！"), QStringLiteral("通告"), icon);
    return seen;
}

TEST_F(MessagePanelTest, AMessageBoxIconIsDrawnAtTheDesignScale)
{
    for (const MessageIcon icon : {MessageIcon::Information, MessageIcon::Warning, MessageIcon::Question}) {
        SetDesignScale(1.0);
        const QSize plain = MessageBoxIconPixels(icon);
        SetDesignScale(2.0);
        const QSize large = MessageBoxIconPixels(icon);
        SetDesignScale(1.0);
        // An empty size would compare equal to itself doubled, so the test stops when no icon was
        // found.
        ASSERT_FALSE(plain.isEmpty()) << int(icon);
        // Doubling the scale must double both sides of the icon's device pixels.
        EXPECT_EQ(large, plain * 2) << int(icon);
    }
}

} // namespace
} // namespace tallix
