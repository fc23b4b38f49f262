// The copy_item_parameters table (BC table 728): its record Copy_item_parameters and its copier, staged in
// q.bc_copy_item_parameters. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list passed whole to BC2PG_DECLARE_TABLE below and to BC2PG_DEFINE_TABLE in
// copy_item_parameters.cpp. Every row uses F, and none uses K. Each field from
// General_item_information through Item_references is boolean. Source_item_no, Target_item_no,
// Target_no_series and User_id are text, and Number_of_copies is integer. Picture is boolean here,
// while config_setup lists a Picture of type bytes. Type tags are therefore set row by row and
// cannot be carried over from another table by field name.
#define BC2PG_TABLE_COPY_ITEM_PARAMETERS(TABLE, F, K)                            \
  TABLE(Copy_item_parameters, copy_item_parameters, 728, "copy_item_parameters") \
  F(Source_item_no, text)                                                        \
  F(Target_item_no, text)                                                        \
  F(Target_no_series, text)                                                      \
  F(Number_of_copies, integer)                                                   \
  F(General_item_information, boolean)                                           \
  F(Units_of_measure, boolean)                                                   \
  F(Dimensions, boolean)                                                         \
  F(Picture, boolean)                                                            \
  F(Comments, boolean)                                                           \
  F(Sales_prices, boolean)                                                       \
  F(Sales_line_discounts, boolean)                                               \
  F(Purchase_prices, boolean)                                                    \
  F(Purchase_line_discounts, boolean)                                            \
  F(Troubleshooting, boolean)                                                    \
  F(Resource_skills, boolean)                                                    \
  F(Item_variants, boolean)                                                      \
  F(Translations, boolean)                                                       \
  F(Extended_texts, boolean)                                                     \
  F(Bom_components, boolean)                                                     \
  F(Item_vendors, boolean)                                                       \
  F(Attributes, boolean)                                                         \
  F(Item_references, boolean)                                                    \
  F(User_id, text)

namespace bc2pg {
// Declares the generated pieces inside bc2pg from the list above.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_COPY_ITEM_PARAMETERS)
}  // namespace bc2pg
