// Stage 5's camp (scene 3): the pirates' talk line by line in their own
// bubble, the coin split and the vote, and back on the island the stone
// door that the hero's gold opens.

#include "stages/chapter1/Stage5.h"
#include "stages/chapter1/S5GoldCoinUI.h"

#include "foundation/GameNames.h"
#include "foundation/SoundMgr.h"
#include "foundation/TextMgr.h"
#include "foundation/UIHelper.h"
#include "stage/Actor.h"
#include "stage/DialogueUI.h"
#include "stage/Prop.h"
#include "stage/SceneObj.h"

#include "engine/scenefile/SceneReader.h"

namespace {

// Given as the local z order for nodes that should draw in front of their siblings.
constexpr int kTopZ = 2147482647;
constexpr float kTalkStartDelay = 1.0f;
constexpr float kObjectionDelay = 2.0f;
constexpr float kFloatToFailure = 0.8f;
constexpr float kDoorToFailPoint = 3.0f;
// Three pirates vote, so 2 lets a split pass with one of them against it. The captain objects but
// casts no vote.
constexpr int kVotesToPass = 2;
constexpr int kCoinsToOpenTheDoor = 27;
constexpr const char* kCaptain = "CaptainQuarrelNode";
constexpr const char* kCyclopia = "CyclopiaQuarrelNode";
constexpr const char* kPipe = "PipeQuarrelNode";
constexpr const char* kScarf = "ScarfQuarrelNode";
constexpr const char* kCountMark = "%d";

// A line of the talk that a touch moves on to: the speaker's timelines
// (either may be empty), who says what with which sound, and the step after.
struct TalkLine {
    // Compared with m_talkStep by talkTouchBegan, which takes the first row that matches, so a
    // step needs exactly one row.
    TalkStep step;
    bool hideFirst;
    // Use "" for no timeline, never null: talkTouchBegan reads the first character to decide.
    const char* stopTimeline;
    const char* startTimeline;
    const char* speaker;
    const char* textId;
    const char* sound;
    TalkStep next;
};

// The rows cover steps 1 to 3 and 8 to 12. Steps 4, 6, 14, 15 and 16 do more than speak a line, so
// they live in talkTouchBegan's switch, which is reached only when no row matches. The last row
// goes from 12 straight to 14.
const TalkLine kTalkLines[] = {
    {1, true, "CyclopiaBreathing", "PipeTalk", kPipe, "TID_COIN_2", "pipe_talk.mp3", 2},
    {2, true, "PipeBreathing", "ScarfTalk", kScarf, "TID_COIN_3", "scarf_talk.mp3", 3},
    {3, true, "ScarfBreathing", "CaptainTalk", kCaptain, "TID_COIN_4", "captain_talk.mp3", 4},
    {8, false, "", "", kCaptain, "TID_COIN_7", "captain_intro1.mp3", 9},
    {9, false, "", "", kCaptain, "TID_COIN_8", "captain_intro2.mp3", 10},
    {10, false, "", "", kCaptain, "TID_COIN_9", "captain_intro3.mp3", 11},
    {11, false, "", "", kCaptain, "TID_COIN_10", "captain_intro1.mp3", 12},
    {12, false, "", "", kCaptain, "TID_COIN_11", "captain_intro2.mp3", 14},
};

// `text` with its first "%d" replaced by `count`; nothing else in it is
// read as a format.
std::string withCount(const std::string& text, int count)
{
    std::string result = text;
    const size_t mark = result.find(kCountMark);
    // Text without the mark comes back unchanged. With "You get %d coins" and 12, the mark is
    // found at index 8 and its two characters are replaced, giving "You get 12 coins".
    if (mark != std::string::npos)
        result.replace(mark, std::char_traits<char>::length(kCountMark), std::to_string(count));
    return result;
}

} // namespace

// Puts the text into the bubble, places it by the speaker and plays the sound. A null bubble skips
// everything, the sound included; a speaker or "PanelBody" that isn't found only leaves the bubble
// where it last stood. The position is worked out in the space of the speaker's parent and handed
// over unconverted, so the bubble has to live in a matching space.
void Stage5::setTalkDialog(const std::string& nodeName, const std::string& textId, const std::string& sound,
                           DialogueUI* bubble)
{
    if (bubble == nullptr)
        return;
    bubble->setMsg(TextMgr::VALUE(textId));
    engine::Node* speaker = m_model.getCsbNode(nodeName);
    engine::Node* body = speaker != nullptr ? UIHelper::getChild(speaker, "PanelBody") : nullptr;
    if (body != nullptr) {
        // Read after setMsg, so a size that changes with the text is taken into account. For a 200
        // x 100 bubble and a speaker at (500, 100) with a body 150 high, x is 500 - 92 = 408 and y
        // is 100 + 150 + 70 = 320.
        const engine::Size size = bubble->getContentSize();
        bubble->setPosition(speaker->getPositionX() - 0.46f * size.width,
                            speaker->getPositionY() + body->getContentSize().height + 0.7f * size.height);
    }
    bubble->setVisible(true);
    SoundMgr::getInstance()->playEffect(sound);
}

// Keeps touches off for the first second, then speaks the opening line and sets step 1, so the
// first touch afterwards finds the first row of kTalkLines.
void Stage5::startTalk()
{
    m_isTouchEnable = false;
    runDelayed(kTalkStartDelay, [this] {
        m_isTouchEnable = true;
        m_talkStep = 1;
        setTalkDialog(kCyclopia, "TID_COIN_1", "cyclopia_talk.mp3", m_talkBubble);
        runTimelineAction("CyclopiaTalk");
    });
}

// Moves the talk on by one step per touch. Returns false when the touch was used for that, and
// true when the current step has nothing to advance; in that case the bubble is merely hidden.
bool Stage5::talkTouchBegan()
{
    const auto hideBubble = [this] {
        if (m_talkBubble != nullptr)
            m_talkBubble->setVisible(false);
    };
    for (const TalkLine& line : kTalkLines) {
        if (line.step != m_talkStep)
            continue;
        if (line.hideFirst)
            hideBubble();
        if (*line.stopTimeline != '\0')
            runTimelineAction(line.stopTimeline);
        if (*line.startTimeline != '\0')
            runTimelineAction(line.startTimeline);
        setTalkDialog(line.speaker, line.textId, line.sound, m_talkBubble);
        m_talkStep = line.next;
        return false;
    }
    switch (m_talkStep) {
    case 4:
        hideBubble();
        runTimelineAction("CaptainBreathing");
        actorBinding("ZarboIdea", true);
        // A touch can't leave step 5: it falls to the default case. The "ZarboSpeakCallBack" event
        // sets step 6 when the hero has had his say.
        m_talkStep = 5;
        return false;
    case 6:
        hideBubble();
        // Step 7 waits for the hero to walk: arriveAtKickPoint looks for it and goes on with step
        // 8.
        m_talkStep = 7;
        return false;
    case 14:
        runTimelineAction("CaptainBreathing");
        setTalkDialog(kScarf, "TID_COIN_12", "cyclopia_talk.mp3", m_talkBubble);
        // The other frame serves this one line; step 15 puts the usual frame back before the
        // captain speaks.
        if (m_talkBubble != nullptr)
            m_talkBubble->setFrame("stage_01_05_02_bubble.png");
        m_talkStep = 15;
        return false;
    case 15:
        if (m_talkBubble != nullptr)
            m_talkBubble->setFrame(DialogueUI::BUBBLE_FRAME);
        setTalkDialog(kCaptain, "TID_COIN_13", "captain_talk.mp3", m_talkBubble);
        m_talkStep = 16;
        return false;
    case 16:
        hideBubble();
        showGoldCoinUI(true);
        // Step 17 has no row and no case, so later touches only hide the bubble.
        m_talkStep = 17;
        return false;
    default:
        hideBubble();
        return true;
    }
}

// Once a split has been confirmed the chest only makes the captain speak. Until then the hero is
// sent to the kick point with touches off.
void Stage5::arriveAtChest()
{
    if (m_stepMgr.isDone("COIN_SPLIT")) {
        setTalkDialog(kCaptain, "TID_COIN_24", "captain_talk.mp3", m_talkBubble);
        return;
    }
    m_isTouchEnable = false;
    gotoSceneObj("ZarboKickPoint");
}

void Stage5::arriveAtKickPoint()
{
    setHeroScaleX(FACE_RIGHT);
    // Only step 7 leads into the captain's explanation. At any other step, such as 17 after the
    // talk has ended, the coin dialog opens directly and without explaining.
    if (m_talkStep != 7) {
        showGoldCoinUI(false);
        return;
    }
    if (m_talkBubble != nullptr)
        m_talkBubble->setVisible(false);
    m_talkStep = 8;
    runTimelineAction("CaptainExplain");
    setTalkDialog(kCaptain, "TID_COIN_6", "captain_talk.mp3", m_talkBubble);
}

void Stage5::showGoldCoinUI(bool explain)
{
    if (S5GoldCoinUI* dialog = S5GoldCoinUI::create(this, explain))
        addChild(dialog);
}

// The object is created on first use and afterwards overwritten in place, so the shares and the
// votes go back to their defaults while the pointer stays the same.
void Stage5::reSetCoins()
{
    if (!m_coins)
        m_coins = std::make_unique<CoinShares>();
    *m_coins = CoinShares();
}

// Takes a confirmed split: records the step, turns the hero's share into the "Gold" prop and, two
// seconds later, has the captain object. The voting itself starts in talkTimelineEvent at
// "CaptainDisgreeEndCallBack". Touches stay off until the split passes.
void Stage5::doGoldComplete()
{
    m_isTouchEnable = false;
    doneStep("COIN_SPLIT");
    SoundMgr::getInstance()->playEffect("show_coins.mp3");
    // Every confirmed split is voted on afresh: the votes of a split
    // confirmed before must not carry a new one.
    if (m_coins)
        m_coins->votes = 0;
    const int share = m_coins ? m_coins->hero : 0;
    // A share of 0 has its own text. Otherwise the count goes into a copy of m_goldIntro, which
    // keeps its "%d" for the next split.
    m_propMgr.setIntro("Gold", share == 0 ? TextMgr::VALUE("TID_S_01_05_GOLD0_MSG") : withCount(m_goldIntro, share));
    // A split confirmed again replaces the gold carried.
    if (m_model.getProp("Gold") != nullptr)
        erasePropWithoutAnyEffect("Gold");
    giveProp("Gold");
    if (engine::Node* captain = m_model.getCsbNode(kCaptain))
        captain->setScaleX(1);
    runDelayed(kObjectionDelay, [this] {
        setTalkDialog(kCaptain, "TID_COIN_14", "captain_talk.mp3", m_talkBubble);
        runTimelineAction("CaptainDisagree");
    });
}

// Runs the scene from one timeline event to the next: the captain's objection, then the votes of
// Cyclopia, Pipe and Scarf, then either approval or the kick and the failure layer. Returns false
// for an event it doesn't know, and true for its own even when there was nothing to act on. The
// event strings must match exactly, odd spellings included.
bool Stage5::talkTimelineEvent(const std::string& event)
{
    const auto hideBubble = [this] {
        if (m_talkBubble != nullptr)
            m_talkBubble->setVisible(false);
    };
    // A pirate's vote: agreeing with at least `least` coins counts.
    const auto vote = [this](int coins, int least, const char* agree, const char* oppose, const char* speaker,
                             const char* yes, const char* no, const char* sound) {
        const bool agrees = coins >= least;
        runTimelineAction(agrees ? agree : oppose);
        setTalkDialog(speaker, agrees ? yes : no, sound, m_talkBubble);
        if (agrees && m_coins)
            ++m_coins->votes;
    };
    // A copy taken on entry. The votes were added during earlier events, so the count is complete
    // by the time Scarf's end event reads it.
    const CoinShares shares = m_coins ? *m_coins : CoinShares();

    if (event == "ZarboSpeakCallBack") {
        m_isTouchEnable = true;
        actorRestoreNormalPose();
        m_talkStep = 6;
        say("TID_COIN_5");
        hideBubble();
        SoundMgr::getInstance()->playEffect("pick_up.mp3");
    } else if (event == "CaptainDisgreeEndCallBack") {
        vote(shares.cyclopia, 1, "CyclopiaAgree", "CyclopiaOpposition", kCyclopia, "TID_COIN_17", "TID_COIN_16",
             "cyclopia_talk.mp3");
    } else if (event == "CyclopiaAgreeEndCallBack" || event == "CyclopiaDisagreeEndCallBack") {
        hideBubble();
        m_talkStep = 17;
        runTimelineAction("CaptainBreathing");
        vote(shares.pipe, 2, "PipeAgree", "PipeOpposition", kPipe, "TID_COIN_19", "TID_COIN_18", "pipe_talk.mp3");
    } else if (event == "PipeAgreeEndCallBack" || event == "PipeDisagreeEndCallBack") {
        hideBubble();
        m_talkStep = 17;
        runTimelineAction("PipeBreathing");
        vote(shares.scarf, 2, "ScarfAgree", "ScarfOpposition", kScarf, "TID_COIN_21", "TID_COIN_20", "scarf_talk.mp3");
    } else if (event == "ScarfAgreeEndCallBack" || event == "ScarfDisagreeEndCallBack") {
        hideBubble();
        // With 1 coin for Cyclopia, 1 for Pipe and 3 for Scarf, the answers are yes (1 >= 1), no
        // (1 < 2) and yes (3 >= 2): 2 votes, and the split passes.
        if (shares.votes >= kVotesToPass) {
            m_isTouchEnable = true;
            if (engine::Node* captain = m_model.getCsbNode(kCaptain))
                captain->setScaleX(-1);
            setTalkDialog(kCaptain, "TID_COIN_23", "captain_talk.mp3", m_talkBubble);
        } else {
            // A rejected split ends the stage: touches, off since doGoldComplete, are not turned
            // on again.
            m_isLock = true;
            runTimelineAction("CaptainCommand");
            runTimelineAction("ScarfBreathing");
            setTalkDialog(kCaptain, "TID_COIN_22", "captain_talk.mp3", m_talkBubble);
        }
    } else if (event == "CaptainCommandCallBack") {
        runTimelineAction("CyclopiaKick");
        hideBubble();
    } else if (event == "cyclopiaKickCallBack") {
        if (m_actor == nullptr || m_actor->getParent() == nullptr)
            return true;
        m_actor->setVisible(false);
        const std::string file = "node_zarbo_be_kicked.csb";
        engine::Node* water = m_model.getCsbNode("Water");
        engine::Node* flight = engine::SceneReader::getInstance()->createNode(file);
        if (flight != nullptr) {
            flight->setName("pZarboBeKicked");
            // One step below the water's z order when there is water, otherwise in front.
            m_actor->getParent()->addChild(flight, water != nullptr ? water->getLocalZOrder() - 1 : kTopZ);
            runTimelineAction(flight, file, false, "animation0", false);
        }
        chgActionZarboSkin("ZarboBeKickedNode", SKIN_PIRATE);
    } else if (event == "FlyEndCallBack") {
        runTimelineAction("ZraboFloat");
        runDelayed(kFloatToFailure, [this] { showFailedUI(); });
    } else {
        return false;
    }
    return true;
}

// Does nothing unless the gold is the active prop. The gold is used up whether or not the door
// opens; the amount is read from m_coins, so erasing the prop first loses nothing.
void Stage5::arriveAtStoneDoor()
{
    if (!m_model.isPropActive("Gold"))
        return;
    m_isTouchEnable = false;
    m_model.eraseProp("Gold");
    // A share of 27 opens the door and 26 does not. Without any recorded split the door stays shut
    // too.
    if (m_coins && m_coins->hero >= kCoinsToOpenTheDoor) {
        say("TID_S_01_05_STONEDOOR2_INTRO");
        runTimelineAction("StoneDoorOpen");
        return;
    }
    showDialogueWithTID("TID_S_01_05_STONEDOOR1_INTRO", false);
    runDelayed(kDoorToFailPoint, [this] { gotoSceneObj("FailPoint"); });
}

void Stage5::arriveAtFailPoint()
{
    if (m_actor == nullptr || m_actor->getParent() == nullptr)
        return;
    m_actor->setScaleX(-1);
    const std::string file = "node_coin_less.csb";
    if (engine::Node* sorrow = engine::SceneReader::getInstance()->createNode(file)) {
        m_actor->getParent()->addChild(sorrow, kTopZ);
        runTimelineAction(sorrow, file, false, "", false);
    }
    // Hidden even if the sorrow node couldn't be loaded.
    m_actor->setVisible(false);
}
