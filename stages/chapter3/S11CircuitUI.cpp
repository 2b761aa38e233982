#include "stages/chapter3/S11CircuitUI.h"

#include "stages/chapter3/Stage11.h"

#include "foundation/Format.h"
#include "foundation/SoundMgr.h"
#include "foundation/UIHelper.h"
#include "stage/Grid.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/scenefile/Timeline.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/Widget.h"

namespace {

constexpr const char* kFile = "layer_circuit_ui.csb";
constexpr const char* kPiecesParent = "Circuit";
constexpr const char* kCloseButton = "CloseBT";

constexpr const char* kTapSound = "electricity_tap.mp3";
constexpr const char* kSwapSound = "electricity_pump.mp3";
constexpr const char* kSolvedSound = "switch_on.mp3";
constexpr const char* kCloseSound = "ui_close.mp3";

constexpr float kResultDelay = 1.5f;

} // namespace

S11CircuitUI* S11CircuitUI::create(Stage11* stage)
{
    auto* dialog = new S11CircuitUI();
    if (!dialog->init(stage)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

S11CircuitUI::~S11CircuitUI()
{
    for (Grid* grid : m_grids)
        delete grid;
}

bool S11CircuitUI::init(Stage11* stage)
{
    if (!BaseLayer::init())
        return false;
    m_stage = stage;
    m_isTouchEnabled = true;
    // Without its file the dialog would take every touch with no way out.
    return createUINode();
}

bool S11CircuitUI::createUINode()
{
    m_rootNode = engine::SceneReader::getInstance()->createNode(kFile);
    if (m_rootNode == nullptr) {
        engine::log("S11CircuitUI: %s cannot be loaded", kFile);
        return false;
    }
    engine::ui::LayoutPass::applyToVisibleSize(m_rootNode);
    if (engine::Timeline* timeline = UIHelper::createActionTimeline(kFile, "", false))
        m_rootNode->runAction(timeline);
    addChild(m_rootNode);
    setCloseBTEvent();
    return true;
}

void S11CircuitUI::setCloseBTEvent()
{
    auto* close = dynamic_cast<engine::ui::Widget*>(UIHelper::getChild(this, kCloseButton));
    if (close == nullptr) {
        engine::log("S11CircuitUI: %s has no button %s", kFile, kCloseButton);
        return;
    }
    close->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type != engine::ui::Widget::TouchEventType::ENDED || !m_isTouchEnabled)
            return;
        SoundMgr::getInstance()->playEffect(kCloseSound);
        removeFromParentAndCleanup(true);
    });
}

void S11CircuitUI::onEnter()
{
    BaseLayer::onEnter();
    if (!m_grids.empty())
        return;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);

    for (int i = 1; i <= PIECES; ++i) {
        auto* grid = new Grid();
        grid->row = 1;
        grid->col = i;
        grid->curRow = 1;
        grid->curCol = START_COLUMNS[i - 1];
        const std::string name = format("Circuit%d", i);
        grid->node = dynamic_cast<engine::ui::Widget*>(UIHelper::getChild(m_rootNode, name));
        if (grid->node == nullptr)
            engine::log("S11CircuitUI: %s has no piece %s", kFile, name.c_str());
        m_grids.push_back(grid);
    }
}

bool S11CircuitUI::isRight() const
{
    return Grid::allInPlace(m_grids);
}

bool S11CircuitUI::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    if (!m_isTouchEnabled)
        return true;
    engine::Node* pieces = UIHelper::getChild(m_rootNode, kPiecesParent);
    if (pieces == nullptr)
        return true;
    Grid* touched = Grid::touchedAt(m_grids, pieces, touch->getLocation());
    if (touched == nullptr)
        return true;

    const bool swapping = m_selectedGrid != nullptr && m_selectedGrid != touched;
    SoundMgr::getInstance()->playEffect(swapping ? kSwapSound : kTapSound);
    if (m_selectedGrid == nullptr) {
        m_selectedGrid = touched;
        touched->lift();
        return true;
    }
    swapWithLifted(touched);
    if (isRight())
        finishSolved();
    return true;
}

void S11CircuitUI::swapWithLifted(Grid* touched)
{
    Grid* lifted = m_selectedGrid;
    m_selectedGrid = nullptr;
    lifted->putDown();
    lifted->swapPlaces(*touched);
}

void S11CircuitUI::finishSolved()
{
    m_isTouchEnabled = false;
    SoundMgr::getInstance()->playEffect(kSolvedSound);
    runAction(engine::Sequence::create(engine::DelayTime::create(kResultDelay), engine::CallFunc::create([this] {
                                           if (m_stage != nullptr)
                                               m_stage->doSuccessCircuit();
                                           removeFromParentAndCleanup(true);
                                       })));
}
