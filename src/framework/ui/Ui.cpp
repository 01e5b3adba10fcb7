/*
 * Builds the nodes, actions and texts that screens share. Nodes get their anchor, position and
 * parent through place, and the blocker and the backdrop also share coverScreen, which makes them
 * screen-filling. Texts take their font from Game and their wording from LocaleManager at the
 * moment of the call, so a later change of language does not reach a text already made.
 */
#include "framework/ui/Ui.h"

#include "engine/scene/Director.h"
#include "engine/text/AtlasLabel.h"
#include "framework/AudioManager.h"
#include "framework/Game.h"
#include "framework/LocaleManager.h"
#include "framework/widgets/SmartText.h"

namespace dunmarrow {
namespace {

constexpr std::pair<const char*, Color> tagColors[] = {
    {"y", Color::Yellow}, {"g", Color::Green}, {"o", Color::Orange}, {"r", textRed}};

/// Stretches a one-pixel picture a screen and a half to every side of its parent's origin.
template <class T>
T* coverScreen(T* pixel, Node* parent, int z) {
    // On a screen 640 wide the cover is 1920 wide and reaches 960 to either side. A parent at x =
    // 640 thus still has 0 to 640 covered. This holds while the parent itself is not scaled down.
    const Size cover = director().getVisibleSize() * 3;
    pixel->setScale(cover.width, cover.height);
    pixel->liftCeiling();
    return place(pixel, parent, Anchor::Middle, {}, z);
}

}  // namespace

Sprite* placeSprite(const std::string& frame, Node* parent, Vec2 anchor, Vec2 position, int z) {
    return place(Sprite::fromFrame(frame), parent, anchor, position, z);
}

Sprite* placeScenery(const std::string& frame, Node* parent, Vec2 anchor, Vec2 position, int z) {
    Sprite* scenery = placeSprite(frame, parent, anchor, position, z);
    const float width = scenery->getWidth();
    if (width < director().getVisibleSize().width) {
        // The copies are children of the scenery, so they move and vanish with it. Being mirrored,
        // they meet it with the same column of pixels and show no seam. With a width of 600 they
        // start at -600 and 600, which makes 1800 in all.
        for (float x : {-width, width})
            placeSprite(frame, scenery, Anchor::BottomLeft, {x, 0})->setFlippedX(true);
    }
    return scenery;
}

Button* makeButton(const std::string& stem, std::function<void()> onClick) {
    auto* button = make<Button>(stem + "_off.png", stem + "_on.png");
    button->onClick(std::move(onClick));
    return button;
}

Button* addTouchBlocker(Node* parent, int z) {
    return coverScreen(make<Button>("Ads/none.png", "", "", PictureSource::File), parent, z);
}

Sprite* addBackdrop(Node* parent, std::uint8_t opacity, int z) {
    Sprite* backdrop = coverScreen(Sprite::fromFile("black.png"), parent, z);
    backdrop->setOpacity(opacity);
    return backdrop;
}

Node* addShade(Node* parent, int z) {
    Node* shade = place(make<Node>(), parent, Anchor::Middle, {}, z);
    // Both hang on the one returned node, so discarding that node is enough to open the screen
    // again.
    addTouchBlocker(shade);
    addBackdrop(shade);
    return shade;
}

ActionPtr popInAction(float seconds) {
    // The scale drops to nothing before the node is shown, so a node hidden until now does not
    // flash up at full size.
    return sequence(scaleTo(0, 0), showSelf(), easeBackOut(scaleTo(seconds, 1)));
}
ActionPtr shrinkOutAction(float seconds) {
    // The back easing first swells the node a little. It ends at scale 0, so showing it again
    // needs a new scale, which popInAction brings.
    return easeBackIn(scaleTo(seconds, 0));
}
void popIn(Node* node) {
    node->run(popInAction());
}
void shrinkOut(Node* node) {
    node->run(shrinkOutAction());
}
ActionPtr bobAction(float seconds, float height) {
    // The explicit Vec2 picks the other overload; a bare height would call this one again.
    return bobAction(seconds, Vec2{0, height});
}

ActionPtr bobAction(float seconds, Vec2 offset) {
    // The moves are relative, so the node swings from wherever it stands at the start. Stopped
    // halfway, it stays displaced, and a new bob would start from there.
    return repeatForever(sequence(moveBy(seconds, offset), moveBy(seconds, -offset)));
}

Label* makeLabel(const std::string& text, float size, Color color) {
    auto* label = make<Label>(text, Game::getInstance()->getTxtFontName(), size);
    label->enableBold();
    label->setTextColor(color);
    return label;
}

SmartText* makeText(const std::string& markup, float size, Color color) {
    // Created empty, because setTaggedText puts in the string together with its colours.
    auto* text = SmartText::create({}, Game::getInstance()->getTxtFontName(), size);
    text->getVirtualRenderer()->enableBold();
    setTaggedText(text, markup, color);
    return text;
}

void setTaggedText(SmartText* text, const std::string& markup, Color color) {
    text->setString(markup);
    text->setTextColor(color);
    // The tag colours are set on every call, so this method alone is enough to change a text
    // later.
    for (const auto& [tag, tagColor] : tagColors)
        text->setTextColor(tag, tagColor);
}

Label* fitInto(Label* label, Size area, HAlign horizontal, VAlign vertical) {
    label->setDimensions(area);
    label->setAlignment(horizontal, vertical);
    label->setOverflow(Overflow::Shrink);
    return label;
}

SmartText* fitInto(SmartText* text, Size area, HAlign horizontal, VAlign vertical) {
    // The label inside does the wrapping and shrinking, so both kinds of text follow the same
    // rules. The outer text is returned for chaining.
    fitInto(text->getVirtualRenderer(), area, horizontal, vertical);
    return text;
}

AtlasLabel* makeDigits(int number) {
    return make<AtlasLabel>(std::to_string(number), "Game/number_walk.png", Size{24, 36});
}

std::string localized(const std::string& key) {
    return LocaleManager::getInstance()->getString(key);
}
std::string localized(const std::string& key, int index) {
    return LocaleManager::getInstance()->getString(key, {index});
}

std::string localized(const std::string& key, int row, int column) {
    // The row comes first: {2, 1} means element 1 of element 2.
    return LocaleManager::getInstance()->getString(key, {row, column});
}

void playSound(const std::string& name) {
    AudioManager::getInstance()->playSfx(name);
}
ActionPtr soundAction(std::string name) {
    // The action owns its copy of the name, because it runs after this call, when the caller's
    // string may be gone.
    return call([name = std::move(name)] { playSound(name); });
}

}  // namespace dunmarrow
