#pragma once
// How several slowing or speeding sources combine into one multiplier. Each source stores an
// offset from the normal rate (-0.5 half speed, 0.5 one and a half, -1 a full stop); a full stop
// anywhere wins, otherwise the offsets are averaged.

#include <cmath>
#include <utility>
#include <vector>

namespace silkline {

// An offset a source may ask for: from a full stop (-1) up to three times the normal rate (2).
inline bool IsValidRateOffset(float offset) {
    return !std::isnan(offset) && offset >= -1.0f && offset <= 2.0f;
}

template <class Key>
float RateFromModifiers(const std::vector<std::pair<Key, float>>& modifiers) {
    if (modifiers.empty()) return 1.0f;
    float sum = 0.0f;
    for (const auto& entry : modifiers) {
        if (entry.second <= -1.0f) return 0.0f;
        sum += entry.second;
    }
    return 1.0f + sum / static_cast<float>(modifiers.size());
}

// Inserts the source's offset, or replaces the offset of a source already present.
template <class Key>
void StoreModifier(std::vector<std::pair<Key, float>>& modifiers, const Key& source, float offset) {
    for (auto& entry : modifiers) {
        if (entry.first == source) {
            entry.second = offset;
            return;
        }
    }
    modifiers.emplace_back(source, offset);
}

template <class Key>
bool RemoveModifier(std::vector<std::pair<Key, float>>& modifiers, const Key& source) {
    for (auto it = modifiers.begin(); it != modifiers.end(); ++it) {
        if (it->first == source) {
            modifiers.erase(it);
            return true;
        }
    }
    return false;
}

}  // namespace silkline
