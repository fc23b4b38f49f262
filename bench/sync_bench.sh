#!/usr/bin/env bash
# One command for the sync benchmark: builds bc2pg, the staging DDL tool and sync_bench in
# build-bench (BUILD_DIR, BUILD_TYPE and JOBS override these), starts a throwaway PostgreSQL
# cluster with db/ and the staging tables loaded, runs sync_bench (arguments are passed on) and
# stops the cluster whatever happened.
#   bench/sync_bench.sh [--rows 50000] [--small-rows 5000] [--workers 1,2,4,8] [--latency-ms 50]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build-bench}
cmake -S . -B "$build" -G Ninja -DBC2PG_BENCH=ON -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}" >/dev/null
ninja -C "$build" -j"${JOBS:-2}" bc2pg bc_staging_ddl sync_bench >/dev/null
pgdir=$(mktemp -d /tmp/bc2pg-pg.XXXXXX)
trap 'scripts/pg stop "$pgdir"' EXIT
eval "$(scripts/pg start "$pgdir")"
scripts/pg load "$build"
"$build/sync_bench" --bc2pg "$build/bc2pg" "$@"
