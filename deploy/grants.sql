-- The login role bc2pg runs as, with the rights a run needs in the warehouse and no more:
--   psql -v role=bc2pg_etl -d WAREHOUSE -f grants.sql
-- Run it as the owner of the schemas etl, q and bc, after db/ and staging_tables.sql, and again
-- after staging tables or lake procedures are added: it creates the role only when it is
-- missing, and every grant can be repeated. The role gets no password here; set one with
--   psql -d WAREHOUSE -c '\password bc2pg_etl'
-- (or use a login method that needs none) and leave it out of the connection string, in the
-- env file, where PGPASSFILE or PGPASSWORD supplies it.
--
-- What a run does in the database: it calls the ledger procedures and the lake procedures
-- bc.load_<table>, updates a table load's staged-row count in etl.load, records rejected rows
-- in etl.row_error, and copies and inserts rows into the staging tables q.bc_<table>. The
-- ledger and lake procedures run with their owner's rights, so the role needs no right on
-- etl.load beyond that one update, and none to read a staging table.
\set ON_ERROR_STOP 1
\if :{?role}
\else
  DO $$ BEGIN RAISE EXCEPTION 'grants.sql needs the role name: psql -v role=NAME -f grants.sql'; END $$;
\endif

SELECT format('CREATE ROLE %I LOGIN', :'role')
WHERE NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = :'role') \gexec

SELECT format('GRANT CONNECT ON DATABASE %I TO %I', current_database(), :'role') \gexec

-- Every login of the cluster may call a new function or procedure unless that right is taken
-- from PUBLIC: only the roles granted it below call the ledger and the lake procedures.
REVOKE EXECUTE ON ALL FUNCTIONS IN SCHEMA etl, bc FROM PUBLIC;
REVOKE EXECUTE ON ALL PROCEDURES IN SCHEMA etl, bc FROM PUBLIC;

GRANT USAGE ON SCHEMA etl, q, bc TO :"role";

GRANT EXECUTE ON PROCEDURE etl.load_began, etl.load_began_earlier, etl.load_with_error,
  etl.load_ended, etl.find_prior_modified_at, etl.parent_load_ended TO :"role";
GRANT EXECUTE ON ALL PROCEDURES IN SCHEMA bc TO :"role";

-- "UPDATE etl.load SET rows_staged = $1, updated_at = NOW() WHERE load_id = $2"
GRANT SELECT (load_id), UPDATE (rows_staged, updated_at) ON etl.load TO :"role";

-- "INSERT INTO etl.row_error (load_id, source_uid, error_summary, error_detail, row_content)"
GRANT INSERT (load_id, source_uid, error_summary, error_detail, row_content) ON etl.row_error TO :"role";
GRANT USAGE ON SEQUENCE etl.row_error_row_error_id_seq TO :"role";

-- COPY and INSERT into every staging table.
GRANT INSERT ON ALL TABLES IN SCHEMA q TO :"role";
