/*
 * Plays a flip book whose position is kept in the stage and not in the dialog. The stage's page
 * picks the opening animation, and each accepted touch plays one more animation and moves that
 * page on at once. m_pageReady is false while a turn plays and is set again by the timeline's end
 * event, so quick touches cannot skip pages.
 */
#include "stages/chapter3/S13BookUI.h"

#include "stages/chapter3/Stage13.h"

#include "foundation/UIHelper.h"

#include "engine/base/Log.h"
#include "engine/events/Touch.h"
#include "engine/scenefile/Timeline.h"

namespace {

constexpr const char* kFile = "layer_book.csb";
constexpr const char* kPage = "FlipPanel";
constexpr const char* kTips = "Tips";

// The book's animations, each played once.
constexpr const char* kOpening = "animation0";
constexpr const char* kFirstTurn = "Flip1";
constexpr const char* kLastTurn = "Flip2";
constexpr const char* kSmallTips = "SmallTips";
constexpr const char* kOpenTips = "Tips";
constexpr const char* kTipsOpen = "TipsStay";
// Each turn ends with one of these.
constexpr const char* kTurnEnds[] = {"Flip1EndCallBack", "Flip3EndCallBack", "TipsEndCallBack"};

constexpr const char* kPageSound = "book_pages.mp3";

constexpr int kFirstPage = 1;

} // namespace

bool S13BookUI::init(Stage13* stage)
{
    m_pageReady = true;
    m_stage = stage;
    // Without its file the dialog would take every touch with no way out.
    if (!createUINode())
        return false;
    play(OPEN_SOUND);
    m_touchListener = takeTouches();
    return true;
}

bool S13BookUI::createUINode()
{
    if (!initStillDialog(kFile) || !doUIStartTimeLine())
        return false;
    setCloseBTEvent();
    return true;
}

bool S13BookUI::doUIStartTimeLine()
{
    const int page = m_stage != nullptr ? m_stage->getBookPage() : kFirstPage;
    // Pages 1 to 3 start with the book opening, page 4 with the small tips, and page 5 with the
    // tips already open.
    const char* opening = page < LAST_PAGE ? kOpening : page == LAST_PAGE ? kSmallTips : kTipsOpen;
    m_bookTimeline = playAnimation(opening, false);
    if (m_bookTimeline == nullptr) {
        engine::log("%s has no timeline; the dialog is not shown", kFile);
        return false;
    }
    // Once a turn is playing, only this callback makes the book ready again; without it the first
    // turn would be the last.
    m_bookTimeline->setFrameEventCallback([this](const std::string& event) { doTimeEvent(event); });
    return true;
}

void S13BookUI::doTimeEvent(const std::string& event)
{
    for (const char* end : kTurnEnds)
        if (event == end)
            m_pageReady = true;
}

void S13BookUI::setCloseBTEvent()
{
    onRelease("BookCloseBT", [this](engine::ui::Widget*) {
        // Put down before the last page, the book is read from the start again.
        if (m_stage != nullptr && m_stage->getBookPage() < LAST_PAGE)
            m_stage->setBookPage(kFirstPage);
        closeWith(CLOSE_SOUND);
    });
}

bool S13BookUI::isTouchOn(engine::Touch* touch, const std::string& name)
{
    engine::Node* node = UIHelper::getChild(this, name);
    if (node == nullptr || node->getParent() == nullptr)
        return false;
    // A bounding box is given in the parent's coordinates, so the touch is converted to the
    // parent's space and not to the node's own.
    return node->getBoundingBox().containsPoint(node->getParent()->convertToNodeSpace(touch->getLocation()));
}

bool S13BookUI::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    if (!m_pageReady)
        return true;
    // The tips may lie inside the page or outside it, so both boxes are tested. Before the last
    // page a touch on either one turns the page; on the last page only the tips lead on.
    const bool onTips = isTouchOn(touch, kTips);
    if (isTouchOn(touch, kPage))
        doTouchBook(onTips);
    else if (onTips)
        doTouchBook(true);
    return true;
}

void S13BookUI::doTouchBook(bool onTips)
{
    if (m_stage == nullptr || m_stage->getBookPage() >= TIPS_READ)
        return;
    play(kPageSound);
    const int page = m_stage->getBookPage();
    // From page 1 the turns go 1 to 2 and 2 to 3 with "Flip1", then 3 to 4 with "Flip2"; a touch
    // on the tips then makes it 5.
    if (page < LAST_PAGE - 1) {
        // Both first turns show the same animation.
        playPage(kFirstTurn, page + 1);
    } else if (page == LAST_PAGE - 1) {
        playPage(kLastTurn, LAST_PAGE);
    } else if (onTips) {
        playPage(kOpenTips, TIPS_READ);
        // The page has just become TIPS_READ, so the test at the top turns later touches away and
        // the step is not reported again.
        m_stage->doneStep("FLIP_BOOK");
    }
}

void S13BookUI::playPage(const std::string& animation, int nextPage)
{
    // A turn that cannot play leaves the book ready: no end event would come.
    m_pageReady = !m_bookTimeline->play(animation, false);
    if (m_pageReady)
        engine::log("S13BookUI: %s has no animation %s", kFile, animation.c_str());
    // The page moves on even when the animation is missing, so a gap in the scene file does not
    // stop the player from reaching the tips.
    m_stage->setBookPage(nextPage);
}
