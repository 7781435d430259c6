// The chapters of the story detail, each a tile that says what it takes to read it, and the set of endings below them.
#pragma once

#include "app/data/master/MGstoryDao.h"
#include "app/story/detail/StoryActions.h"

class ChapterList : public Component {
public:
    static void Describe(Binder<ChapterList>& bind);

    void SetStoryTab(const MGstoryDto& master);

    /// Fillers that put an ending set after `size` grid cells on the right half of a line of four.
    static int FillerCount(int size);

private:
    /// A chapter without a tap is locked.
    struct Offer {
        std::string state;
        Action onTap = {};
        bool costsCoins = false;
        bool isLocked = true;  // without a tap
        /// A kind of release the page does not know keeps the tile as the template draws it.
        bool keepsTemplateLook = false;
    };

    Offer OfferFor(const ChapterInfoDto& chapter);
    Offer PlayLimitOffer(const ChapterInfoDto& chapter, const PlayLimitInfoDto& limit);
    void CreateEpisodeButton(const ChapterInfoDto& chapter);
    void SetFreeChapter(const ChapterInfoDto& chapter);
    bool HasEndingSet() const;
    void SetEndingSet(const MGstoryDto& master);
    void SetHelp(const MGstoryDto& master);
    void PlaceGrid(bool isEmpty);
    void PlaceLinks();

    void OnTapDescriptionButton() const;

    static constexpr int kTabBaseHeight = 71, kTabBaseHeightWithoutHelp = 10;
    static constexpr Vec2 kGridBelowHelp{-150, -81}, kGridAtTop{-150, -33};
    static constexpr float kTabY = -503, kLinksY = -474, kArrowsFirstY = -504, kArrowX = 180;

    Ref<StoryActions> actions_;
    /// The read button has been given a chapter.
    bool hasSetFreeChapter = false;
};
