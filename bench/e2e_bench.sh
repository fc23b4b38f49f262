#!/usr/bin/env bash
# One command for the end-to-end benchmark (see bench/with_cluster.sh for the build and the
# cluster). Needs nginx (apt-get install nginx-light).
#   bench/e2e_bench.sh [--tables 1] [--workers 1] [--rows 100000] [--page-size 5000] [--runs 5]
set -euo pipefail
command -v /usr/sbin/nginx >/dev/null || { echo "e2e_bench needs nginx: apt-get install nginx-light" >&2; exit 1; }
exec "$(dirname "$0")/with_cluster.sh" e2e_bench "$@"
