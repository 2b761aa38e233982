#include "stages/chapter5/S22ControlUI.h"

#include "stages/chapter5/Stage22.h"

#include "foundation/DialogFile.h"
#include "foundation/Format.h"
#include "foundation/SoundMgr.h"

#include "engine/nodes/Sprite.h"

namespace {

constexpr const char* kEnterSound = "tap_icon.mp3";
constexpr const char* kRefuseSound = "error.mp3";
// A command's picture, by its value.
constexpr const char* kCommandPicture = "s_5_2_3_enlarge_%02d.png";

const struct {
    const char* button;
    int command;
} kArrows[] = {
    {"UpBT", Stage22::COMMAND_UP},
    {"LeftBT", Stage22::COMMAND_LEFT},
    {"DownBT", Stage22::COMMAND_DOWN},
};

} // namespace

S22ControlUI* S22ControlUI::create(Stage22* stage)
{
    auto* controller = new S22ControlUI();
    if (!controller->init(stage)) {
        delete controller;
        return nullptr;
    }
    controller->autorelease();
    return controller;
}

S22ControlUI::~S22ControlUI() = default;

bool S22ControlUI::init(Stage22* stage)
{
    if (!BaseLayer::init())
        return false;
    m_stage = stage;
    m_commands.clear();
    engine::Node* root = DialogFile::load(SCENE_FILE);
    if (root == nullptr)
        return false;
    addChild(root);
    for (int i = 1; i <= MAX_COMMANDS; ++i)
        if (auto* sprite = DialogFile::find<engine::Sprite>(root, format("SelectSprite%d", i), SCENE_FILE)) {
            sprite->setVisible(false);
            m_selectSprites.pushBack(sprite);
        }
    setBTsEvent(root);
    return true;
}

void S22ControlUI::setBTsEvent(engine::Node* root)
{
    for (const char* name : {"OkBT", "CloseBT", "UpBT", "LeftBT", "DownBT"})
        if (auto* button = DialogFile::find<engine::ui::Widget>(root, name, SCENE_FILE))
            button->addTouchEventListener(
                [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { onButton(sender, type); });
}

void S22ControlUI::onButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (!m_inputEnabled)
        return;
    doBTSpecialEffects(sender, type);
    if (type != engine::ui::Widget::TouchEventType::ENDED)
        return;
    const std::string& name = static_cast<engine::Node*>(sender)->getName();
    if (name == "CloseBT") {
        close(false, "ui_close.mp3");
    } else if (name == "OkBT") {
        if (m_commands.size() < MAX_COMMANDS)
            SoundMgr::getInstance()->playEffect(kRefuseSound);
        else
            close(true, kEnterSound);
    } else {
        for (const auto& arrow : kArrows)
            if (name == arrow.button)
                addSlects(arrow.command);
    }
}

void S22ControlUI::addSlects(int command)
{
    if (m_commands.size() >= MAX_COMMANDS) {
        SoundMgr::getInstance()->playEffect(kRefuseSound);
        return;
    }
    SoundMgr::getInstance()->playEffect(kEnterSound);
    m_commands.push_back(command);
    refreshSprites();
}

void S22ControlUI::refreshSprites()
{
    const int count = static_cast<int>(m_commands.size());
    for (int i = 0; i < static_cast<int>(m_selectSprites.size()); ++i) {
        engine::Sprite* sprite = m_selectSprites.at(static_cast<size_t>(i));
        const int newestFirst = count - 1 - i;
        if (newestFirst < 0) {
            sprite->setVisible(false);
            continue;
        }
        sprite->setSpriteFrame(format(kCommandPicture, m_commands[static_cast<size_t>(newestFirst)]));
        sprite->setVisible(true);
    }
}

void S22ControlUI::close(bool run, const char* sound)
{
    m_inputEnabled = false;
    SoundMgr::getInstance()->playEffect(sound);
    if (m_stage != nullptr)
        m_stage->doContorlBoxAction(m_commands, run);
    removeFromParentAndCleanup(true);
}
