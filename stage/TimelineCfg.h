#pragma once

#include <string>

// One row of a stage's timeline table "Timeline_CC_SS.csv" or of the common
// table "CommonTimeline.csv": which scene-file node plays which animation,
// and what happens when the row's frame event fires. A default-made record
// is the answer for an unknown id or event: `empty` is true only there.
struct TimelineCfg {
    // The timeline id the stage code runs.
    std::string ID;
    // Name of the scene-file node that plays the animation.
    std::string NameInCsb;
    // The scene file, without ".csb".
    std::string File;
    // Named animation inside the file; empty plays the whole timeline.
    std::string Animation;
    // Timeline started when this row's event fires.
    std::string Next;
    // The frame-event name that belongs to this row.
    std::string Event;
    // Sound played when the event fires.
    std::string Sound;
    // Play on a fresh node from the file that takes the old node's place.
    bool Replace = false;
    bool Loop = false;
    // Touch goes off when the row starts.
    bool BlockTouch = false;
    // Touch comes back when the row's event fires.
    bool RestoreTouch = false;
    // The node is removed once the row's event has been handled.
    bool Remove = false;
    bool empty = true;
};
