-- What every lake procedure bc.load_<table> does in this reference database. The staging
-- tables q.bc_<table> and their thin wrappers
--   bc.load_<table>(IN p_load_scope smallint, IN p_parent_load_id bigint,
--                   IN p_duration_fetch interval, IN p_duration_copy interval,
--                   INOUT p_load_id bigint, OUT p_successful boolean, OUT p_error_summary text)
-- are generated from the table registry by bc_staging_ddl (installed as staging_tables.sql);
-- each runs with its owner's rights and calls etl.lake_finish.

-- Tests make a table's lake procedure fail by putting a row here: the procedure then returns
-- this success flag and this summary (NULL and the empty text are returned as they are) and
-- leaves the load as it was.
CREATE TABLE etl.lake_fault (
  table_name    text PRIMARY KEY,  -- the table name without "bc_", as in bc.load_<table>
  error_summary text,
  successful    boolean DEFAULT false
);

-- Takes the rows of q.bc_<p_table_name> staged under p_load_id: counts them and ends the load as
-- 'Success' with that count, the range of their modified_at (the next incremental load's
-- watermark) and the durations when given. The rows stay in the staging table. An unknown load
-- id is an error.
CREATE PROCEDURE etl.lake_finish(
  p_table_name text,
  INOUT p_load_id bigint,
  INOUT p_successful boolean,
  INOUT p_error_summary text,
  p_duration_fetch interval DEFAULT NULL,
  p_duration_copy interval DEFAULT NULL)
LANGUAGE plpgsql AS $$
DECLARE
  v_count bigint;
  v_min timestamptz;
  v_max timestamptz;
  v_started timestamptz := clock_timestamp();
BEGIN
  SELECT f.error_summary, f.successful INTO p_error_summary, p_successful
  FROM etl.lake_fault f WHERE f.table_name = p_table_name;
  IF FOUND THEN
    RETURN;
  END IF;
  EXECUTE format('SELECT count(*), min(modified_at), max(modified_at) FROM q.%I WHERE load_id = $1',
                 'bc_' || p_table_name)
    INTO v_count, v_min, v_max USING p_load_id;
  UPDATE etl.load SET
    execution_result = 'Success',
    rows_staged      = v_count,
    rows_inserted    = v_count,
    min_modified_at  = v_min,
    max_modified_at  = v_max,
    duration_fetch   = coalesce(p_duration_fetch, duration_fetch),
    duration_copy    = coalesce(p_duration_copy, duration_copy),
    duration_lake    = clock_timestamp() - v_started,
    error_summary    = NULL,
    error_detail     = NULL,
    updated_at       = now(),
    ended_at         = now()
  WHERE load_id = p_load_id;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'load % does not exist in etl.load', p_load_id USING ERRCODE = 'no_data_found';
  END IF;
  p_successful := true;
  p_error_summary := NULL;
END $$;
