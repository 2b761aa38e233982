/*
 * Draws one of three pictures, picked from the widget's bright and highlighted state, and then a
 * title label over it. Scale-9 and cap insets go to all three pictures alike, but only the normal
 * picture affects the button's size. The label is made in init(), and the title methods use it
 * without a check, so they need a button whose init() succeeded, as create() ensures.
 */
#include "engine/ui/Button.h"

#include "engine/render/Renderer.h"

namespace engine::ui {

// The new button is handed to the autorelease pool, so a caller that wants to keep it must retain
// it or give it to an owner. If init() fails the button is deleted at once and null is returned.
Button* Button::create() {
    auto* button = new Button();
    if (button->init()) {
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                       TextureResType type) {
    Button* button = create();
    if (button) button->loadTextures(normal, pressed, disabled, type);
    return button;
}

Button::~Button() {
    // The label is still null when init() failed before making it.
    if (m_title) m_title->release();
}

bool Button::init() {
    if (!Widget::init()) return false;
    // The check lets init() run again without replacing the label. As the label is not a child,
    // the retain below is what keeps it alive, matched by the release in the destructor.
    if (!m_title) {
        m_title = Label::createWithSystemFont("", "", 10);
        if (!m_title) return false;
        m_title->retain();
    }
    setTouchEnabled(true);
    return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          TextureResType type) {
    loadTextureNormal(normal, type);
    loadTexturePressed(pressed, type);
    loadTextureDisabled(disabled, type);
}

void Button::loadTextureNormal(const std::string& normal, TextureResType type) {
    m_normal.load(normal, type);
    const Size& size = getContentSize();
    // For a size to survive, scale-9 and the size must be set before loading. Both sides must be
    // above zero: 200 x 0 counts as unset and is replaced.
    bool keepSize = m_normal.isScale9Enabled() && size.width > 0 && size.height > 0;
    if (!keepSize) setContentSize(m_normal.getOriginalSize());
}

void Button::loadTexturePressed(const std::string& pressed, TextureResType type) { m_pressed.load(pressed, type); }

void Button::loadTextureDisabled(const std::string& disabled, TextureResType type) {
    m_disabled.load(disabled, type);
}

void Button::setScale9Enabled(bool enabled) {
    for (WidgetImage* image : {&m_normal, &m_pressed, &m_disabled}) image->setScale9Enabled(enabled);
}

void Button::setCapInsets(const Rect& capInsets) {
    for (WidgetImage* image : {&m_normal, &m_pressed, &m_disabled}) image->setCapInsets(capInsets);
}

void Button::setTitleColor(const Color3B& color) { m_title->setTextColor(Color4B(color.r, color.g, color.b, 255)); }

Color3B Button::getTitleColor() const {
    const Color4B& c = m_title->getTextColor();
    return Color3B(c.r, c.g, c.b);
}

// Not being bright takes precedence over being highlighted. Image is a template parameter so that
// one rule serves the const getShownFile() and the non-const draw(). The normal picture is
// returned even if it is not loaded itself.
template <typename Image>
Image& Button::pickShown(Image& normal, Image& pressed, Image& disabled, bool bright, bool highlighted) {
    if (!bright) return disabled.isLoaded() ? disabled : normal;
    return highlighted && pressed.isLoaded() ? pressed : normal;
}

const std::string& Button::getShownFile() const {
    return pickShown(m_normal, m_pressed, m_disabled, isBright(), isHighlighted()).getName();
}

void Button::draw(Renderer& renderer, const AffineTransform& toWorld, float opacity) {
    const Size& size = getContentSize();
    Color3B tint = getDisplayedColor();
    pickShown(m_normal, m_pressed, m_disabled, isBright(), isHighlighted())
        .draw(renderer, toWorld, Rect(Vec2::ZERO, size), tint, opacity);
    if (m_title->getString().empty()) return;
    // Since no parent visits the label, the button places, tints and visits it here. Doing so on
    // each draw lets the title follow changes of size and colour.
    m_title->setPosition(Vec2(size.width / 2, size.height / 2));
    m_title->setColor(tint);
    renderer.visit(m_title, toWorld, opacity);
}

Widget* Button::createCloneInstance() const { return Button::create(); }

void Button::copySpecialProperties(const Widget* model) {
    Widget::copySpecialProperties(model);
    auto* button = dynamic_cast<const Button*>(model);
    // For a model that is not a button, only the Widget part is copied.
    if (!button) return;
    m_normal.copyFrom(button->m_normal);
    m_pressed.copyFrom(button->m_pressed);
    m_disabled.copyFrom(button->m_disabled);
    m_title->setSystemFontName(button->getTitleFontName());
    m_title->setSystemFontSize(button->getTitleFontSize());
    m_title->setTextColor(button->m_title->getTextColor());
    m_title->setString(button->getTitleText());
}

} // namespace engine::ui
