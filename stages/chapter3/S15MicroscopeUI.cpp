#include "stages/chapter3/S15MicroscopeUI.h"

#include "stages/chapter3/Stage15.h"

#include "engine/scenefile/Timeline.h"

namespace {

constexpr const char* kSceneFile = "layer_microscope.csb";

} // namespace

bool S15MicroscopeUI::init(Stage15* stage, bool ladybugInside)
{
    if (stage == nullptr || !initDialog(kSceneFile, ladybugInside ? "animation1" : "animation0"))
        return false;
    engine::Timeline* timeline = pageTimeline();
    if (timeline == nullptr)
        return false;
    if (ladybugInside)
        stage->doneStep("INVESTIGATE_LADYBUG");
    closeOn("MicroscopeCloseBT");
    // Under the lens the ladybug turns on and on.
    timeline->setFrameEventCallback([timeline](const std::string& event) {
        if (event == "InsectlMicroscopeEndCallBack")
            timeline->play("animation2", true);
    });
    return true;
}
