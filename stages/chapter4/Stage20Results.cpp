// Stage 20: what the dialogs hand the stage, the printer's pages and the
// steam of the pipes.

#include "stages/chapter4/Stage20.h"

#include "stages/chapter4/S20ThreePuzzleUI.h"

#include "foundation/Format.h"
#include "foundation/SoundMgr.h"
#include "stage/Prop.h"
#include "stage/SceneObj.h"

#include "engine/actions/MoveActions.h"

namespace {

constexpr int kPrinterPages = 4;
constexpr float kPageSlideSeconds = 0.5f;
constexpr int kRadioSpace = 21;

// What a solved one-stroke board opens.
const struct {
    const char* timeline;
    const char* opened;
    // May be null, as on the first board; the object named here is switched off when the board is
    // solved.
    const char* revealed;
    const char* board;
    const char* step;
} kSolvedBoards[] = {
    {"SpaceshipLadderRise", "SLadder2042", nullptr, "ArrowMachanism_1", "PUZZLE_THREE_1"},
    {"SpaceshipBed1Open", "SpaceshipCaseKey", "SpaceshipBed_1", "ArrowMachanism_2", "PUZZLE_THREE_2"},
    {"SpaceshipBed2Open", "Lens", "SpaceshipBed_2", "ArrowMachanism_3", "PUZZLE_THREE_3"},
};

} // namespace

// Ends the danger of the crawl passage, since crawlPassage returns early once DONE_COORDINATE is
// marked. The lift stays off until AlienCheckStartCallBack.
void Stage20::coordinateCompleted()
{
    runTimelineAction("Alien2Check");
    runTimelineAction("HornOn");
    setObj("AlienLift20_2", false, true);
    setObj("TuningMachine", false, true);
    // Space 21 is the crawl passage, where the hero otherwise keeps the crawling pose.
    setSceneObjAniBySpace(kRadioSpace, "ZarboWalk");
    doneStep("DONE_COORDINATE");
    say("TID_S_04_05_RADIO_MSG");
    SoundMgr::getInstance()->playEffect("alien_techno_music.mp3");
}

// Brings the ship down and enables its door and card checker; the door still needs the card to
// have been used.
void Stage20::computerCompleted()
{
    setObj("ShipDownComputer", false, true);
    setObj("SpaceShipDoorInS1", true, true);
    setObj("SpaceshipCardChecker", true, true);
    runTimelineAction("SpaceShipDown");
    doneStep("PUZZLE_COMPUTER");
}

void Stage20::keyboardCompleted()
{
    setObj("AlienKeyboard", false, true);
    giveProp("Selfie");
    say("TID_S_04_05_PHOTO_MSG");
    doneStep("PUZZLE_KEYBOARD");
}

void Stage20::clockCompleted()
{
    setObj("TimeMachine", false, true);
    m_clockDone = true;
}

void Stage20::pianoCompleted()
{
    runTimelineAction("CrystalDoorOpen");
    // The crystal becomes available here and later opens the engine door to scene 6.
    setObj("Crystal", true, true);
    setObj("Piano", false, true);
    doneStep("PUZZLE_PIANO");
}

void Stage20::threePuzzleCompleted(int variant, bool solved)
{
    if (!solved) {
        SoundMgr::getInstance()->playEffect("error.mp3");
        // A failed board is shown again at once with the same variant, so no step or object
        // changes until it is solved.
        showThreePuzzleUI(variant);
        return;
    }
    // The range check guards the table index: variant 3 reads row 2. A number outside 1 to 3
    // changes nothing and just plays the success sound.
    if (variant >= 1 && variant <= 3) {
        const auto& board = kSolvedBoards[variant - 1];
        runTimelineAction(board.timeline);
        if (board.revealed != nullptr)
            setObj(board.revealed, false, true);
        setObj(board.opened, true, true);
        setObj(board.board, false, true);
        // Only the first board raises a ladder between spaces, so it also has to open that
        // ladder's teleporter.
        if (variant == 1)
            enableTeleporter("TP41To42", true);
        doneStep(board.step);
    }
    SoundMgr::getInstance()->playEffect("password_right.mp3");
}

void Stage20::mazeCompleted(bool solved)
{
    if (!solved) {
        // Reopened with false, where the first opening on arrival passes true.
        showMazeUI(false);
        return;
    }
    setObj("Mase", false, true);
    setObj("AgravityButton", true, true);
    runTimelineAction("AgravityWindowOpen");
    doneStep("PUZZLE_MAZE");
}

// Steam and the way into the pipe room exclude each other: steam on closes TP61To62, steam off
// opens it. After FIX_PIPE the call has no effect, so later pipe changes cannot bring the steam
// back.
void Stage20::pipe3StateChged(bool steamOn)
{
    if (m_stepMgr.isDone("FIX_PIPE"))
        return;
    showNode("SteamParticle", steamOn);
    enableTeleporter("TP61To62", !steamOn);
    updateSteamLoopSound();
}

void Stage20::setSelectPlanetNums(int planet)
{
    m_selectPlanetNums = planet;
    // Marked for a wrong planet as well; startShip compares the number itself and then reports a
    // wrong route instead of a missing one.
    doneStep("SET_AIRLINE");
    runTimelineAction(planet != RIGHT_PLANET ? "RouteBlink" : "RouteRight");
}

// ---- The printer.

void Stage20::printerLeftClick()
{
    const int old = m_printerPage;
    // Pages run from 1 to 4 and wrap: left from 1 gives 4, and right from 4 gives 1.
    m_printerPage = old == 1 ? kPrinterPages : old - 1;
    movePlanet(old, m_printerPage, true);
}

void Stage20::printerRightClick()
{
    const int old = m_printerPage;
    m_printerPage = old >= kPrinterPages ? 1 : old + 1;
    movePlanet(old, m_printerPage, false);
}

void Stage20::printerOKClick()
{
    if (m_stepMgr.isDone("PUT_CAMERA"))
        runTimelineAction("PrinterWork");
    else
        say("TID_S_04_05_CAMERA_MSG");
}

// Slides the old page out and the new one in. The page number has already changed, so a missing
// node costs the animation but not the choice.
void Stage20::movePlanet(int from, int to, bool left)
{
    engine::Node* panel = m_model.getCsbNode("PrinterPanel");
    if (panel == nullptr)
        return;
    const float width = panel->getContentSize().width;
    for (int page = 1; page <= kPrinterPages; ++page)
        if (engine::Node* node = m_model.getCsbNode(format("Planet_%d", page))) {
            // Every page is stopped and parked out of view first, so quick clicks cannot leave an
            // earlier slide running or a page halfway.
            node->stopAllActions();
            node->setPositionX(-0.5f * width);
        }
    engine::Node* out = m_model.getCsbNode(format("Planet_%d", from));
    engine::Node* in = m_model.getCsbNode(format("Planet_%d", to));
    if (out == nullptr || in == nullptr)
        return;
    // Back to the centre after the parking. With a width of 400 and a left click, the old page
    // goes from 200 to -200 while the new one comes from 600 to 200; a right click mirrors this.
    out->setPositionX(0.5f * width);
    const float y = out->getPositionY();
    out->runAction(engine::MoveTo::create(kPageSlideSeconds, engine::Vec2((left ? -0.5f : 1.5f) * width, y)));
    in->setPositionX((left ? 1.5f : -0.5f) * width);
    in->runAction(engine::MoveTo::create(kPageSlideSeconds, engine::Vec2(0.5f * width, y)));
}
