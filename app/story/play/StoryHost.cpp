/*
 * Answers questions about the story and its reader from the session data, the user's data and the
 * running configuration, and keeps no state of its own here. Prices are put together from the paid
 * choices of the current sheet. A pick goes to the bridge of the stage that is playing, or
 * straight to the given handler when there is none.
 */
#include "app/story/play/StoryHost.h"

#include "app/core/SessionData.h"
#include "app/data/UserDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/story/StoryKeys.h"
#include "app/story/play/PersonalConfig.h"
#include "app/story/play/StorySession.h"
#include "app/story/play/bridge/ScriptEngineController.h"
#include "app/story/play/bridge/ScriptEngineJsonController.h"
#include "app/story/play/choice/PaidChoices.h"
#include "app/story/play/choice/SelectPayTutorialController.h"
#include "platform/data/Format.h"

using namespace SessionDataKey;

bool StoryHost::IsVerticalStory() const {
    return SessionData::Get(VERTICAL_STORY_FLAG);
}

bool StoryHost::IsChatOrComicStory() const {
    return SessionData::Get(CHAT_STORY_FLAG) || SessionData::Get(COMIC_STORY_FLAG);
}

void StoryHost::ClearStoryFlags() {
    StorySession::ClearStoryFlags();
}

int StoryHost::TitleId() const {
    return SessionData::Get(TITLE_ID);
}

std::string StoryHost::ReaderFirstName() const {
    return UserDao::firstName;
}

std::string StoryHost::ReaderLastName() const {
    return UserDao::lastName;
}

// Gives one price per choice, in order, or an empty list when the choices on show are not paid
// ones.
std::vector<ScriptEngine::ChoicePrice> StoryHost::ChoicePrices(int count) const {
    std::vector<ScriptEngine::ChoicePrice> prices;
    const Ref<PaidChoices> choices = PaidChoices::Singleton();
    if (!choices || !choices->IsPaidSelector()) return prices;
    // `Current` is used without a null test, so a paid selector must only be up while the engine
    // runs with a `PersonalConfig`.
    for (const auto& entry : PersonalConfig::Current()->GetCurrentChoiceList(count)) {
        // A choice without data counts as free: no hearts, not bought, no sale. It still gets an
        // entry, so that positions match the choices: with 5 hearts for choice 1, 8 for choice 3
        // and a count of 3, the hearts are 5, 0, 8.
        const auto choice = entry.value_or(SelectPayData::choiceData{});
        prices.push_back({choice.heart_number, choice.IsBought(), choice.after_sale_heart_number});
    }
    return prices;
}

bool StoryHost::IsChoiceCouponAvailable() const {
    return SessionData::Get(SELECT_PAY_COUPON_AVAILABLE_FLAG);
}

bool StoryHost::IsChoiceTutorial() const {
    return SelectPayTutorialController::IsAnyTutorial();
}

// The bridge of the stage being read takes the pick: the vertical one's while a vertical story plays, else the
// landscape one's. The novel, chat and comic scenes have neither, and their choices go to the engine as they are.
void StoryHost::OnChoiceSelected(int index, const std::function<void(int)>& handler) {
    // The two bridges are different classes, so one side is cast to their common base to give the
    // conditional a single type.
    StageBridge* bridge = IsVerticalStory()
                              ? static_cast<StageBridge*>(Scene::Single<ScriptEngineJsonController>().Get())
                              : Scene::Single<ScriptEngineController>().Get();
    // When a bridge takes the pick, `handler` is not called from here.
    bridge ? bridge->OnChoiceSelected(index) : handler(index);
}

void StoryHost::LogReturnToTop() {
    // The fields are named and fenced by bars, as in "|title=7|story=12|scenario=3|".
    const std::string value = Format("|title={0}|story={1}|scenario={2}|", TitleId(),
                                     SessionData::Get(STORY_PLAY_GSTORY_ID), SessionData::Get(STORY_PLAY_SCENARIO_ID));
    StartResidentTask(EventLogDao::DoEventLogAPI(
        EventLogDao::ACTION_BUTTON_TAP, ToString(SessionData::Get(REAL_NOW_SCENE_NAME)), "", "ReturnTopButton", value));
}
