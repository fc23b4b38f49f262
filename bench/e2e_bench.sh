#!/usr/bin/env bash
# One command for the end-to-end benchmark: builds bc2pg, the staging DDL tool and e2e_bench in
# build-bench (BUILD_DIR, BUILD_TYPE and JOBS override these), starts a throwaway PostgreSQL
# cluster with db/ and the staging tables loaded, runs e2e_bench (arguments are passed on) and
# stops the cluster whatever happened. Needs nginx (apt-get install nginx-light).
#   bench/e2e_bench.sh [--tables 1] [--workers 1] [--rows 100000] [--page-size 5000] [--runs 5]
set -euo pipefail
cd "$(dirname "$0")/.."
command -v /usr/sbin/nginx >/dev/null || { echo "e2e_bench needs nginx: apt-get install nginx-light" >&2; exit 1; }
build=${BUILD_DIR:-build-bench}
cmake -S . -B "$build" -G Ninja -DBC2PG_BENCH=ON -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}" >/dev/null
ninja -C "$build" -j"${JOBS:-2}" bc2pg bc_staging_ddl e2e_bench >/dev/null
pgdir=$(mktemp -d /tmp/bc2pg-pg.XXXXXX)
trap 'scripts/pg stop "$pgdir"' EXIT
eval "$(scripts/pg start "$pgdir")"
scripts/pg load "$build"
"$build/e2e_bench" --bc2pg "$build/bc2pg" "$@"
