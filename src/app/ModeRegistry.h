// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// Which class builds the screen of each mode, and what each screen says about itself. The menu
// launches nothing for a mode without a registered screen.
//
//   RegisterModeScreen<CardTableScreen>(registry);
//
// where CardTableScreen derives from ModeScreen, declares `static const ScreenInfo kScreenInfo`
// and has a constructor (ScreenHost&). A screen with `static QImage RenderPreview()` gives the
// menu a real render of itself as its preview.

#include "shell/ModeScreen.h"

#include <QImage>

#include <functional>
#include <map>

namespace tallix::app {

using ModeScreenFactory = std::function<shell::ModeScreen*(shell::ScreenHost&)>;
// Renders the mode's screen (981 x 699, buttons included) in a typical state of play, for the
// menu's preview.
using ModePreviewRenderer = QImage (*)();

class ModeRegistry
{
public:
    void Register(const shell::ScreenInfo& info, ModeScreenFactory factory,
                  ModePreviewRenderer preview = nullptr);
    bool HasScreen(shell::Mode mode) const { return m_entries.count(mode) != 0; }
    // The information of the registered screen, or nullptr.
    const shell::ScreenInfo* Info(shell::Mode mode) const;
    // A new, not yet created screen of the registered class, or nullptr.
    shell::ModeScreen* Construct(shell::Mode mode, shell::ScreenHost& host) const;
    // The screen as its preview renderer draws it, or a null image for a mode without one.
    QImage RenderPreview(shell::Mode mode) const;

private:
    struct Entry
    {
        shell::ScreenInfo info;
        ModeScreenFactory factory;
        ModePreviewRenderer preview;
    };
    std::map<shell::Mode, Entry> m_entries;
};

template <typename Screen> void RegisterModeScreen(ModeRegistry& registry)
{
    ModePreviewRenderer preview = nullptr;
    if constexpr (requires { Screen::RenderPreview(); })
        preview = &Screen::RenderPreview;
    registry.Register(
        Screen::kScreenInfo, [](shell::ScreenHost& host) -> shell::ModeScreen* { return new Screen(host); },
        preview);
}

// Registers every mode screen the program has (defined in the program itself, not in this
// library); main() hands it to Application::Run.
void RegisterBuiltInModeScreens(ModeRegistry& registry);

} // namespace tallix::app
