#include "app/story/detail/StoryDetailHints.h"

#include "app/core/widgets/Spotlight.h"
#include "app/data/UserDao.h"
#include "app/data/story/StoryDetailDao.h"
#include "app/data/tutorial/TutorialUpdateDao.h"
#include "app/story/detail/StoryDetailMessage.h"

REGISTER_COMPONENT(StoryDetailHints);

using enum TutorialType;

void StoryDetailHints::Describe(Binder<StoryDetailHints>& bind) {
    bind.Field("summary", &StoryDetailHints::summary_);
    bind.Field("buttons", &StoryDetailHints::buttons_);
    bind.Field("chapters", &StoryDetailHints::chapters_);
    bind.Handler("OnTap", &StoryDetailHints::OnTap);
}

void StoryDetailHints::ShowTutorial() {
    registerAtEnd_.reset();
    const Row<PlayLimitInfoDto> limit = StoryDetailDao::playLimitInfoDto;
    if (!limit) {
        Node& firstChapter = chapters_->ChildCount() > 0 ? chapters_->Child(0) : *buttons_;
        if (Begin(StoryDetailPopupFirstTime,
                  {{summary_, Message::TutorialMessage1}, {firstChapter, Message::TutorialMessage2}})) {
            TutorialUpdateDao::Register(StoryDetailPopupFirstTime);
        }
    } else if (!limit->IsWaiting()) {
        registerAtEnd_ = StoryDetailPopupPlayLimitFirstTime;
        Begin(*registerAtEnd_, {{chapters_, Message::PlayLimitTutorialMessage1},
                                {buttons_->Find("Button1"), Message::PlayLimitTutorialMessage2}});
    } else if (Begin(StoryDetailPopupPlayLimitReadAfter,
                     {{buttons_->Find("Button2/Remaining"), Message::PlayLimitTutorialMessage3}})) {
        TutorialUpdateDao::Register(StoryDetailPopupPlayLimitReadAfter);
    }
}

bool StoryDetailHints::Begin(TutorialType type, std::vector<Step> steps) {
    if (!UserDao::GetDtoTutoriaDisplay(type)) return false;
    steps_ = std::move(steps);
    SetActive(true);
    ShowStep();
    return true;
}

void StoryDetailHints::ShowStep() {
    const Step& step = steps_.front();
    Get<Spotlight>().PointAt(step.target->IsActive() ? *step.target : *buttons_, step.text);
}

void StoryDetailHints::OnTap() {
    steps_.erase(steps_.begin());
    if (!steps_.empty()) return ShowStep();
    if (registerAtEnd_) TutorialUpdateDao::Register(*registerAtEnd_);
    SetActive(false);
}
