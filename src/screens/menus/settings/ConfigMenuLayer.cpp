/*
 * Builds the settings panel and ties its sliders to the audio manager and its buttons to the
 * platform's services. The sliders take their start from the stored volumes and report back
 * through two plain functions. Giving up takes two steps: an alert with two buttons, then either a
 * direct way to the world map during the tutorial or the callback outside it. Sharing hides the
 * menu for the picture and brings it back afterwards if nothing else has taken its place.
 */
#include "screens/menus/settings/ConfigMenuLayer.h"

#include "BuildSettings.h"
#include "engine/text/AtlasLabel.h"
#include "engine/ui/Slider.h"
#include "framework/AudioManager.h"
#include "framework/Game.h"
#include "game/state/CurrentGameManager.h"
#include "game/state/GameManager.h"
#include "platform/CommonFunction.h"
#include "scenes/map/WorldMapScene.h"

namespace dunmarrow {
namespace {

/// Rounds down, but not for the error of a float: 0.53f is a hair below 0.53.
int toPercent(float volume) {
    // As a float, 0.53f times 100 comes to about 52.999996, which the cast alone would cut to 52.
    // With 0.001 added it gives 53, while 0.538 still gives 53 and not 54.
    return static_cast<int>(volume * 100 + 0.001f);
}

void bgmVolumeCallback(float volume, bool store) {
    AudioManager::getInstance()->setBgmVolume(volume, store);
}

void sfxVolumeCallback(float volume, bool store) {
    AudioManager::getInstance()->setSfxVolume(volume, store);
}

/// The volume follows the knob at once, and is stored when the knob is let go.
void addVolumeSlider(Node* panel, float y, float volume, void (*onChange)(float volume, bool store)) {
    constexpr float heldKnobScale = 1.3f;
    constexpr float knobSeconds = 0.1f;

    auto* slider = make<Slider>("Slider/sliderTrack.png", "Slider/sliderProgress.png", "Slider/slider_fix.png");
    place(slider, panel, Anchor::BottomRight, {panel->getWidth() - 54, y});
    // Set before onSlide is attached, so this first value is not sent to onChange, and before the
    // figure is made, which reads it back.
    slider->setPercent(toPercent(volume));

    Sprite* knob = slider->getKnob();
    // As a child of the knob, the figure moves and grows with it.
    auto* figure = place(makeDigits(slider->getPercent()), knob, Anchor::MiddleBottom, {knob->getWidth() / 2, 27.5f});
    figure->setScale(0.4f);

    // The lambda copies what it uses, because it outlives this call.
    slider->onSlide([=](SliderEvent event) {
        if (event == SliderEvent::KnobDown) knob->run(scaleTo(knobSeconds, heldKnobScale));
        if (event == SliderEvent::KnobUp) knob->run(scaleTo(knobSeconds, 1));
        // KnobUp goes on past this line as well as shrinking the knob, since it is the event that
        // stores the volume. KnobDown stops here, having changed no value.
        if (event != SliderEvent::PercentChanged && event != SliderEvent::KnobUp) return;

        const int percent = slider->getPercent();
        figure->setString(std::to_string(percent));
        // The cast keeps the fraction: 53 becomes 0.53, where dividing two integers would give 0.
        onChange(static_cast<float>(percent) / 100, event == SliderEvent::KnobUp);
    });
}

}  // namespace

void ConfigMenuLayer::setup() {
    OptionsMenuLayer::setup();
    const auto [width, height] = getBG()->getContentSize();
    Sprite* panel = placeSprite("bg_config.png", getBG(), Anchor::MiddleTop, {width / 2, height - 18});
    place(makeButton("btn_giveup", [this] { showGiveUpLayer(); }), getBG(), Anchor::BottomRight, {width - 26, 26});

    const float right = panel->getWidth() - 21;
    place(makeButton("btn_review", review), panel, Anchor::BottomRight, {right, 156});
    place(makeButton("btn_share", [this] { twitterShare(); }), panel, Anchor::BottomRight, {right, 78});
    place(makeButton("btn_mail", email), panel, Anchor::BottomRight, {right, 3});

    const AudioManager* audio = AudioManager::getInstance();
    addVolumeSlider(panel, 335, audio->getBgmVolume(), bgmVolumeCallback);
    addVolumeSlider(panel, 255, audio->getSfxVolume(), sfxVolumeCallback);
}

void ConfigMenuLayer::showGiveUpLayer() {
    const Question question = createGiveUpLayer();
    // The keep button has no handler of its own from this class; it is handed to the alert
    // together with the content.
    createCustomAlert(question.content, question.keepButton);
}

ConfigMenuLayer::Question ConfigMenuLayer::createGiveUpLayer() {
    Sprite* frame = Sprite::fromFrame("dialog_giveup.png");
    const float width = frame->getWidth();
    place(makeLabel(localized("CONFIG_GIVE_UP_TITLE"), 28), frame, Anchor::Middle, {width / 2, 153});
    place(makeLabel(localized("CONFIG_GIVE_UP_TEXT"), 20, Color::Orange), frame, Anchor::Middle, {width / 2, 122});

    Button* giveUp = place(makeButton("btn_giveup"), frame, Anchor::BottomLeft, {67, 30});
    Button* keep = place(makeButton("btn_keep"), frame, Anchor::BottomRight, {width - 63, 30});
    // The whole frame is captured, so that giveUpOnClick can switch off both of its buttons.
    giveUp->onClick([=, this] { giveUpOnClick(frame); });
    return {frame, keep};
}

void ConfigMenuLayer::giveUpOnClick(Node* question) {
    // Comes first, so that a second press, or one on the other button, cannot follow while the
    // scene is changing.
    disableButtonsIn(question);
    playBtnClickSound();
    CurrentGameManager* run = CurrentGameManager::getInstance();
    // In the tutorial the callback is not called. The flag is cleared before the world map is
    // created, so the new scene already finds it changed.
    if (run->checkInTutorial()) {
        run->rememberPlayerInTutorial(false);
        game_->goToScene(WorldMapScene::create(), false);
    } else {
        notify(giveUp_);
    }
}

void ConfigMenuLayer::review() {
    playBtnClickSound();
    Game::getInstance()->review();
}

void ConfigMenuLayer::twitterShare() {
    playBtnClickSound();
    // The menu has to be gone before the capture, or it would be in the picture. The value that
    // screenCapture returns sets how long to wait before reopening.
    hide();
    run(after(game_->screenCapture(GameConstant::SHARE_INFO_GENERAL), [this] {
        // In the meantime the player may have opened another menu or set the party walking.
        if (game_->getMenuEnableTouch() && !game_->checkMenuShowing()) BaseMenuLayer::show(true);
    }));
}

void ConfigMenuLayer::email() {
    playBtnClickSound();
    CommonFunction* platform = CommonFunction::getInstance();
    const auto subject = format("%s Android v%s", localized("MAIL_SUBJECT_TEXT"), platform->getPackageVersion());
    // The system's version and the device's model go on lines of their own below the text that
    // invites the player to write.
    const auto body = format("%s\nOS: Android %s\nDevice: %s\n", localized("TEXT_HELP_MAIL_ENTER_CONTENT"),
                             platform->getOSVersion(), platform->getModelName());
    platform->showGameShareMail(settings::supportMail, subject, body);
}

}  // namespace dunmarrow
