#include "app/ModeRegistry.h"

#include "app/PlaceholderScreen.h"

namespace tallix::shell {

void ModeRegistry::Register(const ScreenInfo& info, ModeScreenFactory factory)
{
    m_entries.insert_or_assign(info.mode, Entry{info, std::move(factory)});
}

const ScreenInfo* ModeRegistry::Info(int mode) const
{
    const auto found = m_entries.find(mode);
    if (found != m_entries.end())
        return &found->second.info;
    return PlaceholderScreen::InfoFor(mode);
}

ModeScreen* ModeRegistry::Construct(int mode, ScreenHost& host) const
{
    const auto found = m_entries.find(mode);
    if (found != m_entries.end())
        return found->second.factory(host);
    if (const ScreenInfo* info = PlaceholderScreen::InfoFor(mode))
        return new PlaceholderScreen(host, *info);
    return nullptr;
}

} // namespace tallix::shell
