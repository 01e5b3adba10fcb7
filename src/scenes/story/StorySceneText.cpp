/*
 * Types the story's lines letter by letter, waits for a tap or a set time, and then hands control
 * back to the script. A line goes through beginLine, repeated calls of playTextAnimation and
 * endLine to tapCallBack_story, which continues the script through callBack_story. letterCount_ is
 * shared by the typing timer and the touch handler, and must be 0 when a line begins;
 * refreshChatText sees to that after the line before. The file also fills the dialog windows row
 * by row and handles the yes and no answers.
 */
#include "engine/services/Device.h"
#include "framework/AudioManager.h"
#include "framework/LocaleManager.h"
#include "framework/ui/Ui.h"
#include "framework/widgets/SmartText.h"
#include "scenes/story/StoryLayout.h"
#include "scenes/story/StoryManager.h"
#include "scenes/story/StoryScene.h"

namespace dunmarrow {

using namespace story;

namespace {

constexpr const char* typingSound = "story_show_text";
constexpr const char* tapSound = "click_show_text";
constexpr float letterSeconds = 0.06f;
/// A finished line ignores taps for this long, so that hurrying it along does not skip it.
constexpr float tapGuardSeconds = 0.5f;
/// True of Japanese and Chinese; in English the typing sound merely restarts early.
constexpr std::size_t bytesPerLetter = 3;

/// From the room's centre. The answers clear a line of three rows on a screen of any height.
constexpr float textRise = -220;
constexpr float answersRise = -365;

/// The opening's replies to a "no".
constexpr int firstReply = 13;
constexpr int replyCount = 5;

}  // namespace

void StoryScene::setupUIChanel() {
    channelText_ = place(makeText("", 24), this, Anchor::TopLeft, mark(0.1, 0.6, textRise), overlayZ);

    yesButton_ = makeButton("btn_yes", [this] { questionOpen(true); });
    noButton_ = makeButton("btn_no", [this] { questionOpen(false); });
    // The buttons are anchored in their middle; moving them in by half a width puts their outer
    // edges on the marks. The width of the yes button serves for both.
    const Vec2 inwards{yesButton_->getWidth() / 2, 0};
    place(yesButton_, this, Anchor::Middle, mark(0.8, 0.6, answersRise) - inwards, overlayZ);
    place(noButton_, this, Anchor::Middle, mark(0.2, 0.6, answersRise) + inwards, overlayZ);
    showAnswers(false);
}

std::string StoryScene::getStoryText() const {
    return localized(chapter().textKey, storyTextIndex_);
}

void StoryScene::callBack_playChannelText(bool keep, int index) {
    // An index of 0 means the line after the last one, as beginLine has already advanced
    // storyTextIndex_.
    if (index != 0) storyTextIndex_ = index;
    const std::string text = getStoryText();
    const bool centred = text.starts_with('*');
    channelText_->setAnchorPoint(centred ? Anchor::MiddleTop : Anchor::TopLeft);
    channelText_->setPositionX(Game::SCREEN_SIZE.x * (centred ? 0.5f : 0.1f));
    keepText_ = keep;
    beginLine(text);
    playTextAnimation(true, tapGuardSeconds);
}

// Leaves the anchor, the horizontal position and keepText_ as the last line with a tap set them.
void StoryScene::callBack_playChannelTextWithOutTap(float seconds) {
    beginLine(getStoryText());
    playTextAnimation(false, seconds);
}

void StoryScene::beginLine(const std::string& text) {
    lineBreakIndex_ = 0;
    lineBreakOffsets_.clear();
    for (std::size_t offset = 0; offset < text.size(); ++offset) {
        if (text[offset] == '\n') lineBreakOffsets_.push_back(offset);
    }

    setTaggedText(channelText_, text);
    channelText_->setTextColor("w", Color::White);
    // The whole text is laid out at once but transparent, and typeLetter then uncovers single
    // letters. This way the height is known for the arrow below, and no letter moves during
    // typing.
    channelText_->setOpacity(0);
    ++storyTextIndex_;

    const float textBottom = channelText_->getPositionY() - channelText_->getHeight();
    textArrow_->setPosition({Game::SCREEN_SAFE_RIGHT * 0.85f, textBottom - 40});
    kit_->playTextBlink(textArrow_);
    playSound(typingSound);
}

void StoryScene::playTextAnimation(bool waitTap, float seconds) {
    // This is also how a tap ends a line: onTouchBegan raises letterCount_ to the full length, and
    // the timer already running arrives here. An empty text ends at once.
    if (letterCount_ >= channelText_->getStringLength()) return endLine(waitTap, seconds);
    typeLetter();
    run(after(letterSeconds, [=, this] { playTextAnimation(waitTap, seconds); }));
}

void StoryScene::typeLetter() {
    // Restarts the typing sound at each new row. Offsets are in bytes and letterCount_ in letters,
    // so a break at byte 30 is met at letter 10 and one at byte 61 at letter 20.
    if (lineBreakIndex_ < lineBreakOffsets_.size() &&
        letterCount_ == static_cast<int>(lineBreakOffsets_[lineBreakIndex_] / bytesPerLetter)) {
        AudioManager::getInstance()->stopSfx(typingSound);
        playSound(typingSound);
        ++lineBreakIndex_;
    }
    if (Node* letter = channelText_->getLetter(letterCount_)) letter->setOpacity(255);
    ++letterCount_;
}

void StoryScene::endLine(bool waitTap, float seconds) {
    AudioManager::getInstance()->stopSfx(typingSound);
    discard(tapButton_);
    // From here the blocker takes the touches, so they no longer reach onTouchBegan. It has no
    // handler at first, which is what makes early taps do nothing.
    tapButton_ = addTouchBlocker(this, tapZ);
    kit_->playArrowShow(textArrow_);

    const auto goOn = [this] { tapCallBack_story(); };
    if (waitTap) {
        run(after(seconds, [this, goOn] { tapButton_->onClick(goOn); }));
    } else {
        // `seconds` covers the typing as well: with 3 seconds and 20 letters, 1.2 have gone into
        // typing and 1.8 remain.
        run(after(seconds - static_cast<float>(channelText_->getStringLength()) * letterSeconds, goOn));
    }
}

bool StoryScene::onTouchBegan() {
    // At 0 no line is being typed, so there is nothing to complete.
    if (letterCount_ == 0) return true;
    playSound(tapSound);
    AudioManager::getInstance()->stopSfx(typingSound);
    letterCount_ = channelText_->getStringLength();
    for (int index = 0; index < letterCount_; ++index) {
        if (Node* letter = channelText_->getLetter(index)) letter->setOpacity(255);
    }
    return true;
}

void StoryScene::tapCallBack_story() {
    playSound(tapSound);
    kit_->playArrowHide(textArrow_);
    discard(tapButton_);
    callBack_story(0.3f, true);
}

void StoryScene::refreshChatText() {
    // A kept line stays visible, but its count is reset all the same, or the next line would count
    // as typed already.
    if (!keepText_) channelText_->setOpacity(0);
    letterCount_ = 0;
}

void StoryScene::callBack_playDialogText(Label* label, const char* key, int count) {
    // Each call shows one row more than the last, rebuilding the text from row 0. When the rows
    // run out, the script goes on without touching the line in the channel.
    if (count >= LocaleManager::getInstance()->getStringArraySize(key)) return callBack_story(0, false);
    std::string text;
    for (int row = 0; row <= count; ++row) {
        text += localized(key, row) + '\n';
    }
    label->setString(text);
    run(after(letterSeconds, [=, this] { callBack_playDialogText(label, key, count + 1); }));
}

void StoryScene::showAnswers(bool shown) {
    yesButton_->setVisible(shown);
    noButton_->setVisible(shown);
}

void StoryScene::questionOpen(bool yes) {
    // A second finger may have been resting on the other answer.
    if (!yesButton_->isVisible()) return;
    showAnswers(false);
    playSound("menu_btn_click");
    if (yes) return callBack_story(0, false);

    int reply = 0;
    // Draws again until the reply differs from the last one. The replies are 13 to 17 and
    // lastAnswerText_ starts at 0, so the first draw always stands.
    do {
        reply = firstReply + randomBelow(replyCount);
        logLine("story", format("check %u", reply));
    } while (reply == lastAnswerText_);
    logLine("story", format("click %u", reply));
    lastAnswerText_ = reply;

    // runSteps has already moved past the question, so one step back makes the tap after the reply
    // begin it anew.
    --storyStep_;  // The question is put again.
    callBack_playChannelText(true, reply);
}

}  // namespace dunmarrow
