#include "tools/zarbo-play/GamePlayer.h"

#include "tools/playharness/NodeQuery.h"
#include "tools/playharness/PlayEnvironment.h"
#include "tools/playharness/PlayHarness.h"
#include "tools/playharness/WalkthroughScript.h"
#include "tools/zarbo-play/ScreenWatch.h"

#include "app/GameApp.h"
#include "foundation/Format.h"
#include "foundation/StageData.h"
#include "menus/ComicScene.h"
#include "menus/ManinMenu.h"
#include "menus/SelectScene.h"
#include "stage/Stage.h"
#include "stage/StageMgr.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/InputInjector.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace {

// The widgets the road taps: the main menu's start area, a stage's button on
// the map and the success layer's way back to the map.
constexpr const char* kMenuStartWidget = "TouchLayout";
constexpr const char* kMapStageButtonFormat = "SelecetBT_%d";
constexpr const char* kMapBackButton = "BackBT";
constexpr const char* kSuccessMenuButton = "ButtonMenu";
constexpr const char* kSuccessLayer = "LayerGameSuccess";
// The success layer wires its buttons when this panel starts to fade in,
// after the photo flew in; a tap before then is taken and does nothing.
constexpr const char* kSuccessPanel = "PanelBg";
// The map offers sharing or rating the game when it opens after a stage;
// the player declines, with these buttons.
constexpr const char* kShareDeclineButton = "ShareNoBT";
constexpr const char* kRateDeclineButton = "RateCloseBT";
// The picture of the final comic once it has played to its end.
constexpr const char* kFinalComicShot = "final_comic";
// The table a run is checked against before it starts.
constexpr const char* kStageTable = "Stage.csv";
// Long enough on a last screen for its picture to be taken.
constexpr double kSettleSeconds = ScreenWatch::SHOT_DELAY + 0.5;

// The map in the running scene takes taps on its stages: no scene change
// and no reveal of a newly opened stage under way.
bool isMapTakingTouches()
{
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = director->getRunningScene();
    if (director->isSceneChangePending() || scene == nullptr || scene->getChildrenCount() == 0)
        return false;
    const auto* map = dynamic_cast<const SelectScene*>(scene->getChildren().at(0));
    return map != nullptr && map->isTouchOn() && !map->isRevealPending();
}

ComicScene* runningComic()
{
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene == nullptr || scene->getChildrenCount() == 0)
        return nullptr;
    return dynamic_cast<ComicScene*>(scene->getChildren().at(0));
}

bool isSuccessLayerShown()
{
    return !NodeQuery::findOnShow(engine::Director::getInstance()->getRunningScene(), kSuccessLayer).empty();
}

bool isSuccessPanelShown()
{
    const auto panels = NodeQuery::findOnShow(engine::Director::getInstance()->getRunningScene(), kSuccessPanel);
    return !panels.empty() && panels[0]->getOpacity() == 255;
}

// What the road needs first that the resource folder's search paths do not
// hold, "" when they hold it all.
std::string missingResources()
{
    std::string missing;
    for (const char* name : {kStageTable, ManinMenu::SCENE_FILE, SelectScene::SCENE_FILE})
        if (engine::FileUtils::getInstance()->fullPathForFilename(name).empty())
            missing += (missing.empty() ? "" : ", ") + std::string(name);
    return missing;
}

// Why the stage table read cannot carry a run, "" when it can: a row per
// stage, then the final comic's, row i with stage id i.
std::string stageTableDamage()
{
    const std::vector<StageCfg>& rows = StageMgr::getInstance()->getCfgs();
    const int needed = StageMgr::LAST_STAGE_ID + 1;
    if (static_cast<int>(rows.size()) != needed)
        return format("%zu rows read where %d are needed (stages %d to %d, then the final comic)", rows.size(),
                      needed, StageMgr::FIRST_STAGE_ID, StageMgr::LAST_STAGE_ID);
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].SID != static_cast<int>(i) + 1)
            return format("row %zu carries stage id %d", i + 1, rows[i].SID);
    return "";
}

} // namespace

GamePlayer::GamePlayer(PlayerOptions options) : m_options(std::move(options)) {}

int GamePlayer::run()
{
    m_wallStart = std::chrono::steady_clock::now();
    if (!std::filesystem::is_directory(m_options.resourceDir)) {
        std::fprintf(stderr, "zarbo-play: no resource folder %s (build the target zarbo_resources)\n",
                     m_options.resourceDir.c_str());
        return CANNOT_RUN;
    }
    if (!std::filesystem::is_directory(m_options.walkthroughDir)) {
        std::fprintf(stderr, "zarbo-play: no walkthrough folder %s\n", m_options.walkthroughDir.c_str());
        return CANNOT_RUN;
    }
    const std::vector<WalkthroughFile> files = findWalkthroughs(m_options.walkthroughDir);
    for (const WalkthroughFile& file : files) {
        if (!file.readable) {
            std::fprintf(stderr, "zarbo-play: cannot read the walkthrough %s\n", file.path.c_str());
            return CANNOT_RUN;
        }
    }
    PlaySettings settings;
    settings.frameSize = engine::Size(m_options.frameWidth, m_options.frameHeight);
    // Start-up picks the design size from the whole screen, as on a device.
    settings.designSize = settings.frameSize;
    settings.resourceRoot = m_options.resourceDir;
    settings.language = m_options.language;
    settings.echoLog = m_options.verbose;
    PlayEnvironment environment(settings);
    if (!environment.getFault().empty()) {
        std::fprintf(stderr, "zarbo-play: %s\n", environment.getFault().c_str());
        return CANNOT_RUN;
    }
    const std::string missing = missingResources();
    if (!missing.empty()) {
        std::fprintf(stderr,
                     "zarbo-play: %s holds no packed resources: %s not on its search paths (build the target "
                     "zarbo_resources)\n",
                     m_options.resourceDir.c_str(), missing.c_str());
        return CANNOT_RUN;
    }
    // The stage table comes from the resource folder now on the search paths.
    StageMgr::getInstance()->reset();
    const std::string damage = stageTableDamage();
    if (!damage.empty()) {
        std::fprintf(stderr, "zarbo-play: the stage table %s is damaged: %s\n", kStageTable, damage.c_str());
        for (const std::string& line : engine::Log::lines())
            if (line.find(std::string("table ") + kStageTable) == 0)
                std::fprintf(stderr, "  %s\n", line.c_str());
        return CANNOT_RUN;
    }
    if (m_options.stage > 0)
        openInSave(m_options.stage);

    PlayHarness harness;
    m_harness = &harness;
    m_watch = ScreenWatch::create(m_options.shotsDir);
    m_watch->retain();
    int result = CANNOT_RUN;
    {
        GameApp app(m_options.resourceDir);
        app.launch();
        if (m_afterLaunch)
            m_afterLaunch();
        result = play(files);
        m_simulatedSeconds = simulatedSeconds();
    }
    if (m_watch->hasShotFault() && result == PASSED)
        result = FAILED;
    m_watch->release();
    m_watch = nullptr;
    m_harness = nullptr;
    return result;
}

int GamePlayer::play(std::vector<WalkthroughFile> files)
{
    if (!reachMainMenu()) {
        std::printf("zarbo-play: FAILED before the main menu: %s\n", m_failure.c_str());
        return FAILED;
    }
    bool ledNowhere = false;
    const bool onMap = reachMap(ledNowhere);
    if (!onMap && !ledNowhere) {
        std::printf("zarbo-play: FAILED on the way to the stage map: %s\n", m_failure.c_str());
        return FAILED;
    }

    if (m_options.stage > 0) {
        std::vector<WalkthroughFile> chosen;
        for (const WalkthroughFile& file : files)
            if (stageIdOf(file) == m_options.stage)
                chosen.push_back(file);
        if (chosen.empty()) {
            std::printf("zarbo-play: FAILED: no walkthrough for stage %d in %s\n", m_options.stage,
                        m_options.walkthroughDir.c_str());
            return FAILED;
        }
        files = chosen;
    }
    // A script with faults is not played, nor the scripts after it.
    for (const WalkthroughFile& file : files) {
        const WalkthroughScript script = WalkthroughScript::load(file.path);
        for (const std::string& error : script.getErrors())
            std::printf("%s\n", error.c_str());
        if (!script.isValid()) {
            std::printf("zarbo-play: FAILED: the walkthrough %s has faults\n", file.path.c_str());
            return FAILED;
        }
    }
    if (files.empty()) {
        if (!settle()) {
            std::printf("zarbo-play: FAILED: %s\n", m_failure.c_str());
            return FAILED;
        }
        std::printf("zarbo-play: no walkthroughs in %s: nothing to play (%.2f simulated s, %.2f wall s)\n",
                    m_options.walkthroughDir.c_str(), simulatedSeconds(), wallSeconds());
        return PASSED;
    }
    if (!onMap) {
        std::printf("zarbo-play: FAILED: the main menu has no way to the stage map yet\n");
        return FAILED;
    }

    Progress progress;
    for (size_t i = 0; i < files.size(); ++i) {
        const WalkthroughFile& file = files[i];
        const int stageId = stageIdOf(file);
        const double simulatedStart = simulatedSeconds();
        const double wallStart = wallSeconds();
        // The first script plays what a fresh save opens; later ones may
        // follow stages that have no script yet.
        const bool passed =
            (i == 0 || openAfterGap(stageId, files)) && playStage(file, stageId, i + 1 == files.size());
        ++progress.played;
        progress.passed += passed ? 1 : 0;
        std::printf("stage %2d %s  %-6s %9.2f simulated s %8.2f wall s\n", stageId, file.name.c_str(),
                    passed ? "passed" : "FAILED", simulatedSeconds() - simulatedStart, wallSeconds() - wallStart);
        if (!passed) {
            std::printf("  %s\n", m_failure.c_str());
            // Later stages open only through this one's success.
            for (size_t j = i + 1; j < files.size(); ++j)
                std::printf("stage %2d %s  not played\n", stageIdOf(files[j]), files[j].name.c_str());
            break;
        }
    }
    const double simulated = simulatedSeconds();
    const double wall = wallSeconds();
    std::printf("zarbo-play: %d of %zu walkthroughs passed; %.2f simulated s in %.2f wall s (%.1f simulated s per "
                "wall s)",
                progress.passed, files.size(), simulated, wall, wall > 0 ? simulated / wall : 0.0);
    if (!m_options.shotsDir.empty())
        std::printf("; %d pictures in %s", m_watch->getShotCount(), m_options.shotsDir.c_str());
    std::printf("\n");
    return progress.passed == static_cast<int>(files.size()) ? PASSED : FAILED;
}

bool GamePlayer::reachMainMenu()
{
    return advanceUntil([] { return isScreen("ManinMenu", "MainMenu"); }, SCREEN_TIMEOUT, "the main menu");
}

bool GamePlayer::reachMap(bool& ledNowhere)
{
    engine::Scene* menu = engine::Director::getInstance()->getRunningScene();
    if (NodeQuery::findOnShow(menu, kMenuStartWidget).empty()) {
        ledNowhere = true;
        return false;
    }
    // The menu's opening plays (and its picture is taken) before the tap.
    return settle() && tapWidget(kMenuStartWidget) &&
           advanceUntil([] { return isScreen("SelectScene", "StageMap"); }, SCREEN_TIMEOUT, "the stage map");
}

void GamePlayer::openInSave(int stageId)
{
    // The progress of a player who has just opened the stage: each stage
    // before it entered once at least, as an achievement counts the entries.
    // Written once: each setter alone would write the document again.
    StageData* progress = StageData::getInstance();
    const BaseDynamic::WriteBatch batch(*progress);
    progress->unlockStage(stageId);
    progress->setNewStageUnlocked(false);
    progress->setLastEnteredStage(stageId);
    while (progress->getInStageNums(stageId) < stageId - 1)
        progress->addInStageNums(stageId);
}

bool GamePlayer::openAfterGap(int stageId, const std::vector<WalkthroughFile>& files)
{
    if (StageData::getInstance()->isUnlockedStage(stageId))
        return true;
    // With a script for the stage before, only its success opens this one.
    for (const WalkthroughFile& other : files)
        if (stageIdOf(other) == stageId - 1)
            return true;
    openInSave(stageId);
    std::printf("stage %2d opened in the save: stage %d has no walkthrough\n", stageId, stageId - 1);
    // The map shows the save as it was when it opened: out to the main menu
    // and back in.
    bool ledNowhere = false;
    return waitOnMap(kMapBackButton) && tapWidget(kMapBackButton) && reachMainMenu() && reachMap(ledNowhere);
}

bool GamePlayer::playStage(const WalkthroughFile& file, int stageId, bool last)
{
    if (stageId == 0)
        return fail("the stage table has no stage " + file.name);
    const WalkthroughScript script = WalkthroughScript::load(file.path);
    if (!StageData::getInstance()->isUnlockedStage(stageId))
        return fail(format("stage %d is not open on the map", stageId));
    const size_t firstLogLine = engine::Log::lines().size();

    // The map's opening plays first; the map takes no tap on a stage while
    // the path to a newly opened one is drawn.
    const std::string button = format(kMapStageButtonFormat, stageId);
    if (!waitOnMap(button) || !tapWidget(button) || !playComic("the stage's comic", stageId, "") ||
        !advanceUntil(
            [] {
                const std::string screen = ScreenWatch::screenName();
                return !screen.empty() && screen != "ComicScene" && screen != "LoadingUI";
            },
            SCREEN_TIMEOUT, "the stage after its comic and loading"))
        return false;

    if (!playScript(file, script, firstLogLine))
        return false;
    // A script that plays without a fault has not yet finished its stage.
    if (!isSuccessLayerShown())
        return fail("the script ended, but the stage's success layer " + std::string(kSuccessLayer) +
                    " is not on show\n" + m_harness->describeState());
    m_watch->shoot(file.name + "_success");
    // The game's last stage goes on through the final comic to the map,
    // where a run that played it ends.
    if (stageId == StageMgr::LAST_STAGE_ID)
        return leaveSuccessLayer(true);
    return last || leaveSuccessLayer(false);
}

bool GamePlayer::leaveSuccessLayer(bool throughFinalComic)
{
    if (!advanceUntil(isSuccessPanelShown, SCREEN_TIMEOUT, "the success panel") || !tapWidget(kSuccessMenuButton))
        return false;
    if (throughFinalComic && !playComic("the final comic", StageMgr::LAST_STAGE_ID + 1, kFinalComicShot))
        return false;
    const bool onMap = advanceUntil([] { return isScreen("SelectScene", "StageMap"); }, SCREEN_TIMEOUT,
                                    throughFinalComic ? "the stage map after the final comic" : "the stage map");
    // After the final comic the run ends on the map: its opening plays and
    // its picture is taken.
    return onMap && (!throughFinalComic || settle());
}

bool GamePlayer::playComic(const std::string& what, int rowId, const std::string& shot)
{
    if (!advanceUntil([] { return runningComic() != nullptr; }, SCREEN_TIMEOUT, what))
        return false;
    const int shown = runningComic()->getStageCfg().SID;
    if (shown != rowId)
        return fail(format("%s is %s, row %d's, not row %d's", what.c_str(), ComicScene::comicFileName(shown).c_str(),
                           shown, rowId));
    if (!advanceUntil(
            [] {
                const ComicScene* comic = runningComic();
                return comic != nullptr && comic->isSkippable();
            },
            COMIC_TIMEOUT, "the end of " + what))
        return false;
    if (!shot.empty())
        m_watch->shoot(shot);
    // The comic takes a tap anywhere.
    const engine::Size frame = engine::Director::getInstance()->getOpenGLView()->getFrameSize();
    engine::InputInjector::tap(engine::Vec2(frame.width / 2, frame.height / 2));
    return true;
}

bool GamePlayer::playScript(const WalkthroughFile& file, const WalkthroughScript& script, size_t firstLogLine)
{
    const bool passed = m_harness->run(script);
    if (m_reporter) {
        StageReport report;
        report.script = file.name;
        report.passed = passed;
        report.failure = m_harness->getFailure();
        report.successShown = isSuccessLayerShown();
        if (const Stage* stage = PlayHarness::findRunningStage())
            for (const StageProbe::StepState& step : stage->probe().steps)
                report.stepTable.push_back(step.name);
        report.stepsDone = m_harness->getStepsDone();
        const std::vector<std::string>& lines = engine::Log::lines();
        report.log.assign(lines.begin() + static_cast<long>(std::min(firstLogLine, lines.size())), lines.end());
        m_reporter(report);
    }
    return passed || fail(m_harness->getFailure());
}

bool GamePlayer::advanceUntil(const std::function<bool()>& done, double timeout, const std::string& what)
{
    engine::Director* director = engine::Director::getInstance();
    const double end = director->getElapsedSeconds() + timeout;
    while (!done()) {
        if (director->getElapsedSeconds() >= end)
            return fail(format("no %s within %.0f s (on the screen '%s')\n", what.c_str(), timeout,
                               m_watch->getScreen().c_str()) +
                        m_harness->describeState());
        m_harness->advanceFrame();
        m_watch->poll();
        // A dialog that is what the caller waits for is no fault; the next
        // command sees any other.
        if (done())
            return true;
        const std::string fault = watchFault();
        if (!fault.empty())
            return fail(fault);
    }
    return true;
}

bool GamePlayer::waitOnMap(const std::string& button)
{
    const auto offerDecline = []() -> const char* {
        for (const char* decline : {kShareDeclineButton, kRateDeclineButton})
            if (isWidgetReady(decline))
                return decline;
        return nullptr;
    };
    // Settled as any screen is, for its picture.
    const double settled = simulatedSeconds() + kSettleSeconds;
    for (;;) {
        if (!advanceUntil(
                [&] {
                    return (isMapTakingTouches() && isWidgetReady(button) && simulatedSeconds() >= settled) ||
                           offerDecline() != nullptr;
                },
                SCREEN_TIMEOUT, "button " + button + " to take a tap"))
            return false;
        const char* decline = offerDecline();
        if (decline == nullptr)
            return true;
        if (!tapWidget(decline))
            return false;
    }
}

bool GamePlayer::settle()
{
    const double end = simulatedSeconds() + kSettleSeconds;
    return advanceUntil([this, end] { return simulatedSeconds() >= end; }, kSettleSeconds + 1, "settled screen");
}

bool GamePlayer::tapWidget(const std::string& name)
{
    return m_harness->tapWidget(name) || fail(m_harness->getFailure());
}

std::string GamePlayer::watchFault() const
{
    const DialogWatch& watch = m_harness->getDialogWatch();
    if (!watch.getMessageBoxFault().empty())
        return watch.getMessageBoxFault();
    const std::string dialog = watch.findUnexpectedDialog();
    return dialog.empty() ? "" : "a dialog nobody asked for: " + dialog;
}

bool GamePlayer::fail(const std::string& message)
{
    if (m_failure.empty())
        m_failure = message;
    return false;
}

int GamePlayer::stageIdOf(const WalkthroughFile& file)
{
    for (const StageCfg& cfg : StageMgr::getInstance()->getCfgs())
        if (cfg.Chapter == file.chapter && cfg.Stage == file.stage && cfg.SID <= StageMgr::LAST_STAGE_ID)
            return cfg.SID;
    return 0;
}

bool GamePlayer::isWidgetReady(const std::string& name)
{
    const std::vector<engine::Node*> found =
        NodeQuery::findOnShow(engine::Director::getInstance()->getRunningScene(), name);
    auto* widget = found.empty() ? nullptr : dynamic_cast<engine::ui::Widget*>(found.front());
    return widget != nullptr && widget->isEnabled() && widget->isTouchEnabled();
}

bool GamePlayer::isScreen(const char* className, const char* placeholderName)
{
    const std::string screen = ScreenWatch::screenName();
    return screen == className || screen == placeholderName;
}

double GamePlayer::simulatedSeconds() const { return engine::Director::getInstance()->getElapsedSeconds(); }

double GamePlayer::wallSeconds() const
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_wallStart).count();
}
