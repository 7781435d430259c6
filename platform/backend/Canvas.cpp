#include "platform/backend/Canvas.h"

#include <chrono>
#include <cstring>
#include <optional>
#include <ranges>

#include "platform/backend/ItemPainter.h"
#include "platform/backend/Pixels.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/draw/Renderer.h"
#include "platform/io/Memory.h"

namespace {

using Items = std::span<const DrawItem>;

constexpr std::size_t kMostPatches = 12;
/// The caches' budgets, in screens. Four hold what a screen and a popup over it draw; more cost memory that a busy
/// screen churns through anyway.
constexpr int kCachedScreens = 4;
constexpr int kCachedBackdropScreens = 3;
/// A blur is worked out on a picture this many times smaller at most.
constexpr float kMostBlurShrink = 4;
/// While what lies under a blur keeps moving, its blurred picture is made anew only every so many frames: the more
/// often, the more of the screen moves. Once it stands still, or after a single change, it is made at once.
constexpr int kBackdropFramesWhileMoving = 4;
constexpr int kBackdropFramesWhileStirring = 15;
/// Of the screen's area.
constexpr float kMovingShare = 0.25f;
/// How far ahead in both lists a change looks for the items to meet again.
constexpr std::size_t kMostSkipped = 6;
/// Past this share of its area, a blurred backdrop is made whole rather than in parts.
constexpr float kMostBackdropShare = 0.5f;
/// What a frame spends at most on making the pictures of what is about to fade in (`Renderer::Ahead`), beyond the one
/// it is making when the time runs out.
constexpr double kMostMillisecondsAhead = 5;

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
        LetGoOfTheScreenBefore();
        const bool isResized = Resize();
        // All up to the last blur makes a backdrop, which stays as it is while only what is in front changes.
        const auto blur = std::find_if(items.rbegin(), items.rend(), [](const DrawItem& item) {
            return std::holds_alternative<BlurPaint>(item.paint);
        });
        Items behind = items.first(items.rend() - blur);
        const Items front = items.subspan(behind.size());
        // Under an opaque item that fills the screen (a popup of the screen's size) the backdrop never shows: it is
        // let go, with its copies of pictures, and made anew in the frame in which it shows again.
        if (!behind.empty() && CoveringItem(front, image.rect())) behind = {};

        std::vector<QRect> patches{image.rect()};
        if (isResized || IsBackdropDue(behind)) {
            std::optional<std::vector<QRect>> changed;
            if (!isResized) changed = BackdropChanges(behind);
            behind_.assign(behind.begin(), behind.end());
            if (changed) {
                // Only where the backdrop changed, and what changed in front.
                patches = Changes(front_, front);
                for (const QRect& area : RepaintBackdrop(*changed)) AddPatch(patches, area);
            } else {
                PaintBackdrop(!isResized);
            }
            backdropCache_.Trim(image.sizeInBytes() * kCachedBackdropScreens);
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
            for (const DrawItem& item : front.subspan(Hidden(painter, front, patch))) {
                PaintItem(painter, item, patch, cache_);
            }
            changed += patch;
        }
        cache_.Trim(image.sizeInBytes() * kCachedScreens);
        ++paintCount;
    }

    /// Makes, or keeps from being let go, the pictures of what is about to show, by painting it out of sight: the
    /// frame that first shows it then only copies them. Cut short by the time, it goes on in the next frame, and what
    /// is not yet made then is made as it shows.
    void MakeAhead(Items ahead) {
        if (ahead.empty() || image.isNull()) return;
        const auto start = std::chrono::steady_clock::now();
        const std::chrono::duration<double, std::milli> most(kMostMillisecondsAhead);
        static QImage& outOfSight = *new QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&outOfSight);
        for (const DrawItem& item : ahead) {
            if (std::holds_alternative<BlurPaint>(item.paint)) continue;
            painter.setClipRect(QRect(-1, -1, 1, 1));
            ItemPainter(painter, item, toDevice_, cache_, ItemPainter::Ahead::Yes).Paint();
            if (std::chrono::steady_clock::now() - start > most) break;
        }
    }

    Canvas::Held HeldBytes() const {
        return {.copies = std::size_t(cache_.Bytes()),
                .copyCount = cache_.Count(),
                .backdropCopies = std::size_t(backdropCache_.Bytes()),
                .screens = std::size_t(image.sizeInBytes() + sharp_.sizeInBytes() + backdrop_.sizeInBytes())};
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

    /// Calls `visit` with each item that differs, as it was and as it is. The items that it leaves out are the same
    /// and in the same order in both, so that they paint the same pixels.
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
        std::size_t was = 0, is = 0;
        while (was < before.size() && is < after.size()) {
            if (before[was] == after[is]) {
                ++was, ++is;
                continue;
            }
            // The nearest place where the two meet again, within a few items of each: what lies between, on either
            // side, came, went or changed. So one item that comes or goes no longer counts all those after it.
            std::size_t gone = 1, come = 1;
            bool isMet = false;
            for (std::size_t skipped = 1; skipped <= kMostSkipped && !isMet; ++skipped) {
                for (std::size_t lost = 0; lost <= skipped && !isMet; ++lost) {
                    const std::size_t found = skipped - lost;
                    isMet = was + lost < before.size() && is + found < after.size() &&
                            before[was + lost] == after[is + found];
                    if (isMet) gone = lost, come = found;
                }
            }
            for (const DrawItem& item : before.subspan(was, gone)) visit(item);
            for (const DrawItem& item : after.subspan(is, come)) visit(item);
            was += gone, is += come;
        }
        for (const DrawItem& item : before.subspan(was)) visit(item);
        for (const DrawItem& item : after.subspan(is)) visit(item);
    }

    /// Merges the area into the patches that it touches, or all into one when there are too many.
    static void AddPatch(std::vector<QRect>& patches, QRect area) {
        if (area.isEmpty()) return;
        const bool isCrowded = patches.size() >= kMostPatches;
        std::erase_if(patches, [&](const QRect& patch) {
            return (isCrowded || patch.intersects(area)) && (area |= patch, true);
        });
        patches.push_back(area);
    }

    std::vector<QRect> Changes(Items before, Items after) const {
        std::vector<QRect> patches;
        ForEachChange(before, after, [&](const DrawItem& item) { AddPatch(patches, AreaOf(item)); });
        return patches;
    }

    /// How many of the items are wholly covered, in the patch, by an opaque one above them: a cover over a screen
    /// that is being built, say, or a popup over the dimmed screen behind a list in it, which need not be painted
    /// under it.
    std::size_t Hidden(QPainter& painter, Items items, const QRect& patch) {
        return CoveringItem(items, patch, &painter).value_or(0);
    }

    /// The topmost of the items that is opaque and wholly fills the area, if any.
    std::optional<std::size_t> CoveringItem(Items items, const QRect& area, QPainter* painter = nullptr) {
        std::optional<QPainter> own;
        for (std::size_t i = items.size(); i-- > 0;) {
            const DrawItem& item = items[i];
            if (!ItemPainter::IsOpaque(item)) continue;
            if (!painter) painter = &own.emplace();
            const QRect shown = AreaOf(item) & OnDevice(item.clip.solid);
            for (const QRect& filled : ItemPainter(*painter, item, toDevice_, cache_).FilledAreas()) {
                if ((filled & shown).contains(area)) return i;
            }
        }
        return {};
    }

    /// The copies made for the scene before, which the new one has not drawn, go once it is at rest: those of built-in
    /// art never go by themselves, and within the budget they would stay for as long as the new scene stands.
    void LetGoOfTheScreenBefore() {
        if (Scene::BuiltCount() != scene_) {
            scene_ = Scene::BuiltCount();
            sceneRound_ = cache_.Round();
            isSceneAtRest_ = false;
        }
        if (isSceneAtRest_ || !Renderer::IsAtRest()) return;
        isSceneAtRest_ = true;
        if (cache_.LetGoUnusedSince(sceneRound_)) Memory::GiveBack();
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

    /// Where what lies behind the blur has changed since the backdrop was made, when it is worth mending in place:
    /// the one blur is the last item, as it was, and the changes cover no more than a share of it.
    std::optional<std::vector<QRect>> BackdropChanges(Items behind) const {
        const auto isBlur = [](const DrawItem& item) { return std::holds_alternative<BlurPaint>(item.paint); };
        const Items before = behind_;
        if (backdrop_.isNull() || sharp_.size() != image.size() || before.empty() || behind.empty() ||
            !(before.back() == behind.back()) || std::ranges::count_if(before, isBlur) != 1 ||
            std::ranges::count_if(behind, isBlur) != 1) {
            return {};
        }
        std::vector<QRect> patches = Changes(before.first(before.size() - 1), behind.first(behind.size() - 1));
        const QRect blurred = OnDevice(behind.back().rect) & image.rect();
        float changedArea = 0;
        for (const QRect& patch : patches) changedArea += float(patch.width()) * patch.height();
        if (changedArea > kMostBackdropShare * float(blurred.width()) * blurred.height()) return {};
        return patches;
    }

    /// What the screen shows, as painted in the frame before, may serve as what lies behind a blur that has just come
    /// over it: with no backdrop then, it shows `front_`, which the items behind the blur mostly are. Gives where they
    /// differ, unless that is too much to be worth it.
    std::optional<std::vector<QRect>> ScreenShownBehind(Items behind) const {
        const auto isBlur = [](const DrawItem& item) { return std::holds_alternative<BlurPaint>(item.paint); };
        if (!backdrop_.isNull() || paintCount == 0 || std::ranges::any_of(behind, isBlur)) return {};
        std::vector<QRect> patches = Changes(front_, behind);
        float changedArea = 0;
        for (const QRect& patch : patches) changedArea += float(patch.width()) * patch.height();
        if (changedArea > kMostBackdropShare * float(image.width()) * image.height()) return {};
        return patches;
    }

    void PaintBackdrop(bool isScreenKept) {
        if (behind_.empty()) {
            backdrop_ = sharp_ = {};
            backdropCache_ = ImageCache(&cache_);
            return;
        }
        const Items items = Items(behind_).first(behind_.size() - 1);
        const std::optional<std::vector<QRect>> shown = isScreenKept ? ScreenShownBehind(items) : std::nullopt;
        // Made anew a few times a second under a moving screen, so their pixels are kept rather than taken afresh.
        if (sharp_.size() != image.size()) sharp_ = QImage(image.size(), image.format());
        if (backdrop_.size() != image.size()) backdrop_ = QImage(image.size(), image.format());
        // The screen's own pixels, mended where what lies behind the blur differs from them; else painted whole.
        if (shown) {
            std::memcpy(sharp_.bits(), image.constBits(), std::size_t(sharp_.sizeInBytes()));
        } else {
            sharp_.fill(Qt::black);
        }
        QPainter painter(&sharp_);
        if (shown) {
            for (const QRect& patch : *shown) {
                painter.setClipRect(patch);
                painter.fillRect(patch, Qt::black);
                for (const DrawItem& item : items.subspan(Hidden(painter, items, patch))) {
                    PaintItem(painter, item, patch, backdropCache_);
                }
            }
        } else {
            for (const DrawItem& item : items) {
                if (const auto* blur = std::get_if<BlurPaint>(&item.paint)) {
                    const QRect area = OnDevice(item.rect);
                    const float reach = blur->radius * Screen::Density();
                    DrawBlurred(painter, area, Blurred(sharp_, area, reach), area);
                } else {
                    PaintItem(painter, item, sharp_.rect(), backdropCache_);
                }
            }
        }
        painter.end();
        std::memcpy(backdrop_.bits(), sharp_.constBits(), std::size_t(sharp_.sizeInBytes()));
        const auto [area, reach] = LastBlur();
        QPainter blurring(&backdrop_);
        DrawBlurred(blurring, area, Blurred(sharp_, area, reach), area);
    }

    /// Paints what lies behind the blur anew in the patches, and blurs it again where that shows: as far around
    /// them as the blur reaches. Gives the parts of the backdrop that may have changed.
    std::vector<QRect> RepaintBackdrop(const std::vector<QRect>& patches) {
        const Items items = Items(behind_).first(behind_.size() - 1);
        QPainter sharp(&sharp_);
        for (const QRect& patch : patches) {
            sharp.setClipRect(patch);
            sharp.fillRect(patch, Qt::black);
            for (const DrawItem& item : items.subspan(Hidden(sharp, items, patch))) {
                PaintItem(sharp, item, patch, backdropCache_);
            }
        }
        sharp.end();

        // The blur is drawn a whole line at a time, since the painter rounds a line that starts elsewhere otherwise.
        const auto [area, reach] = LastBlur();
        const int margin = int(std::ceil(reach + 4 * BlurShrink(reach))) + 2;
        std::vector<QRect> reached;
        for (const QRect& patch : patches) {
            const QRect around = patch.adjusted(-margin, -margin, margin, margin);
            const QRect lines(QPoint(std::min(around.left(), area.left()), around.top()),
                              QPoint(std::max(around.right(), area.right()), around.bottom()));
            AddPatch(reached, lines & image.rect());
        }
        const QImage blurred = Blurred(sharp_, area, reach);
        QPainter painter(&backdrop_);
        for (const QRect& part : reached) {
            painter.setClipRect(part);
            painter.drawImage(part, sharp_, part);
            DrawBlurred(painter, area, blurred, part);
        }
        return reached;
    }

    /// Where the backdrop's last item blurs, and how far, in pixels.
    std::pair<QRect, float> LastBlur() const {
        const DrawItem& last = behind_.back();
        return {OnDevice(last.rect), std::get<BlurPaint>(last.paint).radius * Screen::Density()};
    }

    static float BlurShrink(float reach) { return std::clamp(reach / 2, 1.0f, kMostBlurShrink * Screen::Density()); }

    /// The area of the picture, blurred at a smaller size.
    static QImage Blurred(const QImage& picture, const QRect& area, float reach) {
        if (area.isEmpty()) return {};
        const float shrink = BlurShrink(reach);
        const QSize size = WholePixels(Vec2(area.width(), area.height()) / shrink);
        // Read in place where it can be.
        const QImage part = picture.rect().contains(area)
                                ? QImage(picture.constScanLine(area.y()) + area.x() * picture.depth() / 8, area.width(),
                                         area.height(), picture.bytesPerLine(), picture.format())
                                : picture.copy(area);
        QImage small = part.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        Blur(small, reach / shrink);
        return small;
    }

    static void DrawBlurred(QPainter& painter, const QRect& area, const QImage& blurred, const QRect& within) {
        if (blurred.isNull() || (area & within).isEmpty()) return;
        painter.setClipRect(area & within);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(area, blurred);
    }

    void PaintItem(QPainter& painter, const DrawItem& item, const QRect& patch, ImageCache& cache) {
        const QRect area = AreaOf(item) & patch;
        if (area.isEmpty()) return;
        const QRect solid = OnDevice(item.clip.solid);
        if (area.intersects(solid)) {
            painter.setClipRect(area & solid);
            ItemPainter(painter, item, toDevice_, cache).Paint();
        }
        if (solid.isEmpty() || solid.contains(area)) return;
        painter.setClipRect(area);
        for (const QRect& band : QRegion(area) - solid) {
            QImage layer = BlankImage(band.size());
            QPainter layerPainter(&layer);
            layerPainter.setClipRect(layer.rect());
            layerPainter.translate(-band.topLeft());
            ItemPainter(layerPainter, item, toDevice_, cache).Paint();
            layerPainter.end();
            FadeEdges(layer, OnDevice(item.clip.rect).translated(-band.topLeft()), solid.translated(-band.topLeft()));
            painter.drawImage(band.topLeft(), layer);
        }
    }

    Affine toDevice_;
    ImageCache cache_;
    /// The backdrop is painted less often than the rest, so it keeps its images apart, where one that served a single
    /// paint of it does not count as fleeting. What the screen drew before a popup's blur came is mostly what the
    /// backdrop then draws: it takes those images rather than making them again.
    ImageCache backdropCache_{&cache_};
    /// What lies behind the last blur as it is painted, and the backdrop: the same, blurred.
    QImage sharp_;
    QImage backdrop_;
    /// What is painted in the backdrop, and over it.
    std::vector<DrawItem> behind_;
    std::vector<DrawItem> front_;
    /// What lay behind the last blur in the frame before, which the backdrop may lag.
    std::vector<DrawItem> seen_;
    bool wasStill_ = true;
    int framesOfBackdrop_ = 0;
    /// The scene last drawn, the cache's round when it came, and whether it has been at rest since.
    int scene_ = 0;
    int sceneRound_ = 0;
    bool isSceneAtRest_ = false;
};

}  // namespace

namespace Canvas {

QRegion Paint() {
    Surface::Get().Update(Renderer::LastFrame().items);
    Surface::Get().MakeAhead(Renderer::Ahead().items);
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

Held HeldBytes() {
    return Surface::Get().HeldBytes();
}

}  // namespace Canvas
