/*
 * Runs a puzzle in two phases on one touch handler: touches flip docks until the pattern is right,
 * then only the access card answers. onTouchBegan chooses between touchDocks and touchCard by
 * m_isCardPhase, which openCard sets and nothing here clears. The stage is told only from
 * touchCard, so leaving by "Back" reports nothing.
 */
#include "stages/chapter4/S19StarComputerUI.h"

#include "stages/chapter4/Stage19.h"

#include "foundation/Format.h"

#include "engine/events/Event.h"
#include "engine/events/Touch.h"
#include "engine/scenefile/Timeline.h"
#include "engine/ui/Widget.h"

#include <algorithm>

namespace {

constexpr const char* kFile = "layer_star_computer.csb";

} // namespace

S19StarComputerUI::~S19StarComputerUI() = default;

bool S19StarComputerUI::init(Stage19* stage)
{
    // The computer reports to its stage: without one it has nobody to tell.
    if (stage == nullptr || !initDialog(kFile, "animation0"))
        return false;
    m_stage = stage;
    // Kept to play the opening of the card on later.
    m_timeline = pageTimeline();
    setCloseBTEvent();
    takeTouches();
    for (int n = 1; n <= DOCKS; ++n) {
        auto dock = std::make_unique<Dock>();
        dock->dock = findNode(format("Dock%d", n));
        dock->lit = findNode(format("Dock%d_1", n));
        if (dock->lit != nullptr)
            dock->lit->setVisible(false);
        // For dock 3, 0x8525 >> 2 = 0x2149, whose lowest bit is 1: it must be on. For dock 2,
        // 0x8525 >> 1 = 0x4292, lowest bit 0: it must stay off.
        dock->right = (RIGHT_DOCKS >> (n - 1) & 1U) != 0;
        m_docks.push_back(std::move(dock));
    }
    play(OPEN_SOUND);
    return true;
}

void S19StarComputerUI::setCloseBTEvent()
{
    m_back = onRelease("Back", [this](engine::ui::Widget*) { closeWith(CLOSE_SOUND); });
}

bool S19StarComputerUI::isAllRight() const
{
    // Docks that must be off count too, so the right six plus one more do not pass.
    return std::all_of(m_docks.begin(), m_docks.end(), [](const auto& dock) { return dock->on == dock->right; });
}

bool S19StarComputerUI::onTouchBegan(engine::Touch* touch, engine::Event* event)
{
    if (!m_isTouchEnabled)
        return true;
    event->stopPropagation();
    if (m_isCardPhase)
        touchCard(touch);
    else
        touchDocks(touch);
    return true;
}

void S19StarComputerUI::touchCard(engine::Touch* touch)
{
    engine::Node* card = findNode("AccessCard");
    // A bounding box is in the space of the node's parent, so the touch is converted there.
    if (card == nullptr || card->getParent() == nullptr ||
        !card->getBoundingBox().containsPoint(card->getParent()->convertToNodeSpace(touch->getLocation())))
        return;
    m_stage->starComputerCompleted();
    close();
}

void S19StarComputerUI::touchDocks(engine::Touch* touch)
{
    engine::Node* parent = findNode("TouchParent");
    if (parent == nullptr)
        return;
    const engine::Vec2 point = parent->convertToNodeSpace(touch->getLocation());
    for (const auto& dock : m_docks) {
        if (dock->dock == nullptr || !dock->dock->getBoundingBox().containsPoint(point))
            continue;
        dock->on = !dock->on;
        if (dock->lit != nullptr)
            dock->lit->setVisible(dock->on);
        if (isAllRight())
            openCard();
        play(TAP_SOUND);
        // One touch flips one dock, even where boxes overlap.
        return;
    }
}

void S19StarComputerUI::openCard()
{
    // Until the phase changes, another touch would flip a dock of the finished pattern, and "Back"
    // would close the computer; both are held off.
    m_isTouchEnabled = false;
    if (m_back != nullptr)
        m_back->setTouchEnabled(false);
    if (m_timeline != nullptr)
        m_timeline->play("animation1", false);
    later(0, [this] {
        m_isTouchEnabled = true;
        if (m_back != nullptr)
            m_back->setTouchEnabled(true);
        m_isCardPhase = true;
    });
}
