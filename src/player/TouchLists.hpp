#pragma once
// Turns "what the feelers touch now" and "what they touched last step" into enter, stay and exit
// calls, so a platform learns once that the hero landed on it, every step that it still stands
// there, and once that it left.

#include <algorithm>
#include <vector>

namespace silkline {

template <class T>
bool ListContains(const std::vector<T>& list, const T& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Appends item unless it is already listed: one object touched by two rays is one touch.
template <class T>
void AppendUnique(std::vector<T>& list, const T& item) {
    if (!ListContains(list, item)) list.push_back(item);
}

// A newly found object gets enter then stay; one found again gets stay; one found last step and
// not now gets a last stay and then exit. Afterwards oldList holds what newList holds.
template <class T, class Enter, class Stay, class Exit>
void ApplyTouchDifference(const std::vector<T>& newList, std::vector<T>& oldList, Enter&& enter, Stay&& stay,
                          Exit&& exit) {
    // Receivers may touch the hero again while being called; work on copies.
    const std::vector<T> found = newList;
    std::vector<T> left = oldList;
    for (const T& o : found) {
        auto it = std::find(left.begin(), left.end(), o);
        if (it != left.end()) {
            left.erase(it);
        } else {
            enter(o);
        }
        stay(o);
    }
    for (const T& o : left) {
        stay(o);
        exit(o);
    }
    oldList = found;
}

}  // namespace silkline
