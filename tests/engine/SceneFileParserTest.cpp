/*
 * Gives scene-file text straight to the parser and checks the description that comes back, without
 * building nodes. Faults come in two grades. Text that is no usable scene yields a null scene and
 * an error; a bad part inside a usable file yields a warning, the part is left out and the rest is
 * kept. Tests of the second grade go through parseOk and search the warnings by fragment, printing
 * the whole list when a fragment is not found.
 */
#include "engine/scenefile/SceneFileParser.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;

namespace {

// Records a failure with EXPECT, because the ASSERT macros cannot be used in a function that
// returns a value. On a parse error the caller gets null and has to stop by itself before using
// the scene.
std::shared_ptr<const SceneDescription> parseOk(const std::string& text) {
    SceneFileParseResult result = SceneFileParser::parse(text);
    EXPECT_TRUE(result.scene) << result.error;
    return result.scene;
}

// Matches a piece of the text, so a test can pin down the node path or the property without
// repeating the whole message.
bool hasWarning(const SceneDescription& scene, const std::string& fragment) {
    return std::any_of(scene.warnings.begin(), scene.warnings.end(),
                       [&](const std::string& w) { return w.find(fragment) != std::string::npos; });
}

std::string warningsOf(const SceneDescription& scene) {
    std::string all;
    for (const std::string& w : scene.warnings) all += w + "\n";
    return all;
}

// Holds one node of each type under the root. The checks below address them by index in file
// order, so inserting or moving an entry shifts the numbers and the types table further down.
TEST(SceneFileParserTest, ReadsCommonAndTypePropertiesOfEveryType) {
    auto scene = parseOk(R"({
      "version": 1,
      "root": { "name": "Root", "size": [1136, 640], "children": [
        { "type": "Sprite", "name": "S", "image": "a.png", "flipX": true, "tag": 7, "position": [10, "50%"],
          "anchor": [0, 1], "scale": [2, -1], "rotation": 45, "zOrder": 3, "visible": false, "opacity": 128,
          "color": "#ff8000", "cascadeOpacity": true, "cascadeColor": true },
        { "type": "Layer", "name": "L" },
        { "type": "LayerColor", "name": "LC", "color": [1, 2, 3], "opacity": 100 },
        { "type": "Panel", "name": "P", "backgroundColor": [0, 0, 0], "backgroundOpacity": 160, "clipping": true,
          "touchEnabled": true, "size": ["100%", "100%"] },
        { "type": "Button", "name": "B", "normal": "n.png", "pressed": "p.png", "disabled": "d.png",
          "title": "Go", "titleSize": 30, "titleColor": [9, 9, 9], "titleFont": "", "enabled": false,
          "scale9": true, "capInsets": [1, 2, 3, 4] },
        { "type": "Text", "name": "T", "text": "hi", "fontName": "", "fontSize": 24, "textArea": [200, 0],
          "hAlign": "center", "vAlign": "top" },
        { "type": "ImageView", "name": "I", "image": "i.png", "scale9": false },
        { "type": "ScrollView", "name": "SV", "innerSize": [100, 900], "direction": "vertical",
          "scrollBar": false, "children": [ { "name": "Inner" } ] },
        { "type": "PageView", "name": "PV", "children": [ { "type": "Layout", "name": "Page1" } ] },
        { "type": "LoadingBar", "name": "LB", "image": "bar.png", "percent": 40, "direction": "right" },
        { "type": "ParticleSystem", "name": "PS", "file": "fx.plist", "positionType": "grouped" },
        { "type": "Label", "name": "LA", "text": "x", "fontSize": 12 },
        { "type": "Skeleton", "name": "SK", "children": [
          { "type": "Bone", "name": "Bone1", "skin": "b", "skins": [ { "type": "Sprite", "name": "a" },
            { "type": "Sprite", "name": "b" } ] } ] },
        { "type": "File", "name": "F", "file": "other.csb" }
      ] }
    })");
    ASSERT_TRUE(scene);
    // An unknown or ill-typed key would leave a warning, so an empty list means that all the keys
    // above were accepted for the type they stand on.
    EXPECT_TRUE(scene->warnings.empty()) << warningsOf(*scene);
    const auto& kids = scene->root.children;
    ASSERT_EQ(kids.size(), 14u);

    const SceneNodeDescription& sprite = kids[0];
    EXPECT_EQ(sprite.type, SceneNodeType::Sprite);
    EXPECT_EQ(*sprite.widget.image, "a.png");
    EXPECT_TRUE(*sprite.widget.flipX);
    EXPECT_EQ(*sprite.tag, 7);
    // Each coordinate carries its own percent flag, so one position can mix both kinds. A plain 10
    // is kept as 10, while "50%" is kept as the fraction 0.5.
    EXPECT_FALSE(sprite.position->x.percent);
    EXPECT_FLOAT_EQ(sprite.position->x.value, 10);
    EXPECT_TRUE(sprite.position->y.percent);
    EXPECT_FLOAT_EQ(sprite.position->y.value, 0.5f);
    EXPECT_EQ(*sprite.anchor, Vec2(0, 1));
    EXPECT_EQ(*sprite.scale, Vec2(2, -1));
    EXPECT_FLOAT_EQ(*sprite.rotation, 45);
    EXPECT_EQ(*sprite.zOrder, 3);
    EXPECT_FALSE(*sprite.visible);
    EXPECT_EQ(*sprite.opacity, 128);
    // Hex pairs become channels: ff is 255, 80 is 128 and 00 is 0. The list form [r, g, b] is used
    // by other nodes in this text.
    EXPECT_EQ(*sprite.color, Color3B(255, 128, 0));
    EXPECT_TRUE(*sprite.cascadeOpacity && *sprite.cascadeColor);

    const SceneNodeType types[] = {SceneNodeType::Sprite,     SceneNodeType::Layer,      SceneNodeType::LayerColor,
                                   SceneNodeType::Layout,     SceneNodeType::Button,     SceneNodeType::Text,
                                   SceneNodeType::ImageView,  SceneNodeType::ScrollView, SceneNodeType::PageView,
                                   SceneNodeType::LoadingBar, SceneNodeType::ParticleSystem, SceneNodeType::Label,
                                   SceneNodeType::Skeleton,   SceneNodeType::File};
    // The fourth entry is written "Panel" but expected as Layout: both spellings stand for the
    // same type.
    for (size_t i = 0; i < kids.size(); ++i) EXPECT_EQ(kids[i].type, types[i]) << kids[i].name;

    EXPECT_TRUE(*kids[3].widget.clipping);
    EXPECT_TRUE(*kids[3].touchEnabled);
    EXPECT_TRUE(kids[3].size->x.percent && kids[3].size->y.percent);
    EXPECT_FLOAT_EQ(kids[3].size->x.value, 1.0f);
    const SceneWidgetProperties& button = kids[4].widget;
    // A button's "normal" picture is stored in the same field as the "image" of a sprite or image
    // view.
    EXPECT_EQ(*button.image, "n.png");
    EXPECT_EQ(*button.pressedImage, "p.png");
    EXPECT_EQ(*button.disabledImage, "d.png");
    EXPECT_EQ(*button.title, "Go");
    EXPECT_FALSE(*button.enabled);
    EXPECT_EQ(*button.capInsets, Rect(1, 2, 3, 4));
    EXPECT_EQ(*kids[5].widget.textArea, Size(200, 0));
    // Alignment stays the text from the file at this stage, like positionType below; turning it
    // into an enum value is left to whoever builds the node.
    EXPECT_EQ(*kids[5].widget.hAlign, "center");
    EXPECT_EQ(*kids[7].widget.innerSize, Size(100, 900));
    // at() throws when the child is not there, which fails the test instead of reading past the
    // end.
    EXPECT_EQ(kids[7].children.at(0).name, "Inner");
    EXPECT_FLOAT_EQ(*kids[9].widget.percent, 40);
    EXPECT_EQ(*kids[10].widget.positionType, "grouped");
    const SceneNodeDescription& bone = kids[12].children.at(0);
    EXPECT_EQ(bone.type, SceneNodeType::Bone);
    // Skins are kept in a list of their own, apart from the bone's children.
    ASSERT_EQ(bone.skins.size(), 2u);
    EXPECT_EQ(*bone.widget.skin, "b");
    EXPECT_EQ(*kids[13].widget.file, "other.csb");
}

// Covers text that is not JSON, JSON that is not an object, and an object without a usable root.
// An array as root counts as having none.
TEST(SceneFileParserTest, TextsThatAreNoSceneFileGiveAnError) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"", "syntax error"},
        {"{ \"root\": { \"name\": \"a\" ", "syntax error: Line 1"},
        {"{ \"root\": {}, \"root\": {} }", "syntax error"},  // a key given twice
        {"{ \"root\": {} } trailing", "syntax error"},
        {"[1, 2]", "one JSON object"},
        {"{ \"timeline\": {} }", "no 'root'"},
        {"{ \"root\": [] }", "no 'root'"},
    };
    for (const Case& c : cases) {
        SceneFileParseResult result = SceneFileParser::parse(c.text);
        EXPECT_FALSE(result.scene) << c.text;
        EXPECT_NE(result.error.find(c.error), std::string::npos) << c.text << " -> " << result.error;
        // The message has to stay on one line, although a JSON reader's own report may span
        // several.
        EXPECT_EQ(result.error.find('\n'), std::string::npos) << result.error;
    }
    // Nesting deeper than the reader allows is refused, not recursed into.
    std::string deep = "{ \"root\": ";
    // Each round opens an object and an array, so the text ends up about 800 levels deep.
    for (int i = 0; i < 400; ++i) deep += "{ \"children\": [";
    SceneFileParseResult result = SceneFileParser::parse(deep);
    EXPECT_FALSE(result.scene);
}

// Puts many faults into one file to show that they do not hide one another: each gets its warning,
// and a node with bad values still appears under its name.
TEST(SceneFileParserTest, BadPartsWarnAndKeepTheNode) {
    // The tag 2147483648 is one more than the largest 32-bit signed integer, so it is refused
    // although it is a whole number. In "visible", 1 is not taken for true. Comments in the file
    // are accepted and leave the line structure alone.
    auto scene = parseOk(R"({
      // comments are allowed
      "root": { "name": "Root", "postion": [1, 2], "children": [
        { "type": "Buton", "name": "Typo", "normal": "x.png", "children": [ { "name": "Below" } ] },
        { "name": "BadValues", "tag": 2147483648, "opacity": 300, "color": "red", "position": ["abc%", 0], "scale": "big",
          "size": [-5, 10], "visible": 1 },
        { "type": "File", "name": "NoFile" },
        { "type": "Bone", "name": "Bone", "skin": "missing", "skins": [ { "name": "only" } ] },
        { "type": "Text", "name": "Align", "hAlign": "middle", "size": [10, 10] },
        { "type": "Node", "name": "NodeTouch", "touchEnabled": true },
        42
      ] },
      "extra": true
    })");
    ASSERT_TRUE(scene);
    // Nodes are named by their path of names from the root, so equal names in different branches
    // can be told apart. Entries are counted from 0: the number 42 follows six nodes and is
    // therefore entry 6.
    const char* fragments[] = {
        "node 'Root': unknown property 'postion'",
        "node 'Root/Typo': unknown type 'Buton'",
        "'opacity' must be a whole number from 0 to 255",
        "'tag' must be a whole number",
        "'color' must be [r, g, b]",
        "'position' must be [x, y]",
        "'scale' must be a number or [x, y]",
        "'size' must not be negative",
        "'visible' must be true or false",
        "node 'Root/NoFile': a nested file node needs a 'file'",
        "no skin named 'missing'",
        "'hAlign' must be one of left, center, right",
        "node 'Root/Align': unknown property 'size'",
        "node 'Root/NodeTouch': unknown property 'touchEnabled'",
        "entry 6 of 'children' is not a node",
        "file: unknown property 'extra'",
    };
    for (const char* fragment : fragments) EXPECT_TRUE(hasWarning(*scene, fragment)) << fragment << "\n" << warningsOf(*scene);
    // An unknown type's own keys are not reported one by one.
    EXPECT_FALSE(hasWarning(*scene, "'normal'"));

    const auto& kids = scene->root.children;
    // Seven entries less the number 42, which is dropped because it has no name or properties to
    // keep.
    ASSERT_EQ(kids.size(), 6u);
    // The node with the unknown type stays, with the spelling from the file in typeName, and its
    // children are read as usual. Code that looks up "Typo" or "Below" can therefore still find
    // them.
    EXPECT_EQ(kids[0].type, SceneNodeType::Unknown);
    EXPECT_EQ(kids[0].typeName, "Buton");
    EXPECT_EQ(kids[0].children.at(0).name, "Below");
    const SceneNodeDescription& bad = kids[1];
    EXPECT_EQ(bad.name, "BadValues");
    // A refused value leaves the optional empty instead of clamping it: opacity 300 does not
    // become 255. A pair is refused as a whole, so the good 0 in ["abc%", 0] is lost with its
    // partner, as is the 10 in [-5, 10].
    EXPECT_FALSE(bad.tag || bad.opacity || bad.color || bad.position || bad.scale || bad.size || bad.visible);
}

// Gives keys, events and animations out of order, twice, or out of range. What is kept must come
// back sorted by frame and within the duration, since playback relies on that order.
TEST(SceneFileParserTest, TimelineKeysEventsAndAnimationsAreOrderedAndChecked) {
    auto scene = parseOk(R"({
      "root": {},
      "timeline": {
        "duration": 30,
        "tracks": [
          { "node": "A", "property": "opacity", "keys": [ { "frame": 20, "value": 0 }, { "frame": 0, "value": 255 },
                                                          { "frame": 20, "value": 10, "tween": false } ] },
          { "node": "A", "property": "wobble", "keys": [] },
          { "node": "B", "property": "visible", "keys": [ { "frame": 5, "value": "yes" } ] },
          { "property": "scale", "keys": [ { "frame": 3, "value": 2 }, { "value": 1 } ] }
        ],
        "events": [ { "frame": 10, "name": "Second" }, { "frame": 4, "name": "First" }, { "frame": 10, "name": "Third" },
                    { "frame": 31, "name": "TooLate" }, { "frame": 2, "name": "" } ],
        "animations": [ { "name": "Open", "start": 0, "end": 10 }, { "name": "Open", "start": 5, "end": 6 },
                        { "name": "Long", "start": 20, "end": 90 }, { "name": "Back", "start": 9, "end": 3 } ]
      }
    })");
    ASSERT_TRUE(scene);
    const TimelineDescription& t = scene->timeline;
    // No frameRate is given in this file, so this is the default.
    EXPECT_FLOAT_EQ(t.frameRate, 60);
    EXPECT_EQ(t.duration, 30);

    ASSERT_EQ(t.tracks.size(), 2u);  // the unknown property and the track without good keys are dropped
    const TimelineTrackDescription& opacity = t.tracks[0];
    ASSERT_EQ(opacity.keys.size(), 2u);
    EXPECT_EQ(opacity.keys[0].frame, 0);
    EXPECT_EQ(opacity.keys[1].frame, 20);
    EXPECT_FLOAT_EQ(opacity.keys[1].number, 10);  // the later key of frame 20 wins
    // The tween flag comes from the winning key as well: the later key replaces the earlier one
    // whole, not just its value.
    EXPECT_FALSE(opacity.keys[1].tween);
    // A track without "node" is kept with an empty name instead of being dropped.
    EXPECT_EQ(t.tracks[1].node, "");
    // A single number for scale applies to both axes, so 2 becomes (2, 2). The second key of this
    // track has no frame and is left out, but one good key is enough to keep the track.
    EXPECT_EQ(t.tracks[1].keys.at(0).vector, Vec2(2, 2));

    std::vector<std::string> events;
    for (const FrameEventDescription& e : t.events) events.push_back(e.name);
    // Sorted by frame, with ties in file order: "First" at 4, then "Second" and "Third", both at
    // 10. "TooLate" at 31 lies beyond the duration of 30, and the event at frame 2 has no name, so
    // both are gone.
    EXPECT_EQ(events, (std::vector<std::string>{"First", "Second", "Third"}));

    // Of four entries, the second "Open" is a repeat and "Back" runs from 9 to 3, so two remain.
    ASSERT_EQ(t.animations.size(), 2u);
    EXPECT_EQ(t.animations[0].endFrame, 10);  // the first "Open" is kept
    EXPECT_EQ(t.animations[1].name, "Long");
    EXPECT_EQ(t.animations[1].endFrame, 30);  // cut at the last frame

    // Keys and animations are numbered from 0 in the warnings: "key 1" is the second key of the
    // scale track and "animation 3" is the fourth entry, "Back".
    const char* fragments[] = {"two keys on frame 20", "'property' must be one of", "'value' must be true or false",
                               "key 1: needs a 'frame'", "'TooLate' at frame 31 lies past the last frame 30",
                               "'name' must not be empty", "second animation named 'Open'", "'Long' ends past",
                               "animation 3: needs a 'name' and frames 'start' <= 'end'"};
    for (const char* fragment : fragments) EXPECT_TRUE(hasWarning(*scene, fragment)) << fragment << "\n" << warningsOf(*scene);
}

TEST(SceneFileParserTest, DurationDefaultsToTheLastFrameNamed) {
    auto scene = parseOk(R"({ "root": {}, "timeline": { "frameRate": 30,
        "tracks": [ { "node": "A", "property": "rotation", "keys": [ { "frame": 12, "value": 90 } ] } ],
        "events": [ { "frame": 18, "name": "E" } ], "animations": [ { "name": "A", "start": 0, "end": 15 } ] } })");
    ASSERT_TRUE(scene);
    // The largest frame mentioned anywhere counts: the key is at 12, the animation ends at 15 and
    // the event is at 18, so the duration is 18. With a stated duration, later frames are cut or
    // dropped instead.
    EXPECT_EQ(scene->timeline.duration, 18);
    EXPECT_FLOAT_EQ(scene->timeline.frameRate, 30);
    // No timeline at all: one frame, nothing in it.
    auto bare = parseOk(R"({ "root": {} })");
    // Duration is the number of the last frame, so 0 still means that frame 0 exists.
    EXPECT_EQ(bare->timeline.duration, 0);
    EXPECT_TRUE(bare->timeline.tracks.empty() && bare->timeline.events.empty());
}

} // namespace
