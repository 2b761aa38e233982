// Stage 20's dialogs opened while their scene file cannot be read: each is
// left out, the log names the file, and the stage below still takes the
// player's touches. A dialog made without its file would cover the screen
// and swallow every touch with no button to close it.

#include "DamagedSceneFile.h"
#include "Stage20PlayFixture.h"

#include "stages/chapter4/S20NavigationUI.h"
#include "stages/chapter4/S20PianoUI.h"
#include "stages/chapter4/S20PipeUI.h"
#include "stages/chapter4/S20PrinterUI.h"
#include "stages/chapter4/S20StarsUI.h"
#include "stages/chapter4/S20ThreePuzzleUI.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using test::DamagedSceneFile;
using test::Stage20PlayTest;

// The dialogs of that class at any depth below `root`.
template <typename Dialog>
int dialogsBelow(engine::Node* root)
{
    int count = dynamic_cast<Dialog*>(root) != nullptr ? 1 : 0;
    for (engine::Node* child : root->getChildren())
        count += dialogsBelow<Dialog>(child);
    return count;
}

bool logHas(const std::vector<std::string>& log, const std::function<bool(const std::string&)>& matches)
{
    return std::any_of(log.begin(), log.end(), matches);
}

bool contains(const std::string& line, const std::string& part)
{
    return line.find(part) != std::string::npos;
}

TEST_F(Stage20PlayTest, ADialogWhoseSceneFileCannotBeReadIsLeftOutAndTheStageStillTakesTouches)
{
    const struct {
        const char* file;
        // The root of the dialog's file, on show once it opens.
        const char* layer;
        std::function<bool()> open;
        int (*dialogs)(engine::Node*);
        // What the player does next to leave what stays open, if anything.
        const char* leave;
    } cases[] = {
        {"layer_steam_pipe.csb", "LayerSteamPipe", [this] { stage->showPipeUI(); return true; },
         &dialogsBelow<S20PipeUI>, ""},
        {"layer_three_organ_1.csb", "LayerThreeOrgan1", [this] { stage->showThreePuzzleUI(1); return true; },
         &dialogsBelow<S20ThreePuzzleUI>, ""},
        {"layer_three_organ_2.csb", "LayerThreeOrgan2", [this] { stage->showThreePuzzleUI(2); return true; },
         &dialogsBelow<S20ThreePuzzleUI>, ""},
        {"layer_three_organ_3.csb", "LayerThreeOrgan3", [this] { stage->showThreePuzzleUI(3); return true; },
         &dialogsBelow<S20ThreePuzzleUI>, ""},
        {"layer_printer_operate.csb", "LayerPrinterOperate", [this] { stage->showPrinterUI(); return true; },
         &dialogsBelow<S20PrinterUI>, ""},
        {"layer_piano.csb", "LayerPiano", [this] { stage->showPianoUI(); return true; }, &dialogsBelow<S20PianoUI>,
         ""},
        {"layer_navigation.csb", "LayerNavigation", [this] { stage->showNavigationUI(); return true; },
         &dialogsBelow<S20NavigationUI>, ""},
        // The map opens from the chart's star; without its file the chart
        // stays, its own close button on show.
        {"layer_solar_system.csb", "LayerSolarSystem",
         [this] {
             stage->showNavigationUI();
             return play("until layer LayerNavigation timeout 2\nwait 0.3\ntapNode Star_0\n");
         },
         &dialogsBelow<S20StarsUI>, "tapWidget BackBT\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        enterStage();
        ASSERT_TRUE(settle());
        placeHero(3, 30, "Start_3_1");
        {
            const DamagedSceneFile damaged(environment().getWritablePath() + "damaged", c.file);
            ASSERT_TRUE(c.open());
            ASSERT_TRUE(play("wait 0.5"));
            EXPECT_EQ(c.dialogs(stage), 0);
            const std::vector<std::string>& log = environment().getLogLines();
            // The damaged copy was read, and the dialog said what it lacks.
            EXPECT_TRUE(logHas(log, [&](const std::string& line) {
                return contains(line, std::string("scene file '") + c.file + "'") && !contains(line, "not found");
            }));
            EXPECT_TRUE(logHas(log, [&](const std::string& line) {
                return contains(line, std::string(c.file) + " cannot be loaded");
            }));
            ASSERT_TRUE(play(std::string(c.leave) + "wait 0.5\n"));
            const engine::Vec2 before = hero()->getPosition();
            EXPECT_TRUE(stage->isTouchEnable());
            ASSERT_TRUE(play("tap Floor31\nwait 1\n"));
            EXPECT_NE(hero()->getPosition(), before);
        }
        // With the paths back the real file opens the dialog.
        ASSERT_TRUE(c.open());
        ASSERT_TRUE(play(std::string("until layer ") + c.layer + " timeout 2\n"));
        EXPECT_EQ(c.dialogs(stage), 1);
    }
}

} // namespace
