// The bridge of the landscape stage. Only here can a coupon pay for a choice, and the love meter be a rod.
#pragma once

#include "app/story/play/bridge/StageBridge.h"

class ScriptEngineController : public StageBridge {
protected:
    Traits GetTraits() const override { return StageTraits({800, 450}, SceneName::ClearPopupScene); }
    void ShowGetAlbumCG(Action close) override;
    bool CountsAsReading(const MGstoryDto& story) const override;
    void ReadCoupons(const Json& reply) override;
    Task ShowLoveMeter(Record config) override;
};
