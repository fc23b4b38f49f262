-- The reference database side of bc2pg: the schemas the program writes to.
--   etl  the load ledger (etl.load, etl.row_error) and its procedures
--   q    the staging tables q.bc_<table>, filled by COPY and INSERT
--   bc   the lake procedures bc.load_<table>, which take a table load's staged rows
CREATE SCHEMA IF NOT EXISTS etl;
CREATE SCHEMA IF NOT EXISTS q;
CREATE SCHEMA IF NOT EXISTS bc;
