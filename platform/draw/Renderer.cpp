#include "platform/draw/Renderer.h"

#include <ranges>

#include "platform/backend/Canvas.h"
#include "platform/backend/TextureImage.h"
#include "platform/core/Clock.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/io/Memory.h"
#include "platform/ui/Inherited.h"
#include "platform/ui/Widget.h"

namespace {

constexpr float kBlurUnitsOnScreen = 854;

/// Unlike `Overlaps`, this also holds for a mere point.
bool Touches(const Rect& rect, const Rect& clip) {
    return !clip.IsEmpty() && rect.Right() > clip.Left() && rect.Left() < clip.Right() && rect.Top() > clip.Bottom() &&
           rect.Bottom() < clip.Top();
}

/// A subtree that is about to fade in, and until when it is drawn ahead at most.
struct AheadNode {
    Ref<Node> node;
    double until = 0;
};

std::vector<AheadNode>& AheadNodes() {
    static auto& nodes = *new std::vector<AheadNode>;
    return nodes;
}

DrawList& AheadList() {
    static DrawList& list = *new DrawList;
    return list;
}

constexpr double kMostSecondsAhead = 1;

/// Walks the tree once and makes the frame's list.
class FrameBuilder {
public:
    FrameBuilder() : buffers_(Borrow()), passes_(buffers_->passes), onScreen_(buffers_->onScreen) {
        std::size_t index = 0;
        for (const CameraView& view : CameraView::All()) {
            if (index == passes_.size()) passes_.emplace_back();
            passes_[index].view = view;
            passes_[index++].turns.clear();
        }
        passes_.resize(index);
        onScreen_.clear();
        for (const auto& node : Scene::Root().RawChildren()) Visit(*node, {});
    }

    /// What the subtrees waiting to fade in would draw, were they shown: the painter makes their pictures ahead.
    void FillAhead(DrawList& list) {
        list.items.clear();
        std::erase_if(AheadNodes(), [](const AheadNode& ahead) {
            return !ahead.node || ahead.node->IsDoomed() || Clock::RealTime() > ahead.until;
        });
        if (AheadNodes().empty()) return;
        for (Pass& pass : passes_) pass.turns.clear();
        std::erase_if(AheadNodes(), [&](const AheadNode& ahead) { return !VisitAhead(*ahead.node); });
        for (Pass& pass : passes_) {
            std::ranges::stable_sort(pass.turns, {}, &Turn::depths);
            for (const Turn& turn : pass.turns) {
                list.context = turn.context;
                Guarded("drawing", [&] { turn.drawable->Draw(list); });
            }
        }
    }
    FrameBuilder(const FrameBuilder&) = delete;
    FrameBuilder& operator=(const FrameBuilder&) = delete;
    ~FrameBuilder() {
        if (buffers_ == &Kept())
            Kept().isLent = false;
        else
            delete buffers_;
    }

    void Fill(DrawList& list) {
        list.items.clear();
        for (Pass& pass : passes_) Fill(list, pass);
    }

    /// The hooks may change the tree, so they come after the walk.
    void NotifyDrawn() {
        for (Component* component : onScreen_) component->NotifyDrawn();
    }

private:
    struct Turn {
        std::pair<int, int> depths;
        Drawable* drawable;
        DrawList::Context context;
    };

    struct Pass {
        CameraView view;
        std::vector<Turn> turns;
    };

    /// What a frame's walk fills. One set is kept from frame to frame, so that a frame like the one before allocates
    /// nothing; a list made while another is being made (as by a drawable that captures the screen) gets its own.
    struct Buffers {
        std::vector<Pass> passes;
        std::vector<Component*> onScreen;
        bool isLent = false;
    };

    static Buffers& Kept() {
        static Buffers& kept = *new Buffers;
        return kept;
    }

    static Buffers* Borrow() {
        if (std::exchange(Kept().isLent, true)) return new Buffers;
        return &Kept();
    }

    /// Whether the node is on screen. One that has no extent of its own also counts when something below it is.
    bool Visit(const Node& node, Inherited inherited) {
        if (!node.IsActiveSelf() || node.IsParkedSelf()) return false;
        inherited.Enter(node);
        if (inherited.toWorld.xAxis == Vec2() || inherited.toWorld.yAxis == Vec2()) return false;

        bool isOnScreen = false;
        if (!node.RawComponents().empty()) {
            for (Pass& pass : passes_) isOnScreen |= pass.view.Shows(inherited.layer) && Enlist(node, inherited, pass);
        }
        bool isChildOnScreen = false;
        for (const auto& child : node.RawChildren()) isChildOnScreen |= Visit(*child, inherited);

        if (isOnScreen || (isChildOnScreen && !node.TryGet<Drawable>())) {
            for (const auto& component : node.RawComponents()) onScreen_.push_back(component.get());
        }
        return isOnScreen || isChildOnScreen;
    }

    /// False once the node shows, or could not: its own frames draw it from then on.
    bool VisitAhead(const Node& top) {
        if (!top.IsActive() || top.IsParked()) return true;
        std::vector<const Node*> path;
        for (const Node* node = &top; node && node != &Scene::Root(); node = node->Parent()) path.push_back(node);
        Inherited inherited;
        for (const Node* node : std::views::reverse(path)) inherited.Enter(*node);
        if (inherited.outerAlpha > 0 && inherited.alpha > 0) return false;
        // As it will stand once it has faded in; what is transparent of its own below it stays out.
        inherited.alpha = inherited.outerAlpha = 1;
        ListAhead(top, inherited);
        return true;
    }

    void ListAhead(const Node& node, const Inherited& inherited) {
        if (inherited.toWorld.xAxis == Vec2() || inherited.toWorld.yAxis == Vec2()) return;
        if (!node.RawComponents().empty()) {
            for (Pass& pass : passes_) {
                if (pass.view.Shows(inherited.layer)) Enlist(node, inherited, pass, Listing::Ahead);
            }
        }
        for (const auto& child : node.RawChildren()) {
            if (!child->IsActiveSelf() || child->IsParkedSelf()) continue;
            Inherited below = inherited;
            below.Enter(*child);
            ListAhead(*child, below);
        }
    }

    /// Ahead, nothing is shown yet: the drawables are not told of their place, which they would take for the one they
    /// had in the frame before.
    enum class Listing { Shown, Ahead };

    static bool Enlist(const Node& node, const Inherited& inherited, Pass& pass, Listing listing = Listing::Shown) {
        DrawList::Context context{pass.view.worldToScreen * inherited.toWorld, 1, inherited.ClipIn(pass.view)};
        const auto shows = [&](const Rect& rect) {
            return Touches(context.toScreen.MapBounds(rect), context.clip.rect);
        };
        for (const auto& component : node.RawComponents()) {
            Drawable* drawable = component->As<Drawable>();
            if (!drawable || !drawable->IsActiveAndEnabled() || inherited.outerAlpha <= 0) continue;
            if (!shows(drawable->DrawBounds())) continue;
            // A widget's own alpha is in the colour that it draws with.
            context.alpha = component->As<Widget>() ? inherited.outerAlpha : inherited.alpha;
            context.isResizing = listing == Listing::Shown && drawable->TrackResizing(context.toScreen);
            pass.turns.push_back({{inherited.panelDepth, drawable->depth}, drawable, context});
        }
        const Widget* widget = node.TryGet<Widget>();
        return shows(widget ? widget->LocalRect() : Rect{});
    }

    static void Fill(DrawList& list, Pass& pass) {
        const Camera* camera = pass.view.camera;
        const Rect& viewport = pass.view.rect;
        const DrawList::Context whole{.clip = {viewport, viewport}};
        list.context = whole;
        if (camera && camera->clear) list.Add(SolidPaint{}, viewport, camera->clear->WithAlpha(1));

        std::ranges::stable_sort(pass.turns, {}, &Turn::depths);
        for (const Turn& turn : pass.turns) {
            list.context = turn.context;
            Guarded("drawing", [&] { turn.drawable->Draw(list); });
        }

        list.context = whole;
        if (camera && camera->blur > 0) {
            list.Add(BlurPaint{camera->blur * std::max(Screen::Width(), Screen::Height()) / kBlurUnitsOnScreen},
                     viewport);
        }
    }

    Buffers* buffers_;
    std::vector<Pass>& passes_;
    std::vector<Component*>& onScreen_;
};

DrawList& TheList() {
    static DrawList& list = *new DrawList;
    return list;
}

/// The list of the frame before, and since when the screen has drawn the same.
struct Stillness {
    std::vector<DrawItem> before;
    double since = 0;
    bool isAtRest = false;
};

Stillness& Still() {
    static Stillness& still = *new Stillness;
    return still;
}

/// A screen that has drawn the same for a second stands as a reader leaves it between two taps: what the heap holds
/// free from the work that led there (a scene built, pictures decoded, replies read) goes back to the system then, in
/// a frame that changes nothing on screen.
void NoteStillness(const DrawList& list) {
    Stillness& still = Still();
    const double now = Clock::RealTime();
    if (list.items != still.before) {
        still.since = now;
        still.isAtRest = false;
        return;
    }
    if (still.isAtRest || now - still.since < Renderer::kRestSeconds) return;
    still.isAtRest = true;
    Memory::GiveBack();
}

void Arrange() {
    Anchors::UpdateBelow(Scene::Root());
}

void DrawFrame() {
    FrameBuilder frame;
    // The list of the frame before is kept to compare, and its place filled anew.
    std::swap(TheList().items, Still().before);
    frame.Fill(TheList());
    NoteStillness(TheList());
    frame.FillAhead(AheadList());
    frame.NotifyDrawn();
}

const Runtime::Step arrangeStep(Runtime::Phase::Arrange, &Arrange);
const Runtime::Step drawStep(Runtime::Phase::Draw, &DrawFrame);

}  // namespace

namespace Renderer {

const DrawList& LastFrame() {
    return TheList();
}

void DrawAhead(Node& node) {
    const double until = Clock::RealTime() + kMostSecondsAhead;
    for (AheadNode& ahead : AheadNodes()) {
        if (ahead.node.Get() == &node) return void(ahead.until = until);
    }
    AheadNodes().push_back({Ref<Node>(&node), until});
}

const DrawList& Ahead() {
    return AheadList();
}

void Refresh() {
    Arrange();
    FrameBuilder().Fill(TheList());
}

TexturePtr Capture() {
    Refresh();
    return MakeTexture(Canvas::Snapshot());
}

int PaintCount() {
    return Canvas::PaintCount();
}

bool IsAtRest() {
    return Still().isAtRest;
}

}  // namespace Renderer
