# shellcheck shell=bash
# Sourced by the tests that deploy the installed program as the README tells a user to
# (install_test.sh, crontab_test.sh): the checks they make, the install into a temporary prefix,
# a warehouse made from the installed SQL, the stand-in API and the env file's values for it.
# The sourcing script sets `build` (the build directory), `work` (its temporary directory) and
# `log` (where the program's log goes), and calls stop_deploy from its clean-up.

# The server's own client, not the wrapper in front of it that picks a version.
PATH="$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n 1):$PATH"
sql() { psql -X -q -v ON_ERROR_STOP=1 -At "$@"; }
fail() { echo "FAIL: $*" >&2; exit 1; }
expect() {  # $1: what, $2: expected, $3: actual
  [ "$2" = "$3" ] || fail "$1: expected
$2
got
$3"
}

server_pids=()
# $1: the test's exit status. On a failure, the end of the program's log; the stand-in APIs stop.
stop_deploy() {
  if [ "$1" -ne 0 ] && [ -s "$log" ]; then
    echo "== the program's log:" >&2
    tail -n 40 "$log" >&2
  fi
  local pid
  for pid in "${server_pids[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
}

# `cmake --install` into $work/prefix; sets prefix and share, and checks that every file the
# README lists is there.
install_prefix() {
  prefix="$work/prefix"
  cmake --install "$build" --prefix "$prefix" >/dev/null
  share="$prefix/share/bc2pg"
  local f
  for f in bin/bc2pg share/man/man1/bc2pg.1 share/doc/bc2pg/README.md share/bc2pg/staging_tables.sql \
    share/bc2pg/grants.sql share/bc2pg/env.example share/bc2pg/report.sql share/bc2pg/logrotate.example; do
    [ -s "$prefix/$f" ] || fail "the install lacks $f"
  done
}

# $1: database, $2: role, $3: its password. The warehouse as its owner makes it from the
# installed SQL, and the program's role from grants.sql.
make_warehouse() {
  sql -d postgres -c "CREATE DATABASE $1"
  local f
  for f in "$share"/db/*.sql "$share/staging_tables.sql"; do sql -d "$1" -f "$f" >/dev/null; done
  sql -d "$1" -v role="$2" -f "$share/grants.sql" >/dev/null
  sql -d "$1" -c "ALTER ROLE $2 PASSWORD '$3'"
}

# One row of the stand-in API's tables. $1: system_id digit, $2: code, $3: description, $4:
# second of the modification time.
row() {
  printf '{"system_id": "00000000-0000-4000-8000-00000000010%s", "code": "%s", "description": "%s", "system_modified_at": "2026-12-01T01:00:0%s.500Z"}' "$1" "$2" "$3" "$4"
}

# $1: the spec file. Starts a stand-in API on it, which stop_deploy stops, and sets port.
start_api() {
  "$build/bc_test_server" --spec "$1" >"$1.port" &
  server_pids+=($!)
  for _ in $(seq 100); do [ -s "$1.port" ] && break; sleep 0.05; done
  port=$(head -n 1 "$1.port")
  [ -n "$port" ] || fail "the test server did not start"
}

# $1: a plain env file made from env.example, $2: the client secret, $3: the connection string.
# Fills in this site's values, as a user does by hand; the key line stays as it is.
fill_env() {
  sed -i -e "s|^S_MS_TENANT_UID=.*|S_MS_TENANT_UID=00000000-0000-4000-8000-00000000000a|" \
    -e "s|^S_MS_CLIENT_UID=.*|S_MS_CLIENT_UID=00000000-0000-4000-8000-00000000000b|" \
    -e "s|^S_MS_CLIENT_SECRET=.*|S_MS_CLIENT_SECRET=$2|" \
    -e "s|^S_PG_CONN_STR=.*|S_PG_CONN_STR=$3|" \
    -e "s|^S_BC_ENVIRONMENT=.*|S_BC_ENVIRONMENT=sandbox|" \
    -e "s|^S_BC_COMPANY_UID=.*|S_BC_COMPANY_UID=00000000-0000-4000-8000-00000000000c|" \
    -e "s|^MAX_FETCH_SIZE=.*|MAX_FETCH_SIZE=2|" \
    "$1"
}
