/*
 * Works out a track's value at a frame from the keys around it and writes it through the node
 * setter for the track's property. Nothing is remembered between calls, so frames can be applied
 * in any order. The keys must ascend by frame, without duplicates.
 */
#include "engine/scenefile/TimelineTrackApplier.h"

#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"
#include "engine/scenefile/SceneImage.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Properties that fall to the default hold their key's value even when the key is marked as
// tweened.
bool isInterpolated(TimelineProperty property) {
    switch (property) {
    case TimelineProperty::Position:
    case TimelineProperty::Scale:
    case TimelineProperty::Rotation:
    case TimelineProperty::Opacity:
    case TimelineProperty::Color:
        return true;
    default:
        return false;
    }
}

float mix(float from, float to, float t) { return from + (to - from) * t; }

// Clamped before the narrowing cast, then rounded to nearest: 10 to 20 at t = 0.25 is 12.5 and
// gives 13.
uint8_t mixChannel(uint8_t from, uint8_t to, float t) {
    return static_cast<uint8_t>(std::lround(std::clamp(mix(from, to, t), 0.0f, 255.0f)));
}

} // namespace

// Finds the first key after the frame and steps back one. With keys on 10 and 20, frame 20 gives
// 1, frame 15 gives 0 and frame 5 gives -1.
int TimelineTrackApplier::keyIndexAt(const TimelineTrackDescription& track, int frame) {
    auto after = std::upper_bound(track.keys.begin(), track.keys.end(), frame,
                                  [](int f, const TimelineKeyFrame& key) { return f < key.frame; });
    return static_cast<int>(after - track.keys.begin()) - 1;
}

bool TimelineTrackApplier::isTweening(const TimelineTrackDescription& track, int keyIndex) {
    return keyIndex >= 0 && keyIndex + 1 < static_cast<int>(track.keys.size()) && isInterpolated(track.property) &&
           track.keys[static_cast<size_t>(keyIndex)].tween;
}

void TimelineTrackApplier::apply(const TimelineTrackDescription& track, int frame, Node* node) {
    if (!node || track.keys.empty()) return;
    int index = keyIndexAt(track, frame);
    // Before the first key the index is -1, and the first key's value is used. isTweening is false
    // for -1, so that value is held.
    const TimelineKeyFrame& from = track.keys[static_cast<size_t>(std::max(index, 0))];
    // Without a tween both ends are the same key and t is 0, so the mixes below return the key's
    // own value.
    const TimelineKeyFrame* to = &from;
    float t = 0;
    if (isTweening(track, index)) {
        to = &track.keys[static_cast<size_t>(index) + 1];
        // Share of the way to the next key: with keys on 10 and 30, frame 15 gives 5 / 20 = 0.25.
        t = static_cast<float>(frame - from.frame) / static_cast<float>(to->frame - from.frame);
    }
    switch (track.property) {
    case TimelineProperty::Position:
        node->setPosition(mix(from.vector.x, to->vector.x, t), mix(from.vector.y, to->vector.y, t));
        break;
    case TimelineProperty::Scale:
        node->setScale(mix(from.vector.x, to->vector.x, t), mix(from.vector.y, to->vector.y, t));
        break;
    case TimelineProperty::Rotation:
        node->setRotation(mix(from.number, to->number, t));
        break;
    case TimelineProperty::Opacity:
        node->setOpacity(static_cast<uint8_t>(std::lround(std::clamp(mix(from.number, to->number, t), 0.0f, 255.0f))));
        break;
    case TimelineProperty::Color:
        node->setColor(Color3B(mixChannel(from.color.r, to->color.r, t), mixChannel(from.color.g, to->color.g, t),
                               mixChannel(from.color.b, to->color.b, t)));
        break;
    case TimelineProperty::Visible:
        node->setVisible(from.number != 0);
        break;
    case TimelineProperty::ZOrder:
        node->setLocalZOrder(static_cast<int>(from.number));
        break;
    case TimelineProperty::SpriteFrame:
        // A missing picture keeps what the sprite shows; the timeline reports it once when bound.
        if (auto* sprite = dynamic_cast<Sprite*>(node); sprite && SceneImage::find(from.spriteFrame) != SceneImageSource::Missing)
            SceneImage::show(sprite, from.spriteFrame);
        break;
    }
}

} // namespace engine
