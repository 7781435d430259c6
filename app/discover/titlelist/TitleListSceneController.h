// The title tab of the search screen: every title in one list, narrowed on the device by a stored search word and by
// master tags chosen in the panel below the list. Each title shows its pictures, a caption that opens, its search tags
// as chips that search for them, a star and its prologue.
#pragma once

#include <map>

#include "app/data/master/MTitleDao.h"
#include "platform/core/Binder.h"
#include "platform/core/Scene.h"

class Label;
class TextInput;
class Widget;

class TitleListSceneController : public Component {
public:
    static constexpr int TAG_MAX_CHARA_CNT = 25;
    static constexpr int kTagsInRow = 5;
    static constexpr int kTagRowHeight = 40;
    static constexpr int FAVORITE_ON = 1, FAVORITE_OFF = 0;

    static void Describe(Binder<TitleListSceneController>& bind);
    static Ref<TitleListSceneController> Singleton() { return Scene::Single<TitleListSceneController>(); }

    void OnTitleSearchButton();
    void OnTagListShowButton();
    void OnTagClearButton();
    void OnTapTag(int tagId, Label& label, Widget& background);
    void OnTapTitle(int titleId);
    void OnTapPrologue(int titleId);
    void OnTapCaptionButton(Node& title);
    Task OnTapFavoriteButton(int titleId);
    void OnTapTagButton(int tagId);

    /// Which titles are shown: a title must contain the word, in its name or a character's, and carry one of the tags.
    static bool Passes(const MTitleDto& title, const std::string& word, const std::vector<int>& tagIds);
    /// The master tags in rows of at most five and of 25 characters, each tag's text cut to 25.
    static std::vector<std::vector<int>> TagRows();

    std::vector<int> mSelectedTagList;
    std::map<int, int> favoriteList;
    bool isTagPanelOpen = false;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void CreateTitleButton(const MTitleDto& title);
    void SetChips(Node& item, int titleId);
    void SearchTitle();
    void SetCaption(Node& item, bool open);
    void PlaceTagPanel();
    void BuildTagRows();
    void ShowTagLook(Label& label, Widget& background, bool chosen) const;
    Node& Item(int titleId) const;

    Ref<Node> mScrollPanel, mGrid, mTitleBase, mComingSoon, mTagPanel, mTagBase, mTagListGrid, mTagTable;
    Ref<TextInput> mSearchBox;
    int mTagPanelHeight = 0;
    bool isDone = false;
    bool hasBuilt_ = false;
};
