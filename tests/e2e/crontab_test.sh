#!/usr/bin/env bash
# The README's set-up and crontab lines, taken from README.md itself and run as cron runs them.
# The installed program, a warehouse of its own whose role logs in with a password only, the
# README's blocks for the user's shell (the key, the plain and encrypted env files and the
# password file, found by their code blocks' names) with /srv/bc2pg and /etc/bc2pg mapped into a temporary directory;
# then each line of the README's crontab block by /bin/sh -c under cron's small environment.
# Each line's run must end its parent load in success with every row staged; the full run's
# line without its PGPASSFILE must fail to log in, write nothing and say so in the log; a value
# changed as the README says must leave the runs between the steps syncing and reach the next run.
#   tests/e2e/crontab_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
src=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d /tmp/bc2pg-crontab.XXXXXX)
root="$work/root"
log="$root/srv/bc2pg/bc2pg.log"
. "$(dirname "$0")/deploy_lib.sh"
pg=$(mktemp -d /tmp/bc2pg-pg.XXXXXX)
cleanup() {
  status=$?
  stop_deploy "$status"
  "$src/scripts/pg" stop "$pg"
  rm -rf "$work"
}
trap cleanup EXIT

# A cluster of its own, so that the role can be the README's: the superuser logs in without a
# password, every other role with its password only.
eval "$("$src/scripts/pg" start "$pg")"
cat >"$pg/data/pg_hba.conf" <<'HBA'
local all all              trust
host  all postgres 127.0.0.1/32 trust
host  all all      127.0.0.1/32 scram-sha-256
HBA
sql -d postgres -c "SELECT pg_reload_conf()" >/dev/null

install_prefix
password=$(openssl rand -hex 16)
make_warehouse warehouse bc2pg_etl "$password"
PGPASSWORD=wrong psql -X -q -h 127.0.0.1 -d warehouse -U bc2pg_etl -c "SELECT 1" >/dev/null 2>&1 \
  && fail "the role logs in without its password"

# The stand-in API serves every table the full run queues (by their API names, as the
# registry's test lists them), two of them with rows.
secret=$(openssl rand -hex 16)
{
  printf '{"client_secret": "%s", "page_size": 2, "tables": {' "$secret"
  printf '"shipment_method": {"rows": [%s, %s, %s]}, ' "$(row 6 CIF "Cost, insurance, freight" 1)" \
    "$(row 7 EXW "Ex works" 2)" "$(row 8 FOB "Free on board" 3)"
  printf '"tax_group": {"rows": [%s, %s]}' "$(row 9 FOOD Food 1)" "$(row 0 GOODS Goods 2)"
  awk -F '\t' 'NR > 1 && $5 != "shipment_method" && $5 != "tax_group" { printf ", \"%s\": {\"rows\": []}", $5 }' \
    "$src/tests/bc/registry_expected.tsv"
  printf '}}\n'
} >"$work/spec.json"
start_api "$work/spec.json"
api=("BC_API_URL=http://127.0.0.1:$port" "MS_AUTHORITY_URL=http://127.0.0.1:$port")

# The README's paths, mapped into the temporary directory.
mapped() {
  sed -e "s|/srv/bc2pg|$root/srv/bc2pg|g" -e "s|/etc/bc2pg|$root/etc/bc2pg|g" -e "s|/usr/share/bc2pg|$share|g"
}
# The lines of the README's code block whose info string is $1.
block() {
  awk -v info="$1" '$0 == "```" info { inside = 1; next } inside && /^```/ { exit } inside' \
    "$src/README.md"
}
# Runs block $1 as a user types it in the shell the README opens for the runs' user, with
# standard input as its keyboard; $2: a pattern of lines left out.
readme_sh() {
  local text
  text=$(block "sh $1")
  [ -n "$text" ] || fail "README.md has no sh block named $1"
  if [ -n "${2:-}" ]; then text=$(grep -vE "$2" <<<"$text"); fi
  (cd "$work" && env -i HOME="$work/home" LOGNAME="$(id -un)" PATH="$prefix/bin:/usr/bin:/bin" "${api[@]}" \
    bash -ec "$(mapped <<<"$text")") 2>>"$log" || fail "README block $1 failed"
}
mkdir -p "$root/srv/bc2pg" "$root/etc/bc2pg" "$work/home"
chmod 700 "$root/srv/bc2pg" "$root/etc/bc2pg"

readme_sh key-and-plain-file </dev/null
key_file="$root/etc/bc2pg/user_key"
plain="$root/srv/bc2pg/new/config/.env.prod"
expect "the key file's mode and length" "600 49" "$(stat -c %a "$key_file") $(wc -c <"$key_file")"
expect "the plain file's key line" "USER_KEY=$(cat "$key_file")" "$(head -n 1 "$plain")"
expect "the plain file's mode" "600" "$(stat -c %a "$plain")"
key=$(cat "$key_file")
fill_env "$plain" "$secret" "host=127.0.0.1 port=$PGPORT dbname=warehouse user=bc2pg_etl"
# Every table must succeed at once; should one fail, the retry comes without the 5 minutes' wait.
# The 487 tables go faster on 8 workers.
site_values() { sed -i -e 's/^RETRY_DELAY_MINUTES=.*/RETRY_DELAY_MINUTES=-1/' -e "s/^MAX_CONCURRENT=.*/MAX_CONCURRENT=$1/" "$plain"; }
site_values 8
readme_sh encrypt </dev/null
[ -e "$plain" ] && fail "the plain env file is still there"
[ -s "$root/srv/bc2pg/.vlot.prod" ] || fail "no encrypted env file in the working directory"
# The password, typed at the block's prompt.
readme_sh password-file <<<"$password"
expect "the password file" "600 *:*:warehouse:bc2pg_etl:$password" "$(stat -c %a "$root/srv/bc2pg/.pgpass") $(cat "$root/srv/bc2pg/.pgpass")"

# The newest parent load: its result and staged rows, and the rows of its table loads by table.
last_run() {
  sql -d warehouse -c "
    SELECT p.execution_result || '|' || p.rows_staged || '|'
           || coalesce((SELECT string_agg(regexp_replace(c.fetch_uri, '^.*/([^/?]+)([?].*)?\$', '\\1')
                                          || '=' || c.rows_staged, ',' ORDER BY c.fetch_uri)
                        FROM etl.load c WHERE c.parent_load_id = p.load_id), '')
    FROM etl.load p WHERE p.sink_table_id IS NULL ORDER BY p.load_id DESC LIMIT 1"
}
runs() { sql -d warehouse -c "SELECT count(*) FROM etl.load WHERE sink_table_id IS NULL"; }
expect "the run of the password file's block" "Success|5|shipment_method=3,tax_group=2" "$(last_run)"

# Cron's environment: HOME (here an empty directory, so no ~/.pgpass), LOGNAME, SHELL and PATH
# (the prefix's bin where the package's would be /usr/bin), and the two hosts of the stand-in.
cron() {  # $1: a crontab line
  local command
  command=$(sed -E 's/^([^ ]+ +){5}//' <<<"$1" | mapped)
  case $command in *%*) fail "cron turns % into a new line: $1" ;; esac
  env -i HOME="$work/home" LOGNAME="$(id -un)" SHELL=/bin/sh PATH="$prefix/bin:/usr/bin:/bin" "${api[@]}" \
    /bin/sh -c "$command"
}
lines=$(block crontab | grep -vE '^(#|$)')
expect "the number of crontab lines" 2 "$(wc -l <<<"$lines")"
full=$(head -n 1 <<<"$lines")
incremental=$(tail -n 1 <<<"$lines")

# Without the password file the role cannot log in: the run writes nothing, and says so.
before=$(runs)
: >"$log"
cron "${full/PGPASSFILE=\/srv\/bc2pg\/.pgpass /}"
expect "parent loads after a run without the password" "$before" "$(runs)"
grep -q "ERROR Sync action ended with errors .*no password supplied" "$log" \
  || fail "a run without the password file did not say so in the log"

# The full run reads every row again, the incremental run the last row of each table again (to
# the whole second of its prior modification time).
cron "$full"
expect "the crontab's full run" "Success|5|shipment_method=3,tax_group=2" "$(last_run)"
# A value changed as the README says: the plain file made again from the key file and every
# value in a directory of its own, then encrypted again and moved in place; the key stays, so
# the next run decrypts the new file. A run between the steps still syncs, with the old value.
readme_sh key-and-plain-file '^openssl ' </dev/null
expect "the key file after a change" "$key" "$(cat "$key_file")"
: >"$log"
cron "$incremental"
grep -q "Started workers for copiers num_workers=8 " "$log" || fail "the run between the steps did not start"
expect "the incremental run while the plain file is being edited" "Success|2|shipment_method=1,tax_group=1" \
  "$(last_run)"
fill_env "$plain" "$secret" "host=127.0.0.1 port=$PGPORT dbname=warehouse user=bc2pg_etl"
site_values 6
readme_sh encrypt </dev/null
grep -qx 'MAX_CONCURRENT=6' "$root/srv/bc2pg/.vlot.prod" || fail "the changed value is not in the encrypted file"
cron "$incremental"
grep -q "Started workers for copiers num_workers=6 " "$log" || fail "the incremental run did not take the changed value"
expect "the crontab's incremental run" "Success|2|shipment_method=1,tax_group=1" "$(last_run)"
expect "the incremental run's scope" "2" "$(sql -d warehouse -c "
  SELECT load_scope FROM etl.load WHERE sink_table_id IS NULL ORDER BY load_id DESC LIMIT 1")"
grep -q "INFO All concurrent copiers completed successfully" "$log" \
  || fail "the crontab's log file holds no run"
echo "the README's set-up and crontab lines, run as cron runs them: ok"
