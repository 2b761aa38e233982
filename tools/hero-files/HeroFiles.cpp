#include "tools/hero-files/HeroFiles.h"

#include "foundation/GameNames.h"

#include <cctype>
#include <set>
#include <sstream>

namespace {

// The fallback pose every one-shot animation returns to, unless it holds
// its last frame for the stage to take over.
const char* const kRestoreStandEvent = "ZarboRestoreStandCallBack";

struct BoneDef {
    const char* name;
    const char* parent; // "" for the skeleton's root bone
    int x;
    int y;
    int width;
    int height;
    int zOrder;
};

// The hero stands on the skeleton's origin, 190 units tall.
const BoneDef kBones[] = {
    {"Body", "", 0, 96, 54, 64, 0},
    {"Head", "Body", 0, 62, 60, 52, 1},
    {"Scarf", "Body", 0, 34, 46, 16, 2},
    {"ArmFront", "Body", -26, 6, 16, 44, 3},
    {"ArmBack", "Body", 26, 6, 16, 44, -1},
    {"LegFront", "Body", -12, -52, 18, 48, 0},
    {"LegBack", "Body", 12, -52, 18, 48, -1},
};

// The hit area and size of the hero: the "PanelBody" of every file.
const int kBodyWidth = 100;
const int kBodyHeight = 190;

enum class Motion { Breathe, Walk, Look, Act, Jump, Fall, Vanish, Appear };

struct AnimationDef {
    const char* id;
    Motion motion;
    // Holds its last frame: the stage decides what follows (a failure, a
    // success, a scene change, a pose of its own).
    bool holdsLastFrame;
    // Events the stages wait for beyond the row's own, on the last frame.
    std::vector<const char*> extraEvents;
    // Events the stages wait for halfway through the move.
    std::vector<const char*> cueEvents{};
};

const std::vector<AnimationDef>& animationDefs()
{
    static const std::vector<AnimationDef> defs = {
        {"ZarboBreathing", Motion::Breathe, false, {}},
        {"ZarboStand_1", Motion::Look, false, {}},
        {"ZarboStand_2", Motion::Look, false, {}},
        {"ZarboStand_3", Motion::Look, false, {}},
        {"ZarboWalk", Motion::Walk, false, {}},
        {"ZarboWalkFade", Motion::Walk, false, {}},
        {"ZarboClimb", Motion::Walk, false, {}},
        {"ZarboKick", Motion::Act, false, {}},
        {"ZarboKnock", Motion::Act, false, {}},
        {"ZarboHide", Motion::Vanish, true, {}},
        {"ZarboFight", Motion::Act, true, {}},
        {"ZarboTouch", Motion::Act, false, {}},
        {"ZarboSurprised", Motion::Jump, true, {}},
        {"ZarboGrimace", Motion::Look, false, {}},
        {"ZarboJump", Motion::Jump, false, {}},
        {"ZarboTouchDown", Motion::Act, false, {}},
        {"ZarboWalkTorch", Motion::Walk, false, {}},
        // Stage 5 sets the plant on fire at the torch's touch.
        {"ZarboTouchTorch", Motion::Act, false, {"BotanyOnFireCallBack"}},
        // The stage returns to its pose at the kick's end.
        {"ZarboFlyKick", Motion::Jump, true, {"ZarboFlyTickEndCallBack"}},
        // The crossbow shot's end.
        {"ZarboShoot", Motion::Act, false, {"BIrdShootOverCallBack"}},
        {"ZarboDeadDown", Motion::Fall, true, {}},
        {"ZarboPush", Motion::Act, false, {}},
        {"ZarboRotation", Motion::Act, false, {}},
        {"ZarboStick", Motion::Act, false, {}},
        {"ZarboHookUp", Motion::Act, false, {}},
        {"ZarboTouchUse", Motion::Act, false, {}},
        {"ZarboBreathingTorch", Motion::Breathe, false, {}},
        // The idea ends the pirates' talk; the stage sets the pose itself.
        {"ZarboIdea", Motion::Look, true, {"ZarboSpeakCallBack"}},
        {"ZarboFadeOut", Motion::Vanish, true, {}},
        {"ZarboCarrot", Motion::Act, false, {}},
        {"ZarboWalkSide", Motion::Walk, true, {}},
        {"ZarboBreathingMask", Motion::Breathe, false, {}},
        {"ZarboClimbRopeUp", Motion::Walk, false, {}},
        {"ZarboClimbRopeDown", Motion::Walk, false, {}},
        // Stage 8 hands the wing over at the height of the jump.
        {"ZarboSpringJump", Motion::Jump, false, {}, {"ZarboSpringJumpCatchCallBack"}},
        {"ZarboTouchBone", Motion::Act, false, {}},
        // Stage 11 electrocutes the hero at his first touch of the wire.
        {"ZarboWiring", Motion::Act, false, {}, {"ZarboWiringFirstHandCallBack"}},
        {"ZarboSwimStand", Motion::Breathe, false, {}},
        {"ZarboSwim", Motion::Walk, false, {}},
        {"ZarboGentleJump", Motion::Jump, false, {}},
        {"ZarboElectricDead", Motion::Fall, true, {}},
        {"ZarboSwimTouch", Motion::Act, false, {}},
        {"ZarboSwimSpear", Motion::Act, false, {}},
        {"ZarboPullCart", Motion::Walk, false, {}},
        {"ZarboPullCartBreathing", Motion::Breathe, false, {}},
        {"ZarboRaiseKingPhoto", Motion::Act, false, {}},
        {"ZarboRollSwich", Motion::Act, false, {}},
        {"ZarboBeshot", Motion::Fall, true, {}},
        {"ZarboShootBat", Motion::Act, false, {}},
        {"ZarboThrowOil", Motion::Act, false, {}},
        {"ZarboSurprisedShort", Motion::Jump, false, {}},
        {"ZarboInhalation", Motion::Breathe, false, {}},
        {"ZarboCrawl", Motion::Walk, false, {}},
        {"ZarboCrawlTouch", Motion::Act, false, {}},
        {"ZarboCrawlBreathe", Motion::Breathe, false, {}},
        {"ZarboDeliveryDisappear", Motion::Vanish, true, {}},
        {"ZarboDeliveryAppear", Motion::Appear, false, {}},
        {"ZarboHappy", Motion::Jump, false, {}},
        {"ZarboUseControl", Motion::Act, false, {}},
        {"ZarboIntoMirror", Motion::Vanish, true, {}},
        {"ZarboHeadHit", Motion::Act, false, {}},
        {"ZarboSpeak", Motion::Look, false, {}},
        {"ZarboPoss", Motion::Look, false, {}},
        {"ZarboSpaceSwim", Motion::Walk, false, {}},
        {"ZarboSpaceBreathing", Motion::Breathe, false, {}},
        {"ZarboSpaceTouch", Motion::Act, false, {}},
    };
    return defs;
}

const AnimationDef* findDef(const std::string& id)
{
    for (const AnimationDef& def : animationDefs())
        if (id == def.id)
            return &def;
    return nullptr;
}

// "SwimBroken" -> "swim_broken", "ArmFront" -> "arm_front".
std::string snakeCase(const std::string& name)
{
    std::string result;
    for (size_t i = 0; i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (std::isupper(c) && i > 0)
            result += '_';
        result += static_cast<char>(std::tolower(c));
    }
    return result;
}

std::string frameName(const BoneDef& bone, const char* costume)
{
    return "zarbo_" + snakeCase(bone.name) + "_" + snakeCase(costume) + ".png";
}

std::string quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

void writeBone(std::ostringstream& out, const BoneDef& bone, const std::string& indent)
{
    out << indent << "{ \"type\": \"Bone\", \"name\": " << quoted(bone.name) << ", \"position\": [" << bone.x << ", "
        << bone.y << "]";
    if (bone.zOrder != 0)
        out << ", \"zOrder\": " << bone.zOrder;
    out << ", \"skin\": " << quoted(DEFAULT_SKIN) << ",\n" << indent << "  \"skins\": [\n";
    for (size_t i = 0; i < HERO_SKINS.size(); ++i) {
        out << indent << "    { \"type\": \"Sprite\", \"name\": " << quoted(HERO_SKINS[i])
            << ", \"image\": " << quoted(frameName(bone, HERO_SKINS[i])) << " }"
            << (i + 1 < HERO_SKINS.size() ? "," : "") << "\n";
    }
    out << indent << "  ]";
    std::vector<const BoneDef*> children;
    for (const BoneDef& child : kBones)
        if (bone.name == std::string(child.parent))
            children.push_back(&child);
    if (!children.empty()) {
        out << ",\n" << indent << "  \"children\": [\n";
        for (size_t i = 0; i < children.size(); ++i) {
            writeBone(out, *children[i], indent + "    ");
            out << (i + 1 < children.size() ? "," : "") << "\n";
        }
        out << indent << "  ]";
    }
    out << " }";
}

std::string skeletonFile()
{
    std::ostringstream out;
    out << "// Generated by tools/hero-files from assets/csv/CommonTimeline.csv; do not edit.\n"
           "// The hero's skeleton: every bone carries every costume as a skin named\n"
           "// after it. Each animation file of the hero instances this file.\n"
           "{\n  \"version\": 1,\n"
           "  \"root\": { \"type\": \"Skeleton\", \"name\": \"ZarboSkeleton\", \"children\": [\n"
        << "    { \"type\": \"Panel\", \"name\": \"PanelBody\", \"size\": [" << kBodyWidth << ", " << kBodyHeight
        << "], \"position\": [" << -kBodyWidth / 2 << ", 0] },\n";
    writeBone(out, kBones[0], "    ");
    out << "\n  ] }\n}\n";
    return out.str();
}

std::string frameList()
{
    std::ostringstream out;
    out << "# Generated by tools/hero-files; do not edit. The hero's skins, one per\n"
           "# bone and costume.\n";
    for (const BoneDef& bone : kBones)
        for (const char* costume : HERO_SKINS)
            out << frameName(bone, costume) << " " << bone.width << "x" << bone.height << "\n";
    return out.str();
}

int lastFrameOf(Motion motion)
{
    switch (motion) {
    case Motion::Breathe:
        return 59;
    case Motion::Walk:
        return 31;
    case Motion::Look:
        return 89;
    case Motion::Act:
        return 39;
    case Motion::Jump:
        return 47;
    case Motion::Fall:
        return 59;
    case Motion::Vanish:
    case Motion::Appear:
        return 35;
    }
    return 39;
}

struct Key {
    int frame;
    std::string value;
};

std::string track(const char* node, const char* property, const std::vector<Key>& keys)
{
    std::ostringstream out;
    out << "      { \"node\": " << quoted(node) << ", \"property\": " << quoted(property) << ", \"keys\": [";
    for (size_t i = 0; i < keys.size(); ++i)
        out << (i ? ", " : " ") << "{ \"frame\": " << keys[i].frame << ", \"value\": " << keys[i].value << " }";
    out << " ] }";
    return out.str();
}

std::vector<std::string> tracksOf(Motion motion, int last)
{
    const int mid = last / 2;
    const std::string rest = "[0, 96]";
    switch (motion) {
    case Motion::Breathe:
        return {track("Body", "scale", {{0, "1"}, {mid, "[1.03, 0.97]"}, {last, "1"}})};
    case Motion::Walk:
        return {track("LegFront", "rotation", {{0, "0"}, {last / 4, "20"}, {3 * last / 4, "-20"}, {last, "0"}}),
                track("LegBack", "rotation", {{0, "0"}, {last / 4, "-20"}, {3 * last / 4, "20"}, {last, "0"}}),
                track("Body", "position", {{0, rest}, {mid, "[0, 99]"}, {last, rest}})};
    case Motion::Look:
        return {track("Head", "rotation", {{0, "0"}, {last / 3, "12"}, {2 * last / 3, "-12"}, {last, "0"}})};
    case Motion::Act:
        return {track("ArmFront", "rotation", {{0, "0"}, {mid, "-70"}, {last, "0"}})};
    case Motion::Jump:
        return {track("Body", "position", {{0, rest}, {mid, "[0, 136]"}, {last, rest}})};
    case Motion::Fall:
        return {track("Body", "rotation", {{0, "0"}, {last, "-90"}}),
                track("Body", "position", {{0, rest}, {last, "[0, 30]"}})};
    case Motion::Vanish:
        return {track("Body", "scale", {{0, "1"}, {last, "0.2"}}),
                track("Body", "visible", {{0, "true"}, {last, "false"}})};
    case Motion::Appear:
        return {track("Body", "scale", {{0, "0.2"}, {last, "1"}})};
    }
    return {};
}

// A cue in the middle of the move ("...SoundCallBack", "...StartCallBack",
// the moment of a hit); an end ("Over", "End", a fight's finish) on the last
// frame.
bool firesAtEnd(const std::string& event)
{
    return event.find("Over") != std::string::npos || event.find("End") != std::string::npos ||
           event == "FightCallBack";
}

} // namespace

bool HeroFiles::readRows(const std::string& csv, std::vector<Row>& rows)
{
    std::istringstream in(csv);
    std::string line;
    std::vector<std::string> header;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.find('"') != std::string::npos) {
            m_errors.push_back("line " + std::to_string(number) + ": quoted fields are not read here");
            return false;
        }
        std::vector<std::string> cells;
        std::istringstream fields(line);
        std::string cell;
        while (std::getline(fields, cell, ','))
            cells.push_back(cell);
        if (!line.empty() && line.back() == ',')
            cells.emplace_back();
        if (header.empty()) {
            header = cells;
            continue;
        }
        if (cells.size() != header.size()) {
            m_errors.push_back("line " + std::to_string(number) + ": not as wide as the header");
            return false;
        }
        Row row;
        for (size_t i = 0; i < header.size(); ++i) {
            if (header[i] == "ID")
                row.id = cells[i];
            else if (header[i] == "File")
                row.file = cells[i];
            else if (header[i] == "Event")
                row.event = cells[i];
            else if (header[i] == "Loop")
                row.loop = cells[i] != "0" && !cells[i].empty();
        }
        rows.push_back(row);
    }
    return true;
}

std::string HeroFiles::animationFile(const Row& row) const
{
    const AnimationDef& def = *findDef(row.id);
    const int last = lastFrameOf(def.motion);
    std::vector<std::pair<int, std::string>> events;
    if (!row.event.empty())
        events.emplace_back(firesAtEnd(row.event) ? last : last / 2, row.event);
    for (const char* cue : def.cueEvents)
        events.emplace_back(last / 2, cue);
    for (const char* extra : def.extraEvents)
        events.emplace_back(last, extra);
    // A loop never ends, and an animation that holds leaves the pose to the stage.
    if (!row.loop && !def.holdsLastFrame)
        events.emplace_back(last, kRestoreStandEvent);

    std::ostringstream out;
    out << "// Generated by tools/hero-files from assets/csv/CommonTimeline.csv; do not edit.\n"
        << "// The hero's animation " << row.id << (row.loop ? " (looped)" : "") << ".\n"
        << "{\n  \"version\": 1,\n"
        << "  \"root\": { \"type\": \"File\", \"name\": \"Zarbo\", \"file\": " << quoted(SKELETON_FILE) << " },\n"
        << "  \"timeline\": {\n    \"frameRate\": 60,\n    \"duration\": " << last << ",\n    \"tracks\": [\n";
    const std::vector<std::string> tracks = tracksOf(def.motion, last);
    for (size_t i = 0; i < tracks.size(); ++i)
        out << tracks[i] << (i + 1 < tracks.size() ? "," : "") << "\n";
    out << "    ],\n    \"events\": [";
    for (size_t i = 0; i < events.size(); ++i)
        out << (i ? ", " : " ") << "{ \"frame\": " << events[i].first << ", \"name\": " << quoted(events[i].second)
            << " }";
    out << (events.empty() ? "]" : " ]") << "\n  }\n}\n";
    return out.str();
}

bool HeroFiles::build(const std::string& commonTimelineCsv)
{
    m_files.clear();
    m_errors.clear();
    std::vector<Row> rows;
    if (!readRows(commonTimelineCsv, rows))
        return false;
    std::set<std::string> ids;
    for (const Row& row : rows) {
        if (!findDef(row.id))
            m_errors.push_back("row " + row.id + ": no motion is known for this animation id");
        if (row.file.empty())
            m_errors.push_back("row " + row.id + ": no file");
        ids.insert(row.id);
    }
    for (const AnimationDef& def : animationDefs())
        if (!ids.count(def.id))
            m_errors.push_back(std::string("animation ") + def.id + " has no row in the table");
    if (!m_errors.empty())
        return false;
    m_files[SKELETON_FILE] = skeletonFile();
    m_files[FRAME_LIST_FILE] = frameList();
    for (const Row& row : rows)
        m_files[row.file + ".csb"] = animationFile(row);
    return true;
}
