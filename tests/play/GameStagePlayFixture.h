#pragma once

// Shared by the play tests of the game's own stages: the stage entered
// afresh in a new play environment on the game's data (as its own class or
// as a test's subclass of it), script lines and its walkthrough played as a
// walkthrough plays them, and what the player sees and hears read back
// through the helpers of GameStageFixture.h. A stage's own fixture derives
// from it and adds only what is that stage's.

#include "GameStageFixture.h"

#include "foundation/Format.h"
#include "foundation/GameNames.h"
#include "foundation/TextMgr.h"
#include "foundation/UIHelper.h"
#include "stage/Actor.h"
#include "stage/DialogueUI.h"
#include "stage/FailLayer.h"
#include "stage/Prop.h"
#include "stage/PropMgr.h"
#include "stage/SceneObj.h"
#include "tools/playharness/NodeQuery.h"
#include "tools/playharness/WalkthroughScript.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/base/StringObject.h"
#include "engine/events/NotificationCenter.h"
#include "engine/nodes/Label.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace test {

// A stage of class T made in two phases as the stage factory makes one: a
// test's subclass in place of the class the stage registers.
template <class T>
engine::Node* makeStage(const StageCfg& cfg)
{
    auto* made = new T();
    if (!made->init(cfg)) {
        delete made;
        return nullptr;
    }
    made->autorelease();
    return made;
}

template <class StageClass = Stage>
class GameStagePlayTest : public PlayTest {
public:
    using StageType = StageClass;

protected:
    static constexpr const char* TO_THE_FAILURE_LAYER = test::TO_THE_FAILURE_LAYER;
    static constexpr const char* TO_THE_SUCCESS_LAYER = test::TO_THE_SUCCESS_LAYER;

    // `create`, when given, makes the stage in place of its registered class
    // (makeStage of a test's subclass); `openingSeconds` is how long the
    // stage's opening takes (its touch is off for the first 1.8 s).
    explicit GameStagePlayTest(int stageId, StageMgr::StageCreator create = nullptr, double openingSeconds = 2)
        : m_stageId(stageId), m_create(std::move(create)), m_openingSeconds(openingSeconds)
    {
    }

    void SetUp() override { enterStage(); }

    // A new environment on a frame of that size with the stage entered in
    // it, as the loading scene leaves it (touch still off for its first
    // 1.8 s); its walkthrough starts from the top again.
    void enterStage(const engine::Size& frame = engine::Size(1136, 640)) { enterStage(gameStageSettings(frame)); }
    void enterStage(const PlaySettings& settings)
    {
        startEnvironment(settings);
        stage = dynamic_cast<StageClass*>(enterGameStage(m_stageId, m_create));
        m_walkthroughAt = 0;
        ASSERT_NE(stage, nullptr);
        scene = engine::Director::getInstance()->getRunningScene();
    }

    // ---- Playing.

    // Script lines, played as a walkthrough plays them.
    bool play(const std::string& lines)
    {
        return harness().run(WalkthroughScript::parse(lines, format("Stage%dPlayTest", m_stageId)));
    }
    // The opening over, the touch on.
    bool settle() { return play(format("wait %g", m_openingSeconds)); }
    // `count` frames, with no command's checks.
    bool frames(int count)
    {
        for (int i = 0; i < count; ++i)
            harness().advanceFrame();
        return !harness().hasFailed();
    }
    // Frames until `done` holds, at most `seconds` of simulated time.
    bool waitFor(const std::function<bool()>& done, double seconds) { return advanceUntil(harness(), done, seconds); }
    static double now() { return engine::Director::getInstance()->getElapsedSeconds(); }
    // A point of the design as the pixel of the frame a finger lands on.
    static engine::Vec2 toFrame(const engine::Vec2& designPoint)
    {
        return engine::Director::getInstance()->getOpenGLView()->designToFrame(designPoint);
    }
    // The frame pixel at the middle of the node's box, drawn or not.
    static engine::Vec2 frameCentre(const engine::Node* n) { return toFrame(NodeQuery::worldCentre(n)); }

    // ---- The stage's walkthrough.

    // Its file, from the source tree's top.
    std::string walkthroughPath() const
    {
        const int chapter = (m_stageId - 1) / 5 + 1;
        return format("assets/walkthroughs/stage_%02d_%02d.play", chapter, m_stageId - (chapter - 1) * 5);
    }

    // Its lines up to and with the first that begins with `last` (all of
    // them for wholeWalkthrough), leaving out those that begin with any of
    // `dropped`.
    std::string walkthroughTo(const std::string& last, const std::vector<std::string>& dropped = {}) const
    {
        return walkthroughFileUpTo(walkthroughPath(), last, dropped);
    }
    std::string wholeWalkthrough() const { return walkthroughTo(""); }
    bool playWalkthroughTo(const std::string& last, const std::vector<std::string>& dropped = {})
    {
        return play(walkthroughTo(last, dropped));
    }
    // Its commands from where the last of these two calls left it (its top
    // in a stage entered afresh) to the next whose line begins with
    // `start`, or that names it (an object, event, step or layer), that one
    // played or not.
    bool playWalkthroughThrough(const std::string& start) { return playWalkthroughOn(start, true); }
    bool playWalkthroughBefore(const std::string& start) { return playWalkthroughOn(start, false); }

    // ---- The stage.

    SceneObj* object(const std::string& id) const { return stage->getModel().getSceneObj(id); }
    // A node of the stage's scenes by its name in them.
    engine::Node* node(const std::string& name) const { return stage->getModel().getCsbNode(name); }
    Actor* hero() const { return stage->getActor(); }
    int heroSpace() const { return stage->probe().heroSpace; }
    bool stepDone(const std::string& name) const { return stage->probe().isStepDone(name); }
    bool hasProp(const std::string& id) const { return stage->getModel().getProp(id) != nullptr; }
    bool isSelected(const std::string& id) const
    {
        const Prop* prop = stage->getModel().getProp(id);
        return prop != nullptr && prop->selected;
    }
    bool touchable(const std::string& id) const { return object(id) != nullptr && object(id)->touchable; }
    // Whether the object's node is visible (its scene may be off show).
    bool objectShown(const std::string& id) const { return object(id)->obj.node->isVisible(); }
    // The object a touch at the middle of its node picks now, null for none.
    SceneObj* pickedAt(const std::string& id) const
    {
        return stage->findSceneObjAt(NodeQuery::worldCentre(object(id)->obj.node));
    }
    // Whether a touch anywhere on the object's node (nine points a side of
    // its box) is picked as that object, as a player's tap would be.
    bool reachable(const std::string& id) const
    {
        SceneObj* target = object(id);
        const engine::Node* box = target->obj.node;
        const engine::Size size = box->getContentSize();
        constexpr int kSide = 9;
        for (int row = 0; row < kSide; ++row)
            for (int column = 0; column < kSide; ++column) {
                const engine::Vec2 point(size.width * (column + 0.5f) / kSide, size.height * (row + 0.5f) / kSide);
                if (stage->findSceneObjAt(box->convertToWorldSpace(point)) == target)
                    return true;
            }
        return false;
    }
    // Each object of `inSight` and of `outOfSight` out of a touch's reach,
    // and on show only when in sight, as what play brings later stands at
    // the start.
    void expectOutOfReach(const std::vector<const char*>& inSight, const std::vector<const char*>& outOfSight) const
    {
        for (const auto* ids : {&inSight, &outOfSight})
            for (const char* id : *ids) {
                SCOPED_TRACE(id);
                ASSERT_NE(object(id), nullptr);
                EXPECT_FALSE(reachable(id));
                EXPECT_EQ(NodeQuery::isOnShow(object(id)->obj.node), ids == &inSight);
            }
    }
    // A prop of the stage's own table handed to the hero, as the stage
    // hands one over; selected when asked.
    void giveProp(const std::string& id, bool selected = false)
    {
        const StageCfg cfg = stage->getCFG();
        PropMgr props;
        props.init(format("Prop_%02d_%02d", cfg.Chapter, cfg.Stage));
        Prop* prop = props.createProp(id);
        ASSERT_NE(prop, nullptr) << id;
        stage->getModel().pushBackProp(prop);
        if (selected)
            stage->getModel().activeProp(id);
    }
    // The hero set down in `space` of the scene on show, at the node's
    // place, and a frame played with him there.
    void placeHero(int space, const std::string& nodeName)
    {
        stage->showActor(space, nodeName);
        harness().advanceFrame();
    }
    // A frame event, posted as a timeline posts it.
    static void fire(const std::string& event)
    {
        engine::NotificationCenter::getInstance()->postNotification(NOTIFACATION_TIME_LINE_EVENT,
                                                                    engine::StringObject::create(event));
    }

    // ---- What is on show.

    // The first node of that name in the running scene (a dialog's too).
    static engine::Node* findNode(const std::string& name)
    {
        return UIHelper::getChild(engine::Director::getInstance()->getRunningScene(), name);
    }
    // The first node of that name in the stage's tree: a dialog's over it,
    // or one of its scenes'.
    engine::Node* dialogNode(const std::string& name) const { return UIHelper::getChild(stage, name); }
    static engine::Node* shownNode(const std::string& name) { return test::shownNode(name); }
    static bool onShow(const std::string& name) { return test::onShow(name); }
    static int nodesNamed(const std::string& name) { return test::nodesNamed(name); }
    static engine::Vec2 worldOf(const engine::Node* n)
    {
        return n->getParent() != nullptr ? n->getParent()->convertToWorldSpace(n->getPosition()) : n->getPosition();
    }
    int failLayers() const { return dialogs<FailLayer>(); }
    // The first dialog of that class over the stage; null for none.
    template <class Dialog>
    Dialog* dialog() const
    {
        for (engine::Node* child : stage->getChildren())
            if (auto* found = dynamic_cast<Dialog*>(child))
                return found;
        return nullptr;
    }
    // How many dialogs of that class lie over the stage.
    template <class Dialog>
    int dialogs() const
    {
        const auto& children = stage->getChildren();
        return static_cast<int>(std::count_if(children.begin(), children.end(),
                                              [](engine::Node* child) { return dynamic_cast<Dialog*>(child); }));
    }

    // ---- What is heard and said.

    // Times the sound `file` was started since the run began.
    static int timesPlayed(const std::string& file) { return test::timesPlayed(file); }
    // Sounds of that file playing now.
    static int playing(const std::string& file)
    {
        const std::vector<int> ids = engine::AudioEngine::getActiveIds();
        return static_cast<int>(
            std::count_if(ids.begin(), ids.end(), [&](int id) { return engine::AudioEngine::getFile(id) == file; }));
    }
    // Times the frame event fired since the harness was made.
    int timesFired(const std::string& event) { return test::timesFired(harness(), event); }
    // The hero's bubble.
    DialogueUI* bubbleUI() const { return dialog<DialogueUI>(); }
    // What the bubble says while it is on show; "" when it is not.
    std::string bubble() const { return bubbleText(*stage); }
    // What the hero said last; it stays once the bubble has faded.
    std::string lastWords() const
    {
        const DialogueUI* talk = bubbleUI();
        return talk != nullptr ? talk->getText()->getString() : "";
    }
    // The next words of the hero, waited for at most `frames` frames from
    // now (a walk hides the bubble as it starts).
    std::string nextWords(int frames = 300) { return test::nextWords(harness(), *stage, frames); }
    // The same after a walk across a wide floor first: 15 s.
    std::string wordsAfterWalk() { return nextWords(900); }
    // The hero's three lines of thanks and of refusal in the stages of
    // chapter 5, as families of text ids for linesOf.
    static constexpr const char* HERO_THANKS = "TID_S_05_01_ZARBOTHANKWORD%d_MSG";
    static constexpr const char* HERO_REFUSALS = "TID_S_05_01_ZARBOFALLWORD%d_MSG";
    // The texts of a family of three lines, its text ids `family` with 1 to
    // 3 for its "%d".
    static std::set<std::string> linesOf(const char* family)
    {
        std::set<std::string> lines;
        for (int n = 1; n <= 3; ++n)
            lines.insert(text(format(family, n)));
        return lines;
    }
    // Whether what the hero said last is one of the family's lines.
    bool saidOneOf(const char* family) const { return linesOf(family).count(lastWords()) == 1; }
    static std::string text(const std::string& id) { return TextMgr::VALUE(id); }
    // The stage's own text of that id, its "TID_S_<chapter>_<stage>_" left
    // out.
    std::string stageText(const std::string& id) const
    {
        const StageCfg cfg = stage->getCFG();
        return text(format("TID_S_%02d_%02d_", cfg.Chapter, cfg.Stage) + id);
    }

    StageClass* stage = nullptr;

private:

    bool playWalkthroughOn(const std::string& start, bool including)
    {
        const WalkthroughScript walkthrough = WalkthroughScript::load(sourcePath(walkthroughPath()));
        EXPECT_TRUE(walkthrough.isValid()) << (walkthrough.isValid() ? "" : walkthrough.getErrors().front());
        const std::vector<PlayCommand>& commands = walkthrough.getCommands();
        for (; m_walkthroughAt < commands.size(); ++m_walkthroughAt) {
            const PlayCommand& command = commands[m_walkthroughAt];
            const bool reached = command.name == start || command.toString().rfind(start, 0) == 0;
            if (reached && !including)
                return true;
            if (!harness().run(command))
                return false;
            if (reached) {
                ++m_walkthroughAt;
                return true;
            }
        }
        ADD_FAILURE() << walkthroughPath() << " has no command '" << start << "' from there on";
        return false;
    }

    int m_stageId;
    StageMgr::StageCreator m_create;
    double m_openingSeconds;
    size_t m_walkthroughAt = 0;
};

} // namespace test
