-- The load ledger. One row per load: a run's parent load (sink_table_id NULL) or a table load.
-- The program writes only through the procedures of 30_etl_procedures.sql and the progress
-- update "UPDATE etl.load SET rows_staged = $1, updated_at = NOW() WHERE load_id = $2".
CREATE TABLE etl.load (
  load_id            bigserial PRIMARY KEY,
  parent_load_id     bigint,                      -- NULL for none (the program sends 0)
  sink_table_id      bigint,                      -- the BC table number; NULL for a parent load
  load_scope         smallint NOT NULL DEFAULT 0, -- 0 unspecified, 1 full, 2 incremental, 3 differential
  execution_start_at timestamptz NOT NULL DEFAULT now(),
  fetch_uri          text,                        -- the first page's URI
  prior_modified_at  timestamptz,                 -- the modification time the load read on from
  rows_staged        bigint NOT NULL DEFAULT 0,
  rows_inserted      bigint,
  rows_updated       bigint,
  rows_deleted       bigint,
  rows_rejected      bigint,
  min_modified_at    timestamptz,                 -- the range of modified_at among the staged rows
  max_modified_at    timestamptz,
  duration_fetch     interval,
  duration_copy      interval,
  duration_lake      interval,
  execution_result   text,                        -- NULL while running, then 'Success' or 'Failed'
  error_summary      text,
  error_detail       text,
  note               text,
  created_at         timestamptz NOT NULL DEFAULT now(),
  updated_at         timestamptz NOT NULL DEFAULT now(),
  ended_at           timestamptz
);

CREATE INDEX load_sink_table_idx ON etl.load (sink_table_id, load_id DESC);
CREATE INDEX load_parent_idx ON etl.load (parent_load_id) WHERE parent_load_id IS NOT NULL;

-- Rows the database rejected, one per row, with the whole row as the program's JSON text
-- (text, not jsonb, so the row is kept exactly as it was sent).
CREATE TABLE etl.row_error (
  row_error_id  bigserial PRIMARY KEY,
  load_id       bigint,
  source_uid    text,
  error_summary text,
  error_detail  text,
  row_content   text,
  created_at    timestamptz NOT NULL DEFAULT now()
);

CREATE INDEX row_error_load_idx ON etl.row_error (load_id);
