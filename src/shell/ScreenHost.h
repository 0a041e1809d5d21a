// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// What a mode screen needs from whoever hosts it. The frame is the host in the program; screen
// tests use a small fake that places the screen at once and records what was asked of it.

#include "records/DeliveryStatus.h"
#include "shell/ScreenInfo.h"

#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace tallix {
class RandomSource;
}
namespace tallix::platform {
class PauseHelper;
class SoundPlayer;
} // namespace tallix::platform
namespace tallix::records {
class RecordStore;
struct Mistake;
} // namespace tallix::records

namespace tallix::shell {

class ModeScreen;

// The school's server as the system's records.conf names it: its libpq connection string (no
// user, no password of a teacher) and this machine's class.
struct ClassServer
{
    std::string connection;
    std::string className;
};

class ScreenHost
{
public:
    virtual ~ScreenHost() = default;

    // The widget screens are children of; they cover its 981 x 699 content rectangle.
    virtual QWidget* ScreenParent() = 0;
    // Brings a newly created screen in over the menu. Blocks until the slide has ended.
    virtual void SlideIn(ModeScreen& screen) = 0;
    // Takes a leaving screen out and brings the menu back, enabled. Blocks until the slide ends.
    virtual void SlideOut(ModeScreen& screen) = 0;
    // The screen is gone for good: the host forgets it and returns to the menu.
    virtual void ScreenClosed(ModeScreen& screen) = 0;

    virtual platform::SoundPlayer& Sounds() = 0;
    virtual platform::PauseHelper& Pauser() = 0;
    virtual RandomSource& Random() = 0;
    // Where finished sets, rounds and games are kept; it opens its file at the first use.
    virtual records::RecordStore& Records() = 0;
    // Takes the open screen back to the menu and opens the drill `drill` with a set made of these
    // entries of the mistakes book (ModeScreen::StartMistakesReplay), once the asking screen's
    // handler has returned.
    virtual void OpenReplay(Mode drill, std::vector<records::Mistake> mistakes) = 0;
    // How the delivery to the school's server stands; Off when no server is configured.
    virtual records::DeliveryStatus Delivery() = 0;
    // The school's server the teacher's class view reads; none when no server is configured.
    virtual std::optional<ClassServer> ClassServerConfig() = 0;
};

} // namespace tallix::shell
