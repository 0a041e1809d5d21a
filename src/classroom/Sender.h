// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// Delivers the sets of the local records file to the classroom server, on a thread of its own.
// The file stays the truth: a set is marked delivered only after the server confirmed it, and a
// set the server already has (sent before, the confirmation lost) is confirmed again without
// being stored twice. Nothing waits on it: Delivery() reads what the thread last saw.

#include "classroom/PgConnection.h"
#include "classroom/ServerConfig.h"
#include "records/DeliveryStatus.h"
#include "records/RecordDatabase.h"

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace tallix::classroom {

struct SenderOptions
{
    std::filesystem::path recordsFile;
    ServerConfig server;
    // While everything is delivered, the file is looked at this often for new sets.
    std::chrono::milliseconds idlePoll{std::chrono::seconds(15)};
    // After a failure the wait doubles from the first to the last.
    std::chrono::milliseconds firstRetry{std::chrono::seconds(5)};
    std::chrono::milliseconds lastRetry{std::chrono::minutes(1)};
    std::chrono::milliseconds connectTimeout{std::chrono::seconds(2)};
    std::chrono::milliseconds queryTimeout{std::chrono::seconds(15)};
    int batch = 50; // sets read from the file, and confirmed in it, at a time
    // Called on the sender's thread after each batch is confirmed in the file (tests break the
    // server there, half-way through a delivery).
    std::function<void()> afterBatch;
};

class Sender final : public records::DeliveryStatusSource
{
public:
    explicit Sender(SenderOptions options);
    // Cuts a connection attempt or a query short and ends the thread.
    ~Sender() override;
    Sender(const Sender&) = delete;
    Sender& operator=(const Sender&) = delete;

    void Start();
    // Tries again now rather than after the wait (a set was just recorded).
    void Nudge();
    records::DeliveryStatus Delivery() override;

    // The tries made so far, finished or not.
    std::int64_t Tries();
    // Waits until the `count`th try has begun, at most `limit`; whether it has.
    bool WaitForTries(std::int64_t count, std::chrono::milliseconds limit);
    // Waits until `done` holds for the status after a try, at most `limit`; whether it held.
    bool WaitFor(const std::function<bool(const records::DeliveryStatus&)>& done,
                 std::chrono::milliseconds limit);

private:
    void Loop();
    // One try: true when it ended without a failure.
    bool TryOnce();
    void Connect();
    void SetStatus(records::DeliveryStatus::State state, std::int64_t waiting, std::string problem);

    const SenderOptions m_options;
    Interrupter m_interrupter;

    // The thread's own.
    std::unique_ptr<records::RecordDatabase> m_file;
    std::unique_ptr<PgConnection> m_server;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_stopping = false;
    bool m_nudged = false;
    std::int64_t m_tries = 0;
    records::DeliveryStatus m_status{records::DeliveryStatus::State::Starting, 0, {}};
    std::thread m_thread;
};

} // namespace tallix::classroom
