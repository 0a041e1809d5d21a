// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// The mode menu: one skinned button per mode and the help page, and a large preview of the mode
// under the pointer. A click launches its mode through a 10 ms one-shot timer; Launch creates the
// mode's screen, which slides in over the menu.

#include "app/MenuEntries.h"
#include "platform/Canvas.h"
#include "platform/DisplayScale.h"
#include "shell/ModeScreen.h"

#include <QImage>
#include <QMap>

#include <optional>

class QTimer;

namespace tallix::platform {
class PauseHelper;
class PupilChip;
class SkinButton;
class SoundPlayer;
} // namespace tallix::platform

namespace tallix::app {

class MainFrame;
class ModeRegistry;

// Everything the shell hands to the screens and the menu.
struct ShellServices
{
    platform::SoundPlayer& sounds;
    platform::PauseHelper& pause;
    RandomSource& random;
    ModeRegistry& modes;
};

class ModeMenu : public platform::CanvasWidget
{
    Q_OBJECT
public:
    ModeMenu(MainFrame& frame, ShellServices& services);

    // Redraws the base picture with the hovered button's preview and repaints the preview area.
    void Compose();
    int HoveredButton() const { return m_hovered; }
    platform::SkinButton* Button(int id) const { return m_buttons.value(id, nullptr); }

    // The 10 ms one-shot launch timer of a mode (tests check and fire it).
    bool IsLaunchPending(shell::Mode mode) const;
    // Runs the launch of mode `mode` at once, as its timer does.
    void Launch(shell::Mode mode);

    void EnableModeButton(shell::Mode mode, bool enable);

    // The chip that names who practises (nullptr until the menu is on the screen); it opens the
    // pupils' panel.
    platform::PupilChip* PupilChip() const { return m_pupilChip; }
    // Shows the pupils' panel over the menu (modal); the chip follows every change.
    void OpenPupilPanel();

    shell::KeyDisposal PreTranslateKey(QKeyEvent& event);

    // Opens the program's help page in its own window; returns false when it is missing.
    static bool OpenHelpPage();

protected:
    void CanvasRescaled() override { Compose(); }
    void paintEvent(QPaintEvent* event) override;

private:
    // Puts the base picture into the canvas at the current scale.
    void LayBase();
    void OnButtonClicked(int id);
    void SetHovered(int id);
    // The still of the mode this button launches, at the preview's scale; null when it has none.
    const QImage& ShotOf(int button);
    void MoveFocus(int delta);
    // Reads the chosen pupil from the records, which opens them: only once the menu is on screen.
    void AddPupilChip();
    void ShowChosenPupil();

    MainFrame& m_frame;
    ShellServices& m_services;
    QMap<int, platform::SkinButton*> m_buttons;
    platform::PupilChip* m_pupilChip = nullptr;
    shell::PerMode<QTimer*> m_launchTimers;
    double m_baseFactor = 0; // the canvas factor the base picture was laid at
    // Each mode's screen as it really looks, rendered at the preview's scale the first time the
    // pointer rests on its button.
    // Made at the canvas factor m_shotsFactor last reported; nothing for a mode not rendered yet.
    shell::PerMode<std::optional<QImage>> m_shots;
    platform::CanvasFactorWatch m_shotsFactor;
    bool m_shotsShown = true;
    bool m_painted = false;
    int m_hovered = 1002;
};

} // namespace tallix::app
