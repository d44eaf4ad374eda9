#pragma once

#include "framework/XRandom.h"

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Ads {

// A weighted choice: a bag holding each key once per unit of its weight, drawn from uniformly,
// so a key's chance is its weight over the sum of the positive weights. Every key goes in at a
// random place among those already in (never appended), so the bag's order is random too. Draws
// come from the app's one random source, so a seeded run repeats them.
template <typename T> class PrioritisedRandomGenerator {
public:
    // A whole number from min up to max - 1 (min when the range is empty).
    using Random = std::function<int(int min, int max)>;
    // Keys with their weights, in the order they were added; a weight of 0 or less adds nothing.
    using Priorities = std::vector<std::pair<T, std::int32_t>>;

    explicit PrioritisedRandomGenerator(
        const Priorities& priorityDict,
        Random random = [](int min, int max) { return Framework::XRandom::Range(min, max); })
        : _random(std::move(random)) {
        for (const auto& [key, weight] : priorityDict)
            for (std::int32_t i = 0; i < weight; ++i) {
                const int at = _random(0, static_cast<int>(_list.size()));
                _list.insert(_list.begin() + at, key);
            }
    }

    // Throws std::logic_error when the bag is empty (every weight 0 or less).
    T GetRandom() const {
        if (_list.empty()) throw std::logic_error("a weighted choice with nothing to choose from");
        return _list[static_cast<size_t>(_random(0, static_cast<int>(_list.size())))];
    }
    bool Empty() const { return _list.empty(); }
    const std::vector<T>& Bag() const { return _list; }

private:
    std::vector<T> _list;
    Random _random;
};

} // namespace Ads
