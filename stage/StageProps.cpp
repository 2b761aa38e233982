// Stage: props handed over, used, combined and removed.

#include "stage/Stage.h"

#include "foundation/GameNames.h"
#include "foundation/SoundMgr.h"
#include "stage/Prop.h"
#include "stage/PropUI.h"
#include "stage/SceneObj.h"

#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"

namespace {

// An item combined with another item, not used on a scene object.
constexpr const char* kCombinableType = "Prop";
constexpr const char* kUseSound = "use_good.mp3";
constexpr const char* kCombineSound = "combination.mp3";

} // namespace

void Stage::getPropNotification(engine::Ref* object)
{
    Prop* prop = dynamic_cast<Prop*>(object);
    if (prop == nullptr)
        return;
    // The picked-up thing leaves the scene.
    if (SceneObj* source = m_model.getSceneObj(prop->def.From)) {
        source->touchable = false;
        if (source->obj.node != nullptr)
            source->obj.node->setVisible(false);
    }
    showDialogue(prop->def.Name, true);
    actorBinding(prop->def.ActionGet, true);
    getPropCallback(prop);
}

void Stage::useProp(Prop* prop, bool force)
{
    if (prop == nullptr)
        return;
    // Held to the end: leaving the inventory may drop the last reference.
    prop->retain();
    prop->setSelected(false);
    engine::NotificationCenter* notifications = engine::NotificationCenter::getInstance();
    if (!prop->def.Consumable && !force) {
        notifications->postNotification(NOTIFACATION_USE_PROP, prop);
        prop->release();
        return;
    }
    m_model.eraseProp(prop);
    notifications->postNotification(NOTIFACATION_USE_PROP, prop);
    SceneObj* target = m_model.getSceneObj(prop->def.Target);
    engine::Node* node = target != nullptr ? target->obj.node.get() : nullptr;
    if (node != nullptr) {
        // The icon grows and fades just above the target.
        engine::Node* parent = node->getParent();
        engine::Vec2 point = parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
        point.y += node->getBoundingBox().size.height;
        prop->beenUsed(point);
    } else {
        prop->removeFromParentAndCleanup(true);
    }
    prop->release();
}

void Stage::useProp(const std::string& id, bool force)
{
    if (Prop* prop = m_model.getProp(id))
        useProp(prop, force);
}

void Stage::usePropNotification(engine::Ref* object)
{
    Prop* prop = dynamic_cast<Prop*>(object);
    if (prop == nullptr)
        return;
    if (SceneObj* target = m_model.getSceneObj(prop->def.Target)) {
        // Later arrivals there have nothing more to say.
        target->obj.Intro.clear();
        target->touchEnd();
    }
    if (!prop->def.ActionUse.empty())
        actorBinding(prop->def.ActionUse, true);
    usePropCallback(prop);
    SoundMgr::getInstance()->playEffect(kUseSound);
}

void Stage::giveProp(const std::string& id)
{
    Prop* prop = m_propMgr.createProp(id);
    if (prop == nullptr || prop->def.ID.empty()) {
        engine::log("Stage: the prop table has no row \"%s\"; nothing is handed over", id.c_str());
        return;
    }
    m_model.pushBackProp(prop);
}

void Stage::erasePropWithoutAnyEffect(const std::string& id)
{
    Prop* prop = m_model.getProp(id);
    if (prop == nullptr)
        return;
    prop->retain();
    m_model.eraseProp(prop);
    prop->removeFromParentAndCleanup(true);
    prop->release();
    if (m_propUI != nullptr)
        m_propUI->refreshProps();
}

bool Stage::isPropActiveToProp()
{
    // A copy: the new item joins the list while it is walked.
    const std::vector<Prop*> props(m_model.getProps().begin(), m_model.getProps().end());
    for (Prop* first : props) {
        if (!first->selected || first->def.Type != kCombinableType)
            continue;
        for (Prop* second : props) {
            if (!second->selected || second->def.Type != kCombinableType || first->def.Target != second->def.ID)
                continue;
            // A result the table does not have would come as a blank item;
            // the pair may still combine the other way round, through the
            // partner's result.
            const std::string& resultId = first->def.Result;
            if (m_propMgr.getDef(resultId).ID.empty()) {
                if (!resultId.empty())
                    engine::log("Stage: %s and %s would make '%s', which the prop table does not have",
                                first->def.ID.c_str(), second->def.ID.c_str(), resultId.c_str());
                continue;
            }
            first->retain();
            second->retain();
            if (Prop* result = m_propMgr.createProp(resultId))
                m_model.pushBackProp(result);
            m_model.eraseProp(first);
            m_model.eraseProp(second);
            first->removeFromParentAndCleanup(true);
            second->removeFromParentAndCleanup(true);
            first->release();
            second->release();
            // The result was laid out with the two still there.
            if (m_propUI != nullptr)
                m_propUI->refreshProps();
            SoundMgr::getInstance()->playEffect(kCombineSound);
            return true;
        }
    }
    return false;
}
