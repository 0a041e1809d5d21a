#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tallix developers
# A throw-away PostgreSQL 15 server for the classroom tests and benchmark, listening on a Unix
# socket only, in a folder of its own, run as an unprivileged user (the server refuses root).
#
#   with-postgres.sh COMMAND ARGS...   starts a server, runs the command with TALLIX_TEST_PG_URL
#                                      set, stops the server and removes its folder, whatever the
#                                      command's end; the command's status is the script's
#   with-postgres.sh start FOLDER      starts a server in FOLDER (made afresh) and leaves it running
#   with-postgres.sh stop FOLDER       stops that server and removes FOLDER
#   with-postgres.sh url FOLDER        prints the connection string of the server in FOLDER
#   with-postgres.sh halt FOLDER       stops that server at once, keeping its data
#   with-postgres.sh resume FOLDER     starts a halted server again
#
# The superuser is tallix_admin with the password "tallix-test": the socket's folder is the only
# way in, so the password only exercises the scram authentication the schools' servers use.
set -euo pipefail

pg_bin=${TALLIX_PG_BIN:-/usr/lib/postgresql/15/bin}
password=tallix-test
port=5432

fail() {
  echo "with-postgres.sh: $*" >&2
  exit 1
}

# Runs a server program as the folder's owner: nobody when we are root, ourselves otherwise.
as_owner() {
  if [ "$(id -u)" -eq 0 ]; then
    setpriv --reuid=nobody --regid=nogroup --clear-groups -- "$@"
  else
    "$@"
  fi
}

url_of() { # folder
  echo "host=$1 port=$port dbname=postgres user=tallix_admin password=$password"
}

start() { # folder
  local dir=$1
  [ -x "$pg_bin/initdb" ] || fail "no PostgreSQL 15 in $pg_bin (apt-get install postgresql)"
  # The socket's path must fit a sockaddr_un (107 bytes).
  [ ${#dir} -lt 80 ] || fail "the folder's path is too long for a socket: $dir"
  if [ -e "$dir/data/postmaster.pid" ]; then
    as_owner "$pg_bin/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null 2>&1 || true
  fi
  rm -rf "$dir"
  mkdir -p "$dir"
  chmod 0755 "$dir"
  [ "$(id -u)" -eq 0 ] && chown nobody:nogroup "$dir"
  echo "$password" >"$dir/password"
  chmod 0644 "$dir/password"
  as_owner "$pg_bin/initdb" -D "$dir/data" -U tallix_admin --pwfile="$dir/password" \
    --auth=scram-sha-256 --no-sync -E UTF8 --no-locale >"$dir/initdb.log" 2>&1 ||
    { cat "$dir/initdb.log" >&2; fail "initdb failed"; }
  resume "$dir"
}

resume() { # folder
  local dir=$1
  # No TCP at all. fsync off: a test server's data is thrown away, and a server process killed
  # (halt) still leaves its writes in the system's cache. Commits stay synchronous: the tests
  # rely on a confirmed set surviving the halt, as on a real server.
  as_owner "$pg_bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 30 \
    -o "-c listen_addresses= -k $dir -p $port -c fsync=off -c full_page_writes=off" \
    start >/dev/null ||
    { cat "$dir/server.log" >&2 || true; fail "the server did not start"; }
}

halt() { # folder
  as_owner "$pg_bin/pg_ctl" -D "$1/data" -m immediate -w -t 30 stop >/dev/null
}

stop() { # folder
  local dir=$1
  if [ -e "$dir/data/postmaster.pid" ]; then
    as_owner "$pg_bin/pg_ctl" -D "$dir/data" -m fast -w -t 30 stop >/dev/null 2>&1 ||
      as_owner "$pg_bin/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null 2>&1 || true
  fi
  rm -rf "$dir"
}

[ $# -ge 1 ] || fail "usage: with-postgres.sh COMMAND ARGS... | start|stop|url|halt|resume FOLDER"
case "$1" in
start | stop | url | halt | resume)
  [ $# -eq 2 ] || fail "usage: with-postgres.sh $1 FOLDER"
  case "$1" in
  start) start "$2" ;;
  stop) stop "$2" ;;
  url) url_of "$2" ;;
  halt) halt "$2" ;;
  resume) resume "$2" ;;
  esac
  ;;
*)
  dir=$(mktemp -d /tmp/tallix-pg-XXXXXX)
  trap 'stop "$dir"' EXIT
  trap 'exit 130' INT TERM
  start "$dir"
  status=0
  TALLIX_TEST_PG_URL=$(url_of "$dir") "$@" || status=$?
  exit $status
  ;;
esac
