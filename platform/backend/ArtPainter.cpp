/*
 * Paints a shape, an icon or an SVG into an image, with its shadow, fill and border. PaintArt
 * works in the art's own units and lets the painter scale them to pixels; it lays the shadow
 * first, then has PaintBody draw over it. Shapes and icons both become a path in OutlineOf, while
 * an SVG goes to a renderer that Parsed keeps per thread. IconGlyph and SvgSize answer questions
 * about art without painting it.
 */
#include "platform/backend/ArtPainter.h"

#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QTextLayout>
#include <list>
#include <unordered_map>

#include "platform/backend/QtApp.h"
#include "platform/backend/QtColor.h"

namespace {

constexpr int kIconSize = 96;
/// Parsed pictures kept, in each thread.
constexpr std::size_t kMostParsed = 32;

QFont IconFont() {
    EnsureQtApp();
    QFont font("Material Icons");
    font.setPixelSize(kIconSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Without this, Qt would take characters that the icon font lacks from another font.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

/// Reading a picture takes longer than drawing it, and one is drawn at several sizes: at its own when it is loaded,
/// then as it is shown. Only still pictures are kept, since a moving one is drawn as it is at the time.
std::shared_ptr<QSvgRenderer> Parsed(const std::string& svg) {
    EnsureQtApp();
    thread_local std::list<std::pair<std::string, std::shared_ptr<QSvgRenderer>>> recent;  // the latest first
    // The keys are views of the strings in `recent`. List nodes stay where they are when spliced,
    // so views and iterators hold until their entry is popped.
    thread_local std::unordered_map<std::string_view, decltype(recent)::iterator> index;
    if (const auto known = index.find(svg); known != index.end()) {
        recent.splice(recent.begin(), recent, known->second);
        return recent.front().second;
    }
    auto renderer = std::make_shared<QSvgRenderer>(QByteArray::fromStdString(svg));
    if (renderer->animated()) return renderer;
    recent.emplace_front(svg, renderer);
    // The key must view the list's own copy, since `svg` belongs to the caller.
    index.emplace(recent.front().first, recent.begin());
    if (recent.size() > kMostParsed) {
        // Before the pop, which frees the string that the key views.
        index.erase(recent.back().first);
        recent.pop_back();
    }
    return renderer;
}

QPainterPath RoundedRect(const QRectF& rect, qreal radius) {
    QPainterPath path;
    // The outer `max` keeps the upper limit from falling below 0 for a rectangle turned inside out
    // by a wide border, which `std::clamp` does not allow. A radius of 30 in 40 by 20 becomes 10.
    radius = std::clamp(radius, 0.0, std::max(std::min(rect.width(), rect.height()) / 2, 0.0));
    if (!rect.isEmpty()) path.addRoundedRect(rect, radius, radius);
    return path;
}

QPainterPath OutlineOf(const SpriteArt& art, const QRectF& body) {
    if (art.kind == SpriteArt::Kind::Shape) return RoundedRect(body, art.radius);
    static const QRawFont& font = *new QRawFont(QRawFont::fromFont(IconFont()));
    const qreal scale = std::min(body.width(), body.height()) / kIconSize;
    QTransform place;
    // Applied from the last to the first: the glyph's square, standing on the baseline, is centred
    // on the origin, scaled, then moved to the middle of the body. A body of 48 by 24 gives a
    // scale of 0.25.
    place.translate(body.center().x(), body.center().y()).scale(scale, scale).translate(-kIconSize / 2, kIconSize / 2);
    return place.map(font.pathForGlyph(art.glyph));
}

QBrush FillOf(const SpriteArt& art, const QRectF& body) {
    if (art.fill.size() < 2) return art.fill.empty() ? QBrush() : QBrush(ToQColor(art.fill.front()));
    const Vec2 way = Affine::From({}, {1, 1}, -art.angle).xAxis;
    // Half the line through the unit square, just long enough for the end colours to meet its
    // sides or corners: a `way` of (1, 0) gives (0.5, 0), and a diagonal one of (0.71, 0.71) gives
    // about (0.5, 0.5).
    const QPointF half = QPointF(way.x, way.y) * (std::abs(way.x) + std::abs(way.y)) / 2;
    const QPointF middle(0.5, 0.5);
    QGradient gradient = QLinearGradient(middle - half, middle + half);
    if (art.isRadial) gradient = QRadialGradient(middle, 0.5);
    for (std::size_t i = 0; i < art.fill.size(); ++i)
        gradient.setColorAt(qreal(i) / (art.fill.size() - 1), ToQColor(art.fill[i]));
    QBrush brush(gradient);
    // Stretches the unit square over the body from the origin, so the body has to start at (0, 0),
    // as PaintArt's does.
    brush.setTransform(QTransform::fromScale(body.width(), body.height()));
    return brush;
}

void PaintBody(QPainter& painter, const SpriteArt& art, const QRectF& body) {
    if (art.kind == SpriteArt::Kind::Svg) return Parsed(art.svg)->render(&painter, body);
    const QPainterPath outline = OutlineOf(art, body);
    painter.fillPath(outline, FillOf(art, body));
    if (art.border <= 0) return;
    if (art.kind == SpriteArt::Kind::Icon)
        return painter.strokePath(outline, QPen(ToQColor(art.borderColor), art.border));
    QPainterPath ring = outline;
    // A path fills by the odd-even rule, so the inner outline cuts a hole and the border lies
    // inside the body. A border that leaves no inside adds nothing here, and fills the whole
    // shape.
    ring.addPath(RoundedRect(body.adjusted(art.border, art.border, -art.border, -art.border), art.radius - art.border));
    painter.fillPath(ring, ToQColor(art.borderColor));
}

}  // namespace

std::uint32_t IconGlyph(std::string_view name) {
    // The font spells each icon as a ligature of its name.
    QTextLayout layout(QString::fromUtf8(name), IconFont());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    // A known name shrinks to one glyph, while an unknown one stays several letters. A single
    // letter would pass for an icon, hence the check of the length.
    return name.size() > 1 && runs.size() == 1 && runs[0].glyphIndexes().size() == 1 ? runs[0].glyphIndexes()[0] : 0;
}

std::optional<Vec2> SvgSize(const std::string& svg) {
    const std::shared_ptr<QSvgRenderer> renderer = Parsed(svg);
    const QSize size = renderer->defaultSize();
    return renderer->isValid() && !size.isEmpty() ? std::optional(Vec2(size.width(), size.height())) : std::nullopt;
}

QImage PaintArt(const SpriteArt& art, QSize size, Vec2 units, QSize padding) {
    const QRectF body(0, 0, units.x, units.y);
    const Vec2 scale(size.width() / units.x, size.height() / units.y);
    QImage image = BlankImage(size + 2 * padding);
    QPainter painter;
    // Called again after the blur, because ending a painter drops its hints and its transform.
    const auto begin = [&] {
        painter.begin(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.translate(padding.width(), padding.height());
        painter.scale(scale.x, scale.y);
    };
    begin();
    if (art.shadow > 0 && art.kind != SpriteArt::Kind::Svg) {
        const QPainterPath outline = OutlineOf(art, body);
        painter.fillPath(outline.translated(art.shadowOffset.x, -art.shadowOffset.y), ToQColor(art.shadowColor));
        painter.end();
        // The blur works on pixels, so the shadow's size is scaled here; the painter has ended and
        // no longer holds the image.
        Blur(image, art.shadow * std::min(scale.x, scale.y));
        begin();
        if (art.fill.empty() || art.fill.front().a < 1) {
            // The shadow lies around the shape, and must not show through it.
            painter.setCompositionMode(QPainter::CompositionMode_Clear);
            painter.fillPath(outline, Qt::black);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
    }
    PaintBody(painter, art, body);
    painter.end();
    return image;
}
