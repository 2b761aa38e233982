#include "stages/chapter5/S24Scene4PasswordUI.h"

S24Scene4PasswordUI* S24Scene4PasswordUI::create()
{
    auto* dialog = new S24Scene4PasswordUI();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool S24Scene4PasswordUI::init()
{
    return initWithFile(SCENE_FILE);
}
