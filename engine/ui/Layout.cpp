#include "engine/ui/Layout.h"

namespace engine::ui {

Layout* Layout::create() {
    auto* layout = new Layout();
    if (layout->init()) {
        layout->autorelease();
        return layout;
    }
    delete layout;
    return nullptr;
}

bool Layout::init() {
    if (!Widget::init()) return false;
    setAnchorPoint(Vec2::ZERO);
    return true;
}

void Layout::setBackGroundImage(const std::string& image, TextureResType type) {
    m_backGroundImage = image;
    m_backGroundImageType = type;
}

Widget* Layout::createCloneInstance() const { return Layout::create(); }

void Layout::copySpecialProperties(const Widget* model) {
    Widget::copySpecialProperties(model);
    auto* layout = dynamic_cast<const Layout*>(model);
    if (!layout) return;
    m_backGroundColorType = layout->m_backGroundColorType;
    m_backGroundColor = layout->m_backGroundColor;
    m_backGroundColorOpacity = layout->m_backGroundColorOpacity;
    setBackGroundImage(layout->m_backGroundImage, layout->m_backGroundImageType);
    m_backGroundImageScale9 = layout->m_backGroundImageScale9;
    m_clippingEnabled = layout->m_clippingEnabled;
}

} // namespace engine::ui
