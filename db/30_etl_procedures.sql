-- The load ledger's procedures, with exactly the argument lists bc2pg calls. Where the program
-- passes NULL and reads a value back the parameter is OUT (or INOUT when the program also
-- passes a value there); every other NULL the program passes is an input the procedure treats
-- as "not given".
--
-- The procedures the program calls run with their owner's rights, on a fixed search path: the
-- program's login role (grants.sql) may call them, and may neither read nor write etl.load
-- itself beyond the one progress update.

-- The watermark of a table: the modification time after which an incremental load reads.
-- Rule: take the latest successful load ('Success') of the table, among those that know a
-- watermark, whose first page's URI lies under p_uri_base (any URI when p_uri_base is NULL);
-- its watermark is the later of the highest modified_at among the rows it staged
-- (max_modified_at, set when its lake procedure took the rows) and the prior time it read on
-- from itself (prior_modified_at), so the watermark never moves backwards. Failed or unfinished
-- loads never count: their rows may be incomplete. NULL when no such load exists.
CREATE FUNCTION etl.prior_watermark(p_sink_table_id bigint, p_uri_base text)
RETURNS timestamptz
LANGUAGE sql STABLE AS $$
  SELECT greatest(l.max_modified_at, l.prior_modified_at)
  FROM etl.load l
  WHERE l.sink_table_id = p_sink_table_id
    AND l.execution_result = 'Success'
    AND coalesce(l.max_modified_at, l.prior_modified_at) IS NOT NULL
    AND (p_uri_base IS NULL
         OR l.fetch_uri = p_uri_base
         OR starts_with(l.fetch_uri, CASE WHEN right(p_uri_base, 1) = '/' THEN p_uri_base
                                          ELSE p_uri_base || '/' END))
  ORDER BY l.load_id DESC
  LIMIT 1
$$;

-- CALL etl.find_prior_modified_at($1, $2, NULL): the table's watermark (see etl.prior_watermark)
-- for the company whose base URI is p_uri_base (sent without its trailing "/").
CREATE PROCEDURE etl.find_prior_modified_at(
  p_sink_table_id bigint,
  p_uri_base text,
  OUT p_prior_modified_at timestamptz)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  p_prior_modified_at := etl.prior_watermark(p_sink_table_id, p_uri_base);
END $$;

-- CALL etl.load_began($1, $2, $3, $4, $5, NULL, NULL): opens a load. With p_sink_table_id NULL
-- it is a run's parent load. Returns the table's watermark (NULL for a parent load) and the new
-- load id. A missing start time is taken as now.
CREATE PROCEDURE etl.load_began(
  p_parent_load_id bigint,
  p_sink_table_id bigint,
  p_load_scope smallint,
  p_execution_start_at timestamptz,
  p_fetch_uri text,
  OUT p_prior_modified_at timestamptz,
  OUT p_load_id bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF p_sink_table_id IS NOT NULL THEN
    p_prior_modified_at := etl.prior_watermark(p_sink_table_id, NULL);
  END IF;
  INSERT INTO etl.load (parent_load_id, sink_table_id, load_scope, execution_start_at, fetch_uri,
                        prior_modified_at)
  VALUES (nullif(p_parent_load_id, 0), p_sink_table_id, coalesce(p_load_scope, 0),
          coalesce(p_execution_start_at, now()), p_fetch_uri, p_prior_modified_at)
  RETURNING load_id INTO p_load_id;
END $$;

-- CALL etl.load_began_earlier($1, $2, $3, $4, $5, $6, NULL): opens a table load that began at
-- p_execution_start_at and reads on from p_prior_modified_at (NULL for a full load). Returns
-- that prior time unchanged and the new load id.
CREATE PROCEDURE etl.load_began_earlier(
  p_parent_load_id bigint,
  p_sink_table_id bigint,
  p_load_scope smallint,
  p_execution_start_at timestamptz,
  p_fetch_uri text,
  INOUT p_prior_modified_at timestamptz,
  OUT p_load_id bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  INSERT INTO etl.load (parent_load_id, sink_table_id, load_scope, execution_start_at, fetch_uri,
                        prior_modified_at)
  VALUES (nullif(p_parent_load_id, 0), p_sink_table_id, coalesce(p_load_scope, 0),
          coalesce(p_execution_start_at, now()), p_fetch_uri, p_prior_modified_at)
  RETURNING load_id INTO p_load_id;
END $$;

-- CALL etl.load_with_error($1, $2, $3, $4, $5, $6, $7, $8, $9, NULL): records a table that
-- failed before its table load was opened, as one ended, failed load. Returns its load id.
CREATE PROCEDURE etl.load_with_error(
  p_parent_load_id bigint,
  p_sink_table_id bigint,
  p_load_scope smallint,
  p_execution_start_at timestamptz,
  p_fetch_uri text,
  p_prior_modified_at timestamptz,
  p_duration_fetch interval,
  p_error_summary text,
  p_error_detail text,
  OUT p_load_id bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  INSERT INTO etl.load (parent_load_id, sink_table_id, load_scope, execution_start_at, fetch_uri,
                        prior_modified_at, duration_fetch, execution_result, error_summary,
                        error_detail, ended_at)
  VALUES (nullif(p_parent_load_id, 0), p_sink_table_id, coalesce(p_load_scope, 0),
          coalesce(p_execution_start_at, now()), p_fetch_uri, p_prior_modified_at,
          p_duration_fetch, 'Failed', p_error_summary, p_error_detail, now())
  RETURNING load_id INTO p_load_id;
END $$;

-- CALL etl.load_ended($1, $2, NULL, NULL, NULL, $3, NULL, NULL, NULL, NULL, NULL, NULL, NULL, $4, $5):
-- ends a load with its result ('Success' or 'Failed'). A NULL keeps what the load holds.
-- An unknown load id is an error, so a failure to record is never silent.
CREATE PROCEDURE etl.load_ended(
  p_load_id bigint,
  p_execution_result text,
  p_duration_fetch interval,
  p_duration_copy interval,
  p_duration_lake interval,
  p_rows_staged bigint,
  p_rows_inserted bigint,
  p_rows_updated bigint,
  p_rows_deleted bigint,
  p_rows_rejected bigint,
  p_min_modified_at timestamptz,
  p_max_modified_at timestamptz,
  p_note text,
  p_error_summary text,
  p_error_detail text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  UPDATE etl.load SET
    execution_result = p_execution_result,
    duration_fetch   = coalesce(p_duration_fetch, duration_fetch),
    duration_copy    = coalesce(p_duration_copy, duration_copy),
    duration_lake    = coalesce(p_duration_lake, duration_lake),
    rows_staged      = coalesce(p_rows_staged, rows_staged),
    rows_inserted    = coalesce(p_rows_inserted, rows_inserted),
    rows_updated     = coalesce(p_rows_updated, rows_updated),
    rows_deleted     = coalesce(p_rows_deleted, rows_deleted),
    rows_rejected    = coalesce(p_rows_rejected, rows_rejected),
    min_modified_at  = coalesce(p_min_modified_at, min_modified_at),
    max_modified_at  = coalesce(p_max_modified_at, max_modified_at),
    note             = coalesce(p_note, note),
    error_summary    = p_error_summary,
    error_detail     = p_error_detail,
    updated_at       = now(),
    ended_at         = now()
  WHERE load_id = p_load_id;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'load % does not exist in etl.load', p_load_id USING ERRCODE = 'no_data_found';
  END IF;
END $$;

-- CALL etl.parent_load_ended($1): ends a run's parent load: 'Failed' when a table's latest
-- attempt under it failed, else 'Success', with the sum of the staged rows of all its table
-- loads. A table's attempts are its loads under the parent; its latest is the last that has
-- ended, so a table that failed and then succeeded on the serial retry does not fail the run,
-- while a load left open beside a failure the program recorded does not hide that failure.
-- 0 (no parent load) does nothing; an unknown id is an error.
CREATE PROCEDURE etl.parent_load_ended(p_parent_load_id bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF coalesce(p_parent_load_id, 0) = 0 THEN
    RETURN;
  END IF;
  UPDATE etl.load p SET
    execution_result = CASE WHEN EXISTS (SELECT 1 FROM etl.load c
                                         WHERE c.parent_load_id = p.load_id
                                           AND c.execution_result = 'Failed'
                                           AND NOT EXISTS (
                                             SELECT 1 FROM etl.load r
                                             WHERE r.parent_load_id = p.load_id
                                               AND r.sink_table_id = c.sink_table_id
                                               AND r.load_id > c.load_id
                                               AND r.execution_result IS NOT NULL))
                            THEN 'Failed' ELSE 'Success' END,
    rows_staged = coalesce((SELECT sum(c.rows_staged) FROM etl.load c
                            WHERE c.parent_load_id = p.load_id), 0),
    updated_at = now(),
    ended_at = now()
  WHERE p.load_id = p_parent_load_id;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'parent load % does not exist in etl.load', p_parent_load_id
      USING ERRCODE = 'no_data_found';
  END IF;
END $$;
