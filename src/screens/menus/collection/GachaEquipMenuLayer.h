/// The collection: this run's equipment and keys on one tab, the gacha items on the other.
#pragma once

#include <vector>

#include "screens/menus/base/BaseMenuLayer.h"
#include "screens/menus/base/MenuList.h"

namespace dunmarrow {

// The rows are defined in the source file. Pointers to their lists are enough here, so the
// declarations will do.
class EquipRow;
class GachaRow;
class TreasureKeyRow;

class GachaEquipMenuLayer : public BaseMenuLayer {
public:
    static GachaEquipMenuLayer* create() { return createWithBG<GachaEquipMenuLayer>(tallFrame); }
    void setup() override;

    // Hides the base's `show(bool)`, so callers of this class get the refresh as well.
    void show();
    /// Closing counts as having seen everything new.
    void hide() override;
    // Tab 0 is the equipment, and any other index is the gacha items.
    void onClickTap(int tab) override;
    void refreshData();

    // Static, so that `setup` can hand it to `GameManager` as a plain function.
    static void setGachaNotice(GameConstant::HeroGacha item, bool isNew);
    static void setEquipNotice(GameConstant::HeroEquip kind, bool isNew);
    static bool loadNotice(GameConstant::HeroGacha item);
    static bool loadNotice(GameConstant::HeroEquip kind);

private:
    static std::vector<GameConstant::HeroGacha> getGachaMenuData();
    static std::vector<GameConstant::HeroEquip> getEquipMenuData();

    Node* addPage();
    void setupGacha();
    void setupEquip();
    void createGachaTableView();
    void createEquipTableView();
    void refreshGacha();
    void refreshEquip();
    void onClickAddGacha_cheat(GameConstant::HeroGacha item);
    void onClickAddEquip_cheat(GameConstant::HeroEquip kind);

    Node* equipPage_ = nullptr;
    // Visible exactly when its tab is open; `refreshData` relies on this.
    Node* gachaPage_ = nullptr;
    Label* equipHint_ = nullptr;
    Label* gachaHint_ = nullptr;
    TreasureKeyRow* keys_ = nullptr;
    // Entry n belongs to row n of `equipList_`. Replace it together with a call to `showRows`.
    std::vector<GameConstant::HeroEquip> equipment_;
    // Bound to `gachaList_` in the same way.
    std::vector<GameConstant::HeroGacha> gachaItems_;
    MenuList<EquipRow>* equipList_ = nullptr;
    MenuList<GachaRow>* gachaList_ = nullptr;
};

}  // namespace dunmarrow
