/*
 * Holds a stage's props, scene layers and scene objects in three lists and answers lookups by
 * walking them. The scenes must be pushed before loadSceneObjs runs, because each row finds its
 * node through getCsbNode, which searches only the layers listed so far. Gaining a prop and using
 * one up by id are announced through the notification centre with the prop as the object.
 * Selecting does not deselect: activeProp leaves other items alone, and keeping a single selection
 * takes reSelectedProp as well.
 */
#include "stage/GameModel.h"

#include "stage/GameScene.h"
#include "stage/Prop.h"
#include "stage/SceneObj.h"

#include "foundation/GameNames.h"
#include "foundation/TableReader.h"
#include "foundation/TextMgr.h"
#include "foundation/UIHelper.h"

#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"

#include <cstdlib>

namespace {

// atoi reads an empty or non-numeric cell as 0 and stops at the first character that does not fit,
// so "12a" gives 12. A bad cell therefore cannot be told from a real 0.
int readInt(const Row& row, const char* column)
{
    return std::atoi(row[column].c_str());
}

// Any number but 0 counts as set, so "2" and "-1" are true, while the word "true" reads as 0 and
// is false.
bool readFlag(const Row& row, const char* column)
{
    return readInt(row, column) != 0;
}

} // namespace

void GameModel::pushBackProp(Prop* prop)
{
    // The check is for the same object, not the same id: a second Prop with an equal def.ID is
    // accepted, and getProp goes on finding the earlier one.
    if (!prop || m_props.contains(prop))
        return;
    m_props.pushBack(prop);
    // Posted after the item is listed, so an observer that reads the model already finds it there.
    engine::NotificationCenter::getInstance()->postNotification(NOTIFACATION_GET_PROP, prop);
}

void GameModel::eraseProp(Prop* prop)
{
    // The list's reference may be the last one, so a caller that goes on using `prop` needs a
    // reference of its own.
    m_props.eraseObject(prop);
}

void GameModel::eraseProp(const std::string& id)
{
    Prop* prop = getProp(id);
    if (!prop)
        return;
    // Out of the list before the observers hear of it, so the bar lays out
    // the items that stay; the list's reference is dropped only at the end.
    prop->retain();
    m_props.eraseObject(prop);
    engine::NotificationCenter::getInstance()->postNotification(NOTIFACATION_USE_PROP, prop);
    prop->removeFromParent();
    // The list and the parent have let go by now, so this may destroy the prop; nothing may touch
    // it afterwards.
    prop->release();
}

void GameModel::reSelectedProp(Prop* prop)
{
    // Null matches no item, so passing null clears the whole selection.
    for (Prop* item : m_props)
        if (item != prop)
            item->setSelected(false);
}

void GameModel::activeProp(const std::string& id)
{
    if (Prop* prop = getProp(id))
        prop->setSelected(true);
}

Prop* GameModel::getProp(const std::string& id) const
{
    for (Prop* prop : m_props)
        if (prop->def.ID == id)
            return prop;
    return nullptr;
}

bool GameModel::isPropActive(const std::string& id) const
{
    // Looks past an unselected item with the same id, so the answer can be true even when the item
    // getProp returns is not selected.
    for (Prop* prop : m_props)
        if (prop->def.ID == id && prop->selected)
            return true;
    return false;
}

Prop* GameModel::getActiveProp() const
{
    for (Prop* prop : m_props)
        if (prop->selected)
            return prop;
    return nullptr;
}

bool GameModel::isPropActiveToObj(const SceneObj* object) const
{
    const Prop* prop = getActiveProp();
    return prop && object && prop->def.Type == "Obj" && prop->def.Target == object->obj.ID;
}

void GameModel::pushBackScene(GameScene* scene)
{
    m_scenes.pushBack(scene);
}

GameScene* GameModel::getScene(int number) const
{
    for (GameScene* scene : m_scenes)
        if (scene->getTag() == number)
            return scene;
    return nullptr;
}

engine::Node* GameModel::getCsbNode(const std::string& name) const
{
    // An empty name would match whichever unnamed node comes first.
    if (!name.empty())
        for (GameScene* scene : m_scenes)
            if (engine::Node* node = UIHelper::getChild(scene, name))
                return node;
    engine::log("not found csb node == %s", name.c_str());
    return nullptr;
}

void GameModel::loadSceneObjs(const std::string& tableName)
{
    TableReader::readRows(tableName + ".csv", [this](const Row& row) {
        // Every cell first: a missing column ends the reading before this
        // row's object exists.
        SceneObj::Obj obj;
        obj.Intro = TextMgr::VALUE(row["IntroTID"]);
        obj.ID = row["ID"];
        obj.Type = row["Type"];
        obj.NameInCsb = row["NameInCsb"];
        obj.Resource = row["Resource"];
        obj.DestObj = row["DestObj"];
        obj.AniName = row["AniName"];
        obj.Sound = row["Sound"];
        obj.Music = row["Music"];
        obj.CurScene = readInt(row, "CurScene");
        obj.LastScene = readInt(row, "LastScene");
        obj.Space = readInt(row, "Space");
        obj.DestSpace = readInt(row, "DestSpace");
        obj.ActorScaleX = readInt(row, "ActorScaleX");
        obj.isBlockTouch = readFlag(row, "isBlockTouch");
        obj.isTPEnable = readFlag(row, "isTPEnable");
        obj.isStandCenter = readFlag(row, "isStandCenter");
        // An empty name, or one found in no layer, gives a null node and a log line, yet the
        // object is still listed. Code that uses obj.node has to allow for null.
        obj.node = getCsbNode(obj.NameInCsb);
        SceneObj* object = SceneObj::create();
        if (!object)
            return;
        object->obj = obj;
        m_sceneObjs.pushBack(object);
    });
}

SceneObj* GameModel::getSceneObj(const std::string& id) const
{
    for (SceneObj* object : m_sceneObjs)
        if (object->obj.ID == id)
            return object;
    return nullptr;
}

void GameModel::removeSceneObj(const std::string& id)
{
    // Walks from the end, unlike getSceneObj: with the ids A, B, A, getSceneObj("A") returns the
    // first entry while this drops the third. One call removes one object at most.
    for (size_t i = m_sceneObjs.size(); i-- > 0;) {
        if (m_sceneObjs.at(i)->obj.ID == id) {
            m_sceneObjs.erase(i);
            return;
        }
    }
}

SceneObj* GameModel::getStartPoint(int cur, int last) const
{
    // Both scene numbers must match and there is no fallback: a start point for entering 2 from 1
    // is not used when coming from 3, and the result is then null.
    for (SceneObj* object : m_sceneObjs)
        if (object->obj.Type == "StartPoint" && object->obj.CurScene == cur && object->obj.LastScene == last)
            return object;
    return nullptr;
}

// For example, mergeObj(2, 1) gives an ordinary object of space 2 the space 1, and drops the
// teleporters 1 to 2, 2 to 1 and 3 to 2. A teleporter from 1 to 3 does not touch space 2 and is
// left alone.
void GameModel::mergeObj(int a, int b)
{
    // From the end, so a removal leaves the objects still to visit in place.
    for (size_t i = m_sceneObjs.size(); i-- > 0;) {
        // A reference, so the new space is written into the listed object itself. An erase may
        // destroy that object, so `obj` must not be read after it.
        SceneObj::Obj& obj = m_sceneObjs.at(i)->obj;
        if (obj.Space != a && obj.DestSpace != a)
            continue;
        if (obj.Type != "Teleporter")
            obj.Space = b;
        else if (obj.DestSpace == a || obj.DestSpace == b)
            m_sceneObjs.erase(i);
    }
}
