/*
 * Passes the picture work to one WidgetImage; draw() fills whatever content size the widget has at
 * that moment, so a later resize needs no reload.
 */
#include "engine/ui/ImageView.h"

namespace engine::ui {

ImageView* ImageView::create() {
    auto* view = new ImageView();
    if (view->init()) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

ImageView* ImageView::create(const std::string& image, TextureResType type) {
    ImageView* view = create();
    if (view) view->loadTexture(image, type);
    return view;
}

bool ImageView::init() { return Widget::init(); }

void ImageView::loadTexture(const std::string& image, TextureResType type) {
    m_image.load(image, type);
    const Size& size = getContentSize();
    // Scale-9 and a size with both sides above zero must be set before loading to be kept; 120 x 0
    // is replaced by the picture's own size.
    bool keepSize = m_image.isScale9Enabled() && size.width > 0 && size.height > 0;
    if (!keepSize) setContentSize(m_image.getOriginalSize());
}

void ImageView::draw(Renderer& renderer, const AffineTransform& toWorld, float opacity) {
    m_image.draw(renderer, toWorld, Rect(Vec2::ZERO, getContentSize()), getDisplayedColor(), opacity);
}

Widget* ImageView::createCloneInstance() const { return ImageView::create(); }

void ImageView::copySpecialProperties(const Widget* model) {
    Widget::copySpecialProperties(model);
    // A model of another type gives only its Widget properties.
    if (auto* view = dynamic_cast<const ImageView*>(model)) m_image.copyFrom(view->m_image);
}

} // namespace engine::ui
