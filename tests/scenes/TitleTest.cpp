/*
 * Switches the language from the title screen and checks that the sheet with the captions is
 * replaced, then plays on to the first turn with the new pictures.
 */
#include "engine/services/Device.h"
#include "framework/Game.h"
#include "framework/LocaleManager.h"
#include "framework/Prelude.h"
#include "support/GameTest.h"

namespace dunmarrow {
namespace {

using Title = GameTest;

TEST_F(Title, ASwitchOfLanguageBringsItsCaptionsAndLosesNoPicture) {
    const auto captionSheet = [] { return pictures().frame("title/btn_start_off.png").texture; };
    drive("profile graduate\n launch");
    Game::getInstance()->setCheat(true);
    drive("until button title/btn_start_off.png");
    // Holding a reference keeps the old texture alive, so the new one cannot be given the same
    // address and pass for it in the comparison below.
    const Ref<Texture> english = captionSheet();

    drive("tap btn_iap_off.png\n tap 520 520\n wait 1");
    EXPECT_EQ(LocaleManager::getInstance()->getLanguage(), LanguageJapanese);
    EXPECT_NE(captionSheet(), english.get());
    drive(
        "tap title/btn_start_off.png\n until button select/select_next.png\n tap select/select_next.png\n until turn");
}

}  // namespace
}  // namespace dunmarrow
