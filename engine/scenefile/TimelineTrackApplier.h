#pragma once

#include "engine/scenefile/SceneDescription.h"

namespace engine {

class Node;

// The value of one timeline track at a frame, and writing it to a node.
// Interpolated properties (position, scale, rotation, opacity, colour) move
// linearly from a tweened key to the next; the others hold each key.
class TimelineTrackApplier {
public:
    // Index of the last key at or before `frame`; -1 before the first key.
    static int keyIndexAt(const TimelineTrackDescription& track, int frame);
    // True while the value changes from frame to frame after key `keyIndex`.
    static bool isTweening(const TimelineTrackDescription& track, int keyIndex);
    static void apply(const TimelineTrackDescription& track, int frame, Node* node);
};

} // namespace engine
