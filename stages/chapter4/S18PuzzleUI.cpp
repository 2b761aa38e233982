#include "stages/chapter4/S18PuzzleUI.h"

#include "stages/chapter4/Stage18.h"

#include "foundation/DialogFile.h"
#include "foundation/Format.h"
#include "foundation/SoundMgr.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Director.h"
#include "engine/base/Random.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/ui/Widget.h"

namespace {

constexpr const char* kTapSound = "tap_icon.mp3";
constexpr float kSolvedDelay = 1.0f;
// The piece that always starts upside down, and its turn.
constexpr int kUpsideDown = 2;

} // namespace

void S18PuzzleUI::PuzzleNode::chgDir(int d)
{
    dir = d;
    if (node != nullptr)
        node->setRotation(static_cast<float>(d * 90));
    SoundMgr::getInstance()->playEffect(kTapSound);
}

S18PuzzleUI* S18PuzzleUI::create(Stage18* stage)
{
    auto* dialog = new S18PuzzleUI();
    if (!dialog->init(stage)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool S18PuzzleUI::init(Stage18* stage)
{
    if (!BaseLayer::init())
        return false;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    m_stage = stage;
    m_inputOn = true;
    engine::Node* scene = DialogFile::load(SCENE_FILE);
    if (scene == nullptr)
        return false;
    addChild(scene);
    m_root = DialogFile::find<engine::Node>(scene, "Root", SCENE_FILE);
    if (auto* back = DialogFile::find<engine::ui::Widget>(scene, "BackBT", SCENE_FILE))
        back->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (type != engine::ui::Widget::TouchEventType::ENDED || !m_inputOn)
                return;
            SoundMgr::getInstance()->playEffect("ui_close.mp3");
            removeFromParentAndCleanup(true);
        });
    initNodes();
    SoundMgr::getInstance()->playEffect("ui_open.mp3");
    return true;
}

void S18PuzzleUI::initNodes()
{
    for (int n = 1; n <= PIECES; ++n) {
        PuzzleNode piece;
        piece.node = DialogFile::find<engine::Node>(m_root, format("A%d", n), SCENE_FILE);
        if (piece.node != nullptr)
            piece.homePos = piece.node->getPosition();
        piece.chgDir(static_cast<int>(engine::Random::arc4random() & 3u));
        m_pieces.push_back(piece);
    }
    m_pieces.front().chgDir(kUpsideDown);
}

bool S18PuzzleUI::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    if (m_root == nullptr || !m_inputOn)
        return true;
    const engine::Vec2 point = m_root->convertToNodeSpace(touch->getLocation());
    for (int n = 1; n <= PIECES; ++n) {
        engine::Node* slot = UIHelper::getChild(m_root, format("A%d_PT", n));
        if (slot == nullptr || !slot->getBoundingBox().containsPoint(point))
            continue;
        SoundMgr::getInstance()->playEffect(kTapSound);
        PuzzleNode& piece = m_pieces[static_cast<size_t>(n - 1)];
        piece.unplaced = !piece.unplaced;
        if (piece.node == nullptr)
            return true;
        if (!piece.unplaced) {
            piece.node->setPosition(slot->getPosition());
            checkResult();
        } else {
            piece.node->setPosition(piece.homePos);
        }
        return true;
    }
    for (PuzzleNode& piece : m_pieces)
        if (piece.unplaced && piece.node != nullptr && piece.node->getBoundingBox().containsPoint(point))
            piece.chgDir(piece.dir == 3 ? 0 : piece.dir + 1);
    return true;
}

void S18PuzzleUI::checkResult()
{
    for (const PuzzleNode& piece : m_pieces)
        if (piece.dir != 0 || piece.unplaced)
            return;
    // The listener stays and swallows the last second's touches unheard,
    // so none reaches the stage under the closing lock.
    m_inputOn = false;
    runAction(engine::Sequence::create(engine::DelayTime::create(kSolvedDelay), engine::CallFunc::create([this] {
                                           m_stage->puzzleCompleted();
                                           removeFromParentAndCleanup(true);
                                       })));
}
