/*
 * Turns a scroll view into a row of pages by choosing where the container comes to rest. A release
 * picks a target page and starts a slide, and the slide's arrival reports the turn. The page list,
 * the children in the container and the two page indices have to stay in step, so changes to the
 * pages or the view size go through placePages.
 */
#include "engine/ui/PageView.h"

#include <algorithm>

namespace engine::ui {

namespace {
const float kPageSlideSeconds = 0.3f;
} // namespace

PageView* PageView::create() {
    auto* view = new PageView();
    if (view->init()) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

bool PageView::init() {
    if (!ScrollView::init()) return false;
    setDirection(Direction::HORIZONTAL);
    return true;
}

void PageView::addPage(Layout* page) {
    // A page already in the list is ignored, so one page never takes up two slots.
    if (!page || m_pages.contains(page)) return;
    m_pages.pushBack(page);
    addChild(page);
    placePages();
}

void PageView::removeAllPages() {
    for (Layout* page : m_pages) page->removeFromParent();
    m_pages.clear();
    // The index must be reset before placePages, which uses it to position the container.
    m_currentPage = 0;
    m_reportedPage = 0;
    placePages();
}

void PageView::setContentSize(const Size& size) {
    ScrollView::setContentSize(size);
    placePages();
}

// The container is sized before it is moved, since the move is clamped to the size. Three pages in
// a view 300 wide sit at 0, 300 and 600 in a container 900 wide, and page 2 puts the container at
// x -600. Without pages the container is still one view wide.
void PageView::placePages() {
    const Size& view = getContentSize();
    for (size_t i = 0; i < m_pages.size(); ++i) m_pages.at(i)->setPosition(Vec2(view.width * i, 0));
    setInnerContainerSize(Size(view.width * std::max<size_t>(1, m_pages.size()), view.height));
    setInnerContainerPosition(Vec2(-view.width * m_currentPage, getInnerContainerPosition().y));
}

long PageView::clampIndex(long index) const {
    // The count is made signed before 1 is subtracted, so an empty list gives -1, which the outer
    // max turns into 0.
    return std::max(0L, std::min(index, static_cast<long>(m_pages.size()) - 1));
}

void PageView::setCurrentPageIndex(long index) {
    if (m_pages.empty()) return;
    stopAutoScroll();
    m_currentPage = clampIndex(index);
    // Marking the page as reported keeps a direct jump from raising TURNING.
    m_reportedPage = m_currentPage;
    setInnerContainerPosition(Vec2(-getContentSize().width * m_currentPage, getInnerContainerPosition().y));
}

void PageView::scrollToPage(long index) {
    if (m_pages.empty()) return;
    // Only the current index changes here. The reported one lags behind until arrival, and the
    // difference is what raises TURNING.
    m_currentPage = clampIndex(index);
    startAutoScroll(Vec2(-getContentSize().width * m_currentPage, getInnerContainerPosition().y), kPageSlideSeconds,
                    true);
}

void PageView::handleRelease(Touch* touch) {
    ScrollView::handleRelease(touch);
    if (m_pages.empty()) return;
    float width = getContentSize().width;
    // How far the current page has been dragged from its place: negative
    // when dragged to the left, towards the next page.
    float dragged = getInnerContainerPosition().x + width * m_currentPage;
    float threshold = m_scrollThreshold * width;
    // With a width of 300, a threshold of 0.5 and page 1 current, a container at x -480 gives
    // dragged -180, which passes -150 and selects page 2. At x -420 it is only -120, so page 1
    // slides back. Going beyond the first or last page is caught by the clamp in scrollToPage.
    long target = m_currentPage;
    if (dragged <= -threshold) ++target;
    if (dragged >= threshold) --target;
    scrollToPage(target);
}

void PageView::onAutoScrollEnded() {
    ScrollView::onAutoScrollEnded();
    if (m_currentPage == m_reportedPage) return;
    // Updated before the callback, so a listener that starts another slide finds the indices
    // settled.
    m_reportedPage = m_currentPage;
    if (m_pageEventCallback) m_pageEventCallback(this, EventType::TURNING);
}

Widget* PageView::createCloneInstance() const { return PageView::create(); }

void PageView::copySpecialProperties(const Widget* model) {
    ScrollView::copySpecialProperties(model);
    auto* view = dynamic_cast<const PageView*>(model);
    if (!view) return;
    m_scrollThreshold = view->m_scrollThreshold;
    m_pageEventCallback = view->m_pageEventCallback;
}

void PageView::copyClonedWidgetChildren(const Widget* model) {
    auto* view = dynamic_cast<const PageView*>(model);
    if (!view) return;
    // Pages are cloned through addPage, because the inherited copy would fill the container but
    // leave m_pages empty.
    for (Layout* page : view->m_pages)
        if (auto* copy = dynamic_cast<Layout*>(page->clone())) addPage(copy);
    // This has to follow the loop, as the index is clamped to the number of pages added so far.
    setCurrentPageIndex(view->m_currentPage);
}

} // namespace engine::ui
