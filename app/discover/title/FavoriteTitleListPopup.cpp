/*
 * Builds a list of buttons from the titles the reader starred, each leading to its title's page,
 * with one more button for the bookshelf. FetchAhead and OnCreate both take their titles from
 * StarredTitles, so the pictures fetched early are those the list asks for later. A tap stores its
 * choice in the session data before the scene change starts, and the popup leaves its own closing
 * to that change.
 */
#include "app/discover/title/FavoriteTitleListPopup.h"

#include "app/core/SessionData.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/discover/title/TitleMessage.h"
#include "platform/animation/Tween.h"
#include "platform/core/Scene.h"
#include "platform/data/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

REGISTER_COMPONENT(FavoriteTitleListPopup);

using namespace SessionDataKey;

void FavoriteTitleListPopup::Describe(Binder<FavoriteTitleListPopup>& bind) {
    bind.Handler("OnTapBookshelf", &FavoriteTitleListPopup::OnTapBookshelf);
    bind.Handler("OnTapCloseButton", &FavoriteTitleListPopup::OnTapCloseButton);
}

FavoriteTitleListPopup& FavoriteTitleListPopup::Show(Action close) {
    return CommonPopupManager::ShowPopup<FavoriteTitleListPopup>("Prefabs/Popup/FavoriteTitleListPopup",
                                                                 std::move(close));
}

namespace {

/// The titles that the reader starred and the master data knows, by their ids.
std::vector<std::pair<int, Row<MTitleDto>>> StarredTitles() {
    std::vector<std::pair<int, Row<MTitleDto>>> titles;
    for (const auto& [titleId, flag] : UserDao::titleFavoriteList) {
        // An entry can be present with another flag value, so being in the list is not enough to
        // count as starred.
        if (flag.ToInt() != 1) continue;
        // A title without a master row is left out, so the callers can use the row without testing
        // it.
        if (Row<MTitleDto> title = MasterDao::mTitleDao.GetDto(titleId)) titles.emplace_back(titleId, title);
    }
    return titles;
}

}  // namespace

void FavoriteTitleListPopup::FetchAhead() {
    std::vector<std::string> urls;
    for (const auto& [titleId, title] : StarredTitles()) {
        urls.push_back(title->IntroImgUrl());
        urls.push_back(title->ImgUrl());
    }
    // Saved side by side first; each decode then waits for its own file.
    CommonWebRequest::Prefetch(urls);
    // Each address is moved out here, so the list is of no use after this loop and Prefetch has to
    // come before it.
    for (std::string& url : urls) CommonWebRequest::DecodeAhead(std::move(url));
}

void FavoriteTitleListPopup::OnCreate() {
    // The list shows once it is filled and laid out.
    Node& scrollPanel = Find("ScrollPanel");
    scrollPanel.SetActive(false);
    Node& grid = scrollPanel.Find("Grid");
    Node& base = grid.Find("TitleButtonBase");
    // This child is the template for the buttons; it stays hidden in the grid, and its copies are
    // switched on one by one.
    base.SetActive(false);
    Find<Label>("0Announce/Label").SetText(Message::FavoriteTitleListMessage);
    Find<Label>("BookchelfButton/Label").SetText(Message::FavoriteTitleListToBookshelfMessage);
    for (const auto& [titleId, title] : StarredTitles()) {
        Node& item = base.Clone(grid);
        // Padding makes names sort like numbers up to 999: 7 becomes 007 and comes before 012.
        item.name = Text::PadLeft(std::to_string(titleId), 3, '0');
        item.SetActive(true);
        item.Find<Button>("Button").onTap.Set(Bind(&FavoriteTitleListPopup::OnTapTitle, titleId));
        LazyLoadTexture::Show(item.Find<Picture>("TitleTexture"), title->IntroImgUrl(),
                              [item = Ref(item)](const TexturePtr&) {
                                  // The picture can arrive after the popup has gone, so the button
                                  // is held by a Ref and tested before use.
                                  if (!item) return;
                                  item->Find("TitleTexture/Loading").SetActive(false);
                                  item->Find<TweenAlpha>("TitleTexture").Restart();
                              });
        LazyLoadTexture::Show(item.Find<Picture>("TitleTexture/Texture"), title->ImgUrl());
    }
    // The hidden template counts as a child too, so a count of 1 means that no title was added.
    Find("Empty").SetActive(grid.ChildCount() <= 1);
    scrollPanel.SetActive(true);
    grid.Get<Grid>().Reposition();
}

void FavoriteTitleListPopup::OnTapTitle(int titleId) {
    // Here and for the bookshelf, the popup stays over the home until the next screen takes its place, and goes
    // with the home's scene.
    SessionData::Set(TITLE_SCENE_TITLE_ID, titleId);
    Scene::StartTask(CommonSceneManager::LoadScene(SceneName::TitleScene));
}

void FavoriteTitleListPopup::OnTapBookshelf() {
    SessionData::Set(BOOKSHELF_SELECT_TAB, NEW_STORY_TAB);
    Scene::StartTask(CommonSceneManager::LoadScene(SceneName::BookshelfScene));
}

void FavoriteTitleListPopup::OnTapCloseButton() {
    CommonPopupManager::ClosePopup();
}
