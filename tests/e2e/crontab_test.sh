#!/usr/bin/env bash
# The README's set-up and crontab lines, taken from README.md itself and run as cron runs them.
# The installed program, a warehouse of its own whose role logs in with a password only, the
# README's blocks for the user's shell (the key, the plain and encrypted env files, the password
# file, found by their code blocks' names) with /srv/bc2pg and /etc/bc2pg mapped into a temporary
# directory; then each line of the README's crontab block by /bin/sh -c under cron's small
# environment, its output taken as cron would mail it. A night that syncs must end its parent load
# in success with every row staged and print nothing, also when the serial retry made up for a
# failed table; a night that fails must print why (no password, a refused password, a wrong key,
# a plain env file left in config/, a misspelt action); a value changed as the README says must
# leave the runs between the steps syncing and reach the next run. The README's logrotate rule
# and its CronJob's command are tried as well.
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
# The two hosts of the stand-in listening on port $1, for the runs' environment.
use_api() { api=("BC_API_URL=http://127.0.0.1:$1" "MS_AUTHORITY_URL=http://127.0.0.1:$1"); }
start_api "$work/spec.json"
api_port=$port
use_api "$api_port"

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
srv="$root/srv/bc2pg"

readme_sh key-and-plain-file </dev/null
key_file="$root/etc/bc2pg/user_key"
plain="$srv/new/config/.env.prod"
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
[ -s "$srv/.vlot.prod" ] || fail "no encrypted env file in the working directory"
# The password, typed at the block's prompt.
readme_sh password-file <<<"$password"
expect "the password file" "600 *:*:warehouse:bc2pg_etl:$password" "$(stat -c %a "$srv/.pgpass") $(cat "$srv/.pgpass")"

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
# What the line prints, on standard output or error, is what cron mails.
cron() {  # $1: a crontab line
  local command
  command=$(sed -E 's/^([^ ]+ +){5}//' <<<"$1" | mapped)
  case $command in *%*) fail "cron turns % into a new line: $1" ;; esac
  env -i HOME="$work/home" LOGNAME="$(id -un)" SHELL=/bin/sh PATH="$prefix/bin:/usr/bin:/bin" "${api[@]}" \
    /bin/sh -c "$command" 2>&1
}
crontab=$(block crontab)
grep -qE '^MAILTO=' <<<"$crontab" || fail "the crontab block does not say where cron mails"
lines=$(grep -vE '^(#|$|[A-Z]+=)' <<<"$crontab")
expect "the number of crontab lines" 2 "$(wc -l <<<"$lines")"
full=$(head -n 1 <<<"$lines")
incremental=$(tail -n 1 <<<"$lines")
quiet() {  # $1: what, $2: a crontab line. The night syncs: cron has nothing to mail.
  local mail
  mail=$(cron "$2")
  expect "what $1 prints" "" "$mail"
}

# The full run reads every row again, the incremental run the last row of each table again (to
# the whole second of its prior modification time).
: >"$log"
quiet "the full run" "$full"
expect "the crontab's full run" "Success|5|shipment_method=3,tax_group=2" "$(last_run)"
grep -q "INFO All copiers completed successfully\|INFO All concurrent copiers completed successfully" "$log" \
  || fail "the crontab's log file holds no run"
# A value changed as the README says: the plain file made again from the key file and every
# value in a directory of its own, then encrypted again and moved in place; the key stays, so
# the next run decrypts the new file. A run between the steps still syncs, with the old value.
readme_sh key-and-plain-file '^openssl ' </dev/null
expect "the key file after a change" "$key" "$(cat "$key_file")"
quiet "an incremental run while the plain file is being edited" "$incremental"
grep -q "Started workers for copiers num_workers=8 " "$log" || fail "the run between the steps did not start"
expect "the incremental run while the plain file is being edited" "Success|2|shipment_method=1,tax_group=1" \
  "$(last_run)"
fill_env "$plain" "$secret" "host=127.0.0.1 port=$PGPORT dbname=warehouse user=bc2pg_etl"
site_values 6
readme_sh encrypt </dev/null
grep -qx 'MAX_CONCURRENT=6' "$srv/.vlot.prod" || fail "the changed value is not in the encrypted file"
: >"$log"
quiet "the incremental run after the change" "$incremental"
grep -q "Started workers for copiers num_workers=6 " "$log" || fail "the incremental run did not take the changed value"
expect "the crontab's incremental run" "Success|2|shipment_method=1,tax_group=1" "$(last_run)"
expect "the incremental run's scope" "2" "$(sql -d warehouse -c "
  SELECT load_scope FROM etl.load WHERE sink_table_id IS NULL ORDER BY load_id DESC LIMIT 1")"

# Nights that fail. Each is set up, its line run, and undone: the line must print the line of the
# log that says why, and last the line that names the log, and the ledger gains no parent load.
cp "$srv/.pgpass" "$work/pgpass" && cp "$key_file" "$work/user_key"
undo() { cp "$work/pgpass" "$srv/.pgpass" && cp "$work/user_key" "$key_file" && rm -rf "$srv/config"; }
failing_nights=(
  # what | set-up | the line: full, incremental, or the full one with this sed edit | printed
  "no password in the password file|: >$srv/.pgpass|full|ERROR Sync action ended with errors .*no password supplied"
  "the line without its PGPASSFILE|:|s,PGPASSFILE=/srv/bc2pg/.pgpass ,,|ERROR Sync action ended with errors .*no password supplied"
  "a password the database refuses|echo '*:*:warehouse:bc2pg_etl:wrong' >$srv/.pgpass|incremental|ERROR Sync action ended with errors .*password authentication failed for user ..bc2pg_etl"
  "a wrong key|openssl rand -hex 24 >$key_file|full|^invalid UID: .* for key: "
  "a plain env file left in config/|mkdir $srv/config && touch $srv/config/.env.prod|incremental|ERROR Error loading config .*config/.vlot"
  "a misspelt action|:|s/sync_concurrent_with_retry/sync_concurent_with_retry/|ERROR Option error"
)
for night in "${failing_nights[@]}"; do
  IFS='|' read -r what setup which printed <<<"$night"
  case $which in
    full) line=$full ;;
    incremental) line=$incremental ;;
    *)
      line=$(sed -e "$which" <<<"$full")
      [ "$line" != "$full" ] || fail "$what: the edit $which changed nothing"
      ;;
  esac
  before=$(runs)
  sh -c "$setup"
  mail=$(cron "$line")
  undo
  grep -qE -- "$printed" <<<"$mail" || fail "$what: cron mails
$mail
which lacks $printed"
  expect "$what: the last line mailed" "bc2pg did not sync; its log: $srv/bc2pg.log" "$(tail -n 1 <<<"$mail")"
  expect "$what: parent loads" "$before" "$(runs)"
done

# A night on which a table failed and the serial retry made up for it synced: nothing to mail.
# The stand-in API refuses tax_group's first request once, on a server of its own.
sed 's/^{/{"scripts": {"tax_group": [{"status": 404}]}, /' "$work/spec.json" >"$work/retry.json"
start_api "$work/retry.json"
use_api "$port"
: >"$log"
quiet "a night whose retry made up for a failed table" "$full"
use_api "$api_port"
grep -q "ERROR Error in sync tax_group" "$log" || fail "tax_group did not fail before its retry"
grep -q "INFO Retry success api_name=tax_group" "$log" || fail "tax_group's retry did not succeed"
expect "the run whose retry made up for a failed table" "Success" "$(last_run | cut -d'|' -f1)"

# The logrotate rule, as installed, for this directory and user: logrotate accepts it, and after
# a rotation the next run starts a new log.
sed -E "s/^( *su ).*/\1$(id -un) $(id -gn)/" "$share/logrotate.example" | mapped >"$work/logrotate.conf"
logrotate -d -s "$work/logrotate.state" "$work/logrotate.conf" 2>"$work/logrotate.out" \
  || fail "logrotate refuses the rule: $(cat "$work/logrotate.out")"
grep -qi "error" "$work/logrotate.out" && fail "logrotate finds the rule wrong: $(cat "$work/logrotate.out")"
grep -q "considering log $srv/bc2pg.log" "$work/logrotate.out" || fail "the rule is not for the log: $(cat "$work/logrotate.out")"
logrotate -f -s "$work/logrotate.state" "$work/logrotate.conf" || fail "logrotate could not rotate the log"
[ -s "$srv/bc2pg.log.1" ] && [ ! -e "$srv/bc2pg.log" ] || fail "the log was not rotated"
quiet "the first run after a rotation" "$incremental"
grep -q "INFO All concurrent copiers completed successfully" "$srv/bc2pg.log" || fail "no new log after the rotation"

# The CronJob's container command (its folded args), run as the container runs it: a Job that
# ends with status 0 when the run synced and 1 when it did not, with the log passed on.
job=$(block yaml | awk '/^ *- >-$/ { indent = index($0, "-"); inside = 1; next }
  inside && match($0, /^ */) && RLENGTH >= indent { sub(/^ */, ""); printf "%s%s", sep, $0; sep = " "; next }
  inside { exit }')
[ -n "$job" ] || fail "README.md's CronJob has no folded command"
container() {  # $1: the database password
  (cd "$srv" && env -i HOME="$work/home" PATH="$prefix/bin:/usr/bin:/bin" USER_KEY="$key" PGPASSWORD="$1" \
    "${api[@]}" /bin/sh -c "$job" >"$work/job.out" 2>&1)
}
container "$password" || fail "the CronJob's run that synced failed its Job: $(tail -n 5 "$work/job.out")"
grep -q "INFO All concurrent copiers completed successfully" "$work/job.out" || fail "the CronJob's log lacks the run"
container wrong && fail "the CronJob's run that could not log in left its Job a success"
grep -q "ERROR Sync action ended with errors .*password authentication failed" "$work/job.out" \
  || fail "the CronJob's failed Job does not log why: $(tail -n 5 "$work/job.out")"
echo "the README's set-up and crontab lines, run as cron runs them: ok"
