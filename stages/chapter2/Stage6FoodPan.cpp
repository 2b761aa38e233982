// Stage 6's props: what each one marks when the hero gets it, and what it
// does when used. The meat and the flower go into the food pan, whose scent
// draws the guard at the gate to scene 3 and, once both are in, poisons him;
// the rabbit and the carrot set the wheel turning, whose wind carries the
// scent to the guard at the village door.

#include "stages/chapter2/Stage6.h"

#include "foundation/SoundMgr.h"
#include "stage/Prop.h"

#include "engine/nodes/ParticleSystem.h"

namespace {

constexpr const char* kFoodInSound = "in_water.mp3";
constexpr const char* kUseMeat = "USE_MEAT";
constexpr const char* kUseFlower = "USE_FLOWER";

// The wind from the wheel drives the scent to the right, towards the door.
const engine::Vec2 kWindGravity(250, -50);
constexpr float kWindLife = 1.5f;
constexpr int kWindParticles = 300;

} // namespace

void Stage6::getPropCallback(Prop* prop)
{
    if (prop->def.ID == "Meat")
        doneStep("PICK_MEAT");
    else if (prop->def.ID == "Flower")
        doneStep("PICK_FLOWER");
    else if (prop->def.ID == "Carrot")
        doneStep("PICK_CARROT");
    else if (prop->def.ID == "Rabbit")
        doneStep("CATCH_RABBIT");
}

void Stage6::usePropCallback(Prop* prop)
{
    if (prop->def.ID == "Rabbit") {
        showNode("RabbitNode", true);
        runTimelineAction("RabbitStop");
        setObjIntro("Wheels", "TID_S_02_01_TURN_MSG");
        doneStep("USE_RABBIT");
    } else if (prop->def.ID == "Carrot") {
        runTimelineAction("RabbitRun");
        runTimelineAction("Wind");
        runTimelineAction("Blow");
        poisonWind();
        setObj("Wheels", false, true);
        doneStep("USE_CARROT");
    } else if (prop->def.ID == "Meat" || prop->def.ID == "Flower") {
        const bool meat = prop->def.ID == "Meat";
        // Whichever food goes in second turns the scent into poison.
        if (m_stepMgr.isDone(meat ? kUseFlower : kUseMeat))
            chgToPoison();
        else
            showScents();
        doneStep(meat ? kUseMeat : kUseFlower);
        SoundMgr::getInstance()->playEffect(kFoodInSound);
    }
}

void Stage6::showScents()
{
    setObjIntro("FoodPan", "TID_S_02_01_FOODPAN_MSG");
    createSmellPaticle("fragrance1.plist");
}

void Stage6::chgToPoison()
{
    setObjIntro("FoodPan", "TID_S_02_01_FOODPANAFTER_MSG");
    createSmellPaticle("fragrance2.plist");
    runTimelineAction("EEat");
}

void Stage6::poisonWind()
{
    if (m_scentParticle != nullptr) {
        m_scentParticle->setGravity(kWindGravity);
        m_scentParticle->setLife(kWindLife);
        m_scentParticle->setTotalParticles(kWindParticles);
    }
    runTimelineAction("CEatDelay");
}

void Stage6::createSmellPaticle(const std::string& file)
{
    if (m_scentParticle != nullptr) {
        m_scentParticle->removeFromParentAndCleanup(true);
        m_scentParticle = nullptr;
    }
    engine::Node* pan = m_model.getCsbNode("FoodPan");
    if (pan == nullptr || pan->getParent() == nullptr)
        return;
    engine::ParticleSystem* scent = engine::ParticleSystem::create(file);
    if (scent == nullptr)
        return;
    m_scentParticle = scent;
    scent->setPosition(pan->getPosition());
    scent->setPositionType(engine::ParticlePositionType::GROUPED);
    pan->getParent()->addChild(scent, pan->getLocalZOrder() - 1);
}
