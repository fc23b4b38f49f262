-- What happened last night: for the latest parent load (or the one given with -v parent=ID),
-- each table's load with its scope, rows staged and rejected, durations (seconds) and result.
--   psql -d WAREHOUSE -f report.sql
--   psql -d WAREHOUSE -v parent=4711 -f report.sql
-- A table without rows and without errors leaves no load, so it is not listed. A result of
-- "running" is a load that has not ended: still running, or its run was interrupted.
\if :{?parent}
\else
  SELECT coalesce(max(load_id), 0) AS parent FROM etl.load WHERE sink_table_id IS NULL \gset
\endif

SELECT p.load_id AS parent_load, p.execution_start_at::timestamp(0) AS started,
       CASE p.load_scope WHEN 1 THEN 'full' WHEN 2 THEN 'incremental' WHEN 3 THEN 'differential'
                         ELSE 'unspecified' END AS scope,
       p.rows_staged, coalesce(p.execution_result, 'running') AS result,
       round(extract(epoch FROM p.ended_at - p.execution_start_at), 1) AS took_s
FROM etl.load p WHERE p.load_id = :'parent';

SELECT regexp_replace(l.fetch_uri, '^.*/([^/?]+)([?].*)?$', '\1') AS api_name,
       l.sink_table_id AS bc_table,
       CASE l.load_scope WHEN 1 THEN 'full' WHEN 2 THEN 'incremental' WHEN 3 THEN 'differential'
                         ELSE 'unspecified' END AS scope,
       l.rows_staged,
       (SELECT count(*) FROM etl.row_error e WHERE e.load_id = l.load_id) AS rows_rejected,
       round(extract(epoch FROM l.duration_fetch), 2) AS fetch_s,
       round(extract(epoch FROM l.duration_copy), 2) AS copy_s,
       round(extract(epoch FROM l.duration_lake), 2) AS lake_s,
       coalesce(l.execution_result, 'running') AS result, l.error_summary
FROM etl.load l
WHERE l.parent_load_id = :'parent'
ORDER BY coalesce(l.execution_result, 'running') = 'Success', api_name;
