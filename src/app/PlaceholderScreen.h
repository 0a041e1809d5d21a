#pragma once

// Stands in for a mode whose screen is not built yet: the mode's background, its name, a notice
// and the mode's own back button, so the whole hosting protocol works for every mode.

#include "shell/ModeScreen.h"

namespace tallix::shell {

class PlaceholderScreen : public ModeScreen
{
    Q_OBJECT
public:
    PlaceholderScreen(ScreenHost& host, const ScreenInfo& info);

    // The information of a mode that only has a placeholder, or nullptr.
    static const ScreenInfo* InfoFor(int mode);

    platform::SkinButton* BackButton() const { return m_back; }

protected:
    void Initialise() override;

private:
    platform::SkinButton* m_back = nullptr;
};

} // namespace tallix::shell
