// The switches by which the server turns features on and off. One that never arrived is off.
#pragma once

#include "app/data/Row.h"

// Both members are optional in a row: without an id it is held under 0, and without a flag it
// counts as off.
struct MFunctionLDto {
    void Read(const Json& row);

    int functionLId = 0;
    bool enableFlag = false;
};

// A switch within the main switch `functionLId`.
struct MFunctionSDto : MFunctionLDto {
    // Hides the base reader rather than overriding it, so a row has to be read as its exact type;
    // read as an MFunctionLDto, it would lose the sub-switch id.
    void Read(const Json& row);

    int functionSId = 0;
};

class FunctionDao {
public:
    // The values are matched against the server's "m_function_l_id", so they must not be
    // renumbered. A delivered id without a name here, such as 9, is still held and can be asked
    // for through GetFunctionLDto.
    enum MainSwitch {
        FUNCTION_L_ALBUM = 1,
        FUNCTION_L_SKIN = 2,
        FUNCTION_L_GIFT = 3,
        FUNCTION_L_REVIEW = 4,
        FUNCTION_L_COUPON = 5,
        FUNCTION_L_TITLE_GENRE = 6,
        FUNCTION_L_TAMA = 7,
        FUNCTION_L_REWARD = 8,
        FUNCTION_L_NEW_SUBSCRIPTION = 10,
        FUNCTION_L_LANGUAGE = 11,
        FUNCTION_L_APPLE_SIGN_IN = 12,
        FUNCTION_L_BEGINNER_READING = 13,
        FUNCTION_L_STORE_REVIEW = 14,
        FUNCTION_L_APPEAL_MOVIE = 21,
        FUNCTION_L_SECRET_STORY_POPUP_ON_STORY_DETAIL = 24,
        FUNCTION_L_SCENARIO_CHOICE_COMPLETE_REWARD_POPUP = 25,
    };
    // Numbered through, not anew within each main switch: the store review's sub-switch is 4, not
    // 1, because the lookup compares the sub-switch id alone.
    enum SubSwitch {
        FUNCTION_L_REWARD_S_STORY = 1,
        FUNCTION_L_REWARD_S_ROULETTE = 2,
        FUNCTION_L_REWARD_S_CANDY = 3,
        FUNCTION_L_STORE_REVIEW_S_FINISH_READ = 4,
    };

    // Built on first use. MasterDao::functionDao refers to this same object, so what a master-data
    // block delivers there is what callers see here.
    static FunctionDao& Singleton() {
        static FunctionDao switches;
        return switches;
    }

    // A delivery replaces what is held for every main switch that it mentions.
    void SetFunctionLData(const Json& list);
    // Replacement goes by main switch here as well: if sub-switches 1, 2 and 3 of main switch 8
    // are held and a delivery brings only 2, then 1 and 3 are dropped and read as off.
    void SetFunctionSData(const Json& list);

    bool GetFunctionLDto(int functionLId) const;
    // Looks at the sub-switch's own flag only. It can be true while its main switch is off, so a
    // caller that depends on both has to ask for both.
    bool GetFunctionSDto(int functionSId) const;

    bool isEnableAlbum() const { return GetFunctionLDto(FUNCTION_L_ALBUM); }
    bool isEnableSkin() const { return GetFunctionLDto(FUNCTION_L_SKIN); }
    bool isEnableGift() const { return GetFunctionLDto(FUNCTION_L_GIFT); }
    bool isEnableReview() const { return GetFunctionLDto(FUNCTION_L_REVIEW); }
    bool isEnableCoupon() const { return GetFunctionLDto(FUNCTION_L_COUPON); }
    bool isEnableTitleGenre() const { return GetFunctionLDto(FUNCTION_L_TITLE_GENRE); }
    bool isEnableTama() const { return GetFunctionLDto(FUNCTION_L_TAMA); }
    bool isEnableReward() const { return GetFunctionLDto(FUNCTION_L_REWARD); }
    bool isEnableNewSubscription() const { return GetFunctionLDto(FUNCTION_L_NEW_SUBSCRIPTION); }
    bool isEnableLanguage() const { return GetFunctionLDto(FUNCTION_L_LANGUAGE); }
    bool isEnableAppleSignIn() const { return GetFunctionLDto(FUNCTION_L_APPLE_SIGN_IN); }
    bool isEnableBeginnerReading() const { return GetFunctionLDto(FUNCTION_L_BEGINNER_READING); }
    bool isEnableStoreReview() const { return GetFunctionLDto(FUNCTION_L_STORE_REVIEW); }
    bool isEnableAppealMovie() const { return GetFunctionLDto(FUNCTION_L_APPEAL_MOVIE); }
    bool isEnableSecretStoryPopupOnStoryDetail() const {
        return GetFunctionLDto(FUNCTION_L_SECRET_STORY_POPUP_ON_STORY_DETAIL);
    }
    bool isEnableScenarioChoiceCompleteRewardPopup() const {
        return GetFunctionLDto(FUNCTION_L_SCENARIO_CHOICE_COMPLETE_REWARD_POPUP);
    }
    bool isEnableRewardStory() const { return GetFunctionSDto(FUNCTION_L_REWARD_S_STORY); }
    bool isEnableRewardRoulette() const { return GetFunctionSDto(FUNCTION_L_REWARD_S_ROULETTE); }
    bool isEnableRewardCandy() const { return GetFunctionSDto(FUNCTION_L_REWARD_S_CANDY); }
    bool isEnableStoreReviewFinishRead() const { return GetFunctionSDto(FUNCTION_L_STORE_REVIEW_S_FINISH_READ); }

private:
    // Rows that survive a delivery come first and the delivered ones follow in their order; if one
    // delivery repeats an id, its first row decides.
    Rows<MFunctionLDto> functionLDtoList_;
    Rows<MFunctionSDto> functionSDtoList_;
};
