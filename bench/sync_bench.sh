#!/usr/bin/env bash
# One command for the sync benchmark (see bench/with_cluster.sh for the build and the cluster).
#   bench/sync_bench.sh [--rows 50000] [--small-rows 5000] [--workers 1,2,4,8] [--latency-ms 50]
exec "$(dirname "$0")/with_cluster.sh" sync_bench "$@"
