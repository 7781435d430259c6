#include "platform/backend/Canvas.h"

#include <ranges>

#include "platform/backend/ItemPainter.h"
#include "platform/backend/Pixels.h"
#include "platform/core/Screen.h"
#include "platform/draw/Renderer.h"

namespace {

using Items = std::span<const DrawItem>;

constexpr std::size_t kMostPatches = 12;
/// The cache's budget, in screens.
constexpr int kCachedScreens = 10;
/// A blur is worked out on a picture this many times smaller at most.
constexpr float kMostBlurShrink = 4;
/// While what lies under a blur keeps moving, its blurred picture is made anew only every so many frames: the more
/// often, the more of the screen moves. Once it stands still, or after a single change, it is made at once.
constexpr int kBackdropFramesWhileMoving = 4;
constexpr int kBackdropFramesWhileStirring = 15;
/// Of the screen's area.
constexpr float kMovingShare = 0.25f;

/// Fades the image out from `solid` to `rect`.
void FadeEdges(QImage& image, const QRect& rect, const QRect& solid) {
    const auto weight = [](int at, int start, int solidStart, int solidEnd, int end) {
        if (at < solidStart) return 256 * (at - start + 0.5f) / (solidStart - start);
        return at > solidEnd ? 256 * (end - at + 0.5f) / (end - solidEnd) : 256.0f;
    };
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const float rowWeight = weight(y, rect.top(), solid.top(), solid.bottom(), rect.bottom()) / 256;
        QRgb* row = RowOf(image, y);
        for (int x = 0; x < width; ++x) {
            const auto factor = unsigned(rowWeight * weight(x, rect.left(), solid.left(), solid.right(), rect.right()));
            row[x] = Faded(row[x], factor);
        }
    }
}

/// The screen's picture, and what it takes to repaint only the parts of it that change.
class Surface {
public:
    static Surface& Get() {
        static Surface& surface = *new Surface;
        return surface;
    }

    void Update(Items items) {
        const bool isResized = Resize();
        // All up to the last blur makes a backdrop, which stays as it is while only what is in front changes.
        const auto blur = std::find_if(items.rbegin(), items.rend(), [](const DrawItem& item) {
            return std::holds_alternative<BlurPaint>(item.paint);
        });
        const Items behind = items.first(items.rend() - blur);
        const Items front = items.subspan(behind.size());

        std::vector<QRect> patches{image.rect()};
        if (isResized || IsBackdropDue(behind)) {
            behind_.assign(behind.begin(), behind.end());
            PaintBackdrop();
            framesOfBackdrop_ = 0;
        } else {
            patches = Changes(front_, front);
            ++framesOfBackdrop_;
        }
        wasStill_ = std::ranges::equal(behind, seen_);
        seen_.assign(behind.begin(), behind.end());
        if (patches.empty()) return;

        front_.assign(front.begin(), front.end());
        QPainter painter(&image);
        for (const QRect& patch : patches) {
            painter.setClipRect(patch);
            backdrop_.isNull() ? painter.fillRect(patch, Qt::black) : painter.drawImage(patch, backdrop_, patch);
            for (const DrawItem& item : front.subspan(Hidden(painter, front, patch))) PaintItem(painter, item, patch);
            changed += patch;
        }
        cache_.Trim(image.sizeInBytes() * kCachedScreens);
        ++paintCount;
    }

    QImage image;
    /// Since the window last asked.
    QRegion changed;
    int paintCount = 0;

private:
    bool Resize() {
        const float density = Screen::Density();
        const QSize size = WholePixels(Vec2(Screen::Width(), Screen::Height()) * density);
        const Affine toDevice = Affine::From({0, size.height()}, {density, -density});
        if (size == image.size() && toDevice == toDevice_) return false;
        image = QImage(size, QImage::Format_RGB32);
        toDevice_ = toDevice;
        changed = {};
        return true;
    }

    QRect OnDevice(const Rect& rect) const {
        if (rect.IsEmpty()) return {};
        const Rect mapped = toDevice_.MapBounds(rect);
        return {QPoint(qRound(mapped.Left()), qRound(mapped.Bottom())),
                QPoint(qRound(mapped.Right()) - 1, qRound(mapped.Top()) - 1)};
    }

    /// With room for snapping and smoothing.
    QRect AreaOf(const DrawItem& item) const {
        const Rect bounds = item.Bounds();
        const float margin = 4 / Screen::Density();
        return OnDevice(Rect::Around(bounds.Center(), bounds.Size() + Vec2(margin, margin))) & OnDevice(item.clip.rect);
    }

    /// Calls `visit` with each item that differs, as it was and as it is.
    template <class Visit>
    static void ForEachChange(Items before, Items after, Visit visit) {
        // An item that comes or goes moves the rest along.
        while (!before.empty() && !after.empty() && before.front() == after.front()) {
            before = before.subspan(1);
            after = after.subspan(1);
        }
        while (!before.empty() && !after.empty() && before.back() == after.back()) {
            before = before.first(before.size() - 1);
            after = after.first(after.size() - 1);
        }
        for (std::size_t i = 0; i < std::max(before.size(), after.size()); ++i) {
            if (i < before.size() && i < after.size() && before[i] == after[i]) continue;
            if (i < before.size()) visit(before[i]);
            if (i < after.size()) visit(after[i]);
        }
    }

    std::vector<QRect> Changes(Items before, Items after) const {
        std::vector<QRect> patches;
        ForEachChange(before, after, [&](const DrawItem& item) {
            QRect area = AreaOf(item);
            if (area.isEmpty()) return;
            const bool isCrowded = patches.size() == kMostPatches;
            std::erase_if(patches, [&](const QRect& patch) {
                return (isCrowded || patch.intersects(area)) && (area |= patch, true);
            });
            patches.push_back(area);
        });
        return patches;
    }

    /// How many of the items are wholly covered, in the patch, by an opaque one above them: a cover over a screen
    /// that is being built, say, which need not be painted under it.
    std::size_t Hidden(QPainter& painter, Items items, const QRect& patch) {
        for (std::size_t i = items.size(); i-- > 0;) {
            const DrawItem& item = items[i];
            if (!ItemPainter::IsOpaque(item)) continue;
            const QRect filled =
                ItemPainter(painter, item, toDevice_, cache_).FilledArea() & AreaOf(item) & OnDevice(item.clip.solid);
            if (filled.contains(patch)) return i;
        }
        return 0;
    }

    bool IsBackdropDue(Items behind) const {
        if (std::ranges::equal(behind, behind_)) return false;
        const auto isBlur = [](const DrawItem& item) { return std::holds_alternative<BlurPaint>(item.paint); };
        const auto blurs = [&](Items items) { return items | std::views::filter(isBlur); };
        const bool isStill = std::ranges::equal(behind, seen_);
        if (isStill || wasStill_ || !std::ranges::equal(blurs(behind), blurs(behind_))) return true;

        // What moved, item by item, as it was and as it is: the patches that would repaint it are merged, and so
        // larger.
        float movingArea = 0;
        ForEachChange(behind_, behind, [&](const DrawItem& item) {
            const QRect area = AreaOf(item);
            movingArea += float(area.width()) * area.height();
        });
        const bool isMoving = movingArea / 2 > kMovingShare * float(image.width()) * image.height();
        return framesOfBackdrop_ + 1 >= (isMoving ? kBackdropFramesWhileMoving : kBackdropFramesWhileStirring);
    }

    void PaintBackdrop() {
        if (behind_.empty()) {
            backdrop_ = {};
            return;
        }
        // Made anew a few times a second under a moving screen, so its pixels are kept rather than taken afresh.
        if (backdrop_.size() != image.size()) backdrop_ = QImage(image.size(), image.format());
        backdrop_.fill(Qt::black);
        QPainter painter(&backdrop_);
        for (const DrawItem& item : behind_) {
            if (const auto* blur = std::get_if<BlurPaint>(&item.paint)) {
                PaintBlur(painter, OnDevice(item.rect), blur->radius * Screen::Density());
            } else {
                PaintItem(painter, item, backdrop_.rect());
            }
        }
    }

    void PaintBlur(QPainter& painter, const QRect& area, float reach) {
        if (area.isEmpty()) return;
        const float shrink = std::clamp(reach / 2, 1.0f, kMostBlurShrink * Screen::Density());
        const QSize size = WholePixels(Vec2(area.width(), area.height()) / shrink);
        // Read in place where it can be.
        const QImage part = backdrop_.rect().contains(area)
                                ? QImage(backdrop_.constScanLine(area.y()) + area.x() * backdrop_.depth() / 8,
                                         area.width(), area.height(), backdrop_.bytesPerLine(), backdrop_.format())
                                : backdrop_.copy(area);
        QImage small = part.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        Blur(small, reach / shrink);
        painter.setClipRect(area);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(area, small);
    }

    void PaintItem(QPainter& painter, const DrawItem& item, const QRect& patch) {
        const QRect area = AreaOf(item) & patch;
        if (area.isEmpty()) return;
        const QRect solid = OnDevice(item.clip.solid);
        if (area.intersects(solid)) {
            painter.setClipRect(area & solid);
            ItemPainter(painter, item, toDevice_, cache_).Paint();
        }
        if (solid.isEmpty() || solid.contains(area)) return;
        painter.setClipRect(area);
        for (const QRect& band : QRegion(area) - solid) {
            QImage layer = BlankImage(band.size());
            QPainter layerPainter(&layer);
            layerPainter.setClipRect(layer.rect());
            layerPainter.translate(-band.topLeft());
            ItemPainter(layerPainter, item, toDevice_, cache_).Paint();
            layerPainter.end();
            FadeEdges(layer, OnDevice(item.clip.rect).translated(-band.topLeft()), solid.translated(-band.topLeft()));
            painter.drawImage(band.topLeft(), layer);
        }
    }

    Affine toDevice_;
    ImageCache cache_;
    QImage backdrop_;
    /// What is painted in the backdrop, and over it.
    std::vector<DrawItem> behind_;
    std::vector<DrawItem> front_;
    /// What lay behind the last blur in the frame before, which the backdrop may lag.
    std::vector<DrawItem> seen_;
    bool wasStill_ = true;
    int framesOfBackdrop_ = 0;
};

}  // namespace

namespace Canvas {

QRegion Paint() {
    Surface::Get().Update(Renderer::LastFrame().items);
    return std::exchange(Surface::Get().changed, {});
}

const QImage& Image() {
    return Surface::Get().image;
}

QImage Snapshot() {
    Surface::Get().Update(Renderer::LastFrame().items);
    return Image();
}

int PaintCount() {
    return Surface::Get().paintCount;
}

}  // namespace Canvas
