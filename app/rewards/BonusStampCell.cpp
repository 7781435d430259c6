#include "app/rewards/BonusStampCell.h"

#include "app/core/utility/LazyLoadTexture.h"
#include "app/rewards/RewardsMessage.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Tween.h"
#include "platform/data/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

REGISTER_COMPONENT(BonusStampCell);

void BonusStampCell::Describe(Binder<BonusStampCell>& bind) {
    bind.Field("itemFormat", &BonusStampCell::itemFormat);
    bind.Handler("Anim_End", &BonusStampCell::Anim_End);
}

void BonusStampCell::Init(const BonusDayDto& dto, bool stamped) {
    if (const std::string url = dto.ImageFileName(); !url.empty()) {
        LazyLoadTexture::Show(Find<Picture>("ItemIcon"), url);
    }
    Find<Label>("DayLabel").SetText(Format(Message::LoginBonusDayLabel, dto.getNumber));
    Find<Label>("ItemLabel").SetText(Format(itemFormat, dto.name, dto.addItemCount));
    Find("Stamp").SetActive(stamped);
    if (dto.storyFlag == 1) Find("StoryLabel").SetActive(true);
}

void BonusStampCell::InitOtherCell() {
    for (Node* child : GetNode().Children()) child->SetActive(false);
    Find("Background").SetActive(true);
}

void BonusStampCell::Init(int type, int day, bool stamped) {
    for (Node* child : Find("Backgrounds").Children()) child->SetActive(child->name == std::to_string(type));
    Find<Label>("DayLabel").SetText(std::to_string(day));
    Find("Stamp").SetActive(stamped);
}

void BonusStampCell::PlayStampAnimation(Action onEnd) {
    onAnimationEnd_ = std::move(onEnd);
    Get<Animator>().Play("Stamp");
}

void BonusStampCell::ShowStampImmediate() {
    Node& stamp = Find("Stamp");
    stamp.SetActive(true);
    stamp.scale = {1, 1};
    TweenProperty::Alpha::Write(stamp, 1);
}

void BonusStampCell::Anim_End() {
    if (Action onEnd = std::exchange(onAnimationEnd_, {})) onEnd();
}
