// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "classroom/Sender.h"

#include "classroom/ServerRecords.h"
#include "classroom/ServerSchema.h"

#include <algorithm>

namespace tallix::classroom {

using records::DeliveryStatus;

Sender::Sender(SenderOptions options) : m_options(std::move(options)) {}

// The order matters. The stop flag is set first, the interrupter then breaks any connect or query
// wait with a Stopped error, and notify_all wakes the loop's wait; the loop then sees the flag and
// ends before the join.
Sender::~Sender()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_interrupter.Trigger();
    m_changed.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

// Calling Start again while the thread runs does nothing.
void Sender::Start()
{
    std::lock_guard lock(m_mutex);
    if (!m_thread.joinable())
        m_thread = std::thread([this] { Loop(); });
}

// The flag is set under the lock, so a nudge that arrives during a try is not lost: the wait that
// follows sees it and begins the next try at once.
void Sender::Nudge()
{
    {
        std::lock_guard lock(m_mutex);
        m_nudged = true;
    }
    m_changed.notify_all();
}

DeliveryStatus Sender::Delivery()
{
    std::lock_guard lock(m_mutex);
    return m_status;
}

std::int64_t Sender::Tries()
{
    std::lock_guard lock(m_mutex);
    return m_tries;
}

// The predicate is checked before waiting, so a status that already holds returns true at once.
bool Sender::WaitFor(const std::function<bool(const DeliveryStatus&)>& done, std::chrono::milliseconds limit)
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, limit, [&] { return done(m_status); });
}

bool Sender::WaitForTries(std::int64_t count, std::chrono::milliseconds limit)
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, limit, [&] { return m_tries >= count; });
}

// The whole status is replaced, so a problem text left over from an earlier failure is cleared by
// a later success.
void Sender::SetStatus(DeliveryStatus::State state, std::int64_t waiting, std::string problem)
{
    {
        std::lock_guard lock(m_mutex);
        m_status = {state, waiting, std::move(problem)};
    }
    m_changed.notify_all();
}

// The count of tries rises under the lock and is announced before the try, which lets WaitForTries
// observe a try that has begun. The lock is released during TryOnce so Delivery() never waits on
// the network.
void Sender::Loop()
{
    std::chrono::milliseconds retry = m_options.firstRetry;
    std::unique_lock lock(m_mutex);
    while (!m_stopping) {
        ++m_tries;
        lock.unlock();
        m_changed.notify_all();
        bool ok = false;
        try {
            ok = TryOnce();
        } catch (const std::exception& error) {
            // Anything unforeseen counts as a failed try; the thread goes on.
            SetStatus(DeliveryStatus::State::Offline, Delivery().waiting, error.what());
        }
        lock.lock();
        std::chrono::milliseconds wait = m_options.idlePoll;
        if (ok) {
            retry = m_options.firstRetry;
        } else {
            wait = retry;
            // Failures wait 5, 10, 20, 40, then 60 s with the default options; any success resets
            // this to the first value and waits idlePoll instead.
            retry = std::min(retry * 2, m_options.lastRetry);
        }
        m_changed.wait_for(lock, wait, [this] { return m_stopping || m_nudged; });
        m_nudged = false;
    }
}

void Sender::Connect()
{
    ConnectOptions options;
    options.conninfo = m_options.server.connection;
    options.user = kPupilRole;
    options.password = m_options.server.pupilPassword;
    options.connectTimeout = m_options.connectTimeout;
    options.queryTimeout = m_options.queryTimeout;
    options.interrupter = &m_interrupter;
    // The schema check runs before the connection is kept. If it throws, the connection is dropped
    // and the error reaches TryOnce as a failed try.
    auto connection = std::make_unique<PgConnection>(options);
    RequireCurrentSchema(*connection);
    m_server = std::move(connection);
}

bool Sender::TryOnce()
{
    std::error_code missing;
    // The file is opened once and kept for later tries; it is reopened only after a database error
    // drops it.
    if (!m_file) {
        // No records yet: nothing to send, and no reason to reach for the network.
        if (!std::filesystem::exists(m_options.recordsFile, missing))
            return true;
        auto file = std::make_unique<records::RecordDatabase>();
        try {
            file->OpenForDelivery(m_options.recordsFile);
        } catch (const records::DatabaseError& error) {
            // Most often a file the program has not yet brought to this version.
            SetStatus(DeliveryStatus::State::Offline, 0, error.what());
            return false;
        }
        m_file = std::move(file);
    }
    std::int64_t waiting = 0;
    try {
        waiting = m_file->WaitingCount();
        // With nothing waiting, no connection is made at all.
        if (waiting == 0) {
            SetStatus(DeliveryStatus::State::Delivered, 0, {});
            return true;
        }
        {
            // The count is published before connecting, so a slow connect still shows how many
            // sets are waiting.
            std::lock_guard lock(m_mutex);
            m_status.waiting = waiting;
        }
        if (!m_server)
            Connect();
        for (;;) {
            const std::vector<records::OutgoingSet> sets = m_file->Undelivered(m_options.batch);
            if (sets.empty())
                break;
            std::vector<std::string> delivered, refused;
            std::optional<ServerError> failure;
            for (const records::OutgoingSet& set : sets) {
                try {
                    DeliverSet(*m_server, m_options.server.className, set);
                    delivered.push_back(set.uuid);
                } catch (const ServerError& error) {
                    // A set refused for its shape is marked Refused and the rest of the batch goes
                    // on. Any other error ends the batch, and the sets after it stay unmarked for
                    // the next try.
                    if (error.SqlState() == "22023") {
                        refused.push_back(set.uuid);
                        continue;
                    }
                    failure = error;
                    break;
                }
            }
            // What the server confirmed is marked, even when a later set of the batch failed.
            m_file->MarkDelivered(delivered, records::Delivery::Delivered);
            m_file->MarkDelivered(refused, records::Delivery::Refused);
            // For example, 120 waiting with 48 delivered and 2 refused leaves 70.
            waiting -= static_cast<std::int64_t>(delivered.size() + refused.size());
            if (failure)
                throw *failure;
            SetStatus(DeliveryStatus::State::Delivered, waiting, {});
            if (m_options.afterBatch)
                m_options.afterBatch();
            // Checked between batches so a stop is not delayed by a long backlog.
            std::lock_guard lock(m_mutex);
            if (m_stopping)
                return true;
        }
        // Counted again because sets recorded during the delivery are not in the running count.
        waiting = m_file->WaitingCount();
        SetStatus(DeliveryStatus::State::Delivered, waiting, {});
        return true;
    } catch (const ServerError& error) {
        // A Stopped error from the destructor also ends up here. Dropping the connection makes the
        // next try reconnect; dropping the file in the branch below makes it reopen.
        m_server.reset();
        SetStatus(DeliveryStatus::State::Offline, waiting, error.what());
        return false;
    } catch (const records::DatabaseError& error) {
        m_file.reset();
        SetStatus(DeliveryStatus::State::Offline, waiting, error.what());
        return false;
    }
}

} // namespace tallix::classroom
