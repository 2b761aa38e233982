// Fuzzes the walkthrough script parser: any text must parse into commands
// and line faults, never crash. Each command, written back in script words,
// must parse again into the same command; waits, holds and timeouts stay
// within the cap; every fault names the script and its line.
#include "tools/playharness/PlayCommand.h"
#include "tools/playharness/WalkthroughScript.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

bool sameCommand(const PlayCommand& a, const PlayCommand& b)
{
    return a.word == b.word && a.condition == b.condition && a.name == b.name && a.side == b.side &&
           a.scene == b.scene && a.seconds == b.seconds && a.x == b.x && a.y == b.y && a.z == b.z &&
           a.radius == b.radius && a.angle == b.angle && a.degrees == b.degrees && a.seed == b.seed &&
           a.timeout == b.timeout;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const WalkthroughScript script = WalkthroughScript::parse(text, "fuzz.play");
    for (const std::string& error : script.getErrors())
        if (error.compare(0, 9, "fuzz.play") != 0)
            __builtin_trap();
    for (const PlayCommand& command : script.getCommands()) {
        if (command.seconds < 0 || command.seconds > PlayCommand::MAX_SECONDS || command.timeout < 0 ||
            command.timeout > PlayCommand::MAX_SECONDS)
            __builtin_trap();
        const WalkthroughScript again = WalkthroughScript::parse(command.toString(), "again.play");
        if (!again.isValid() || again.getCommands().size() != 1 || !sameCommand(again.getCommands()[0], command))
            __builtin_trap();
    }
    return 0;
}
