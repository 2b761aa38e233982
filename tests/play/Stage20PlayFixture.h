#pragma once

// Shared by the stage 20 play tests: stage 20 entered in a play environment
// (GameStagePlayFixture.h), its scenes and spaces reached the quick way, its
// props handed over, its frame events posted as its timelines post them,
// and what the player sees read back.

#include "DialogButtonCheck.h"
#include "GameStagePlayFixture.h"

#include "stages/chapter4/Stage20.h"

#include "tools/playharness/NodeQuery.h"

#include "foundation/GameNames.h"
#include "foundation/UIHelper.h"
#include "stage/Actor.h"
#include "stage/FailLayer.h"

#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <sstream>
#include <string>

namespace test {

class Stage20PlayTest : public GameStagePlayTest<> {
protected:
    Stage20PlayTest() : GameStagePlayTest(20) {}

    void SetUp() override
    {
        GameStagePlayTest::SetUp();
        ASSERT_NE(stage20(), nullptr);
    }

    // The walkthrough's lines up to and with the first that begins with
    // `last`.
    static std::string walkthroughTo(const std::string& last) { return walkthroughUpTo("stage_04_05", last); }

    // The opening over, the touch on.
    bool settle() { return play("wait 2"); }

    // Scene n on show with the hero at `nodeName` in `space`.
    void placeHero(int scene, int space, const std::string& nodeName)
    {
        if (stage->probe().curScene != scene)
            stage->chgScene(scene);
        stage->showActor(space, nodeName);
        stage->setTouchEnable(true);
        harness().advanceFrame();
    }

    // The first node of that name in the running scene (a dialog's too).
    static engine::Node* findNode(const std::string& name)
    {
        return UIHelper::getChild(engine::Director::getInstance()->getRunningScene(), name);
    }
    bool touchable(const std::string& id) const { return object(id) != nullptr && object(id)->touchable; }
    int failLayers() const
    {
        return static_cast<int>(std::count_if(stage->getChildren().begin(), stage->getChildren().end(),
                                              [](engine::Node* child) { return dynamic_cast<FailLayer*>(child); }));
    }
    // The sounds of that file playing now.
    static size_t playing(const std::string& file)
    {
        const std::vector<int> ids = engine::AudioEngine::getActiveIds();
        return static_cast<size_t>(
            std::count_if(ids.begin(), ids.end(), [&](int id) { return engine::AudioEngine::getFile(id) == file; }));
    }

    Stage20* stage20() const { return dynamic_cast<Stage20*>(stage); }

    // ---- The stage's dialogs and their buttons.

    // Script lines that tap each word of `buttons` in turn, further apart
    // than a button's sound may start again; a number n names the widget
    // `keyPrefix` followed by n ("12 OKBT" with "B": "B12", then "OKBT").
    static std::string tapEach(const std::string& buttons, const std::string& keyPrefix)
    {
        std::string lines;
        std::istringstream words(buttons);
        for (std::string word; words >> word;)
            lines += "tapWidget " + (std::isdigit(static_cast<unsigned char>(word[0])) ? keyPrefix + word : word) +
                     "\nwait 0.2\n";
        return lines;
    }
    // On a 4:3 and a wide frame, the stage entered afresh and the dialog
    // opened by `open`: `count` buttons on show under `layer`, each on
    // screen and first for a touch.
    void checkButtonsOnEveryFrame(const std::string& layer, size_t count, const std::function<void()>& open)
    {
        for (const engine::Size frame : {engine::Size(1024, 768), engine::Size(2340, 1080)}) {
            SCOPED_TRACE(frame.width);
            startEnvironment(test::gameStageSettings(frame));
            stage = test::enterGameStage(20);
            ASSERT_TRUE(settle());
            open();
            const DialogButtonCheck::Result result = DialogButtonCheck::check(
                NodeQuery::findOnShow(engine::Director::getInstance()->getRunningScene(), layer)[0]);
            EXPECT_EQ(result.buttons.size(), count);
            EXPECT_TRUE(result.faults.empty()) << result.faults.front();
        }
    }
};

} // namespace test
