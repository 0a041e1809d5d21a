// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// What a screen may show of the classroom server's delivery: how many sets still wait on this
// machine and whether the last try failed. Reading it never waits for the disk or the network.

#include <cstdint>
#include <string>
#include <string_view>

namespace tallix::records {

struct DeliveryStatus
{
    enum class State
    {
        Off,       // no classroom server configured
        Starting,  // nothing tried yet
        Delivered, // the last try reached the server and everything it read went there
        Offline,   // unreachable, slow, credentials refused or a newer server: the sets wait
    };

    State state = State::Off;
    std::int64_t waiting = 0; // sets not yet confirmed by the server
    std::string problem;      // Offline: why, for the log and the tool; never shown to a pupil

    // The one small note a screen shows while sets wait for a server that was not reached.
    bool ShowNote() const { return state == State::Offline && waiting > 0; }
};

inline constexpr std::string_view kDeliveryNote = "成绩暂存在本机，联网后自动上传";

class DeliveryStatusSource
{
public:
    virtual ~DeliveryStatusSource() = default;
    virtual DeliveryStatus Delivery() = 0;
};

} // namespace tallix::records
