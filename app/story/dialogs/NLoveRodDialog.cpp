#include "app/story/dialogs/NLoveRodDialog.h"

#include "app/core/config/KestleConfig.h"
#include "app/story/StoryPaths.h"
#include "app/story/TitlePicture.h"
#include "app/story/play/PersonalConfig.h"
#include "platform/ui/Picture.h"

REGISTER_COMPONENT(NLoveRodDialog);

void NLoveRodDialog::Describe(Binder<NLoveRodDialog>& bind) {
    bind.Base<SlidingCard>();
    bind.Field("needle", &NLoveRodDialog::NeedleObject);
    bind.Field("front", &NLoveRodDialog::FrontObject);
    bind.Field("rodN", &NLoveRodDialog::RodObjectN);
    bind.Field("rodH", &NLoveRodDialog::RodObjectH);
    bind.Field("rodSH", &NLoveRodDialog::RodObjectSH);
    bind.Field("labelN", &NLoveRodDialog::LabelObjectN);
    bind.Field("labelH", &NLoveRodDialog::LabelObjectH);
    bind.Field("labelSH", &NLoveRodDialog::LabelObjectSH);
}

void NLoveRodDialog::Show(int score, int branch, const std::vector<int>& scoreBaseList) {
    // A branch of 0 would divide every place on the rod by zero and leave the needle nowhere.
    if (score == PersonalConfig::kNoScore || branch == PersonalConfig::kNoScore || branch == 0 || scoreBaseList.empty())
        return;
    if (!std::ranges::all_of(Artwork(),
                             [](const Part& part) { return part.first->texture || HasTitlePicture(part.second); }))
        return;
    _Max = static_cast<float>(branch);
    if (!std::exchange(_SetFlag, true)) {
        // Taken before the zones cut the rod down to where the next one begins.
        rodWidth_ = static_cast<float>(RodObjectN->Width());
        SetLoveObject(scoreBaseList);
    }

    const float from = std::exchange(_LovePositionTo, AdaptMovePotision(score));
    const bool hasChanged = std::exchange(BaseScore, score) != score;
    Open(Showing(hasChanged ? _LovePositionTo - from : 0));
}

std::array<NLoveRodDialog::Part, 8> NLoveRodDialog::Artwork() const {
    using namespace KestleConfig;
    return {{{FrontObject, ROD_BACK_OBJECT_FILE_NAME},
             {NeedleObject, ROD_NEEDLE_OBJECT_FILE_NAME},
             {RodObjectN, ROD_N_OBJECT_FILE_NAME},
             {LabelObjectN, ROD_LABEL_N_OBJECT_FILE_NAME},
             {RodObjectH, ROD_H_OBJECT_FILE_NAME},
             {LabelObjectH, ROD_LABEL_H_OBJECT_FILE_NAME},
             {RodObjectSH, ROD_SH_OBJECT_FILE_NAME},
             {LabelObjectSH, ROD_LABEL_SH_OBJECT_FILE_NAME}}};
}

TaskOf<bool> NLoveRodDialog::LoadArtwork() {
    const std::array<Part, 8> parts = Artwork();
    std::vector<std::string> files;
    for (const auto& [picture, file] : parts) {
        if (!picture->texture) files.emplace_back(file);
    }
    if (files.empty()) co_return true;
    std::vector<TexturePtr> textures = co_await TitlePictures(files);
    auto texture = textures.begin();
    for (const auto& [picture, file] : parts) {
        if (!picture->texture) picture->texture = std::move(*texture++);
    }
    co_return std::ranges::all_of(parts, [](const Part& part) { return part.first->texture != nullptr; });
}

void NLoveRodDialog::SetLoveObject(const std::vector<int>& scoreBaseList) {
    _SetPosition(scoreBaseList[0], *RodObjectN, *LabelObjectH, *RodObjectH);
    if (scoreBaseList.size() > 1) _SetPosition(scoreBaseList[1], *RodObjectH, *LabelObjectSH, *RodObjectSH);
}

void NLoveRodDialog::_SetPosition(int baseScore, Picture& rod, Picture& label, Picture& nextRod) {
    if (baseScore == 0 || static_cast<float>(baseScore) >= _Max) return;
    const float share = static_cast<float>(baseScore) / _Max;
    const float reach = share * static_cast<float>(rod.Width());
    rod.uv.width = std::clamp(share, 0.0f, 1.0f);  // a fill, as the rod's width is
    rod.SetWidth(static_cast<int>(std::lround(reach)));
    label.GetNode().position.x += reach;
    nextRod.SetActive(true);
}

float NLoveRodDialog::AdaptMovePotision(int value) const {
    return static_cast<float>(value) / _Max * rodWidth_;
}

Task NLoveRodDialog::Showing(float way) {
    float& x = NeedleObject->GetNode().position.x;
    const float from = x;
    const auto moveNeedle = [&](float step) { x = std::clamp(from + step * way, NeedleXPosiMin, NeedleXPosiMan); };
    // The next show moves the needle on from where it stands, by the score's change alone. Left where a tap stopped
    // it, the needle would stand short of the score at every later show of the play: a plainly wrong score that the
    // reader sees. So a tap, even one while the artwork is being decoded, puts it where this show takes it.
    const Finally arrive([&] {
        if (NeedleObject) moveNeedle(STEP_MAX);
    });
    if (!co_await LoadArtwork()) co_return Hide();

    co_await SlideTo(SHOWN_POSITION);
    for (float step = 0; step < STEP_MAX;) {
        step = std::min(step + Clock::DeltaTime(), STEP_MAX);
        moveNeedle(step);
        co_await NextFrame();
    }
}
