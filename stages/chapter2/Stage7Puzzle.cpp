#include "stages/chapter2/Stage7Puzzle.h"

#include "stages/chapter2/Stage7.h"

#include "foundation/DialogFile.h"
#include "foundation/Format.h"
#include "foundation/SoundMgr.h"
#include "foundation/UIHelper.h"
#include "stage/Grid.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/scenefile/Timeline.h"
#include "engine/ui/Widget.h"

namespace {

constexpr const char* kMaskFile = "layer_puz_ui.csb";
constexpr const char* kPlainFile = "layer_puz_ui_t.csb";
constexpr const char* kAnimation = "animation0";
constexpr const char* kPiecesParent = "PuzzleUi";
constexpr const char* kPiece = "Puzzle%d";
constexpr const char* kMark = "PuzzleMark";
constexpr const char* kCloseButton = "CloseBT";

constexpr const char* kTapSound = "tap.mp3";
constexpr const char* kLightSound = "light_up.mp3";
constexpr const char* kCloseSound = "ui_close.mp3";

} // namespace

Stage7Puzzle* Stage7Puzzle::create(Stage7* stage, bool maskOn)
{
    auto* dialog = new Stage7Puzzle();
    if (!dialog->init(stage, maskOn)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

Stage7Puzzle::~Stage7Puzzle()
{
    for (Grid* grid : m_grids)
        delete grid;
}

bool Stage7Puzzle::init(Stage7* stage, bool maskOn)
{
    if (!BaseLayer::init())
        return false;
    m_stage = stage;
    m_maskOn = maskOn;
    const char* file = maskOn ? kMaskFile : kPlainFile;
    m_rootNode = DialogFile::loadSized(file);
    if (m_rootNode == nullptr) {
        engine::log("%s cannot be loaded; the painting is not shown", file);
        return false;
    }
    if (engine::Timeline* timeline = UIHelper::createActionTimeline(file, kAnimation, false))
        m_rootNode->runAction(timeline);
    addChild(m_rootNode);
    setCloseBTEvent();

    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);

    createGrids();
    randGrid();
    if (isRight())
        m_grids.front()->swapPlaces(*m_grids.back());
    return true;
}

void Stage7Puzzle::setCloseBTEvent()
{
    auto* button = DialogFile::find<engine::ui::Widget>(this, kCloseButton, m_maskOn ? kMaskFile : kPlainFile);
    if (button == nullptr)
        return;
    button->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type != engine::ui::Widget::TouchEventType::ENDED || !m_touchEnabled)
            return;
        SoundMgr::getInstance()->playEffect(kCloseSound);
        removeFromParentAndCleanup(true);
    });
}

void Stage7Puzzle::createGrids()
{
    for (int row = 0; row < SIDE; ++row)
        for (int col = 0; col < SIDE; ++col) {
            auto* grid = new Grid();
            grid->row = grid->curRow = row;
            grid->col = grid->curCol = col;
            grid->node = DialogFile::find<engine::Node>(m_rootNode, format(kPiece, row * SIDE + col + 1),
                                                        m_maskOn ? kMaskFile : kPlainFile);
            if (grid->node != nullptr)
                grid->pos = grid->node->getPosition();
            m_grids.push_back(grid);
        }
}

void Stage7Puzzle::randGrid()
{
    for (int round = 0; round < SHUFFLE_ROUNDS; ++round) {
        Grid* first = m_grids[engine::Random::arc4random() % m_grids.size()];
        Grid* second = m_grids[engine::Random::arc4random() % m_grids.size()];
        if (first != second)
            first->swapPlaces(*second);
    }
}

bool Stage7Puzzle::isRight() const
{
    return Grid::allInPlace(m_grids);
}

bool Stage7Puzzle::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    if (!m_touchEnabled)
        return true;
    engine::Node* pieces = UIHelper::getChild(m_rootNode, kPiecesParent);
    if (pieces == nullptr)
        return true;
    Grid* touched = Grid::touchedAt(m_grids, pieces, touch->getLocation());
    if (touched == nullptr)
        return true;

    SoundMgr::getInstance()->playEffect(kTapSound);
    if (m_selectedGrid == nullptr) {
        m_selectedGrid = touched;
        touched->lift();
        return true;
    }
    Grid* lifted = m_selectedGrid;
    m_selectedGrid = nullptr;
    lifted->putDown();
    if (lifted != touched)
        lifted->swapPlaces(*touched);
    if (isRight())
        finishSolved();
    return true;
}

void Stage7Puzzle::finishSolved()
{
    m_touchEnabled = false;
    if (m_maskOn) {
        SoundMgr::getInstance()->playEffect(kLightSound);
        if (engine::Node* mark = DialogFile::find<engine::Node>(this, kMark, kMaskFile)) {
            mark->setOpacity(255);
            mark->runAction(engine::FadeOut::create(MARK_FADE_SECONDS));
        }
    }
    const bool maskOn = m_maskOn;
    runAction(engine::Sequence::create(engine::DelayTime::create(maskOn ? MASK_DELAY : PLAIN_DELAY),
                                       engine::CallFunc::create([this, maskOn] {
                                           if (m_stage != nullptr)
                                               m_stage->doCompletedPuzzle(maskOn);
                                           removeFromParentAndCleanup(true);
                                       })));
}
