#pragma once

// Shared by the dialog tests of the game's stages: one small fixture a
// dialog, a row of its layer's name and its opener (what the stage or the
// player does to open it), over the stage's own play fixture; its buttons
// tapped by name, and every button checked on screen on two frames.

#include "DialogButtonCheck.h"

#include "tools/playharness/NodeQuery.h"

#include "engine/base/Director.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <sstream>
#include <string>

namespace test {

// An opener that plays the stage's walkthrough up to and with its first line
// that begins with `line`, as a player opens the dialog on the way.
struct WalkthroughTo {
    std::string line;
};

template <class StageFixture>
class StageDialogTest : public StageFixture {
protected:
    using StageType = typename StageFixture::StageType;
    using Opener = std::function<void(StageType*)>;

    // Script lines between two presses: further apart than a button's tap
    // and the close sound may start again (100 and 200 ms).
    static constexpr const char* PAUSE = "wait 0.25\n";

    // `layer` is on show while the dialog is open; a number n in a press
    // names the widget `keyPrefix` followed by n.
    StageDialogTest(const char* layer, Opener opener, const char* keyPrefix = "")
        : m_layer(layer), m_opener(std::move(opener)), m_keyPrefix(keyPrefix)
    {
    }
    StageDialogTest(const char* layer, WalkthroughTo opening, const char* keyPrefix = "")
        : StageDialogTest(
              layer,
              [this, line = std::move(opening.line)](StageType*) {
                  ASSERT_TRUE(this->playWalkthroughTo(line)) << this->harness().getFailure();
              },
              keyPrefix)
    {
    }

    // Opened as the walkthrough opens it: played up to its line that waits
    // for `layer`.
    explicit StageDialogTest(const char* layer)
        : StageDialogTest(layer, WalkthroughTo{std::string("until layer ") + layer})
    {
    }

    void SetUp() override
    {
        StageFixture::SetUp();
        ASSERT_TRUE(this->settle()) << this->harness().getFailure();
        open();
    }
    // The stage entered afresh on a frame of that size, its opening over,
    // and the dialog opened again.
    void reenter(const engine::Size& frame = engine::Size(1136, 640))
    {
        this->enterStage(frame);
        ASSERT_TRUE(this->settle()) << this->harness().getFailure();
        open();
    }
    // The dialog opened by its opener, until its own opening has played.
    void open()
    {
        m_opener(this->stage);
        ASSERT_TRUE(this->play(std::string("until layer ") + m_layer + " timeout 10\nwait 0.3\n"))
            << this->harness().getFailure();
    }
    bool isOpen() const { return StageFixture::onShow(m_layer); }

    // Each word of `buttons` ("12 1 4 OKBT") tapped in turn, a pause after
    // each.
    bool press(const std::string& buttons)
    {
        std::string lines;
        std::istringstream words(buttons);
        for (std::string word; words >> word;)
            lines += "tapWidget " + (std::isdigit(static_cast<unsigned char>(word[0])) ? m_keyPrefix + word : word) +
                     "\n" + PAUSE;
        return this->play(lines);
    }
    // The same button `times` times.
    bool pressTimes(const std::string& button, int times)
    {
        std::string buttons;
        for (int k = 0; k < times; ++k)
            buttons += button + " ";
        return press(buttons);
    }

    // On a 4:3 and a wide frame, the stage entered afresh and the dialog
    // opened: `count` buttons on show under its layer, each on screen and
    // first for a touch.
    void checkButtons(size_t count)
    {
        for (const engine::Size frame : {engine::Size(1024, 768), engine::Size(2340, 1080)}) {
            SCOPED_TRACE(frame.width);
            ASSERT_NO_FATAL_FAILURE(reenter(frame));
            const auto found = NodeQuery::findOnShow(engine::Director::getInstance()->getRunningScene(), m_layer);
            ASSERT_FALSE(found.empty()) << m_layer;
            const DialogButtonCheck::Result result = DialogButtonCheck::check(found[0]);
            EXPECT_EQ(result.buttons.size(), count);
            EXPECT_TRUE(result.faults.empty()) << result.faults.front();
        }
    }

private:
    const char* m_layer;
    Opener m_opener;
    std::string m_keyPrefix;
};

} // namespace test
