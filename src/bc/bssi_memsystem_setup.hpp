// The bssi_memsystem_setup table (BC table 70210825): its record Bssi_memsystem_setup and its copier, staged
// in q.bc_bssi_memsystem_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Every field here is text or boolean, and they expand in listed order. A K entry carries a
// 30-character string where the lowercase field name runs longer, cut at 30:
// Bssi_stop_postingwo_inter_cmpy_acc gives bssi_stop_postingwo_inter_cmpy. A name of exactly 30,
// such as bssirestrict_gnrl_ldgr_entries, stays an F. Where two cuts would coincide, the last
// character becomes 1. Bssi_discount_entity_from_header_ap and _ar both cut to
// bssi_discount_entity_from_head, so _ar takes ...hea1. Bssi_purch_ic_trade_txn_option_new cuts to
// the name of the F field Bssi_purch_ic_trade_txn_option, so it takes ...optio1.
#define BC2PG_TABLE_BSSI_MEMSYSTEM_SETUP(TABLE, F, K)                                 \
  TABLE(Bssi_memsystem_setup, bssi_memsystem_setup, 70210825, "bssi_memsystem_setup") \
  F(Bssi_primary_key, text)                                                           \
  F(Bssi_entity_dimension, text)                                                      \
  F(Bssi_entity_label, text)                                                          \
  F(Bssi_disable_intercompany, boolean)                                               \
  K(Bssi_stop_postingwo_inter_cmpy_acc, boolean, "bssi_stop_postingwo_inter_cmpy")    \
  F(Bssi_enable_customer_security, boolean)                                           \
  F(Bssi_enable_vendor_security, boolean)                                             \
  F(Bssi_enable_item_security, boolean)                                               \
  F(Bssi_enable_location_security, boolean)                                           \
  K(Bssi_enable_bank_account_security, boolean, "bssi_enable_bank_account_secur")     \
  K(Bssi_discount_entity_from_header_ap, boolean, "bssi_discount_entity_from_head")   \
  K(Bssi_discount_entity_from_header_ar, boolean, "bssi_discount_entity_from_hea1")   \
  F(Bssi_entity_from_location, boolean)                                               \
  K(Bssi_enable_fixed_asset_security, boolean, "bssi_enable_fixed_asset_securi")      \
  F(Bssi_no_series_security, boolean)                                                 \
  F(Bssi_decentralize_process, boolean)                                               \
  F(Bssi_disable_mem, boolean)                                                        \
  F(Bssi_job_security, boolean)                                                       \
  F(Bssi_resource_security, boolean)                                                  \
  F(Bssi_addi_ic_dim_1_code, text)                                                    \
  F(Bssi_addi_ic_dim_2_code, text)                                                    \
  F(Bssi_addi_ic_dim_3_code, text)                                                    \
  F(Bssi_user_mandatory, boolean)                                                     \
  F(Bssi_inventory_posting, text)                                                     \
  K(Bssi_enable_service_item_security, boolean, "bssi_enable_service_item_secur")     \
  F(Bssi_use_line_dim, boolean)                                                       \
  F(Bssi1099_print_by_payment, boolean)                                               \
  F(Bssi_tax_option, boolean)                                                         \
  F(Bssi_tax_with_reporting_entity, boolean)                                          \
  F(Bssi1099_report_option, text)                                                     \
  F(Bssi_workflow_approval_process, boolean)                                          \
  F(Bssi_prompt, text)                                                                \
  K(Bssi_enable_work_center_security, boolean, "bssi_enable_work_center_securi")      \
  F(Bssi_centralize_planning, boolean)                                                \
  F(Bssi_decen_recv, boolean)                                                         \
  F(Bssi_old_txt_filter, boolean)                                                     \
  K(Bssi_disable_mass_batch_post_val, boolean, "bssi_disable_mass_batch_post_v")      \
  F(Bssi_disable_empty_entity_val, boolean)                                           \
  F(Bssi_skip_cache_check, boolean)                                                   \
  F(Bssi_disable_credit_apply_fix, boolean)                                           \
  F(Bssi_enable_icbridge, boolean)                                                    \
  K(Bssi_disable_item_sec_on_svc_item_ws, boolean, "bssi_disable_item_sec_on_svc_i")  \
  F(Bssi_udf1_caption, text)                                                          \
  F(Bssi_udf2_caption, text)                                                          \
  F(Bssi_udf3_caption, text)                                                          \
  F(Bssi_udf4_caption, text)                                                          \
  F(Bssi_udf5_caption, text)                                                          \
  F(Bssi_udf6_caption, text)                                                          \
  F(Bssi_udf7_caption, text)                                                          \
  F(Bssi_udf8_caption, text)                                                          \
  F(Bssi_udf9_caption, text)                                                          \
  F(Bssi_udf10_caption, text)                                                         \
  F(Bssi_udf11_caption, text)                                                         \
  F(Bssi_udf12_caption, text)                                                         \
  F(Bssi_udf13_caption, text)                                                         \
  F(Bssi_enable_check_addi_ic, boolean)                                               \
  F(Bssi_apreplicator_post_through, boolean)                                          \
  K(Bssi_enable_pmt_method_security, boolean, "bssi_enable_pmt_method_securit")       \
  F(Bssi_ictrade_copy_dimensions, boolean)                                            \
  F(Bssirestrict_gnrl_ldgr_entries, boolean)                                          \
  F(Bssi_entity_code, text)                                                           \
  F(Bssi_enable_auto_sync, boolean)                                                   \
  F(Bssi_do_not_split_vle, boolean)                                                   \
  F(Bssi_disable_auto_sync, boolean)                                                  \
  K(Bssi_old_master_security_filtering, boolean, "bssi_old_master_security_filte")    \
  F(Bssi_do_not_split_cle, boolean)                                                   \
  F(Bssi_purch_ic_trade_txn_option, text)                                             \
  K(Bssi_entity_fldson_elctrnc_pymnt, boolean, "bssi_entity_fldson_elctrnc_pym")      \
  F(Bssiedit_mulpl_jrnl_line_excel, boolean)                                          \
  K(Bssi_enable_inter_entityon_purch, boolean, "bssi_enable_inter_entityon_pur")      \
  K(Bssi_enable_inter_entityon_sales, boolean, "bssi_enable_inter_entityon_sal")      \
  K(Bssi_ictrade_alloc_on_purch_post_opt, text, "bssi_ictrade_alloc_on_purch_po")     \
  K(Bssi_ictrade_alloc_on_sales_post_opt, text, "bssi_ictrade_alloc_on_sales_po")     \
  K(Bssi_exl_empty_entity_analy_entry, boolean, "bssi_exl_empty_entity_analy_en")     \
  K(Bssi_use_paying_entity_for_tol_adj, boolean, "bssi_use_paying_entity_for_tol")    \
  F(Bssi_resource_owner_mandatory, boolean)                                           \
  K(Bssi_rstct_blk_dim_cmbnt_valon_field, boolean, "bssi_rstct_blk_dim_cmbnt_valon")  \
  F(Bssi_memsample_data_dim, text)                                                    \
  F(Bssi_mememail_use_entity_name, boolean)                                           \
  F(Bssi_enable_memvalidation, boolean)                                               \
  F(Bssi_memdisable_faposting_code, boolean)                                          \
  F(Bssi_memcentralized_apon_fly, boolean)                                            \
  F(Bssi_memcentralized_aron_fly, boolean)                                            \
  K(Bssi_disable_gen_jnl_posting_new, boolean, "bssi_disable_gen_jnl_posting_n")      \
  F(Bssi_disable_assembly, boolean)                                                   \
  F(Bssi_disable_warehousing, boolean)                                                \
  F(Bssi_disable_report_by_entity, boolean)                                           \
  F(Bssi_memcheck_prompt_selection, text)                                             \
  K(Bssi_memskip_approval_gen_line_fltr, boolean, "bssi_memskip_approval_gen_line")   \
  F(Bssi_use_default_entity, boolean)                                                 \
  F(Bssi_skip_user_security_cache, boolean)                                           \
  F(Bssi_work_date_on_ictrade_docs, boolean)                                          \
  K(Bssi_do_not_split_bkdeposit_pmt_led, boolean, "bssi_do_not_split_bkdeposit_pm")   \
  F(Bssi_disable_elimination_check, boolean)                                          \
  K(Bssi_alloc_percent_decimal_places, text, "bssi_alloc_percent_decimal_pla")        \
  K(Bssi_disable_document_restriction, boolean, "bssi_disable_document_restrict")     \
  K(Bssi_disable_deferral_validation, boolean, "bssi_disable_deferral_validati")      \
  K(Bssi_memmult_entity_proj_billing, boolean, "bssi_memmult_entity_proj_billi")      \
  F(Bssi_disable_bank_deposit_perf, boolean)                                          \
  K(Bssi_apreplicator_use_line_dims, boolean, "bssi_apreplicator_use_line_dim")       \
  F(Bssi_memicsale_with_drop_ship, boolean)                                           \
  K(Bssi_memdisable_apply_to_oldest, boolean, "bssi_memdisable_apply_to_oldes")       \
  K(Bssi_disable_statistical_accounts, boolean, "bssi_disable_statistical_accou")     \
  K(Bssi_memskip_device_license_check, boolean, "bssi_memskip_device_license_ch")     \
  K(Bssi_memchange_entity_from_job_task, boolean, "bssi_memchange_entity_from_job")   \
  K(Bssi_memdisabl_entity_name_per_vend, boolean, "bssi_memdisabl_entity_name_per")   \
  K(Bssi_icsdestination_dim_selection, boolean, "bssi_icsdestination_dim_select")     \
  K(Bssi_disable_support_src_code_cache, boolean, "bssi_disable_support_src_code_")   \
  F(Bssi_show_security_groups, boolean)                                               \
  F(Bssi_prompt_new, text)                                                            \
  K(Bssi_purch_ic_trade_txn_option_new, text, "bssi_purch_ic_trade_txn_optio1")       \
  F(Bssi_memignore_resource_owner, boolean)                                           \
  F(Bssi_enable_glaccount_security, boolean)

namespace bc2pg {
// Declares the record and copier in bc2pg from the list above. bssi_memsystem_setup.cpp hands the
// same list macro to BC2PG_DEFINE_TABLE, so both expansions read one set of entries, and a field
// added to the list reaches both at once. The list keeps each K string distinct from every other
// short name in it, which is why the _ap/_ar and _option/_option_new pairs differ only in a final
// 1. A new long name should be cut and checked against its neighbours the same way. The list macro
// must be defined above this call, because the preprocessor expands it here.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_BSSI_MEMSYSTEM_SETUP)
}  // namespace bc2pg
