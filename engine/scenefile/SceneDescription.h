#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

// The parsed content of a scene file as plain data: no engine nodes, so a
// parsed file can be cached and built many times. The format is described in
// docs/scene-files.md.

enum class SceneNodeType {
    Node,
    Sprite,
    Layer,
    LayerColor,
    Layout,
    Button,
    Text,
    ImageView,
    ScrollView,
    PageView,
    LoadingBar,
    ParticleSystem,
    Label,
    Skeleton,
    Bone,
    File,
    Unknown,  // built as a plain node that keeps its name
};

// One coordinate or extent: points, or a fraction of the parent's size.
struct SceneLength {
    float value = 0;
    bool percent = false;  // value is then a fraction: 0.5 for "50%"
};

struct SceneLengthPair {
    SceneLength x;
    SceneLength y;
};

// Properties that only some node types read. Each is set only when the file
// gives it, so the type's own default holds otherwise.
struct SceneWidgetProperties {
    // Images: a sprite-frame name, or a file on the search paths.
    std::optional<std::string> image;          // Sprite, ImageView, LoadingBar; Button: normal
    std::optional<std::string> pressedImage;   // Button
    std::optional<std::string> disabledImage;  // Button
    std::optional<std::string> backgroundImage;  // Layout, ScrollView, PageView
    std::optional<bool> flipX;  // Sprite
    std::optional<bool> flipY;
    std::optional<bool> scale9;  // Button, ImageView; Layout: its background
    std::optional<Rect> capInsets;  // Button, ImageView

    std::optional<std::string> title;  // Button
    std::optional<float> titleSize;
    std::optional<Color3B> titleColor;
    std::optional<std::string> titleFont;
    std::optional<bool> enabled;

    std::optional<std::string> text;  // Text, Label
    std::optional<std::string> fontName;
    std::optional<float> fontSize;
    std::optional<Size> textArea;     // wrap width and height; 0 = free
    std::optional<std::string> hAlign;  // "left", "center", "right"
    std::optional<std::string> vAlign;  // "top", "center", "bottom"

    std::optional<Color3B> backgroundColor;  // Layout, ScrollView, PageView
    std::optional<int> backgroundOpacity;
    std::optional<bool> clipping;

    std::optional<Size> innerSize;         // ScrollView
    std::optional<std::string> direction;  // ScrollView, LoadingBar
    std::optional<bool> scrollBar;

    std::optional<float> percent;  // LoadingBar, 0..100

    std::optional<std::string> file;          // ParticleSystem, File
    std::optional<std::string> positionType;  // ParticleSystem

    std::optional<std::string> skin;  // Bone: the skin shown
};

struct SceneNodeDescription {
    SceneNodeType type = SceneNodeType::Node;
    std::string typeName = "Node";  // as written, for messages
    std::string name;
    std::optional<int> tag;
    std::optional<SceneLengthPair> position;
    std::optional<Vec2> anchor;
    std::optional<SceneLengthPair> size;
    std::optional<Vec2> scale;
    std::optional<float> rotation;
    std::optional<int> zOrder;
    std::optional<bool> visible;
    std::optional<int> opacity;
    std::optional<Color3B> color;
    std::optional<bool> cascadeOpacity;
    std::optional<bool> cascadeColor;
    std::optional<bool> touchEnabled;
    SceneWidgetProperties widget;
    std::vector<SceneNodeDescription> skins;  // Bone only
    std::vector<SceneNodeDescription> children;
};

enum class TimelineProperty { Position, Scale, Rotation, Opacity, Visible, Color, SpriteFrame, ZOrder };

struct TimelineKeyFrame {
    int frame = 0;
    // Numeric keys move linearly towards the next key when true, else hold.
    bool tween = true;
    Vec2 vector;  // position, scale
    float number = 0;  // rotation, opacity, z-order, visible (0 or 1)
    Color3B color;
    std::string spriteFrame;
};

struct TimelineTrackDescription {
    std::string node;  // name of the animated node; "" is the root
    TimelineProperty property = TimelineProperty::Position;
    std::vector<TimelineKeyFrame> keys;  // ascending frames, one key per frame
};

struct TimelineAnimationDescription {
    std::string name;
    int startFrame = 0;
    int endFrame = 0;
};

struct FrameEventDescription {
    int frame = 0;
    std::string name;
};

struct TimelineDescription {
    float frameRate = 60;
    int duration = 0;  // number of the last frame
    std::vector<TimelineAnimationDescription> animations;
    std::vector<TimelineTrackDescription> tracks;
    std::vector<FrameEventDescription> events;  // ascending frames, file order within a frame
};

struct SceneDescription {
    SceneNodeDescription root;
    TimelineDescription timeline;
    // Faults in a file that still parsed: each becomes one log line.
    std::vector<std::string> warnings;
};

} // namespace engine
