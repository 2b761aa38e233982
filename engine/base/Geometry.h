/*
 * Small value types for 2D layout and drawing: vectors, sizes, rectangles and affine transforms,
 * plus angle conversion. They are plain floats copied by value, and operators return new values
 * except for the compound assignments. Rect builds its edge tests on its min and max getters,
 * while AffineTransform maps points and chains with other transforms.
 */
#pragma once

#include <cmath>

namespace engine {

// Two-float vector: points, anchors, scales. The origin is the bottom-left
// corner and y grows upwards.
struct Vec2 {
    float x = 0;
    float y = 0;

    Vec2() = default;
    Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}

    Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    Vec2 operator-() const { return {-x, -y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }
    // Exact float comparison; use fuzzyEquals for computed positions, where rounding can differ.
    bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Vec2& o) const { return !(*this == o); }

    float length() const { return std::sqrt(x * x + y * y); }
    float distance(const Vec2& o) const { return (*this - o).length(); }
    // The tolerance applies to each axis separately, so the accepted area is a square: with 1, an
    // offset of (1, 1) passes although its length is about 1.41.
    bool fuzzyEquals(const Vec2& o, float tolerance) const {
        return std::fabs(x - o.x) <= tolerance && std::fabs(y - o.y) <= tolerance;
    }

    static const Vec2 ZERO;
    static const Vec2 ANCHOR_MIDDLE;
};

struct Size {
    float width = 0;
    float height = 0;

    Size() = default;
    Size(float w, float h) : width(w), height(h) {}
    bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    bool operator!=(const Size& o) const { return !(*this == o); }
    Size operator*(float s) const { return {width * s, height * s}; }

    static const Size ZERO;
};

// Axis-aligned rectangle. Tests are closed: a point on the edge is inside and
// rectangles that only touch intersect.
struct Rect {
    // The origin is the minimum corner, which assumes a size that is not negative. With a negative
    // width the maximum lies below the minimum and containsPoint finds nothing.
    Vec2 origin;
    Size size;

    Rect() = default;
    Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    float getMinX() const { return origin.x; }
    float getMaxX() const { return origin.x + size.width; }
    float getMidX() const { return origin.x + size.width / 2; }
    float getMinY() const { return origin.y; }
    float getMaxY() const { return origin.y + size.height; }
    float getMidY() const { return origin.y + size.height / 2; }

    bool containsPoint(const Vec2& p) const {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    bool intersectsRect(const Rect& r) const {
        // Rectangles are apart only if one ends before the other begins on some axis. The strict
        // comparisons make touching count: x ranges 0 to 10 and 10 to 20 still meet.
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }

    static const Rect ZERO;
};

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    // The defaults form the identity, which concat and the factories can safely overwrite field by
    // field.
    float a = 1, b = 0, c = 0, d = 1;
    float tx = 0, ty = 0;

    Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this after other: first `other`, then this. Inline: draws chain one
    // per node.
    AffineTransform concat(const AffineTransform& o) const {
        // Order matters: translation(10, 0).concat(scaling(2, 2)) takes (1, 1) to (2, 2) and then
        // to (12, 2). The result is built in a separate object because both inputs are read until
        // the last line.
        AffineTransform r;
        r.a = a * o.a + c * o.b;
        r.b = b * o.a + d * o.b;
        r.c = a * o.c + c * o.d;
        r.d = b * o.c + d * o.d;
        r.tx = a * o.tx + c * o.ty + tx;
        r.ty = b * o.tx + d * o.ty + ty;
        return r;
    }
    AffineTransform inverse() const;
    Rect applyToRect(const Rect& r) const;

    static AffineTransform translation(float x, float y);
    static AffineTransform scaling(float sx, float sy);
    // Rotation by `radians` counter-clockwise.
    static AffineTransform rotation(float radians);

    static const AffineTransform IDENTITY;
};

inline float degreesToRadians(float degrees) { return degrees * 0.01745329251994329577f; }
inline float radiansToDegrees(float radians) { return radians * 57.29577951308232f; }

} // namespace engine
