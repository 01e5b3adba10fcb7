/*
 * Lists the skills with their levels, effects and prices, and buys levels from the game's state.
 * Each refresh goes through refreshData, which has the list fill its rows again through
 * refreshContent. A press leads to levelUp, which either buys at once or opens a dialog first;
 * both ways end in buyLevel, the one place where a level is bought and the rows are redrawn after
 * it.
 */
#include "screens/menus/party/SkillMenuLayer.h"

#include "framework/widgets/SmartButton.h"
#include "framework/widgets/SmartText.h"
#include "game/state/GameManager.h"
#include "screens/menus/base/BaseDialogLayer.h"
#include "screens/menus/base/MenuParts.h"

namespace dunmarrow {
using namespace GameConstant;
namespace {

/// The icons' names up to ".png" or "_lock.png". There is no number 08.
constexpr std::array<const char*, SKILL_TOTAL> SKILL_SPRITE_PATH{
    "shop/icon_skill_00", "shop/icon_skill_01", "shop/icon_skill_02", "shop/icon_skill_03", "shop/icon_skill_04",
    "shop/icon_skill_05", "shop/icon_skill_06", "shop/icon_skill_07", "shop/icon_skill_09", "shop/icon_skill_10"};

/// The columns of "totalSkill".
enum SkillText { Name, EffectFormat, Teaser };

std::string skillText(HeroSkill skill, SkillText column) {
    return localized("totalSkill", skill, column);
}

// Skill 8, for instance, has the icon numbered 09, and gives "shop/icon_skill_09_lock.png" until
// it is learned.
std::string skillIcon(HeroSkill skill, bool learned) {
    return SKILL_SPRITE_PATH[skill] + std::string(learned ? ".png" : "_lock.png");
}

}  // namespace

class SkillRow : public MenuRow {
public:
    static constexpr auto picture = "frame_skill.png";

    SkillRow() : MenuRow(picture) {
        const float height = getHeight();
        // The first skill's icon only stands in until fill sets the right one, but it must be a
        // real picture, because the name is placed by its right edge.
        icon_ = placeSprite(skillIcon(HP_LIMITE_UP, true), frame_, Anchor::MiddleLeft, {10, height / 2});
        name_ = place(makeLabel("", 22), frame_, Anchor::TopLeft, {icon_->getBoundingBox().right() + 9, height - 10});
        level_ = place(makeText("", 18), frame_, Anchor::BottomLeft, {180, 60});
        effect_ = place(makeText("", 18), frame_, Anchor::TopLeft, {138, height - 77});
        effect_->getVirtualRenderer()->setMaxLineWidth(216);
        // The position is left empty here, since showPrice works it out anew each time.
        price_ = place(makeText("", 18), frame_, Anchor::MiddleRight, {});
        diamond_ = placeSprite("icon_diamond.png", frame_, Anchor::MiddleRight, priceEnd());
        diamond_->setScale(0.9f);
        levelUpButton = addLevelUpButton(frame_);
    }

    // Level 0 means not learned: the row then has no name and shows the teaser. From level 1 on,
    // the effect text is a format that takes the skill's present value.
    void fill(const GameManager& game, HeroSkill skill) {
        const int level = game.getSkillCount(skill);
        const bool learned = level > 0;
        frame_->setSpriteFrame(learned ? picture : "shop/frame_skill_lock.png");
        icon_->setSpriteFrame(skillIcon(skill, learned));
        name_->setString(learned ? skillText(skill, Name) : "");
        setTaggedText(effect_, learned
                                   ? format(skillText(skill, EffectFormat), game.getMyShopValue(skill, SHOP_TYPE_SKILL))
                                   : skillText(skill, Teaser));
        // The level's number is tagged "r" at the maximum and "g" below it.
        setTaggedText(level_, "Lv." + tagged(game.isSkillLevelMax(skill) ? "r" : "g", std::to_string(level)));
        showPrice(game.getSkillUpgradePrice(skill), totalSkill[skill].paidInDiamonds, !game.isSkillLevelMax(skill));
    }

    SmartButton* levelUpButton;

private:
    Vec2 priceEnd() const { return {getWidth() - 14, 108}; }

    // Diamond prices are written in full, coin prices shortened and followed by a "G". A price in
    // diamonds moves left by the width of the diamond, which stands at the row's end: an icon 36
    // wide puts the price's right edge 36 before priceEnd. At the maximum level both are hidden.
    void showPrice(const TrillionNumber& price, bool inDiamonds, bool visible) {
        setTaggedText(price_, inDiamonds ? price.toString() : price.toStringWithUnit(2) + tagged("y", "G"));
        price_->setPosition(priceEnd() - Vec2{inDiamonds ? diamond_->getBoundingBox().size.width : 0, 0});
        price_->setVisible(visible);
        diamond_->setVisible(visible && inDiamonds);
    }

    Sprite* icon_;
    Label* name_;
    SmartText* level_;
    SmartText* effect_;
    SmartText* price_;
    Sprite* diamond_;
};

void SkillMenuLayer::setup() {
    BaseMenuLayer::setup();
    disableBlackBlock();
    createHeaderTap({{"icon_skill.png"}});
    createSkillTableView();
}

void SkillMenuLayer::createSkillTableView() {
    // Here totalSkill is indexed by row, elsewhere by skill, so the entry of each skill has to
    // stand at the position that equals its id.
    list_ = MenuList<SkillRow>::addTo(getBG(), tallList,
                                      [this](SkillRow& row, int index) { refreshContent(row, totalSkill[index].id); });
    refreshData();
}

void SkillMenuLayer::show() {
    BaseMenuLayer::show(false);
    // The rows hold what the last fill wrote, so levels and prices are read again on opening.
    refreshData();
}

void SkillMenuLayer::refreshData() {
    list_->showRows(totalSkill.size());
}

void SkillMenuLayer::refreshContent(SkillRow& row, HeroSkill skill) {
    row.fill(*game_, skill);
    refreshButtonStatus(row.levelUpButton, skill);
    onClickAndHold(row.levelUpButton, [=, this] { levelUp(skill); });
    // Holding must not ask for diamonds again and again, so the listener is replaced by an empty
    // one. This has to follow onClickAndHold, which is called at every fill.
    if (totalSkill[skill].paidInDiamonds) row.levelUpButton->addLongPressEventListener({});
}

void SkillMenuLayer::refreshButtonStatus(Button* button, HeroSkill skill) const {
    // Once the hearts are at maxHearts, another level of this skill would add nothing, so its
    // button is refused even if the level is below its maximum and can be paid.
    const bool pointless = skill == HP_LIMITE_UP && game_->getFinalHeartSlot() >= GameManager::maxHearts;
    showLevelUpState(button, game_->isSkillLevelMax(skill), game_->canSkillLevelUp(skill) && !pointless);
}

Button* SkillMenuLayer::getSkillUpButton(int row) const {
    const SkillRow* built = list_->rowAt(row);
    return built ? built->levelUpButton : nullptr;
}

void SkillMenuLayer::levelUp(HeroSkill skill) {
    totalSkill[skill].paidInDiamonds ? askBeforeLevelUp(skill) : onClickLevelup(skill);
}

void SkillMenuLayer::onClickLevelup(HeroSkill skill) {
    if (!buyLevel(skill)) playDisableSound();
}

// Nothing is bought until the dialog's button is pressed. The price in the text is the one at
// opening, while buyLevel leaves the decision to the game at the time of the press.
void SkillMenuLayer::askBeforeLevelUp(HeroSkill skill) {
    BaseDialogLayer* dialog = createDialog();
    dialog->setDialogString(format(localized("SKILL_CLICK_COST_DIAMOND_TEXT"), skillText(skill, Name),
                                   game_->getSkillUpgradePrice(skill).toStringWithUnit(1)));
    dialog->getButton()->onClick([=, this] { dialogOnClickLevelup(dialog, skill); });
}

// The dialog closes whether or not the purchase went through, and a refusal makes no sound here,
// unlike in onClickLevelup.
void SkillMenuLayer::dialogOnClickLevelup(BaseDialogLayer* dialog, HeroSkill skill) {
    buyLevel(skill);
    dialog->hide();
}

// On refusal it returns before any sound or redraw, so that the caller can choose how to answer.
bool SkillMenuLayer::buyLevel(HeroSkill skill) {
    if (!game_->skillLevelUp(skill, false)) return false;
    playBtnClickSound();
    refreshData();
    return true;
}

}  // namespace dunmarrow
