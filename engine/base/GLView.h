#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <string>

namespace engine {

enum class ResolutionPolicy {
    EXACT_FIT,
    NO_BORDER,
    SHOW_ALL,
    // The design height is kept; the width follows the frame's aspect.
    FIXED_HEIGHT,
    // The design width is kept; the height follows the frame's aspect.
    FIXED_WIDTH,
};

struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
};

// Stand-in for the drawing surface: the frame size in pixels and the mapping
// between frame pixels and design units.
class GLView : public Ref {
public:
    static GLView* create(const std::string& viewName);

    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();
    // Frame size a newly created view starts with (the host sets the screen).
    static void setDefaultFrameSize(const Size& size);
    static Size getDefaultFrameSize();

    const std::string& getViewName() const { return m_viewName; }
    const Size& getFrameSize() const { return m_frameSize; }
    void setFrameSize(float width, float height);

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // The design size after the policy (the window size the game sees).
    const Size& getDesignResolutionSize() const { return m_designSize; }
    // The design size as asked for, before the policy adjusts it.
    const Size& getRequestedDesignResolutionSize() const { return m_requestedDesignSize; }
    ResolutionPolicy getResolutionPolicy() const { return m_policy; }
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }

    // A frame pixel (origin top-left, y down) in design units (origin
    // bottom-left, y up), and back.
    Vec2 frameToDesign(const Vec2& framePoint) const;
    Vec2 designToFrame(const Vec2& designPoint) const;

private:
    GLView() = default;
    void updateDesignResolution();

    std::string m_viewName;
    Size m_frameSize;
    Size m_requestedDesignSize;
    Size m_designSize;
    ResolutionPolicy m_policy = ResolutionPolicy::SHOW_ALL;
    float m_scaleX = 1;
    float m_scaleY = 1;
    Rect m_viewport;
};

} // namespace engine
