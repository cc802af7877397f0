#pragma once
// A set of layers as a field: the layers a ray or an overlap sees. Scene files name the layers
// (["Floor", "Trap"]) or give the bits as a whole number; reading one needs LayerMaskFields.hpp.

#include <cstdint>

namespace silkline {

struct LayerMask {
    std::int32_t value = 0;  // bit n set: layer n is seen
};

}  // namespace silkline
