#pragma once

// Stands in for a mode whose screen is not built yet: the mode's background, its name, a notice
// and the mode's own back button, so the whole hosting protocol works for every mode.

#include "app/ModeScreen.h"

namespace tallix {

class PlaceholderScreen : public ModeScreen
{
    Q_OBJECT
public:
    PlaceholderScreen(const ScreenContext& context, int mode);

    SkinButton* BackButton() const { return m_back; }

protected:
    void Initialise() override;

private:
    SkinButton* m_back = nullptr;
};

} // namespace tallix
