// The copy_item_parameters table (BC table 728): its record Copy_item_parameters and its copier, staged in
// q.bc_copy_item_parameters. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_COPY_ITEM_PARAMETERS(TABLE, F, K)                            \
  TABLE(Copy_item_parameters, copy_item_parameters, 728, "copy_item_parameters") \
  F(Source_item_no, Text)                                                        \
  F(Target_item_no, Text)                                                        \
  F(Target_no_series, Text)                                                      \
  F(Number_of_copies, Integer)                                                   \
  F(General_item_information, Boolean)                                           \
  F(Units_of_measure, Boolean)                                                   \
  F(Dimensions, Boolean)                                                         \
  F(Picture, Boolean)                                                            \
  F(Comments, Boolean)                                                           \
  F(Sales_prices, Boolean)                                                       \
  F(Sales_line_discounts, Boolean)                                               \
  F(Purchase_prices, Boolean)                                                    \
  F(Purchase_line_discounts, Boolean)                                            \
  F(Troubleshooting, Boolean)                                                    \
  F(Resource_skills, Boolean)                                                    \
  F(Item_variants, Boolean)                                                      \
  F(Translations, Boolean)                                                       \
  F(Extended_texts, Boolean)                                                     \
  F(Bom_components, Boolean)                                                     \
  F(Item_vendors, Boolean)                                                       \
  F(Attributes, Boolean)                                                         \
  F(Item_references, Boolean)                                                    \
  F(User_id, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_COPY_ITEM_PARAMETERS)
}  // namespace bc2pg
