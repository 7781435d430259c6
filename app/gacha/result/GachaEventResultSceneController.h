// The items of the play that was just made, revealed one after the other with the completion meter climbing, then
// the way on: another single play, the item list, the event's page.
#pragma once

#include "app/gacha/GachaDao.h"
#include "platform/core/Binder.h"

class GachaResultEffectController;

class GachaEventResultSceneController : public Component {
public:
    enum PlayStatus { Possible = 0, Shortage = 1, TermOut = 2, Completed = 3, Impossible = 4 };
    static constexpr int FLAG_ON = 1, FLAG_OFF = 0;

    static void Describe(Binder<GachaEventResultSceneController>& bind);

    /// A line break after every `offset` characters, but not after the last.
    static std::string AddNewLineText(const std::string& text, int offset);

    void OnGachaPlayButton();
    void OnEventTopButton();
    void OnGachaTopButton();
    void OnItemListButton();
    void OnFinish();
    void OnClickItemIcon(const GetItemInfoDto& item);
    void AddItemCount(int addCount);
    void SetCompleteStatus(int itemCount);

    Ref<GachaResultEffectController> effectController;
    Ref<Node> meterObject, skipButton, tapBlockObject, itemListButton, itemListButtonMask, eventTopButtonObject,
        gachaTopButton, gachaPlayButtonObject, effectObject;
    int gachaSeriesId = 0;
    int beforeItemCount = 0;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Task Begin();
    void SetGachaPlayButton();
};
