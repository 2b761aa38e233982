/*
 * Turns the text of a walkthrough into a list of PlayCommand values, one for each line that holds
 * words, and collects an error for each line that does not parse. load reads the file and hands it
 * to parse, which feeds the lines in order to parseLine; that picks a branch by the first word and
 * leaves until and never to parseConditionLine and the gestures to parseGesture. A command is
 * stored only once its whole line has been accepted, and a bad line does not stop the ones after
 * it, so one pass reports them all.
 */
#include "tools/playharness/WalkthroughScript.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

// Used for the messages about an unknown word only; the parsing itself compares with literals in
// parseLine and isGestureWord. A new word has to be added in both places, or the messages will not
// offer it.
const char* const kWords[] = {"tap",   "tapWidget", "tapNode", "select", "back", "tilt", "wait",
                              "until", "never",     "hold",    "drag",   "turn", "seed"};
const char* const kConditions = "event, layer, step, locked or scene";

std::vector<std::string> splitWords(const std::string& text)
{
    std::vector<std::string> words;
    // Reading with >> drops every run of white space, including the carriage return that a file
    // with Windows line ends leaves on each line.
    std::istringstream in(text);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// The whole text as a finite number; false for "1x", "", "nan", "inf".
bool readNumber(const std::string& text, double& value)
{
    if (text.empty())
        return false;
    // strtod reports a number out of range through errno and never clears it, so an old error
    // would otherwise refuse a good number. The end pointer must reach the terminator: "1x" stops
    // at the x and is refused.
    errno = 0;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return errno == 0 && *end == '\0' && std::isfinite(value);
}

// A number of seconds up to the cap, above 0 or, when `zeroAllowed`, from 0.
bool readSeconds(const std::string& text, double& value, bool zeroAllowed)
{
    return readNumber(text, value) && (zeroAllowed ? value >= 0 : value > 0) && value <= PlayCommand::MAX_SECONDS;
}

const std::string& maxSecondsText()
{
    // Built on first use. The cast drops any fraction, so the messages show the cap in whole
    // seconds.
    static const std::string text = std::to_string(static_cast<long>(PlayCommand::MAX_SECONDS));
    return text;
}

// "tap, tapWidget, ... or seed".
std::string wordList()
{
    std::string list;
    for (size_t i = 0; i < std::size(kWords); ++i)
        list += (i == 0 ? "" : i + 1 == std::size(kWords) ? " or " : ", ") + std::string(kWords[i]);
    return list;
}

bool readSeed(const std::string& text, uint32_t& value)
{
    // strtoull takes a minus sign and wraps the value round, so "-18446744073709551615" would come
    // out as 1. Asking for a digit first refuses every sign, a plus too.
    if (text.empty() || text[0] < '0' || text[0] > '9')
        return false;
    errno = 0;
    char* end = nullptr;
    const unsigned long long read = std::strtoull(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || read > 4294967295ULL)
        return false;
    value = static_cast<uint32_t>(read);
    return true;
}

bool readInteger(const std::string& text, int& value)
{
    if (text.empty())
        return false;
    errno = 0;
    char* end = nullptr;
    const long read = std::strtol(text.c_str(), &end, 10);
    // Where long has 64 bits, strtol takes values an int cannot hold without setting errno, so the
    // range is checked before the cast. The lowest value accepted is -2147483647.
    if (errno != 0 || *end != '\0' || read < -2147483647L || read > 2147483647L)
        return false;
    value = static_cast<int>(read);
    return true;
}

std::string lowered(std::string text)
{
    // Only ASCII letters change, whatever the locale.
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

} // namespace

WalkthroughScript WalkthroughScript::parse(const std::string& text, const std::string& source)
{
    WalkthroughScript script;
    script.m_source = source;
    std::istringstream in(text);
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        // Counted before parsing, so the first line is 1, and blank and comment lines count too:
        // the numbers match those of an editor.
        ++lineNumber;
        script.parseLine(line, lineNumber);
    }
    return script;
}

WalkthroughScript WalkthroughScript::load(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        WalkthroughScript script;
        script.m_source = path;
        // The only error without a line number. The script comes back with no commands, so a
        // caller has to look at the errors to tell this from an empty file.
        script.m_errors.push_back(path + ": cannot be read");
        return script;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return parse(text, path);
}

void WalkthroughScript::addError(int lineNumber, const std::string& message)
{
    m_errors.push_back(m_source + ":" + std::to_string(lineNumber) + ": " + message);
}

void WalkthroughScript::parseLine(const std::string& line, int lineNumber)
{
    // With no '#' find gives npos and substr keeps the whole line. A '#' inside a word cuts it as
    // well: "tap a#b" taps "a".
    std::vector<std::string> words = splitWords(line.substr(0, line.find('#')));
    if (words.empty())
        return;

    PlayCommand command;
    command.source = m_source;
    command.line = lineNumber;
    const std::string& word = words[0];
    const size_t argumentCount = words.size() - 1;
    const auto expectArguments = [&](size_t count, const char* form) {
        if (argumentCount == count)
            return true;
        addError(lineNumber, "'" + word + "' takes " + form);
        return false;
    };

    // Only the form with a side is taken here. A tap with any other count falls to the next
    // branch, which accepts one argument and words the error for the rest.
    if (word == "tap" && argumentCount == 2) {
        // tap <objectId> left|right
        command.word = PlayCommand::Word::TAP;
        command.name = words[1];
        if (words[2] != "left" && words[2] != "right") {
            addError(lineNumber, "'" + words[2] + "' is not a side of the object (left or right)");
            return;
        }
        command.side = words[2] == "left" ? PlayCommand::Side::LEFT : PlayCommand::Side::RIGHT;
    } else if (word == "tap" || word == "tapWidget" || word == "tapNode" || word == "select") {
        if (!expectArguments(1, word == "tap"         ? "one object id and maybe a side (left or right)"
                                : word == "select"    ? "one prop id"
                                : word == "tapWidget" ? "one widget name"
                                                      : "one node name"))
            return;
        command.word = word == "tap"         ? PlayCommand::Word::TAP
                       : word == "select"    ? PlayCommand::Word::SELECT
                       : word == "tapWidget" ? PlayCommand::Word::TAP_WIDGET
                                             : PlayCommand::Word::TAP_NODE;
        command.name = words[1];
    } else if (word == "back") {
        if (!expectArguments(0, "nothing"))
            return;
        command.word = PlayCommand::Word::BACK;
    } else if (word == "tilt") {
        if (!expectArguments(3, "three numbers: x y z"))
            return;
        command.word = PlayCommand::Word::TILT;
        // In the order the numbers are written, so that words[1] goes to x, words[2] to y and
        // words[3] to z. The first that is not a number ends the line with one error.
        double* axes[] = {&command.x, &command.y, &command.z};
        for (size_t i = 0; i < 3; ++i) {
            if (!readNumber(words[i + 1], *axes[i])) {
                addError(lineNumber, "'" + words[i + 1] + "' is not a number");
                return;
            }
        }
    } else if (word == "wait") {
        if (!expectArguments(1, "a number of seconds"))
            return;
        command.word = PlayCommand::Word::WAIT;
        // Zero is allowed here, unlike for a timeout, a never or a hold.
        if (!readSeconds(words[1], command.seconds, true)) {
            addError(lineNumber, "'" + words[1] + "' is not a number of seconds (0 to " + maxSecondsText() + ")");
            return;
        }
    } else if (word == "until" || word == "never") {
        if (!parseConditionLine(words, command))
            return;
    } else if (isGestureWord(word)) {
        if (!parseGesture(words, command))
            return;
    } else {
        std::string message = "unknown word '" + word + "' (expected " + wordList() + ")";
        // A word that differs only in case gets a hint instead of the full list: "tapwidget" is
        // answered with 'tapWidget'. It is still refused.
        for (const char* known : kWords)
            if (lowered(word) == lowered(known))
                message = "unknown word '" + word + "' (did you mean '" + known + "'?)";
        addError(lineNumber, message);
        return;
    }
    // Each failing branch has returned by now, so what is stored here is complete.
    m_commands.push_back(command);
}

// Takes its own copy of the words, since the span is cut off the end before the condition is read.
// "until layer Menu timeout 5" sets the timeout to 5 and goes on as "until layer Menu".
bool WalkthroughScript::parseConditionLine(std::vector<std::string> words, PlayCommand& command)
{
    const std::string word = words[0];
    const int lineNumber = command.line;
    const bool until = word == "until";
    command.word = until ? PlayCommand::Word::UNTIL : PlayCommand::Word::NEVER;
    // A trailing "timeout <seconds>" belongs to every condition of an until;
    // a never must end in "for <seconds>".
    const char* const spanWord = until ? "timeout" : "for";
    // Three words at least, so the span word is never the command word itself. In "until event
    // timeout" the word before the last is "event", so no span is found and "timeout" is the
    // event's name.
    const bool spanWritten = words.size() >= 3 && words[words.size() - 2] == spanWord;
    if (spanWritten) {
        const std::string& seconds = words.back();
        // An until without a span leaves command.timeout as PlayCommand set it.
        if (!readSeconds(seconds, until ? command.timeout : command.seconds, false)) {
            addError(lineNumber, std::string(spanWord) + " '" + seconds +
                                     "' is not a number of seconds above 0 and up to " + maxSecondsText());
            return false;
        }
        words.resize(words.size() - 2);
    }
    // Checked after the cut, so "until timeout 5" is reported as lacking its condition.
    if (words.size() < 2) {
        addError(lineNumber, "'" + word + "' needs a condition: " + kConditions);
        return false;
    }
    const std::string& condition = words[1];
    const size_t conditionArguments = words.size() - 2;
    const auto expectConditionArguments = [&](size_t count, const char* form) {
        if (conditionArguments == count)
            return true;
        addError(lineNumber, "'" + word + " " + condition + "' takes " + form);
        return false;
    };
    if (condition == "event" || condition == "layer" || condition == "step") {
        if (!expectConditionArguments(1, condition == "event" ? "one event name"
                                         : condition == "layer" ? "one node name"
                                                                : "one step id"))
            return false;
        command.condition = condition == "event" ? PlayCommand::Condition::EVENT
                            : condition == "layer" ? PlayCommand::Condition::LAYER
                                                   : PlayCommand::Condition::STEP;
        command.name = words[2];
    } else if (condition == "locked") {
        if (!expectConditionArguments(0, until ? "nothing but a timeout" : "nothing but its time"))
            return false;
        command.condition = PlayCommand::Condition::LOCKED;
    } else if (condition == "scene") {
        if (!expectConditionArguments(1, "one scene number"))
            return false;
        command.condition = PlayCommand::Condition::SCENE;
        // readInteger leaves command.scene alone when it fails, and the order of the two tests
        // keeps the range check for a number that was really read.
        if (!readInteger(words[2], command.scene) || command.scene < 1) {
            addError(lineNumber, "'" + words[2] + "' is not a scene number (1 or more)");
            return false;
        }
    } else {
        addError(lineNumber, "unknown condition '" + condition + "' (expected " + kConditions + ")");
        return false;
    }
    // Comes last, so a mistake in the condition is reported before the missing time.
    if (!until && !spanWritten) {
        addError(lineNumber, "'never' takes a condition and 'for <seconds>': how long it must not come");
        return false;
    }
    return true;
}

// Must agree with parseGesture, which treats whatever is not seed, hold or drag as a turn.
bool WalkthroughScript::isGestureWord(const std::string& word)
{
    return word == "hold" || word == "drag" || word == "turn" || word == "seed";
}

bool WalkthroughScript::parseGesture(const std::vector<std::string>& words, PlayCommand& command)
{
    const std::string& word = words[0];
    const int lineNumber = command.line;
    // Does not check the index: each caller tests the number of words first.
    const auto readAt = [&](size_t index, double& value) {
        if (readNumber(words[index], value))
            return true;
        addError(lineNumber, "'" + words[index] + "' is not a number");
        return false;
    };
    if (word == "seed") {
        if (words.size() != 2) {
            addError(lineNumber, "'seed' takes one number");
            return false;
        }
        command.word = PlayCommand::Word::SEED;
        if (!readSeed(words[1], command.seed)) {
            addError(lineNumber, "'" + words[1] + "' is not a seed (a whole number from 0 to 4294967295)");
            return false;
        }
        return true;
    }
    // The name is filled in before the words are counted, so a bare "hold" must not reach for
    // words[1]. The count check below then refuses it.
    command.name = words.size() > 1 ? words[1] : "";
    if (word == "hold") {
        command.word = PlayCommand::Word::HOLD;
        if (words.size() != 3) {
            addError(lineNumber, "'hold' takes a widget name and a number of seconds");
            return false;
        }
        if (!readSeconds(words[2], command.seconds, false)) {
            addError(lineNumber, "'" + words[2] + "' is not a number of seconds above 0 and up to " + maxSecondsText());
            return false;
        }
        return true;
    }
    if (word == "drag") {
        command.word = PlayCommand::Word::DRAG;
        if (words.size() != 4) {
            addError(lineNumber, "'drag' takes a node name and two numbers: dx dy");
            return false;
        }
        // The && stops at the first bad number, so the line gives one error even when both are
        // wrong.
        return readAt(2, command.x) && readAt(3, command.y);
    }
    command.word = PlayCommand::Word::TURN;
    // Five words make sure of at least one angle to turn by, so degrees is never empty in an
    // accepted turn.
    if (words.size() < 5) {
        addError(lineNumber, "'turn' takes a node name, a radius, an angle and one or more angles to turn by");
        return false;
    }
    if (!readAt(2, command.radius) || !readAt(3, command.angle))
        return false;
    if (command.radius <= 0) {
        addError(lineNumber, "'" + words[2] + "' is not a radius above 0");
        return false;
    }
    // Each further word is one leg, kept in the order written and with its sign: "turn Dial 40 0
    // 90 -45" gives radius 40, angle 0 and the legs 90 and -45. Unlike the radius, a leg may be
    // zero or negative.
    for (size_t i = 4; i < words.size(); ++i) {
        double leg = 0;
        if (!readAt(i, leg))
            return false;
        command.degrees.push_back(leg);
    }
    return true;
}
