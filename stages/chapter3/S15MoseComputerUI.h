#pragma once

#include "stage/PuzzleDialog.h"

#include <string>
#include <vector>

class Stage15;

// Stage 15's Morse keyer of the last room: dots and dashes, up to four a
// letter, turned into a letter by the confirm key and written into the next
// of five places. With the fifth letter the keys are covered a moment; then
// the right word tells the stage and closes the keyer, and any other word is
// wiped.
class S15MoseComputerUI : public PuzzleDialog {
public:
    static constexpr int SYMBOLS = 4;
    static constexpr int LETTERS = 5;

    enum SpriteType : int { DOT = 1, DASH = 2 };

    // A symbol place: its sprite and the symbol in it, 0 for none.
    struct SpriteStruct {
        engine::Sprite* node = nullptr;
        int symbol = 0;
    };
    // A letter place: its text and the letter's code, 0 for none.
    struct TextStruct {
        engine::ui::Text* node = nullptr;
        int code = 0;
    };

    // Made in two phases (createDialog).
    S15MoseComputerUI() = default;
    ~S15MoseComputerUI() override = default;

    // "layer_mose_computer.csb", its keys and its places; false when the
    // file cannot be loaded or a place is missing.
    virtual bool init(Stage15* stage);

    // The letter the symbols on show spell, by its code; 0 for none.
    int getTextType() const;
    // The letter of the place at the letter index, as a one-letter string;
    // empty for none. The argument is not read.
    std::string getText(int unused) const;
    // The five letters are the word's.
    bool isAllRight() const;

private:
    bool createUINode();
    void setPointBTEvent();
    void setLineBTEvent();
    void setSureBTEvent();
    void setCloseBTEvent();
    bool setVects();
    // A dot or a dash into the next symbol place, when there is one.
    void addSymbol(SpriteType type);
    void doChgSprites(SpriteType type);
    void displayText();
    void resetSpriteTexts();
    void resetTexts();
    // The keys covered, or free again.
    void coverKeys(bool covered);
    void checkWord();

    Stage15* m_stage = nullptr;
    int m_letterIndex = 0;
    int m_symbolIndex = 0;
    std::vector<SpriteStruct> m_spriteSlots;
    std::vector<TextStruct> m_textSlots;
};
