// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// The classroom server's schema "tallix", its roles and its policies, brought up to date by
// versioned steps as the local records file is (tallix.schema_version holds the version).
//
// tallix_pupil, whose password sits on every pupil's machine, may only call
// tallix.deliver_set (which checks a set's shape and stores it once per uuid) and
// tallix.schema_version; it can read, change or delete no row. Teacher roles belong to
// tallix_readers and read, through row-level security, only the classes
// tallix.class_readers grants them ("*": every class).

#include "classroom/PgConnection.h"

#include <string>
#include <vector>

namespace tallix::classroom {

// The newest schema this program writes to and reads.
inline constexpr int kServerSchemaVersion = 1;

struct InitOptions
{
    std::string teacherRole = "tallix_teacher";
    std::string teacherPassword;
    std::string pupilPassword;
    std::vector<std::string> classes; // what the teacher role reads; empty: every class
};

struct InitResult
{
    int from = 0;
    int to = 0;
};

// Run by the server's administrator (a role that may create roles and schemas). Throws
// ServerError, SchemaTooNew for a schema of a newer program.
InitResult InitServer(PgConnection& admin, const InitOptions& options);

// Through tallix.schema_version(), which every Tallix role may call: 0 before `server init`.
int ServerSchemaVersion(PgConnection& connection);

// Throws SchemaMissing or SchemaTooNew unless the server's schema is this program's.
void RequireCurrentSchema(PgConnection& connection);

} // namespace tallix::classroom
