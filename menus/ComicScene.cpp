/*
 * Plays a stage's comic and then leads through a fade to the loading scene. After a short delay
 * startComic() starts the music and builds the comic, and from then on the enabled state of
 * m_listener decides whether a tap may leave. A stage seen before can be left at once; otherwise
 * the timeline's end event both records the stage as entered and unlocks the tap. A comic that
 * can't be loaded, or whose timeline lacks that event, is unlocked from the start so the player
 * isn't held here.
 */
#include "menus/ComicScene.h"

#include "foundation/Format.h"
#include "foundation/GameNames.h"
#include "foundation/SoundMgr.h"
#include "foundation/StageData.h"
#include "foundation/TextMgr.h"
#include "foundation/UIHelper.h"
#include "menus/LoadingUI.h"
#include "stage/StageMgr.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/base/Log.h"
#include "engine/base/StringObject.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/NotificationCenter.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/TransitionFade.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/scenefile/Timeline.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <vector>

namespace {

constexpr const char* kEndEvent = "ComicActionStopCallBack";
constexpr const char* kStartParticle = "StartParticle";
constexpr const char* kTextIdPrefix = "TID_";

// Looks through the events declared in the timeline's description, so the answer is known before
// it plays.
bool hasEvent(const engine::Timeline& timeline, const std::string& name)
{
    const auto& events = timeline.getDescription().events;
    return std::any_of(events.begin(), events.end(), [&name](const auto& event) { return event.name == name; });
}

// A text of the comic file that holds a text id (the final comic's words)
// shows that text in the device language; the others (a stage's numbers)
// show as drawn. An id without a row is logged and left as it stands.
void showTexts(engine::Node* comic, const std::string& file)
{
    std::vector<engine::Node*> nodes;
    UIHelper::getChildren(comic, nodes);
    for (engine::Node* node : nodes) {
        auto* text = dynamic_cast<engine::ui::Text*>(node);
        // rfind with position 0 matches only at the start of the string, so a text with "TID_"
        // further in is left as drawn.
        if (text == nullptr || text->getString().rfind(kTextIdPrefix, 0) != 0)
            continue;
        const std::string value = TextMgr::VALUE(text->getString());
        if (value.empty())
            engine::log("comic: '%s' shows the text id %s, which the text table lacks", file.c_str(),
                        text->getString().c_str());
        else
            text->setString(value);
    }
}

} // namespace

engine::Scene* ComicScene::createScene(int stageId)
{
    engine::Scene* scene = engine::Scene::create();
    // If the layer can't be made the scene is still returned, only empty.
    if (ComicScene* layer = ComicScene::create(stageId))
        scene->addChild(layer);
    return scene;
}

ComicScene* ComicScene::create(int stageId)
{
    auto* layer = new ComicScene();
    if (!layer->init(stageId)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

ComicScene::~ComicScene()
{
    // The observer's callback captures this layer, so it must be gone before the layer is.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    // Gives back the reference taken by assignRetained(); null if the layer goes before
    // startComic() has run.
    if (m_listener != nullptr)
        m_listener->release();
}

bool ComicScene::init(int stageId)
{
    if (!BaseLayer::init())
        return false;
    // The row is kept in a member because the delayed start and the later callbacks all read it.
    m_cfg = StageMgr::getInstance()->getCFG(stageId);
    runAction(engine::Sequence::create(engine::DelayTime::create(START_DELAY),
                                       engine::CallFunc::create([this] { startComic(); })));
    return true;
}

std::string ComicScene::comicFileName(int stageId)
{
    // Stage 3 gives "layer_comic_03.csb" and stage 12 "layer_comic_12.csb".
    return format("layer_comic_%02d.csb", stageId);
}

void ComicScene::startComic()
{
    SoundMgr::getInstance()->playMusic(m_cfg.comicSound, true);
    doComicAction();
}

void ComicScene::doComicAction()
{
    // Read before this showing can record anything, so it tells whether an earlier one reached the
    // end event.
    const bool entered = StageData::getInstance()->isStageEntered(m_cfg.SID);
    bool skippable = entered;
    const std::string file = comicFileName(m_cfg.SID);

    engine::Node* comic = engine::SceneReader::getInstance()->createNode(file);
    if (comic == nullptr) {
        // Nothing will ever fire the end event: the player may leave at once.
        engine::log("comic: '%s' cannot be shown, a tap leaves it", file.c_str());
        skippable = true;
    } else {
        showTexts(comic, file);
        engine::ui::LayoutPass::applyToVisibleSize(comic);
        engine::Timeline* timeline = UIHelper::createActionTimeline(file, "", false);
        if (timeline != nullptr) {
            comic->runAction(timeline);
            if (!hasEvent(*timeline, kEndEvent)) {
                engine::log("comic: '%s' has no frame event '%s', a tap leaves it", file.c_str(), kEndEvent);
                skippable = true;
            }
        }
        addChild(comic);

        m_startParticle = UIHelper::getChild(comic, kStartParticle);
        if (m_startParticle != nullptr) {
            // The parent is raised, not the particle itself, because z-order only ranks a node
            // among its siblings.
            m_startParticle->getParent()->setLocalZOrder(INVITATION_Z_ORDER);
            // The particle is the sign that a tap will work, so it is shown exactly when the
            // listener below is enabled.
            m_startParticle->setVisible(skippable);
        } else {
            engine::log("comic: '%s' has no node '%s'", file.c_str(), kStartParticle);
        }
    }

    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onTouchBegan(touch, event);
    };
    // The listener is registered in any case but stays disabled until leaving is allowed;
    // allowLeaving() only has to switch it on.
    listener->setEnabled(skippable);
    // Retained because the layer goes on using the pointer after registration, in allowLeaving(),
    // isSkippable() and the destructor.
    engine::assignRetained(m_listener, listener);
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);

    engine::NotificationCenter::getInstance()->addObserver(
        this, [this](engine::Ref* object) { timelineEventCallback(object); }, NOTIFACATION_TIME_LINE_EVENT);
}

void ComicScene::timelineEventCallback(engine::Ref* object)
{
    auto* name = dynamic_cast<engine::StringObject*>(object);
    // The notification carries the name of a frame event as a string object, and other frame
    // events arrive here too, so all but the end event are dropped.
    if (name == nullptr || name->getString() != kEndEvent)
        return;
    // Recorded at the end of the comic, not at its start: a player who quits halfway must watch it
    // again next time.
    StageData::getInstance()->stageEntered(m_cfg.SID);
    allowLeaving();
}

void ComicScene::allowLeaving()
{
    if (m_startParticle != nullptr)
        m_startParticle->setVisible(true);
    if (m_listener != nullptr)
        m_listener->setEnabled(true);
}

bool ComicScene::isSkippable() const
{
    // False until doComicAction() has created the listener, so also during the start delay.
    return m_listener != nullptr && m_listener->isEnabled();
}

bool ComicScene::onTouchBegan(engine::Touch*, engine::Event*)
{
    gotoGameScene();
    // False leaves the touch unclaimed; no move or end of it is needed, as the scene is already
    // being left.
    return false;
}

void ComicScene::gotoGameScene()
{
    // One tap leaves; taps during the fade do not start another.
    if (m_listener != nullptr)
        m_listener->setEnabled(false);
    // Cleanup also stops the comic's timeline, so its end event can't arrive during the fade and
    // enable the listener again.
    removeAllChildrenWithCleanup(true);
    // The node belonged to the comic just removed, and allowLeaving() would otherwise use a
    // dangling pointer.
    m_startParticle = nullptr;

    if (engine::GLView* view = engine::Director::getInstance()->getOpenGLView())
        view->setDesignResolutionSize(1136, 640, engine::ResolutionPolicy::FIXED_HEIGHT);
    StageData::getInstance()->setLastEnteredStage(m_cfg.SID);
    // The stage whose SID equals the row count is the last one and leads to the map: with 20 rows,
    // SID 20 goes to TARGET_STAGE_MAP and SID 19 to TARGET_STAGE. This relies on SIDs being
    // numbered from 1 without gaps.
    const int target =
        m_cfg.SID == StageMgr::getInstance()->getRowCount() ? LoadingUI::TARGET_STAGE_MAP : LoadingUI::TARGET_STAGE;
    engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(
        FADE_SECONDS, LoadingUI::createScene(target, m_cfg.SID), engine::Color3B(0, 0, 0)));
}
