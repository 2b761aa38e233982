#pragma once

#include "foundation/BaseLayer.h"
#include "stage/StageCfg.h"

#include <string>

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Node;
class Ref;
class Scene;
class Touch;
} // namespace engine

// A stage's comic, shown before the stage, with the stage's comic music; the
// last row of the stage table is the final comic. The first viewing plays to
// its end (the frame event "ComicActionStopCallBack") before a tap is taken;
// later viewings can be left at once. A tap fades to the loading scene of the
// stage, or of the stage map after the final comic.
class ComicScene : public BaseLayer {
public:
    static constexpr float START_DELAY = 0.1f;
    static constexpr float FADE_SECONDS = 0.8f;
    // Above everything else the comic file holds.
    static constexpr int INVITATION_Z_ORDER = 2147482647;

    static engine::Scene* createScene(int stageId);
    static ComicScene* create(int stageId);

    // Keeps the stage's row and starts the comic 0.1 s later.
    virtual bool init(int stageId);
    // Builds the comic and the tap listener.
    void doComicAction();
    // Frame events of the comic's timeline; its end event makes the comic
    // skippable for good.
    void timelineEventCallback(engine::Ref* object);
    // A tap leaves the comic; the touch is never claimed.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void gotoGameScene();

    // "layer_comic_NN.csb" for stage id NN (at least two digits).
    static std::string comicFileName(int stageId);

    const StageCfg& getStageCfg() const { return m_cfg; }
    // Whether a tap now leaves the comic.
    bool isSkippable() const;

protected:
    ComicScene() = default;
    ~ComicScene() override;

private:
    void startComic();
    void allowLeaving();

    StageCfg m_cfg;
    engine::EventListenerTouchOneByOne* m_listener = nullptr;
    // The tap invitation inside the comic; null when the file lacks it.
    engine::Node* m_startParticle = nullptr;
};
