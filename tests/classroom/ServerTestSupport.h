// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// The test server that scripts/with-postgres.sh started (TALLIX_TEST_PG_URL, its superuser), and
// a fresh database on it per test, set up by `server init`'s own code.

#include "classroom/PgConnection.h"
#include "classroom/ServerConfig.h"
#include "classroom/ServerSchema.h"

#include <gtest/gtest.h>

#include <libpq-fe.h>

#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <random>
#include <sys/file.h>
#include <unistd.h>

namespace tallix::classroom::test {

inline constexpr const char* kPupilPassword = "pupil-secret";
inline constexpr const char* kTeacherPassword = "teacher-secret";

// The server's connection string. Without one the test fails: the server tests are never skipped.
inline std::string ServerUrl()
{
    const char* url = std::getenv("TALLIX_TEST_PG_URL");
    if (!url || !*url)
        throw std::runtime_error("TALLIX_TEST_PG_URL is not set: run the server tests through ctest or "
                                 "scripts/with-postgres.sh");
    return url;
}

// `conninfo` with some keywords replaced or added (an empty value removes the keyword).
inline std::string WithKeywords(const std::string& conninfo,
                                const std::map<std::string, std::string>& changes)
{
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(conninfo.c_str(), &error);
    if (!options) {
        const std::string message = error ? error : "cannot parse the connection string";
        PQfreemem(error);
        throw std::runtime_error(message);
    }
    std::map<std::string, std::string> words;
    for (PQconninfoOption* o = options; o->keyword; ++o)
        if (o->val)
            words[o->keyword] = o->val;
    PQconninfoFree(options);
    for (const auto& [key, value] : changes)
        if (value.empty())
            words.erase(key);
        else
            words[key] = value;
    std::string text;
    for (const auto& [key, value] : words) {
        std::string quoted;
        for (const char c : value) {
            if (c == '\'' || c == '\\')
                quoted += '\\';
            quoted += c;
        }
        text += key + "='" + quoted + "' ";
    }
    return text;
}

inline std::string Keyword(const std::string& conninfo, const std::string& keyword)
{
    PQconninfoOption* options = PQconninfoParse(conninfo.c_str(), nullptr);
    std::string value;
    for (PQconninfoOption* o = options; o && o->keyword; ++o)
        if (o->val && keyword == o->keyword)
            value = o->val;
    PQconninfoFree(options);
    return value;
}

inline std::string RandomName(const std::string& prefix)
{
    std::random_device random;
    return prefix + std::to_string(random()) + std::to_string(random() % 100000);
}

inline std::unique_ptr<PgConnection> Connect(const std::string& conninfo)
{
    ConnectOptions options;
    options.conninfo = conninfo;
    return std::make_unique<PgConnection>(options);
}

// One value of a query.
inline std::string Value(PgConnection& connection, const std::string& sql)
{
    PgResult result = connection.Exec(sql);
    return result.Rows() ? result.Text(0, 0) : std::string("(no row)");
}

// A database of its own on a server, made ready by InitServer: a copy of a template database
// that the first test on the server initialises, or (`fromTemplate` false) a bare database and
// its own init. Roles belong to the whole server and tests run side by side, so the inits and
// copies take turns through a lock file beside the socket.
class TestDatabase
{
public:
    explicit TestDatabase(std::string serverUrl = ServerUrl(), bool fromTemplate = true)
        : m_serverUrl(std::move(serverUrl)), m_name(RandomName("tallix_test_"))
    {
        TakingTurns([&] {
            auto server = Connect(m_serverUrl);
            if (!fromTemplate) {
                server->Exec("CREATE DATABASE " + m_name);
                Init(m_name, DefaultInit());
                return;
            }
            if (Value(*server, "SELECT count(*) FROM pg_database WHERE datname = 'tallix_template'") == "0") {
                server->Exec("CREATE DATABASE tallix_template_new");
                Init("tallix_template_new", DefaultInit());
                server->Exec("ALTER DATABASE tallix_template_new RENAME TO tallix_template");
            }
            server->Exec("CREATE DATABASE " + m_name + " TEMPLATE tallix_template STRATEGY FILE_COPY");
        });
    }
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;
    ~TestDatabase()
    {
        try {
            Connect(m_serverUrl)->Exec("DROP DATABASE IF EXISTS " + m_name + " WITH (FORCE)");
        } catch (const std::exception&) {
            // The server may be the one a test stopped.
        }
    }

    static InitOptions DefaultInit() { return {"tallix_teacher", kTeacherPassword, kPupilPassword, {}}; }

    InitResult InitTakingTurns(const InitOptions& init)
    {
        InitResult result;
        TakingTurns([&] { result = Init(m_name, init); });
        return result;
    }

    const std::string& Name() const { return m_name; }
    std::string AdminUrl() const { return WithKeywords(m_serverUrl, {{"dbname", m_name}}); }
    std::unique_ptr<PgConnection> Admin() const { return Connect(AdminUrl()); }
    // The connection string as a school's configuration gives it: no user, no password.
    std::string SchoolUrl() const
    {
        return WithKeywords(m_serverUrl, {{"dbname", m_name}, {"user", ""}, {"password", ""}});
    }
    ServerConfig PupilConfig(std::string className = "三年级二班") const
    {
        return {SchoolUrl(), std::move(className), kPupilPassword};
    }
    std::unique_ptr<PgConnection> As(const std::string& role, const std::string& password) const
    {
        ConnectOptions options;
        options.conninfo = SchoolUrl();
        options.user = role;
        options.password = password;
        return std::make_unique<PgConnection>(options);
    }
    std::unique_ptr<PgConnection> Teacher() const { return As("tallix_teacher", kTeacherPassword); }
    std::unique_ptr<PgConnection> Pupil() const { return As(kPupilRole, kPupilPassword); }

private:
    InitResult Init(const std::string& database, const InitOptions& init)
    {
        return InitServer(*Connect(WithKeywords(m_serverUrl, {{"dbname", database}})), init);
    }

    template <typename Work> void TakingTurns(Work work)
    {
        const std::string host = Keyword(m_serverUrl, "host");
        const std::string lockFile =
            (host.starts_with('/') ? host : std::string("/tmp")) + "/tallix-init.lock";
        const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd >= 0)
            ::flock(fd, LOCK_EX);
        try {
            work();
        } catch (...) {
            if (fd >= 0)
                ::close(fd);
            throw;
        }
        if (fd >= 0)
            ::close(fd);
    }

    std::string m_serverUrl;
    std::string m_name;
};

} // namespace tallix::classroom::test
