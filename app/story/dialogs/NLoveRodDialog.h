// The love meter of a story with several endings: a rod with a zone for each, and a needle that slides along it.
// Each title brings its own artwork. Layout: Prefabs/Story/NLoveRodDialog.
#pragma once

#include "app/story/dialogs/SlidingCard.h"

class Picture;

class NLoveRodDialog : public SlidingCard {
public:
    static constexpr float SHOWN_POSITION = 170;
    static constexpr float STEP_MAX = 1;
    static constexpr float NeedleXPosiMin = -260;
    static constexpr float NeedleXPosiMan = 260;

    static void Describe(Binder<NLoveRodDialog>& bind);
    static Ref<NLoveRodDialog> Singleton() { return OfScene<NLoveRodDialog>(); }

    /// `branch` is the score at the rod's right end; the list holds the scores at which the further zones begin.
    void Show(int score, int branch, const std::vector<int>& scoreBaseList);

    Ref<Picture> NeedleObject, FrontObject;
    Ref<Picture> RodObjectN, RodObjectH, RodObjectSH;
    Ref<Picture> LabelObjectN, LabelObjectH, LabelObjectSH;

private:
    /// A picture and the title's file for it.
    using Part = std::pair<Ref<Picture>, const char*>;
    std::array<Part, 8> Artwork() const;
    /// Decodes what is missing, while the card waits hidden. False when the title lacks some of it.
    TaskOf<bool> LoadArtwork();
    void SetLoveObject(const std::vector<int>& scoreBaseList);
    /// Ends the zone `rod` at `baseScore`, and begins the next there.
    void _SetPosition(int baseScore, Picture& rod, Picture& label, Picture& nextRod);
    float AdaptMovePotision(int value) const;
    Task Showing(float way);

    float _Max = 25;
    /// The first zone's rod as laid out, along which the needle's way is measured.
    float rodWidth_ = NeedleXPosiMan - NeedleXPosiMin;
    float _LovePositionTo = 0;
    int BaseScore = 0;
    bool _SetFlag = false;
};
