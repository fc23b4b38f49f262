// The registry order is fixed here, position by position: it is the order the default copier
// set queues and `restart_at` cuts, and no rule derives it from the table names.
// Each table's file defines its registry_new_<table>_copier (copier/table.hpp); declaring them
// here instead of including 487 table headers keeps this file quick to compile. The one list of
// the tables, registry_tables.inc, gives both the declarations and the registry.
#include "conductor/copiers.hpp"

#include "platform/log.hpp"

namespace bc2pg {

using Entry = std::unique_ptr<Pg_copier_interface>(pg::Pool_ptr db);

#define BC2PG_TABLE(name) Entry registry_new_##name##_copier;
#include "conductor/registry_tables.inc"
#undef BC2PG_TABLE

namespace {

// Element p - 1 builds the table at registry position p.
Entry* const registry[] = {
#define BC2PG_TABLE(name) registry_new_##name##_copier,
#include "conductor/registry_tables.inc"
#undef BC2PG_TABLE
};

}  // namespace

const std::array<std::string_view, 51> Minimal_copier_names = {
    "purch_inv_line",
    "item_ledger_entry",
    "gl_entry",
    "company_information",
    "dimension",
    "dimension_value",
    "dimension_set_entry",
    "purch_inv_line_aggregate",
    "vyt_sales_and_shipping_setup",
    "tax_group",
    "item_category",
    "payment_method",
    "shipment_method",
    "inventory_posting_group",
    "unit_of_measure",
    "location",
    "bank_account",
    "salesperson_purchaser",
    "payment_terms",
    "vyt_delivery",
    "accounting_period",
    "country_region",
    "user",
    "vyt_generator",
    "tax_area",
    "tax_area_line",
    "sales_header",
    "vyt_purch_rcpt_invoice",
    "fixed_asset",
    "sales_line",
    "gl_account",
    "vyt_posted_purch_rcpt_invoice",
    "item",
    "customer",
    "vendor",
    "contact",
    "default_dimension",
    "purchase_header",
    "purchase_line",
    "vyt_posted_delivery",
    "purchase_header_archive",
    "purch_inv_header",
    "sales_invoice_header",
    "sales_shipment_header",
    "vyt_purch_rcpt_invoice_archive",
    "sales_header_archive",
    "vyt_salesand_shipping",
    "sales_invoice_line",
    "sales_line_archive",
    "sales_shipment_line",
    "purchase_line_archive",
};

std::vector<std::unique_ptr<Pg_copier_interface>> available_copiers(const pg::Pool_ptr& db) {
  std::vector<std::unique_ptr<Pg_copier_interface>> copiers;
  copiers.reserve(std::size(registry));
  for (Entry* new_copier : registry) copiers.push_back(new_copier(db));
  log::info("Available copiers", {{"count", copiers.size()}});
  return copiers;
}

}  // namespace bc2pg
