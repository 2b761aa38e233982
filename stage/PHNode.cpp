/*
 * Keeps a row of heart bars and a countdown text in step with the heart count held by DataMgr.
 * Each frame update asks for due hearts to be restored, then sets the text and the bars from the
 * resulting figures.
 */
#include "stage/PHNode.h"

#include "foundation/DataMgr.h"
#include "foundation/Format.h"
#include "foundation/UIHelper.h"

#include "engine/ui/Text.h"

#include <algorithm>

PHNode::HeartBars PHNode::findHeartBars(engine::Node* root)
{
    HeartBars bars;
    for (int i = 1; i <= DataMgr::getInstance()->getMaxHeart(); ++i) {
        auto* bar = dynamic_cast<engine::ui::LoadingBar*>(UIHelper::getChild(root, format("HeartBar%d", i)));
        // A bar that is not found leaves no gap, so the bars after it move down one index.
        if (bar != nullptr && !bars.contains(bar))
            bars.pushBack(bar);
    }
    return bars;
}

PHNode* PHNode::create(const HeartBars& bars, engine::ui::Text* countdown)
{
    auto* node = new PHNode();
    if (node->init(bars, countdown)) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

bool PHNode::init(const HeartBars& bars, engine::ui::Text* countdown)
{
    if (!BaseLayer::init())
        return false;
    m_bars = bars;
    m_countdown = countdown;
    m_data = DataMgr::getInstance();
    scheduleUpdate();
    return true;
}

void PHNode::update(float /*dt*/)
{
    // Comes first so that text and bars show the count after any restoring in the same frame.
    m_data->restoreHeart();
    updatTimeText();
    updateHeartBar();
}

void PHNode::updatTimeText()
{
    if (m_countdown == nullptr)
        return;
    if (m_data->isFullHeart()) {
        m_countdown->setString(localString("TID_UI_STOP_HP"));
        return;
    }
    // Counted from a stored heart loss: held to one period in floating
    // point before the cast, wherever that time lies.
    const double period = DataMgr::HEART_RESTORE_SECONDS;
    // With 125.8 seconds left the cast gives 125, shown as "02 : 05".
    const int left = static_cast<int>(std::clamp(m_data->heartRestoredLeftTime(), 0.0, period));
    m_countdown->setString(format("%02d : %02d", left / 60, left % 60));
}

void PHNode::updateHeartBar()
{
    const int hearts = m_data->getHeart();
    const float refill = m_data->heartRestoredPercent();
    // Before the lost heart has moved away its bar still stands full.
    const int current = m_lostHeartMoved ? hearts : hearts + 1;
    for (size_t index = 0; index < m_bars.size(); ++index) {
        engine::ui::LoadingBar* bar = m_bars.at(index);
        const int i = static_cast<int>(index);
        // With 2 hearts, bars 0 and 1 are full and bar 2 shows the refill. While the lost heart
        // has yet to move, bar 2 stays full and bar 3 takes the refill.
        if (i == current) {
            bar->setPercent(refill);
            bar->setVisible(true);
        } else if (i < current) {
            bar->setPercent(100);
            // The lost heart's own bar keeps whatever visibility it has until the move is done.
            if (m_lostHeartMoved || i != current - 1)
                bar->setVisible(true);
        } else {
            bar->setPercent(0);
            bar->setVisible(true);
        }
    }
}
