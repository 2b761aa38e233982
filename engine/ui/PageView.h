#pragma once

#include "engine/ui/ScrollView.h"

namespace engine::ui {

// Pages side by side, one view wide each, turned by a horizontal drag. A
// drag released past the scroll threshold (a fraction of the view's width,
// 0.5 unless set) turns to the neighbouring page; a shorter one slides back.
// The current page index changes at the release; TURNING is reported when
// the slide to a different page has arrived.
class PageView : public ScrollView {
public:
    enum class EventType { TURNING };
    using PageEventCallback = std::function<void(Ref* sender, EventType type)>;

    static PageView* create();
    bool init() override;

    // Appends `page` to the right of the last one.
    void addPage(Layout* page);
    void removeAllPages();
    const RefVector<Layout>& getPages() const { return m_pages; }
    size_t getPageCount() const { return m_pages.size(); }
    Layout* getPage(size_t index) const { return m_pages.at(index); }

    long getCurrentPageIndex() const { return m_currentPage; }
    // Shows the page at once.
    void setCurrentPageIndex(long index);
    // Slides to the page.
    void scrollToPage(long index);

    void setCustomScrollThreshold(float fractionOfWidth) { m_scrollThreshold = fractionOfWidth; }
    float getCustomScrollThreshold() const { return m_scrollThreshold; }

    using ScrollView::addEventListener;
    void addEventListener(PageEventCallback callback) { m_pageEventCallback = std::move(callback); }

    void setContentSize(const Size& size) override;

protected:
    PageView() = default;

    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void copyClonedWidgetChildren(const Widget* model) override;

    void handleRelease(Touch* touch) override;
    void onAutoScrollEnded() override;

private:
    void placePages();
    long clampIndex(long index) const;

    RefVector<Layout> m_pages;
    long m_currentPage = 0;
    long m_reportedPage = 0;  // the page last reported by TURNING
    float m_scrollThreshold = 0.5f;
    PageEventCallback m_pageEventCallback;
};

} // namespace engine::ui
