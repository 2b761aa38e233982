/*
 * Creates layers and switches a flag for a limited time.
 */
#include "foundation/BaseLayer.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"

BaseLayer* BaseLayer::create()
{
    auto* layer = new BaseLayer();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

void BaseLayer::setNodeEnable(bool& flag, bool value, bool restore, float delay)
{
    flag = value;
    if (!restore)
        return;
    bool* restored = &flag;
    // A second call does not cancel a pending restore: with one-second delays started at 0 and
    // 0.5, the flag is true again at 1.
    runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                       engine::CallFunc::create([restored] { *restored = true; })));
}
