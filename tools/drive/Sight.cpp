/*
 * Walks the live nodes of the running scene and the overlay and works out what can be read or
 * tapped, without reading any pixels. The searches gather their nodes through forEachShownNode,
 * filter them by text, sprite frame or button, and order them with sortAsRead. Positions are world
 * points from middleOf, and isTappable tests the same point that callers then tap. Results hold
 * plain pointers into the node tree and nothing is kept between calls, so ask again after each
 * step.
 */
#include "drive/Sight.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/text/AtlasLabel.h"
#include "engine/text/Label.h"

namespace dunmarrow::drive {
namespace {

using namespace engine;

void visitShown(Node* node, const std::function<void(Node&)>& visit) {
    // A hidden node, or one scaled to zero on either axis, cuts off everything below it. The null
    // check also covers a missing scene or overlay.
    if (!node || !node->isVisible() || node->getScaleX() == 0 || node->getScaleY() == 0) return;
    visit(*node);
    for (Node* part : node->getParts()) {
        visitShown(part, visit);
    }
    for (Node* child : node->getChildren()) {
        visitShown(child, visit);
    }
}

Rect screenArea() {
    return {{}, director().getVisibleSize()};
}

bool isInView(const Node& node) {
    const Rect box = node.getWorldBox();
    // Any clipping layout further up can hide the node, so all ancestors are tried, not just the
    // parent. Touching boxes are enough: a node that is partly cut off still counts as in view.
    for (const Node* above = node.getParent(); above; above = above->getParent()) {
        const auto* layout = dynamic_cast<const Layout*>(above);
        if (layout && layout->isClippingEnabled() && !box.overlaps(layout->getWorldBox())) return false;
    }
    return box.overlaps(screenArea());
}

/// Empty for a node that shows no text.
std::string textOf(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node)) return label->getString();
    const auto* digits = dynamic_cast<const AtlasLabel*>(&node);
    return digits ? digits->getString() : "";
}

bool leavesInk(Node& node) {
    DrawList list;
    list.reset(director().getVisibleSize(), 1);
    // Draws into a throwaway list, starting from the parent's transform but plain white, so that
    // no ancestor's opacity enters the result.
    node.visit(list, {node.getParent() ? node.getParent()->toWorld() : Transform{}, Color::White});
    return !list.batches().empty();
}

/// Opacity alone does not tell: letters have their own, and an ancestor's may or may not cascade.
bool isFadedOut(Node& label) {
    for (Node* node = &label; node; node = node->getParent()) {
        // The trial drawing runs only for a node whose opacity is 0, and asks whether anything in
        // its subtree still shows regardless.
        if (node->getOpacity() == 0 && !leavesInk(*node)) return true;
    }
    return false;
}

template <class T>
void sortAsRead(std::vector<T*>& nodes) {
    std::ranges::stable_sort(nodes, {}, [](const Node* node) {
        const Vec2 middle = middleOf(*node);
        // World y grows upwards, so it is negated to put the highest first: (10, 300) gives (-300,
        // 10) and comes before (5, 200) with (-200, 5). Only an equal y lets x decide.
        return std::pair(-middle.y, middle.x);
    });
}

/// Opacity does not count: a button that has been faded out still takes its tap.
std::vector<Button*> tappableAmong(const std::function<bool(const Button&)>& isWanted) {
    std::vector<Button*> buttons;
    forEachShownNode([&](Node& node) {
        auto* button = dynamic_cast<Button*>(&node);
        if (button && isWanted(*button) && isTappable(*button)) buttons.push_back(button);
    });
    sortAsRead(buttons);
    return buttons;
}

}  // namespace

bool isWithin(const Node& node, const Node& ancestor) {
    for (const Node* above = &node; above; above = above->getParent()) {
        if (above == &ancestor) return true;
    }
    return false;
}

void forEachShownNode(const std::function<void(Node&)>& visit) {
    // The scene comes before the overlay, so findShown prefers a match in the scene.
    visitShown(director().getRunningScene(), visit);
    visitShown(director().getOverlay(), visit);
}

std::vector<std::string> visibleTexts() {
    std::vector<Node*> labels;
    forEachShownNode([&labels](Node& node) {
        if (!textOf(node).empty() && isInView(node) && !isFadedOut(node)) labels.push_back(&node);
    });
    sortAsRead(labels);

    std::vector<std::string> texts;
    texts.reserve(labels.size());
    for (const Node* label : labels) {
        texts.push_back(textOf(*label));
    }
    return texts;
}

bool showsText(const std::string& part) {
    // Takes a copy, since the line breaks are replaced in it. The unchanged text is tried first,
    // so "Game\nOver" is found both by its own spelling and by "Game Over".
    return std::ranges::any_of(visibleTexts(), [&part](std::string text) {
        if (text.find(part) != std::string::npos) return true;
        std::ranges::replace(text, '\n', ' ');
        return text.find(part) != std::string::npos;
    });
}

std::vector<Sprite*> shownSprites(const std::string& picture) {
    const SpriteFrame& wanted = pictures().frame(picture);
    std::vector<Sprite*> sprites;
    forEachShownNode([&](Node& node) {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        if (!sprite) return;
        const SpriteFrame& shown = sprite->getSpriteFrame();
        // Frames may share one texture, so the corner of the area is compared as well.
        if (shown.texture.get() == wanted.texture.get() && shown.area.left == wanted.area.left &&
            shown.area.top == wanted.area.top) {
            sprites.push_back(sprite);
        }
    });
    sortAsRead(sprites);
    return sprites;
}

bool isTappable(const Button& button) {
    const Vec2 middle = middleOf(button);
    return screenArea().contains(middle) && button.wouldTake(middle) && Engine::get().touches.reaches(button, middle);
}

std::vector<Button*> tappableButtons(const std::string& picture) {
    return tappableAmong([&](const Button& button) { return picture.empty() || button.getNormalName() == picture; });
}

Button* firstTappable(std::span<const char* const> pictures) {
    const auto rank = [pictures](const Button* button) { return std::ranges::find(pictures, button->getNormalName()); };
    const auto buttons = tappableAmong([&](const Button& button) { return rank(&button) != pictures.end(); });
    // min returns the first of equals and the buttons are already sorted, so the topmost wins. For
    // pictures A, B and buttons B, A, A from the top, the ranks are 1, 0, 0 and the upper A is
    // taken.
    return buttons.empty() ? nullptr : std::ranges::min(buttons, {}, rank);
}

Vec2 middleOf(const Node& node) {
    return node.convertToWorldSpace(node.getContentSize().middle());
}

}  // namespace dunmarrow::drive
