/*
 * Lays out print types 2, 4 and 6 by drawing nothing.
 */
#include "output/print_layouts.h"

namespace orvanta {

void LayOutListSheet(PageCanvas&, const PrintRequest&, const LayoutUnits&) {}

}  // namespace orvanta
