#pragma once

#include "tools/zarbo-play/PlayerOptions.h"
#include "tools/zarbo-play/WalkthroughFiles.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

class PlayHarness;
class ScreenWatch;
class WalkthroughScript;

// One run of the headless player: the game started as the host starts it,
// from a fresh save, then the walkthroughs played through the real menus
// (main menu, stage map, comic, stage), each stage opened by the success of
// the one before; after the game's last stage, its final comic back to the
// map. Prints a line per screen, one per stage and a summary.
class GamePlayer {
public:
    // Exit codes.
    static constexpr int PASSED = 0;
    static constexpr int FAILED = 1;
    static constexpr int CANNOT_RUN = 2;

    // Simulated seconds each screen of the road may take at most.
    static constexpr double SCREEN_TIMEOUT = 30;
    // The first viewing of a comic plays to its end before a tap leaves it.
    static constexpr double COMIC_TIMEOUT = 120;

    // What one stage's run left behind, for a test to judge.
    struct StageReport {
        // The script's name, e.g. "stage_01_01".
        std::string script;
        bool passed = false;
        std::string failure;
        // The success layer was on show when the script ended.
        bool successShown = false;
        // The stage's steps in table order, and in the order the run saw
        // them done.
        std::vector<std::string> stepTable;
        std::vector<std::string> stepsDone;
        // The log lines written from the tap on the stage's button on.
        std::vector<std::string> log;
    };

    explicit GamePlayer(PlayerOptions options);
    // Called once for every stage played, when its script has ended.
    void setStageReporter(std::function<void(const StageReport&)> reporter) { m_reporter = std::move(reporter); }
    // Called once the game has launched, before its first screen plays: a
    // test changes the fresh save there.
    void setAfterLaunch(std::function<void()> hook) { m_afterLaunch = std::move(hook); }
    int run();
    // The simulated seconds the last run covered, from start-up to its end.
    double getSimulatedSeconds() const { return m_simulatedSeconds; }

private:
    struct Progress {
        int played = 0;
        int passed = 0;
    };

    int play(std::vector<WalkthroughFile> files);
    // The launch splash and the loading scene, until the main menu shows.
    bool reachMainMenu();
    // The main menu's start, until the map shows; false with `ledNowhere`
    // set when the menu has no way to the map yet.
    bool reachMap(bool& ledNowhere);
    // The stage open in the save, as a player has it who just opened it.
    static void openInSave(int stageId);
    // A stage that only a stage without a walkthrough would open is opened
    // in the save, as --stage opens it, and the map entered afresh; true
    // when the stage is open (or only a script played before opens it).
    bool openAfterGap(int stageId, const std::vector<WalkthroughFile>& files);
    // From the map into the stage, its script, and back to the map.
    bool playStage(const WalkthroughFile& file, int stageId, bool last);
    // The success layer's way back to the map; after the game's last stage
    // through the final comic, whose picture is taken once it has played.
    bool leaveSuccessLayer(bool throughFinalComic);
    // Frames until a comic runs and may be left (`what` names it in a
    // failure), its picture taken when `shot` names one, then a tap that
    // leaves it. A comic of another row than `rowId` fails at once.
    bool playComic(const std::string& what, int rowId, const std::string& shot);
    // The script on the running stage, then the report.
    bool playScript(const WalkthroughFile& file, const WalkthroughScript& script, size_t firstLogLine);
    // Frames until `done` holds; fails after `timeout` simulated seconds or
    // at a message box or an unexpected dialog.
    bool advanceUntil(const std::function<bool()>& done, double timeout, const std::string& what);
    // A moment for the screen's opening to play and its picture to be taken.
    bool settle();
    // Frames on the map until it settled and `button` takes a tap,
    // declining the share or rate offer the map may open meanwhile.
    bool waitOnMap(const std::string& button);
    bool tapWidget(const std::string& name);
    // The failure of the run so far, "" while there is none.
    std::string watchFault() const;
    bool fail(const std::string& message);
    // The stage id of a walkthrough's chapter and stage, 0 when the stage
    // table has no such row.
    static int stageIdOf(const WalkthroughFile& file);
    // The top-most widget of that name is on show and takes touches.
    static bool isWidgetReady(const std::string& name);
    static bool isScreen(const char* className, const char* placeholderName);
    double simulatedSeconds() const;
    double wallSeconds() const;

    PlayerOptions m_options;
    PlayHarness* m_harness = nullptr;
    ScreenWatch* m_watch = nullptr;
    std::string m_failure;
    std::function<void(const StageReport&)> m_reporter;
    std::function<void()> m_afterLaunch;
    std::chrono::steady_clock::time_point m_wallStart;
    double m_simulatedSeconds = 0;
};
