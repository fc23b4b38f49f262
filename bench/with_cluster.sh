#!/usr/bin/env bash
# Runs one benchmark against a throwaway cluster: builds bc2pg, the staging DDL tool and the
# benchmark TARGET in build-bench (BUILD_DIR, BUILD_TYPE and JOBS override these), starts a
# PostgreSQL cluster with db/ and the staging tables loaded, runs TARGET --bc2pg <bc2pg> with
# the other arguments passed on, and stops the cluster whatever happened.
#   bench/with_cluster.sh TARGET [ARGS...]
set -euo pipefail
cd "$(dirname "$0")/.."
target=$1
shift
build=${BUILD_DIR:-build-bench}
cmake -S . -B "$build" -G Ninja -DBC2PG_BENCH=ON -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}" >/dev/null
ninja -C "$build" -j"${JOBS:-2}" bc2pg staging_tables "$target" >/dev/null
pgdir=$(mktemp -d /tmp/bc2pg-pg.XXXXXX)
trap 'scripts/pg stop "$pgdir"' EXIT
eval "$(scripts/pg start "$pgdir")"
export BC2PG_BENCH_SERVER_LOG="$pgdir/server.log"
scripts/pg load "$build"
"$build/$target" --bc2pg "$build/bc2pg" "$@"
