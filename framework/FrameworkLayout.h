#pragma once

namespace Framework {

// The framework's part of the start-up scene: the scene manager with its fade overlay and
// loading indicator, and the dialog manager with its dialog root and loading indicator, all kept
// across scene changes. Drawing orders are those of C::SortingOrders.
class FrameworkLayout {
public:
    static void Create();
};

} // namespace Framework
