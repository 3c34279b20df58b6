#pragma once

// Which entities of the preview's list a hand program prints, by the answer of "YAZDIR".

#include <vector>

#include "app/print_hand_over.h"

namespace orvanta {

// list is the preview's entity list in order, selected the selected row's index (-1 = none).
// "Seçim": the selected entity; "Seçim'den itibaren": from the selected row to the end; "Tümü":
// the whole list. A selection outside the list gives nothing for the first two.
std::vector<int> EntitiesInRange(const std::vector<int>& list, int selected, PrintRange range);

}  // namespace orvanta
