// The picture viewers: one dialog, each viewer's look its own (close
// button, sounds, touches taken or left to the scene file's widgets).

#include "foundation/UIHelper.h"
#include "stage/DialogOpener.h"
#include "stage/PictureViewer.h"

#include "engine/audio/AudioEngine.h"
#include "engine/nodes/Scene.h"

#include "tests/stage/StageUiFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Gives the viewer an init() that passes the look on to initViewer() with a fixed page file;
// openDialog() takes the same look as its last argument.
class TestViewer : public PictureViewer {
public:
    bool init(const Look& look) { return initViewer("test_dialog_page.csb", look); }
};

class PictureViewerTest : public test::StageUiTest {
protected:
    // Keeps only the PLAY calls, in the order they were made, so other audio operations do not
    // disturb the comparison.
    static std::vector<std::string> played()
    {
        std::vector<std::string> files;
        for (const auto& call : engine::AudioEngine::getCalls())
            if (call.operation == engine::AudioEngine::Operation::PLAY)
                files.push_back(call.file);
        return files;
    }
};

TEST_F(PictureViewerTest, EachViewerOpensClosesAndTakesTouchesAsItsLookSays)
{
    // Left at its defaults: it plays the opening sound and takes every touch, as its row expects.
    PictureViewer::Look swallowing;
    PictureViewer::Look quiet;
    quiet.openSound = "";
    quiet.closeSoundAfter = true;
    quiet.takesTouches = false;
    const struct {
        const char* what;
        PictureViewer::Look look;
        std::vector<std::string> openSounds;
        int touchesBeneath;
    } rows[] = {
        {"a viewer that takes every touch", swallowing, {"ui_open.mp3"}, 0},
        {"a viewer without a listener, silent as it opens", quiet, {}, 1},
    };
    const int* beneath = countTouchesBeneath();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        engine::Scene* scene = runScene();
        // The touch counter runs on through both rows, so each row compares the difference and not
        // the total.
        const int before = *beneath;
        // Cleared right before opening, so the list holds only what this viewer plays.
        engine::AudioEngine::clearCalls();
        TestViewer* viewer = openDialog<TestViewer>(scene, DIALOG_Z_DEFAULT, row.look);
        ASSERT_NE(viewer, nullptr);
        EXPECT_EQ(played(), row.openSounds);
        tap(engine::Vec2(900, 100));
        director()->tick();
        EXPECT_EQ(*beneath - before, row.touchesBeneath);

        engine::AudioEngine::clearCalls();
        engine::Node* back = UIHelper::getChild(viewer, "BackBT");
        // The button's position is relative to its parent, while a tap needs world coordinates.
        tap(back->getParent()->convertToWorldSpace(back->getPosition()));
        director()->tick();
        director()->tick();
        // One closing sound and no other for both looks, although only the second sets
        // closeSoundAfter.
        EXPECT_EQ(played(), std::vector<std::string>{"ui_close.mp3"});
        EXPECT_EQ(scene->getChildrenCount(), 0u);
    }
}

} // namespace
