#pragma once

#include "tools/playharness/PlayCommand.h"

#include <string>
#include <vector>

// A walkthrough script: one harness command a line, '#' starts a comment
// (docs/walkthroughs.md). Parsing checks every line and keeps every fault, so
// a script author sees them all at once; a script with faults is not played.
class WalkthroughScript {
public:
    // `source` names the script in messages (usually its file name).
    static WalkthroughScript parse(const std::string& text, const std::string& source);
    // A file that cannot be read is a script with that one fault.
    static WalkthroughScript load(const std::string& path);

    const std::string& getSource() const { return m_source; }
    const std::vector<PlayCommand>& getCommands() const { return m_commands; }
    // "file:3: unknown word 'tapp' ..." lines, in line order.
    const std::vector<std::string>& getErrors() const { return m_errors; }
    bool isValid() const { return m_errors.empty(); }

private:
    void parseLine(const std::string& line, int lineNumber);
    // until and never: a condition, with the timeout of an until or the
    // time of a never. Fills `command` (its line already set); false, with
    // the fault added, when the words do not fit.
    bool parseConditionLine(std::vector<std::string> words, PlayCommand& command);
    // hold, drag, turn and seed: the words that press, move or reseed.
    static bool isGestureWord(const std::string& word);
    // Fills `command` (its line already set) from the words of such a
    // line; false, with the fault added, when they do not fit.
    bool parseGesture(const std::vector<std::string>& words, PlayCommand& command);
    void addError(int lineNumber, const std::string& message);

    std::string m_source;
    std::vector<PlayCommand> m_commands;
    std::vector<std::string> m_errors;
};
