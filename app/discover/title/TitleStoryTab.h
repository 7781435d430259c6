// What the two story lists of a title's page share: a row for each story with its picture, rating, note, price, sale
// and badges, what a tap on the row and its buttons opens, and the refine tabs and order toggle above the list.
// `TitleMainContainer` and `TitleSubContainer` differ in the few ways their `Rules` say.
#pragma once

#include "app/data/master/MGstoryDao.h"
#include "app/data/master/MTitleDao.h"
#include "app/economy/EconomyOpeners.h"
#include "platform/core/Binder.h"

class TitleStoryTab : public Component {
public:
    enum class TAB { ALL, NOT_PURCHASE, PURCHASE };

    struct Rules {
        const char* tabWord;  // in the stored order's key
        const char* route;
        StoryCouponCaller caller;
        bool isSub;
    };

    static void Describe(Binder<TitleStoryTab>& bind);

    void OnTapStory(int index);
    void OnReadStory(int index);
    void OnExchangeStory(int index, int storyId, bool saleFlag);
    /// Also when the reader turns a coupon down.
    void SetPurchaseButton(int index);
    void UpdateGstoryPurchaseState(int index);

    void OnTapAllStory() { OnRefine(TAB::ALL); }
    void OnTapNotPurchaseStory() { OnRefine(TAB::NOT_PURCHASE); }
    void OnTapPurchaseStory() { OnRefine(TAB::PURCHASE); }
    void OnSortButton();

    /// The stored order of a title's list: "Oldest" or "Newest"; "Oldest" is stored when there is none.
    static bool ReadSortAscending(int titleId, const char* tabWord);
    /// A row's name: its place in three digits, or 999 less that when newest first, so that names order the list.
    static std::string RowName(int index, bool isSortAscending);

    Rows<MGstoryDto> mMGstoryDtoList;
    bool isSortAscending = true;
    TAB nowSelectTab = TAB::ALL;

protected:
    explicit TitleStoryTab(Rules rules) : rules_(rules) {}
    TitleStoryTab(const TitleStoryTab&) = default;

    /// Builds the rows of the list anew.
    virtual void Rebuild() = 0;
    /// Whether the refine tab lists the story.
    bool IsRefinedIn(const MGstoryDto& story) const;
    Node& CreateStory(int index, const MGstoryDto& dto, int num, bool flag);
    void PaintHeader();
    /// Fades the rows out and away.
    Task ClearRows();
    void ShowRows(bool animateSmoothly, bool fadesIn = true);
    Node& StoryGrid() const { return Find("StoryGrid"); }

    int titleId_ = 1;
    Row<MTitleDto> mMTitleDto;

private:
    void OnRefine(TAB tab);
    Task CouponCheck(int index, int storyId, bool saleFlag);
    void SetReadButton(Node& row, const MGstoryDto& story) const;
    void SetExchangeButton(Node& row, const MGstoryDto& story) const;

    Rules rules_;
};
