// The bssi_memsystem_setup table (BC table 70210825): its record Bssi_memsystem_setup and its copier, staged
// in q.bc_bssi_memsystem_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_BSSI_MEMSYSTEM_SETUP(TABLE, F, K)                                 \
  TABLE(Bssi_memsystem_setup, bssi_memsystem_setup, 70210825, "bssi_memsystem_setup") \
  F(Bssi_primary_key, Text)                                                           \
  F(Bssi_entity_dimension, Text)                                                      \
  F(Bssi_entity_label, Text)                                                          \
  F(Bssi_disable_intercompany, Boolean)                                               \
  K(Bssi_stop_postingwo_inter_cmpy_acc, Boolean, "bssi_stop_postingwo_inter_cmpy")    \
  F(Bssi_enable_customer_security, Boolean)                                           \
  F(Bssi_enable_vendor_security, Boolean)                                             \
  F(Bssi_enable_item_security, Boolean)                                               \
  F(Bssi_enable_location_security, Boolean)                                           \
  K(Bssi_enable_bank_account_security, Boolean, "bssi_enable_bank_account_secur")     \
  K(Bssi_discount_entity_from_header_ap, Boolean, "bssi_discount_entity_from_head")   \
  K(Bssi_discount_entity_from_header_ar, Boolean, "bssi_discount_entity_from_hea1")   \
  F(Bssi_entity_from_location, Boolean)                                               \
  K(Bssi_enable_fixed_asset_security, Boolean, "bssi_enable_fixed_asset_securi")      \
  F(Bssi_no_series_security, Boolean)                                                 \
  F(Bssi_decentralize_process, Boolean)                                               \
  F(Bssi_disable_mem, Boolean)                                                        \
  F(Bssi_job_security, Boolean)                                                       \
  F(Bssi_resource_security, Boolean)                                                  \
  F(Bssi_addi_ic_dim_1_code, Text)                                                    \
  F(Bssi_addi_ic_dim_2_code, Text)                                                    \
  F(Bssi_addi_ic_dim_3_code, Text)                                                    \
  F(Bssi_user_mandatory, Boolean)                                                     \
  F(Bssi_inventory_posting, Text)                                                     \
  K(Bssi_enable_service_item_security, Boolean, "bssi_enable_service_item_secur")     \
  F(Bssi_use_line_dim, Boolean)                                                       \
  F(Bssi1099_print_by_payment, Boolean)                                               \
  F(Bssi_tax_option, Boolean)                                                         \
  F(Bssi_tax_with_reporting_entity, Boolean)                                          \
  F(Bssi1099_report_option, Text)                                                     \
  F(Bssi_workflow_approval_process, Boolean)                                          \
  F(Bssi_prompt, Text)                                                                \
  K(Bssi_enable_work_center_security, Boolean, "bssi_enable_work_center_securi")      \
  F(Bssi_centralize_planning, Boolean)                                                \
  F(Bssi_decen_recv, Boolean)                                                         \
  F(Bssi_old_txt_filter, Boolean)                                                     \
  K(Bssi_disable_mass_batch_post_val, Boolean, "bssi_disable_mass_batch_post_v")      \
  F(Bssi_disable_empty_entity_val, Boolean)                                           \
  F(Bssi_skip_cache_check, Boolean)                                                   \
  F(Bssi_disable_credit_apply_fix, Boolean)                                           \
  F(Bssi_enable_icbridge, Boolean)                                                    \
  K(Bssi_disable_item_sec_on_svc_item_ws, Boolean, "bssi_disable_item_sec_on_svc_i")  \
  F(Bssi_udf1_caption, Text)                                                          \
  F(Bssi_udf2_caption, Text)                                                          \
  F(Bssi_udf3_caption, Text)                                                          \
  F(Bssi_udf4_caption, Text)                                                          \
  F(Bssi_udf5_caption, Text)                                                          \
  F(Bssi_udf6_caption, Text)                                                          \
  F(Bssi_udf7_caption, Text)                                                          \
  F(Bssi_udf8_caption, Text)                                                          \
  F(Bssi_udf9_caption, Text)                                                          \
  F(Bssi_udf10_caption, Text)                                                         \
  F(Bssi_udf11_caption, Text)                                                         \
  F(Bssi_udf12_caption, Text)                                                         \
  F(Bssi_udf13_caption, Text)                                                         \
  F(Bssi_enable_check_addi_ic, Boolean)                                               \
  F(Bssi_apreplicator_post_through, Boolean)                                          \
  K(Bssi_enable_pmt_method_security, Boolean, "bssi_enable_pmt_method_securit")       \
  F(Bssi_ictrade_copy_dimensions, Boolean)                                            \
  F(Bssirestrict_gnrl_ldgr_entries, Boolean)                                          \
  F(Bssi_entity_code, Text)                                                           \
  F(Bssi_enable_auto_sync, Boolean)                                                   \
  F(Bssi_do_not_split_vle, Boolean)                                                   \
  F(Bssi_disable_auto_sync, Boolean)                                                  \
  K(Bssi_old_master_security_filtering, Boolean, "bssi_old_master_security_filte")    \
  F(Bssi_do_not_split_cle, Boolean)                                                   \
  F(Bssi_purch_ic_trade_txn_option, Text)                                             \
  K(Bssi_entity_fldson_elctrnc_pymnt, Boolean, "bssi_entity_fldson_elctrnc_pym")      \
  F(Bssiedit_mulpl_jrnl_line_excel, Boolean)                                          \
  K(Bssi_enable_inter_entityon_purch, Boolean, "bssi_enable_inter_entityon_pur")      \
  K(Bssi_enable_inter_entityon_sales, Boolean, "bssi_enable_inter_entityon_sal")      \
  K(Bssi_ictrade_alloc_on_purch_post_opt, Text, "bssi_ictrade_alloc_on_purch_po")     \
  K(Bssi_ictrade_alloc_on_sales_post_opt, Text, "bssi_ictrade_alloc_on_sales_po")     \
  K(Bssi_exl_empty_entity_analy_entry, Boolean, "bssi_exl_empty_entity_analy_en")     \
  K(Bssi_use_paying_entity_for_tol_adj, Boolean, "bssi_use_paying_entity_for_tol")    \
  F(Bssi_resource_owner_mandatory, Boolean)                                           \
  K(Bssi_rstct_blk_dim_cmbnt_valon_field, Boolean, "bssi_rstct_blk_dim_cmbnt_valon")  \
  F(Bssi_memsample_data_dim, Text)                                                    \
  F(Bssi_mememail_use_entity_name, Boolean)                                           \
  F(Bssi_enable_memvalidation, Boolean)                                               \
  F(Bssi_memdisable_faposting_code, Boolean)                                          \
  F(Bssi_memcentralized_apon_fly, Boolean)                                            \
  F(Bssi_memcentralized_aron_fly, Boolean)                                            \
  K(Bssi_disable_gen_jnl_posting_new, Boolean, "bssi_disable_gen_jnl_posting_n")      \
  F(Bssi_disable_assembly, Boolean)                                                   \
  F(Bssi_disable_warehousing, Boolean)                                                \
  F(Bssi_disable_report_by_entity, Boolean)                                           \
  F(Bssi_memcheck_prompt_selection, Text)                                             \
  K(Bssi_memskip_approval_gen_line_fltr, Boolean, "bssi_memskip_approval_gen_line")   \
  F(Bssi_use_default_entity, Boolean)                                                 \
  F(Bssi_skip_user_security_cache, Boolean)                                           \
  F(Bssi_work_date_on_ictrade_docs, Boolean)                                          \
  K(Bssi_do_not_split_bkdeposit_pmt_led, Boolean, "bssi_do_not_split_bkdeposit_pm")   \
  F(Bssi_disable_elimination_check, Boolean)                                          \
  K(Bssi_alloc_percent_decimal_places, Text, "bssi_alloc_percent_decimal_pla")        \
  K(Bssi_disable_document_restriction, Boolean, "bssi_disable_document_restrict")     \
  K(Bssi_disable_deferral_validation, Boolean, "bssi_disable_deferral_validati")      \
  K(Bssi_memmult_entity_proj_billing, Boolean, "bssi_memmult_entity_proj_billi")      \
  F(Bssi_disable_bank_deposit_perf, Boolean)                                          \
  K(Bssi_apreplicator_use_line_dims, Boolean, "bssi_apreplicator_use_line_dim")       \
  F(Bssi_memicsale_with_drop_ship, Boolean)                                           \
  K(Bssi_memdisable_apply_to_oldest, Boolean, "bssi_memdisable_apply_to_oldes")       \
  K(Bssi_disable_statistical_accounts, Boolean, "bssi_disable_statistical_accou")     \
  K(Bssi_memskip_device_license_check, Boolean, "bssi_memskip_device_license_ch")     \
  K(Bssi_memchange_entity_from_job_task, Boolean, "bssi_memchange_entity_from_job")   \
  K(Bssi_memdisabl_entity_name_per_vend, Boolean, "bssi_memdisabl_entity_name_per")   \
  K(Bssi_icsdestination_dim_selection, Boolean, "bssi_icsdestination_dim_select")     \
  K(Bssi_disable_support_src_code_cache, Boolean, "bssi_disable_support_src_code_")   \
  F(Bssi_show_security_groups, Boolean)                                               \
  F(Bssi_prompt_new, Text)                                                            \
  K(Bssi_purch_ic_trade_txn_option_new, Text, "bssi_purch_ic_trade_txn_optio1")       \
  F(Bssi_memignore_resource_owner, Boolean)                                           \
  F(Bssi_enable_glaccount_security, Boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_BSSI_MEMSYSTEM_SETUP)
}  // namespace bc2pg
