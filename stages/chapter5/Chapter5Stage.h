#pragma once

#include "stage/Stage.h"

#include <functional>
#include <string>

namespace engine {
class Node;
} // namespace engine

// What the stages of chapter 5 share beyond the stage base: the hero's
// talks with the people he meets, and the small moves their scene logic is
// written in.
class Chapter5Stage : public Stage {
public:
    // Turns the hero and the speaker drawn by the named node toward each
    // other.
    void setSpeakDirection(const std::string& nodeName);
    // One of the hero's three lines of thanks (`thanks`) or of refusal, at
    // random, in his bubble.
    void showDialogWithPeople(bool thanks);

protected:
    Chapter5Stage() = default;

    // Where a node stands in the space of `target` (world space without one).
    static engine::Vec2 positionIn(const engine::Node* node, const engine::Node* target);

    // The hero out of sight while a timeline plays him; one of its frame
    // events shows him again.
    void hideHero();
    // The localised text in the hero's bubble, fading out.
    void say(const std::string& textId);
    void runDelayed(float seconds, std::function<void()> then);
};
