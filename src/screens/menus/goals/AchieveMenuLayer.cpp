/*
 * Fills a list with one row per achievement, each drawn from the level the player is on at that
 * moment. All progress lives in the manager; a row holds only widgets, and updateAchive has them
 * rewritten in setup, on show, after a claim and after the cheat reset. A click on a row's button
 * runs through handleReward to the manager and back to updateAchive. The button state and the
 * count of waiting rewards both rest on isClaimable, so the two agree.
 */
#include "screens/menus/goals/AchieveMenuLayer.h"

#include "framework/Game.h"
#include "framework/widgets/SmartText.h"
#include "game/state/AchievementManager.h"
#include "game/state/GameManager.h"
#include "screens/menus/base/MenuParts.h"

namespace dunmarrow {
namespace {

// Neither index is checked here, so row must lie within the achievement table and the manager's
// level number within that row's levels.
const Achievement& presentLevel(const AchievementManager& achievements, int row) {
    return achievements.getMyTotalAchievement()[row].levels[achievements.getAchieveLevelNow(row)];
}

// Meeting the target isn't enough: the claimed flag keeps a level whose reward was taken from
// being offered or counted again.
bool isClaimable(const AchievementManager& achievements, const Achievement& level) {
    return !level.claimed && achievements.checkAchiveTypeAchievement(level);
}

/// The count over the target. A count is shown in full, money only up to the target.
std::string progressLine(const AchievementManager& achievements, const Achievement& level) {
    std::string count = std::to_string(achievements.getAchieveData_int(level.type));
    std::string target = std::to_string(level.target);
    // For money both strings set above are replaced, since its target sits in bigTarget and its
    // amount is a TrillionNumber. An amount of 7 against a target of 5 reads as 5 over 5.
    if (level.type == GameConstant::ACHIEVEMENT_MAX_MONEY_GET) {
        const TrillionNumber money(level.bigTarget);
        count = std::min(achievements.getAchieveData_TrillionNumber(level.type), money).toStringWithUnit(1);
        target = money.toStringWithUnit(1);
    }
    // Once the target is met the count carries a tag, so the result has to go through
    // setTaggedText. Below the target, 3 of 10 comes out as plain (3/10).
    return format("(%s/%s)", achievements.checkAchiveTypeAchievement(level) ? tagged("y", count) : count, target);
}

}  // namespace

// The constructor makes each widget once, with its text and trophy still blank; fill writes
// everything that depends on the achievement, so it can run again on the same row.
class AchievementRow : public MenuRow {
public:
    static constexpr auto picture = "achievement_list_new.png";
    static constexpr float gap = 11.5f;

    AchievementRow() : MenuRow(picture) {
        const auto [width, height] = getContentSize();
        trophy_ = place(make<Sprite>(), frame_, Anchor::MiddleLeft, {11, height / 2});
        name_ = place(fitLine(makeLabel("", 22), 280), frame_, Anchor::TopLeft, {81, height - 10});
        lamps_ = place(make<Node>(), frame_, Anchor::BottomLeft, {81, height / 2 - 5});
        cleared_ = place(makeLabel(localized("CLEAR_TEXT"), 22, Color::Yellow), frame_, Anchor::MiddleRight,
                         {width - 20, height / 2});
        claim_ = place(makeRewardButton(), frame_, Anchor::MiddleRight, {width - 11, height / 2});
        // A child of the button, placed from the button's own size, so it follows the button if
        // that is moved.
        notice_ = placeSprite("icon_notice.png", claim_, Anchor::TopRight,
                              {claim_->getWidth() + 10, claim_->getHeight() + 22});
        // Reads the button's bounding box, so claim_ must be placed before this.
        progress_ = place(makeText("", 19), frame_, Anchor::BottomRight, {claim_->getBoundingBox().left() - 5, 8});
    }

    void fill(const AchievementManager& achievements, int row, std::function<void()> onClaim) {
        const Achievement& level = presentLevel(achievements, row);
        trophy_->setSpriteFrame(ACHIEVEMENT_SPRITE_PATH[level.icon]);
        name_->setString(localized("totalAchievement", row, 0));
        // Takes all levels of the achievement, not just the present one: the lamps show how many
        // are claimed.
        showLamps(achievements.getMyTotalAchievement()[row].levels);

        cleared_->setVisible(level.claimed);
        progress_->setVisible(!level.claimed);
        setTaggedText(progress_, progressLine(achievements, level));
        claim_->setVisible(!level.claimed);
        claim_->setEnabled(isClaimable(achievements, level));
        claim_->onClick(std::move(onClaim));
        // Reads the state that setEnabled has just stored, so it must come after that call.
        notice_->setVisible(claim_->isEnabled());
    }

private:
    void showLamps(const std::vector<Achievement>& levels) {
        // A row is filled on each refresh; without this, new lamps would pile up on the old ones.
        lamps_->removeAllChildren();
        float x = 0;
        for (const Achievement& level : levels) {
            const char* lamp = level.claimed ? "achieve_lv_on.png" : "achieve_lv_off.png";
            // Each lamp starts one unit after the last: with lamps 20 wide they stand at 0, 21 and
            // 42.
            x += placeSprite(lamp, lamps_, Anchor::MiddleLeft, {x, 0})->getWidth() + 1;
        }
    }

    Sprite* trophy_;
    Label* name_;
    Node* lamps_;
    Label* cleared_;
    Button* claim_;
    Sprite* notice_;
    SmartText* progress_;
};

void AchieveMenuLayer::setup() {
    CrownMenuLayer::setup();
    achievements_ = AchievementManager::getInstance();
    // The progress has to be loaded before updateAchive fills the first rows from it.
    achievements_->loadAchieveData();

    list_ = MenuList<AchievementRow>::addTo(getBG(), {479, tallList.height}, [this](AchievementRow& row, int index) {
        row.fill(*achievements_, index, [=, this] { handleReward(index); });
    });
    updateAchive();
    if (Game::getInstance()->isCheat()) cheatData();
}

void AchieveMenuLayer::show() {
    showAs(GameScene::CROWN_MENU_ACHIEVEMENT);
    updateAchive();
}

int AchieveMenuLayer::checkHaveRewardCanGet() const {
    int ready = 0;
    for (int row = 0; row < std::ssize(achievements_->getMyTotalAchievement()); ++row) {
        // Adds 0 or 1 per row, as only the present level counts. Rows whose levels are claimable,
        // unmet and claimed give 1 together.
        ready += isClaimable(*achievements_, presentLevel(*achievements_, row));
    }
    return ready;
}

void AchieveMenuLayer::updateAchive() {
    list_->showRows(achievements_->getMyTotalAchievement().size());
}

void AchieveMenuLayer::handleReward(int row) {
    showAlert(achievements_->getReward(row));
    // Must follow getReward, or the row would still show the state from before the claim.
    updateAchive();
}

void AchieveMenuLayer::cheatData() {
    // The handler holds a reference to the switch itself, not a copy, so a click changes the value
    // in debugSwitches and the alert names the new state.
    const auto addSwitch = [this](const std::string& name, float x, bool& flag) {
        addCheatButton(getBG(), name, {x, 0}, [this, name, &flag] {
            flag = !flag;
            showAlert(name + (flag ? ": on" : ": off"));
        });
    };
    addSwitch("damage", 30, game_->debugSwitches().hugeDamage);
    addSwitch("auto route", 140, game_->debugSwitches().autoRoute);
    addCheatButton(getBG(), "reset", {250, 0}, [this] {
        achievements_->cheatResetAchievement();
        updateAchive();
    });
}

}  // namespace dunmarrow
