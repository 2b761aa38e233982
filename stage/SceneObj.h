#pragma once

#include "stage/RetainedPtr.h"

#include "foundation/BaseNode.h"

#include <string>

// A touchable object of a stage: one row of the stage's scene-object table
// "SceneObj_CC_SS.csv", bound to the scene-file node of the same name. It is
// never added to the scene graph; the stage model owns it.
class SceneObj : public BaseNode {
public:
    // The highlight picture's tag among the bound node's children.
    static constexpr int HIGHLIGHT_TAG = 1001;
    // A highlight frame is the row's Resource followed by this.
    static constexpr const char* HIGHLIGHT_SUFFIX = "_stroke.png";

    // One row of the table. Fields bear the names of the columns the stage
    // code knows them by (Intro comes from "IntroTID").
    struct Obj {
        // The scene-file node named NameInCsb; null when no scene holds it.
        RetainedPtr<engine::Node> node;
        std::string ID;
        // What the hero says about the object, already localised.
        std::string Intro;
        std::string NameInCsb;
        // Stem of the highlight frame (Resource + HIGHLIGHT_SUFFIX).
        std::string Resource;
        // "Space", "FloatSpace", "Teleporter", "StartPoint", "Path",
        // "FloatObj", "Road", or anything else for an ordinary object.
        std::string Type;
        // Where the hero goes on to after arriving (a teleporter's far end).
        std::string DestObj;
        // The hero's animation while walking here (at a start point: once placed).
        std::string AniName;
        std::string Sound;
        // Music started when the hero is placed at a start point.
        std::string Music;
        // A start point's scene being entered and the scene left.
        int CurScene = 0;
        int LastScene = 0;
        int Space = 0;
        // A teleporter's far space.
        int DestSpace = 0;
        // The hero's facing when placed at a start point (1 left, -1 right).
        int ActorScaleX = 0;
        bool isBlockTouch = false;
        bool isTPEnable = false;
        bool isStandCenter = false;
    };

    static SceneObj* create();
    bool init() override;

    void setSelected(bool selected) { this->selected = selected; }
    // Shows the highlight on the node: the earlier one again, fully opaque,
    // or a new sprite of the highlight frame behind the node's children. A
    // missing frame opens the message box naming it, every time.
    void touchBegan();
    // Fades the highlight out in 0.25 s; it stays attached.
    void touchEnd();
    // A new highlight stem; the old highlight goes, so the next touch makes
    // one from the new picture.
    void setResource(const std::string& stem);
    void setIntroWithTID(const std::string& tid);

    // The stage code reads, copies and changes the row directly.
    Obj obj;
    // The object the hero is walking to.
    bool selected = false;
    // Only touchable objects take touches.
    bool touchable = true;

protected:
    SceneObj() = default;
};
