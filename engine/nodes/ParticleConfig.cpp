/*
 * Turns the JSON text of a particle file into a ParticleConfig. The text is parsed first, the
 * config is reset to its defaults, and a small reader then checks one key at a time and overwrites
 * the field only if the value fits. Broken syntax or a root that is not an object fails the whole
 * parse, while a bad value costs just its own setting and a log line.
 */
#include "engine/nodes/ParticleConfig.h"

#include "engine/base/Log.h"

#include <json/reader.h>
#include <json/value.h>

#include <cmath>
#include <cstdio>
#include <memory>

namespace engine {

namespace {

// Seconds, sizes, speeds and distances beyond this magnitude are no
// setting anyone means; they are refused before they reach a float.
constexpr double kMaxMagnitude = 1.0e6;

// Each method takes a key and the field to fill, and leaves the field untouched when the key is
// missing or its value is refused. The defaults therefore have to be in the fields beforehand.
class Reader {
public:
    Reader(const Json::Value& root, const std::string& source) : m_root(root), m_source(source) {}

    void number(const char* key, float& out, double min, double max) const {
        // A const lookup gives a null value for a missing key, so an absent key and an explicit
        // null are both passed over without a log line.
        const Json::Value& v = m_root[key];
        if (v.isNull()) return;
        if (isNumberIn(v, min, max)) {
            out = static_cast<float>(v.asDouble());
        } else {
            bad(key, "a number from " + text(min) + " to " + text(max));
        }
    }
    void integer(const char* key, int& out, int min, int max) const {
        const Json::Value& v = m_root[key];
        if (v.isNull()) return;
        // The range is checked before the cast so that the value fits an int. 3.0 passes as 3,
        // while 3.5 differs from its floor and is refused.
        if (isNumberIn(v, min, max) && v.asDouble() == std::floor(v.asDouble())) {
            out = static_cast<int>(v.asDouble());
        } else {
            bad(key, "a whole number from " + text(min) + " to " + text(max));
        }
    }
    void boolean(const char* key, bool& out) const {
        const Json::Value& v = m_root[key];
        if (v.isNull()) return;
        if (v.isBool()) {
            out = v.asBool();
        } else {
            bad(key, "true or false");
        }
    }
    void vector(const char* key, Vec2& out) const {
        const Json::Value& v = m_root[key];
        if (v.isNull()) return;
        // The size is tested before the elements are read, and both must fit, so a vector is never
        // half applied.
        if (v.isArray() && v.size() == 2 && isNumberIn(v[0], -kMaxMagnitude, kMaxMagnitude) &&
            isNumberIn(v[1], -kMaxMagnitude, kMaxMagnitude)) {
            out = Vec2(static_cast<float>(v[0].asDouble()), static_cast<float>(v[1].asDouble()));
        } else {
            bad(key, "[x, y], each from " + text(-kMaxMagnitude) + " to " + text(kMaxMagnitude));
        }
    }
    void color(const char* key, Color4F& out) const {
        const Json::Value& v = m_root[key];
        if (v.isNull()) return;
        bool ok = v.isArray() && v.size() == 4;
        // Stops at the first bad component, and does not index at all when the value is not an
        // array of four.
        for (Json::ArrayIndex i = 0; ok && i < 4; ++i) ok = isNumberIn(v[i], 0, 1);
        if (ok) {
            out = Color4F(static_cast<float>(v[0].asDouble()), static_cast<float>(v[1].asDouble()),
                          static_cast<float>(v[2].asDouble()), static_cast<float>(v[3].asDouble()));
        } else {
            bad(key, "[r, g, b, a] in 0..1");
        }
    }
    // Names must match exactly, including case, so "Free" is refused.
    void positionType(const char* key, ParticlePositionType& out) const {
        const Json::Value& v = m_root[key];
        if (v.isNull()) return;
        std::string name = v.isString() ? v.asString() : "";
        if (name == "free") {
            out = ParticlePositionType::FREE;
        } else if (name == "relative") {
            out = ParticlePositionType::RELATIVE;
        } else if (name == "grouped") {
            out = ParticlePositionType::GROUPED;
        } else {
            bad(key, "\"free\", \"relative\" or \"grouped\"");
        }
    }

private:
    // Checked as a double, before any conversion that a huge value would
    // overflow.
    static bool isNumberIn(const Json::Value& v, double min, double max) {
        if (!v.isNumeric()) return false;
        double number = v.asDouble();
        // Both bounds are inclusive, and infinities and NaN are refused.
        return std::isfinite(number) && number >= min && number <= max;
    }
    static std::string text(double number) {
        char buffer[32];
        // The %g format keeps messages short: 10000 prints as is, and the limit of a million
        // prints as 1e+06.
        std::snprintf(buffer, sizeof buffer, "%g", number);
        return buffer;
    }
    void bad(const char* key, const std::string& expected) const {
        log("ParticleConfig: %s: \"%s\" should be %s; using the default", m_source.c_str(), key, expected.c_str());
    }

    // References, not copies: the JSON root and the source name must outlive the reader, as they
    // do within parse.
    const Json::Value& m_root;
    const std::string& m_source;
};

} // namespace

// On failure config keeps what it held before, because the reset comes after both checks. Past
// that point the result is true, however many values were refused.
bool ParticleConfig::parse(const std::string& json, const std::string& source, ParticleConfig& config,
                           std::string& error) {
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    if (!reader->parse(json.data(), json.data() + json.size(), &root, &error)) return false;
    // An array or a bare number is valid JSON too, but the lookups by key below need an object.
    if (!root.isObject()) {
        error = "the file is not a JSON object";
        return false;
    }
    config = ParticleConfig();
    Reader r(root, source);
    r.number("duration", config.duration, -1, kMaxMagnitude);
    // Values out of range are refused, not clamped: 20000 particles leaves the default of 50, not
    // 10000.
    r.integer("totalParticles", config.totalParticles, 0, MAX_PARTICLES);
    // The lower bound of -1 lets a file spell out the default that derives the rate; endSize below
    // does the same for keeping the start size.
    r.number("emissionRate", config.emissionRate, -1, kMaxMagnitude);
    r.number("life", config.life, 0, kMaxMagnitude);
    r.number("lifeVariance", config.lifeVariance, 0, kMaxMagnitude);
    r.number("angle", config.angle, -kMaxMagnitude, kMaxMagnitude);
    r.number("angleVariance", config.angleVariance, 0, kMaxMagnitude);
    // Speed and angle may be negative, while the variances start at 0.
    r.number("speed", config.speed, -kMaxMagnitude, kMaxMagnitude);
    r.number("speedVariance", config.speedVariance, 0, kMaxMagnitude);
    r.vector("gravity", config.gravity);
    r.vector("positionVariance", config.positionVariance);
    r.number("startSize", config.startSize, 0, kMaxMagnitude);
    r.number("startSizeVariance", config.startSizeVariance, 0, kMaxMagnitude);
    r.number("endSize", config.endSize, -1, kMaxMagnitude);
    r.number("endSizeVariance", config.endSizeVariance, 0, kMaxMagnitude);
    r.color("startColor", config.startColor);
    r.color("startColorVariance", config.startColorVariance);
    r.color("endColor", config.endColor);
    r.color("endColorVariance", config.endColorVariance);
    r.positionType("positionType", config.positionType);
    r.boolean("autoRemoveOnFinish", config.autoRemoveOnFinish);
    return true;
}

} // namespace engine
