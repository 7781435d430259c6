// The special stories of a title: one list, narrowed by tags and a text, with a switch that hides what cannot be
// unlocked now.
#pragma once

#include <map>

#include "app/data/logs/EventLogDao.h"
#include "app/discover/title/TitleStoryTab.h"

class TitleSubContainer : public TitleStoryTab {
public:
    static constexpr char TUTORIAL_PREFAB_NAME[] = "TitleSpinOffTutorial";

    TitleSubContainer()
        : TitleStoryTab({"SUB", EventLogDao::ROUTE_TITLE_SUB_CONTAINER, StoryCouponCaller::SUBLIST, true}) {}
    static void Describe(Binder<TitleSubContainer>& bind);

    void OnTapTag(int tagId);
    void OnTextSearch() { SearchTagStory(true); }
    /// Shows the rows that carry every selected tag and match the text, and hides the others.
    void SearchTagStory(bool animateSmoothly);
    void OnStoryFilterButton();
    /// The "Hide unavailable" box, ticked while it is on.
    void ShowFilterSwitch();
    void OnTutorialSpinOffClose();

    /// Whether a story's name or one of its tags contains the text; ideographic spaces count as blanks.
    static bool MatchesText(const std::string& text, const MGstoryDto& story, const std::vector<int>& tagIds);

    /// Where the tags of a table `width` wide go, in the design's frame: each label's top left corner from the table's,
    /// in order; and how much the table grows for the rows after the first.
    struct TagLayout {
        std::vector<Vec2> places;
        float grows = 0;
    };
    static TagLayout PlaceTags(float width, const std::vector<Vec2>& labels);
    /// A place of the design's frame in ours: the middle of the tag's pill, from the middle of the table's top edge.
    static Vec2 InTagTable(Vec2 designed, Vec2 label, float tableWidth);

    std::map<int, int> mGstorysTagIdList;  // tag id to its sort number, as met
    std::vector<int> mGstorysTagIdOrder;   // the order they were met in
    std::vector<int> mOnTagIdList;
    std::map<int, std::vector<int>> mGstoryTagList;  // row index to its tags
    std::map<int, Ref<Node>> mGstoryObjectList;      // row index to its row, in the list or left out of it
    bool IsCheckStoryFilter = true;

protected:
    void OnEnable() override;
    void Rebuild() override;

private:
    void Build();
    Task FirstList();
    Task ShowGstory();
    void CreateTag();
    void PaintTag(int tagId);
    void ShowSpinOffTutorial();

    bool isBuilt_ = false;
    TaskHandle listing_;
};
