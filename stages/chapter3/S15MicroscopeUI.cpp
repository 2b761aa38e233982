#include "stages/chapter3/S15MicroscopeUI.h"

#include "stages/chapter3/S15DialogKit.h"
#include "stages/chapter3/Stage15.h"

#include "engine/scenefile/Timeline.h"

namespace {

constexpr const char* kSceneFile = "layer_microscope.csb";

} // namespace

bool S15MicroscopeUI::init(Stage15* stage, bool ladybugInside)
{
    if (!BaseLayer::init() || stage == nullptr)
        return false;
    engine::Timeline* timeline = nullptr;
    if (S15DialogKit::addSceneFile(this, kSceneFile, ladybugInside ? "animation1" : "animation0", &timeline) ==
            nullptr ||
        timeline == nullptr)
        return false;
    if (ladybugInside)
        stage->doneStep("INVESTIGATE_LADYBUG");
    S15DialogKit::onRelease(this, "MicroscopeCloseBT", [this] { S15DialogKit::close(this); });
    // Under the lens the ladybug turns on and on.
    timeline->setFrameEventCallback([timeline](const std::string& event) {
        if (event == "InsectlMicroscopeEndCallBack")
            timeline->play("animation2", true);
    });
    return true;
}
