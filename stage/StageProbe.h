#pragma once

#include "engine/base/Geometry.h"

#include <string>
#include <vector>

// What a stage shows of itself to tests and the play harness: a copy made at
// one moment, so reading it never changes the stage.
struct StageProbe {
    struct StepState {
        std::string name;
        bool done = false;
        bool hinted = false;
    };
    struct Item {
        std::string id;
        bool selected = false;
    };

    int stageId = 0;
    int curScene = 0;
    int lastScene = 0;
    bool locked = false;
    bool touchEnabled = false;
    // The stage's steps in table order.
    std::vector<StepState> steps;
    // The inventory in order of arrival.
    std::vector<Item> inventory;
    // -1 before the hero is placed anywhere.
    int heroSpace = -1;
    int heroLastSpace = 0;
    // In the hero's parent (the scene's root panel), and on the screen.
    engine::Vec2 heroPosition;
    engine::Vec2 heroWorldPosition;
    // The animation id the stage bound last.
    std::string heroAnimation;

    // Whether a step of that name is done (false when there is none).
    bool isStepDone(const std::string& name) const;
    // Whether the inventory holds an item with that id.
    bool hasItem(const std::string& id) const;
    // Several lines, for failure messages: everything above.
    std::string describe() const;
};
