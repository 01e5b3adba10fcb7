/*
 * Shows two lists, each on its own page over the same background, and lets the header tabs switch
 * between them. The visibility of the gacha page is the record of which tab is open, and
 * `refreshData` goes by it. A refresh reads the owned ids from `GameManager` into a vector, then
 * has the list fill its rows by index from that vector. The marks of new items live in
 * `SaveLoadManager`: callbacks registered in `setup` write them, the rows read them, and `hide`
 * clears them.
 */
#include "screens/menus/collection/GachaEquipMenuLayer.h"

#include "framework/Game.h"
#include "framework/widgets/SmartButton.h"
#include "framework/widgets/SmartText.h"
#include "game/state/GameManager.h"
#include "game/state/SaveLoadManager.h"
#include "screens/menus/base/MenuParts.h"
#include "screens/menus/collection/EquipEffectText.h"
#include "screens/menus/collection/ItemPictures.h"
#include "screens/menus/collection/TreasureParts.h"

namespace dunmarrow {
using namespace GameConstant;
namespace {

bool isCheatBuild() {
    return Game::getInstance()->isCheat();
}

/// The ids that are owned. A cheat build lists the others too, so that they can be added.
template <class Id>
std::vector<Id> listOwned(Id total, int (GameManager::*countOf)(Id) const) {
    std::vector<Id> ids;
    for (Id id : each(total)) {
        // Rows for ids with a count of 0 appear in cheat builds alone, where `showCount` draws
        // them dimmed.
        if (isCheatBuild() || (GameManager::getInstance()->*countOf)(id) != 0) ids.push_back(id);
    }
    return ids;
}

/// What a page says in place of an empty list.
Label* addEmptyHint(Node* page, const std::string& key) {
    constexpr Color lilac{190, 180, 230};
    Label* hint = fitInto(makeLabel(localized(key), 24, lilac), {tallList.width, 150});
    return place(hint, page, Anchor::Middle, page->getContentSize().middle());
}

}  // namespace

/// What the rows of the two lists have in common.
class ItemRow : public MenuRow {
public:
    // Public so that the screen can attach its cheat handler.
    SmartButton* icon;

protected:
    explicit ItemRow(const std::string& picture) : MenuRow(picture) {
        const auto [width, height] = getContentSize();
        const Rect niche =
            placeSprite("bg_icon_gacha.png", frame_, Anchor::MiddleLeft, {10, height / 2})->getBoundingBox();
        // The first gacha picture stands in until `showItem` loads the real one. It gives the icon
        // its size, which the mark's position and `textLeft` depend on while the row is being
        // built.
        icon = place(SmartButton::create(gachaSpritePath(0)), frame_, Anchor::Middle, niche.middle());
        newMark_ = addNewMark(icon);
        name_ = place(fitLine(makeLabel("", 22), 275), frame_, Anchor::TopLeft, {textLeft() - 6, height - 10});
        count_ = place(makeLabel("", 22), frame_, Anchor::TopRight, {width - 12, height - 10});
    }

    // Needs the icon in place, so derived constructors may call it but nothing before the icon's
    // creation may.
    float textLeft() const { return icon->getBoundingBox().right() + 19; }
    float textWidth() const { return getWidth() - textLeft() - 8; }

    void showItem(const std::string& picture, const std::string& name, bool isNew) {
        icon->loadTextures(picture, picture);
        name_->setString(name);
        newMark_->setVisible(isNew);
    }

    void showCount(const char* pattern, int count, int maximum) {
        // An item that can be owned just once gets no number. With a maximum of 5, a count of 3 is
        // green and a count of 5 is red.
        count_->setString(maximum == 1 ? "" : format(pattern, count));
        count_->setTextColor(levelColor(count >= maximum));
        frame_->setOpacity(count > 0 ? 255 : 127);
    }

private:
    Sprite* newMark_;
    Label* name_;
    Label* count_;
};

// A row for equipment: a description of up to two short lines' height, and below it the line of
// present figures from `equipEffectText`.
class EquipRow : public ItemRow {
public:
    // `MenuList` reads this name to work out the cell size before a row exists, so it must be the
    // same frame that the constructor places.
    static constexpr auto picture = "frame_equip.png";

    EquipRow() : ItemRow(picture) {
        description_ = spaceLines(fitInto(makeText("", 18), {textWidth(), 47}, HAlign::Left, VAlign::Top));
        place(description_, frame_, Anchor::TopLeft, {textLeft(), getHeight() - 40});
        figures_ = place(fitLine(makeText("", 18), textWidth()), frame_, Anchor::BottomLeft, {textLeft(), 10});
    }

    // Has to set everything that differs between kinds, because a recycled row still holds the
    // contents of another one.
    void fill(const GameManager& game, HeroEquip kind) {
        showItem(EQUIP_SPRITE_PATH[kind], localized("totalEquip", kind, 0), GachaEquipMenuLayer::loadNotice(kind));
        showCount("%d", game.getEquipCount(kind), totalEquip[kind].maxCount);
        setTaggedText(description_, localized("totalEquip", kind, 1));
        setTaggedText(figures_, equipEffectText(kind));
        figures_->setTextColor("gr", Color::Gray);
    }

private:
    SmartText* description_;
    SmartText* figures_;
};

// A row for a gacha item. It has no line of figures, so the description gets a taller box than in
// `EquipRow`.
class GachaRow : public ItemRow {
public:
    static constexpr auto picture = "frame_shop.png";

    GachaRow() : ItemRow(picture) {
        description_ = spaceLines(fitInto(makeText("", 18), {textWidth(), 76}, HAlign::Left, VAlign::Top));
        place(description_, frame_, Anchor::TopLeft, {textLeft(), getHeight() - 42.5f});
    }

    void fill(const GameManager& game, HeroGacha item) {
        showItem(gachaSpritePath(item), localized("totalGACHA", item, 0), GachaEquipMenuLayer::loadNotice(item));
        showCount("Lv.%d", game.getGachaCount(item), totalGacha[item].maxCount);
        setTaggedText(description_, localized("totalGACHA", item, 1));
        description_->setTextColor("r", Color::Green);
    }

private:
    SmartText* description_;
};

// The lists stay empty here, as their rows are first filled by `show` or a touched tab.
void GachaEquipMenuLayer::setup() {
    BaseMenuLayer::setup();
    game_->inputGachaNoticeCallback(setGachaNotice, this);
    game_->inputEquipNoticeCallback(setEquipNotice, this);
    disableBlackBlock();
    createHeaderTap({{"icon_equip.png", "icon_equip_off.png"}, {"icon_gatcha.png", "icon_gatcha_off.png"}});
    // The base version, because this class's own `onClickTap` uses the pages and lists, which do
    // not exist yet.
    BaseMenuLayer::onClickTap(0);
    setupGacha();
    setupEquip();
    // Not this screen's own `hide`, which would wipe the marks before anybody has seen them.
    BaseMenuLayer::hide();
}

// The page is as large as the background, so positions measured on one hold for the other.
Node* GachaEquipMenuLayer::addPage() {
    Node* page = make<Node>();
    page->setContentSize(getBG()->getContentSize());
    getBG()->addChild(page);
    return page;
}

void GachaEquipMenuLayer::setupGacha() {
    gachaPage_ = addPage();
    gachaPage_->setVisible(false);
    gachaHint_ = addEmptyHint(gachaPage_, "COLLECTION_NO_GACHA_TEXT");
    createGachaTableView();
}

void GachaEquipMenuLayer::createGachaTableView() {
    gachaList_ = MenuList<GachaRow>::addTo(gachaPage_, tallList, [this](GachaRow& row, int index) {
        // The list also asks for rows while it scrolls, so `gachaItems_` must keep matching the
        // count last given to `showRows`.
        const HeroGacha item = gachaItems_[index];
        row.fill(*game_, item);
        // Set again at each fill, since a recycled row may now stand for another item. The item is
        // captured by value because a refresh replaces the vector.
        if (isCheatBuild()) onClickAndHold(row.icon, [=, this] { onClickAddGacha_cheat(item); });
    });
}

void GachaEquipMenuLayer::setupEquip() {
    equipPage_ = addPage();
    keys_ = place(make<TreasureKeyRow>(), equipPage_, Anchor::TopLeft, figureLineCorner(equipPage_));
    equipHint_ = addEmptyHint(equipPage_, "COLLECTION_NO_EQUIP_TEXT");
    createEquipTableView();
}

void GachaEquipMenuLayer::createEquipTableView() {
    // The same bond as in the gacha list: `index` is valid as long as `equipment_` and the list's
    // count change together.
    equipList_ = MenuList<EquipRow>::addTo(equipPage_, shortList, [this](EquipRow& row, int index) {
        const HeroEquip kind = equipment_[index];
        row.fill(*game_, kind);
        if (isCheatBuild()) onClickAndHold(row.icon, [=, this] { onClickAddEquip_cheat(kind); });
    });
}

// The refresh picks up whatever was gained while the screen was closed, on the tab that was left
// open.
void GachaEquipMenuLayer::show() {
    BaseMenuLayer::show(false);
    refreshData();
}

void GachaEquipMenuLayer::hide() {
    // A call on a screen that is already closed must not clear marks the player has not seen yet.
    if (!isVisible()) return;
    // Both kinds are cleared, including those of the tab that was not opened.
    for (HeroGacha item : each(GACHA_TOTAL)) {
        setGachaNotice(item, false);
    }
    for (HeroEquip kind : each(EQUIP_TOTAL)) {
        setEquipNotice(kind, false);
    }
    BaseMenuLayer::hide();
}

void GachaEquipMenuLayer::onClickTap(int tab) {
    BaseMenuLayer::onClickTap(tab);
    const bool showsGacha = tab != 0;
    // Compared before the pages are switched, so touching the open tab again makes no sound. The
    // refresh below still runs.
    if (showsGacha != gachaPage_->isVisible()) playBtnClickSound();
    gachaPage_->setVisible(showsGacha);
    equipPage_->setVisible(!showsGacha);
    refreshData();
}

void GachaEquipMenuLayer::refreshData() {
    gachaPage_->isVisible() ? refreshGacha() : refreshEquip();
}

std::vector<HeroGacha> GachaEquipMenuLayer::getGachaMenuData() {
    return listOwned(GACHA_TOTAL, &GameManager::getGachaCount);
}

std::vector<HeroEquip> GachaEquipMenuLayer::getEquipMenuData() {
    return listOwned(EQUIP_TOTAL, &GameManager::getEquipCount);
}

void GachaEquipMenuLayer::refreshGacha() {
    // The vector is replaced before `showRows`, which fills the visible rows from it at once.
    gachaItems_ = getGachaMenuData();
    gachaList_->showRows(gachaItems_.size());
    gachaHint_->setVisible(gachaItems_.empty());
}

void GachaEquipMenuLayer::refreshEquip() {
    // The keys are not part of the list, so they need a refresh of their own.
    keys_->refresh();
    equipment_ = getEquipMenuData();
    equipList_->showRows(equipment_.size());
    equipHint_->setVisible(equipment_.empty());
}

void GachaEquipMenuLayer::onClickAddGacha_cheat(HeroGacha item) {
    game_->addGacha(item);
    // Brings the count, its colour and the dimming up to date after the item is added.
    refreshData();
}

void GachaEquipMenuLayer::onClickAddEquip_cheat(HeroEquip kind) {
    game_->addEquip(kind);
    refreshData();
}

void GachaEquipMenuLayer::setGachaNotice(HeroGacha item, bool isNew) {
    SaveLoadManager::getInstance()->setGachaNotice(item, isNew);
}

void GachaEquipMenuLayer::setEquipNotice(HeroEquip kind, bool isNew) {
    SaveLoadManager::getInstance()->setEquipNotice(kind, isNew);
}

bool GachaEquipMenuLayer::loadNotice(HeroGacha item) {
    return SaveLoadManager::getInstance()->loadGachaNotice(item);
}

bool GachaEquipMenuLayer::loadNotice(HeroEquip kind) {
    return SaveLoadManager::getInstance()->loadEquipNotice(kind);
}

}  // namespace dunmarrow
