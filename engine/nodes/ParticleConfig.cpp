#include "engine/nodes/ParticleConfig.h"

#include "engine/base/Log.h"

#include <json/reader.h>
#include <json/value.h>

#include <memory>

namespace engine {

namespace {

class Reader {
public:
    Reader(const Json::Value& root, const std::string& source) : m_root(root), m_source(source) {}

    void number(const char* key, float& out) const {
        const Json::Value& v = m_root[key];
        if (v.isNull()) return;
        if (v.isNumeric()) {
            out = v.asFloat();
        } else {
            bad(key, "a number");
        }
    }
    void integer(const char* key, int& out) const {
        const Json::Value& v = m_root[key];
        if (v.isNull()) return;
        if (v.isNumeric() && v.asDouble() >= 0) {
            out = v.asInt();
        } else {
            bad(key, "a whole number of at least 0");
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
        if (v.isArray() && v.size() == 2 && v[0].isNumeric() && v[1].isNumeric()) {
            out = Vec2(v[0].asFloat(), v[1].asFloat());
        } else {
            bad(key, "[x, y]");
        }
    }
    void color(const char* key, Color4F& out) const {
        const Json::Value& v = m_root[key];
        if (v.isNull()) return;
        bool ok = v.isArray() && v.size() == 4;
        for (Json::ArrayIndex i = 0; ok && i < 4; ++i) ok = v[i].isNumeric();
        if (ok) {
            out = Color4F(v[0].asFloat(), v[1].asFloat(), v[2].asFloat(), v[3].asFloat());
        } else {
            bad(key, "[r, g, b, a] in 0..1");
        }
    }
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
    void bad(const char* key, const char* expected) const {
        log("ParticleConfig: %s: \"%s\" should be %s; using the default", m_source.c_str(), key, expected);
    }

    const Json::Value& m_root;
    const std::string& m_source;
};

} // namespace

bool ParticleConfig::parse(const std::string& json, const std::string& source, ParticleConfig& config,
                           std::string& error) {
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    if (!reader->parse(json.data(), json.data() + json.size(), &root, &error)) return false;
    if (!root.isObject()) {
        error = "the file is not a JSON object";
        return false;
    }
    config = ParticleConfig();
    Reader r(root, source);
    r.number("duration", config.duration);
    r.integer("totalParticles", config.totalParticles);
    r.number("emissionRate", config.emissionRate);
    r.number("life", config.life);
    r.number("lifeVariance", config.lifeVariance);
    r.number("angle", config.angle);
    r.number("angleVariance", config.angleVariance);
    r.number("speed", config.speed);
    r.number("speedVariance", config.speedVariance);
    r.vector("gravity", config.gravity);
    r.vector("positionVariance", config.positionVariance);
    r.number("startSize", config.startSize);
    r.number("startSizeVariance", config.startSizeVariance);
    r.number("endSize", config.endSize);
    r.number("endSizeVariance", config.endSizeVariance);
    r.color("startColor", config.startColor);
    r.color("startColorVariance", config.startColorVariance);
    r.color("endColor", config.endColor);
    r.color("endColorVariance", config.endColorVariance);
    r.positionType("positionType", config.positionType);
    r.boolean("autoRemoveOnFinish", config.autoRemoveOnFinish);
    return true;
}

} // namespace engine
