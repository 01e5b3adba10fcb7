/*
 * Shows the sum behind one class's attack and sells attack levels for tickets. The widgets are
 * built once in setup; setCurrentCharacter then picks the class and its price pictures, and show
 * writes the figures and starts the animation, so the class has to be set first. A purchase
 * doesn't redraw anything by itself: it notifies through refreshParty_, and the new values appear
 * with the next refreshData.
 */
#include "screens/menus/party/PartyInformationLayer.h"

#include "framework/Game.h"
#include "framework/widgets/SmartButton.h"
#include "framework/widgets/SmartText.h"
#include "game/stage/figures/AttackEffects.h"
#include "game/state/GameManager.h"
#include "screens/menus/base/MenuParts.h"

namespace dunmarrow {
using namespace GameConstant;
namespace {

// Filled with the price in tickets, which the pictures show.
constexpr auto upgradeOff_btn = "atk_UI/btn_upgrade_%02d_off.png";
constexpr auto upgradeOn_btn = "atk_UI/btn_upgrade_%02d_on.png";
constexpr auto upgradeLock_btn = "atk_UI/btn_upgrade_%02d_lock.png";

/// The elements of "PARTY_UI_TEXT".
enum Title { TotalTitle, BaseTitle, FirstPartTitle };

// The Title values are positions in the localized list, so their order must match it.
std::string title(int index) {
    return localized("PARTY_UI_TEXT", index);
}

// Parts follow the two leading titles, so part 0 reads element 2. The cast cuts off decimals,
// turning 0.259 into 25%, and being unsigned it needs a fraction that isn't negative.
std::string titleWithPercent(int part, float fraction) {
    return format("%s (%u%%)", title(FirstPartTitle + part), static_cast<unsigned>(fraction * 100));
}

}  // namespace

void PartyInformationLayer::setup() {
    setMenuType(MENU_TYPE_POP_UP);
    BaseMenuLayer::setup();
    setBlackOpacity(190);

    const float height = getBG()->getHeight();
    name_ = place(fitLine(makeLabel("", 24), 165), getBG(), Anchor::TopLeft, {15, height - 10});
    level_ = place(makeLabel("", 24), getBG(), Anchor::TopLeft, {185, height - 10});
    buildUpgradeBlock();
    buildFigures();
    effect_ = place(make<Sprite>(), getBG(), Anchor::BottomLeft, {30, 307});
    character_ = place(make<Sprite>(), getBG(), Anchor::Middle, {329, 373});
    // Needs upgradeButton_, so it comes after buildUpgradeBlock; it gives the button its first
    // pictures.
    setCurrentCharacter(CHARACTER_TYPE_HERO);

    if (!Game::getInstance()->isCheat()) return;
    // The button gets an empty click handler, because onClickAndHold supplies the action.
    onClickAndHold(addCheatButton(getBG(), "item sword", {0, height}, {}), [this] {
        game_->addTotalAtkItem(1, true);
        notify(refreshParty_);
    });
}

void PartyInformationLayer::buildUpgradeBlock() {
    const Rect icon = placeSprite("shop/icon_upgrade.png", getBG(), Anchor::BottomLeft, {34, 265})->getBoundingBox();
    // Placed from the icon's bounding box, so it keeps its gap of 6 if the icon's size changes.
    attackLevel_ =
        place(makeLabel("", 20, Color::Orange), getBG(), Anchor::MiddleLeft, {icon.right() + 6, icon.middle().y});
    Label* tips = makeLabel(localized("PARTY_UI_TEXT_UPGRADE_TIPS_TEXT"), 18, Color::Yellow);
    place(tips, getBG(), Anchor::BottomLeft, {75, 208})->setLineHeight(19);

    upgradeButton_ = place(SmartButton::create(), getBG(), Anchor::BottomLeft, {321, 230});
    upgradeButton_->setScale(0.8f);
    onClickAndHold(upgradeButton_, [this] { onClickAtkLevelUp(); });

    // The icon and the word hang on the left edge of the count, and so make room for it.
    tickets_ = place(makeLabel("", 20), getBG(), Anchor::BottomRight, {getBG()->getWidth() - 29, 205});
    const Sprite* ticket = placeSprite("shop/icon_ticket.png", tickets_, Anchor::MiddleRight, {0, 11});
    // Shifted left by the ticket's width to stand beside it: a ticket 30 wide puts the word's
    // right edge at -30.
    place(makeLabel(localized("PARTY_UI_TEXT_GET_UNIT"), 20), tickets_, Anchor::BottomRight, {-ticket->getWidth(), 0});
}

void PartyInformationLayer::buildFigures() {
    const auto addFigure = [this](int titleIndex, float size, Vec2 left) {
        // The value shares the title's height and is anchored at its right end, so longer numbers
        // grow toward the title.
        const Vec2 right{getBG()->getWidth() - 26, left.y};
        return Figure{place(makeLabel(title(titleIndex), size), getBG(), Anchor::MiddleLeft, left),
                      place(makeText("", size), getBG(), Anchor::MiddleRight, right)};
    };
    total_ = addFigure(TotalTitle, 24, {29, 172});
    base_ = addFigure(BaseTitle, 20, {40, 147});

    float y = 123;
    // The part number picks the icon, the title and the slot in parts_, so the Part values, the
    // numbered pictures and the localized titles must keep one order.
    for (int part = 0; part < PartCount; ++part) {
        const auto picture = format("atk_UI/atk_ui_icon_%02d.png", part);
        const Rect icon = placeSprite(picture, getBG(), Anchor::MiddleLeft, {36, y})->getBoundingBox();
        parts_[part] = addFigure(FirstPartTitle + part, 20, {icon.right() + 10, y});
        // Rows step down by the icon's height plus 8: icons 20 high stand at 123, 95 and 67.
        y -= icon.size.height + 8;
    }
}

void PartyInformationLayer::setCurrentCharacter(int type) {
    type_ = static_cast<CharacterType>(type);
    const int cost = GameManager::getTicketCost(type_);
    // The price is part of the file name, so each cost needs its own three pictures; a cost of 5
    // asks for btn_upgrade_05_off.png and its two companions.
    upgradeButton_->loadTextures(format(upgradeOff_btn, cost), format(upgradeOn_btn, cost),
                                 format(upgradeLock_btn, cost));
    // Drops the state left by the previous class. The refresh in show then decides whether this
    // class can be upgraded.
    upgradeButton_->setEnabled(true);
}

void PartyInformationLayer::show() {
    BaseMenuLayer::show(false);
    refreshData();
    refreshAnimate();
}

void PartyInformationLayer::refreshData() {
    name_->setString(localized("CHARACTER_NAME_TEXT", type_));
    level_->setString(format("Lv.%d", game_->getMyHeroLevel(type_)));
    level_->setTextColor(levelColor(game_->isLevelMax(type_)));
    attackLevel_->setString(
        format("%s Lv.%d", localized("PARTY_UI_TEXT_UPGRADE_TEXT"), game_->getMyHeroAtkUpLevel(type_)));
    tickets_->setString(format(":%d", game_->getUpgradeTicket()));
    refreshUpgradeButton();
    refreshParts();
}

void PartyInformationLayer::refreshUpgradeButton() {
    const bool atMaximum = game_->isAtkLevelMax(type_);
    const bool affordable = game_->getUpgradeTicket() >= GameManager::getTicketCost(type_);
    // Sounds only when a lack of tickets is about to turn an enabled button off, so the old state
    // must be read before setEnabled. At a cost of 3, buying with 4 tickets leaves 1: the next
    // refresh sounds once, and later ones stay silent.
    if (isVisible() && upgradeButton_->isEnabled() && !atMaximum && !affordable) playDisableSound();
    upgradeButton_->setEnabled(affordable && !atMaximum);
}

void PartyInformationLayer::refreshParts() {
    // The prefix is joined on before the tags are read, so the coloured sword count and the number
    // fit in one text.
    const auto show = [](const Figure& figure, const TrillionNumber& value, const std::string& prefix = {}) {
        setTaggedText(figure.value, prefix + value.toStringWithUnit(2));
    };
    // The total is taken from the game as it is, not added up from the lines shown here.
    const AttackParts attack = game_->getAttackParts(type_);
    const int swords = game_->getTotalAtkItem();
    const std::string count = std::to_string(swords);
    const std::string swordsHeld = format("(%s:%s)  ", localized("PARTY_UI_TEXT_GET_UNIT"),
                                          swords >= GameManager::maxAtkItems ? tagged("y", count) : count);
    show(total_, attack.total);
    show(base_, attack.base);
    show(parts_[SwordPart], attack.sword, swordsHeld);
    show(parts_[UpgradePart], attack.upgrade);
    show(parts_[AdditionPart], attack.addition);
    show(parts_[BuffPart], attack.buff);
    show(parts_[SpecialPart], attack.special);

    // The sword line adds 1 to its fraction, so 0.5 reads as 150%, while the buff and special
    // lines show 0.5 as 50%. The upgrade and addition titles keep the text from buildFigures.
    parts_[SwordPart].title->setString(titleWithPercent(SwordPart, game_->getSwordAttkPercent(type_) + 1));
    parts_[BuffPart].title->setString(titleWithPercent(BuffPart, game_->getBuffAttkPercent(type_)));
    parts_[SpecialPart].title->setString(titleWithPercent(SpecialPart, game_->getSpecialAttkPercent(type_)));
}

void PartyInformationLayer::refreshAnimate() {
    constexpr float restSeconds = 0.5f;
    // Formatted in two rounds: the class number goes in here, and the doubled percent sign leaves
    // %02d for frameNames to fill.
    const auto effectFrames = format("atk_UI/attack/effect_%02d_%%02d.png", type_);
    const ActionPtr effect = animate(frameNames(effectFrames, 0, CHAR_ATTK_EFFECT_FRAME[type_]), 0.05f);
    const ActionPtr steps =
        repeat(animate(frameNames(format("atk_UI/char/%02d_left_%%02d.png", type_), 0, 2), 0.17f), 2);
    const ActionPtr strike = animate({format("atk_UI/char/%02d_attack.png", type_)}, 0.2f);
    const float halfStrike = strike->getDuration() / 2;

    // The two loops are equally long, so the effect always sets in halfway through the strike.
    character_->stopAllActions();
    character_->setSpriteFrame(format("char/%02d_attack.png", type_));
    character_->run(repeatForever(sequence(steps, strike, delay(effect->getDuration() + restSeconds))));
    effect_->stopAllActions();
    // Stopping the old loop may leave the effect showing, so it is hidden until showSelf runs.
    effect_->setVisible(false);
    // With a strike of 0.2 s, both loops last the steps plus the effect plus 0.7 s: 0.2 + 0.5
    // above, 0.1 + 0.1 + 0.5 here. A change to one delay needs its match in the other, or they
    // drift apart.
    effect_->run(repeatForever(sequence(delay(steps->getDuration() + halfStrike), showSelf(), effect, hideSelf(),
                                        delay(halfStrike + restSeconds))));
}

void PartyInformationLayer::onClickAtkLevelUp() {
    // A refused upgrade only plays the sound; the party isn't notified.
    if (!game_->atkLevelUp(type_)) return playDisableSound();
    playBtnClickSound();
    notify(refreshParty_);
}

}  // namespace dunmarrow
