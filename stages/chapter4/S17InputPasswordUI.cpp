/*
 * Lets the player pick symbols, sends their copies to the answer places and judges them once three
 * are queued. A pick goes into m_pickedQueue, the confirm button starts the flights, and the end
 * of each flight calls checkAnswer. m_isTouchEnabled locks picking, confirming and closing from
 * the start of a flight until checkAnswer or the restart after a wrong answer lifts it.
 */
#include "stages/chapter4/S17InputPasswordUI.h"

#include "stages/chapter4/Stage17.h"

#include "foundation/Format.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/RotateActions.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/events/Touch.h"
#include "engine/scenefile/Timeline.h"

namespace {

constexpr const char* kFile = "layer_end_door_ui.csb";
constexpr float kFlightSeconds = 1.5f;
constexpr float kFlightTurn = 360;
constexpr float kCheckSeconds = 1.5f;
constexpr float kRingTurn = 720;

// The symbols of the answer.
bool isAnswer(int symbol)
{
    return symbol == 5 || symbol == 6 || symbol == 9;
}

} // namespace

S17InputPasswordUI::~S17InputPasswordUI()
{
    // Balances the retain made in setVects; symbols missing from the file are null in the list.
    for (engine::Node* symbol : m_symbolSprites)
        if (symbol != nullptr)
            symbol->release();
}

bool S17InputPasswordUI::init(Stage17* stage)
{
    if (!initDialog(kFile, "Enlarge"))
        return false;
    m_stage = stage;
    if (engine::Timeline* timeline = pageTimeline())
        later(0, [timeline] { timeline->play("Turn", true); });
    setVects();
    setSureBTEvent();
    setCloseBTEvent();
    takeTouches();
    return true;
}

void S17InputPasswordUI::setVects()
{
    // One pass fills all the lists: places "R1" to "R3", symbols "S1" to "S9" to tap and their
    // movable copies "M1" to "M9".
    for (int k = 1; k <= SYMBOLS; ++k) {
        if (k <= PLACES)
            if (engine::Node* place = findNode(format("R%d", k)))
                m_answerPlaces.push_back(place->getPosition());
        engine::Node* symbol = findNode(format("S%d", k));
        if (symbol != nullptr)
            symbol->retain();
        // Added even when null, so that symbol k stays at index k - 1.
        m_symbolSprites.push_back(symbol);
        Password* password = passwordOf(k);
        password->node = findNode(format("M%d", k));
        if (password->node != nullptr) {
            password->node->setVisible(false);
            // Remembered before any flight, since setSelectToNormal puts the copy back here.
            password->homePosition = password->node->getPosition();
        }
        password->isRight = isAnswer(k);
    }
}

void S17InputPasswordUI::setSureBTEvent()
{
    // Acts the moment it is pressed.
    onTouchEvents("InputPasswordSureBT", [this](engine::ui::Widget*, engine::ui::Widget::TouchEventType type) {
        if (type != engine::ui::Widget::TouchEventType::BEGAN || !m_isTouchEnabled)
            return;
        // The position in the queue chooses the answer place. Picks 5 and 9 confirmed together fly
        // to the first and second place; a 6 picked and confirmed afterwards flies to the third,
        // as isMoved skips the other two. With nothing new to send the input stays on.
        for (size_t i = 0; i < m_pickedQueue.size(); ++i) {
            Password* password = passwordOf(m_pickedQueue.symbols()[i]);
            if (password->isMoved)
                continue;
            m_isTouchEnabled = false;
            password->isMoved = true;
            play(TAP_SOUND);
            doPassWordMove(password, i);
        }
    });
}

void S17InputPasswordUI::setCloseBTEvent()
{
    // Acts the moment it is pressed.
    onTouchEvents("InputPasswordClseBT", [this](engine::ui::Widget*, engine::ui::Widget::TouchEventType type) {
        if (type != engine::ui::Widget::TouchEventType::BEGAN || !m_isTouchEnabled)
            return;
        play(CLOSE_SOUND);
        // The stage gets its touch back before the dialog goes.
        if (m_stage != nullptr)
            m_stage->setTouchEnable(true);
        close();
    });
}

bool S17InputPasswordUI::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    // Claimed even while the input is locked, so that the touch does not reach the stage.
    if (!m_isTouchEnabled)
        return true;
    engine::Node* parent = findNode("passwordTouchParent");
    if (parent == nullptr)
        return true;
    const engine::Vec2 point = parent->convertToNodeSpace(touch->getLocation());
    int taken = 0;
    // Stops at the first hit, so the lowest number wins where boxes overlap. Symbols already
    // picked are passed over, which keeps the queue free of duplicates.
    for (int k = 1; k <= SYMBOLS && taken == 0; ++k) {
        const engine::Node* symbol = m_symbolSprites[static_cast<size_t>(k - 1)];
        if (symbol != nullptr && !passwordOf(k)->isSelected && symbol->getBoundingBox().containsPoint(point))
            taken = k;
    }
    if (taken == 0)
        return true;

    play(TAP_SOUND);
    // A fourth pick drops the oldest.
    if (m_pickedQueue.isFull()) {
        // The oldest is put back before it leaves the queue. With 5, 1 and 2 picked and none sent,
        // a pick of 9 hides the copy of 5 and leaves 1, 2 and 9.
        setSelectToNormal(passwordOf(m_pickedQueue.symbols().front()));
        m_pickedQueue.removeFirst();
    }
    m_pickedQueue.add(taken);
    Password* password = passwordOf(taken);
    if (password->node != nullptr)
        password->node->setVisible(true);
    password->isSelected = true;
    return true;
}

void S17InputPasswordUI::doPassWordMove(Password* password, size_t index)
{
    play("glass_move.mp3");
    // Without a copy or a place there is no flight to wait for, so the check runs at once; it is
    // what unlocks the input.
    if (password->node == nullptr || index >= m_answerPlaces.size()) {
        checkAnswer();
        return;
    }
    password->node->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(kFlightSeconds, m_answerPlaces[index]),
                              engine::RotateBy::create(kFlightSeconds, kFlightTurn)),
        engine::CallFunc::create([this] { checkAnswer(); })));
}

void S17InputPasswordUI::checkAnswer()
{
    // An incomplete entry is not judged: the copies stay where they landed and the player may pick
    // on.
    if (!m_pickedQueue.isFull()) {
        m_isTouchEnabled = true;
        return;
    }
    if (isAllRight()) {
        if (engine::Node* ring = findNode("Round"))
            ring->runAction(engine::RotateBy::create(kCheckSeconds, kRingTurn));
        reportLater(kCheckSeconds, [this] {
            if (m_stage != nullptr)
                m_stage->doSuccessInputPasswordUI();
        });
        // The input stays locked after a right answer, so nothing can be picked or closed while
        // the ring turns.
        return;
    }
    later(kCheckSeconds, [this] {
        reStart();
        m_isTouchEnabled = true;
    });
}

void S17InputPasswordUI::setSelectToNormal(Password* password)
{
    if (password->node != nullptr) {
        password->node->setVisible(false);
        password->node->setPosition(password->homePosition);
    }
    // isRight is left alone, as it belongs to the symbol and not to the current try.
    password->isSelected = false;
    password->isMoved = false;
}

void S17InputPasswordUI::reStart()
{
    for (int symbol : m_pickedQueue.symbols())
        setSelectToNormal(passwordOf(symbol));
    // Cleared last, because the loop above still needs the queue to know which copies to send
    // home.
    m_pickedQueue.clear();
}

// Meant for a full queue, as an empty one would pass. Since no symbol is queued twice, three right
// ones must be 5, 6 and 9: 9, 5, 6 passes, while 5, 6, 7 fails at 7.
bool S17InputPasswordUI::isAllRight() const
{
    for (int symbol : m_pickedQueue.symbols())
        if (!m_passwords[static_cast<size_t>(symbol - 1)].isRight)
            return false;
    return true;
}
