/*
 * Answers questions about a snapshot of a stage and renders it as text, reading only the
 * snapshot's own fields.
 */
#include "stage/StageProbe.h"

#include "foundation/Format.h"

bool StageProbe::isStepDone(const std::string& name) const
{
    // The first step with the name decides. A false result does not tell an open step from an
    // unknown name.
    for (const StepState& step : steps)
        if (step.name == name)
            return step.done;
    return false;
}

bool StageProbe::hasItem(const std::string& id) const
{
    for (const Item& item : inventory)
        if (item.id == id)
            return true;
    return false;
}

std::string StageProbe::describe() const
{
    std::string text = format("stage %d: scene %d (last %d), %s, touch %s\n", stageId, curScene, lastScene,
                              locked ? "locked" : "not locked", touchEnabled ? "on" : "off");
    text += format("hero: space %d (last %d) at (%.1f, %.1f), on screen (%.1f, %.1f), animation '%s'\n",
                   heroSpace, heroLastSpace, heroPosition.x, heroPosition.y, heroWorldPosition.x,
                   heroWorldPosition.y, heroAnimation.c_str());
    text += "inventory:";
    if (inventory.empty())
        text += " empty";
    for (const Item& item : inventory)
        text += " " + item.id + (item.selected ? " (selected)" : "");
    text += "\nsteps:";
    if (steps.empty())
        text += " none";
    for (const StepState& step : steps)
        text += " " + step.name + (step.done ? " done" : " open") + (step.hinted ? " hinted" : "") + ",";
    // Every step adds a trailing comma and the last one is dropped here, giving for example
    // "steps: a done, b open hinted". Without steps the text ends in "none", which must stay
    // whole.
    if (!steps.empty())
        text.pop_back();
    text += "\n";
    return text;
}
