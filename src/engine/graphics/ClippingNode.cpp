#include "engine/graphics/ClippingNode.h"

namespace engine {

ClippingNode::ClippingNode(Node* stencil) : stencil_(stencil) {
    addPart(stencil);
}

void ClippingNode::drawTree(DrawList& list, const DrawState& state) {
    if (std::isinf(state.ceiling) || state.together) {
        drawClipped(list, state);
        return;
    }
    // Under a ceiling the mask and what it shows are lowered as one, so that it still shows what it shows without
    // one: by as much as the highest of them rises past it, measured on a list that is never drawn.
    LoweredTogether together;
    measured_.reset(list.screen(), list.pixelsPerUnit());
    drawClipped(measured_, {state.toScreen, state.inherited, state.ceiling, &together});
    together.measuring = false;
    drawClipped(list, {state.toScreen, state.inherited, state.ceiling, &together});
}

void ClippingNode::drawClipped(DrawList& list, const DrawState& state) {
    // Each level of nesting takes the next stencil bit.
    const ClipState outer = list.clip();
    const auto bit = static_cast<std::uint8_t>(outer.testBits + 1);

    list.clearStencil(bit);
    list.setClip({.scissor = outer.scissor, .writeBits = bit, .alphaThreshold = alphaThreshold_});
    stencil_->visit(list, {state.toScreen, Color::White, state.ceiling, state.together});

    ClipState inner = outer;
    inner.testBits |= bit;
    if (!inverted_) inner.testValue |= bit;
    list.setClip(inner);
    for (const auto& child : getChildren())
        child->visit(list, stateForChildren(state));
    list.setClip(outer);
}

}  // namespace engine
