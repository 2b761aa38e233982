/*
 * Keeps the language, the message boxes and the accelerometer switch in one in-memory object that
 * the static methods share.
 */
#include "engine/platform/Device.h"

#include "engine/base/Log.h"

namespace engine {

namespace {

struct DeviceState {
    LanguageType language = LanguageType::OTHER;
    std::vector<Device::MessageBox> messageBoxes;
    bool accelerometerEnabled = false;
};

// Built on the first call, so it is ready even for code that runs during static initialisation.
DeviceState& state()
{
    static DeviceState instance;
    return instance;
}

} // namespace

LanguageType Device::getCurrentLanguage()
{
    return state().language;
}

void Device::setCurrentLanguage(LanguageType language)
{
    state().language = language;
}

void Device::messageBox(const std::string& text, const std::string& title)
{
    state().messageBoxes.push_back({text, title});
    log("message box: [%s] %s", title.c_str(), text.c_str());
}

const std::vector<Device::MessageBox>& Device::getMessageBoxes()
{
    // The reference follows the live list: later boxes appear in it and reset empties it.
    return state().messageBoxes;
}

void Device::setAccelerometerEnabled(bool enabled)
{
    state().accelerometerEnabled = enabled;
}

bool Device::isAccelerometerEnabled()
{
    return state().accelerometerEnabled;
}

void Device::reset()
{
    state() = DeviceState();
}

} // namespace engine
