#pragma once

namespace engine {
class Node;
}

// The offer to follow the maker's social account for a gift. This game does
// not make it: asking to show it shows nothing.
class PromotionFollowUI {
public:
    PromotionFollowUI() = delete;

    // Returns false and adds nothing to `parent`.
    static bool showUI(engine::Node* parent, int zOrder);
};
