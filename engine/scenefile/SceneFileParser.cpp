/*
 * Turns JSON text into a scene description in two stages: the JSON reader builds a document tree,
 * then NodeParser walks it recursively from 'root' and fills in one description per node object. A
 * syntax error, a document that is no object or a missing root ends the parse with an error and no
 * scene; problems found after that become lines in the scene's warnings, a list the readers share
 * by reference. Each object is read through its own SceneJsonFields, which records the keys asked
 * for, so the check for unused keys has to follow the other reads of that object.
 */
#include "engine/scenefile/SceneFileParser.h"

#include "engine/scenefile/SceneJsonFields.h"
#include "engine/scenefile/TimelineParser.h"

#include <json/reader.h>

#include <initializer_list>
#include <memory>
#include <sstream>

namespace engine {

namespace {

// Pairs a type with one spelling of it. The table is searched from the top in both directions, so
// for a type with two rows the earlier one names it: "Panel" reads as Layout, but Layout is
// written as "Layout".
struct TypeEntry {
    SceneNodeType type;
    const char* name;
};

// "Panel" is the second name of a layout.
const TypeEntry kTypes[] = {
    {SceneNodeType::Node, "Node"},
    {SceneNodeType::Sprite, "Sprite"},
    {SceneNodeType::Layer, "Layer"},
    {SceneNodeType::LayerColor, "LayerColor"},
    {SceneNodeType::Layout, "Layout"},
    {SceneNodeType::Layout, "Panel"},
    {SceneNodeType::Button, "Button"},
    {SceneNodeType::Text, "Text"},
    {SceneNodeType::ImageView, "ImageView"},
    {SceneNodeType::ScrollView, "ScrollView"},
    {SceneNodeType::PageView, "PageView"},
    {SceneNodeType::LoadingBar, "LoadingBar"},
    {SceneNodeType::ParticleSystem, "ParticleSystem"},
    {SceneNodeType::Label, "Label"},
    {SceneNodeType::Skeleton, "Skeleton"},
    {SceneNodeType::Bone, "Bone"},
    {SceneNodeType::File, "File"},
};

// The JSON reader refuses deeper nesting; it keeps the recursive parts of the
// loader far from the end of the stack on any input.
constexpr int kJsonDepthLimit = 256;

// Decides whether 'touchEnabled' is read at all. On other known types the key stays unread and is
// reported as an unknown property.
bool isWidget(SceneNodeType type) {
    switch (type) {
    case SceneNodeType::Layout:
    case SceneNodeType::Button:
    case SceneNodeType::Text:
    case SceneNodeType::ImageView:
    case SceneNodeType::ScrollView:
    case SceneNodeType::PageView:
    case SceneNodeType::LoadingBar:
        return true;
    default:
        return false;
    }
}

// Accepts the string only when it equals one of the choices exactly, case included. An absent
// value or one of the wrong type is already settled by readString and passes through without a
// second warning.
std::optional<std::string> readChoice(SceneJsonFields& fields, const char* key,
                                      std::initializer_list<const char*> choices) {
    std::optional<std::string> value = fields.readString(key);
    if (!value) return value;
    std::string list;
    for (const char* choice : choices) {
        if (*value == choice) return value;
        // The list is built during the search, so it is complete just when no choice has matched
        // and the warning needs it.
        list += list.empty() ? "" : ", ";
        list += choice;
    }
    fields.warn("'" + std::string(key) + "' must be one of " + list + ", not '" + *value + "'");
    return std::nullopt;
}

// Recursion runs from parse through readChildren back to parse. One level of nodes costs two
// levels of JSON nesting, the list and the object, so the reader's limit of 256 holds the node
// depth to about 128. The warnings list is held by reference and must outlive the parser.
class NodeParser {
public:
    explicit NodeParser(std::vector<std::string>& warnings) : m_warnings(warnings) {}

    SceneNodeDescription parse(const Json::Value& value, const std::string& path) {
        SceneNodeDescription node;
        SceneJsonFields fields(value, "node '" + path + "'", m_warnings);
        if (std::optional<std::string> name = fields.readString("name")) node.name = *name;
        // The type must be settled before the calls below, because it decides which common fields
        // are read, which type fields exist and whether unused keys are reported. A node without a
        // 'type' keeps the type its description starts with, and no warning is given.
        if (std::optional<std::string> type = fields.readString("type")) {
            node.typeName = *type;
            node.type = SceneFileParser::typeFromName(*type);
            if (node.type == SceneNodeType::Unknown)
                fields.warn("unknown type '" + *type + "'; built as a plain node");
        }
        readCommon(fields, node);
        readTypeFields(fields, node, path);
        readChildren(fields, "children", path, node.children);
        // An unknown type's own properties are not worth a line each.
        if (node.type != SceneNodeType::Unknown) fields.warnUnusedKeys();
        return node;
    }

private:
    // A field that is absent or faulty leaves its optional empty, which tells the builder to keep
    // what the node was created with. 'size' on a text is not read, so warnUnusedKeys later
    // reports it.
    void readCommon(SceneJsonFields& f, SceneNodeDescription& node) {
        // The bounds are symmetric, so -2147483648 is refused although an int could hold it.
        node.tag = f.readInt("tag", -2147483647, 2147483647);
        node.position = f.readLengths("position");
        node.anchor = f.readVec2("anchor");
        // Texts take their size from the text, or from their "textArea".
        if (node.type != SceneNodeType::Text && node.type != SceneNodeType::Label) node.size = f.readLengths("size");
        // The sign is checked here and not in readLengths, because a position may be negative. One
        // bad axis drops the whole size: [100, -5] leaves the node without any. Percent strings
        // are covered too, as "-50%" is held as -0.5.
        if (node.size && (node.size->x.value < 0 || node.size->y.value < 0)) {
            f.warn("'size' must not be negative");
            node.size.reset();
        }
        node.scale = f.readScale("scale");
        node.rotation = f.readNumber("rotation", -SceneJsonFields::kMaxMagnitude, SceneJsonFields::kMaxMagnitude);
        node.zOrder = f.readInt("zOrder", -2147483647, 2147483647);
        node.visible = f.readBool("visible");
        node.opacity = f.readInt("opacity", 0, 255);
        node.color = f.readColor("color");
        node.cascadeOpacity = f.readBool("cascadeOpacity");
        node.cascadeColor = f.readBool("cascadeColor");
        if (isWidget(node.type)) node.touchEnabled = f.readBool("touchEnabled");
    }

    void readImageFields(SceneJsonFields& f, SceneWidgetProperties& w) {
        w.scale9 = f.readBool("scale9");
        w.capInsets = f.readRect("capInsets");
    }

    // Unlike readImageFields this takes no 'capInsets', so that key on a layout is reported as
    // unused.
    void readPanelFields(SceneJsonFields& f, SceneWidgetProperties& w) {
        w.backgroundColor = f.readColor("backgroundColor");
        w.backgroundOpacity = f.readInt("backgroundOpacity", 0, 255);
        w.backgroundImage = f.readName("backgroundImage");
        w.clipping = f.readBool("clipping");
        w.scale9 = f.readBool("scale9");
    }

    void readTextFields(SceneJsonFields& f, SceneWidgetProperties& w) {
        w.text = f.readString("text");
        w.fontName = f.readString("fontName");
        w.fontSize = f.readNumber("fontSize", 0, 1000);
        w.textArea = f.readSize("textArea");
        w.hAlign = readChoice(f, "hAlign", {"left", "center", "right"});
        w.vAlign = readChoice(f, "vAlign", {"top", "center", "bottom"});
    }

    // Reads just the keys that belong to the node's type, so a key meant for another type ends up
    // in the unused-key warnings. Members of the widget struct are shared between types and can
    // come from different keys: `image` holds 'normal' for a button and 'image' for a sprite.
    void readTypeFields(SceneJsonFields& f, SceneNodeDescription& node, const std::string& path) {
        SceneWidgetProperties& w = node.widget;
        switch (node.type) {
        case SceneNodeType::Sprite:
            w.image = f.readName("image");
            w.flipX = f.readBool("flipX");
            w.flipY = f.readBool("flipY");
            break;
        case SceneNodeType::ImageView:
            w.image = f.readName("image");
            readImageFields(f, w);
            break;
        case SceneNodeType::Layout:
        case SceneNodeType::PageView:
            readPanelFields(f, w);
            break;
        case SceneNodeType::ScrollView:
            readPanelFields(f, w);
            w.innerSize = f.readSize("innerSize");
            w.direction = readChoice(f, "direction", {"none", "vertical", "horizontal", "both"});
            w.scrollBar = f.readBool("scrollBar");
            break;
        case SceneNodeType::Button:
            w.image = f.readName("normal");
            w.pressedImage = f.readName("pressed");
            w.disabledImage = f.readName("disabled");
            readImageFields(f, w);
            w.title = f.readString("title");
            w.titleSize = f.readNumber("titleSize", 0, 1000);
            w.titleColor = f.readColor("titleColor");
            w.titleFont = f.readString("titleFont");
            w.enabled = f.readBool("enabled");
            break;
        case SceneNodeType::Text:
        case SceneNodeType::Label:
            readTextFields(f, w);
            break;
        case SceneNodeType::LoadingBar:
            w.image = f.readName("image");
            w.percent = f.readNumber("percent", 0, 100);
            // A scroll view stores other words in the same member, so code that uses `direction`
            // must look at the node's type first.
            w.direction = readChoice(f, "direction", {"left", "right"});
            break;
        case SceneNodeType::ParticleSystem:
            w.file = f.readName("file");
            w.positionType = readChoice(f, "positionType", {"free", "relative", "grouped"});
            // An empty or wrongly typed 'file' also arrives here as absent, so it gives two
            // warnings: one about the value from the field reader, then this one.
            if (!w.file) f.warn("a particle system needs a 'file'; built as a plain node");
            break;
        case SceneNodeType::File:
            w.file = f.readName("file");
            if (!w.file) f.warn("a nested file node needs a 'file'; built as a plain node");
            break;
        case SceneNodeType::Bone:
            // The skins are read first because the name in 'skin' is checked against them. They
            // are full nodes, parsed just like children but kept in their own list. A name that
            // matches none stays in `w.skin` after the warning, and the fallback is left to the
            // builder.
            readChildren(f, "skins", path, node.skins);
            w.skin = f.readName("skin");
            if (w.skin) {
                bool found = false;
                for (const SceneNodeDescription& skin : node.skins) found = found || skin.name == *w.skin;
                if (!found) f.warn("no skin named '" + *w.skin + "'; the first skin is shown");
            }
            break;
        default:
            break;
        }
    }

    // Appends the nodes in file order. Skipped entries leave no gap in `out`, but labels count
    // positions in the file: in [node, 5, node] the second unnamed node is stored at index 1 and
    // called "#2" in warnings.
    void readChildren(SceneJsonFields& f, const char* key, const std::string& path,
                      std::vector<SceneNodeDescription>& out) {
        // Fetching the value marks the key as used even if its type is wrong, so a bad list gives
        // one warning and not an unknown-property warning as well.
        const Json::Value& list = f.raw(key);
        if (list.isNull()) return;
        if (!list.isArray()) {
            f.warn("'" + std::string(key) + "' must be a list of nodes");
            return;
        }
        for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
            const Json::Value& child = list[i];
            if (!child.isObject()) {
                f.warn("entry " + std::to_string(i) + " of '" + key + "' is not a node; skipped");
                continue;
            }
            // The position stands in for a name that is absent, empty or no string. A name of the
            // wrong type is reported by parse, when it reads the field itself.
            std::string label = "#" + std::to_string(i);
            if (child.isMember("name") && child["name"].isString() && !child["name"].asString().empty())
                label = child["name"].asString();
            out.push_back(parse(child, path + "/" + label));
        }
    }

    std::vector<std::string>& m_warnings;
};

// The reader's first message on one line: "Line 3, Column 5: Missing ',' ...".
std::string firstReaderMessage(const std::string& errors) {
    // The reader begins each message with an asterisk at the start of a line, so the next "\n*"
    // marks the second message. With a single message find returns npos and substr keeps the whole
    // text.
    std::string first = errors.substr(0, errors.find("\n*", 1));
    std::string line;
    std::istringstream lines(first);
    std::string part;
    while (std::getline(lines, part)) {
        size_t begin = part.find_first_not_of("* ");
        // A line of only spaces and asterisks must be skipped, since substr would throw with begin
        // at npos, and the caller runs this outside its try block.
        if (begin == std::string::npos) continue;
        size_t end = part.find_last_not_of(' ');
        line += (line.empty() ? "" : ": ") + part.substr(begin, end - begin + 1);
    }
    return line.empty() ? "not JSON" : line;
}

} // namespace

// The result points to a string literal, so it stays valid for the life of the program.
const char* SceneFileParser::typeName(SceneNodeType type) {
    for (const TypeEntry& entry : kTypes)
        if (entry.type == type) return entry.name;
    return "Unknown";
}

// The match is exact, so "button" gives Unknown, just as a made-up name does.
SceneNodeType SceneFileParser::typeFromName(const std::string& name) {
    for (const TypeEntry& entry : kTypes)
        if (name == entry.name) return entry.type;
    return SceneNodeType::Unknown;
}

SceneFileParseResult SceneFileParser::parse(const std::string& text) {
    SceneFileParseResult result;
    Json::CharReaderBuilder builder;
    // Comments may appear in the file but are not kept in the document.
    builder["collectComments"] = false;
    builder["allowComments"] = true;
    builder["strictRoot"] = true;
    // A repeated key becomes a syntax error; otherwise the later value would silently replace the
    // earlier one.
    builder["rejectDupKeys"] = true;
    // Text after the end of the document is an error too, instead of being ignored.
    builder["failIfExtra"] = true;
    builder["stackLimit"] = kJsonDepthLimit;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());

    Json::Value document;
    std::string errors;
    bool ok = false;
    // An exception leaves `ok` false, so too deep nesting ends in the same error branch as a plain
    // syntax error.
    try {
        ok = reader->parse(text.data(), text.data() + text.size(), &document, &errors);
    } catch (const std::exception& e) {
        // The reader throws when the nesting passes its limit.
        errors = e.what();
    }
    if (!ok) {
        result.error = "syntax error: " + firstReaderMessage(errors);
        return result;
    }
    // strictRoot lets an array through as well as an object. This check has to come before
    // isMember, which jsoncpp does not allow on an array.
    if (!document.isObject()) {
        result.error = "the file must hold one JSON object";
        return result;
    }
    if (!document.isMember("root") || !document["root"].isObject()) {
        result.error = "no 'root' node";
        return result;
    }

    // Created before the readers because they keep references to its warnings. The final move
    // hands over the pointer alone, so the description stays where it is.
    auto scene = std::make_shared<SceneDescription>();
    SceneJsonFields fields(document, "file", scene->warnings);
    // A file without a version passes silently. Version 2 gives the warning, and the parse goes on
    // the same way.
    if (std::optional<int> version = fields.readInt("version", 0, 1000000); version && *version != 1)
        fields.warn("version " + std::to_string(*version) + " is unknown; read as version 1");
    // The check above asked `document` directly and left no mark, so the root has to be fetched
    // through `fields` or warnUnusedKeys would report it.
    const Json::Value& root = fields.raw("root");
    std::string rootPath = root.isMember("name") && root["name"].isString() && !root["name"].asString().empty()
                               ? root["name"].asString()
                               : "(root)";
    scene->root = NodeParser(scene->warnings).parse(root, rootPath);
    const Json::Value& timeline = fields.raw("timeline");
    if (timeline.isObject())
        scene->timeline = TimelineParser::parse(timeline, scene->warnings);
    else if (!timeline.isNull())
        fields.warn("'timeline' must be an object; the file has no timeline");
    fields.warnUnusedKeys();
    result.scene = std::move(scene);
    return result;
}

} // namespace engine
