#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/scenefile/SceneDescription.h"

#include <json/value.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {

// Reads typed fields of one JSON object of a scene file. A field of the wrong
// type or out of range adds a warning naming the object and the key and reads
// as absent, so the caller keeps its default. Keys the caller never reads are
// reported by `warnUnusedKeys`, which catches misspelt property names.
class SceneJsonFields {
public:
    SceneJsonFields(const Json::Value& object, std::string where, std::vector<std::string>& warnings);

    bool has(const char* key) const;
    // The raw value (null when absent); marks the key as used.
    const Json::Value& raw(const char* key);

    std::optional<bool> readBool(const char* key);
    std::optional<int> readInt(const char* key, int min, int max);
    std::optional<float> readNumber(const char* key, float min, float max);
    std::optional<std::string> readString(const char* key);
    // A non-empty string.
    std::optional<std::string> readName(const char* key);
    std::optional<Vec2> readVec2(const char* key);
    // A number (both axes) or [x, y].
    std::optional<Vec2> readScale(const char* key);
    std::optional<Size> readSize(const char* key);
    std::optional<Rect> readRect(const char* key);
    // [x, y] where each is a number of points or a string such as "50%".
    std::optional<SceneLengthPair> readLengths(const char* key);
    std::optional<Color3B> readColor(const char* key);

    void warn(const std::string& message);
    void warnUnusedKeys();
    const std::string& where() const { return m_where; }

    // Value converters shared with the timeline reader; false when the value
    // does not fit.
    static bool toNumber(const Json::Value& value, float min, float max, float& out);
    static bool toVec2(const Json::Value& value, Vec2& out);
    static bool toColor(const Json::Value& value, Color3B& out);

    // Coordinates, sizes and scales must lie within this magnitude.
    static constexpr float kMaxMagnitude = 1.0e6f;

private:
    const Json::Value& use(const char* key);

    const Json::Value& m_object;
    std::string m_where;
    std::vector<std::string>& m_warnings;
    std::set<std::string> m_used;
};

} // namespace engine
