// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "classroom/PgConnection.h"

#include <libpq-fe.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace tallix::classroom {

namespace {

// Plain substring search, used to sort libpq's connection error messages into kinds.
bool Contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

// libpq messages end in a newline; only trailing newlines and spaces are stripped, so "timeout
// expired\n" becomes "timeout expired" and leading text is left as it is.
std::string Trimmed(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    return text;
}

} // namespace

// The eventfd is non-blocking, so Trigger can never block its caller, and close-on-exec. Failing
// to make it throws from the constructor, so no Interrupter exists without a descriptor.
Interrupter::Interrupter() : m_fd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    if (m_fd < 0)
        throw std::runtime_error(std::string("eventfd: ") + std::strerror(errno));
}

Interrupter::~Interrupter()
{
    ::close(m_fd);
}

// Adds one to the eventfd counter. Nothing here ever reads it back, so the descriptor stays
// readable and every later Wait on any connection sharing it ends at once.
void Interrupter::Trigger()
{
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(m_fd, &one, sizeof one);
}

PgResult::~PgResult()
{
    PQclear(m_result);
}

int PgResult::Rows() const
{
    return PQntuples(m_result);
}

bool PgResult::IsNull(int row, int column) const
{
    return PQgetisnull(m_result, row, column) != 0;
}

// Built from the stored length rather than stopping at the first zero byte; a NULL field gives an
// empty string.
std::string PgResult::Text(int row, int column) const
{
    return std::string(PQgetvalue(m_result, row, column),
                       static_cast<std::size_t>(PQgetlength(m_result, row, column)));
}

// NULL reads as 0, and so does text strtoll cannot parse, so callers needing to tell them apart
// check IsNull first.
std::int64_t PgResult::Int(int row, int column) const
{
    return IsNull(row, column) ? 0 : std::strtoll(PQgetvalue(m_result, row, column), nullptr, 10);
}

double PgResult::Real(int row, int column) const
{
    return IsNull(row, column) ? 0.0 : std::strtod(PQgetvalue(m_result, row, column), nullptr);
}

PgConnection::PgConnection(const ConnectOptions& options)
    : m_queryTimeout(options.queryTimeout), m_interrupter(options.interrupter)
{
    // The configured string first (expanded), then what the program insists on: later keywords
    // win. libpq's own connect_timeout is a second guard behind the deadline below.
    std::vector<const char*> keywords = {"dbname", "connect_timeout", "application_name"};
    // Whole seconds rounded up, at least 2: 500 ms gives (500+999)/1000 = 1, raised to 2; 2500 ms
    // gives 3.
    const std::string timeoutSeconds =
        std::to_string(std::max<long long>(2, (options.connectTimeout.count() + 999) / 1000));
    std::vector<const char*> values = {options.conninfo.c_str(), timeoutSeconds.c_str(), "tallix"};
    if (options.user) {
        keywords.push_back("user");
        values.push_back(options.user->c_str());
    }
    if (options.password) {
        keywords.push_back("password");
        values.push_back(options.password->c_str());
    }
    keywords.push_back(nullptr);
    values.push_back(nullptr);

    // The final 1 makes libpq expand the "dbname" value as a full connection string or URI. The
    // user and password keywords come after it, so they override whatever that string names.
    m_conn = PQconnectStartParams(keywords.data(), values.data(), 1);
    if (!m_conn)
        throw ServerError(ServerError::Kind::Failed, "libpq could not allocate a connection");
    // A connection object can be BAD straight away, for example when the connection string cannot
    // be parsed, before any polling.
    if (PQstatus(m_conn) == CONNECTION_BAD)
        FailFromConnection("cannot connect");
    const auto deadline = std::chrono::steady_clock::now() + options.connectTimeout;
    // Starting as if the last poll had asked to write is how libpq's polling loop is begun: the
    // first Wait waits for the socket to become writable.
    PostgresPollingStatusType polling = PGRES_POLLING_WRITING;
    for (;;) {
        if (polling == PGRES_POLLING_OK)
            break;
        if (polling == PGRES_POLLING_FAILED)
            FailFromConnection("cannot connect");
        // Wait throws on the deadline or the interrupter. The constructor then never completes, so
        // no destructor runs, and the half-made connection must be finished here.
        try {
            Wait(polling == PGRES_POLLING_WRITING, deadline);
        } catch (...) {
            PQfinish(m_conn);
            m_conn = nullptr;
            throw;
        }
        polling = PQconnectPoll(m_conn);
    }
    // The server's notices ("already a member", ...) are not the program's to print.
    PQsetNoticeProcessor(
        m_conn, [](void*, const char*) {}, nullptr);
    // Non-blocking mode lets Exec send through PQflush and Wait instead of blocking inside libpq
    // past the deadline.
    if (PQsetnonblocking(m_conn, 1) != 0)
        FailFromConnection("cannot switch to non-blocking mode");
}

PgConnection::~PgConnection()
{
    if (m_conn)
        PQfinish(m_conn);
}

// Reads the message before PQfinish frees it. For example, "FATAL: password authentication failed
// for user ..." becomes CredentialsRefused; any message not matched stays Unreachable.
void PgConnection::FailFromConnection(const std::string& context)
{
    const std::string message = Trimmed(PQerrorMessage(m_conn));
    ServerError::Kind kind = ServerError::Kind::Unreachable;
    if (PQconnectionNeedsPassword(m_conn) || Contains(message, "password authentication failed") ||
        Contains(message, "no password supplied") || Contains(message, "role \"") ||
        Contains(message, "authentication failed"))
        kind = ServerError::Kind::CredentialsRefused;
    else if (Contains(message, "timeout expired"))
        kind = ServerError::Kind::TimedOut;
    PQfinish(m_conn);
    m_conn = nullptr;
    throw ServerError(kind, context + ": " + message);
}

// The deadline is absolute and the time left is recomputed on each pass, so retries after EINTR do
// not extend it. With no interrupter, the second entry has fd -1, which poll ignores.
void PgConnection::Wait(bool forWrite, std::chrono::steady_clock::time_point deadline)
{
    for (;;) {
        const int socket = PQsocket(m_conn);
        if (socket < 0)
            throw ServerError(ServerError::Kind::Unreachable, "the connection has no socket");
        pollfd fds[2] = {{socket, static_cast<short>(forWrite ? POLLOUT : POLLIN), 0},
                         {m_interrupter ? m_interrupter->Fd() : -1, POLLIN, 0}};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            throw ServerError(ServerError::Kind::TimedOut, "the server did not answer in time");
        const int ready = ::poll(fds, 2, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0)
            throw ServerError(ServerError::Kind::Failed, std::string("poll: ") + std::strerror(errno));
        // The interrupter is checked before the socket, so a stop wins even when the server's
        // answer arrived in the same poll.
        if (fds[1].revents)
            throw ServerError(ServerError::Kind::Stopped, "stopped");
        if (fds[0].revents)
            return;
    }
}

// Params turn into C strings: nullopt becomes a null pointer, which libpq sends as SQL NULL.
// Nothing is given for types, lengths or formats, so all values and results travel as text.
PgResult PgConnection::Exec(const std::string& sql, const std::vector<Param>& params)
{
    if (!m_conn)
        throw ServerError(ServerError::Kind::Unreachable, "not connected");
    std::vector<const char*> values;
    values.reserve(params.size());
    for (const Param& param : params)
        values.push_back(param ? param->c_str() : nullptr);
    if (!PQsendQueryParams(m_conn, sql.c_str(), static_cast<int>(values.size()), nullptr, values.data(),
                           nullptr, nullptr, 0))
        throw ServerError(ServerError::Kind::Unreachable, Trimmed(PQerrorMessage(m_conn)));
    const auto deadline = std::chrono::steady_clock::now() + m_queryTimeout;
    // PQflush returns 1 while data is still queued, so this waits for the socket to become
    // writable and flushes again until it returns 0.
    for (;;) {
        const int flushed = PQflush(m_conn);
        if (flushed < 0)
            throw ServerError(ServerError::Kind::Unreachable, Trimmed(PQerrorMessage(m_conn)));
        if (flushed == 0)
            break;
        Wait(true, deadline);
    }
    PGresult* last = nullptr;
    // A statement can yield several results; each earlier one is freed and only the last is kept.
    // The loop ends when PQgetResult returns null, and PQisBusy guards that call so it never
    // blocks.
    for (;;) {
        if (!PQconsumeInput(m_conn)) {
            PQclear(last);
            throw ServerError(ServerError::Kind::Unreachable, Trimmed(PQerrorMessage(m_conn)));
        }
        if (PQisBusy(m_conn)) {
            try {
                Wait(false, deadline);
            } catch (...) {
                PQclear(last);
                throw;
            }
            continue;
        }
        PGresult* result = PQgetResult(m_conn);
        if (!result)
            break;
        PQclear(last);
        last = result;
    }
    // Taking ownership here frees the result on every throw below as well as on return.
    PgResult owned(last);
    // Having no result at all is treated as a fatal error.
    const ExecStatusType status = last ? PQresultStatus(last) : PGRES_FATAL_ERROR;
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK)
        return owned;
    // A broken connection is reported as Unreachable, not as a refused statement, whatever the
    // result says.
    if (PQstatus(m_conn) == CONNECTION_BAD)
        throw ServerError(ServerError::Kind::Unreachable, Trimmed(PQerrorMessage(m_conn)));
    const char* state = last ? PQresultErrorField(last, PG_DIAG_SQLSTATE) : nullptr;
    const std::string sqlState = state ? state : "";
    const std::string message = Trimmed(last ? PQresultErrorMessage(last) : PQerrorMessage(m_conn));
    // 42501: insufficient privilege; 22023: a value of the wrong shape; 23: integrity.
    const bool refused = sqlState == "42501" || sqlState == "22023" || sqlState.starts_with("23");
    throw ServerError(refused ? ServerError::Kind::Refused : ServerError::Kind::Failed, message, sqlState);
}

std::string PgConnection::EncryptPassword(const std::string& password, const std::string& role)
{
    // The algorithm is named explicitly rather than taken from the server's setting. The returned
    // text belongs to libpq and is freed with PQfreemem after being copied.
    char* encrypted = PQencryptPasswordConn(m_conn, password.c_str(), role.c_str(), "scram-sha-256");
    if (!encrypted)
        throw ServerError(ServerError::Kind::Failed, Trimmed(PQerrorMessage(m_conn)));
    std::string text = encrypted;
    PQfreemem(encrypted);
    return text;
}

std::string PgConnection::UserName() const
{
    return m_conn ? PQuser(m_conn) : "";
}

// Each element is quoted, and quotes and backslashes inside it are backslash-escaped: {a, b"c}
// gives {"a","b\"c"}, and an empty vector gives {}.
std::string TextArray(const std::vector<std::string>& values)
{
    std::string literal = "{";
    for (const std::string& value : values) {
        // Anything past the opening brace means an element is already written and needs a comma.
        if (literal.size() > 1)
            literal += ',';
        literal += '"';
        for (const char c : value) {
            if (c == '"' || c == '\\')
                literal += '\\';
            literal += c;
        }
        literal += '"';
    }
    return literal + "}";
}

} // namespace tallix::classroom
