// The engine's configuration, with the progress and the result of the chapter as the server reports them. The engine
// plays on a clone, which shares the lists; that is the one that its callbacks bring, and that `Current` gives.
#pragma once

#include <limits>

#include "app/data/AlbumDto.h"
#include "app/story/play/SelectPayData.h"
#include "engine/Config.h"

class PersonalConfig : public ScriptEngine::Config {
public:
    using SelectPayData = ::SelectPayData;

    /// The server sent no score; the love meters then show nothing.
    static constexpr int kNoScore = std::numeric_limits<int>::min();
    static constexpr int kDefaultBranchScore = 9;

    /// The running engine's. Null before it has started, and outside the play scenes.
    static std::shared_ptr<PersonalConfig> Current();
    /// By the last story end. It outlasts the play scene.
    static bool checkPaymentUser() { return payment_user_flag == Tribool::TRUE; }

    std::string ZIMVO_UID_PARAM() const override { return "zimvo_uid"; }
    std::string GSTORY_TYPE_PARAM() const override { return "gstory_type_id"; }
    std::string ToString() const override;
    std::shared_ptr<Config> Clone() const override { return std::make_shared<PersonalConfig>(*this); }
    void ClearScenario() override;
    Json ToHash() const override;
    /// A number that is absent is reset; a text or a flag stays; the lists grow.
    void Parse(const Json& dic) override;
    void Merge(const Config& other) override;
    bool IsGoingToFinish() const override { return IsClear == Tribool::TRUE || IsPlayEnd == Tribool::TRUE; }
    bool IsNextParametersValid() const;

    // The texts as numbers; 0 when they are none.
    int NextStory() const;
    int NextScenario() const;

    /// Takes the reply to a story start.
    void SetSelectPay(const Json& dic);
    // Nothing for a sheet whose choices are free.
    std::optional<SelectPayData::selectorData> GetChoiceData(int sheet_id) const;
    std::optional<SelectPayData::selectorData> GetCurrentChoiceData() const;
    /// An entry for each choice; empty for a sheet whose choices are free.
    std::vector<std::optional<SelectPayData::choiceData>> GetCurrentChoiceList(int choice_max) const;

    // What follows this script; null until a reply names it, and again after `ClearScenario`. Null and the empty text
    // are both none: neither is read, written or merged, and both are shown as nothing.
    std::optional<std::string> NextScriptId, NextScenarioId, NextGenreId, NextGstoryTypeId;
    Tribool IsNextFreePlay{};  // the next script starts without the love meter
    Tribool IsClear{};
    Tribool IsFreePlayEnd{};  // the love meter is shown before leaving
    Tribool IsPlayEnd{};
    Tribool IsCompleteEnd{}, IsOneEndClear{}, IsSecretAlert{}, IsEndTipsDisplay{};
    std::optional<std::string> SecretAlertGstoryTypeId;
    int ClearDialogNumber = 0, SecretDialogNumber = 0;
    int IsPopupDialogType = 0;

    // What the clear scene is to offer
    int RecommendCount = 0;  // after so many story ends; 0 counts none
    int RatingPopup = 0, NextPopup = 0, GstoryPopup = 0;
    Tribool IsSerialStory{}, play_limit_popup_flag{};
    int AddHeartNumber = 0;
    std::shared_ptr<std::vector<AlbumDto>> AlbumCgList = std::make_shared<std::vector<AlbumDto>>();

    int TitleId = 0, ChapterId = 0, NextChapterId = 0, GstoryId = 0;
    int MScenarioId = 0;  // what the server calls the script that is playing

    int Score = 0, BranchScore = 0, TotalMaxScore = 0;
    std::shared_ptr<std::vector<int>> ScoreBaseList = std::make_shared<std::vector<int>>();  // the rod meter's marks

    std::shared_ptr<const SelectPayData> SelectPay;  // null until a story start has been answered
    bool IsSelectPayExist = false;

private:
    static inline Tribool payment_user_flag{};
};
