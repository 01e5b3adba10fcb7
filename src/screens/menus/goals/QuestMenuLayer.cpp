/*
 * Shows the calendar strip, the chosen day's quests and its reward box, all read from the quest
 * manager. The choice itself is held in selected_: a click on a block sets it, and
 * questMenuRefresh moves it to the last day reached. Both then call updateBoxReward, which redraws
 * strip, panel and list. Claims go through showReward, which shows the manager's text and redraws
 * too. The panel and the strip must be built before the first refresh, because it writes to both.
 */
#include "screens/menus/goals/QuestMenuLayer.h"

#include "framework/Game.h"
#include "framework/widgets/SmartText.h"
#include "game/state/QuestManager.h"
#include "screens/menus/base/MenuParts.h"
#include "screens/menus/goals/QuestCalendar.h"
#include "screens/menus/goals/QuestProgress.h"

namespace dunmarrow {

// The constructor places the widgets from the frame's size, and fill writes all that depends on
// the quest.
class QuestRow : public MenuRow {
public:
    static constexpr auto picture = "quest/quest_list.png";
    static constexpr float gap = 13;

    QuestRow() : MenuRow(picture) {
        const auto [width, height] = getContentSize();
        goal_ = place(fitLine(makeText("", 19), 269), frame_, Anchor::TopLeft, {63, height - 8});
        cleared_ = place(makeLabel(localized("CLEAR_TEXT"), 20, Color::Yellow), frame_, Anchor::MiddleRight,
                         {width - 20, height / 2});
        claim_ = place(makeRewardButton(), frame_, Anchor::MiddleRight, {width - 11, height / 2});
        progress_ = place(makeLabel("", 19, Color::Yellow), frame_, Anchor::BottomRight, {width - 121, 10});
    }

    void fill(const QUEST& quest, std::function<void()> onClaim) {
        const QuestManager* quests = QuestManager::getInstance();
        // Sets the frame in both cases, because a row that showed a done quest may later be filled
        // with an open one.
        frame_->setSpriteFrame(quest.done ? "quest/quest_list_get.png" : picture);
        setTaggedText(goal_, QuestManager::getQuestText(quest.type, quest.target, quest.character));
        progress_->setString(quests->getQuestDataText(quest.target, quest.type, quest.character) + "/" +
                             QuestManager::questToTrillionNumberValue(quest.type, quest.target));
        progress_->setVisible(!quest.done);
        // Depends on done alone, so a claimed quest stays cleared even if its counter no longer
        // meets the target.
        cleared_->setVisible(quest.done);
        claim_->setVisible(!quest.done);
        // Matters only for an open quest, as the button is hidden on a done one.
        claim_->setEnabled(isMet(quest));
        claim_->onClick(std::move(onClaim));
    }

private:
    SmartText* goal_;
    Label* cleared_;
    Button* claim_;
    Label* progress_;
};

void QuestMenuLayer::setup() {
    CrownMenuLayer::setup();
    quests_ = QuestManager::getInstance();
    // Must come before setupHeaderBoxList, since the strip's constructor reads the calendar to
    // make its blocks.
    quests_->loadQuestData();

    place(makeLabel(localized("QUEST_TITLE_TEXT"), 23), getBG(), Anchor::TopLeft, {38, getBG()->getHeight() - 30});
    buildDayPanel();
    setupHeaderBoxList();
    // Built before the refresh, so that the day label gets its text there.
    if (Game::getInstance()->isCheat()) buildCheatPanel();
    questMenuRefresh();
}

void QuestMenuLayer::buildDayPanel() {
    constexpr float textWidth = 217;
    Sprite* panel = placeSprite("quest/frame_quest.png", getBG(), Anchor::MiddleBottom, {getBG()->getWidth() / 2, 30});
    const auto [width, height] = panel->getContentSize();

    // Stays without a picture, and the texts below stay blank, until setupBottomQuestList runs.
    rewardIcon_ = place(make<Sprite>(), panel, Anchor::TopLeft, {49, height - 12});
    dayTitle_ = place(fitLine(makeLabel("", 19), textWidth), panel, Anchor::TopLeft, {121, height - 9});
    progress_ = fitInto(makeText("", 16), {textWidth, 34.5f}, HAlign::Left, VAlign::Top);
    place(progress_, panel, Anchor::TopLeft, {125, height - 35});
    boxButton_ = place(makeRewardButton(), panel, Anchor::TopRight, {width - 43, height - 15});
    boxButton_->onClick([this] { handleReward(); });
    createTableView(panel);
}

void QuestMenuLayer::createTableView(Node* panel) {
    // Looks up the chosen day on each call, so one list serves all days. The click handler keeps
    // just the row number and finds the day when clicked; the rows must therefore be redrawn
    // whenever selected_ changes.
    const auto fill = [this](QuestRow& row, int index) {
        row.fill(selectedDay().children[index], [=, this] { handleChildReward(index); });
    };
    list_ = MenuList<QuestRow>::addTo(panel, {444, 290}, fill, 20 + QuestRow::gap / 2);
}

void QuestMenuLayer::setupHeaderBoxList() {
    // The strip reports a calendar index, which is what selected_ holds.
    calendar_ = make<QuestCalendar>(getBG()->getWidth(), [this](int index) { onClickBlockShowQuest(index); });
    place(calendar_, getBG(), Anchor::BottomLeft, {0, 448});
}

void QuestMenuLayer::show() {
    showAs(GameScene::CROWN_MENU_QUEST);
    // Each opening returns to the present day and drops an earlier pick.
    questMenuRefresh();
}

void QuestMenuLayer::questMenuRefresh() {
    const auto& days = quests_->getMyTotalDataQuest();
    for (int i = 0; i < std::ssize(days); ++i) {
        // The last reached day wins, which is the present one as long as the calendar is sorted by
        // day. With days 1 to 5 and the player on day 3, selected_ ends at 2. If no day is
        // reached, it keeps its value.
        if (isReached(days[i])) selected_ = i;
    }
    calendar_->refreshScrollPage(quests_->getMyArea());
    // The label exists only when the cheat panel was built.
    if (cheatDay_) cheatDay_->setString(format(" day= %d", quests_->getMyDay()));
    updateBoxReward();
}

int QuestMenuLayer::checkHaveRewardCanGet() const {
    int ready = 0;
    for (const DAY_QUEST& day : quests_->getMyTotalDataQuest()) {
        // A reached day with two met, unclaimed quests and a third one unmet adds 2; its box isn't
        // ready yet.
        ready += countReadyRewards(day);
    }
    return ready;
}

// The index isn't checked, so the calendar must hold at least one day: selected_ starts at 0.
const DAY_QUEST& QuestMenuLayer::selectedDay() const {
    return quests_->getMyTotalDataQuest()[selected_];
}

void QuestMenuLayer::onClickBlockShowQuest(int index) {
    playBtnClickSound();
    selected_ = index;
    updateBoxReward();
}

// Refreshes all blocks, not just the chosen one, because the day or the quest counters may have
// changed for the others as well.
void QuestMenuLayer::updateBoxReward() {
    calendar_->refreshBlocks();
    calendar_->showBlockQuestInformation(selectedDay());
    setupBottomQuestList(selectedDay());
}

void QuestMenuLayer::setupBottomQuestList(const DAY_QUEST& day) {
    // Follows the same rule as the box on the strip, so both are drawn open at the same moment.
    rewardIcon_->setSpriteFrame(
        format("quest/icon_quest_reward_%02d%s.png", day.boxPicture, isEmptied(day) ? "_get" : ""));
    dayTitle_->setString(localized("DAY_QUEST_TEXT", day.area, day.group - 1));
    updateBottomQuestContent(day);
}

void QuestMenuLayer::updateBottomQuestContent(const DAY_QUEST& day) {
    // The localized progress text is itself a format string, filled with the achieved count and
    // the number of quests, in that order.
    setTaggedText(progress_, isEmptied(day) ? localized("DAY_QUEST_PROGRESS_CLEAR")
                                            : format(localized("DAY_QUEST_PROGRESS"), getQuestAchiveCount(day),
                                                     static_cast<int>(day.children.size())));
    // Quests needn't be claimed first: with one of three claimed and the other two met, the count
    // is 3 of 3 and the box can be taken.
    boxButton_->setEnabled(!day.done && allQuestsAchieved(day));
    list_->showRows(day.children.size());
}

void QuestMenuLayer::handleChildReward(int row) {
    // The manager finds the day by area and group, with the group counting from 1, while row
    // counts from 0.
    showReward(quests_->getChildReward(selectedDay().area, selectedDay().group, row));
}

void QuestMenuLayer::handleReward() {
    showReward(quests_->getFinalReward(selectedDay().area, selectedDay().group));
}

void QuestMenuLayer::showReward(const std::string& text) {
    // The restart offer is handed to the alert as its callback, while the redraw below happens at
    // once.
    showAlert(text, [this] { offerRestartInCheatBuild(); });
    updateBoxReward();
}

void QuestMenuLayer::offerRestartInCheatBuild() {
    if (!Game::getInstance()->isCheat() || !quests_->checkAllQuestAreClear()) return;
    showAlert(localized("DAY_QUEST_FULL_CLEAR"), [this] {
        // The refresh comes last, because it picks the day and page from what the two calls before
        // it have set.
        quests_->resetQuest();
        quests_->setDay(1);
        questMenuRefresh();
    });
}

void QuestMenuLayer::buildCheatPanel() {
    constexpr int completedDay = 30;
    const float top = getBG()->getHeight() - 20;
    const auto addButton = [=, this](const char* caption, Vec2 position, const std::function<void()>& change) {
        // The handler captures by copy, so it owns its change function; the parameter is only a
        // reference that ends with this call.
        addCheatButton(getBG(), caption, position, [=, this] {
            change();
            questMenuRefresh();
            offerRestartInCheatBuild();
        });
    };
    cheatDay_ = place(makeLabel("", 20), getBG(), Anchor::TopLeft, {205, top - 6});
    // Stops at day 1: from there, max(1, 0) gives 1 again.
    addButton("<", {300, top}, [this] { quests_->setDay(std::max(1, quests_->getMyDay() - 1)); });
    addButton(">", {405, top}, [this] { quests_->addDay(1); });
    addButton("reset", {300, top + 44}, [this] { quests_->resetQuest(); });
    addButton("complete", {405, top + 44}, [this] {
        quests_->cheatCompleteAllQuest();
        quests_->setDay(completedDay);
    });
}

}  // namespace dunmarrow
