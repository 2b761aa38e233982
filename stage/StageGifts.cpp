// Stage: gift balloons and the video offer.

#include "stage/Stage.h"

#include "stage/GiftsActionUI.h"
#include "stage/StageVideoGiftUI.h"

#include "foundation/UIHelper.h"
#include "services/AdsMgr.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Random.h"

namespace {

// The balloon flies just below the heads-up layer, the offer at its level.
constexpr int kBalloonZOrder = UIHelper::TOP_Z_ORDER - 1;
// Scene changes needed between two balloons: 5 + 0..7, drawn at every ask.
constexpr uint32_t kMinSceneChanges = 5;
constexpr uint32_t kSceneChangeMask = 7;
// Seconds from the scheduling to the balloon: 6 + 0..9.
constexpr uint32_t kMinDelaySeconds = 6;
constexpr uint32_t kDelaySpread = 10;

} // namespace

bool Stage::isCanShowAction()
{
    if (!AdsMgr::getInstance()->isVideoReady())
        return false;
    if (m_isLock || (!m_isFirstGift && !m_isTouchEnable))
        return false;
    if (m_isFirstGift || m_isGiftShowing)
        return !m_isGiftShowing;
    const uint32_t needed = kMinSceneChanges + (engine::Random::arc4random() & kSceneChangeMask);
    return m_giftSceneNums >= static_cast<int>(needed);
}

void Stage::doGiftAction()
{
    if (!AdsMgr::getInstance()->isVideoReady() || !isCanShowAction())
        return;
    m_isGiftShowing = true;
    m_isFirstGift = false;
    const float delay = static_cast<float>(kMinDelaySeconds + engine::Random::arc4random() % kDelaySpread);
    runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create([this] {
                                           GiftsActionUI* balloon = GiftsActionUI::create(this);
                                           if (balloon == nullptr) {
                                               // Nothing to tap: a later scene change may try again.
                                               m_isGiftShowing = false;
                                               return;
                                           }
                                           addChild(balloon, kBalloonZOrder);
                                       })));
}

void Stage::doGiftAds()
{
    m_giftSceneNums = 0;
    if (AdsMgr::getInstance()->isVideoReady()) {
        if (StageVideoGiftUI* offer = StageVideoGiftUI::create(this))
            addChild(offer, UIHelper::TOP_Z_ORDER);
    }
    m_isTouchEnable = true;
}
