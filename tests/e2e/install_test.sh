#!/usr/bin/env bash
# The installed program, deployed as the README tells a user to: `cmake --install` into a
# temporary prefix, a database made from the installed db/ and staging_tables.sql, a login role
# made by the installed grants.sql with a password of its own, an env file made from the
# installed env.example, encrypted, the plain file removed and the encrypted one where a run
# then looks for it. The installed binary then syncs a few tables as that role from the stand-in
# API: the rows staged exactly, every load ended, the rejected row recorded. A right the role
# lacks fails a table and so this test; a right beyond what a run needs fails it too.
#   tests/e2e/install_test.sh BUILD_DIR    (PGHOST, PGPORT and PGUSER name a superuser's server)
set -euo pipefail
build=$(cd "$1" && pwd)
[ -n "${PGHOST:-}" ] && [ -n "${PGPORT:-}" ] && [ -n "${PGUSER:-}" ] \
  || { echo "install_test.sh needs PGHOST, PGPORT and PGUSER" >&2; exit 2; }
work=$(mktemp -d /tmp/bc2pg-install.XXXXXX)
log="$work/bc2pg.log"
. "$(dirname "$0")/deploy_lib.sh"
db=install_$$
role=bc2pg_install_$$
cleanup() {
  status=$?
  stop_deploy "$status"
  sql -d postgres -c "DROP DATABASE IF EXISTS $db WITH (FORCE)" -c "DROP ROLE IF EXISTS $role" || true
  rm -rf "$work"
}
trap cleanup EXIT

install_prefix

# The warehouse, as its owner makes it, and grants.sql repeated, as after new staging tables:
# nothing fails.
password=$(openssl rand -hex 16)
make_warehouse "$db" "$role" "$password"
sql -d "$db" -v role="$role" -f "$share/grants.sql" >/dev/null
# The warehouse refuses one row, which the run must record in etl.row_error.
sql -d "$db" -c "ALTER TABLE q.bc_payment_method ADD CHECK (code IS DISTINCT FROM 'REFUSED')"

# No right beyond a run's: the role reads no staging table, deletes nothing, creates nothing,
# and calls none of the reference side's helpers.
expect "rights beyond a run's" "f|f|f|f|f|f|f|f" "$(sql -d "$db" -c "
  SELECT has_table_privilege('$role', 'q.bc_payment_method', 'SELECT'),
         has_table_privilege('$role', 'q.bc_payment_method', 'DELETE'),
         has_table_privilege('$role', 'etl.load', 'INSERT'),
         has_table_privilege('$role', 'etl.load', 'DELETE'),
         has_table_privilege('$role', 'etl.row_error', 'SELECT'),
         has_function_privilege('$role', 'etl.lake_finish(text,bigint,boolean,text,interval,interval)', 'EXECUTE'),
         has_schema_privilege('$role', 'q', 'CREATE'),
         has_schema_privilege('$role', 'etl', 'CREATE')")"

# The stand-in API: three tables of rows written out, one of which answers its first request
# with a refusal (a failure before its table load opens), pages of two rows.
secret=$(openssl rand -hex 16)
cat >"$work/spec.json" <<SPEC
{"client_secret": "$secret", "page_size": 2,
 "tables": {
  "payment_method": {"rows": [$(row 1 BANK "Bank transfer" 1), $(row 2 CASH Cash 2), $(row 3 REFUSED "Refused by the warehouse" 3), $(row 4 CHECK Cheque 4), $(row 5 CARD "Credit card" 5)]},
  "shipment_method": {"rows": [$(row 6 CIF "Cost, insurance, freight" 1), $(row 7 EXW "Ex works" 2), $(row 8 FOB "Free on board" 3)]},
  "tax_group": {"rows": [$(row 9 FOOD Food 1), $(row 0 GOODS Goods 2)]}},
 "scripts": {"tax_group": [{"status": 400, "body": "{\\"error\\": {\\"code\\": \\"BadRequest\\"}}"}]}}
SPEC
start_api "$work/spec.json"

# The env file from the installed example: it encrypts as it stands, then with this site's values.
run_dir="$work/run"
mkdir -p "$run_dir/config"
cp "$share/env.example" "$run_dir/config/.env.dev"
(cd "$run_dir" && "$prefix/bin/bc2pg" -action vlot -env dev) 2>>"$log"
[ -s "$run_dir/config/.vlot.dev" ] || fail "env.example does not encrypt as it stands"
user_key=$(openssl rand -hex 24)
sed -i "s|^USER_KEY=.*|USER_KEY=$user_key|" "$run_dir/config/.env.dev"
fill_env "$run_dir/config/.env.dev" "$secret" "host=$PGHOST port=$PGPORT dbname=$db user=$role"
(cd "$run_dir" && "$prefix/bin/bc2pg" -action vlot -env dev) 2>>"$log"
# Once the plain file is gone, a run looks for the encrypted one in the working directory.
rm "$run_dir/config/.env.dev"
mv "$run_dir/config/.vlot.dev" "$run_dir/.vlot.dev"
chmod 600 "$run_dir/.vlot.dev"

bc2pg() {
  (cd "$run_dir" && USER_KEY=$user_key PGPASSWORD=$password BC_API_URL="http://127.0.0.1:$port" \
    MS_AUTHORITY_URL="http://127.0.0.1:$port" "$prefix/bin/bc2pg" -env dev "$@") 2>>"$log"
}
bc2pg -action sync_one_at_a_time -copiers payment_method,shipment_method,tax_group
bc2pg -action sync_concurrent -load_scope i -copiers shipment_method,tax_group

# Every load ended: per run and table, its scope, rows staged and result.
expect "the table loads" "payment_method|1|2|Failed
shipment_method|1|3|Success
tax_group|1|0|Failed
shipment_method|2|1|Success
tax_group|1|2|Success" "$(sql -d "$db" -c "
  SELECT regexp_replace(fetch_uri, '^.*/([^/?]+)([?].*)?\$', '\\1'), load_scope, rows_staged, execution_result
  FROM etl.load WHERE sink_table_id IS NOT NULL AND ended_at IS NOT NULL ORDER BY parent_load_id, 1")"
expect "the parent loads" "1|Failed|5
2|Success|3" "$(sql -d "$db" -c "
  SELECT load_scope, execution_result, rows_staged FROM etl.load
  WHERE sink_table_id IS NULL AND ended_at IS NOT NULL ORDER BY load_id")"
expect "loads not ended" "0" "$(sql -d "$db" -c "SELECT count(*) FROM etl.load WHERE ended_at IS NULL")"
# The page with the refused row went in row by row: the others of it are staged, it is recorded.
expect "the staged payment methods" "BANK|Bank transfer
CASH|Cash
CHECK|Cheque" "$(sql -d "$db" -c "SELECT code, description FROM q.bc_payment_method ORDER BY source_uid")"
expect "the rejected row" "payment_method|00000000-0000-4000-8000-000000000103|t" "$(sql -d "$db" -c "
  SELECT regexp_replace(l.fetch_uri, '^.*/([^/?]+)([?].*)?\$', '\\1'), e.source_uid,
         e.error_summary <> '' AND e.row_content LIKE '%REFUSED%'
  FROM etl.row_error e JOIN etl.load l USING (load_id)")"
# The full load's three rows, then the incremental load's last row again (to the whole second).
expect "the staged shipment methods" "CIF|Cost, insurance, freight|2026-12-01 01:00:01.5+00|1
EXW|Ex works|2026-12-01 01:00:02.5+00|1
FOB|Free on board|2026-12-01 01:00:03.5+00|1
FOB|Free on board|2026-12-01 01:00:03.5+00|2" "$(sql -d "$db" -c "
  SET TIME ZONE 'UTC';
  SELECT s.code, s.description, s.modified_at, l.load_scope
  FROM q.bc_shipment_method s JOIN etl.load l USING (load_id) ORDER BY s.load_id, s.source_uid")"
expect "the staged tax groups" "FOOD|Food
GOODS|Goods" "$(sql -d "$db" -c "SELECT code, description FROM q.bc_tax_group ORDER BY code")"
# The installed report ends with the last run: its parent load, then each table's latest
# attempt (times aside).
report=$(sql -d "$db" -f "$share/report.sql")
expect "the report of the last run" "5|incremental|3|Success" "$(tail -n 3 <<<"$report" | head -n 1 | cut -d'|' -f1,3-5)"
expect "the report of its tables" "shipment_method|incremental|1|1|0|Success||
tax_group|full|1|2|0|Success||" "$(tail -n 2 <<<"$report" | cut -d'|' -f1,3-6,10-)"
echo "installed, deployed and run as $role: ok"
