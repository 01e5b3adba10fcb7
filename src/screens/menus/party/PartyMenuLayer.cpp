/*
 * Draws a scrolling list of classes and passes presses on it to the game's state. After setup has
 * built the list, order_ decides which class each row shows, and the list's callback reads it
 * whenever a row is filled. A class's standing drives both the sort and the look of its row, and
 * is worked out afresh at each use rather than stored. The marks for new classes live in
 * DataManager, one entry per class, so the rows read them without needing the layer.
 */
#include "screens/menus/party/PartyMenuLayer.h"

#include <algorithm>

#include "framework/storage/DataManager.h"
#include "framework/widgets/SmartButton.h"
#include "game/stage/rules/PanelManager.h"
#include "game/state/CurrentGameManager.h"
#include "game/state/GameManager.h"
#include "game/state/SaveLoadManager.h"
#include "screens/menus/base/MenuParts.h"
#include "screens/menus/collection/TreasureParts.h"

namespace dunmarrow {
using namespace GameConstant;
namespace {

/// In the order of the list.
enum class Standing { InParty, Met, Unmet };

// The hero is never Unmet, whatever the save says. For a fellow the save is asked first, so a
// class not yet unlocked is Unmet before its count in the party is looked at.
Standing standingOf(CharacterType type) {
    if (type != CHARACTER_TYPE_HERO && SaveLoadManager::getInstance()->isFirstTimeUnlockCharacter(type)) {
        return Standing::Unmet;
    }
    return GameManager::getInstance()->getSameTypeFellowCount(type) > 0 ? Standing::InParty : Standing::Met;
}

// In the tutorial every class but the hero is locked, even one that is already in the party.
bool isLocked(CharacterType type) {
    if (type == CHARACTER_TYPE_HERO) return false;
    return standingOf(type) == Standing::Unmet || CurrentGameManager::getInstance()->checkInTutorial();
}

// The type's number is part of the picture's name: an unlocked type 3 gives
// "shop/icon_char_03.png" in the party and "shop/icon_char_03_noparty.png" out of it. A lock
// overrides the standing, so it is tested second.
std::string portraitOf(CharacterType type) {
    const char* look = standingOf(type) == Standing::InParty ? "" : "_noparty";
    // The classes that anybody can recruit are no secret.
    if (isLocked(type)) look = type <= CHARACTER_TYPE_WIZARD ? "_noparty" : "_lock";
    return format("shop/icon_char_%02d%s.png", type, look);
}

std::string noticeKey(CharacterType type) {
    return format("USER_FELLOW_NOTICE_CHECK_KEY_[%s]", GAME_HERO_NAME_KEY[type]);
}

}  // namespace

class PartyRow : public MenuRow {
public:
    static constexpr auto picture = "shop/frame_party_lock.png";

    PartyRow() : MenuRow(picture) {
        const auto [width, height] = getContentSize();
        portrait = place(SmartButton::create(portraitOf(CHARACTER_TYPE_HERO)), frame_, Anchor::BottomLeft, {9, 26});
        const Size face = portrait->getContentSize();
        attackLevel_ = makeLabel("", 20, Color::Orange);
        attackLevel_->enableOutline(Color::Black, 2);
        place(attackLevel_, portrait, Anchor::TopRight, {face.width - 4, face.height - 2});
        newMark_ = addNewMarkBelow(portrait);

        // This node is as large as the row, so its children can use the row's own coordinates. The
        // portrait and the new mark stay outside it, and hiding it leaves them alone.
        details_ = make<Node>();
        details_->setContentSize(getContentSize());
        frame_->addChild(details_);
        levelUpButton = addLevelUpButton(details_);
        count_ = place(makeLabel("", 18), details_, Anchor::BottomRight, {width - 371, 8});
        name_ = place(makeLabel("", 22), details_, Anchor::TopLeft, {face.width + 18, height - 10});
        level_ = place(makeLabel("", 20), details_, Anchor::BottomRight, {width - 152, 66});
        attack_ = place(makeLabel("", 20), details_, Anchor::BottomRight, {width - 152, 36});
        price_ = place(makeLabel("", 20), details_, Anchor::TopRight, {width - 24, height - 12});
        coinSign_ = place(makeLabel("G", 14, Color::Yellow), details_, Anchor::TopRight, {width - 12, height - 17});
    }

    // Sets each visibility both ways, so that none carries over from a class the row showed
    // before.
    void fill(const GameManager& game, CharacterType type) {
        const bool locked = isLocked(type);
        const bool atMaximum = game.isLevelMax(type);
        frame_->setSpriteFrame(locked ? picture : "frame_party.png");
        portrait->loadTextures(portraitOf(type), portraitOf(type));
        portrait->setEnabled(!locked);
        newMark_->setVisible(PartyMenuLayer::loadNotice(type));
        details_->setVisible(!locked);
        attackLevel_->setVisible(!locked);
        showLevelUpState(levelUpButton, atMaximum, game.canLevelUp(type));
        // Past this point only hidden labels would change: details_ and attackLevel_ are already
        // out of view.
        if (locked) return;

        name_->setString(localized("CHARACTER_NAME_TEXT", type));
        count_->setString(format("x%d", game.getSameTypeFellowCount(type)));
        count_->setVisible(type != CHARACTER_TYPE_HERO);
        attackLevel_->setString(format("+%d", game.getMyHeroAtkUpLevel(type)));
        level_->setString(std::to_string(game.getMyHeroLevel(type)));
        level_->setTextColor(levelColor(atMaximum));
        attack_->setString(game.getHeroTotalAtk(type).toStringWithUnit(2));
        price_->setString(game.getUpgradePrice(type).toStringWithUnit(2));
        price_->setVisible(!atMaximum);
        coinSign_->setVisible(!atMaximum);
    }

    SmartButton* portrait;
    SmartButton* levelUpButton;

private:
    Label* attackLevel_;
    Sprite* newMark_;
    /// All that a locked row leaves out.
    Node* details_;
    Label* count_;
    Label* name_;
    Label* level_;
    Label* attack_;
    Label* price_;
    Label* coinSign_;
};

void PartyMenuLayer::setup() {
    BaseMenuLayer::setup();
    PanelManager::getInstance()->inputFellowNoticeCallback(saveNotice, this);
    disableBlackBlock();
    createHeaderTap({{"icon_party.png"}});

    const Vec2 left = figureLineCorner(getBG());
    const Vec2 right{getBG()->getWidth() - left.x, left.y};
    totalAttack_ = addPlateFigure(placeSprite("total_atk.png", getBG(), Anchor::TopLeft, left));
    partySize_ = addPlateFigure(placeSprite("frame_walk.png", getBG(), Anchor::TopRight, right), 31);
    createPartyTableView();
    // Not this screen's own `hide`, which would wipe the marks before anybody has seen them.
    BaseMenuLayer::hide();
}

// order_ must be filled before showRows, because the callback indexes it. The callback captures
// the layer and not the order, so a later sort reaches the rows without a new list.
void PartyMenuLayer::createPartyTableView() {
    order_ = sortPartyOrder();
    list_ = MenuList<PartyRow>::addTo(getBG(), shortList,
                                      [this](PartyRow& row, int index) { refreshContent(row, order_[index]); });
    list_->showRows(order_.size());
}

void PartyMenuLayer::hide() {
    BaseMenuLayer::hide();
    for (CharacterType type : each(CHARACTER_TYPE_TOTAL)) {
        saveNotice(type, false);
    }
}

std::vector<CharacterType> PartyMenuLayer::sortPartyOrder() {
    std::vector<CharacterType> order;
    for (CharacterType type : each(CHARACTER_TYPE_TOTAL)) {
        order.push_back(type);
    }
    // Equal standings keep the order of the enum. Four classes that are Met, InParty, Unmet and
    // InParty come out as second, fourth, first, third.
    std::ranges::stable_sort(order, {}, standingOf);
    return order;
}

void PartyMenuLayer::refreshPartyMenu(CharacterType except) {
    order_ = sortPartyOrder();
    for (int index = 0; index < std::ssize(order_); ++index) {
        if (order_[index] != except) list_->updateCellAtIndex(index);
    }
    totalAttack_->setString(game_->getSumAllTotalAtk().toStringWithUnit(2));
    // Four fellows show as "05": the hero counts too, and the figure has at least two digits.
    partySize_->setString(format("%02d", game_->getCurrentFellowCount() + 1));
}

// The handlers capture the type by value and are set anew at each fill, so a row that moves to
// another class acts for that class. A tap and a long press on the portrait do the same.
void PartyMenuLayer::refreshContent(PartyRow& row, CharacterType type) {
    row.fill(*game_, type);
    row.portrait->onClick([=, this] { onClickShowInfromation(type); });
    row.portrait->addLongPressEventOnceListener([=, this](SmartButton*) { onClickShowInfromation(type); });
    onClickAndHold(row.levelUpButton, [=, this] { onClickLevelUp(type); });
}

Button* PartyMenuLayer::getLevelUpButton(CharacterType type) const {
    // The position is looked up in the current order, as it shifts with the class's standing.
    const PartyRow* row = list_->rowAt(static_cast<int>(std::ranges::find(order_, type) - order_.begin()));
    return row ? row->levelUpButton : nullptr;
}

void PartyMenuLayer::onClickLevelUp(CharacterType type) {
    playBtnClickSound();
    // A success can alter the totals and what other rows offer, so all of them are redrawn. A
    // refusal leaves the screen as it was.
    if (game_->levelUp(type, false)) refreshPartyMenu();
}

void PartyMenuLayer::onClickShowInfromation(int type) {
    playBtnClickSound();
    notify(showInformation_, type);
}

void PartyMenuLayer::saveNotice(CharacterType type, bool isNew) {
    DataManager::getInstance()->saveData(noticeKey(type), isNew);
}

// A class with no stored entry counts as not new.
bool PartyMenuLayer::loadNotice(CharacterType type) {
    return DataManager::getInstance()->loadData(noticeKey(type), false);
}

}  // namespace dunmarrow
