// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "app/ModeRegistry.h"

namespace tallix::app {

using namespace shell;

void ModeRegistry::Register(const ScreenInfo& info, ModeScreenFactory factory, ModePreviewRenderer preview)
{
    // Registering a mode again replaces its earlier info, factory and renderer.
    m_entries.insert_or_assign(info.mode, Entry{info, std::move(factory), preview});
}

const ScreenInfo* ModeRegistry::Info(Mode mode) const
{
    const auto found = m_entries.find(mode);
    // The pointer refers into the map, whose nodes stay put when other modes are registered.
    return found != m_entries.end() ? &found->second.info : nullptr;
}

ModeScreen* ModeRegistry::Construct(Mode mode, ScreenHost& host) const
{
    const auto found = m_entries.find(mode);
    // An unregistered mode yields nullptr without calling any factory.
    return found != m_entries.end() ? found->second.factory(host) : nullptr;
}

QImage ModeRegistry::RenderPreview(Mode mode) const
{
    const auto found = m_entries.find(mode);
    // Both an unknown mode and a mode registered without a renderer give a null QImage.
    return found != m_entries.end() && found->second.preview != nullptr ? found->second.preview() : QImage();
}

} // namespace tallix::app
