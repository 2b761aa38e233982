// engine-showcase: builds one scene with labels (Latin and Chinese), the UI
// widgets, clipping nodes and a particle system, runs it for a moment and
// writes what the software renderer draws to a PNG. The picture committed as
// docs/engine-showcase.png comes from here:
//     ./build/default/tools/engine-showcase/engine-showcase docs/engine-showcase.png
#include "ShowcasePictures.h"

#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/base/Random.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <cstdio>
#include <string>

using namespace engine;
using namespace engine::ui;

namespace {

// One size serves the window frame, the design resolution, the backdrop and the rendered picture,
// so scene units map to output pixels one to one.
const int kWidth = 1136;
const int kHeight = 640;
// Makes the widgets look up their picture names among the registered sprite frames instead of
// opening files.
const Widget::TextureResType kFrame = Widget::TextureResType::PLIST;

// The anchor is the middle of the left edge, so `at` gives where the text starts and its vertical
// centre, whatever the text's length.
Label* addLabel(Node* parent, const std::string& text, float size, const Vec2& at, const Color4B& color) {
    Label* label = Label::createWithSystemFont(text, "", size);
    label->setAnchorPoint(Vec2(0, 0.5f));
    label->setPosition(at);
    label->setTextColor(color);
    parent->addChild(label);
    return label;
}

void addLabels(Node* scene) {
    addLabel(scene, "Labels, widgets, clipping and particles", 34, Vec2(40, 600), Color4B(255, 255, 255, 255));
    addLabel(scene, "欢迎来到密室：找到钥匙，打开门。", 30, Vec2(40, 552), Color4B(255, 220, 120, 255));
    Label* wrapped = Label::createWithSystemFont(
        "A label with dimensions wraps its text and centres it: the quick brown fox jumps over the lazy dog.",
        "Arial", 20, Size(330, 110), TextHAlignment::CENTER, TextVAlignment::CENTER);
    wrapped->setAnchorPoint(Vec2::ZERO);
    wrapped->setPosition(40, 410);
    wrapped->setTextColor(Color4B(180, 220, 255, 255));
    LayerColor* box = LayerColor::create(Color4B(255, 255, 255, 30), 330, 110);
    box->setPosition(40, 410);
    // The translucent box has the label's origin and size, to show the area in which the text is
    // wrapped. It is added first so that it lies behind the text.
    scene->addChild(box);
    scene->addChild(wrapped);
}

// Returns the button after adding it, so that the caller can put it into another state. The three
// picture names must already be registered by addPictures.
Button* addButton(Node* parent, const std::string& title, const Vec2& at) {
    Button* button = Button::create("button-normal", "button-pressed", "button-disabled", kFrame);
    button->setTitleText(title);
    button->setTitleFontSize(22);
    button->setPosition(at);
    parent->addChild(button);
    return button;
}

void addWidgets(Node* scene) {
    addButton(scene, "Normal", Vec2(110, 360));
    addButton(scene, "Pressed", Vec2(260, 360))->setHighlighted(true);
    addButton(scene, "禁用", Vec2(410, 360))->setEnabled(false);

    Text* caption = Text::create("Loading 65%", "", 18);
    caption->setPosition(Vec2(110, 300));
    scene->addChild(caption);
    LoadingBar* bar = LoadingBar::create("bar", kFrame, 65);
    // Anchored at its left end, so the bar starts at x = 170 whatever its width.
    bar->setAnchorPoint(Vec2(0, 0.5f));
    bar->setPosition(Vec2(170, 300));
    scene->addChild(bar);

    // A scroll view onto a column of rows, scrolled part of the way down.
    ScrollView* list = ScrollView::create();
    list->setContentSize(Size(300, 200));
    // Eight rows at a pitch of 60 fill the 480 units exactly; the view shows 200 of them, which
    // leaves 280 to scroll.
    list->setInnerContainerSize(Size(300, 480));
    list->setPosition(40, 60);
    list->setBackGroundColorType(Layout::BackGroundColorType::SOLID);
    list->setBackGroundColor(Color3B(30, 40, 70));
    for (int i = 0; i < 8; ++i) {
        ImageView* row = ImageView::create("row", kFrame);
        // The row picture is only 60 x 40; nine-slice scaling stretches it to 280 x 52 without
        // distorting its corners in proportion.
        row->setScale9Enabled(true);
        row->setContentSize(Size(280, 52));
        // y grows upwards, so rows are counted down from the top: the first is centred at 450 and
        // the last at 30. A height of 52 leaves gaps of 8.
        row->setPosition(Vec2(150, 480 - 30 - i * 60));
        Text* text = Text::create("Row " + std::to_string(i + 1) + "  第" + std::to_string(i + 1) + "行", "", 20);
        text->setPosition(Vec2(140, 26));
        row->addChild(text);
        list->addChild(row);
    }
    // 30 percent of the 280 hidden units moves the view 84 units down from the top, so that a row
    // is cut by the upper edge.
    list->jumpToPercentVertical(30);
    scene->addChild(list);

    // A page view between pages, with a panel background image.
    PageView* pages = PageView::create();
    pages->setContentSize(Size(260, 200));
    pages->setPosition(380, 60);
    const Color3B colors[] = {Color3B(120, 60, 140), Color3B(40, 120, 90), Color3B(150, 90, 40)};
    for (int i = 0; i < 3; ++i) {
        Layout* page = Layout::create();
        page->setContentSize(Size(260, 200));
        page->setBackGroundColorType(Layout::BackGroundColorType::SOLID);
        page->setBackGroundColor(colors[i]);
        Text* text = Text::create("Page " + std::to_string(i + 1), "", 28);
        text->setPosition(Vec2(130, 100));
        page->addChild(text);
        pages->addPage(page);
    }
    // Half of the 260 page width, so the right half of the first page and the left half of the
    // second are in view.
    pages->setInnerContainerPosition(Vec2(-130, 0));
    scene->addChild(pages);
}

void addClipping(Node* scene) {
    // A checker board seen through a moving soft disc.
    ClippingNode* window = ClippingNode::create(Sprite::createWithSpriteFrameName("disc"));
    // Stencil pixels with an alpha of 0.1 or less do not count. The disc's alpha falls from 1 to 0
    // over the outer fifth of its radius of 80, so the cut lies at about 78 pixels and has a hard
    // edge.
    window->setAlphaThreshold(0.1f);
    window->setPosition(700, 330);
    // The stencil is placed in the clipping node's own coordinates: (110, 110) is the centre of
    // the 220 x 220 checker board, which leaves 30 units around the 160 wide disc.
    window->getStencil()->setPosition(110, 110);
    Sprite* checker = Sprite::createWithSpriteFrameName("checker");
    checker->setAnchorPoint(Vec2::ZERO);
    window->addChild(checker);
    scene->addChild(window);
    addLabel(scene, "ClippingNode", 20, Vec2(720, 310), Color4B(255, 255, 255, 255));

    // Inverted: darkness everywhere except a round hole.
    Sprite* lit = Sprite::createWithSpriteFrameName("checker");
    lit->setAnchorPoint(Vec2::ZERO);
    lit->setPosition(900, 330);
    // Added before the clipping node at the same position, so that the darkness is drawn over this
    // board.
    scene->addChild(lit);
    ClippingNode* dark = ClippingNode::create(Sprite::createWithSpriteFrameName("disc"));
    dark->setInverted(true);
    dark->setAlphaThreshold(0.1f);
    dark->setPosition(900, 330);
    dark->getStencil()->setPosition(140, 80);
    // Shrinks the 160 wide disc to a hole 96 across, centred at (140, 80) within the board.
    dark->getStencil()->setScale(0.6f);
    // Covers the whole board; an alpha of 200 out of 255 still lets its pattern show faintly
    // outside the hole.
    dark->addChild(LayerColor::create(Color4B(0, 0, 0, 200), 220, 220));
    scene->addChild(dark);
    addLabel(scene, "inverted", 20, Vec2(960, 310), Color4B(255, 255, 255, 255));
}

void addParticles(Node* scene) {
    ParticleConfig sparks;
    sparks.totalParticles = 120;
    sparks.life = 1.4f;
    sparks.lifeVariance = 0.4f;
    sparks.angle = 90;
    sparks.angleVariance = 30;
    sparks.speed = 260;
    sparks.speedVariance = 50;
    // Gravity against the launch speed makes the arc: a spark sent straight up at 260 stops rising
    // after 1 second, 130 units up, and falls for the rest of its life.
    sparks.gravity = Vec2(0, -260);
    sparks.positionVariance = Vec2(12, 0);
    sparks.startSize = 18;
    sparks.startSizeVariance = 6;
    sparks.endSize = 4;
    sparks.startColor = Color4F(1, 0.85f, 0.3f, 1);
    // The end alpha of 0 lets the sparks fade out while they turn from yellow to red, instead of
    // vanishing at full strength.
    sparks.endColor = Color4F(1, 0.2f, 0, 0);
    ParticleSystem* fountain = ParticleSystem::createWithConfig(sparks);
    fountain->setPosition(900, 90);
    scene->addChild(fountain);
    addLabel(scene, "ParticleSystem", 20, Vec2(830, 50), Color4B(255, 255, 255, 255));
}

// Registers the pictures that the widgets and the clipping nodes ask for by name, so it must run
// before those are built. The keys here and there have to match.
void addPictures() {
    showcase::addButtonPicture("button-normal", 130, 54, Color4B(90, 160, 255, 255), Color4B(30, 80, 200, 255));
    // Starts from the normal button's lower colour and gets darker, so the pressed face looks sunk
    // in.
    showcase::addButtonPicture("button-pressed", 130, 54, Color4B(30, 80, 200, 255), Color4B(20, 50, 140, 255));
    showcase::addButtonPicture("button-disabled", 130, 54, Color4B(140, 140, 140, 255), Color4B(90, 90, 90, 255));
    showcase::addButtonPicture("bar", 300, 24, Color4B(120, 240, 120, 255), Color4B(30, 160, 60, 255));
    showcase::addButtonPicture("row", 60, 40, Color4B(70, 90, 140, 255), Color4B(50, 60, 100, 255));
    showcase::addSoftDisc("disc", 160);
    showcase::addChecker("checker", 220, 220, 22, Color4B(240, 200, 80, 255), Color4B(60, 130, 200, 255));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s output.png\n", argv[0]);
        return 2;
    }
    Director* director = Director::getInstance();
    GLView* view = GLView::create("engine-showcase");
    view->setFrameSize(kWidth, kHeight);
    view->setDesignResolutionSize(kWidth, kHeight, ResolutionPolicy::FIXED_HEIGHT);
    director->setOpenGLView(view);
    // Simulated time and a fixed seed keep the run independent of the real clock and of chance, so
    // the particles come out alike each time. Both are set before the scene is built.
    Clock::useSimulatedTime(1767225600);
    Random::seed(7);

    addPictures();
    Scene* scene = Scene::create();
    // The backdrop goes in first so that everything added later is drawn over it.
    scene->addChild(LayerColor::create(Color4B(24, 26, 36, 255), kWidth, kHeight));
    addLabels(scene);
    addWidgets(scene);
    addClipping(scene);
    addParticles(scene);
    director->runWithScene(scene);
    // The sparks live between 1.0 and 1.8 seconds, so after 1.5 seconds there are sparks of widely
    // different ages along the arc.
    director->runFor(1.5);  // the particles fill out

    // Draws the scene in the state the run left it in, which is why this comes after runFor.
    Image image = Renderer::render(scene, kWidth, kHeight, Color4B::BLACK);
    if (!image.savePNG(argv[1])) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("wrote %s (%d x %d)\n", argv[1], image.width(), image.height());
    director->reset();
    return 0;
}
