/*
 * Turns the command line into a PlayerOptions, or into an error text at the first word it cannot
 * use. Two helpers check numbers and sizes strictly, and the parser writes straight into the
 * options it is given. Options the command line leaves out therefore keep the values the caller
 * set beforehand, while a failed parse may leave earlier words already applied.
 */
#include "tools/zarbo-play/PlayerOptions.h"

#include "stage/StageMgr.h"

#include <cstdio>
#include <cstdlib>

namespace {

bool parsePositiveInt(const std::string& text, int& value)
{
    // strtol stops at the first character it cannot use, so "12a" leaves `end` on the 'a' and is
    // refused. A number too large for long comes back as LONG_MAX and fails the upper bound, which
    // also keeps the cast to int from losing anything. `value` is written only on success.
    char* end = nullptr;
    const long parsed = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || parsed <= 0 || parsed > 100000)
        return false;
    value = static_cast<int>(parsed);
    return true;
}

bool parseSize(const std::string& text, int& width, int& height)
{
    // Splits at the first 'x': "800x600" gives 800 and 600, while "800x600x2" fails because
    // "600x2" is no number. The width may already be stored when the height fails.
    const size_t x = text.find('x');
    return x != std::string::npos && parsePositiveInt(text.substr(0, x), width) &&
           parsePositiveInt(text.substr(x + 1), height);
}

} // namespace

bool PlayerOptions::parse(int argc, char** argv, PlayerOptions& options, std::string& error)
{
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--help" || word == "-h") {
            options.help = true;
            continue;
        }
        if (word == "--verbose") {
            options.verbose = true;
            continue;
        }
        // Past the two flags, every option takes a value. An unknown word at the end of the line
        // also stops here, before its name is checked, hence the two-way message.
        if (i + 1 >= argc) {
            error = "'" + word + "' needs a value or is unknown";
            return false;
        }
        const std::string value = argv[++i];
        if (word == "--stage") {
            // The table's row after the last stage is the final comic's.
            if (!parsePositiveInt(value, options.stage) || options.stage < StageMgr::FIRST_STAGE_ID ||
                options.stage > StageMgr::LAST_STAGE_ID) {
                error = "--stage takes a stage id from " + std::to_string(StageMgr::FIRST_STAGE_ID) + " to " +
                        std::to_string(StageMgr::LAST_STAGE_ID) + ", not '" + value + "'";
                return false;
            }
        } else if (word == "--shots") {
            options.shotsDir = value;
        } else if (word == "--lang") {
            if (value != "zh" && value != "en") {
                error = "--lang takes zh or en, not '" + value + "'";
                return false;
            }
            options.language = value == "zh" ? engine::LanguageType::CHINESE : engine::LanguageType::OTHER;
        } else if (word == "--size") {
            if (!parseSize(value, options.frameWidth, options.frameHeight)) {
                error = "--size takes WIDTHxHEIGHT in pixels, not '" + value + "'";
                return false;
            }
        } else if (word == "--resources") {
            options.resourceDir = value;
        } else if (word == "--walkthroughs") {
            options.walkthroughDir = value;
        } else {
            error = "unknown option '" + word + "'";
            return false;
        }
    }
    return true;
}

std::string PlayerOptions::usage()
{
    return "usage: zarbo-play [--stage N] [--shots DIR] [--lang zh|en] [--size WxH]\n"
           "                  [--resources DIR] [--walkthroughs DIR] [--verbose]\n"
           "Starts the game from a fresh save and plays every walkthrough through the\n"
           "menus, in stage order. --stage N opens stage N (1 to 25) and plays only its\n"
           "script; --shots DIR writes a PNG of every new screen and of every stage's\n"
           "success.\n";
}
