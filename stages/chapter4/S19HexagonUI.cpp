#include "stages/chapter4/S19HexagonUI.h"

#include "stages/chapter4/Stage19.h"

#include "engine/actions/MoveActions.h"
#include "engine/events/Touch.h"

#include <algorithm>

namespace {

constexpr const char* kFile = "layer_octagonal.csb";
constexpr float kMoveSeconds = 1;

// The vertices in list order: their start kind and the two they are joined
// to. The goal is tested on "b", "d", "f" and "h" only.
const struct {
    const char* name;
    int start;
    const char* links[2];
} kVertices[] = {
    {"a", 0, {"d", "f"}}, {"b", 2, {"e", "g"}}, {"c", 0, {"f", "h"}}, {"d", 1, {"g", "a"}},
    {"e", 0, {"h", "b"}}, {"f", 1, {"a", "c"}}, {"g", 0, {"b", "d"}}, {"h", 2, {"c", "e"}},
};
const struct {
    const char* name;
    int kind;
} kGoal[] = {{"b", 1}, {"d", 2}, {"f", 2}, {"h", 1}};

} // namespace

S19HexagonUI::~S19HexagonUI() = default;

bool S19HexagonUI::init(Stage19* stage)
{
    // The dialog reports to its stage: without one it has nobody to tell.
    if (stage == nullptr || !initDialog(kFile))
        return false;
    m_stage = stage;
    m_selected = nullptr;
    m_isTouchEnabled = true;
    takeTouches();
    m_star = findNode("Octagonal");
    m_selector = findNode("Selector");
    closeOn("BackBT");
    initAngleNodes();
    play(OPEN_SOUND);
    return true;
}

void S19HexagonUI::initAngleNodes()
{
    // The vertices stand in the star, whose space their boxes are tested in.
    const DialogPage star(m_star, kFile);
    m_angles.clear();
    for (const auto& vertex : kVertices) {
        auto angle = std::make_unique<AngleNode>();
        angle->name = vertex.name;
        angle->links = {vertex.links[0], vertex.links[1]};
        angle->widget = star.findNode(vertex.name);
        angle->kind = vertex.start;
        m_angles.push_back(std::move(angle));
    }
}

S19HexagonUI::AngleNode* S19HexagonUI::findAngle(const std::string& name) const
{
    for (const auto& angle : m_angles)
        if (angle->name == name)
            return angle.get();
    return nullptr;
}

bool S19HexagonUI::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    if (!m_isTouchEnabled || m_star == nullptr)
        return true;
    const engine::Vec2 point = m_star->convertToNodeSpace(touch->getLocation());
    AngleNode* touched = nullptr;
    for (const auto& angle : m_angles)
        if (angle->widget != nullptr && angle->widget->getBoundingBox().containsPoint(point)) {
            touched = angle.get();
            break;
        }
    if (touched == nullptr)
        return true;

    if (m_selected != nullptr) {
        if (m_selector != nullptr)
            m_selector->setVisible(false);
        const auto& links = m_selected->links;
        if (touched->kind == 0 && std::find(links.begin(), links.end(), touched->name) != links.end())
            exchanged(m_selected, touched);
        // Any second touch ends the selection, a move or not.
        m_selected = nullptr;
        return true;
    }
    if (touched->kind == 0)
        return true;
    play(TAP_SOUND);
    if (m_selector != nullptr) {
        m_selector->setVisible(true);
        m_selector->setPosition(touched->widget->getPosition());
    }
    m_selected = touched;
    return true;
}

void S19HexagonUI::exchanged(AngleNode* from, AngleNode* to)
{
    // Each record keeps the widget that stands at its place once the move
    // is over.
    std::swap(from->kind, to->kind);
    std::swap(from->widget, to->widget);
    const engine::Vec2 fromPlace = to->widget->getPosition();
    const engine::Vec2 toPlace = from->widget->getPosition();
    to->widget->runAction(engine::MoveTo::create(kMoveSeconds, toPlace));
    from->widget->runAction(engine::MoveTo::create(kMoveSeconds, fromPlace));
    m_isTouchEnabled = false;
    later(kMoveSeconds, [this] {
        // Written before the test, which may close the dialog.
        m_isTouchEnabled = !isSolved();
        checkResult();
    });
    play("glass_move.mp3");
}

bool S19HexagonUI::isSolved() const
{
    for (const auto& goal : kGoal) {
        const AngleNode* angle = findAngle(goal.name);
        if (angle == nullptr || angle->kind != goal.kind)
            return false;
    }
    return true;
}

bool S19HexagonUI::checkResult()
{
    if (!isSolved())
        return false;
    play("fireball_charge_move.mp3");
    if (m_stage != nullptr)
        m_stage->hexagonCompleted();
    close();
    return true;
}
