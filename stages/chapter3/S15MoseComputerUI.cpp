/*
 * Collects symbols into a row, looks the row up as a letter and gathers five letters into a word
 * to be checked. Codes rather than characters carry the result: getTextType turns the row into a
 * code, the letter place stores it, and both the display and the final comparison read it there.
 * m_symbolIndex and m_letterIndex name the next free places, so they must advance after their
 * place is filled and return to 0 whenever the places are wiped.
 */
#include "stages/chapter3/S15MoseComputerUI.h"

#include "stages/chapter3/Stage15.h"

#include "foundation/Format.h"

#include "engine/nodes/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <array>

namespace {

constexpr const char* kSceneFile = "layer_mose_computer.csb";
constexpr const char* kDotFrame = "s_03_05_07_spot.png";
constexpr const char* kDashFrame = "s_03_05_07_transverse.png";
constexpr float kCheckDelay = 1.5f;

using Symbols = std::array<int, S15MoseComputerUI::SYMBOLS>;
constexpr int dot = S15MoseComputerUI::DOT;
constexpr int dash = S15MoseComputerUI::DASH;

// The letters the keyer knows: code, symbols (the places after the last
// empty), letter.
const struct {
    int code;
    // Places not listed are zero-filled, so 'E' is {1, 0, 0, 0}. An empty slot also holds 0, which
    // lets a short letter match by comparing the whole array.
    Symbols symbols;
    char letter;
} kLetters[] = {
    {1, {dot, dash}, 'A'},
    {2, {dot}, 'E'},
    {3, {dot, dot, dash, dot}, 'F'},
    {4, {dash, dot, dot}, 'D'},
    {5, {dot, dot}, 'I'},
    {6, {dash, dash, dot}, 'G'},
    {7, {dash, dash}, 'M'},
    {8, {dash, dot}, 'N'},
    {9, {dot, dash, dash, dot}, 'P'},
    {10, {dot, dash, dot}, 'R'},
    {11, {dash}, 'T'},
    {12, {dot, dot, dash}, 'U'},
    {13, {dash, dash, dot, dot}, 'Z'},
    {14, {dot, dot, dot, dash}, 'V'},
    {15, {dash, dash, dash}, 'O'},
    {16, {dot, dash, dot, dot}, 'L'},
};

// "TAVOL".
constexpr int kAnswer[S15MoseComputerUI::LETTERS] = {11, 1, 14, 15, 16};

} // namespace

bool S15MoseComputerUI::init(Stage15* stage)
{
    if (stage == nullptr)
        return false;
    m_stage = stage;
    return createUINode();
}

bool S15MoseComputerUI::createUINode()
{
    if (!initDialog(kSceneFile))
        return false;
    setPointBTEvent();
    setLineBTEvent();
    setSureBTEvent();
    setCloseBTEvent();
    // The places are filled in name order, so vector index 0 is the place named 1.
    return setVects();
}

bool S15MoseComputerUI::setVects()
{
    for (int k = 1; k <= LETTERS; ++k) {
        engine::ui::Text* text = findText(format("DisplayText%d", k));
        if (text == nullptr)
            return false;
        m_textSlots.push_back(TextStruct{text, 0});
    }
    for (int k = 1; k <= SYMBOLS; ++k) {
        engine::Sprite* sprite = findSprite(format("DisplaySprite%d", k));
        if (sprite == nullptr)
            return false;
        m_spriteSlots.push_back(SpriteStruct{sprite, 0});
    }
    return true;
}

void S15MoseComputerUI::setPointBTEvent()
{
    onRelease("PointBT", [this](engine::ui::Widget*) { addSymbol(DOT); });
}

void S15MoseComputerUI::setLineBTEvent()
{
    onRelease("LineBT", [this](engine::ui::Widget*) { addSymbol(DASH); });
}

void S15MoseComputerUI::addSymbol(SpriteType type)
{
    // A fifth symbol is not taken, and makes no sound.
    if (m_symbolIndex >= SYMBOLS)
        return;
    play(TAP_SOUND);
    doChgSprites(type);
}

void S15MoseComputerUI::doChgSprites(SpriteType type)
{
    // Relies on addSymbol having checked that a place is free; there is no bounds check here.
    SpriteStruct& slot = m_spriteSlots[m_symbolIndex];
    slot.node->setSpriteFrame(type == DOT ? kDotFrame : kDashFrame);
    slot.node->setVisible(true);
    slot.symbol = type;
    ++m_symbolIndex;
}

void S15MoseComputerUI::setSureBTEvent()
{
    onRelease("SureBT", [this](engine::ui::Widget*) {
        play(TAP_SOUND);
        const int code = getTextType();
        // A row that spells no listed letter gives 0: no place is filled and the index stays, but
        // the row is still cleared below for another try.
        if (code != 0 && m_letterIndex < LETTERS) {
            m_textSlots[m_letterIndex].code = code;
            // Must run before the index advances, because getText and displayText both read the
            // place at m_letterIndex.
            displayText();
            ++m_letterIndex;
        }
        // Clears the row only after getTextType has read it.
        resetSpriteTexts();
        if (m_letterIndex != LETTERS)
            return;
        // The fifth letter stays on show while the check is pending, and the cover keeps the keys
        // from changing the word meanwhile.
        coverKeys(true);
        later(kCheckDelay, [this] { checkWord(); });
    });
}

void S15MoseComputerUI::checkWord()
{
    if (isAllRight()) {
        play("s_slotmaschine_move.mp3");
        // Copied to a local so that nothing is read from the dialog after close().
        Stage15* stage = m_stage;
        close();
        stage->doSuccessMoseComputerUI();
        return;
    }
    // Wiped before the keys are freed, so typing resumes at the first place.
    resetTexts();
    coverKeys(false);
}

void S15MoseComputerUI::setCloseBTEvent()
{
    closeOn("MoseComputerCloseBT");
}

int S15MoseComputerUI::getTextType() const
{
    Symbols row{};
    for (int k = 0; k < SYMBOLS; ++k)
        row[k] = m_spriteSlots[k].symbol;
    // The listed symbol rows are all different, so at most one entry matches. An empty row, {0, 0,
    // 0, 0}, matches none and returns 0.
    for (const auto& letter : kLetters)
        if (letter.symbols == row)
            return letter.code;
    return 0;
}

std::string S15MoseComputerUI::getText(int /*unused*/) const
{
    // Valid only while m_letterIndex is below LETTERS; after the fifth letter it equals 5, one
    // past the last place.
    const TextStruct& slot = m_textSlots[m_letterIndex];
    for (const auto& letter : kLetters)
        if (letter.code == slot.code)
            return std::string(1, letter.letter);
    return "";
}

void S15MoseComputerUI::displayText()
{
    const std::string letter = getText(m_letterIndex);
    if (letter.empty())
        return;
    const TextStruct& slot = m_textSlots[m_letterIndex];
    slot.node->setString(letter);
    slot.node->setVisible(true);
}

void S15MoseComputerUI::resetSpriteTexts()
{
    m_symbolIndex = 0;
    for (SpriteStruct& slot : m_spriteSlots) {
        slot.symbol = 0;
        slot.node->setVisible(false);
    }
}

void S15MoseComputerUI::resetTexts()
{
    m_letterIndex = 0;
    for (TextStruct& slot : m_textSlots) {
        slot.code = 0;
        slot.node->setVisible(false);
    }
}

void S15MoseComputerUI::coverKeys(bool covered)
{
    // The panel is switched by its touch flag, not its visibility; if the page has no such panel,
    // nothing happens.
    if (engine::ui::Widget* cover = findWidget("MoseUpPanel"))
        cover->setTouchEnabled(covered);
}

bool S15MoseComputerUI::isAllRight() const
{
    // Compares place by place, so the right letters in another order fail.
    for (int k = 0; k < LETTERS; ++k)
        if (m_textSlots[k].code != kAnswer[k])
            return false;
    return true;
}
