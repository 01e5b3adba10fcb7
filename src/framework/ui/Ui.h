/// What every screen does, written once: placing, blocking, dimming, popping in, and text in the game's font.
#pragma once

#include <functional>
#include <string>

#include "framework/Prelude.h"

namespace dunmarrow {

class SmartText;

/// Makes a screen object and runs its `setup`.
template <class T, class... Args>
T* makeAndSetUp(Args&&... args) {
    T* node = make<T>();
    node->setup(std::forward<Args>(args)...);
    return node;
}

/// Anchors and positions `node`, adds it to `parent` and hands it back.
template <class T>
T* place(T* node, Node* parent, Vec2 anchor, Vec2 position, int z = 0) {
    node->setAnchorPoint(anchor);
    node->setPosition(position);
    parent->addChild(node, z);
    return node;
}

/// A sprite of the named frame, placed.
Sprite* placeSprite(const std::string& frame, Node* parent, Vec2 anchor, Vec2 position, int z = 0);

/// The same for scenery in the middle of the screen: where it is too narrow, its mirror images carry it on sideways.
Sprite* placeScenery(const std::string& frame, Node* parent, Vec2 anchor, Vec2 position, int z = 0);

/// Takes the node out of its parent, if there is a node, and forgets it. For plain, counted and weak pointers.
template <class Pointer>
void discard(Pointer& node) {
    if (node) node->removeFromParent();
    node = nullptr;
}

/// A button of the frames stem + "_off.png" and, pressed, stem + "_on.png".
Button* makeButton(const std::string& stem, std::function<void()> onClick = {});

/// An invisible button that swallows every touch on the screen, wherever on it `parent` stands.
Button* addTouchBlocker(Node* parent, int z = 0);

inline constexpr std::uint8_t backdropOpacity = 100;
/// Black over the whole screen, wherever on it `parent` stands: it dims what is behind, or hides it at 255.
Sprite* addBackdrop(Node* parent, std::uint8_t opacity = backdropOpacity, int z = 0);
/// A touch blocker and a backdrop, which come and go together.
Node* addShade(Node* parent, int z = 0);

inline constexpr float popInSeconds = 0.4f;
inline constexpr float shrinkOutSeconds = 1.0f / 3;
/// Grows out of nothing with a slight overshoot.
ActionPtr popInAction(float seconds = popInSeconds);
/// Shrinks to nothing and stays attached.
ActionPtr shrinkOutAction(float seconds = shrinkOutSeconds);
void popIn(Node* node);
void shrinkOut(Node* node);
/// Up by `height` in `seconds` and down again, for ever.
ActionPtr bobAction(float seconds, float height);
/// By `offset` in `seconds` and back again, for ever.
ActionPtr bobAction(float seconds, Vec2 offset);

/// The red of texts. A pure one cannot be read on the slate of the panels.
inline constexpr Color textRed{255, 122, 112};

/// A plain bold label in the current language's font.
Label* makeLabel(const std::string& text, float size, Color color = Color::White);
/// The same for a text with colour tags, which are coloured as by `setTaggedText`.
SmartText* makeText(const std::string& markup, float size, Color color = Color::White);
/// Sets the text and colours its tags: "y" yellow, "g" green, "o" orange and "r" red.
void setTaggedText(SmartText* text, const std::string& markup, Color color = Color::White);
/// Wraps and aligns the text in `area`, and shrinks it if it does not fit.
Label* fitInto(Label* label, Size area, HAlign horizontal = HAlign::Center, VAlign vertical = VAlign::Center);
SmartText* fitInto(SmartText* text, Size area, HAlign horizontal = HAlign::Center, VAlign vertical = VAlign::Center);
/// A number in the game's large white digits.
AtlasLabel* makeDigits(int number);

/// The current language's text of a key, or one element of a key's array.
std::string localized(const std::string& key);
std::string localized(const std::string& key, int index);
std::string localized(const std::string& key, int row, int column);

/// A sound effect by its name: now, or as a step of a sequence.
void playSound(const std::string& name);
ActionPtr soundAction(std::string name);

}  // namespace dunmarrow
