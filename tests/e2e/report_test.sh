#!/usr/bin/env bash
# The morning report (deploy/report.sql) read off a ledger of four nights, written through the
# ledger procedures of db/ as runs write it: six days ago a full run that succeeded; the night
# before last a full run whose gl_entry failed after staging rows and then succeeded on the serial
# retry; last night a full run whose payment_method failed on a rejected row, followed by an
# incremental run at 22:30; tonight no full run at all, as when a run could not reach the
# database. The report must give the latest run of each scope and how long ago it started, so
# that the missing full run shows beside the newer incremental one; name tonight as a night
# without a run; count a run's rows over its tables' latest attempts; judge the retried night a
# success; and show the failed table's error beside its rejected row.
#   tests/e2e/report_test.sh    (PGHOST, PGPORT and PGUSER name a superuser's server)
set -euo pipefail
[ -n "${PGHOST:-}" ] && [ -n "${PGPORT:-}" ] && [ -n "${PGUSER:-}" ] \
  || { echo "report_test.sh needs PGHOST, PGPORT and PGUSER" >&2; exit 2; }
src=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d /tmp/bc2pg-report.XXXXXX)
log="$work/none.log"
build=""
. "$(dirname "$0")/deploy_lib.sh"
db=report_$$
cleanup() {
  status=$?
  stop_deploy "$status"
  sql -d postgres -c "DROP DATABASE IF EXISTS $db WITH (FORCE)" || true
  rm -rf "$work"
}
trap cleanup EXIT

# The ledger, its times counted from the start of today. Each table load is opened, given its
# staged rows as the program gives them, and ended; each parent load is ended by
# etl.parent_load_ended, which judges the run. The parents then end 90 seconds after they began,
# so that the durations do not depend on when the test runs.
ledger() {
  sql -d postgres -c "SET client_min_messages = warning" -c "DROP DATABASE IF EXISTS $db WITH (FORCE)" \
    -c "CREATE DATABASE $db"
  local f
  for f in "$src"/db/*.sql; do sql -d "$db" -f "$f" >/dev/null; done
  sql -d "$db" <<'SQL'
CREATE FUNCTION pg_temp.table_load(parent bigint, bc_table bigint, api_name text, began interval,
                                   staged bigint, result text, summary text, detail text)
RETURNS bigint LANGUAGE plpgsql AS $$
DECLARE
  scope smallint;
  prior timestamptz;
  id bigint;
BEGIN
  SELECT load_scope INTO scope FROM etl.load WHERE load_id = parent;
  CALL etl.load_began(parent, bc_table, scope, date_trunc('day', now()) + began,
                      'https://api.businesscentral.dynamics.com/v2.0/t/production/api/kelvora/custom/v1.0/companies(c)/'
                        || api_name, prior, id);
  UPDATE etl.load SET rows_staged = staged, updated_at = now() WHERE load_id = id;
  CALL etl.load_ended(id, result, interval '1.5 s', interval '0.25 s',
                      CASE result WHEN 'Success' THEN interval '0.5 s' END, staged, NULL, NULL,
                      NULL, NULL, NULL, NULL, NULL, summary, detail);
  RETURN id;
END $$;
CREATE FUNCTION pg_temp.run(began interval, scope smallint) RETURNS bigint LANGUAGE plpgsql AS $$
DECLARE
  prior timestamptz;
  id bigint;
BEGIN
  CALL etl.load_began(0, NULL, scope, date_trunc('day', now()) + began, NULL, prior, id);
  RETURN id;
END $$;
DO $$
DECLARE
  p bigint;
  l bigint;
BEGIN
  p := pg_temp.run(interval '-6 days 23 hours', 1::smallint);
  PERFORM pg_temp.table_load(p, 23, 'vendor', interval '-6 days 23 hours', 9, 'Success', NULL, NULL);
  CALL etl.parent_load_ended(p);

  p := pg_temp.run(interval '-2 days 1 hour', 1::smallint);
  PERFORM pg_temp.table_load(p, 17, 'gl_entry', interval '-2 days 1 hour', 5, 'Failed',
                             'Load failed due to timeout', 'context deadline exceeded');
  PERFORM pg_temp.table_load(p, 15, 'gl_account', interval '-2 days 1 hour', 3, 'Success', NULL, NULL);
  PERFORM pg_temp.table_load(p, 17, 'gl_entry', interval '-2 days 1 hour 20 minutes', 4, 'Success',
                             NULL, NULL);
  CALL etl.parent_load_ended(p);

  p := pg_temp.run(interval '-1 days 1 hour', 1::smallint);
  PERFORM pg_temp.table_load(p, 18, 'customer', interval '-1 days 1 hour', 6, 'Success', NULL, NULL);
  l := pg_temp.table_load(p, 289, 'payment_method', interval '-1 days 1 hour', 2, 'Failed',
                          'Error loading spreadsheet',
                          'failed Payment_methods Copy_using_pg: ERROR: new row violates check constraint (SQLSTATE 23514)'
                            || E'\nfailed to insert row into q.bc_payment_method: ERROR: new row violates check constraint (SQLSTATE 23514)');
  INSERT INTO etl.row_error (load_id, source_uid, error_summary, error_detail, row_content)
  VALUES (l, '00000000-0000-4000-8000-000000000103', 'ERROR: new row violates check constraint (SQLSTATE 23514)',
          'Severity: ERROR, Code: 23514', '{"code":"REFUSED"}');
  CALL etl.parent_load_ended(p);

  p := pg_temp.run(interval '-1 days 22 hours 30 minutes', 2::smallint);
  PERFORM pg_temp.table_load(p, 18, 'customer', interval '-1 days 22 hours 30 minutes', 1, 'Success',
                             NULL, NULL);
  CALL etl.parent_load_ended(p);
END $$;
UPDATE etl.load SET ended_at = execution_start_at + interval '90 s' WHERE sink_table_id IS NULL;
SQL
}

report() { sql -d "$db" "$@" -f "$src/deploy/report.sql"; }

# Should the day end while the test runs, the ledger and the report would count from different
# days: the test then runs once more, within the new day.
for attempt in 1 2; do
  today=$(sql -d postgres -c "SELECT current_date")
  ledger
  before=$(sql -d postgres -c "SELECT now()")
  latest=$(report)
  by_parent=$(report -v parent=3)
  by_full=$(report -v parent=7)
  week=$(report -v days=7)
  after=$(sql -d postgres -c "SELECT now()")
  [ "$(sql -d postgres -c "SELECT current_date")" = "$today" ] && break
  [ "$attempt" -eq 2 ] && fail "the day changed twice during the test"
done
day() { sql -d postgres -c "SELECT current_date - $1"; }

# The latest run of each scope, and how long ago it started: the full run last night at 01:00,
# the incremental one at 22:30, each against the clock before and after the report (to the
# minute). No differential run was ever made, so that scope has no line.
ago_between() {  # $1: the report's "ago", $2: the start as an offset from today
  sql -d "$db" -c "
    SELECT '$1'::interval BETWEEN date_trunc('minute', '$before'::timestamptz - (current_date + interval '$2'))
                              AND date_trunc('minute', '$after'::timestamptz - (current_date + interval '$2'))"
}
scopes=$(head -n 2 <<<"$latest")
expect "the latest run of each scope" "full|7|$(day 1) 01:00:00|Failed
incremental|10|$(day 1) 22:30:00|Success" "$(cut -d'|' -f1,2,3,5 <<<"$scopes")"
expect "how long ago the latest full run started" "t" \
  "$(ago_between "$(head -n 1 <<<"$scopes" | cut -d'|' -f4)" '-1 days 1 hour')"
expect "how long ago the latest incremental run started" "t" \
  "$(ago_between "$(tail -n 1 <<<"$scopes" | cut -d'|' -f4)" '-1 days 22 hours 30 minutes')"

# The runs of the last three days, newest first: tonight none; last night's incremental run,
# and its full run, failed with one table of two; the night before last's retried table
# succeeded, so that run succeeded, with the rows of gl_entry's latest attempt only (3 + 4, not
# the 5 its failed attempt staged). Then the latest run, last night's incremental one.
expect "the report of the last three days" "$(day 0)||||no run|||||
$(day 1)|22:30:00|10|incremental|Success|1|0|0|1|90.0
$(day 1)|01:00:00|7|full|Failed|2|1|0|8|90.0
$(day 2)|01:00:00|3|full|Success|2|0|1|7|90.0
10|$(day 1) 22:30:00|incremental|1|Success|90.0
customer|18|incremental|1|1|0|1.50|0.25|0.50|Success||" "$(tail -n +3 <<<"$latest")"

# Last night's full run, chosen by its parent load: its failed table first, with its rejected
# row, summary and first line.
expect "the report of last night's full run" "7|$(day 1) 01:00:00|full|8|Failed|90.0
payment_method|289|full|1|2|1|1.50|0.25||Failed|Error loading spreadsheet|failed Payment_methods Copy_using_pg: ERROR: new row violates check constraint (SQLSTATE 23514)
customer|18|full|1|6|0|1.50|0.25|0.50|Success||" "$(tail -n 3 <<<"$by_full")"

# The night before last, chosen by its parent load: gl_entry's latest attempt, after its retry.
expect "the report of a chosen run" "3|$(day 2) 01:00:00|full|7|Success|90.0
gl_account|15|full|1|3|0|1.50|0.25|0.50|Success||
gl_entry|17|full|2|4|0|1.50|0.25|0.50|Success after retry||" "$(tail -n 3 <<<"$by_parent")"

# Seven days back: the run of six days ago too, and the days between without one.
expect "the runs of the last seven days" "$(day 0)||||no run|||||
$(day 1)|22:30:00|10|incremental|Success|1|0|0|1|90.0
$(day 1)|01:00:00|7|full|Failed|2|1|0|8|90.0
$(day 2)|01:00:00|3|full|Success|2|0|1|7|90.0
$(day 3)||||no run|||||
$(day 4)||||no run|||||
$(day 5)||||no run|||||
$(day 6)|23:00:00|1|full|Success|1|0|0|9|90.0" "$(sed -n 3,10p <<<"$week")"
echo "the report of four nights: ok"
