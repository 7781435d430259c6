// The page of one gacha series: its key picture and end, the completion meter, help and the prize list, and the play
// buttons that its state offers: a single draw for hearts or free, a multi draw, an unlock of a past event, a join
// offer for a members' series, or nothing. A play passes the coupon question and the heart check here.
#pragma once

#include <map>

#include "app/gacha/GachaDao.h"
#include "platform/core/Binder.h"

class GachaEventTopSceneController : public Component {
public:
    enum GACHA_STATUS { ACTIVE = 0, COMPLETE = 1, NO_OPEN = 2, END = 3, NO_MEMBER = 4, DEFAULT = 3 };
    enum MULTI_GACHA_STATUS { NO_DISPLAY = 0, FIX_RARE = 1, NO_FIX_RARE = 2, SHORTAGE_ITEM = 3 };
    enum GACHA_TYPE { SINGLE = 1, MULTI_RARE = 2, MULTI_NORARE = 3 };

    static void Describe(Binder<GachaEventTopSceneController>& bind);

    /// Hearts a play costs: none while a free play is there.
    static int CostOf(const GachaEventTopDto& dto, int gachaType);
    /// Where the key picture goes: its own frame takes pictures of 1.3 to 1.31 to 1.
    static bool FitsKeyFrame(int width, int height);

    void OnBackButton();
    void OnReturnRoomButton();
    void OnHelpIcon();
    void OnItemInfoButton();
    void OnInfoItemComplete();
    void OnGachaPlayButton(int gachaType, int gachaPlayNumber);
    void OnReleaseGacha(int backNumberReleasePoint, std::string bannerImageUrl, std::string gachaSeriesTitle);
    void OnMemberOnlyGacha();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Task Load();
    Task CreateEventLayout(GachaEventTopDto dto);
    void SendCreateGachaType(const GachaEventTopDto& dto);
    void SetButton(Node& button, const char* picture, Action tap, bool slideIn);
    Task PlayStarAnimation(Vec2 left, Vec2 right);
    void HeartCheck(int gachaType, int gachaPlayNumber, int cost);

    Ref<Node> page_, mainButton_, subButton_, multiButton_;
    /// Where each button rests, for its slide-in.
    std::map<const Node*, Vec2> bases_;
    Vec2 rareLabelBase_;
    int mGachaId_ = 0;
    bool isRedraw_ = false;
};
