// One result, drawn the same way in the keyword tab's lists (`SearchTopResult...`) and in the result popup
// (`SearchResult...`): a picture, a name, a caption or the title it belongs to, and its rating. A title opens its page,
// a story or a character the story's detail.
#pragma once

#include "app/discover/search/SearchResultDto.h"
#include "platform/core/Binder.h"
#include "platform/core/Node.h"

class Label;
class Picture;
class ProgressBar;

/// The widgets of an item, which both families fill.
class SearchResultItemContainer : public Component {
public:
    struct Labels {
        void Activate() const { Root->SetActive(true); }
        void DiActivate() const { Root->SetActive(false); }

        Ref<Node> Root;
        Ref<Label> Title, SubTitle, Caption;
    };

    static void Describe(Binder<SearchResultItemContainer>& bind);

    /// A fraction of five.
    void SetRatingValue(float rating) const;
    void SetRatingNum(int rating) const;
    void SetSubtitle(const std::string& subTitle) const;

    Ref<Picture> _iconTexture;
    Ref<ProgressBar> _RatingSlider;
    Ref<Label> _Label_RatingNum;
    Ref<Node> _textureLoadIndicator;
    Labels _text_StoryOrChara, _text_Title;

protected:
    void OnCreate() override;
};

/// What the two families share: finding the widgets, the tap and the labels in use.
class SearchResultItemBase : public Component {
public:
    /// The labels of the set that is shown.
    Label& _label_name() const;
    Label& _label_caption() const;
    Label& _label_subTitle() const;

protected:
    void Wire(bool isTitle);
    void ShowRating(const SearchResultDto::Base& record) const;
    void ShowPicture(const std::string& url) const;
    virtual void OnTap() {}

    SearchResultItemContainer* _Container = nullptr;
};

class SearchTopResultItem : public SearchResultItemBase {
protected:
    /// The lists lie in the screen, so this closes whatever popup is on top first.
    void OnTap() override;
};

class SearchTopResultTitle : public SearchTopResultItem {
public:
    void Init(const SearchResultDto::Title& data);

private:
    void OnTap() override;

    Row<MTitleDto> _Dto;
    int titleId_ = 0;
};

class SearchTopResultGStory : public SearchTopResultItem {
public:
    void Init(const SearchResultDto::Gstory& data);

private:
    void OnTap() override;

    Row<MGstoryDto> _Dto;
    SearchResultDto::Gstory _Gstory;
};

class SearchTopResultChara : public SearchTopResultItem {
public:
    void Init(const SearchResultDto::Chara& data);

private:
    void OnTap() override;

    Row<MCharaDto> _Dto;
    SearchResultDto::Chara _Chara;
};

class SearchResultItem : public SearchResultItemBase {};

class SearchResultTitle : public SearchResultItem {
public:
    void Init(const SearchResultDto::Title& data);

private:
    void OnTap() override;

    SearchResultDto::Title _Data;
};

class SearchResultGstory : public SearchResultItem {
public:
    void Init(const SearchResultDto::Gstory& data);

private:
    void OnTap() override;

    SearchResultDto::Gstory _Data;
};

class SearchResultChara : public SearchResultItem {
public:
    void Init(const SearchResultDto::Chara& data);

private:
    void OnTap() override;

    SearchResultDto::Chara _Chara;
};

/// A copy of `base` at the end of `grid`, named by its index, with the kind's item filled from the record.
template <class Item, class Record>
Item& AddResultItem(const Node& base, Node& grid, int index, const Record& record) {
    Node& node = base.Clone(grid);
    node.name = std::to_string(index);
    node.position = {};
    node.scale = {1, 1};
    node.SetActive(true);
    Item& item = node.Add<Item>();
    item.Init(record);
    return item;
}
