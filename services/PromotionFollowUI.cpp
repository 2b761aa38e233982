/*
 * Answers false without reading either argument, so a null parent makes no difference.
 */
#include "services/PromotionFollowUI.h"

bool PromotionFollowUI::showUI(engine::Node* /*parent*/, int /*zOrder*/) {
    return false;
}
