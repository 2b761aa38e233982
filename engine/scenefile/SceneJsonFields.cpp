/*
 * Converts the values of one JSON object into checked C++ types. Each read method fetches its
 * value through `use`, which records the key, and returns nothing for an absent value; a value
 * that fails its checks adds a warning that starts with the object's label. warnUnusedKeys
 * compares the recorded keys with those in the object, so it belongs after the last read. The
 * object and the warnings list are held by reference and must outlive the reader.
 */
#include "engine/scenefile/SceneJsonFields.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace engine {

namespace {
// `use` returns a reference, so an absent key needs a null value that outlives the call.
const Json::Value kNull;

// A number is a length in points, a percent string a fraction: 50 gives {50, false} and "50%"
// gives {0.5, true}. `out` is written only on success.
bool toLength(const Json::Value& value, SceneLength& out) {
    if (value.isNumeric()) {
        double v = value.asDouble();
        if (!std::isfinite(v) || std::fabs(v) > SceneJsonFields::kMaxMagnitude) return false;
        out = {static_cast<float>(v), false};
        return true;
    }
    if (!value.isString()) return false;
    const std::string text = value.asString();
    // Something must stand before the percent sign, so a lone "%" is refused.
    if (text.size() < 2 || text.back() != '%') return false;
    const std::string number = text.substr(0, text.size() - 1);
    char* end = nullptr;
    double v = std::strtod(number.c_str(), &end);
    // strtod stops at the first character it cannot use: `end` still at the start means no number
    // was found, and a character left over, as in "5x%", means trailing text. It also accepts
    // "inf" and "nan", which isfinite turns away. The limit applies before the division, so a
    // fraction can reach 10000.
    if (end == number.c_str() || *end != '\0' || !std::isfinite(v) || std::fabs(v) > 1.0e6) return false;
    out = {static_cast<float>(v / 100.0), true};
    return true;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
} // namespace

SceneJsonFields::SceneJsonFields(const Json::Value& object, std::string where, std::vector<std::string>& warnings)
    : m_object(object), m_where(std::move(where)), m_warnings(warnings) {}

bool SceneJsonFields::has(const char* key) const { return m_object.isObject() && m_object.isMember(key); }

// The object check comes first because jsoncpp's find does not accept an array or a plain value. A
// key whose value is null is marked as used but reads as absent, so it causes no warning of either
// kind.
const Json::Value& SceneJsonFields::use(const char* key) {
    if (!m_object.isObject()) return kNull;
    const Json::Value* value = m_object.find(key, key + std::strlen(key));
    if (!value) return kNull;
    m_used.insert(key);
    return *value;
}

const Json::Value& SceneJsonFields::raw(const char* key) { return use(key); }

void SceneJsonFields::warn(const std::string& message) { m_warnings.push_back(m_where + ": " + message); }

void SceneJsonFields::warnUnusedKeys() {
    if (!m_object.isObject()) return;
    for (const std::string& key : m_object.getMemberNames())
        if (!m_used.count(key)) warn("unknown property '" + key + "' ignored");
}

bool SceneJsonFields::toNumber(const Json::Value& value, float min, float max, float& out) {
    if (!value.isNumeric()) return false;
    double v = value.asDouble();
    if (!std::isfinite(v) || v < min || v > max) return false;
    out = static_cast<float>(v);
    return true;
}

// `out.x` may already be overwritten when the second entry fails, so `out` counts only if the
// result is true.
bool SceneJsonFields::toVec2(const Json::Value& value, Vec2& out) {
    if (!value.isArray() || value.size() != 2) return false;
    return toNumber(value[0], -kMaxMagnitude, kMaxMagnitude, out.x) &&
           toNumber(value[1], -kMaxMagnitude, kMaxMagnitude, out.y);
}

bool SceneJsonFields::toColor(const Json::Value& value, Color3B& out) {
    if (value.isString()) {
        const std::string text = value.asString();
        if (text.size() != 7 || text[0] != '#') return false;
        int channels[3];
        for (int i = 0; i < 3; ++i) {
            // The digits of channel i sit at 1 + 2i and 2 + 2i. In "#ff8000" channel 1 takes '8'
            // and '0' from positions 3 and 4, which gives 8 * 16 + 0 = 128.
            int high = hexDigit(text[1 + 2 * i]);
            int low = hexDigit(text[2 + 2 * i]);
            if (high < 0 || low < 0) return false;
            channels[i] = high * 16 + low;
        }
        out = Color3B(static_cast<uint8_t>(channels[0]), static_cast<uint8_t>(channels[1]),
                      static_cast<uint8_t>(channels[2]));
        return true;
    }
    if (!value.isArray() || value.size() != 3) return false;
    float channels[3];
    for (Json::ArrayIndex i = 0; i < 3; ++i) {
        // A fraction such as 127.5 is refused, not cut to 127 by the cast below, and the range
        // keeps that cast within a byte.
        if (!toNumber(value[i], 0, 255, channels[i]) || channels[i] != std::floor(channels[i])) return false;
    }
    out = Color3B(static_cast<uint8_t>(channels[0]), static_cast<uint8_t>(channels[1]),
                  static_cast<uint8_t>(channels[2]));
    return true;
}

std::optional<bool> SceneJsonFields::readBool(const char* key) {
    const Json::Value& value = use(key);
    if (value.isNull()) return std::nullopt;
    if (!value.isBool()) {
        warn(std::string("'") + key + "' must be true or false");
        return std::nullopt;
    }
    return value.asBool();
}

std::optional<int> SceneJsonFields::readInt(const char* key, int min, int max) {
    const Json::Value& value = use(key);
    if (value.isNull()) return std::nullopt;
    // Checked in double: a float rounds 2147483647 up to 2^31, past what an int holds.
    double number = value.isNumeric() ? value.asDouble() : 0.5;
    // The 0.5 only stands in for a value that is no number, because jsoncpp's asDouble throws on a
    // string or a list. A whole number written as 5.0 passes and 5.5 does not, so the cast below
    // is exact.
    if (!value.isNumeric() || !std::isfinite(number) || number < min || number > max || number != std::floor(number)) {
        warn(std::string("'") + key + "' must be a whole number from " + std::to_string(min) + " to " +
             std::to_string(max));
        return std::nullopt;
    }
    return static_cast<int>(number);
}

std::optional<float> SceneJsonFields::readNumber(const char* key, float min, float max) {
    const Json::Value& value = use(key);
    if (value.isNull()) return std::nullopt;
    float number = 0;
    if (!toNumber(value, min, max, number)) {
        warn(std::string("'") + key + "' must be a number from " + std::to_string(min) + " to " +
             std::to_string(max));
        return std::nullopt;
    }
    return number;
}

std::optional<std::string> SceneJsonFields::readString(const char* key) {
    const Json::Value& value = use(key);
    if (value.isNull()) return std::nullopt;
    if (!value.isString()) {
        warn(std::string("'") + key + "' must be a string");
        return std::nullopt;
    }
    return value.asString();
}

// readString has already warned about a wrong type, so only the empty string needs a warning here.
std::optional<std::string> SceneJsonFields::readName(const char* key) {
    std::optional<std::string> text = readString(key);
    if (text && text->empty()) {
        warn(std::string("'") + key + "' must not be empty");
        return std::nullopt;
    }
    return text;
}

std::optional<Vec2> SceneJsonFields::readVec2(const char* key) {
    const Json::Value& value = use(key);
    if (value.isNull()) return std::nullopt;
    Vec2 out;
    if (!toVec2(value, out)) {
        warn(std::string("'") + key + "' must be [x, y]");
        return std::nullopt;
    }
    return out;
}

std::optional<Vec2> SceneJsonFields::readScale(const char* key) {
    const Json::Value& value = use(key);
    if (value.isNull()) return std::nullopt;
    Vec2 out;
    float both = 0;
    // A lone number is tried first and its failure is silent, because the value may still be a
    // pair. The number 2 gives (2, 2); negative scales are accepted.
    if (toNumber(value, -kMaxMagnitude, kMaxMagnitude, both)) return Vec2(both, both);
    if (!toVec2(value, out)) {
        warn(std::string("'") + key + "' must be a number or [x, y]");
        return std::nullopt;
    }
    return out;
}

std::optional<Size> SceneJsonFields::readSize(const char* key) {
    const Json::Value& value = use(key);
    if (value.isNull()) return std::nullopt;
    Vec2 out;
    // toVec2 must come first, as the signs mean something only after it has filled both axes.
    if (!toVec2(value, out) || out.x < 0 || out.y < 0) {
        warn(std::string("'") + key + "' must be [width, height], not negative");
        return std::nullopt;
    }
    return Size(out.x, out.y);
}

std::optional<Rect> SceneJsonFields::readRect(const char* key) {
    const Json::Value& value = use(key);
    if (value.isNull()) return std::nullopt;
    float parts[4];
    bool ok = value.isArray() && value.size() == 4;
    // `ok` in the loop condition keeps anything but a list of four from being indexed and stops at
    // the first bad entry, so `parts` is complete when the Rect is made.
    for (Json::ArrayIndex i = 0; ok && i < 4; ++i) ok = toNumber(value[i], 0, kMaxMagnitude, parts[i]);
    if (!ok) {
        warn(std::string("'") + key + "' must be [x, y, width, height], not negative");
        return std::nullopt;
    }
    return Rect(parts[0], parts[1], parts[2], parts[3]);
}

std::optional<SceneLengthPair> SceneJsonFields::readLengths(const char* key) {
    const Json::Value& value = use(key);
    if (value.isNull()) return std::nullopt;
    SceneLengthPair out;
    // The axes are independent, so ["50%", 20] mixes a fraction with points. Negative values pass;
    // a caller that cannot use them has to check.
    if (!value.isArray() || value.size() != 2 || !toLength(value[0], out.x) || !toLength(value[1], out.y)) {
        warn(std::string("'") + key + "' must be [x, y] of numbers or percent strings such as \"50%\"");
        return std::nullopt;
    }
    return out;
}

std::optional<Color3B> SceneJsonFields::readColor(const char* key) {
    const Json::Value& value = use(key);
    if (value.isNull()) return std::nullopt;
    Color3B out;
    if (!toColor(value, out)) {
        warn(std::string("'") + key + "' must be [r, g, b] of 0..255 or \"#rrggbb\"");
        return std::nullopt;
    }
    return out;
}

} // namespace engine
