/// Shows its children only where a stencil is, or, inverted, only where it is not.
#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/scene/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    /// The stencil lies in this node's space and is never drawn itself.
    explicit ClippingNode(Node* stencil);

    Node* getStencil() const { return stencil_; }
    void setInverted(bool inverted) { inverted_ = inverted; }
    /// The stencil counts where its alpha, from 0 to 1, is above this.
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }

private:
    void drawTree(DrawList& list, const DrawState& state) override;
    void drawClipped(DrawList& list, const DrawState& state);

    Node* stencil_;
    DrawList measured_;
    bool inverted_ = false;
    float alphaThreshold_ = 0;
};

}  // namespace engine
