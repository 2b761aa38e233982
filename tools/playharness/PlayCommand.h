#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One line of a walkthrough script, or one call of the play harness: the
// same words in both (docs/walkthroughs.md).
struct PlayCommand {
    // The longest wait, hold or timeout a script may ask for, in simulated
    // seconds: a little over a day, so a script can wait out the daily
    // offers, and far below what the frame count could not hold.
    static constexpr double MAX_SECONDS = 100000;

    enum class Word {
        TAP,         // tap <objectId> [left|right]: a scene object of the running stage
        TAP_WIDGET,  // tapWidget <name>: a widget, the top-most of that name
        TAP_NODE,    // tapNode <name>: any node, the top-most of that name
        SELECT,      // select <propId>: an inventory item in the bar
        BACK,        // back: the back key
        TILT,        // tilt <x> <y> <z>: one accelerometer sample
        WAIT,        // wait <seconds>
        UNTIL,       // until <condition> [timeout <seconds>]
        HOLD,        // hold <widget> <seconds>: pressed, kept still, lifted
        DRAG,        // drag <node> <dx> <dy>: a straight move from its centre
        TURN,        // turn <node> <radius> <angle> <degrees> [<degrees> ...]
        SEED,        // seed <n>: the engine's random source
        NEVER,       // never <condition> for <seconds>: time passes, the condition must not come
    };
    // Where a tap lands in the object's box: its centre, or the point on
    // screen farthest to that side where the stage picks the object.
    enum class Side {
        CENTRE,
        LEFT,
        RIGHT,
    };
    // What an `until` waits for, and what a `never` must not see.
    enum class Condition {
        EVENT,   // until event <name>: a frame event fired
        LAYER,   // until layer <name>: a node of that name is on show
        STEP,    // until step <id>: the stage's step is done
        LOCKED,  // until locked: the stage is locked
        SCENE,   // until scene <n>: scene n of the stage is on show
    };

    Word word = Word::WAIT;
    Condition condition = Condition::EVENT;
    // The object, widget, node, prop, event, layer or step named.
    std::string name;
    // tap.
    Side side = Side::CENTRE;
    // until scene.
    int scene = 0;
    // wait, hold; never: how long the condition must not hold.
    double seconds = 0;
    // tilt; x and y are also drag's offset.
    double x = 0;
    double y = 0;
    double z = 0;
    // turn: the finger's distance from the node's position, the direction
    // it goes down in, and the legs it goes round by (all in degrees,
    // counter-clockwise positive).
    double radius = 0;
    double angle = 0;
    std::vector<double> degrees;
    // seed.
    uint32_t seed = 0;
    // until: 0 takes the harness's default.
    double timeout = 0;
    // Where the command was written: the script's name and its line (0 for
    // a harness call).
    std::string source;
    int line = 0;

    // The command in script words, e.g. "until step GetKey timeout 20".
    std::string toString() const;
    // The condition of an until or a never in script words: "step GetKey".
    std::string conditionText() const;
    // "file:12: " for a script line, "" for a harness call.
    std::string where() const;
};
