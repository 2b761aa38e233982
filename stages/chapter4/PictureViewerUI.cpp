/*
 * Shows one picture file over the stage and closes it again through its back button. Touches are
 * claimed before the file is loaded, and the opening sound comes last, so a failed opening stays
 * silent.
 */
#include "stages/chapter4/PictureViewerUI.h"

#include "stages/chapter4/DialogScene.h"

#include "foundation/SoundMgr.h"

namespace {

constexpr const char* kCloseSound = "ui_close.mp3";

} // namespace

PictureViewerUI::~PictureViewerUI() = default;

bool PictureViewerUI::initViewer(const std::string& file, CloseSound closeSound)
{
    if (!BaseLayer::init())
        return false;
    DialogScene::swallowTouches(this);
    if (DialogScene::load(this, file) == nullptr)
        return false;
    // The choice of sound is captured by value, because the button is released long after this
    // call has returned.
    DialogScene::onRelease(DialogScene::getChild(this, "BackBT", file), [this, closeSound] {
        if (closeSound == CloseSound::BEFORE_CLOSING)
            SoundMgr::getInstance()->playEffect(kCloseSound);
        removeFromParentAndCleanup(true);
        if (closeSound == CloseSound::AFTER_CLOSING)
            SoundMgr::getInstance()->playEffect(kCloseSound);
    });
    SoundMgr::getInstance()->playEffect("ui_open.mp3");
    return true;
}
