#include "app/ModeRegistry.h"

#include "app/PlaceholderScreen.h"

namespace tallix {

ModeScreen* ModeRegistry::Construct(int mode, const ScreenContext& context) const
{
    const auto found = m_factories.find(mode);
    if (found != m_factories.end())
        return found->second(context);
    return new PlaceholderScreen(context, mode);
}

} // namespace tallix
