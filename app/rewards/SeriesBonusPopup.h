// The stamp card of a series of logins, a beginner's or a returning reader's: a cell for each day, today's stamped
// with an animation, and today's gain counted into the card's own balance header.
#pragma once

#include "app/data/home/BonusRecords.h"
#include "platform/core/Binder.h"

class BonusStampCell;
class CountUpLabel;

class SeriesBonusPopup : public Component {
public:
    static void Describe(Binder<SeriesBonusPopup>& bind);
    static constexpr char POINT_ICON_NAME[] = "icon_point_large_en";

    enum class AnimationIndex { GET_START, GET_END };

    void SetData(const BonusSeriesDto& dto);
    void PlayAnimationByIndex(AnimationIndex index);
    void OnTapResultSkip();

    /// Days beyond the series are filled with blank cells up to this many; 0 for none.
    int maxCellCnt = 0;

protected:
    void OnCreate() override;

    /// Whether a day that brings a story points the reader to the bookshelf after a while: a returning reader's card
    /// does, a beginner's does not.
    bool hasStoryGuide_ = false;

private:
    void SetReward(const BonusDayDto& day);
    BonusStampCell& AddCell(const BonusDayDto* day, int place);
    Task GetItemProcess();
    Task SetStoryGuide();
    void SetHeader();
    Task AddHeaderItem(bool immediate);
    void OnCloseButton();

    Ref<Node> cellGrid_, cellBase_, getItemContainer_, headerPointContainer_, headerHeartContainer_;
    Ref<BonusStampCell> todayStampCell_;
    int getPoint_ = 0, getHeart_ = 0;
    bool resultSkipped_ = false, stampDone_ = false;
};

/// A returning reader's card, under its own ribbon and title.
class ComeBackBonusPopup : public SeriesBonusPopup {
public:
    static constexpr char TITLE_RIBBON_NAME[] = "title_ribbon_comeback_loginbonus_en";
    static constexpr char TITLE_TEXT_NAME[] = "text_comeback_loginbonus_en";

protected:
    void OnCreate() override;
};
class BeginnerLoginBonusPopup : public SeriesBonusPopup {};

/// The short effect before the first day of a series. Its clip calls Anim_End when it is over.
class BonusEffectPopup : public Component {
public:
    static void Describe(Binder<BonusEffectPopup>& bind);

    void PlayEffect();
    Action onAnimationEnd;

protected:
    void Anim_End();
};

/// The welcome back before the first day of a returning reader's card.
class ComeBackEffectPopup : public BonusEffectPopup {
public:
    static constexpr char TITLE_TEXT_NAME[] = "text_comeback_en";

protected:
    void OnCreate() override;
};
