-- What happened last night, for the warehouse's owner or an analyst (the program's own role
-- reads none of it):
--   psql -d WAREHOUSE -f report.sql
--   psql -d WAREHOUSE -v parent=4711 -v days=7 -f report.sql
-- First the latest run of each scope, full and incremental (and differential, once there is
-- one): when it started, how long ago and its result, so that a full run older than the
-- schedule allows stands out even when incremental runs followed it. Then every parent load of
-- the last days (3 unless -v days=N says otherwise), newest first, with a line "no run" for each
-- day that has none. A run that could not reach the database (no connection, a refused login,
-- no slot free) leaves no parent load and ends with status 0: it shows only as a day without a
-- run and as an old latest run, never as the result of an earlier one.
-- Then the chosen run, the latest parent load or the one given with -v parent=ID: its scope,
-- rows, result and duration, then each table's latest attempt under it with the number of
-- attempts (a table retried by sync_concurrent_with_retry reads "Success after retry" or
-- "Failed after retry"), its rows staged and rejected, durations in seconds and result, with
-- the generic error_summary and the first line of error_detail, failed tables first.
-- A table's latest attempt is its last load that has ended; a load that has not ended counts
-- only while the table has no ended one ("running": still running, or its run was
-- interrupted). A table without rows and without errors leaves no load and is not listed.
-- A run's rows_staged is the sum over its tables' latest attempts: the rows an earlier, failed
-- attempt staged are not counted, though they stay in the staging tables under its load id.
\if :{?days}
\else
  \set days 3
\endif
\if :{?parent}
\else
  SELECT coalesce((SELECT load_id FROM etl.load WHERE sink_table_id IS NULL
                    ORDER BY execution_start_at DESC, load_id DESC LIMIT 1), 0) AS parent \gset
\endif

SELECT s.scope, p.load_id AS latest_run, p.execution_start_at::timestamp(0) AS started,
       date_trunc('minute', now() - p.execution_start_at) AS ago,
       CASE WHEN p.load_id IS NULL THEN 'never' ELSE coalesce(p.execution_result, 'running') END AS result
FROM (VALUES (1::smallint, 'full'), (2::smallint, 'incremental'), (3::smallint, 'differential'))
     s(load_scope, scope)
LEFT JOIN LATERAL (SELECT * FROM etl.load WHERE sink_table_id IS NULL AND load_scope = s.load_scope
                   ORDER BY execution_start_at DESC, load_id DESC LIMIT 1) p ON true
WHERE s.load_scope <> 3 OR p.load_id IS NOT NULL
ORDER BY s.load_scope;

WITH latest AS (
  SELECT DISTINCT ON (c.parent_load_id, c.sink_table_id) c.parent_load_id, c.execution_result,
         c.rows_staged, count(*) OVER (PARTITION BY c.parent_load_id, c.sink_table_id) AS attempts
  FROM etl.load c
  WHERE c.parent_load_id IN (SELECT load_id FROM etl.load WHERE sink_table_id IS NULL
                             AND execution_start_at >= current_date - (:'days'::int - 1))
  ORDER BY c.parent_load_id, c.sink_table_id, c.execution_result IS NULL, c.load_id DESC
),
run AS (
  SELECT p.load_id, p.execution_start_at, p.load_scope, p.execution_result,
         p.ended_at - p.execution_start_at AS took,
         count(l.parent_load_id) AS tables,
         count(*) FILTER (WHERE l.execution_result = 'Failed') AS failed,
         count(*) FILTER (WHERE l.attempts > 1) AS retried,
         coalesce(sum(l.rows_staged), 0) AS rows_staged
  FROM etl.load p LEFT JOIN latest l ON l.parent_load_id = p.load_id
  WHERE p.sink_table_id IS NULL
    AND p.execution_start_at >= current_date - (:'days'::int - 1)
  GROUP BY p.load_id
),
day AS (
  SELECT d::date AS day FROM generate_series(current_date - (:'days'::int - 1), current_date,
                                             interval '1 day') d
)
SELECT day.day, run.execution_start_at::time(0) AS started, run.load_id AS parent_load,
       CASE run.load_scope WHEN 1 THEN 'full' WHEN 2 THEN 'incremental' WHEN 3 THEN 'differential'
                           WHEN 0 THEN 'unspecified' END AS scope,
       CASE WHEN run.load_id IS NULL THEN 'no run' ELSE coalesce(run.execution_result, 'running')
       END AS result,
       run.tables, run.failed, run.retried, run.rows_staged,
       round(extract(epoch FROM run.took), 1) AS took_s
FROM day LEFT JOIN run ON run.execution_start_at::date = day.day
ORDER BY day.day DESC, run.execution_start_at DESC, run.load_id DESC;

SELECT p.load_id AS parent_load, p.execution_start_at::timestamp(0) AS started,
       CASE p.load_scope WHEN 1 THEN 'full' WHEN 2 THEN 'incremental' WHEN 3 THEN 'differential'
                         ELSE 'unspecified' END AS scope,
       (SELECT coalesce(sum(l.rows_staged), 0)
        FROM (SELECT DISTINCT ON (c.sink_table_id) c.rows_staged FROM etl.load c
              WHERE c.parent_load_id = p.load_id
              ORDER BY c.sink_table_id, c.execution_result IS NULL, c.load_id DESC) l) AS rows_staged,
       coalesce(p.execution_result, 'running') AS result,
       round(extract(epoch FROM p.ended_at - p.execution_start_at), 1) AS took_s
FROM etl.load p WHERE p.load_id = :'parent';

WITH attempt AS (
  SELECT DISTINCT ON (l.sink_table_id) l.*, count(*) OVER (PARTITION BY l.sink_table_id) AS attempts
  FROM etl.load l
  WHERE l.parent_load_id = :'parent'
  ORDER BY l.sink_table_id, l.execution_result IS NULL, l.load_id DESC
)
SELECT regexp_replace(a.fetch_uri, '^.*/([^/?]+)([?].*)?$', '\1') AS api_name,
       a.sink_table_id AS bc_table,
       CASE a.load_scope WHEN 1 THEN 'full' WHEN 2 THEN 'incremental' WHEN 3 THEN 'differential'
                         ELSE 'unspecified' END AS scope,
       a.attempts, a.rows_staged,
       (SELECT count(*) FROM etl.row_error e WHERE e.load_id = a.load_id) AS rows_rejected,
       round(extract(epoch FROM a.duration_fetch), 2) AS fetch_s,
       round(extract(epoch FROM a.duration_copy), 2) AS copy_s,
       round(extract(epoch FROM a.duration_lake), 2) AS lake_s,
       CASE WHEN a.execution_result IS NULL THEN 'running'
            WHEN a.attempts > 1 THEN a.execution_result || ' after retry'
            ELSE a.execution_result END AS result,
       a.error_summary, split_part(a.error_detail, E'\n', 1) AS error_detail_first_line
FROM attempt a
ORDER BY CASE a.execution_result WHEN 'Failed' THEN 0 WHEN 'Success' THEN 2 ELSE 1 END, api_name;
