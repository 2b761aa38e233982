#pragma once

#include <string>
#include <vector>

namespace engine {

// The game only tells Chinese from every other language.
enum class LanguageType { CHINESE, OTHER };

// Device services: the language, the message box and the accelerometer
// switch. Nothing reaches a real device; the message boxes are recorded (and
// logged) so tests and the player can see them.
class Device {
public:
    struct MessageBox {
        std::string text;
        std::string title;
    };

    static LanguageType getCurrentLanguage();
    static void setCurrentLanguage(LanguageType language);

    static void messageBox(const std::string& text, const std::string& title);
    // Every message box since the last reset, oldest first.
    static const std::vector<MessageBox>& getMessageBoxes();

    static void setAccelerometerEnabled(bool enabled);
    static bool isAccelerometerEnabled();

    // Tests: language OTHER, no message boxes, accelerometer off.
    static void reset();
};

} // namespace engine
