#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
}

// Whether a player can press every button of an open dialog on the screen
// there is: each touch-enabled button on show below the dialog's root must
// lie on the screen as a whole, no widget above it (a heads-up button,
// another dialog's shield) may take a touch at its centre or its corners,
// and a touch at its centre must reach it first. An enabled button is
// touched for real (the touch goes down and is cancelled, so nothing is
// clicked), which also catches listeners that are no widgets; of a disabled
// one only the widgets above it are judged.
class DialogButtonCheck {
public:
    struct Result {
        // The buttons judged, by their paths ("LayerCoin/CoinPanel/GlodSureBT (Button)").
        std::vector<std::string> buttons;
        // One line a fault, naming the button and what is wrong.
        std::vector<std::string> faults;
    };

    static Result check(engine::Node* dialog);
};
