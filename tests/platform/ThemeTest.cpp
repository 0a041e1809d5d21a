// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "platform/Theme.h"
#include "platform/Contrast.h"

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QPushButton>
#include <QWindow>

#include <gtest/gtest.h>

namespace tallix::platform {
namespace {

struct StateCase
{
    const char* name;
    ButtonLookState state;
};

constexpr StateCase kStates[] = {{"normal", ButtonLookState::Normal},
                                 {"hover", ButtonLookState::Hover},
                                 {"pressed", ButtonLookState::Pressed},
                                 {"disabled", ButtonLookState::Disabled}};

// Hover comes from a real pointer move over the shown window, as the style sheet sees it.
void PutInState(QPushButton& button, ButtonLookState state)
{
    button.setEnabled(state != ButtonLookState::Disabled);
    button.setDown(state == ButtonLookState::Pressed);
    QWidget* window = button.window();
    const QPointF at = state == ButtonLookState::Hover ? QPointF(button.geometry().center())
                                                       : QPointF(window->width() - 2, window->height() - 2);
    QMouseEvent move(QEvent::MouseMove, at, window->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(window->windowHandle(), &move);
    QApplication::processEvents();
}

// The caption's worst contrast on a real button, drawn by the style sheet in force: the button
// with its caption against the same button without it.
TextContrast MeasuredCaption(QPushButton& button, ButtonLookState state, const QColor& ink)
{
    PutInState(button, state);
    const QString caption = button.text();
    const QImage withText = button.grab().toImage().convertToFormat(QImage::Format_RGB32);
    button.setText(QString());
    const QImage withoutText = button.grab().toImage().convertToFormat(QImage::Format_RGB32);
    button.setText(caption);
    return MeasureTextContrast(withText, withoutText, ink);
}

TEST(ThemedButtons, DialogButtonCaptionsReadInEveryState)
{
    // Under the program's dialog theme, which the test program applies as the program does.
    QDialog dialog;
    dialog.resize(200, 80);
    QPushButton button(QStringLiteral("确定"), &dialog);
    button.setGeometry(10, 10, 96, 32);
    QFont font = button.font();
    font.setPixelSize(16);
    button.setFont(font);
    dialog.show();
    QImage normal;
    for (const StateCase& c : kStates) {
        const TextContrast contrast =
            MeasuredCaption(button, c.state, ThemedButtonLook(kDialogAccent, c.state).text);
        EXPECT_GT(contrast.inkPixels, 15) << c.name;
        EXPECT_GE(contrast.lowest, kReadableContrast) << c.name;
        // Each state is really drawn as such.
        const QImage shown = button.grab().toImage();
        if (c.state == ButtonLookState::Normal)
            normal = shown;
        else
            EXPECT_NE(shown, normal) << c.name;
    }
}

TEST(ThemedButtons, MessagePanelButtonsReadOnEveryScreensAccent)
{
    // The accents the screens give their message panels (card table, block board, chain game),
    // and the dialogs' own.
    const QColor accents[] = {QColor(0x2E, 0x7D, 0x4F), QColor(0xE0, 0x8E, 0x0B), QColor(0x8E, 0x5C, 0xC9),
                              kDialogAccent, QColor(0xE2, 0x3D, 0x3D)};
    for (const QColor& accent : accents) {
        QWidget panel;
        panel.resize(200, 80);
        panel.setStyleSheet(ThemedButtonRules(QStringLiteral("QPushButton"), accent) +
                            QStringLiteral("QPushButton { font-size: 16px; }"));
        QPushButton button(QStringLiteral("否"), &panel);
        button.setGeometry(10, 10, 90, 32);
        panel.show();
        for (const StateCase& c : kStates) {
            const ButtonLook look = ThemedButtonLook(accent, c.state);
            const TextContrast contrast = MeasuredCaption(button, c.state, look.text);
            EXPECT_GT(contrast.inkPixels, 10) << accent.name().toStdString() << " " << c.name;
            EXPECT_GE(contrast.lowest, kReadableContrast) << accent.name().toStdString() << " " << c.name;
            // The panel's caption strip and badge wear the normal face: both ends of its gradient.
            EXPECT_GE(ContrastRatio(look.text, look.top), kReadableContrast) << c.name;
            EXPECT_GE(ContrastRatio(look.text, look.bottom), kReadableContrast) << c.name;
        }
    }
}

} // namespace
} // namespace tallix::platform
