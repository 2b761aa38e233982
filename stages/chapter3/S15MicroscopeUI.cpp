/*
 * Opens the page on one of two animations and, when the ladybug's end event arrives, switches the
 * timeline to a looping one.
 */
#include "stages/chapter3/S15MicroscopeUI.h"

#include "stages/chapter3/Stage15.h"

#include "engine/scenefile/Timeline.h"

namespace {

constexpr const char* kSceneFile = "layer_microscope.csb";

} // namespace

bool S15MicroscopeUI::init(Stage15* stage, bool ladybugInside)
{
    if (stage == nullptr)
        return false;
    m_stage = stage;
    return createUINode(ladybugInside);
}

bool S15MicroscopeUI::createUINode(bool ladybugInside)
{
    if (!initDialog(kSceneFile, ladybugInside ? "animation1" : "animation0"))
        return false;
    engine::Timeline* timeline = pageTimeline();
    if (timeline == nullptr)
        return false;
    // Marked after the page and its timeline are found, so an opening that fails on either leaves
    // the step undone.
    if (ladybugInside)
        m_stage->doneStep("INVESTIGATE_LADYBUG");
    setCloseBT1Event();
    // Under the lens the ladybug turns on and on.
    timeline->setFrameEventCallback([timeline](const std::string& event) {
        // Frame events with other names pass without effect.
        if (event == "InsectlMicroscopeEndCallBack")
            timeline->play("animation2", true);
    });
    return true;
}

void S15MicroscopeUI::setCloseBT1Event()
{
    closeOn("MicroscopeCloseBT");
}
