/*
 * Turns one described node into an engine node and sets what belongs to its type, generally
 * leaving a setting alone when the description has no value for it. create picks the type and
 * passes the work to a helper; a null result tells the caller that no node was made. The other
 * public methods serve later stages: finish sets a scroll view's inner size, childArea reads that
 * size back, and addChild routes pages. The fault log is the one thing the class holds, and the
 * path arguments serve its messages only.
 */
#include "engine/scenefile/SceneNodeFactory.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"
#include "engine/scenefile/BoneNode.h"
#include "engine/scenefile/SceneFaultLog.h"
#include "engine/scenefile/SceneImage.h"
#include "engine/scenefile/SkeletonNode.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// A missing or unrecognised name falls back to LEFT without a fault report. The match is exact, so
// "Center" gives LEFT as well.
TextHAlignment hAlignment(const std::optional<std::string>& name) {
    if (name && *name == "center") return TextHAlignment::CENTER;
    if (name && *name == "right") return TextHAlignment::RIGHT;
    return TextHAlignment::LEFT;
}

// TOP is the fallback here, which createLabel relies on when only the horizontal alignment is
// written.
TextVAlignment vAlignment(const std::optional<std::string>& name) {
    if (name && *name == "center") return TextVAlignment::CENTER;
    if (name && *name == "bottom") return TextVAlignment::BOTTOM;
    return TextVAlignment::TOP;
}

// Any other word gives NONE. An absent direction does not reach this function, so the view then
// stays as it was created.
ui::ScrollView::Direction scrollDirection(const std::string& name) {
    if (name == "vertical") return ui::ScrollView::Direction::VERTICAL;
    if (name == "horizontal") return ui::ScrollView::Direction::HORIZONTAL;
    if (name == "both") return ui::ScrollView::Direction::BOTH;
    return ui::ScrollView::Direction::NONE;
}

} // namespace

// The switch has no default label, so a compiler that checks enum switches can point out a newly
// added type that has no case yet.
Node* SceneNodeFactory::create(const SceneNodeDescription& description, const std::string& path) {
    switch (description.type) {
    case SceneNodeType::Node:
        return Node::create();
    case SceneNodeType::Layer:
        return Layer::create();
    case SceneNodeType::LayerColor:
        // Starts opaque black; nothing in this class changes that colour afterwards.
        return LayerColor::create(Color4B(0, 0, 0, 255));
    case SceneNodeType::Skeleton:
        return SkeletonNode::create();
    case SceneNodeType::Bone:
        return BoneNode::create();
    case SceneNodeType::Sprite:
        return createSprite(description, path);
    case SceneNodeType::Layout:
        // The panel is created here and passed in, so that scroll and page views can share the
        // same setup on their own objects.
        return setUpPanel(ui::Layout::create(), description, path);
    case SceneNodeType::ScrollView:
        return setUpScrollView(ui::ScrollView::create(), description, path);
    case SceneNodeType::PageView:
        return setUpScrollView(ui::PageView::create(), description, path);
    case SceneNodeType::Button:
        return createButton(description, path);
    case SceneNodeType::Text:
        return createText(description);
    case SceneNodeType::ImageView:
        return createImageView(description, path);
    case SceneNodeType::LoadingBar:
        return createLoadingBar(description, path);
    case SceneNodeType::Label:
        return createLabel(description);
    case SceneNodeType::ParticleSystem:
        return createParticleSystem(description, path);
    // Both leave the switch and return null without a report from here, so the caller has to deal
    // with them.
    case SceneNodeType::File:
    case SceneNodeType::Unknown:
        break;
    }
    return nullptr;
}

// Casts decide what applies, not the described type, so a node of another class passes through
// unchanged even if the description carries these values.
void SceneNodeFactory::finish(Node* node, const SceneNodeDescription& d) {
    if (auto* widget = dynamic_cast<ui::Widget*>(node); widget && d.touchEnabled)
        widget->setTouchEnabled(*d.touchEnabled);
    // A scroll view sizes its container after its own size is known.
    if (auto* view = dynamic_cast<ui::ScrollView*>(node); view && d.widget.innerSize)
        view->setInnerContainerSize(*d.widget.innerSize);
}

// For a view 200 high with an inner container 1000 high, this gives 1000, so a child at 50 percent
// height gets 500. The written inner size is set in finish, so finish has to run before this is
// asked.
Size SceneNodeFactory::childArea(Node* parent) {
    if (auto* view = dynamic_cast<ui::ScrollView*>(parent)) return view->getInnerContainerSize();
    return parent->getContentSize();
}

// The parent's class decides the route: anything but a page view takes the child directly.
void SceneNodeFactory::addChild(Node* parent, Node* child, const std::string& childPath) {
    auto* pages = dynamic_cast<ui::PageView*>(parent);
    if (!pages) {
        parent->addChild(child);
        return;
    }
    // Scroll views and page views are Layouts too, so they also pass as pages.
    if (auto* page = dynamic_cast<ui::Layout*>(child)) {
        pages->addPage(page);
        return;
    }
    m_faults.report("node '" + childPath + "': a page must be a Layout; added to the page view's container");
    parent->addChild(child);
}

void SceneNodeFactory::reportMissingImage(const std::string& path, const std::string& image) {
    m_faults.report("node '" + path + "': no sprite frame or image file '" + image + "'; a placeholder is shown");
}

// Runs while the arguments of a load call are evaluated, so a missing picture is reported before
// the widget is asked to load it. The load still goes ahead in that case.
ui::Widget::TextureResType SceneNodeFactory::imageType(const std::string& path, const std::string& image) {
    SceneImageSource source = SceneImage::find(image);
    if (source == SceneImageSource::Missing) reportMissingImage(path, image);
    // A missing picture is asked for as a frame, whose placeholder shows the name.
    return source == SceneImageSource::File ? ui::Widget::TextureResType::LOCAL : ui::Widget::TextureResType::PLIST;
}

// Each of the three state pictures is optional and looked up on its own, so one button can mix
// sprite frames and files, and can report up to three missing pictures.
Node* SceneNodeFactory::createButton(const SceneNodeDescription& d, const std::string& path) {
    const SceneWidgetProperties& w = d.widget;
    ui::Button* button = ui::Button::create();
    // Scale-9 and insets first, so the pictures load into them.
    if (w.scale9) button->setScale9Enabled(*w.scale9);
    if (w.capInsets) button->setCapInsets(*w.capInsets);
    if (w.image) button->loadTextureNormal(*w.image, imageType(path, *w.image));
    if (w.pressedImage) button->loadTexturePressed(*w.pressedImage, imageType(path, *w.pressedImage));
    if (w.disabledImage) button->loadTextureDisabled(*w.disabledImage, imageType(path, *w.disabledImage));
    if (w.title) button->setTitleText(*w.title);
    if (w.titleSize) button->setTitleFontSize(*w.titleSize);
    if (w.titleFont) button->setTitleFontName(*w.titleFont);
    if (w.titleColor) button->setTitleColor(*w.titleColor);
    if (w.enabled) button->setEnabled(*w.enabled);
    return button;
}

// Horizontal and vertical alignment are set separately, so an unwritten one keeps the widget's
// default. Labels differ here, see createLabel.
Node* SceneNodeFactory::createText(const SceneNodeDescription& d) {
    const SceneWidgetProperties& w = d.widget;
    ui::Text* text = ui::Text::create();
    if (w.fontName) text->setFontName(*w.fontName);
    if (w.fontSize) text->setFontSize(*w.fontSize);
    if (w.textArea) text->setTextAreaSize(*w.textArea);
    if (w.hAlign) text->setTextHorizontalAlignment(hAlignment(w.hAlign));
    if (w.vAlign) text->setTextVerticalAlignment(vAlignment(w.vAlign));
    if (w.text) text->setString(*w.text);
    return text;
}

// Scale-9 and insets come before the picture, in the same order as for a button.
Node* SceneNodeFactory::createImageView(const SceneNodeDescription& d, const std::string& path) {
    const SceneWidgetProperties& w = d.widget;
    ui::ImageView* view = ui::ImageView::create();
    if (w.scale9) view->setScale9Enabled(*w.scale9);
    if (w.capInsets) view->setCapInsets(*w.capInsets);
    if (w.image) view->loadTexture(*w.image, imageType(path, *w.image));
    return view;
}

// Only the exact word "right" selects RIGHT; any other written word gives LEFT, and an absent one
// leaves the bar's default.
Node* SceneNodeFactory::createLoadingBar(const SceneNodeDescription& d, const std::string& path) {
    const SceneWidgetProperties& w = d.widget;
    ui::LoadingBar* bar = ui::LoadingBar::create();
    if (w.image) bar->loadTexture(*w.image, imageType(path, *w.image));
    if (w.direction)
        bar->setDirection(*w.direction == "right" ? ui::LoadingBar::Direction::RIGHT : ui::LoadingBar::Direction::LEFT);
    if (w.percent) bar->setPercent(*w.percent);
    return bar;
}

Node* SceneNodeFactory::createSprite(const SceneNodeDescription& d, const std::string& path) {
    const SceneWidgetProperties& w = d.widget;
    Sprite* sprite = Sprite::create();
    // show both puts the picture on the sprite and tells where it came from, so sprites do not go
    // through imageType, which serves widgets only.
    if (w.image && SceneImage::show(sprite, *w.image) == SceneImageSource::Missing) reportMissingImage(path, *w.image);
    if (w.flipX) sprite->setFlippedX(*w.flipX);
    if (w.flipY) sprite->setFlippedY(*w.flipY);
    return sprite;
}

// Returns the panel it was given, so create can return the call directly. Layouts, scroll views
// and page views all come through here.
ui::Layout* SceneNodeFactory::setUpPanel(ui::Layout* panel, const SceneNodeDescription& d, const std::string& path) {
    const SceneWidgetProperties& w = d.widget;
    // Either value alone switches the fill to solid, so an opacity written without a colour still
    // selects a solid background.
    if (w.backgroundColor || w.backgroundOpacity) panel->setBackGroundColorType(ui::Layout::BackGroundColorType::SOLID);
    if (w.backgroundColor) panel->setBackGroundColor(*w.backgroundColor);
    if (w.backgroundOpacity) panel->setBackGroundColorOpacity(static_cast<uint8_t>(*w.backgroundOpacity));
    if (w.backgroundImage) panel->setBackGroundImage(*w.backgroundImage, imageType(path, *w.backgroundImage));
    // For panels the scale-9 flag concerns the background picture, not the panel itself.
    if (w.scale9) panel->setBackGroundImageScale9Enabled(*w.scale9);
    if (w.clipping) panel->setClippingEnabled(*w.clipping);
    return panel;
}

// The view is also a Layout, so the background and clipping settings are applied first and the
// scroll settings added on top. The inner size is left to finish.
ui::ScrollView* SceneNodeFactory::setUpScrollView(ui::ScrollView* view, const SceneNodeDescription& d,
                                                  const std::string& path) {
    setUpPanel(view, d, path);
    const SceneWidgetProperties& w = d.widget;
    if (w.direction) view->setDirection(scrollDirection(*w.direction));
    if (w.scrollBar) view->setScrollBarEnabled(*w.scrollBar);
    return view;
}

// Without a written text area the label's dimensions are not touched.
Node* SceneNodeFactory::createLabel(const SceneNodeDescription& d) {
    const SceneWidgetProperties& w = d.widget;
    Label* label = Label::create();
    if (w.fontName) label->setSystemFontName(*w.fontName);
    if (w.fontSize) label->setSystemFontSize(*w.fontSize);
    if (w.textArea) label->setDimensions(w.textArea->width, w.textArea->height);
    // The call takes both alignments at once, so an unwritten one is filled by its fallback: with
    // only hAlign "center" the label gets CENTER and TOP.
    if (w.hAlign || w.vAlign) label->setAlignment(hAlignment(w.hAlign), vAlignment(w.vAlign));
    if (w.text) label->setString(*w.text);
    return label;
}

// A null result has two causes: no file was written, which is not reported, or the file failed to
// load, which is.
Node* SceneNodeFactory::createParticleSystem(const SceneNodeDescription& d, const std::string& path) {
    const SceneWidgetProperties& w = d.widget;
    if (!w.file) return nullptr;
    ParticleSystem* system = ParticleSystem::create(*w.file);
    if (!system) {
        m_faults.report("node '" + path + "': particle file '" + *w.file + "' could not be loaded; a plain node stands in");
        return nullptr;
    }
    // Comparing the optional itself lets an absent value fail both tests without being
    // dereferenced. It then falls past the last branch too, and the system keeps the position type
    // it was created with. Any other written word means FREE.
    if (w.positionType == std::optional<std::string>("relative"))
        system->setPositionType(ParticlePositionType::RELATIVE);
    else if (w.positionType == std::optional<std::string>("grouped"))
        system->setPositionType(ParticlePositionType::GROUPED);
    else if (w.positionType)
        system->setPositionType(ParticlePositionType::FREE);
    return system;
}

} // namespace engine
