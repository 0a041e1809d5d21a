// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// One connection to the classroom server through libpq. Every wait (connecting, sending,
// receiving) has a deadline and can be cut short from another thread, so that the sender's
// thread never hangs on a server that stopped answering and the program's end never waits on it.
// Every value goes to the server as a bound parameter.

#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct pg_conn;
struct pg_result;

namespace tallix::classroom {

class ServerError : public std::runtime_error
{
public:
    enum class Kind
    {
        Unreachable,        // no connection, or it broke
        TimedOut,           // the server did not answer in time
        CredentialsRefused, // wrong or missing password, unknown role
        SchemaTooNew,       // made by a newer program: nothing is written to it
        SchemaMissing,      // `tallix-tool server init` has not been run
        Refused,            // the server refused the statement (privileges, a set's shape)
        Stopped,            // cut short by Interrupter::Trigger
        Failed,             // anything else
    };

    ServerError(Kind kind, const std::string& what, std::string sqlState = {})
        : std::runtime_error(what), m_kind(kind), m_sqlState(std::move(sqlState))
    {
    }
    Kind GetKind() const { return m_kind; }
    const std::string& SqlState() const { return m_sqlState; } // five characters, or empty

private:
    Kind m_kind;
    std::string m_sqlState;
};

// Wakes every wait of the connections given it, from any thread; stays triggered.
class Interrupter
{
public:
    Interrupter();
    Interrupter(const Interrupter&) = delete;
    Interrupter& operator=(const Interrupter&) = delete;
    ~Interrupter();
    void Trigger();
    int Fd() const { return m_fd; }

private:
    int m_fd = -1;
};

class PgResult
{
public:
    explicit PgResult(pg_result* result) : m_result(result) {}
    PgResult(PgResult&& other) noexcept : m_result(other.m_result) { other.m_result = nullptr; }
    PgResult& operator=(PgResult&&) = delete;
    PgResult(const PgResult&) = delete;
    PgResult& operator=(const PgResult&) = delete;
    ~PgResult();

    int Rows() const;
    bool IsNull(int row, int column) const;
    std::string Text(int row, int column) const;
    std::int64_t Int(int row, int column) const;
    double Real(int row, int column) const;

private:
    pg_result* m_result;
};

using Param = std::optional<std::string>; // nullopt: SQL NULL

struct ConnectOptions
{
    std::string conninfo; // libpq keywords or a postgresql:// URI
    std::optional<std::string> user;
    std::optional<std::string> password;
    std::chrono::milliseconds connectTimeout{2000};
    std::chrono::milliseconds queryTimeout{15000};
    const Interrupter* interrupter = nullptr;
};

class PgConnection
{
public:
    explicit PgConnection(const ConnectOptions& options); // throws ServerError
    PgConnection(const PgConnection&) = delete;
    PgConnection& operator=(const PgConnection&) = delete;
    ~PgConnection();

    // One statement with $1... parameters, in text form; throws ServerError.
    PgResult Exec(const std::string& sql, const std::vector<Param>& params = {});

    // A password as the server stores it (SCRAM), so that the plain text never reaches it.
    std::string EncryptPassword(const std::string& password, const std::string& role);

    std::string UserName() const;

private:
    void Wait(bool forWrite, std::chrono::steady_clock::time_point deadline);
    [[noreturn]] void FailFromConnection(const std::string& context);

    pg_conn* m_conn = nullptr;
    std::chrono::milliseconds m_queryTimeout;
    const Interrupter* m_interrupter;
};

// A libpq array literal of texts ({"a","b"}), for a text[] parameter.
std::string TextArray(const std::vector<std::string>& values);

} // namespace tallix::classroom
