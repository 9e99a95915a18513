// The water table's levels: the item a stored code stands for and its
// depth.
#include "rt/std_common.h"

#include "qor/house.h"

namespace qor {

int water_table_item(int code) { return code >= 1 && code <= 3 ? code : 2; }

rt::real4 water_table_depth(int item) {
    static constexpr rt::real4 kDepth[3] = {5.0f, 8.0f, 12.0f};
    return kDepth[water_table_item(item) - 1];
}

}  // namespace qor
