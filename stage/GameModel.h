#pragma once

#include "stage/GameScene.h"
#include "stage/Prop.h"
#include "stage/SceneObj.h"

#include "engine/base/RefVector.h"

#include <string>

// What a stage is made of at run time: the inventory items (at most one of
// them selected), the scene layers and the scene objects. Everything is
// looked up by string id, nodes by name, scenes by number, with linear
// searches in list order. A copy shares the elements (each list retains them
// once more), which is how the inventory bar reads the model.
class GameModel {
public:
    // Inventory. Items are matched by their PropDef's ID.

    // Appends the item and posts NOTIFACATION_GET_PROP with it; nothing when
    // that very item is listed already.
    void pushBackProp(Prop* prop);
    // Drops the item from the list, silently; its node stays where it is.
    void eraseProp(Prop* prop);
    // Uses up the first item with that id: takes it out of the list, posts
    // NOTIFACATION_USE_PROP with it (the bar then lays out the items that
    // stay), takes its node from its parent, and only then lets it go.
    void eraseProp(const std::string& id);
    // Deselects every listed item but `prop`, which keeps its state.
    void reSelectedProp(Prop* prop);
    // Selects the first item with that id; the others keep their state.
    void activeProp(const std::string& id);
    Prop* getProp(const std::string& id) const;
    bool isPropActive(const std::string& id) const;
    // The first selected item, in list order.
    Prop* getActiveProp() const;
    // Whether the first selected item is an "Obj" prop that targets `object`.
    bool isPropActiveToObj(const SceneObj* object) const;

    // Scenes.

    void pushBackScene(GameScene* scene);
    // The first layer tagged `number`.
    GameScene* getScene(int number) const;
    // The first node named `name` in the scene layers, scene 1 first; null
    // and a log line when no layer holds it.
    engine::Node* getCsbNode(const std::string& name) const;

    // Scene objects.

    // One object per row of the table `tableName` + ".csv", bound by
    // NameInCsb to the layers already listed.
    void loadSceneObjs(const std::string& tableName);
    // The first object with that id.
    SceneObj* getSceneObj(const std::string& id) const;
    // Drops the last object with that id; its node stays in the scene.
    void removeSceneObj(const std::string& id);
    // The first "StartPoint" for entering scene `cur` from scene `last`.
    SceneObj* getStartPoint(int cur, int last) const;
    // Joins space `a` into space `b`: the ordinary objects of `a` move to
    // `b`; the teleporters between the two, and those leading into `a`, go.
    void mergeObj(int a, int b);

    const engine::RefVector<Prop>& getProps() const { return m_props; }
    const engine::RefVector<GameScene>& getScenes() const { return m_scenes; }
    const engine::RefVector<SceneObj>& getSceneObjs() const { return m_sceneObjs; }

private:
    // Declared in this order, so a dying model lets go of the scene objects
    // first, then the scenes, then the items.
    engine::RefVector<Prop> m_props;
    engine::RefVector<GameScene> m_scenes;
    engine::RefVector<SceneObj> m_sceneObjs;
};
