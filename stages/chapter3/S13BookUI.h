#pragma once

#include "stage/PuzzleDialog.h"

#include <string>

class Stage13;

// Stage 13's flip book. A touch on the page turns it (three turns); the last
// page shows a small picture of tips, and a touch on it opens the tips,
// which marks the step "FLIP_BOOK" done. How far it was read is the stage's
// book page: closed before the last page it starts again from the first,
// closed later it opens where it stopped. While a page turns, touches are
// taken and ignored; the close button works at any time.
//
// It takes every touch while it is open and leaves the stage running.
class S13BookUI : public PuzzleDialog {
public:
    // The stage's book page (Stage13::getBookPage).
    static constexpr int LAST_PAGE = 4;
    static constexpr int TIPS_READ = 5;

    // Made in two phases (createDialog).
    S13BookUI() = default;

    // "layer_book.csb" opened at the stage's book page; false when the file
    // or its timeline cannot be had.
    virtual bool init(Stage13* stage);

protected:
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

private:
    bool createUINode();
    // The opening animation for the page the book stands at, on a timeline
    // of the book's own; false when the file has none.
    bool doUIStartTimeLine();
    void setCloseBTEvent();
    // Turns a page, or on the last page opens the tips when touched there.
    void doTouchBook(bool onTips);
    void doTimeEvent(const std::string& event);
    void playPage(const std::string& animation, int nextPage);
    // Whether the touch lies in the box of the node named `name`.
    bool isTouchOn(engine::Touch* touch, const std::string& name);

    Stage13* m_stage = nullptr;
    engine::Timeline* m_bookTimeline = nullptr;
    bool m_pageReady = true;
    engine::EventListenerTouchOneByOne* m_touchListener = nullptr;
};
