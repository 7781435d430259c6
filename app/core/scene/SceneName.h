// The scenes of the app. Each is the layout assets/Scenes/<name>.xml.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// clang-format off
#define SCENE_NAMES(X) \
    X(TopScene) X(SceneConnectScene) X(HomeScene) X(TitleScene) \
    X(MyPageScene) X(PlayScene) X(VerticalPlayScene) X(BookshelfScene) \
    X(ClearPopupScene) X(ClearPopupVerticalScene) X(TitleListScene) X(MovieScene) \
    X(StoryScene) X(PlaySceneNovelMode) X(StorySceneNovel) X(SearchTop) \
    X(VoteRankingScene) X(VoteHomeScene) X(VoteOfficeScene) X(PlaySceneChatMode) \
    X(PlaySceneComicMode) X(MyRoomScene) X(GachaEventListScene) X(GachaEventTopScene) \
    X(GachaEventItemListScene) X(GachaEventResultScene) X(GachaEventPlayScene) X(UserRestoreScene) \
    X(AlbumListScene) X(SkinScene)
// clang-format on

#define SCENE_ENUMERATOR(name) name,
enum class SceneName { SCENE_NAMES(SCENE_ENUMERATOR) };
#undef SCENE_ENUMERATOR

std::string ToString(SceneName scene);
std::optional<SceneName> ParseSceneName(std::string_view name);
/// Whether that is the scene that is loaded now.
bool IsRunningScene(SceneName scene);

// The scenes in which a story or a movie is fetched, played and ended, by how they hold the screen.
bool IsUprightStoryScene(SceneName scene);
bool IsWideStoryScene(SceneName scene);
