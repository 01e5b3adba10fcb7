#include "engine/graphics/ClippingNode.h"

#include "engine/graphics/DrawList.h"

namespace engine {

ClippingNode::ClippingNode(Node* stencil) : stencil_(stencil) {
    addPart(stencil);
}

void ClippingNode::drawTree(DrawList& list, const DrawState& state) {
    // Each level of nesting takes the next stencil bit.
    const ClipState outer = list.clip();
    const auto bit = static_cast<std::uint8_t>(outer.testBits + 1);

    list.clearStencil(bit);
    list.setClip({.scissor = outer.scissor, .writeBits = bit, .alphaThreshold = alphaThreshold_});
    // The stencil keeps the ceiling, so that a mask is lowered with the picture that it shows.
    stencil_->visit(list, {state.toScreen, Color::White, state.ceiling});

    ClipState inner = outer;
    inner.testBits |= bit;
    if (!inverted_) inner.testValue |= bit;
    list.setClip(inner);
    for (const auto& child : getChildren())
        child->visit(list, stateForChildren(state));
    list.setClip(outer);
}

}  // namespace engine
