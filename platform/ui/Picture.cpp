#include "platform/ui/Picture.h"

#include "platform/core/Clock.h"
#include "platform/core/Runtime.h"
#include "platform/core/Screen.h"
#include "platform/draw/DrawList.h"
#include "platform/ui/PictureBudget.h"
#include "platform/ui/Placement.h"

REGISTER_COMPONENT(Picture);

namespace {

/// The part of `rect` that keeps `share` of each side, lying towards `focus`.
Rect PartOf(const Rect& rect, Vec2 share, Pivot focus) {
    const Vec2 size = rect.Size() * share;
    const Vec2 shift = (rect.Size() - size) * PivotOffset(focus);
    return {rect.x + shift.x, rect.y + shift.y, size.x, size.y};
}

/// A window is taken to have its new size once it has kept it this long, so that a picture is decoded again once, not
/// at every step of a resize.
constexpr double kSettleSeconds = 0.4;

struct ScreenShape {
    int width = 0, height = 0;
    float density = 0;

    static ScreenShape Now() { return {Screen::Width(), Screen::Height(), Screen::Density()}; }
    bool operator==(const ScreenShape&) const = default;
};

/// How often the window has settled at a new size since the start; 0 while it has kept its first.
int settledScreens = 0;
/// The pictures drawn since the window settled, to be looked at before the next frame is drawn.
std::vector<Ref<Picture>>& Drawn() {
    static auto& pictures = *new std::vector<Ref<Picture>>;
    return pictures;
}

void FollowScreen() {
    static ScreenShape shape = ScreenShape::Now();
    static double changedAt = 0;
    static bool isSettling = false;
    if (const ScreenShape now = ScreenShape::Now(); now != shape) {
        shape = now;
        changedAt = Clock::RealTime();
        isSettling = true;
    } else if (isSettling && Clock::RealTime() - changedAt >= kSettleSeconds) {
        isSettling = false;
        ++settledScreens;
    }
    for (const Ref<Picture>& picture : std::exchange(Drawn(), {})) {
        if (picture) picture->SharpenIfGrown();
    }
}

const Runtime::Step sharpeningStep(Runtime::Phase::Arrange, &FollowScreen);

}  // namespace

void Picture::Describe(Binder<Picture>& bind) {
    bind.Base<Widget>();
    bind.Field("texture", &Picture::texture);
    bind.Field("uv", &Picture::uv);
    bind.Field("material", &Picture::material);
    bind.Field("radius", &Picture::cornerRadius);
    bind.Field("fit", &Picture::fit);
    bind.Field("focus", &Picture::focus);
}

Picture::~Picture() {
    PictureBudget::Forget(*this);
}

Vec2 Picture::NativeSize() const {
    if (texture) return texture->Size();
    return IsGivenBack() ? givenBackSize_ : Widget::NativeSize();
}

void Picture::OnEnable() {
    Widget::OnEnable();
    // A picture hidden while it was given back fetches when it is shown again.
    if (IsGivenBack() && !fetching_.IsRunning()) TakeBack();
}

void Picture::GiveBack() {
    if (!texture || texture->origin.empty() || !fetch) return;
    fetching_.Stop();
    givenBack_ = texture->origin;
    givenBackSize_ = texture->Size();
    givenBackCover_ = texture->cover;
    texture = nullptr;
}

void Picture::TakeBack() {
    if (!IsGivenBack()) return;
    if (texture) return givenBack_.clear();
    if (fetching_.IsRunning()) return;
    fetching_ = StartTask(FetchAgain(givenBack_, givenBackCover_));
}

Task Picture::FetchAgain(std::string origin, Vec2 cover) {
    TexturePtr fetched = co_await fetch(origin, cover);
    // A failure keeps the stand-in, and the next `TakeBack` tries again.
    if (!fetched || givenBack_ != origin) co_return;
    givenBack_.clear();
    if (!texture) texture = std::move(fetched);
}

Vec2 Picture::CoverFor(Vec2 size, float scale) {
    scale = std::max(1.0f, scale);
    return {std::ceil(size.x * scale), std::ceil(size.y * scale)};
}

Vec2 Picture::Cover() const {
    if (!HasOwnSize()) return {};
    const Affine toScreen = Placement::Of(GetNode()).toScreen;
    return CoverFor(Size(), std::max(toScreen.xAxis.Length(), toScreen.yAxis.Length()) * Screen::Density());
}

void Picture::SharpenIfGrown() {
    if (!texture || texture->origin.empty() || !fetch || fetching_.IsRunning()) return;
    const Vec2 decoded = texture->cover, wanted = Cover();
    if (wanted.x <= decoded.x && wanted.y <= decoded.y) return;
    // One smaller than what it was to cover came whole, and has no more to give.
    if (texture->Width() < decoded.x || texture->Height() < decoded.y) return;
    fetching_ = StartTask(FetchSharper(texture->origin, wanted));
}

Task Picture::FetchSharper(std::string origin, Vec2 cover) {
    TexturePtr fetched = co_await fetch(origin, cover);
    // The smaller one stays until then, and after a failure, and so does any set meanwhile.
    if (fetched && texture && texture->origin == origin) texture = std::move(fetched);
}

void Picture::Draw(DrawList& list) const {
    Rect rect = LocalRect();
    const bool isStandIn = !texture && IsGivenBack();
    const TexturePtr& shown = isStandIn ? standIn : texture;
    if (rect.IsEmpty()) return;
    if (texture || IsGivenBack()) PictureBudget::NoteDrawn(*this);
    // Only a texture decoded for a size, and only when the window or the texture changed since it was last looked at.
    if (texture && texture->cover != Vec2() && settledScreens > 0 &&
        (checkedScreen_ != settledScreens || checkedCover_ != texture->cover)) {
        checkedScreen_ = settledScreens;
        checkedCover_ = texture->cover;
        Drawn().emplace_back(const_cast<Picture&>(*this));
    }
    if (!shown) return;
    TexturePaint paint{shown, isStandIn ? Rect{0, 0, 1, 1} : uv, cornerRadius, material};
    paint.changeMarks = changeMarks_;
    // How much wider in proportion the picture is than the widget.
    const float excess =
        std::abs(shown->Width() * paint.uv.width / (shown->Height() * paint.uv.height)) * rect.height / rect.width;
    if (std::isnormal(excess)) {
        const Vec2 kept(std::min(1 / excess, 1.0f), std::min(excess, 1.0f));
        if (fit == Fit::Cover || isStandIn) paint.uv = PartOf(paint.uv, kept, focus);
        if (fit == Fit::Contain && !isStandIn) rect = PartOf(rect, {kept.y, kept.x}, focus);
    }
    list.Add(std::move(paint), rect, color);
}
