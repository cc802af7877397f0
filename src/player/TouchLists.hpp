#pragma once
// Turns "what the feelers touch now" and "what they touched last step" into enter, stay and exit
// calls, so a platform learns once that the hero landed on it, every step that it still stands
// there, and once that it left.

#include <algorithm>
#include <cstddef>
#include <deque>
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

namespace touch_detail {

// The copies a difference works on, one pair for each depth of calls that come back into it, their
// room kept from step to step.
template <class T>
struct Scratch {
    struct Pair {
        std::vector<T> found;
        std::vector<T> left;
    };
    std::deque<Pair> pairs;  // a deque: a deeper call adding a pair leaves the outer ones in place
    std::size_t depth = 0;
};

}  // namespace touch_detail

// A newly found object gets enter then stay; one found again gets stay; one found last step and
// not now gets a last stay and then exit. Afterwards oldList holds what newList holds.
template <class T, class Enter, class Stay, class Exit>
void ApplyTouchDifference(const std::vector<T>& newList, std::vector<T>& oldList, Enter&& enter, Stay&& stay,
                          Exit&& exit) {
    // Nothing touched now or before (most sides, most steps): no calls and nothing to copy.
    if (newList.empty() && oldList.empty()) return;
    // Receivers may touch the hero again while being called; work on copies.
    thread_local touch_detail::Scratch<T> scratch;
    if (scratch.depth == scratch.pairs.size()) scratch.pairs.emplace_back();
    auto& pair = scratch.pairs[scratch.depth];
    struct Leave {
        touch_detail::Scratch<T>& s;
        typename touch_detail::Scratch<T>::Pair& p;
        ~Leave() {
            p.found.clear();
            p.left.clear();
            --s.depth;
        }
    } leave{scratch, pair};
    ++scratch.depth;
    std::vector<T>& found = pair.found;
    std::vector<T>& left = pair.left;
    found.assign(newList.begin(), newList.end());
    left.assign(oldList.begin(), oldList.end());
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
