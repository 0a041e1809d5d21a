// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// The classroom server from the command line: `server init` and `server check` for the school's
// administrator, `class` for the teacher.

#include "tool/OptionWords.h"
#include "tool/ToolCommands.h"

#include "classroom/PgConnection.h"
#include "classroom/ServerConfig.h"
#include "classroom/ServerRecords.h"
#include "classroom/ServerSchema.h"

#include <cstdio>
#include <iostream>
#include <termios.h>
#include <unistd.h>

using namespace tallix::classroom;

namespace tallix::tool {

namespace {

// Covers both init and check, because either of them and an unknown first word all print this
// text.
void ServerUsage(std::ostream& err)
{
    err << "usage: tallix-tool server init --url URL [--teacher ROLE] [--class NAME]...\n"
        << "                             [--teacher-password PW] [--pupil-password PW]\n"
        << "  creates or brings up to date the tallix schema, its roles (tallix_pupil, the teacher's,\n"
        << "  tallix_teacher unless --teacher names another) and policies, as the role URL names; the\n"
        << "  teacher reads the classes given (every class without --class). Passwords not given are\n"
        << "  asked for.\n"
        << "       tallix-tool server check\n"
        << "  reads tallix/records.conf from XDG_CONFIG_DIRS and says whether this machine reaches the\n"
        << "  server and may write to it (status 0) or not (status 1).\n";
}

void ClassUsage(std::ostream& err)
{
    err << "usage: tallix-tool class --url URL [--class NAME] [--since YYYY-MM-DD] [--csv] [--mistakes]\n"
        << "  per pupil: sets, exercises, right %, time practised and the five most-missed exercises;\n"
        << "  --mistakes lists the class's most-missed exercises instead. URL names the teacher's role;\n"
        << "  its password is asked for when the URL has none.\n";
}

// One line from the terminal without echo, or from standard input when that is no terminal.
std::string AskPassword(const std::string& prompt, std::istream& in, std::ostream& err)
{
    // The prompt goes to err, so a password prompt never mixes with the command's own output on
    // out.
    err << prompt << std::flush;
    termios saved{};
    // Echo is switched off only when descriptor 0 is a terminal whose settings could be read;
    // those saved settings are restored afterwards.
    const bool terminal = ::isatty(0) && ::tcgetattr(0, &saved) == 0;
    if (terminal) {
        termios quiet = saved;
        // Only the ECHO bit is cleared, leaving canonical mode on, so the line is still edited and
        // ended by Enter as usual.
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        ::tcsetattr(0, TCSANOW, &quiet);
    }
    std::string line;
    std::getline(in, line);
    // The newline stands in for the Enter the terminal did not echo, so the next output starts on
    // a fresh line.
    if (terminal) {
        ::tcsetattr(0, TCSANOW, &saved);
        err << '\n';
    }
    // At end of input the line stays empty; ServerInit rejects empty passwords with status 2.
    return line;
}

// Connects as the URL says; when the server wants a password the URL does not give, asks once.
std::unique_ptr<PgConnection> ConnectAsking(const std::string& url, std::istream& in, std::ostream& err)
{
    // The first attempt uses the URL alone. The password is asked for only when the refusal is a
    // credentials error whose message contains "no password supplied"; every other ServerError is
    // rethrown unchanged.
    ConnectOptions options;
    options.conninfo = url;
    try {
        return std::make_unique<PgConnection>(options);
    } catch (const ServerError& error) {
        if (error.GetKind() != ServerError::Kind::CredentialsRefused ||
            std::string(error.what()).find("no password supplied") == std::string::npos)
            throw;
    }
    // The second attempt is not caught here, so a wrong password reaches the caller's ServerError
    // handler.
    options.password = AskPassword("password: ", in, err);
    return std::make_unique<PgConnection>(options);
}

std::string Percent(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f%%", value);
    return text;
}

// Shows hours and minutes and drops the seconds: 3725 gives 3725/3600 = 1 hour and 3725/60 % 60 =
// 2 minutes, printed as "1:02".
std::string Duration(std::int64_t seconds)
{
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60));
    return text;
}

// Quotes a field only when it holds a comma, quote, CR or LF, doubling inner quotes: a"b becomes
// "a""b", while plain text passes unchanged.
std::string CsvField(const std::string& value)
{
    if (value.find_first_of(",\"\r\n") == std::string::npos)
        return value;
    std::string quoted = "\"";
    for (const char c : value)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// Separates fields with commas in CSV and tabs otherwise, and ends CSV rows with CRLF and text
// rows with LF. For example, {"a","b,c"} in CSV becomes a,"b,c" followed by CRLF.
void WriteRow(std::ostream& out, const std::vector<std::string>& fields, bool csv)
{
    for (std::size_t i = 0; i < fields.size(); ++i)
        out << (i ? (csv ? "," : "\t") : "") << (csv ? CsvField(fields[i]) : fields[i]);
    out << (csv ? "\r\n" : "\n");
}

int ServerInit(const Args& args, std::istream& in, std::ostream& out, std::ostream& err)
{
    // The optionals tell an option never given apart from one given, so only absent passwords are
    // asked for.
    std::optional<std::string> url, teacherPassword, pupilPassword;
    InitOptions init;
    OptionReader options("server init", ServerUsage);
    // An empty URL is stored but fails the option, so the later required-option check only has to
    // cover its absence.
    options.Value("--url", [&](std::string_view v) { return !(url = std::string(v))->empty(); });
    options.Value("--teacher",
                  [&](std::string_view v) { return !(init.teacherRole = std::string(v)).empty(); });
    // --class may repeat, and each word is appended. An empty word is appended too, but its false
    // return stops Read, so that list is never used.
    options.Value("--class", [&](std::string_view v) {
        init.classes.emplace_back(v);
        return !v.empty();
    });
    options.Value("--teacher-password",
                  [&](std::string_view v) { return !(teacherPassword = std::string(v))->empty(); });
    options.Value("--pupil-password",
                  [&](std::string_view v) { return !(pupilPassword = std::string(v))->empty(); });
    // Reading starts at word 1, skipping "init", which RunServerCommand left in args.
    if (!options.Read(args, 1, err))
        return 2;
    if (!url)
        return options.Fail("--url is required", err);
    // The teacher's role may not be the pupil role or tallix_readers, since init creates and
    // grants those roles separately.
    if (init.teacherRole == kPupilRole || init.teacherRole == "tallix_readers")
        return options.Fail("the teacher's role must be a role of its own", err);
    // The teacher's password is asked for before the pupil's when neither is given; both prompts
    // read from the same stream, one line each.
    init.teacherPassword = teacherPassword
                               ? *teacherPassword
                               : AskPassword("password for the role " + init.teacherRole + ": ", in, err);
    init.pupilPassword =
        pupilPassword
            ? *pupilPassword
            : AskPassword("password for the role tallix_pupil (it goes into records.conf): ", in, err);
    // This catches passwords left empty at the prompt or by end of input; empty command-line
    // values were already refused by Read.
    if (init.teacherPassword.empty() || init.pupilPassword.empty()) {
        err << "tallix-tool server init: a password may not be empty\n";
        return 2;
    }
    try {
        // ConnectAsking may prompt a third time, for the password of the role the URL names.
        auto admin = ConnectAsking(*url, in, err);
        const InitResult result = InitServer(*admin, init);
        // Equal versions mean no migration ran, but roles and grants were still applied.
        if (result.from == result.to)
            out << "schema version " << result.to << " already; roles and grants brought up to date\n";
        else
            out << "schema version " << result.from << " -> " << result.to << "\n";
        out << "the role " << init.teacherRole << " reads "
            << (init.classes.empty() ? std::string("every class")
                                     : std::to_string(init.classes.size()) + " class(es)")
            << "\n";
    } catch (const ServerError& error) {
        err << "tallix-tool server init: " << error.what() << '\n';
        return 1;
    }
    out.flush();
    return out ? 0 : 1;
}

int ServerCheck(const Args& args, std::ostream& out, std::ostream& err)
{
    // Check takes no options, yet Read still runs so that any extra word after "check" is a usage
    // error.
    OptionReader options("server check", ServerUsage);
    if (!options.Read(args, 1, err))
        return 2;
    // A non-empty error ends with status 1. A missing configuration is not an error, but it also
    // yields status 1 below.
    const ConfigRead read = SystemServerConfig();
    if (!read.error.empty()) {
        err << "tallix-tool server check: " << read.error << '\n';
        return 1;
    }
    if (!read.config) {
        out << "no tallix/records.conf in the system configuration folders: the records stay on this "
               "machine\n";
        return 1;
    }
    out << "configuration: " << read.file->string() << " (class " << read.config->className << ")\n";
    try {
        ConnectOptions connect;
        connect.conninfo = read.config->connection;
        // Connects as the pupil role with the configured password, the same identity a pupil
        // machine uses to deliver results.
        connect.user = kPupilRole;
        connect.password = read.config->pupilPassword;
        PgConnection server(connect);
        out << "reached the server as " << server.UserName() << '\n';
        RequireCurrentSchema(server);
        // Asks the server whether this role may execute the delivery function. The full
        // argument-type list is needed because has_function_privilege identifies a function by its
        // signature.
        PgResult may = server.Exec("SELECT has_function_privilege('tallix.deliver_set(uuid, text, text, "
                                   "text, bigint, integer, text, text,"
                                   " integer[], double precision, text, text[], text[], text[], text[], "
                                   "text[], text[], text[], text[])',"
                                   " 'EXECUTE')");
        // The server's text form of boolean true is "t", so any other answer counts as not
        // allowed.
        if (may.Text(0, 0) != "t") {
            out << "this machine may not write its results there\n";
            return 1;
        }
        out << "schema version " << kServerSchemaVersion << "; this machine may write its results there\n";
    } catch (const ServerError& error) {
        // Failures are reported on out rather than err because they are the check's answer, and
        // the status is 1.
        out << "not ready: " << error.what() << '\n';
        return 1;
    }
    out.flush();
    return out ? 0 : 1;
}

} // namespace

int RunServerCommand(const Args& args, std::istream& in, std::ostream& out, std::ostream& err)
{
    // The subcommand word stays in args, and both handlers skip it by reading from index 1.
    if (!args.empty() && args[0] == "init")
        return ServerInit(args, in, out, err);
    if (!args.empty() && args[0] == "check")
        return ServerCheck(args, out, err);
    ServerUsage(err);
    return 2;
}

int RunClassCommand(const Args& args, std::istream& in, std::ostream& out, std::ostream& err)
{
    std::optional<std::string> url;
    ClassFilter filter;
    bool csv = false, mistakes = false;
    OptionReader options("class", ClassUsage);
    options.Value("--url", [&](std::string_view v) { return !(url = std::string(v))->empty(); });
    // Without --class, filter.className stays empty, and the report is left to whatever classes
    // the teacher's role can read.
    options.Value("--class",
                  [&](std::string_view v) { return !(filter.className = std::string(v))->empty(); });
    options.Value("--since",
                  [&](std::string_view v) { return (filter.since = ParseLocalDate(v)).has_value(); });
    options.Switch("--csv", [&] { csv = true; });
    options.Switch("--mistakes", [&] { mistakes = true; });
    if (!options.Read(args, 0, err))
        return 2;
    if (!url)
        return options.Fail("--url is required", err);
    try {
        // The teacher connects the same way as the administrator, with one prompt when the URL has
        // no password.
        auto teacher = ConnectAsking(*url, in, err);
        RequireCurrentSchema(*teacher);
        if (mistakes) {
            WriteRow(out, {"exercise", "expected", "times missed", "pupils"}, csv);
            // The mistakes list is limited to the class's 20 most-missed exercises.
            for (const MissCount& m : ClassMistakes(*teacher, filter, 20))
                WriteRow(out, {m.text, m.expected, std::to_string(m.times), std::to_string(m.pupils)}, csv);
        } else {
            WriteRow(out, {"class", "pupil", "sets", "exercises", "right", "time", "most missed"}, csv);
            for (const PupilSummary& p : ClassReport(*teacher, filter)) {
                std::string missed;
                for (const MissCount& m : p.mostMissed)
                    missed += (missed.empty() ? "" : "; ") + m.text + " ×" + std::to_string(m.times);
                WriteRow(out,
                         {p.className, p.pupil, std::to_string(p.sets), std::to_string(p.exercises),
                          p.exercises ? Percent(p.rightPercent) : "-", Duration(p.secondsPractised), missed},
                         csv);
            }
        }
    } catch (const ServerError& error) {
        err << "tallix-tool class: " << error.what() << '\n';
        return 1;
    }
    out.flush();
    return out ? 0 : 1;
}

} // namespace tallix::tool
