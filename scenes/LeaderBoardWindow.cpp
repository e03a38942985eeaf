/*
 * Builds the leaderboard window and its row as object trees in code and registers both builders
 * under resource paths. The window builder makes a root with a LeaderBoard component, then adds
 * the title, buttons, list, own row and notices as children. Most children take their names from
 * constants of LeaderBoard and LeaderBoardItem, so builder and components share one spelling. Both
 * templates must be registered before the window is built, since its builder loads the row
 * template by path.
 */
#include "scenes/LeaderBoardWindow.h"

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "frontend/leaderboard/LeaderBoard.h"
#include "frontend/leaderboard/LeaderBoardItem.h"
#include "framework/windows/UIType.h"
#include "scenes/WindowsWidgets.h"

namespace scenes {
namespace {
using namespace widgets;

constexpr const char* kRowTemplate = "UIInterface/LeaderBoardItem";
// The width is the list's 900 less the column's padding of 10 on either side: 900 - 20 = 880.
// Change the three together.
constexpr glm::vec2 kRowSize{880.f, 70.f};
constexpr glm::vec2 kListAt{80.f, 10.f};
constexpr glm::vec2 kListSize{900.f, 470.f};

// Overrides the size the text helper gave and returns the same text, so it can wrap the call that
// creates it.
engine::Text& sized(engine::Text& t, glm::vec2 size) {
    t.object().getComponent<engine::RectTransform>()->setSizeDelta(size);
    return t;
}

// The rank picture and the rank number share the point x = -400, so they overlap if both show. The
// pictures ignore raycasts so that they don't catch presses or drags meant for what lies behind
// them.
std::unique_ptr<engine::Object> leaderBoardRow() {
    auto row = engine::Object::create("LeaderBoardItem");
    rect(*row, {0.f, 0.f}, kRowSize);
    row->addComponent<engine::Image>().setSprite("LeaderBoardRow");
    row->addComponent<LeaderBoardItem>();
    image(*row, LeaderBoardItem::kRankImage, "Rank1", {-400.f, 0.f}, {56.f, 56.f}).setRaycastTarget(false);
    sized(text(*row, LeaderBoardItem::kRankText, "", {-400.f, 0.f}, 26), {70.f, 60.f});
    image(*row, LeaderBoardItem::kHeadImage, "Unknown", {-300.f, 0.f}, {60.f, 60.f}).setRaycastTarget(false);
    sized(text(*row, LeaderBoardItem::kNameText, "", {-40.f, 0.f}, 26), {400.f, 60.f});
    sized(text(*row, LeaderBoardItem::kKillNumText, "", {330.f, 0.f}, 26), {160.f, 60.f});
    return row;
}

// The rows' scroll view: a column of rows, as tall as they need.
void rowList(engine::Object& window) {
    engine::Object& view = panel(window, "ScrollView_LeaderBoard", kListAt, kListSize, {0.f, 0.f, 0.f, 0.35f});
    engine::Object& content = view.createChild(LeaderBoard::kItemContent);
    auto& r = content.addComponent<engine::RectTransform>();
    // Anchored along the view's top edge with the pivot at the top, so the column grows downwards
    // and its first row starts at the top. With stretched anchors, a zero width delta means
    // exactly the view's width.
    r.setAnchors({0.f, 1.f}, {1.f, 1.f});
    r.setPivot({0.5f, 1.f});
    r.setSizeDelta({0.f, 0.f});
    auto& column = content.addComponent<engine::VerticalLayoutGroup>();
    column.setSpacing(8.f);
    column.setPadding({10.f, 10.f, 10.f, 10.f});
    // The height comes from the rows, because the size above is zero. Ten rows need 10 * 70 + 9 *
    // 8 + 20 = 792, more than the view's 470, so they scroll.
    column.setFitsHeight(true);
    auto& scroll = view.addComponent<engine::ScrollRect>();
    scroll.setHorizontal(false);
    scroll.setContent(&r);
}

// Sits under the list with the same centre x and width, and puts rank and kills at the rows' x
// offsets (-400 and 330) so the columns line up.
void selfRow(engine::Object& window) {
    engine::Object& own = panel(window, LeaderBoard::kSelfRankItem, {80.f, -300.f}, {900.f, 80.f}, {0.1f, 0.2f, 0.4f, 0.9f});
    sized(text(own, "Text_SelfRankCaption", "You", {-400.f, 25.f}, 16), {80.f, 24.f});
    sized(text(own, LeaderBoard::kSelfRankText, "--", {-400.f, -8.f}, 28), {80.f, 50.f});
    sized(text(own, LeaderBoard::kSelfNameText, "", {-60.f, 0.f}, 28), {420.f, 60.f});
    sized(text(own, LeaderBoard::kSelfKillNumText, "0", {330.f, 0.f}, 28), {160.f, 60.f});
    own.setActive(false);  // shown with the board
}

// Both notices are centred on the list's own point and are added after it, so they lie over the
// rows.
void notices(engine::Object& window) {
    engine::Object& waiting = group(window, LeaderBoard::kDownloadTips, kListAt, {300.f, 200.f});
    // The spinner is the notice's first child.
    image(waiting, "Image_Loading", "LoadingSpinner", {0.f, 30.f}, {90.f, 90.f}).setRaycastTarget(false);
    text(waiting, "Text_Loading", "Loading the leaderboard", {0.f, -60.f}, 24);
    engine::Object& empty = group(window, LeaderBoard::kNullTips, kListAt, {600.f, 100.f});
    text(empty, "Text_NullLeaderboard", "No scores yet", {0.f, 0.f}, 28);
}

std::unique_ptr<engine::Object> leaderBoardWindow() {
    auto root = engine::Object::create("LeaderBoard");
    stretch(*root);
    root->addComponent<engine::Image>().setSprite("WindowBackground");
    LeaderBoard& board = root->addComponent<LeaderBoard>();
    board.selfUIType = UIType::LeaderBoard;
    // Fetched while the window is being built, so the row's path must already be registered by
    // then.
    board._leaderBoardItem = engine::Resources::load(kRowTemplate);

    engine::Image& title = image(*root, LeaderBoard::kTitleImage, "TitleBar", {0.f, 320.f}, {520.f, 80.f});
    title.setRaycastTarget(false);
    text(title.object(), LeaderBoard::kTitleText, "Leaderboard", {0.f, 0.f}, 40);

    // The tab: its caption first, then its "selected" mark.
    engine::Object& tab = button(*root, LeaderBoard::kHeadShotButton, "Kills", {-530.f, 200.f}, {220.f, 80.f});
    image(tab, "Image_Selected", "TabSelected", {0.f, -36.f}, {200.f, 8.f}).setRaycastTarget(false);
    button(*root, LeaderBoard::kOriginalButton, "All Scores", {-530.f, 90.f}, {220.f, 70.f});
    button(*root, LeaderBoard::kBackButton, "Back", {580.f, 320.f}, {140.f, 70.f});

    rowList(*root);
    selfRow(*root);
    notices(*root);
    root->setActive(false);  // wakes with its push
    return root;
}
}  // namespace

void registerLeaderBoardWindow() {
    engine::Resources::registerTemplate(kRowTemplate, leaderBoardRow);
    engine::Resources::registerTemplate("UIInterface/LeaderBoard", leaderBoardWindow);
}

}  // namespace scenes
