// Stage: path search over teleporters, walks and arrivals.

#include "stage/Stage.h"

#include "foundation/SoundMgr.h"
#include "stage/Actor.h"
#include "stage/DialogueUI.h"
#include "stage/Prop.h"
#include "stage/SceneObj.h"

#include "engine/actions/MoveActions.h"

#include <algorithm>

namespace {

// Walkable areas: the hero walks to the touched point.
constexpr const char* kTypeSpace = "Space";
constexpr const char* kTypeFloatSpace = "FloatSpace";
constexpr const char* kTypeTeleporter = "Teleporter";
// Objects the hero walks to at their own height; at any other he stays level.
constexpr const char* kHeightTypes[] = {"Teleporter", "StartPoint", "Path", "FloatObj"};
constexpr const char* kCrawlAnimation = "ZarboCrawl";
// Seconds per unit of distance, so a larger number is slower: 500 units take 3 seconds walking and
// 10 seconds crawling.
constexpr float kWalkPace = 0.006f;
constexpr float kCrawlPace = 0.02f;

bool contains(const std::vector<int>& spaces, int space)
{
    return std::find(spaces.begin(), spaces.end(), space) != spaces.end();
}

bool walksToItsHeight(const std::string& type)
{
    return std::any_of(std::begin(kHeightTypes), std::end(kHeightTypes),
                       [&](const char* heightType) { return type == heightType; });
}

} // namespace

// Drops everything a previous walk left behind: the running move, the dialogue on screen, the
// touched and selected marks, and the route. A new search depends on this, because old dead ends
// or a found flag still set would steer it wrongly.
void Stage::cleanAI()
{
    if (m_actor != nullptr)
        m_actor->stopAllActions();
    if (m_dialogueUI != nullptr) {
        m_dialogueUI->stopAllActions();
        m_dialogueUI->setOpacity(0);
    }
    for (SceneObj* object : m_model.getSceneObjs()) {
        object->touchEnd();
        object->setSelected(false);
    }
    m_pathObjs.clear();
    m_invalidSpaces.clear();
    m_isPathFound = false;
}

// Builds the queue of objects to walk to and starts the first leg. With the hero in space 1, the
// object in space 3 and teleporters 1 to 2 and 2 to 3, the queue holds both teleporters and then
// the object.
void Stage::searchPath(SceneObj* obj)
{
    if (obj == nullptr || m_actor == nullptr)
        return;
    cleanAI();
    // Comes after cleanAI, which ends the touch on every object.
    obj->touchBegan();
    if (m_actor->curSpace == obj->obj.Space) {
        m_pathObjs.pushBack(obj);
    } else {
        searchPath(m_actor->curSpace, obj->obj.Space);
        if (m_isPathFound)
            m_pathObjs.pushBack(obj);
        else
            m_pathObjs.clear();
    }
    // When no way was found the queue is empty, and nextAI then only ends the touches and returns
    // the hero to his pose.
    nextAI();
}

void Stage::searchPath(const std::string& id)
{
    if (SceneObj* obj = m_model.getSceneObj(id))
        searchPath(obj);
}

// Extends m_pathObjs until a teleporter leads into `toSpace`. Take A from 1 to 2, C from 2 to 1
// and B from 2 to 3, searching from 1 to 3: A is queued, the search goes on from 2, C is passed
// over as the reverse of A, and B ends it. The result is in m_pathObjs and m_isPathFound.
void Stage::searchPath(int fromSpace, int toSpace)
{
    // Depth first over the teleporters that leave `fromSpace`, in table order.
    std::vector<SceneObj*> candidates;
    // A space already known as a dead end offers no candidates and goes straight to the backing up
    // below.
    if (!contains(m_invalidSpaces, fromSpace))
        for (SceneObj* object : m_model.getSceneObjs())
            if (object->obj.Type == kTypeTeleporter && object->obj.Space == fromSpace)
                candidates.push_back(object);

    bool triedBranch = false;
    for (SceneObj* teleporter : candidates) {
        const bool reverse = isReverse(fromSpace, teleporter->obj.DestSpace);
        if (teleporter->obj.DestSpace == toSpace) {
            // An outer call goes on with its own candidates after an inner one has found the way,
            // and may meet the same teleporter again; it must not be queued twice.
            if (!m_pathObjs.contains(teleporter))
                m_pathObjs.pushBack(teleporter);
            m_isPathFound = true;
            return;
        }
        // A teleporter that touches a dead end is taken off the route, which is how a wrong branch
        // is undone after backing up.
        if (contains(m_invalidSpaces, teleporter->obj.DestSpace) || contains(m_invalidSpaces, teleporter->obj.Space)) {
            m_pathObjs.eraseObject(teleporter);
            continue;
        }
        // Going straight back through the passage just queued would make the search run in
        // circles.
        if (reverse)
            continue;
        if (m_pathObjs.contains(teleporter)) {
            // Already on the route: not searched through a second time.
            triedBranch = true;
            continue;
        }
        // Queued before the recursion, so the inner call sees it in its reverse and duplicate
        // checks.
        m_pathObjs.pushBack(teleporter);
        searchPath(teleporter->obj.DestSpace, toSpace);
        // Outer calls go on even when the inner one found the way.
        triedBranch = true;
    }
    if (triedBranch)
        return;

    // A dead end: back up to the space the last queued teleporter leaves.
    m_invalidSpaces.push_back(fromSpace);
    // Suppose A leads from 1 to 2, 2 has no exit, and D leads from 1 to 3 after A in the table.
    // Space 2 is marked, the search restarts from 1, drops A because it leads to 2, and queues D.
    if (!m_pathObjs.empty()) {
        const int backSpace = m_pathObjs.back()->obj.Space;
        if (!contains(m_invalidSpaces, backSpace))
            searchPath(backSpace, toSpace);
    }
}

// With a teleporter from 1 to 2 on the route, going from 2 to 1 counts as the reverse.
bool Stage::isReverse(const int& fromSpace, const int& destSpace) const
{
    for (SceneObj* object : m_pathObjs)
        if (object->obj.Space == destSpace && object->obj.DestSpace == fromSpace)
            return true;
    return false;
}

// Starts the next leg of the route, one per arrival. An empty queue means the walk is over.
void Stage::nextAI()
{
    if (m_pathObjs.empty()) {
        for (SceneObj* object : m_model.getSceneObjs())
            object->touchEnd();
        actorBinding(m_normalPose, true);
        return;
    }
    // Held while the leg starts: dropping it from the queue may release it.
    SceneObj* next = m_pathObjs.front();
    next->retain();
    gotoSceneObj(next);
    m_pathObjs.eraseObject(next);
    next->release();
}

// Starts a single leg and leaves the queue alone. The arrival comes later through
// actorStopCallback; if a needed node is missing nothing starts, and so no arrival follows.
void Stage::gotoSceneObj(SceneObj* obj)
{
    if (obj == nullptr || m_actor == nullptr || obj->obj.node == nullptr || m_actor->getParent() == nullptr)
        return;
    obj->touchBegan();
    // This mark is how actorStopCallback learns which object the hero has reached.
    obj->setSelected(true);
    engine::Node* node = obj->obj.node;
    const engine::Rect box = node->getBoundingBox();

    actorBinding(obj->obj.AniName, true);
    const float pace = obj->obj.AniName == kCrawlAnimation ? kCrawlPace : kWalkPace;

    const engine::Vec2 hero = m_actor->getPosition();
    engine::Vec2 target;
    if (obj->obj.Type == kTypeSpace || obj->obj.Type == kTypeFloatSpace) {
        // A "Space" floor is walked level; a "FloatSpace" to the touched point.
        if (obj->obj.Type == kTypeSpace)
            m_touchPos.y = hero.y;
        // The touched point is used as it stands, while a node's position below is first converted
        // into the space of the hero's parent.
        target = m_touchPos;
        setActorDirection(target);
    } else {
        engine::Node* nodeParent = node->getParent();
        const engine::Vec2 world =
            nodeParent ? nodeParent->convertToWorldSpace(node->getPosition()) : node->getPosition();
        const engine::Vec2 p = m_actor->getParent()->convertToNodeSpace(world);
        setActorDirection(p);
        // He stops beside the object and on his own side of it. With an object 100 wide at x 500
        // and a hero 60 wide the distance is 80, so he stops at 420 coming from the left and at
        // 580 from the right.
        const float besides = box.size.width / 2 + m_actor->getContentSize().width / 2;
        if (obj->obj.isStandCenter)
            target.x = p.x;
        else
            target.x = p.x > hero.x ? p.x - besides : p.x + besides;
        target.y = walksToItsHeight(obj->obj.Type) ? p.y : hero.y;
    }
    m_actor->move(createMoveTo(hero, target, pace));
}

// Walks directly to the object without a search over teleporters; cleanAI first makes sure that no
// older route goes on after the arrival.
void Stage::gotoSceneObj(const std::string& id)
{
    cleanAI();
    if (SceneObj* obj = m_model.getSceneObj(id))
        gotoSceneObj(obj);
}

// Decides where the hero goes after an arrival. A DestObj of the object comes before the queue,
// and the queue goes on only from an object that is neither a teleporter nor has a DestObj.
void Stage::checkNext(SceneObj* obj)
{
    SceneObj* dest = obj->obj.DestObj.empty() ? nullptr : m_model.getSceneObj(obj->obj.DestObj);
    if (obj->obj.Type == kTypeTeleporter) {
        if (!obj->obj.isTPEnable) {
            // A closed passage: the walk ends here; the queue waits for the
            // next cleanAI.
            m_isTouchEnable = true;
            showDialogue(obj->obj.Intro, true);
            for (SceneObj* object : m_model.getSceneObjs())
                object->touchEnd();
            actorBinding(m_normalPose, true);
        } else if (dest != nullptr) {
            // The queue does not move on here. It continues when the hero arrives at the
            // destination object, or through passTeleporter.
            gotoSceneObj(dest);
        }
        return;
    }
    if (dest != nullptr)
        gotoSceneObj(dest);
    else
        nextAI();
}

// Settles an arrival: space and touch first, then the next leg, then one of three outcomes. The
// object hands over a prop, or the active prop is used on it, or the stage's checkSceneObj hook
// runs.
void Stage::reachedSceneObj(SceneObj* obj)
{
    // Held to the end: the hook or a hand-over may drop the object.
    obj->retain();
    SoundMgr::getInstance()->playEffect(obj->obj.Sound);
    moveHeroToSpace(obj->obj.Space);
    // Set before checkNext, because the next leg's animation may block touch and a closed passage
    // turns it back on.
    m_isTouchEnable = !obj->obj.isBlockTouch;
    checkNext(obj);

    if (Prop* prop = m_propMgr.createPropFromObj(obj->obj.ID)) {
        m_model.pushBackProp(prop);
    } else {
        // Asked once and kept, since useProp may take the prop out of the inventory. An object
        // that is about to receive a prop does not speak its intro.
        const bool targeted = m_model.isPropActiveToObj(obj);
        if (obj->obj.Type != kTypeTeleporter && !targeted)
            showDialogue(obj->obj.Intro, true);
        if (targeted)
            useProp(m_model.getActiveProp(), false);
        else
            checkSceneObj(obj);
    }
    obj->release();
}

// The end of a move names no object, so the first one marked as selected is taken as reached.
// Without a mark, as after cleanAI, the call does nothing.
void Stage::actorStopCallback(engine::Ref* /*object*/)
{
    SceneObj* reached = nullptr;
    for (SceneObj* object : m_model.getSceneObjs())
        if (object->selected) {
            reached = object;
            break;
        }
    if (reached == nullptr)
        return;
    reached->touchEnd();
    // Cleared before the arrival is handled: that may start the next leg and mark its object, and
    // clearing later would lose the next arrival.
    for (SceneObj* object : m_model.getSceneObjs())
        object->setSelected(false);
    reachedSceneObj(reached);
}

void Stage::setHeroVisible(bool visible)
{
    if (m_actor != nullptr)
        m_actor->setVisible(visible);
}

void Stage::setHeroScaleX(float scaleX)
{
    if (m_actor != nullptr)
        m_actor->setScaleX(scaleX);
}

void Stage::setHeroZ(int z)
{
    if (m_actor != nullptr)
        m_actor->setLocalZOrder(z);
}

// The old space is overwritten on each call, even when the space does not change: 1 to 2 and then
// 2 again leaves lastSpace at 2.
void Stage::moveHeroToSpace(int space)
{
    if (m_actor == nullptr)
        return;
    m_actor->lastSpace = m_actor->curSpace;
    m_actor->curSpace = space;
}

bool Stage::isHeroInSpace(int space) const
{
    return m_actor != nullptr && m_actor->curSpace == space;
}

// Puts the hero on the far side and resumes the route. The space must change first, since the legs
// still queued start from there.
void Stage::passTeleporter(const SceneObj* teleporter)
{
    if (teleporter == nullptr)
        return;
    moveHeroToSpace(teleporter->obj.DestSpace);
    nextAI();
}

// Facing is done by mirroring: -1 for a point to the right, 1 for one to the left or at the same
// x. A scale of another size is not kept.
void Stage::setActorDirection(const engine::Vec2& point)
{
    if (m_actor != nullptr)
        m_actor->setScaleX(point.x > m_actor->getPositionX() ? -1.0f : 1.0f);
}

// Duration grows with distance, which keeps the speed the same for short and long legs.
float Stage::getDuration(const engine::Vec2& from, const engine::Vec2& to, float secondsPerUnit) const
{
    return from.distance(to) * secondsPerUnit;
}

engine::MoveTo* Stage::createMoveTo(const engine::Vec2& from, const engine::Vec2& to, float secondsPerUnit) const
{
    return engine::MoveTo::create(getDuration(from, to, secondsPerUnit), to);
}

void Stage::mergeObj(int a, int b)
{
    moveHeroToSpace(b);
    m_model.mergeObj(a, b);
}

// Objects without a node are skipped altogether, and the others are shown even when `touchable` is
// false.
void Stage::setSceneObjTouchBySpace(int space, bool touchable)
{
    for (SceneObj* object : m_model.getSceneObjs()) {
        if (object->obj.Space != space || object->obj.node == nullptr)
            continue;
        object->touchable = touchable;
        object->obj.node->setVisible(true);
    }
}

// Unlike the version by space, this sets the touch flag even when the object has no node.
void Stage::setObj(const std::string& id, bool touchable, bool shown)
{
    SceneObj* object = m_model.getSceneObj(id);
    if (object == nullptr)
        return;
    object->touchable = touchable;
    if (object->obj.node != nullptr)
        object->obj.node->setVisible(shown);
}

// The route search does not look at this flag. A closed teleporter can still be part of a route,
// and checkNext ends the walk when the hero gets there.
void Stage::enableTeleporter(const std::string& id, bool enabled)
{
    if (SceneObj* teleporter = m_model.getSceneObj(id))
        teleporter->obj.isTPEnable = enabled;
}

void Stage::clearIntro(const std::string& id)
{
    setObjIntro(id, "");
}

// Takes the id of a text, not the text itself; an empty id removes the intro, so arrivals there
// say nothing.
void Stage::setObjIntro(const std::string& id, const std::string& textId)
{
    SceneObj* object = m_model.getSceneObj(id);
    if (object == nullptr)
        return;
    if (textId.empty())
        object->obj.Intro.clear();
    else
        object->setIntroWithTID(textId);
}

// Later searches use the new space, but a route already queued is not worked out again.
void Stage::setObjSpace(const std::string& id, int space)
{
    if (SceneObj* object = m_model.getSceneObj(id))
        object->obj.Space = space;
}

// The name is the animation the hero plays while walking to these objects, so setting the crawl
// also gives the legs its slower pace.
void Stage::setSceneObjAniBySpace(int space, const std::string& aniName)
{
    for (SceneObj* object : m_model.getSceneObjs())
        if (object->obj.Space == space)
            object->obj.AniName = aniName;
}
