/*
 * Turns a command back into script words, for messages and for telling where it came from.
 * toString() picks the fields that belong to the command's word and leaves the others unread;
 * until and never share conditionText(), and numbers go through one helper.
 */
#include "tools/playharness/PlayCommand.h"

#include <cstdio>
#include <cstdlib>

namespace {

// The shortest text that reads back as the same number.
std::string number(double value)
{
    char text[32];
    // Precision grows until the text reads back exactly: 0.1 is done at 6 digits, while 1234567
    // becomes 1.23457e+06 there, fails, and succeeds at 7. The fallback of 17 digits is enough for
    // any finite double.
    for (int digits = 6; digits < 17; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, value);
        if (std::strtod(text, nullptr) == value)
            return text;
    }
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

const char* conditionWord(PlayCommand::Condition condition)
{
    switch (condition) {
    case PlayCommand::Condition::EVENT:
        return "event";
    case PlayCommand::Condition::LAYER:
        return "layer";
    case PlayCommand::Condition::STEP:
        return "step";
    case PlayCommand::Condition::LOCKED:
        return "locked";
    case PlayCommand::Condition::SCENE:
        return "scene";
    }
    return "?";
}

} // namespace

std::string PlayCommand::toString() const
{
    switch (word) {
    case Word::TAP:
        return "tap " + name + (side == Side::LEFT ? " left" : side == Side::RIGHT ? " right" : "");
    case Word::TAP_WIDGET:
        return "tapWidget " + name;
    case Word::TAP_NODE:
        return "tapNode " + name;
    case Word::SELECT:
        return "select " + name;
    case Word::BACK:
        return "back";
    case Word::TILT:
        return "tilt " + number(x) + " " + number(y) + " " + number(z);
    case Word::WAIT:
        return "wait " + number(seconds);
    case Word::UNTIL: {
        std::string text = "until " + conditionText();
        // A timeout of 0 means the default, so it is left out rather than written as a wait of no
        // length.
        if (timeout > 0)
            text += " timeout " + number(timeout);
        return text;
    }
    case Word::NEVER:
        return "never " + conditionText() + " for " + number(seconds);
    case Word::HOLD:
        return "hold " + name + " " + number(seconds);
    case Word::DRAG:
        return "drag " + name + " " + number(x) + " " + number(y);
    case Word::TURN: {
        std::string text = "turn " + name + " " + number(radius) + " " + number(angle);
        for (double leg : degrees)
            text += " " + number(leg);
        return text;
    }
    case Word::SEED:
        return "seed " + std::to_string(seed);
    }
    return "?";
}

std::string PlayCommand::conditionText() const
{
    std::string text = conditionWord(condition);
    // A scene is given by number and locked takes no argument; the other conditions are followed
    // by the name.
    if (condition == Condition::SCENE)
        text += " " + std::to_string(scene);
    else if (condition != Condition::LOCKED)
        text += " " + name;
    return text;
}

std::string PlayCommand::where() const
{
    if (line <= 0)
        return "";
    return source + ":" + std::to_string(line) + ": ";
}
