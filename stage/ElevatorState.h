#pragma once

#include <cstdint>

// The stop of a three-stop lift, as the lift logic of several stages passes
// it around (where the lift is, where it is sent).
enum ElevatorState : int32_t {
    ElevatorStop1 = 1, // one end stop
    ElevatorStop2 = 2, // the middle stop
    ElevatorStop3 = 3, // the other end stop
};
