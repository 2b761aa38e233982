/*
 * Turns a JSON object into a TimelineDescription, reading tracks, then events, then animations,
 * and raising one running last-frame number as entries are accepted. That number becomes the
 * duration when the JSON gives none, so events and animations are held against the duration only
 * after all three lists are read. readTrack and readKeyValue handle one track and one key; an
 * entry that does not fit is left out, a warning is appended to the caller's list, and parsing
 * goes on. A track that is kept has at least one key, and its keys ascend by frame without
 * duplicates.
 */
#include "engine/scenefile/TimelineParser.h"

#include "engine/scenefile/SceneJsonFields.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Upper limit for each frame number read here and for the duration. It lies below 2^24, so frame
// numbers and their differences convert to float exactly when a tween is computed.
constexpr int kMaxFrame = 1000000;

struct PropertyEntry {
    TimelineProperty property;
    const char* name;
};

// Names are matched exactly, including case. The warning in readTrack spells out the same list, so
// a new property needs an entry here, a case in readKeyValue and a word in that message.
const PropertyEntry kProperties[] = {
    {TimelineProperty::Position, "position"}, {TimelineProperty::Scale, "scale"},
    {TimelineProperty::Rotation, "rotation"}, {TimelineProperty::Opacity, "opacity"},
    {TimelineProperty::Visible, "visible"},   {TimelineProperty::Color, "color"},
    {TimelineProperty::SpriteFrame, "spriteFrame"}, {TimelineProperty::ZOrder, "zOrder"},
};

// Reads a key's value for the track's property; false with a warning when it
// does not fit.
bool readKeyValue(SceneJsonFields& f, TimelineProperty property, TimelineKeyFrame& key) {
    const Json::Value& value = f.raw("value");
    const float big = SceneJsonFields::kMaxMagnitude;
    // Stays false for a property without a case below, so its keys are dropped with a warning
    // instead of being stored unset.
    bool ok = false;
    const char* expected = "";
    switch (property) {
    case TimelineProperty::Position:
        ok = SceneJsonFields::toVec2(value, key.vector);
        expected = "[x, y]";
        break;
    case TimelineProperty::Scale:
        // One number sets both axes, so 2 gives (2, 2); a pair is tried only when the value is not
        // an accepted number.
        if (SceneJsonFields::toNumber(value, -big, big, key.vector.x)) {
            key.vector.y = key.vector.x;
            ok = true;
        } else {
            ok = SceneJsonFields::toVec2(value, key.vector);
        }
        expected = "a number or [x, y]";
        break;
    case TimelineProperty::Rotation:
        ok = SceneJsonFields::toNumber(value, -big, big, key.number);
        expected = "a number";
        break;
    case TimelineProperty::Opacity:
        // The range is tested first, then fractions are refused: 255 passes, 127.5 and 256 do not.
        ok = SceneJsonFields::toNumber(value, 0, 255, key.number) && key.number == std::floor(key.number);
        expected = "a whole number 0..255";
        break;
    case TimelineProperty::ZOrder:
        // 2147483520 is the greatest float below 2^31, so the cast to int in
        // TimelineTrackApplier::apply cannot overflow.
        ok = SceneJsonFields::toNumber(value, -2147483520.0f, 2147483520.0f, key.number) &&
             key.number == std::floor(key.number);
        expected = "a whole number";
        break;
    case TimelineProperty::Visible:
        ok = value.isBool();
        // Stored as 1 or 0 in the shared number field; the applier reads anything other than 0 as
        // visible.
        if (ok) key.number = value.asBool() ? 1 : 0;
        expected = "true or false";
        break;
    case TimelineProperty::Color:
        ok = SceneJsonFields::toColor(value, key.color);
        expected = "[r, g, b] or \"#rrggbb\"";
        break;
    case TimelineProperty::SpriteFrame:
        // Only the form of the name is checked; whether such a picture exists is not looked up
        // while parsing.
        ok = value.isString() && !value.asString().empty();
        if (ok) key.spriteFrame = value.asString();
        expected = "a sprite-frame name";
        break;
    }
    if (!ok) f.warn(std::string("'value' must be ") + expected + "; key dropped");
    return ok;
}

// Returns false when the track must be discarded, having added the reason to the warnings. A track
// without a 'node' is still kept, with the node name at its default.
bool readTrack(const Json::Value& value, const std::string& where, std::vector<std::string>& warnings,
               TimelineTrackDescription& track) {
    SceneJsonFields f(value, where, warnings);
    if (std::optional<std::string> node = f.readString("node")) track.node = *node;
    // The property has to be known before the keys are read, because it decides which form of
    // 'value' readKeyValue accepts.
    std::optional<std::string> property = f.readString("property");
    bool known = false;
    for (const PropertyEntry& entry : kProperties) {
        if (property && *property == entry.name) {
            track.property = entry.property;
            known = true;
        }
    }
    if (!known) {
        f.warn("'property' must be one of position, scale, rotation, opacity, visible, color, spriteFrame, "
               "zOrder; track dropped");
        return false;
    }
    const Json::Value& keys = f.raw("keys");
    if (!keys.isArray()) {
        f.warn("'keys' must be a list; track dropped");
        return false;
    }
    for (Json::ArrayIndex i = 0; i < keys.size(); ++i) {
        const std::string keyWhere = where + " key " + std::to_string(i);
        if (!keys[i].isObject()) {
            warnings.push_back(keyWhere + ": not an object; dropped");
            continue;
        }
        SceneJsonFields k(keys[i], keyWhere, warnings);
        TimelineKeyFrame key;
        std::optional<int> frame = k.readInt("frame", 0, kMaxFrame);
        if (!frame) {
            k.warn("needs a 'frame'; dropped");
            continue;
        }
        key.frame = *frame;
        if (std::optional<bool> tween = k.readBool("tween")) key.tween = *tween;
        if (!readKeyValue(k, track.property, key)) continue;
        k.warnUnusedKeys();
        track.keys.push_back(key);
    }
    // The sort must be stable: keys on the same frame stay in file order, which the next loop
    // needs to tell the later one. Frames 10, 0, 10 become 0, 10, 10, and the last of them
    // replaces the one before it.
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](const TimelineKeyFrame& a, const TimelineKeyFrame& b) { return a.frame < b.frame; });
    // Two keys on one frame: the later in the file wins.
    std::vector<TimelineKeyFrame> unique;
    // Afterwards the frames strictly ascend. The binary search in keyIndexAt depends on the order,
    // and the tween in apply divides by the distance between two neighbouring keys, which
    // therefore cannot be zero.
    for (const TimelineKeyFrame& key : track.keys) {
        if (!unique.empty() && unique.back().frame == key.frame) {
            f.warn("two keys on frame " + std::to_string(key.frame) + "; the later one is kept");
            unique.back() = key;
        } else {
            unique.push_back(key);
        }
    }
    track.keys.swap(unique);
    f.warnUnusedKeys();
    // parse() calls keys.back() on each track it accepts, so an empty list must not get through.
    if (track.keys.empty()) {
        f.warn("no usable keys; track dropped");
        return false;
    }
    return true;
}

// A missing or null list counts as empty without a warning; any other value that is not a list is
// warned about. The empty array is static because a reference to it is returned.
const Json::Value& readList(SceneJsonFields& f, const char* key) {
    static const Json::Value kEmpty(Json::arrayValue);
    const Json::Value& list = f.raw(key);
    if (list.isNull()) return kEmpty;
    if (!list.isArray()) {
        f.warn(std::string("'") + key + "' must be a list; ignored");
        return kEmpty;
    }
    return list;
}

} // namespace

TimelineDescription TimelineParser::parse(const Json::Value& timeline, std::vector<std::string>& warnings) {
    TimelineDescription out;
    SceneJsonFields f(timeline, "timeline", warnings);
    if (std::optional<float> rate = f.readNumber("frameRate", 1, 1000)) out.frameRate = *rate;
    // Kept as an optional so that an explicit 0, a timeline of one frame, stays distinct from no
    // duration.
    std::optional<int> duration = f.readInt("duration", 0, kMaxFrame);
    int lastFrame = 0;

    const Json::Value& tracks = readList(f, "tracks");
    for (Json::ArrayIndex i = 0; i < tracks.size(); ++i) {
        std::string where = "timeline track " + std::to_string(i);
        if (!tracks[i].isObject()) {
            warnings.push_back(where + ": not an object; dropped");
            continue;
        }
        if (tracks[i].isMember("node") && tracks[i]["node"].isString())
            where += " ('" + tracks[i]["node"].asString() + "')";
        TimelineTrackDescription track;
        if (!readTrack(tracks[i], where, warnings, track)) continue;
        // The keys are sorted, so the last one has the highest frame. This has to be read before
        // the track is moved away, and dropped tracks never reach it, so they do not lengthen the
        // timeline.
        lastFrame = std::max(lastFrame, track.keys.back().frame);
        out.tracks.push_back(std::move(track));
    }

    const Json::Value& events = readList(f, "events");
    for (Json::ArrayIndex i = 0; i < events.size(); ++i) {
        const std::string where = "timeline event " + std::to_string(i);
        if (!events[i].isObject()) {
            warnings.push_back(where + ": not an object; dropped");
            continue;
        }
        SceneJsonFields e(events[i], where, warnings);
        std::optional<int> frame = e.readInt("frame", 0, kMaxFrame);
        std::optional<std::string> name = e.readName("name");
        // Comes before the check below, so an event about to be dropped still has its unknown keys
        // reported.
        e.warnUnusedKeys();
        if (!frame || !name) {
            e.warn("needs a 'frame' and a 'name'; dropped");
            continue;
        }
        lastFrame = std::max(lastFrame, *frame);
        out.events.push_back({*frame, *name});
    }

    const Json::Value& animations = readList(f, "animations");
    for (Json::ArrayIndex i = 0; i < animations.size(); ++i) {
        const std::string where = "timeline animation " + std::to_string(i);
        if (!animations[i].isObject()) {
            warnings.push_back(where + ": not an object; dropped");
            continue;
        }
        SceneJsonFields a(animations[i], where, warnings);
        std::optional<std::string> name = a.readName("name");
        std::optional<int> start = a.readInt("start", 0, kMaxFrame);
        std::optional<int> end = a.readInt("end", 0, kMaxFrame);
        a.warnUnusedKeys();
        // The tests for missing values come first, which makes the dereferences valid. Equal start
        // and end are accepted as an animation of one frame.
        if (!name || !start || !end || *end < *start) {
            a.warn("needs a 'name' and frames 'start' <= 'end'; dropped");
            continue;
        }
        bool taken = false;
        // Only accepted animations are compared, so a dropped one does not reserve its name. Here
        // the first entry wins, unlike keys on one frame, where the last does.
        for (const TimelineAnimationDescription& other : out.animations) taken = taken || other.name == *name;
        if (taken) {
            a.warn("a second animation named '" + *name + "'; the first one is kept");
            continue;
        }
        lastFrame = std::max(lastFrame, *end);
        out.animations.push_back({*name, *start, *end});
    }
    f.warnUnusedKeys();

    // Without a duration the timeline ends at the last frame it names.
    out.duration = duration ? *duration : lastFrame;
    // Events can lie past the end only when the JSON gives a duration: with 30, an event on frame
    // 30 stays and one on 31 goes. Track keys past the end are kept, so a tween towards such a key
    // still has its target.
    std::vector<FrameEventDescription> reachable;
    for (const FrameEventDescription& event : out.events) {
        if (event.frame > out.duration)
            warnings.push_back("timeline event '" + event.name + "' at frame " + std::to_string(event.frame) +
                               " lies past the last frame " + std::to_string(out.duration) + "; dropped");
        else
            reachable.push_back(event);
    }
    out.events.swap(reachable);
    // Stable, so events on the same frame keep their file order.
    std::stable_sort(out.events.begin(), out.events.end(),
                     [](const FrameEventDescription& a, const FrameEventDescription& b) { return a.frame < b.frame; });
    // Keeps start <= end within the duration. With a duration of 60, 40..90 becomes 40..60, and
    // 70..90 collapses to 60..60.
    for (TimelineAnimationDescription& animation : out.animations) {
        if (animation.endFrame > out.duration) {
            warnings.push_back("timeline animation '" + animation.name + "' ends past the last frame " +
                               std::to_string(out.duration) + "; cut there");
            animation.endFrame = out.duration;
            animation.startFrame = std::min(animation.startFrame, animation.endFrame);
        }
    }
    return out;
}

} // namespace engine
