#pragma once

#include "engine/nodes/Node.h"

namespace engine {

// Shows its children only where its stencil node draws (or, inverted, only
// where it does not). The stencil is a node of its own, placed in this
// node's space, drawn fresh for every picture, so a moving or animated
// stencil clips where it is now; it runs its actions while this node is in
// the running scene.
//
// A stencil pixel counts when its alpha is above the alpha threshold (0..1);
// at 1, the default, every pixel the stencil touches counts.
class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);
    bool init() override;

    Node* getStencil() const { return m_stencil; }
    void setStencil(Node* stencil);
    bool isInverted() const { return m_inverted; }
    void setInverted(bool inverted) { m_inverted = inverted; }
    float getAlphaThreshold() const { return m_alphaThreshold; }
    void setAlphaThreshold(float threshold) { m_alphaThreshold = threshold; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    bool drawsOwnChildren() const override { return true; }
    void draw(Renderer& renderer, const AffineTransform& toWorld, float opacity) override;

protected:
    ClippingNode() = default;
    ~ClippingNode() override;

private:
    Node* m_stencil = nullptr;
    bool m_inverted = false;
    float m_alphaThreshold = 1;
};

} // namespace engine
