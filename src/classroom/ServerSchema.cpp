// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "classroom/ServerSchema.h"

#include "classroom/ServerConfig.h"

namespace tallix::classroom {

namespace {

// kMigrations[v] takes the schema from version v to v + 1, in one transaction.
const std::vector<std::vector<const char*>> kMigrations = {
    {
        "CREATE SCHEMA tallix",
        "CREATE TABLE tallix.schema_version(version integer NOT NULL)",
        "INSERT INTO tallix.schema_version VALUES (0)",
        "CREATE TABLE tallix.class_readers(reader name NOT NULL, class text NOT NULL, PRIMARY KEY(reader, "
        "class))",
        "CREATE TABLE tallix.sets("
        " uuid uuid PRIMARY KEY, class text NOT NULL, pupil text NOT NULL, mode text NOT NULL,"
        " started bigint NOT NULL, duration integer NOT NULL, settings text NOT NULL, kind text NOT NULL,"
        " exercises integer NOT NULL, right_count integer NOT NULL, wrong_count integer NOT NULL,"
        " shown_count integer NOT NULL, percent double precision NOT NULL, problems integer NOT NULL,"
        " solved integer NOT NULL, hints integer NOT NULL, score integer NOT NULL, outcome text NOT NULL,"
        " level integer NOT NULL, life integer NOT NULL, targets integer NOT NULL,"
        " received timestamptz NOT NULL DEFAULT now())",
        "CREATE INDEX sets_by_class ON tallix.sets(class, started)",
        "CREATE TABLE tallix.missed("
        " set_uuid uuid NOT NULL REFERENCES tallix.sets(uuid) ON DELETE CASCADE, position integer NOT NULL,"
        // The set's class, pupil and start again, so that a period's misses are read without the sets.
        " class text NOT NULL, pupil text NOT NULL, started bigint NOT NULL, text text NOT NULL,"
        " expected text NOT NULL, answer text NOT NULL,"
        " verdict text NOT NULL, operation text NOT NULL, operands text NOT NULL, form text NOT NULL,"
        " cards text NOT NULL, PRIMARY KEY(set_uuid, position))",
        "CREATE INDEX missed_by_class ON tallix.missed(class, started)",
        // What the teacher's report reads for a class's whole history, kept up to date by
        // deliver_set, so that the report does not go through every set and missed exercise.
        "CREATE TABLE tallix.pupil_totals(class text NOT NULL, pupil text NOT NULL, sets bigint NOT NULL,"
        " exercises bigint NOT NULL, right_count bigint NOT NULL, seconds bigint NOT NULL,"
        " PRIMARY KEY(class, pupil))",
        "CREATE TABLE tallix.pupil_misses(class text NOT NULL, pupil text NOT NULL, text text NOT NULL,"
        " expected text NOT NULL, times bigint NOT NULL, PRIMARY KEY(class, pupil, text))",
        // Each pupil's most missed first, as the report ranks them.
        "CREATE INDEX pupil_misses_ranked ON tallix.pupil_misses(class, pupil, times DESC, text) INCLUDE "
        "(expected)",
        // Readers see the classes granted to them; the tables' owner (the functions below) sees all.
        "ALTER TABLE tallix.sets ENABLE ROW LEVEL SECURITY",
        "ALTER TABLE tallix.missed ENABLE ROW LEVEL SECURITY",
        "ALTER TABLE tallix.class_readers ENABLE ROW LEVEL SECURITY",
        "CREATE POLICY own_grants ON tallix.class_readers FOR SELECT TO tallix_readers USING (reader = "
        "current_user)",
        "CREATE POLICY granted_classes ON tallix.sets FOR SELECT TO tallix_readers USING (class IN"
        " (SELECT r.class FROM tallix.class_readers r) OR '*' IN (SELECT r.class FROM tallix.class_readers "
        "r))",
        "CREATE POLICY granted_classes ON tallix.missed FOR SELECT TO tallix_readers USING (class IN"
        " (SELECT r.class FROM tallix.class_readers r) OR '*' IN (SELECT r.class FROM tallix.class_readers "
        "r))",
        "ALTER TABLE tallix.pupil_totals ENABLE ROW LEVEL SECURITY",
        "CREATE POLICY granted_classes ON tallix.pupil_totals FOR SELECT TO tallix_readers USING (class IN"
        " (SELECT r.class FROM tallix.class_readers r) OR '*' IN (SELECT r.class FROM tallix.class_readers "
        "r))",
        "ALTER TABLE tallix.pupil_misses ENABLE ROW LEVEL SECURITY",
        "CREATE POLICY granted_classes ON tallix.pupil_misses FOR SELECT TO tallix_readers USING (class IN"
        " (SELECT r.class FROM tallix.class_readers r) OR '*' IN (SELECT r.class FROM tallix.class_readers "
        "r))",
        "CREATE FUNCTION tallix.schema_version() RETURNS integer LANGUAGE sql STABLE SECURITY DEFINER"
        " SET search_path = pg_catalog, pg_temp AS $$ SELECT version FROM tallix.schema_version $$",
        // The only way in for a pupil's machine: one set and its missed exercises or hands, checked
        // whole, stored once per uuid. The counts are exercises, right, wrong, shown, problems,
        // solved, hints, score, level, life, targets.
        R"(CREATE FUNCTION tallix.deliver_set(p_uuid uuid, p_class text, p_pupil text, p_mode text,
  p_started bigint, p_duration integer, p_settings text, p_kind text, p_counts integer[],
  p_percent double precision, p_outcome text, p_texts text[], p_expected text[], p_answers text[],
  p_verdicts text[], p_operations text[], p_operands text[], p_forms text[], p_cards text[])
RETURNS boolean LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $f$
DECLARE
  n integer := coalesce(cardinality(p_texts), 0);
  stored integer;
BEGIN
  IF p_uuid IS NULL OR p_class IS NULL OR char_length(p_class) NOT BETWEEN 1 AND 40
     OR p_pupil IS NULL OR char_length(p_pupil) NOT BETWEEN 1 AND 12
     OR p_mode IS NULL OR p_mode NOT IN ('cards', 'blocks', 'chain', 'mixed', 'vertical')
     OR p_kind IS NULL OR p_kind NOT IN ('normal', '错题', 'abandoned')
     OR p_started IS NULL OR p_started NOT BETWEEN 0 AND 17179869184
     OR p_duration IS NULL OR p_duration NOT BETWEEN 0 AND 86400
     OR p_settings IS NULL OR char_length(p_settings) > 200
     OR p_counts IS NULL OR cardinality(p_counts) <> 11 OR array_ndims(p_counts) <> 1
     OR EXISTS (SELECT 1 FROM unnest(p_counts) c WHERE c IS NULL OR c NOT BETWEEN 0 AND 1000000)
     OR p_percent IS NULL OR NOT (p_percent BETWEEN 0 AND 100)
     OR p_outcome IS NULL OR p_outcome NOT IN ('', 'won', 'lost', 'game over', 'all levels')
     OR n > 500
     OR coalesce(cardinality(p_expected), 0) <> n OR coalesce(cardinality(p_answers), 0) <> n
     OR coalesce(cardinality(p_verdicts), 0) <> n OR coalesce(cardinality(p_operations), 0) <> n
     OR coalesce(cardinality(p_operands), 0) <> n OR coalesce(cardinality(p_forms), 0) <> n
     OR coalesce(cardinality(p_cards), 0) <> n
     OR EXISTS (SELECT 1 FROM unnest(p_texts, p_expected, p_answers, p_verdicts, p_operations, p_operands,
                                     p_forms, p_cards) AS m(t, e, a, v, o, d, f, c)
                WHERE t IS NULL OR e IS NULL OR a IS NULL OR v IS NULL OR o IS NULL OR d IS NULL
                   OR f IS NULL OR c IS NULL
                   OR greatest(char_length(t), char_length(e), char_length(a), char_length(o),
                               char_length(d), char_length(f), char_length(c)) > 200
                   OR v NOT IN ('wrong', 'shown', 'gave up'))
  THEN
    RAISE EXCEPTION 'a set of an unexpected shape' USING ERRCODE = '22023';
  END IF;
  INSERT INTO tallix.sets(uuid, class, pupil, mode, started, duration, settings, kind, exercises,
    right_count, wrong_count, shown_count, percent, problems, solved, hints, score, outcome, level,
    life, targets)
  VALUES (p_uuid, p_class, p_pupil, p_mode, p_started, p_duration, p_settings, p_kind, p_counts[1],
    p_counts[2], p_counts[3], p_counts[4], p_percent, p_counts[5], p_counts[6], p_counts[7],
    p_counts[8], p_outcome, p_counts[9], p_counts[10], p_counts[11])
  ON CONFLICT (uuid) DO NOTHING;
  GET DIAGNOSTICS stored = ROW_COUNT;
  IF stored = 0 THEN
    RETURN false;
  END IF;
  INSERT INTO tallix.missed(set_uuid, position, class, pupil, started, text, expected, answer, verdict,
    operation, operands, form, cards)
  SELECT p_uuid, m.i, p_class, p_pupil, p_started, m.t, m.e, m.a, m.v, m.o, m.d, m.f, m.c
  FROM unnest(p_texts, p_expected, p_answers, p_verdicts, p_operations, p_operands, p_forms, p_cards)
       WITH ORDINALITY AS m(t, e, a, v, o, d, f, c, i);
  INSERT INTO tallix.pupil_totals AS t(class, pupil, sets, exercises, right_count, seconds)
  VALUES (p_class, p_pupil, CASE WHEN p_kind = 'abandoned' THEN 0 ELSE 1 END,
    CASE WHEN p_kind <> 'abandoned' AND p_mode IN ('mixed', 'vertical') THEN p_counts[1] ELSE 0 END,
    CASE WHEN p_kind <> 'abandoned' AND p_mode IN ('mixed', 'vertical') THEN p_counts[2] ELSE 0 END,
    p_duration)
  ON CONFLICT (class, pupil) DO UPDATE SET sets = t.sets + EXCLUDED.sets,
    exercises = t.exercises + EXCLUDED.exercises, right_count = t.right_count + EXCLUDED.right_count,
    seconds = t.seconds + EXCLUDED.seconds;
  INSERT INTO tallix.pupil_misses AS t(class, pupil, text, expected, times)
  SELECT p_class, p_pupil, m.t, min(m.e), count(*) FROM unnest(p_texts, p_expected) AS m(t, e) GROUP BY m.t
  ON CONFLICT (class, pupil, text) DO UPDATE SET times = t.times + EXCLUDED.times,
    expected = least(t.expected, EXCLUDED.expected);
  RETURN true;
END
$f$)",
        // The summaries again from the sets and missed exercises: for the administrator, after
        // rows were loaded or removed by hand.
        R"(CREATE FUNCTION tallix.rebuild_summaries() RETURNS void LANGUAGE sql
SET search_path = pg_catalog, pg_temp AS $f$
  TRUNCATE tallix.pupil_totals, tallix.pupil_misses;
  INSERT INTO tallix.pupil_totals
  SELECT class, pupil, count(*) FILTER (WHERE kind <> 'abandoned'),
    coalesce(sum(exercises) FILTER (WHERE kind <> 'abandoned' AND mode IN ('mixed', 'vertical')), 0),
    coalesce(sum(right_count) FILTER (WHERE kind <> 'abandoned' AND mode IN ('mixed', 'vertical')), 0),
    sum(duration)
  FROM tallix.sets GROUP BY class, pupil;
  INSERT INTO tallix.pupil_misses
  SELECT class, pupil, text, min(expected), count(*)
  FROM tallix.missed GROUP BY class, pupil, text;
$f$)",
        "REVOKE ALL ON ALL TABLES IN SCHEMA tallix FROM PUBLIC",
        "REVOKE ALL ON ALL FUNCTIONS IN SCHEMA tallix FROM PUBLIC",
        "GRANT USAGE ON SCHEMA tallix TO tallix_pupil, tallix_readers",
        "GRANT EXECUTE ON FUNCTION tallix.schema_version() TO tallix_pupil, tallix_readers",
        "GRANT EXECUTE ON FUNCTION tallix.deliver_set(uuid, text, text, text, bigint, integer, text, text,"
        " integer[], double precision, text, text[], text[], text[], text[], text[], text[], text[], text[])"
        " TO tallix_pupil",
        "GRANT SELECT ON tallix.sets, tallix.missed, tallix.class_readers, tallix.pupil_totals, "
        "tallix.pupil_misses"
        " TO tallix_readers",
    },
};

// Roles belong to the whole server, so they are made (when missing) outside the schema's
// versions; another database's `server init` may be making them at the same moment. The names
// come as parameters and are quoted by format's %I.
constexpr const char* kEnsureRoleFunction =
    "CREATE FUNCTION pg_temp.tallix_ensure_role(role text, login boolean, password text)"
    " RETURNS void LANGUAGE plpgsql AS $f$ BEGIN"
    " IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = role) THEN"
    "   BEGIN EXECUTE format('CREATE ROLE %I', role);"
    "   EXCEPTION WHEN duplicate_object OR unique_violation THEN NULL; END;"
    " END IF;"
    " EXECUTE format('ALTER ROLE %I ' || CASE WHEN login THEN 'LOGIN' ELSE 'NOLOGIN' END, role);"
    " IF password IS NOT NULL THEN EXECUTE format('ALTER ROLE %I PASSWORD %L', role, password); END IF;"
    " END $f$";

constexpr const char* kGrantReaderFunction =
    "CREATE FUNCTION pg_temp.tallix_grant_reader(role text) RETURNS void LANGUAGE plpgsql AS $f$ BEGIN"
    " EXECUTE format('GRANT tallix_readers TO %I', role); END $f$";

// Runs one statement and discards the result. Errors come out of Exec unchanged, which is what
// lets InitServer's catch roll the transaction back.
void Run(PgConnection& connection, const std::string& sql, const std::vector<Param>& params = {})
{
    connection.Exec(sql, params);
}

// Reads the version table directly, which suits the administrator connection. The grants in
// kMigrations give no role SELECT on tallix.schema_version, so other connections go through
// ServerSchemaVersion's function instead. It runs after the advisory lock, so the version cannot
// change before the migrations below rely on it.
int VersionInsideTransaction(PgConnection& admin)
{
    // to_regclass gives NULL for a missing table instead of raising an error. An error here would
    // abort the whole transaction, so the check comes before any SELECT from the table.
    PgResult exists = admin.Exec("SELECT to_regclass('tallix.schema_version') IS NOT NULL");
    // A missing table means version 0, so a fresh database starts at kMigrations[0], which creates
    // the schema and the version table.
    if (exists.Text(0, 0) != "t")
        return 0;
    // The version table holds one row, inserted by the first migration and only updated
    // afterwards, so row 0 is the version.
    return static_cast<int>(admin.Exec("SELECT version FROM tallix.schema_version").Int(0, 0));
}

std::string TooNewMessage(int version)
{
    // For a server at version 3, the message reads "the server's tallix schema is of version 3,
    // newer than this program's " followed by kServerSchemaVersion. InitServer and
    // RequireCurrentSchema share it, so both report the same text.
    return "the server's tallix schema is of version " + std::to_string(version) +
           ", newer than this program's " + std::to_string(kServerSchemaVersion);
}

} // namespace

// Every step, role changes included, runs in one transaction. If any step throws, ROLLBACK undoes
// roles, migrations and class grants together, and no result is returned. result.from is the
// version found and result.to the version reached.
InitResult InitServer(PgConnection& admin, const InitOptions& options)
{
    InitResult result;
    // BEGIN stays outside the try: if it fails, there is no transaction to roll back.
    Run(admin, "BEGIN");
    try {
        // One administrator at a time: a second `server init` waits here, then finds the work done.
        Run(admin, "SELECT pg_advisory_xact_lock(7463200125)");
        result.from = VersionInsideTransaction(admin);
        // Throwing here rolls back before any role, table or grant has been touched, so a newer
        // schema is left as it is.
        if (result.from > kServerSchemaVersion)
            throw ServerError(ServerError::Kind::SchemaTooNew, TooNewMessage(result.from));
        // Both helper functions must exist before the calls below use them, and they disappear
        // with the session.
        Run(admin, kEnsureRoleFunction);
        Run(admin, kGrantReaderFunction);
        // The roles are made before the migrations because kMigrations' policies and GRANT
        // statements name tallix_readers and tallix_pupil, and those statements fail for a role
        // that does not exist. tallix_readers gets NOLOGIN and no password: it only groups the
        // teacher roles.
        Run(admin, "SELECT pg_temp.tallix_ensure_role($1, false, NULL)", {"tallix_readers"});
        // What EncryptPassword returns, not options.pupilPassword itself, goes to ALTER ROLE ...
        // PASSWORD. The password is not NULL, so it is set on every run, and running init again
        // with a new password replaces the old one.
        Run(admin, "SELECT pg_temp.tallix_ensure_role($1, true, $2)",
            {kPupilRole, admin.EncryptPassword(options.pupilPassword, kPupilRole)});
        // The teacher role is made or updated the same way, with LOGIN and its own encrypted
        // password.
        Run(admin, "SELECT pg_temp.tallix_ensure_role($1, true, $2)",
            {options.teacherRole, admin.EncryptPassword(options.teacherPassword, options.teacherRole)});
        // Membership in tallix_readers gives the teacher the schema's SELECT grants. The row-level
        // policies then limit it to the classes listed for it in class_readers below.
        Run(admin, "SELECT pg_temp.tallix_grant_reader($1)", {options.teacherRole});
        // Each pass applies kMigrations[v] and then records v + 1, all inside the one transaction.
        // Were the server at 0 and the program at 2, this would run kMigrations[0], set 1, run
        // kMigrations[1] and set 2. When from already equals kServerSchemaVersion nothing runs,
        // and init only refreshes roles and class grants.
        for (int version = result.from; version < kServerSchemaVersion; ++version) {
            for (const char* sql : kMigrations[static_cast<std::size_t>(version)])
                Run(admin, sql);
            // The UPDATE comes after the migration's statements because the version-0 migration is
            // the one that creates the table and inserts its row.
            Run(admin, "UPDATE tallix.schema_version SET version = $1", {std::to_string(version + 1)});
        }
        // Set before the class grants. If anything after this throws, result never reaches the
        // caller.
        result.to = kServerSchemaVersion;
        // The teacher's earlier rows are deleted first, so the class list given now replaces the
        // old one instead of adding to it.
        Run(admin, "DELETE FROM tallix.class_readers WHERE reader = $1", {options.teacherRole});
        // An empty class list becomes a single '*' row, which every granted_classes policy reads
        // as all classes.
        if (options.classes.empty())
            Run(admin, "INSERT INTO tallix.class_readers VALUES ($1, '*')", {options.teacherRole});
        // ON CONFLICT DO NOTHING lets the same class name appear twice in options.classes without
        // failing the init.
        for (const std::string& name : options.classes)
            Run(admin, "INSERT INTO tallix.class_readers VALUES ($1, $2) ON CONFLICT DO NOTHING",
                {options.teacherRole, name});
        // COMMIT makes roles, schema and grants visible to other sessions all at once, and
        // releases the advisory lock.
        Run(admin, "COMMIT");
    } catch (const ServerError&) {
        // ROLLBACK gets its own try, so a failure there cannot replace the error that got us here;
        // that original error is rethrown below.
        try {
            Run(admin, "ROLLBACK");
        } catch (const ServerError&) {
            // The connection is gone; so is the transaction.
        }
        throw;
    }
    // Returned only once COMMIT has succeeded.
    return result;
}

// Works for any role with EXECUTE on tallix.schema_version(), which the grants give to the pupil
// and reader roles. The function is SECURITY DEFINER, so it reads the table as its owner, which
// needs no SELECT grant on the table.
int ServerSchemaVersion(PgConnection& connection)
{
    // to_regprocedure gives NULL for a missing function, so a database without the schema reports
    // 0 instead of raising an error.
    PgResult exists = connection.Exec("SELECT to_regprocedure('tallix.schema_version()') IS NOT NULL");
    if (exists.Text(0, 0) != "t")
        return 0;
    return static_cast<int>(connection.Exec("SELECT tallix.schema_version()").Int(0, 0));
}

// Accepts exactly kServerSchemaVersion and nothing else.
void RequireCurrentSchema(PgConnection& connection)
{
    const int version = ServerSchemaVersion(connection);
    // A missing schema and an older one both give SchemaMissing, each with text pointing to
    // tallix-tool server init, since that upgrades as well as creates. A newer schema gives
    // SchemaTooNew.
    if (version == 0)
        throw ServerError(ServerError::Kind::SchemaMissing,
                          "the server has no tallix schema yet (run tallix-tool server init)");
    if (version > kServerSchemaVersion)
        throw ServerError(ServerError::Kind::SchemaTooNew, TooNewMessage(version));
    if (version < kServerSchemaVersion)
        throw ServerError(ServerError::Kind::SchemaMissing,
                          "the server's tallix schema is of version " + std::to_string(version) +
                              ", older than this program's (run tallix-tool server init)");
}

} // namespace tallix::classroom
