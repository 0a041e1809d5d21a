// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "platform/Theme.h"

#include "platform/Colours.h"
#include "platform/Contrast.h"

#include <QApplication>
#include <QHash>
#include <QStringList>

namespace tallix::platform {

namespace {

// A dark caption with a warm cast, for light accents.
const QColor kDarkButtonText{0x2A, 0x1A, 0x05};
// What every state does to the accent: hover lightens it, pressed darkens it; the gradient runs
// from a little lighter at the top to a little darker at the bottom.
constexpr double kHoverLighter = 0.12;
constexpr double kPressedDarker = 0.12;
constexpr double kTopLighter = 0.1;
constexpr double kBottomDarker = 0.08;
// A little room above what ordinary text needs.
constexpr double kButtonTextContrast = kReadableContrast + 0.1;

ButtonLook LookOnBase(const QColor& body, const QColor& text, ButtonLookState state)
{
    QColor base = body;
    if (state == ButtonLookState::Hover)
        base = Mix(body, Qt::white, kHoverLighter);
    else if (state == ButtonLookState::Pressed)
        base = Mix(body, Qt::black, kPressedDarker);
    return {text, Mix(base, Qt::white, kTopLighter), Mix(base, Qt::black, kBottomDarker),
            Mix(base, Qt::black, 0.3)};
}

bool ReadsInEveryState(const QColor& body, const QColor& text)
{
    for (const ButtonLookState state :
         {ButtonLookState::Normal, ButtonLookState::Hover, ButtonLookState::Pressed}) {
        const ButtonLook look = LookOnBase(body, text, state);
        if (ContrastRatio(text, look.top) < kButtonTextContrast ||
            ContrastRatio(text, look.bottom) < kButtonTextContrast)
            return false;
    }
    return true;
}

// The least change of `accent` towards `towards` at which `text` reads in every state.
double LeastChange(const QColor& accent, const QColor& text, const QColor& towards)
{
    double change = 0.0;
    while (change < 0.9 && !ReadsInEveryState(Mix(accent, towards, change), text))
        change += 0.02;
    return change;
}

// The body colour a themed button shows for an accent, and its caption's colour: white on a
// deeper shade, unless a dark caption reads on a much slighter tint (the warm, light accents).
std::pair<QColor, QColor> BodyAndText(const QColor& accent)
{
    const double deeper = LeastChange(accent, Qt::white, Qt::black);
    const double lighter = LeastChange(accent, kDarkButtonText, Qt::white);
    if (2 * lighter < deeper)
        return {Mix(accent, Qt::white, lighter), kDarkButtonText};
    return {Mix(accent, Qt::black, deeper), Qt::white};
}

} // namespace

ButtonLook ThemedButtonLook(const QColor& accent, ButtonLookState state)
{
    if (state == ButtonLookState::Disabled)
        return {QColor(0x59, 0x60, 0x6B), QColor(0xEC, 0xE8, 0xDF), QColor(0xE2, 0xDD, 0xD2),
                QColor(0xC9, 0xC1, 0xAE)};
    // The search for the shade is done once per accent: panels ask again at every paint.
    static QHash<QRgb, std::pair<QColor, QColor>> chosen;
    auto found = chosen.find(accent.rgb());
    if (found == chosen.end())
        found = chosen.insert(accent.rgb(), BodyAndText(accent));
    return LookOnBase(found->first, found->second, state);
}

QString ThemedButtonRules(const QString& selector, const QColor& accent)
{
    auto with = [&selector](const QString& state) {
        QStringList parts = selector.split(QLatin1Char(','));
        for (QString& part : parts)
            part = part.trimmed() + state;
        return parts.join(QStringLiteral(", "));
    };
    auto rule = [&](const QString& state, ButtonLookState lookState, const QString& extra) {
        const ButtonLook look = ThemedButtonLook(accent, lookState);
        return QStringLiteral(
                   "%1 { color: %2; border: 1px solid %3; background: qlineargradient(x1: 0, y1: 0, "
                   "x2: 0, y2: 1, stop: 0 %4, stop: 1 %5);%6 }\n")
            .arg(with(state), look.text.name(), look.border.name(), look.top.name(), look.bottom.name(),
                 extra);
    };
    return QStringLiteral("%1 { font-weight: bold; border-radius: 7px; padding: 2px 10px; }\n")
               .arg(selector) +
           rule(QString(), ButtonLookState::Normal, QString()) +
           rule(QStringLiteral(":hover"), ButtonLookState::Hover, QString()) +
           rule(QStringLiteral(":pressed"), ButtonLookState::Pressed, QStringLiteral(" padding-top: 3px;")) +
           QStringLiteral("%1 { border: 2px solid #1F3A5F; }\n").arg(with(QStringLiteral(":focus"))) +
           rule(QStringLiteral(":disabled"), ButtonLookState::Disabled, QString());
}

QString DialogStyleSheet()
{
    // Paper #FFF8E7, panel border #E6D9B8, ink #1F3A5F, accent sky blue #3A8DDE. Font sizes stay
    // those of each dialog, whose controls have fixed places; message boxes lay themselves out
    // and get a comfortable reading size.
    return ThemedButtonRules(QStringLiteral("QDialog QPushButton, QMessageBox QPushButton"), kDialogAccent) +
           QStringLiteral(R"(
QDialog, QMessageBox {
    background: #FFF8E7;
}
QDialog QLabel, QMessageBox QLabel, QDialog QCheckBox, QDialog QGroupBox {
    color: #1F3A5F;
}
QMessageBox QLabel {
    font-size: 16px;
}
QDialog QGroupBox {
    background: rgba(255, 255, 255, 200);
    border: 1px solid #E6D9B8;
    border-radius: 8px;
    margin-top: 6px;
}
QDialog QGroupBox::title {
    subcontrol-origin: margin;
    left: 10px;
    padding: 0 4px;
}
QDialogButtonBox {
    dialogbuttonbox-buttons-have-icons: 0;
}
QMessageBox QPushButton {
    min-width: 72px;
    min-height: 26px;
    font-size: 15px;
}
QDialog QCheckBox:focus {
    color: #0E2847;
    text-decoration: underline;
}
QDialog QSlider::groove:horizontal {
    height: 6px;
    border-radius: 3px;
    background: #E6D9B8;
}
QDialog QSlider:horizontal {
    padding: 0 7px;
}
QDialog QSlider::sub-page:horizontal {
    border-radius: 3px;
    background: #3A8DDE;
}
QDialog QSlider::sub-page:horizontal:disabled {
    background: #C9C1AE;
}
QDialog QSlider::handle:horizontal {
    width: 14px;
    margin: -5px 0;
    border-radius: 7px;
    border: 1px solid #2A6FB5;
    background: white;
}
QDialog QSlider::handle:horizontal:focus {
    border: 2px solid #1F3A5F;
}
QDialog QSlider::handle:horizontal:disabled {
    border-color: #C9C1AE;
    background: #F2EEE4;
}
)");
}

void ApplyDialogTheme(QApplication& application)
{
    application.setStyleSheet(DialogStyleSheet());
}

} // namespace tallix::platform
