#pragma once

// For the raffle's tests: a raffle opened over a layer of its own (the part
// the hint dialog or the skin chooser plays), the chooser's atlas loaded.

#include "menus/RaffleGetUI.h"
#include "menus/RaffleUI.h"

#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/nodes/Layer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"

#include "tests/menus/MenusTestFixture.h"

#include <string>
#include <vector>

namespace test {

class RaffleTest : public MenusTest {
protected:
    void SetUp() override
    {
        MenusTest::SetUp();
        loadMapAtlas();
        m_opener = engine::Layer::create();
        scene()->addChild(m_opener);
    }

    RaffleUI* open()
    {
        RaffleUI* raffle = RaffleUI::create();
        EXPECT_NE(raffle, nullptr);
        if (raffle != nullptr)
            m_opener->addChild(raffle, UIHelper::TOP_Z_ORDER);
        director()->runFor(0.4); // "Display"
        return raffle;
    }

    engine::Layer* opener() const { return m_opener; }

    // The prize dialog over the opener, or null.
    RaffleGetUI* prizeDialog() const
    {
        for (engine::Node* child : m_opener->getChildren())
            if (auto* dialog = dynamic_cast<RaffleGetUI*>(child))
                return dialog;
        return nullptr;
    }

    static engine::ui::Button* button(engine::Node* dialog, const char* name)
    {
        return nodeIn<engine::ui::Button>(dialog, name);
    }

    // Taps the raffle button and lets the shuffle run until a card may be
    // chosen.
    void shuffle(RaffleUI* raffle)
    {
        tapNode(button(raffle, "RaffleBT"));
        director()->runFor(RaffleUI::SHUFFLE_SECONDS + 0.1);
        ASSERT_TRUE(raffle->getCardTouchListener()->isEnabled());
    }

    // A raffle table of the test's own, in front of the game's.
    void putRaffleTable(const std::vector<std::string>& ids)
    {
        std::string text = "id,type,spriteRes,upText,downText,getTitle,getMsg\r\n";
        for (const std::string& id : ids)
            text += id + "," + (id.find("Skin") != std::string::npos ? "skin" : "other") +
                    ",raffle_hint,TID_RAFFLE_UP_HINT,TID_RAFFLE_DOWN_ONE,TID_RAFFLE_TITLE_PRIZE,TID_RAFFLE_MSG_ONE_HINT\r\n";
        putTable("Raffle.csv", text, true);
    }

private:
    engine::Layer* m_opener = nullptr;
};

} // namespace test
