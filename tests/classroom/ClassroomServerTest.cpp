// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// The classroom server against a real PostgreSQL (scripts/with-postgres.sh): delivery from the
// local records, its faults, the roles' limits and the teacher's report.

#include "classroom/Sender.h"
#include "classroom/ServerRecords.h"
#include "classroom/ServerSchema.h"
#include "records/SqliteRecordStore.h"

#include "ServerTestSupport.h"
#include "records/RecordKindCases.h"
#include "records/RecordsTestSupport.h"
#include "support/TestName.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <netinet/in.h>
#include <set>
#include <sys/socket.h>

using namespace tallix::classroom;
using namespace tallix::classroom::test;
using namespace tallix::records;
using namespace tallix::records::test;
using State = DeliveryStatus::State;

namespace {

// A cap on waiting for the sender's thread, far above what any try takes; reaching it fails.
constexpr std::chrono::seconds kPatience{60};

// The polling and retry delays are cut to 50 ms, with the back-off capped at 200 ms. This lets the
// sender's idle waits and retries finish well inside kPatience. The server config is moved into
// the options as given.
SenderOptions QuickSender(const std::filesystem::path& file, ServerConfig server)
{
    SenderOptions options;
    options.recordsFile = file;
    options.server = std::move(server);
    options.idlePoll = std::chrono::milliseconds(50);
    options.firstRetry = std::chrono::milliseconds(50);
    options.lastRetry = std::chrono::milliseconds(200);
    return options;
}

// The Delivered state alone is not enough: the waiting count must also be zero. Otherwise a sender
// that has confirmed one batch while others are still pending would already satisfy the wait.
bool AllDelivered(const DeliveryStatus& status)
{
    return status.state == State::Delivered && status.waiting == 0;
}

bool Offline(const DeliveryStatus& status)
{
    return status.state == State::Offline;
}

// Opens its own RecordDatabase on the file and counts the sets not yet marked delivered. Tests can
// then compare the file's count with what the sender's status claims.
std::int64_t LocalWaiting(const std::filesystem::path& file)
{
    RecordDatabase db;
    db.OpenForDelivery(file);
    return db.WaitingCount();
}

// A limit of one million reads every undelivered set of the small files used here. The UUIDs come
// in the order Undelivered returns them.
std::vector<std::string> LocalUuids(const std::filesystem::path& file)
{
    RecordDatabase db;
    db.OpenForDelivery(file);
    std::vector<std::string> uuids;
    for (const OutgoingSet& set : db.Undelivered(1'000'000))
        uuids.push_back(set.uuid);
    return uuids;
}

// Writes `count` mixed sets of one missed exercise each into the file.
void RecordSets(const std::filesystem::path& file, int count, const std::string& pupil = "小明")
{
    // The pupil is added before any set is recorded. Flush puts every set in the file before a
    // Sender or RecordDatabase opens it.
    SqliteRecordStore store(file);
    store.AddPupil(pupil);
    for (int i = 0; i < count; ++i)
        store.Record(
            MixedSet(Day(0) + i, {Missed("题 " + std::to_string(i % 7), "1", "2")}, {"1 + 1 = ?"}, pupil));
    store.Flush();
}

// One row of tallix.sets as the admin connection reads it back. Each missed row is flattened into
// one '|'-joined string in the field order noted on items.
struct ServerSet
{
    SetRow row;
    std::string uuid;
    std::string className;
    std::vector<std::string> items; // text|expected|answer|verdict|operation|operands|form|cards
};

std::vector<ServerSet> ServerSets(PgConnection& admin)
{
    // For each set, the subquery joins its missed rows' fields with '|' in position order and
    // joins the rows with newlines. coalesce turns a set with no missed rows into an empty string.
    // Ordering by started and then uuid keeps the order stable when two sets start in the same
    // second.
    PgResult rows = admin.Exec(
        "SELECT uuid, class, pupil, mode, started, duration, settings, kind, exercises, right_count,"
        " wrong_count, shown_count, percent, problems, solved, hints, score, outcome, level, life, targets,"
        " (SELECT coalesce(array_to_string(array_agg(concat_ws('|', text, expected, answer, verdict,"
        "   operation, operands, form, cards) ORDER BY position), E'\\n'), '')"
        "  FROM tallix.missed m WHERE m.set_uuid = s.uuid)"
        " FROM tallix.sets s ORDER BY started, uuid");
    std::vector<ServerSet> sets;
    for (int i = 0; i < rows.Rows(); ++i) {
        ServerSet set;
        set.uuid = rows.Text(i, 0);
        set.className = rows.Text(i, 1);
        SetRow& r = set.row;
        r.pupil = rows.Text(i, 2);
        // A word that is not recognised reads as Mixed, and for the kind as Normal, instead of
        // throwing. A mismatch then shows up in the field comparison rather than as an exception.
        r.mode = ModeFromWord(rows.Text(i, 3)).value_or(Mode::Mixed);
        r.started = rows.Int(i, 4);
        r.durationSeconds = static_cast<std::int32_t>(rows.Int(i, 5));
        r.settings = rows.Text(i, 6);
        r.kind = SetKindFromWord(rows.Text(i, 7)).value_or(SetKind::Normal);
        r.exercises = static_cast<std::int32_t>(rows.Int(i, 8));
        r.right = static_cast<std::int32_t>(rows.Int(i, 9));
        r.wrong = static_cast<std::int32_t>(rows.Int(i, 10));
        r.shown = static_cast<std::int32_t>(rows.Int(i, 11));
        r.percent = rows.Real(i, 12);
        r.problems = static_cast<std::int32_t>(rows.Int(i, 13));
        r.solved = static_cast<std::int32_t>(rows.Int(i, 14));
        r.hints = static_cast<std::int32_t>(rows.Int(i, 15));
        r.score = static_cast<std::int32_t>(rows.Int(i, 16));
        r.outcome = rows.Text(i, 17);
        r.level = static_cast<std::int32_t>(rows.Int(i, 18));
        r.life = static_cast<std::int32_t>(rows.Int(i, 19));
        r.targetsCleared = static_cast<std::int32_t>(rows.Int(i, 20));
        const std::string items = rows.Text(i, 21);
        // An empty string yields no items. Otherwise every newline-separated piece is taken, the
        // last one included, because end is clamped to the size. For example, "a\nb" gives "a" (at
        // 0, end 1), then "b" (at 2, end 3), and then at = 4 ends the loop. A trailing newline
        // would add one empty item.
        for (std::size_t at = 0; !items.empty() && at <= items.size();) {
            const std::size_t end = std::min(items.find('\n', at), items.size());
            set.items.push_back(items.substr(at, end - at));
            at = end + 1;
        }
        sets.push_back(std::move(set));
    }
    return sets;
}

// Builds the string the SQL side's concat_ws produces for a missed exercise. The verdict is
// "shown" or "wrong", and the final cards field is left empty after the last '|'.
std::string ItemText(const MissedExercise& e)
{
    return e.text + "|" + e.expected + "|" + e.lastAnswer + "|" + (e.shown ? "shown" : "wrong") + "|" +
           e.operation + "|" + e.operands + "|" + e.form + "|";
}

// A missed hand puts its cards, separated by spaces, in both the text and cards fields and leaves
// the other fields empty. For example, cards {3, 4} with no give-up give "3 4|||wrong||||3 4".
std::string ItemText(const MissedHand& hand)
{
    std::string cards;
    for (const int card : hand.cards)
        cards += (cards.empty() ? "" : " ") + std::to_string(card);
    return cards + "|||" + (hand.gaveUp ? "gave up" : "wrong") + "||||" + cards;
}

// Takes the same KindCases the local store's tests use, so every record kind is checked after a
// round trip through the server.
class RecordKindsOnTheServer : public testing::TestWithParam<KindCase>
{
};

// The same kinds the local store's tests write, read back from the server after delivery.
TEST_P(RecordKindsOnTheServer, ArriveAsWritten)
{
    TestDatabase database;
    TempFolder folder;
    {
        SqliteRecordStore store(folder.File());
        GetParam().record(store);
        store.Flush();
    }
    const std::vector<std::string> uuids = LocalUuids(folder.File());
    // Each kind case records exactly one set, which the later index 0 relies on.
    ASSERT_EQ(uuids.size(), 1u);
    Sender sender(QuickSender(folder.File(), database.PupilConfig()));
    sender.Start();
    ASSERT_TRUE(sender.WaitFor(AllDelivered, kPatience)) << sender.Delivery().problem;

    const std::vector<ServerSet> sets = ServerSets(*database.Admin());
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].uuid, uuids[0]);
    EXPECT_EQ(sets[0].className, "三年级二班");
    // Exercises are listed before hands. The server's position order must therefore put a set's
    // missed exercises ahead of its missed hands for the lists to match.
    EXPECT_EQ(Fields(sets[0].row), Fields(GetParam().expected));
    std::vector<std::string> expectedItems;
    for (const MissedExercise& e : GetParam().expectedExercises)
        expectedItems.push_back(ItemText(e));
    for (const MissedHand& hand : GetParam().expectedHands)
        expectedItems.push_back(ItemText(hand));
    EXPECT_EQ(sets[0].items, expectedItems);
    // A confirmed delivery is marked in the local file as well, so nothing is left waiting there.
    EXPECT_EQ(LocalWaiting(folder.File()), 0);
}

INSTANTIATE_TEST_SUITE_P(EachKind, RecordKindsOnTheServer, testing::ValuesIn(KindCases()),
                         tallix::test::NamedCase());

// The server stores each UUID once. Resending the 30 already stored sets together with 5 new ones
// must leave 35 rows, not 65.
TEST(Delivery, ASetWhoseConfirmationWasLostIsStoredOnceAndNewSetsFollow)
{
    TestDatabase database;
    TempFolder folder;
    RecordSets(folder.File(), 30);
    {
        Sender sender(QuickSender(folder.File(), database.PupilConfig()));
        sender.Start();
        ASSERT_TRUE(sender.WaitFor(AllDelivered, kPatience)) << sender.Delivery().problem;
    }
    // The server stored them but the machine never heard so: every set goes again.
    {
        // Clearing the delivered flag straight in SQLite stands for a confirmation that was lost
        // after the server stored the sets. This runs after the first Sender has been destroyed at
        // the end of its scope.
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(folder.File().c_str(), &raw), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(raw, "UPDATE sets SET delivered = 0", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(raw);
    }
    RecordSets(folder.File(), 5, "小红");
    // The 30 sets marked undelivered again plus 5 new ones give 35 waiting.
    ASSERT_EQ(LocalWaiting(folder.File()), 35);
    Sender sender(QuickSender(folder.File(), database.PupilConfig()));
    sender.Start();
    ASSERT_TRUE(sender.WaitFor(AllDelivered, kPatience)) << sender.Delivery().problem;
    auto admin = database.Admin();
    EXPECT_EQ(Value(*admin, "SELECT count(*) FROM tallix.sets"), "35");
    // Every set RecordSets writes carries exactly one missed exercise, so the missed count equals
    // the set count.
    EXPECT_EQ(Value(*admin, "SELECT count(*) FROM tallix.missed"), "35");
    EXPECT_EQ(Value(*admin, "SELECT count(*) FROM tallix.sets WHERE pupil = '小红'"), "5");
}

// The server goes away after the first batch and comes back: every set arrives, each once.
TEST(Delivery, ServerStoppedHalfWayThenRestartedGetsEveryRowOnce)
{
    // The control lambda runs the script with a command and this server's folder and returns
    // std::system's status, which the test expects to be 0.
    const char* script = TALLIX_PG_SCRIPT;
    // A server of its own, since the others' tests must not see this one stop.
    const std::string folder = "/tmp/" + RandomName("tallix-pg-");
    auto control = [&](const char* command) {
        return std::system((std::string(script) + " " + command + " " + folder).c_str());
    };
    ASSERT_EQ(control("start"), 0);
    // The destructor stops the private server even when an ASSERT returns early. Declared after
    // script and folder, it is destroyed before them, so the references its lambda captured are
    // still live.
    struct StopAtEnd
    {
        std::function<int(const char*)> control;
        ~StopAtEnd() { control("stop"); }
    } stopAtEnd{control};
    // A host that is a directory path makes libpq connect through the Unix socket in that folder,
    // which reaches only this test's server.
    const std::string url = WithKeywords(ServerUrl(), {{"host", folder}});
    TestDatabase database(url);
    TempFolder records;
    constexpr int kSets = 120;
    RecordSets(records.File(), kSets);

    SenderOptions options = QuickSender(records.File(), database.PupilConfig());
    // 120 sets in batches of 10 make twelve batches. afterBatch halts the server once the first
    // batch is confirmed, so exactly 10 sets are delivered and 110 wait.
    options.batch = 10;
    // The counter is atomic because afterBatch is called from the sender's work while the test
    // thread also holds the counter.
    std::atomic<int> batches{0};
    options.afterBatch = [&] {
        if (++batches == 1) {
            EXPECT_EQ(control("halt"), 0);
        }
    };
    Sender sender(options);
    sender.Start();
    ASSERT_TRUE(sender.WaitFor(Offline, kPatience));
    const std::int64_t waiting = LocalWaiting(records.File());
    EXPECT_EQ(waiting, kSets - 10) << "the first batch was confirmed, the rest waits";
    EXPECT_EQ(sender.Delivery().waiting, waiting);
    EXPECT_TRUE(sender.Delivery().ShowNote());

    ASSERT_EQ(control("resume"), 0);
    // After the server resumes, Nudge asks for a new try so the test does not have to wait out the
    // back-off.
    sender.Nudge();
    ASSERT_TRUE(sender.WaitFor(AllDelivered, kPatience)) << sender.Delivery().problem;
    auto admin = database.Admin();
    EXPECT_EQ(Value(*admin, "SELECT count(*) FROM tallix.sets"), std::to_string(kSets));
    // The distinct UUID count equals the row count, so the interruption did not store any set
    // twice.
    EXPECT_EQ(Value(*admin, "SELECT count(DISTINCT uuid) FROM tallix.sets"), std::to_string(kSets));
    EXPECT_EQ(Value(*admin, "SELECT count(*) FROM tallix.missed"), std::to_string(kSets));
    EXPECT_EQ(LocalWaiting(records.File()), 0);
}

// A listener that accepts and never says a word: the connection attempt gives up at the timeout,
// the status is there at once throughout, and the sender ends at once when the program does.
TEST(Delivery, ServerThatNeverAnswersTimesOutWithoutBlockingAnyone)
{
    // The socket is bound to loopback with port 0, so the kernel picks a free port, which
    // getsockname then reads back. accept is never called. The kernel still completes connections
    // into the backlog of 16, so the client connects and then waits for a reply that never comes.
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 16), 0);
    socklen_t length = sizeof address;
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const std::string port = std::to_string(ntohs(address.sin_port));

    TempFolder folder;
    RecordSets(folder.File(), 3);
    SenderOptions options =
        QuickSender(folder.File(), {"host=127.0.0.1 port=" + port + " dbname=tallix", "一班", "x"});
    // With a one-minute first retry, no second try starts on its own during the test, which keeps
    // Tries at 1 until the Nudge.
    options.firstRetry = std::chrono::minutes(1);
    {
        Sender sender(options);
        sender.Start();
        // Delivery is read while the worker is still inside its first connection attempt, so the
        // status must answer without waiting for that attempt.
        EXPECT_EQ(sender.Delivery().state, State::Starting)
            << "the status is there while the first try waits";
        ASSERT_TRUE(sender.WaitFor(Offline, kPatience));
        const DeliveryStatus status = sender.Delivery();
        EXPECT_EQ(status.waiting, 3);
        EXPECT_TRUE(status.ShowNote());
        EXPECT_NE(status.problem.find("in time"), std::string::npos) << status.problem;
        EXPECT_EQ(sender.Tries(), 1) << "the next try waits for the back-off";
        // A second try, cut short by the end of the program while it waits for the listener.
        sender.Nudge();
        // Once the second try has begun, the scope ends and the Sender is destroyed while that try
        // is still waiting on the silent listener.
        ASSERT_TRUE(sender.WaitForTries(2, kPatience));
    }
    ::close(listener);
    EXPECT_EQ(LocalWaiting(folder.File()), 3);
}

TEST(Delivery, WrongPasswordAndNewerSchemaLeaveTheSetsWaiting)
{
    TestDatabase database;
    TempFolder folder;
    RecordSets(folder.File(), 4);

    ServerConfig wrong = database.PupilConfig();
    // Only the pupil password is wrong, so any refusal comes from the credentials, not from the
    // address or the schema.
    wrong.pupilPassword = "guessed";
    {
        Sender sender(QuickSender(folder.File(), wrong));
        sender.Start();
        ASSERT_TRUE(sender.WaitFor(Offline, kPatience));
        EXPECT_NE(sender.Delivery().problem.find("password"), std::string::npos) << sender.Delivery().problem;
        EXPECT_EQ(sender.Delivery().waiting, 4);
    }
    // A direct connection with the wrong password throws CredentialsRefused rather than a generic
    // error.
    try {
        database.As(kPupilRole, "guessed");
        ADD_FAILURE() << "a wrong password connected";
    } catch (const ServerError& error) {
        EXPECT_EQ(error.GetKind(), ServerError::Kind::CredentialsRefused) << error.what();
    }

    auto admin = database.Admin();
    // Setting the schema version one past kServerSchemaVersion must stop both delivery and server
    // init.
    admin->Exec("UPDATE tallix.schema_version SET version = $1", {std::to_string(kServerSchemaVersion + 1)});
    {
        Sender sender(QuickSender(folder.File(), database.PupilConfig()));
        sender.Start();
        ASSERT_TRUE(sender.WaitFor(Offline, kPatience));
        EXPECT_NE(sender.Delivery().problem.find("newer"), std::string::npos) << sender.Delivery().problem;
        EXPECT_EQ(sender.Delivery().waiting, 4);
    }
    try {
        // Init refuses with SchemaTooNew instead of running its migrations over a schema newer
        // than it knows.
        database.InitTakingTurns(TestDatabase::DefaultInit());
        ADD_FAILURE() << "server init went over a newer schema";
    } catch (const ServerError& error) {
        EXPECT_EQ(error.GetKind(), ServerError::Kind::SchemaTooNew) << error.what();
    }
    // Neither refused sender stored a row, and all four sets are still waiting locally.
    EXPECT_EQ(Value(*admin, "SELECT count(*) FROM tallix.sets"), "0");
    EXPECT_EQ(LocalWaiting(folder.File()), 4);

    // With the version restored, the same four sets deliver, which shows that waiting left them
    // intact.
    admin->Exec("UPDATE tallix.schema_version SET version = $1", {std::to_string(kServerSchemaVersion)});
    Sender sender(QuickSender(folder.File(), database.PupilConfig()));
    sender.Start();
    ASSERT_TRUE(sender.WaitFor(AllDelivered, kPatience)) << sender.Delivery().problem;
    EXPECT_EQ(Value(*admin, "SELECT count(*) FROM tallix.sets"), "4");
}

struct Forbidden
{
    std::string name;
    std::string sql;
};

// The pupils' role (its password is on every machine) touches no table.
const std::vector<Forbidden> kForbidden = {
    {"read the sets", "SELECT * FROM tallix.sets"},
    {"read the missed exercises", "SELECT * FROM tallix.missed"},
    {"read who reads which class", "SELECT * FROM tallix.class_readers"},
    {"change a set", "UPDATE tallix.sets SET pupil = 'x'"},
    {"delete the sets", "DELETE FROM tallix.sets"},
    {"delete the missed exercises", "DELETE FROM tallix.missed"},
    {"empty the sets", "TRUNCATE tallix.sets"},
    {"insert a set directly",
     "INSERT INTO tallix.sets(uuid, class, pupil, mode, started, duration, settings, kind, exercises,"
     " right_count, wrong_count, shown_count, percent, problems, solved, hints, score, outcome, level, life,"
     " targets) VALUES (gen_random_uuid(), 'a', 'b', 'mixed', 1, 1, '', 'normal', 0, 0, 0, 0, 0, 0, 0, 0, 0,"
     " '', 0, 0, 0)"},
    {"change the schema version", "UPDATE tallix.schema_version SET version = 9"},
    {"make a table in the schema", "CREATE TABLE tallix.mine(x int)"},
    {"give itself the readers' rights", "GRANT tallix_readers TO tallix_pupil"},
};

class PupilRole : public testing::TestWithParam<Forbidden>
{
};

// Each statement must fail with Refused and SQLSTATE 42501, PostgreSQL's insufficient-privilege
// code. A statement that failed for another reason, such as a syntax error, still fails the test.
TEST_P(PupilRole, IsRefused)
{
    TestDatabase database;
    auto pupil = database.Pupil();
    try {
        pupil->Exec(GetParam().sql);
        ADD_FAILURE() << "the pupil role may " << GetParam().name;
    } catch (const ServerError& error) {
        EXPECT_EQ(error.GetKind(), ServerError::Kind::Refused) << error.what();
        EXPECT_EQ(error.SqlState(), "42501") << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Statements, PupilRole, testing::ValuesIn(kForbidden), tallix::test::NamedCase());

// spoil changes one field of an otherwise valid set, or the class name it is delivered under.
struct Misshapen
{
    std::string name;
    std::function<void(OutgoingSet&, std::string& className)> spoil;
};

const std::vector<Misshapen> kMisshapen = {
    {"pupil name of 13 characters",
     [](OutgoingSet& s, std::string&) { s.row.pupil = "一二三四五六七八九十一二三"; }},
    {"empty pupil name", [](OutgoingSet& s, std::string&) { s.row.pupil.clear(); }},
    {"empty class", [](OutgoingSet&, std::string& c) { c.clear(); }},
    {"percent over 100", [](OutgoingSet& s, std::string&) { s.row.percent = 101; }},
    {"negative count", [](OutgoingSet& s, std::string&) { s.row.right = -1; }},
    {"day-long duration", [](OutgoingSet& s, std::string&) { s.row.durationSeconds = 86401; }},
    {"outcome of no game", [](OutgoingSet& s, std::string&) { s.row.outcome = "cheated"; }},
    {"exercise text of 201 characters",
     [](OutgoingSet& s, std::string&) {
         // Gives the set one missed item whose text is 201 characters long.
         s.items.resize(1);
         s.items[0].exercise.text = std::string(201, '7');
     }},
};

class DeliverFunction : public testing::TestWithParam<Misshapen>
{
};

// What a pupil's machine sends is checked whole; a refused set leaves nothing behind.
TEST_P(DeliverFunction, RefusesASetOfTheWrongShape)
{
    TestDatabase database;
    auto pupil = database.Pupil();
    OutgoingSet set{"0b0c7a3e-2f4d-4e1b-9a55-1c2d3e4f5a6b", {}, {}};
    set.row.pupil = "小明";
    set.row.started = Day(0);
    set.row.settings = "两步";
    std::string className = "一班";
    // The unspoilt set must be stored first. That proves the base shape is valid, so the later
    // refusal comes only from the spoilt field.
    ASSERT_TRUE(DeliverSet(*pupil, className, set)) << "the unspoilt set is stored";
    // A fresh UUID means the second delivery cannot be refused as a duplicate.
    set.uuid = "1b0c7a3e-2f4d-4e1b-9a55-1c2d3e4f5a6b";
    GetParam().spoil(set, className);
    try {
        DeliverSet(*pupil, className, set);
        ADD_FAILURE() << "stored a set with " << GetParam().name;
    } catch (const ServerError& error) {
        // 22023 is PostgreSQL's invalid-parameter-value code, so the refusal must come from the
        // shape checks. The count of 1 that follows shows the refused set left no row behind.
        EXPECT_EQ(error.SqlState(), "22023") << error.what();
    }
    EXPECT_EQ(Value(*database.Admin(), "SELECT count(*) FROM tallix.sets"), "1");
}

INSTANTIATE_TEST_SUITE_P(Shapes, DeliverFunction, testing::ValuesIn(kMisshapen), tallix::test::NamedCase());

// Two teachers on one server, each granted one class: each reads only that class, and neither
// can change it.
TEST(TeacherRoles, ReadOnlyTheirOwnClass)
{
    TestDatabase database;
    const std::string teacherA = RandomName("teacher_a_"), teacherB = RandomName("teacher_b_");
    // Role names are random because roles and their passwords belong to the whole server, not to
    // one test database. Each teacher is granted one class.
    database.InitTakingTurns({teacherA, "a-secret", kPupilPassword, {"一班"}});
    database.InitTakingTurns({teacherB, "b-secret", kPupilPassword, {"二班"}});
    for (const char* className : {"一班", "二班"}) {
        TempFolder folder;
        RecordSets(folder.File(), 3, className == std::string("一班") ? "小明" : "小红");
        // Passing the class name to PupilConfig delivers each folder's three sets under that
        // class.
        Sender sender(QuickSender(folder.File(), database.PupilConfig(className)));
        sender.Start();
        ASSERT_TRUE(sender.WaitFor(AllDelivered, kPatience)) << sender.Delivery().problem;
    }
    for (const auto& [role, password, className, pupil] :
         {std::tuple{teacherA, "a-secret", "一班", "小明"},
          std::tuple{teacherB, "b-secret", "二班", "小红"}}) {
        auto teacher = database.As(role, password);
        // With an empty filter, each teacher's report holds only the one class granted to that
        // teacher.
        const std::vector<PupilSummary> report = ClassReport(*teacher, {});
        ASSERT_EQ(report.size(), 1u) << role;
        EXPECT_EQ(report[0].className, className);
        EXPECT_EQ(report[0].pupil, pupil);
        // A direct query on tallix.missed also sees only the 3 rows of the teacher's own class, so
        // the limit holds outside ClassReport as well.
        EXPECT_EQ(Value(*teacher, "SELECT count(*) FROM tallix.missed"), "3");
        // Asking for the other class returns an empty report instead of an error.
        EXPECT_TRUE(
            ClassReport(*teacher, {std::string(className == std::string("一班") ? "二班" : "一班"), {}})
                .empty());
        try {
            teacher->Exec("DELETE FROM tallix.sets");
            ADD_FAILURE() << role << " deleted sets";
        } catch (const ServerError& error) {
            EXPECT_EQ(error.SqlState(), "42501") << error.what();
        }
    }
    // The role `server init` makes by default reads every class.
    EXPECT_EQ(ClassReport(*database.Teacher(), {}).size(), 2u);
}

TEST(ClassReport, SumsPerPupilAndListsTheMostMissed)
{
    TestDatabase database;
    auto pupil = database.Pupil();
    int n = 0;
    auto deliver = [&](const std::string& who, Seconds started, SetKind kind, int exercises, int right,
                       std::vector<std::string> missed, Mode mode = Mode::Mixed) {
        OutgoingSet set;
        char uuid[40];
        // %012d fills the last UUID group from the counter: the first call gives
        // 00000000-0000-4000-8000-000000000001. The 37 characters, including the terminator, fit
        // in 40.
        std::snprintf(uuid, sizeof uuid, "00000000-0000-4000-8000-%012d", ++n);
        set.uuid = uuid;
        set.row.pupil = who;
        set.row.mode = mode;
        set.row.started = started;
        set.row.durationSeconds = 100;
        set.row.kind = kind;
        set.row.exercises = exercises;
        set.row.right = right;
        for (const std::string& text : missed) {
            ItemRow item;
            item.exercise = Missed(text, "5", "6");
            set.items.push_back(item);
        }
        ASSERT_TRUE(DeliverSet(*pupil, "一班", set));
    };
    deliver("小明", Day(0), SetKind::Normal, 10, 8, {"2 + 3 = ?", "9 - 4 = ?"});
    deliver("小明", Day(1), SetKind::Normal, 10, 9, {"2 + 3 = ?"});
    deliver("小明", Day(2), SetKind::Abandoned, 10, 1, {"2 + 3 = ?"});
    deliver("小明", Day(2), SetKind::Normal, 0, 0, {}, Mode::Blocks);
    deliver("小红", Day(2), SetKind::Normal, 20, 20, {});
    // The third pupil misses seven different exercises, one per set, which is more than the
    // report's list of most-missed exercises keeps.
    for (int i = 0; i < 7; ++i)
        deliver("小刚", Day(3), SetKind::Normal, 7, 0, {std::to_string(i) + " × 1 = ?"});

    auto teacher = database.Teacher();
    const std::vector<PupilSummary> report = ClassReport(*teacher, {"一班", std::nullopt});
    ASSERT_EQ(report.size(), 3u);
    const auto found =
        std::find_if(report.begin(), report.end(), [](const PupilSummary& p) { return p.pupil == "小明"; });
    ASSERT_NE(found, report.end());
    const PupilSummary& ming = *found;
    // The report counts the two finished drill sets and the block game, which has no exercises.
    EXPECT_EQ(ming.sets, 3) << "the abandoned set is left out, the block game counts";
    // 10 + 10 + 0 exercises with 8 + 9 right: 17 of 20 is 85%.
    EXPECT_EQ(ming.exercises, 20);
    EXPECT_EQ(ming.right, 17);
    EXPECT_DOUBLE_EQ(ming.rightPercent, 85.0);
    // Four sets of 100 seconds each, the abandoned one included.
    EXPECT_EQ(ming.secondsPractised, 400) << "abandoned time was practised too";
    ASSERT_EQ(ming.mostMissed.size(), 2u);
    // The exercise is missed in both finished sets and in the abandoned one. Its count of 3 shows
    // that missed items of abandoned sets still count.
    EXPECT_EQ(ming.mostMissed[0].text, "2 + 3 = ?");
    EXPECT_EQ(ming.mostMissed[0].times, 3);
    for (const PupilSummary& p : report)
        if (p.pupil == "小刚") {
            EXPECT_EQ(p.mostMissed.size(), 5u) << "five at most";
        }

    // Since Day(2), the first pupil has the abandoned set and the block game. Only the block game
    // counts, which gives 1.
    const std::vector<PupilSummary> since = ClassReport(*teacher, {"一班", Day(2)});
    for (const PupilSummary& p : since)
        if (p.pupil == "小明") {
            EXPECT_EQ(p.sets, 1);
        }
    // The whole history from the summaries agrees with the same history read from the sets, and
    // with the summaries made again from them.
    auto sameReport = [](const std::vector<PupilSummary>& a, const std::vector<PupilSummary>& b) {
        // Fields are compared one by one, and rightPercent is left out of the comparison.
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(std::tie(a[i].className, a[i].pupil, a[i].sets, a[i].exercises, a[i].right,
                               a[i].secondsPractised),
                      std::tie(b[i].className, b[i].pupil, b[i].sets, b[i].exercises, b[i].right,
                               b[i].secondsPractised));
            ASSERT_EQ(a[i].mostMissed.size(), b[i].mostMissed.size()) << a[i].pupil;
            for (std::size_t m = 0; m < a[i].mostMissed.size(); ++m)
                EXPECT_EQ(
                    std::tie(a[i].mostMissed[m].text, a[i].mostMissed[m].expected, a[i].mostMissed[m].times),
                    std::tie(b[i].mostMissed[m].text, b[i].mostMissed[m].expected, b[i].mostMissed[m].times));
        }
    };
    sameReport(report, ClassReport(*teacher, {"一班", Seconds{0}}));
    // After the summaries are rebuilt from the stored sets, the report must equal the one read
    // before.
    database.Admin()->Exec("SELECT tallix.rebuild_summaries()");
    sameReport(report, ClassReport(*teacher, {"一班", std::nullopt}));
    // An empty filter and one from Seconds{0} must give the same top count.
    EXPECT_EQ(ClassMistakes(*teacher, {}, 3)[0].times,
              ClassMistakes(*teacher, {std::nullopt, Seconds{0}}, 3)[0].times);

    const std::vector<MissCount> mistakes = ClassMistakes(*teacher, {}, 3);
    // With a limit of 3, the class's most missed exercise comes first: missed 3 times, all by one
    // pupil.
    ASSERT_EQ(mistakes.size(), 3u);
    EXPECT_EQ(mistakes[0].text, "2 + 3 = ?");
    EXPECT_EQ(mistakes[0].times, 3);
    EXPECT_EQ(mistakes[0].pupils, 1);
}

TEST(ServerInit, MigratesOnceAndCanBeRunAgain)
{
    TestDatabase database(ServerUrl(), false); // the first init: from nothing
    auto admin = database.Admin();
    EXPECT_EQ(ServerSchemaVersion(*admin), kServerSchemaVersion);
    // A teacher role of this test's own: passwords belong to the whole server.
    const std::string teacher = RandomName("teacher_");
    // The schema is already current, so a second init starts from kServerSchemaVersion.
    EXPECT_EQ(database.InitTakingTurns({teacher, "first-secret", kPupilPassword, {}}).from,
              kServerSchemaVersion);
    // Running init again with a new password leaves the version where it is and replaces the
    // teacher's password.
    const InitResult again = database.InitTakingTurns({teacher, "new-secret", kPupilPassword, {}});
    EXPECT_EQ(again.from, kServerSchemaVersion);
    EXPECT_EQ(again.to, kServerSchemaVersion);
    EXPECT_NO_THROW(database.As(teacher, "new-secret")) << "the teacher's password was changed";
    EXPECT_THROW(database.As(teacher, "first-secret"), ServerError);
    EXPECT_EQ(ClassReport(*database.As(teacher, "new-secret"), {}).size(), 0u);
    // Repeated inits keep a single schema_version row instead of adding one each time.
    EXPECT_EQ(Value(*admin, "SELECT count(*) FROM tallix.schema_version"), "1");
    // bool_or over both roles is 'f' only when neither of them is superuser, can create roles or
    // can bypass row-level security.
    EXPECT_EQ(Value(*admin, "SELECT bool_or(rolsuper OR rolcreaterole OR rolbypassrls) FROM pg_roles"
                            " WHERE rolname IN ('tallix_pupil', '" +
                                teacher + "')"),
              "f");
}

// Forty machines deliver fifty sets each at the same moment; every set arrives once.
TEST(Load, FortyMachinesDeliverFiftySetsEach)
{
    // 40 × 50 = 2000 sets in all, one pupil name per machine.
    constexpr int kMachines = 40, kSetsEach = 50;
    TestDatabase database;
    std::vector<std::unique_ptr<TempFolder>> folders;
    for (int m = 0; m < kMachines; ++m) {
        folders.push_back(std::make_unique<TempFolder>());
        RecordDatabase db;
        // The sets are written straight through RecordDatabase, without SqliteRecordStore or
        // AddPupil.
        db.OpenForRecording(folders.back()->File());
        for (int i = 0; i < kSetsEach; ++i)
            db.Write(MixedSet(Day(0) + i, {Missed("题", "1", "2")}, {}, "学生" + std::to_string(m)));
    }
    // Timing starts after all files are written, so it covers only the senders' delivery.
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::unique_ptr<Sender>> senders;
    for (int m = 0; m < kMachines; ++m) {
        senders.push_back(std::make_unique<Sender>(
            QuickSender(folders[static_cast<std::size_t>(m)]->File(), database.PupilConfig())));
        senders.back()->Start();
    }
    for (auto& sender : senders)
        ASSERT_TRUE(sender->WaitFor(AllDelivered, kPatience)) << sender->Delivery().problem;
    const auto took =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    // RecordProperty adds the delivery time to gtest's output, and printf also shows it on the
    // console.
    testing::Test::RecordProperty("delivery_ms", static_cast<int>(took.count()));
    std::printf("%d sets from %d machines delivered in %lld ms\n", kMachines * kSetsEach, kMachines,
                static_cast<long long>(took.count()));
    auto admin = database.Admin();
    EXPECT_EQ(Value(*admin, "SELECT count(*) FROM tallix.sets"), std::to_string(kMachines * kSetsEach));
    EXPECT_EQ(Value(*admin, "SELECT count(DISTINCT pupil) FROM tallix.sets"), std::to_string(kMachines));
    EXPECT_EQ(Value(*admin, "SELECT count(*) FROM tallix.missed"), std::to_string(kMachines * kSetsEach));
}

} // namespace
