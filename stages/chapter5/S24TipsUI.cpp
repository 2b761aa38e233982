#include "stages/chapter5/S24TipsUI.h"

S24TipsUI* S24TipsUI::create()
{
    auto* dialog = new S24TipsUI();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool S24TipsUI::init()
{
    return initWithFile(SCENE_FILE);
}
