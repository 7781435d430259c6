/*
 * Makes, edits and encodes pictures held as Qt images, and keeps a store of the built-in ones. A
 * load by path looks first for a texture still in use, then for one a worker has finished ahead,
 * and else makes it on the spot from a resource file or the sprite table. The store holds weak
 * references, so a picture lives as long as its users hold it. Pixel changes pass through Edit or
 * Update, which give the texture a new version. Methods that take coordinates count rows from the
 * bottom while the image counts from the top, hence the flips.
 */
#include "platform/draw/Texture.h"

#include "platform/draw/PictureSize.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <unordered_set>

#include "platform/backend/ArtPainter.h"
#include "platform/backend/QtApp.h"
#include "platform/backend/QtColor.h"
#include "platform/backend/TextureImage.h"
#include "platform/core/Binder.h"
#include "platform/core/Clock.h"
#include "platform/io/Files.h"
#include "platform/io/Resources.h"
#include "platform/io/Workers.h"

namespace {

// 4096 by 4096: far more than a phone shows, and 64 MiB once decoded.
constexpr std::int64_t kMostPixels = 16 << 20;

// Textures come and go on several threads, so the set is touched only under its lock.
struct Alive {
    std::mutex lock;
    std::unordered_set<const Texture*> textures;
};

// Allocated once and never freed, so that a texture destroyed late in the program's exit still
// finds the lock and the set.
Alive& TheAlive() {
    static Alive& alive = *new Alive;
    return alive;
}

// Atomic, so that textures made on different threads never share a number. The first is 1.
std::uint64_t NextVersion() {
    static std::atomic<std::uint64_t> last;
    return ++last;
}

std::string Encode(const QImage& pixels, const char* format, int quality) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    pixels.save(&buffer, format, quality);
    return buffer.data().toStdString();
}

/// The decoder would fill the rest of a cut JPEG with grey and call that a success.
bool IsWholeJpeg(std::string_view bytes) {
    // The end marker is looked for after the last start of scan, so that of an embedded thumbnail
    // does not count. Without a scan, rfind gives npos, the search from there finds nothing, and
    // the bytes are refused.
    return bytes.starts_with("\xFF\xD8") && bytes.find("\xFF\xD9", bytes.rfind("\xFF\xDA")) != bytes.npos;
}

// The redraw function holds its own copy of the art, so the picture can be painted again at
// another size. It lasts until the pixels are edited.
TexturePtr FromArt(SpriteArt art) {
    art.shadow = 0;
    const auto redraw = [art](QSize size) { return PaintArt(art, size, art.size); };
    return std::make_shared<Texture>(Texture::Image{redraw(WholePixels(art.size)), redraw});
}

/// On any thread.
TexturePtr ReadFile(const std::filesystem::path& file) {
    const std::string bytes = Files::Read(file);
    if (file.extension() != ".svg") {
        if (TexturePtr texture = Texture::Decode(bytes)) return texture;
    } else if (const auto size = SvgSize(bytes)) {
        return FromArt({.kind = SpriteArt::Kind::Svg, .size = *size, .svg = bytes});
    }
    throw ContentError(file.string() + " is not a readable picture");
}

/// How a built-in picture is made; none when there is no such picture. An icon's glyphs come from a font of the
/// thread that first drew one, so only the others may be made on another thread.
std::function<TexturePtr()> BuiltInMaker(std::string_view path, bool isForAnyThread = false) {
    // A resource file wins over a sprite of the same name. Either maker holds copies of what it
    // needs, because it may run on a worker after the caller's path is gone.
    if (const auto file = Resources::Find(path, {".png", ".jpg", ".svg"}))
        return [file = *file] { return ReadFile(file); };
    const SpriteArt* art = SpriteTable::Find(path);
    if (!art || (isForAnyThread && art->kind == SpriteArt::Kind::Icon)) return {};
    return [art = *art] { return FromArt(art); };
}

// The language is part of the key, so after a change of language the same path misses and the
// picture is made anew: "en:title" and "de:title" are two entries.
std::string BuiltInKey(std::string_view path) {
    return SpriteTable::Language() + ':' + std::string(path);
}

std::map<std::string, std::weak_ptr<Texture>>& Loaded() {
    static auto& loaded = *new std::map<std::string, std::weak_ptr<Texture>>;
    return loaded;
}

/// A picture asked for ahead is held until it is loaded, or for this long.
constexpr double kMostAheadSeconds = 5;

struct Ahead {
    Job<TexturePtr> made;
    double since = 0;
};

std::map<std::string, Ahead>& Aheads() {
    static auto& aheads = *new std::map<std::string, Ahead>;
    return aheads;
}

// Runs with the next load or request ahead, not on a timer: an entry asked for at 10.0 goes at the
// first sweep after 15.0.
void ForgetStaleAheads() {
    std::erase_if(Aheads(),
                  [](const auto& entry) { return Clock::RealTime() - entry.second.since > kMostAheadSeconds; });
}

/// The picture made ahead, if it is ready; one still being made is made again by the caller instead of waited for.
TexturePtr TakeAhead(const std::string& key) {
    const auto ahead = Aheads().find(key);
    if (ahead == Aheads().end()) return nullptr;
    // The entry leaves the map whether or not its job is done, so a late result is dropped and not
    // taken by a later load.
    Job<TexturePtr> made = std::move(ahead->second.made);
    Aheads().erase(ahead);
    return made.IsDone() ? made.Take() : nullptr;
}

}  // namespace

TexturePtr MakeTexture(QImage pixels) {
    return std::make_shared<Texture>(Texture::Image{std::move(pixels)});
}

Texture::Texture(Image image) : image_(std::make_unique<Image>(std::move(image))), version_(NextVersion()) {
    // Checked before the texture is registered: a constructor that throws runs no destructor, and
    // the set would keep a dangling address.
    if (image_->pixels.isNull()) throw std::invalid_argument("A texture needs a size that can be held in memory");
    const std::scoped_lock adding(TheAlive().lock);
    TheAlive().textures.insert(this);
}

// This body runs before the members are freed, so a visitor holding the lock never meets a texture
// without its image.
Texture::~Texture() {
    const std::scoped_lock removing(TheAlive().lock);
    TheAlive().textures.erase(this);
}

// The lock is held during the visits and is not recursive, so a visitor that makes or frees a
// texture would deadlock.
void Texture::ForEachAlive(const std::function<void(const Texture&)>& visit) {
    const std::scoped_lock visiting(TheAlive().lock);
    for (const Texture* texture : TheAlive().textures) visit(*texture);
}

std::size_t Texture::Bytes() const {
    return std::size_t(image_->pixels.sizeInBytes());
}

std::int64_t Texture::PixelsKey() const {
    return image_->pixels.cacheKey();
}

TexturePtr Texture::Create(int width, int height, Color fill) {
    QImage pixels(width, height, QImage::Format_ARGB32);
    pixels.fill(ToRgba(fill));
    return MakeTexture(std::move(pixels));
}

TexturePtr Texture::FromPixels(int width, int height, std::span<const Color> pixels) {
    TexturePtr texture = Create(width, height);
    texture->SetPixels(pixels);
    return texture;
}

Vec2 Texture::CoveringSize(Vec2 size, Vec2 cover) {
    if (cover.x <= 0 || cover.y <= 0 || size.x <= 0 || size.y <= 0) return size;
    // The larger share decides, so that both sides are covered. For 1000 by 500 and a cover of 200
    // by 200 the shares are 0.2 and 0.4, which gives 400 by 200. Rounding up keeps a side from
    // falling short, and the minimum keeps it from passing the original.
    const float share = std::max(cover.x / size.x, cover.y / size.y);
    if (share >= 1) return size;
    return {std::min(size.x, std::ceil(size.x * share)), std::min(size.y, std::ceil(size.y * share))};
}

namespace {

/// A reader of a PNG or whole JPEG, and its size if that is within bounds.
struct Encoded {
    // The order of these members matters: the reader uses the buffer and the buffer uses the data,
    // so each must be built after the one it points to. The data only wraps the caller's bytes,
    // which must outlive this object.
    QByteArray data;
    QBuffer buffer{&data};
    QImageReader reader;
    QSize size;

    explicit Encoded(std::string_view bytes)
        : data(QByteArray::fromRawData(bytes.data(), std::ssize(bytes))),
          reader(&buffer, bytes.starts_with("\x89PNG") ? "png" : "jpeg") {
        if (!bytes.starts_with("\x89PNG") && !IsWholeJpeg(bytes)) return;
        const QSize read = reader.size();
        // The size comes from the header, before memory is spent on pixels. The product is taken
        // in 64 bits, as two large sides would overflow an int. 4096 by 4096 just passes; a
        // refused picture leaves the size empty.
        if (!read.isEmpty() && std::int64_t(read.width()) * read.height() <= kMostPixels) size = read;
    }
};

}  // namespace

std::optional<Vec2> PictureSize(std::string_view bytes, Vec2 cover) {
    const Encoded encoded(bytes);
    if (encoded.size.isEmpty()) return std::nullopt;
    return Texture::CoveringSize({encoded.size.width(), encoded.size.height()}, cover);
}

TexturePtr Texture::Decode(std::string_view bytes, Vec2 cover) {
    Encoded encoded(bytes);
    const QSize size = encoded.size;
    if (size.isEmpty()) return nullptr;
    QImageReader& reader = encoded.reader;
    const Vec2 wanted = CoveringSize({size.width(), size.height()}, cover);
    if (wanted != Vec2(size.width(), size.height())) reader.setScaledSize(QSize(int(wanted.x), int(wanted.y)));
    QImage pixels = reader.read();
    // Converting a null image does nothing, so the check for a failed read can follow.
    pixels.convertTo(pixels.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (pixels.isNull()) return nullptr;
    TexturePtr texture = MakeTexture(std::move(pixels));
    texture->ownSize = {size.width(), size.height()};
    return texture;
}

TexturePtr Texture::Load(std::string_view path) {
    TexturePtr texture = TryLoad(path);
    if (!texture) throw ContentError("There is no picture \"" + std::string(path) + '"');
    return texture;
}

TexturePtr Texture::TryLoad(std::string_view path) {
    const std::string key = BuiltInKey(path);
    TexturePtr texture = Loaded()[key].lock();
    // One that its owner destroyed is gone from the store: it is made again.
    if (texture && !texture->IsDestroyed()) return texture;
    texture = nullptr;
    if (!Aheads().empty()) {
        // Taken before the stale ones are swept, so a finished picture is used even when it has
        // waited longer than the limit.
        texture = TakeAhead(key);
        ForgetStaleAheads();
    }
    if (!texture) {
        const auto make = BuiltInMaker(path);
        if (!make) return nullptr;
        texture = make();
    }
    // Set here because the makers, on a worker or not, leave the name empty.
    texture->name = path;
    Loaded()[key] = texture;
    return texture;
}

void Texture::Unload(std::string_view path) {
    Loaded().erase(BuiltInKey(path));
}

void Texture::LoadAhead(std::string_view path) {
    ForgetStaleAheads();
    const std::string key = BuiltInKey(path);
    // Nothing to do while someone holds the picture or a job for it is already waiting.
    if (!Loaded()[key].expired() || Aheads().contains(key)) return;
    auto make = BuiltInMaker(path, true);
    if (!make) return;
    EnsureQtApp();
    Aheads()[key] = {Workers::Run(std::move(make)), Clock::RealTime()};
}

// One texture shared by all callers, so a change to its pixels would show everywhere.
TexturePtr Texture::White() {
    static const TexturePtr white = Create(1, 1, Color::White());
    return white;
}

int Texture::Width() const {
    return image_->pixels.width();
}

int Texture::Height() const {
    return image_->pixels.height();
}

Color Texture::GetPixel(int x, int y) const {
    const QImage& pixels = image_->pixels;
    // With a height of 10, y = 0 reads image row 9, and y = 12 is clamped to 9 and reads row 0. Qt
    // returns a premultiplied pixel as stored, so its colour is divided by its alpha afterwards.
    const QRgb pixel = pixels.pixel(std::clamp(x, 0, Width() - 1), Height() - 1 - std::clamp(y, 0, Height() - 1));
    return FromRgba(pixels.format() == QImage::Format_ARGB32_Premultiplied ? qUnpremultiply(pixel) : pixel);
}

void Texture::SetPixel(int x, int y, Color color) {
    // The check comes before Edit, so a write outside the picture leaves the version alone. Each
    // write inside draws a new one.
    if (image_->pixels.valid(x, y)) Edit().pixels.setPixel(x, Height() - 1 - y, ToRgba(color));
}

std::vector<Color> Texture::GetPixels() const {
    const QImage pixels = image_->pixels.convertToFormat(QImage::Format_ARGB32);
    std::vector<Color> colors;
    colors.reserve(std::size_t(Width()) * Height());
    for (int y = Height() - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        std::transform(row, row + Width(), std::back_inserter(colors), FromRgba);
    }
    return colors;
}

void Texture::SetPixels(std::span<const Color> colors) {
    const std::size_t width = Width();
    // Thrown before Edit, so a wrong count leaves the content and version as they were. A texture
    // of 4 by 3 takes exactly 12 colours.
    if (colors.size() != width * Height()) throw std::invalid_argument("The pixels do not match the texture's size");
    QImage& pixels = Edit().pixels;
    for (int y = 0; y < Height(); ++y) {
        auto* target = reinterpret_cast<QRgb*>(pixels.scanLine(Height() - 1 - y));
        std::ranges::transform(colors.subspan(y * width, width), target, ToRgba);
    }
}

void Texture::Overlay(const Texture& other, int x, int y) {
    // This copy shares the pixels until the edit detaches them, so a texture can be laid over
    // itself. With a height of 100, a picture 20 high at y = 10 starts at image row 70.
    const QImage above = other.image_->pixels;
    QPainter(&Edit().pixels).drawImage(x, Height() - y - above.height(), above);
}

void Texture::Update(int width, int height, const void* rows, int bytesPerRow, Format format) {
    // Indexed by Format, so the order must follow that enum.
    constexpr QImage::Format kFormats[] = {QImage::Format_RGB32, QImage::Format_ARGB32,
                                           QImage::Format_ARGB32_Premultiplied};
    // Only a view of the caller's memory; the copy below lets the caller reuse it once the call
    // returns. Assigning a whole new Image also clears the redraw function.
    const QImage borrowed(static_cast<const uchar*>(rows), width, height, bytesPerRow, kFormats[int(format)]);
    if (borrowed.isNull()) throw std::invalid_argument("The pixels do not make a picture");
    *image_ = {borrowed.copy()};
    version_ = NextVersion();
}

std::span<std::uint32_t> Texture::EditPixels() {
    // Edit leaves four bytes to a pixel, so rows follow each other without padding and one span
    // covers them all.
    return {reinterpret_cast<std::uint32_t*>(Edit().pixels.bits()), std::size_t(Width()) * Height()};
}

TexturePtr Texture::Copy() const {
    TexturePtr copy = Scaled(Width(), Height());
    // Scaled leaves this unset, so that a resized picture reports its new size as its own; a plain
    // copy has to take it over.
    copy->ownSize = ownSize;
    return copy;
}

TexturePtr Texture::Scaled(int width, int height) const {
    TexturePtr copy =
        MakeTexture(image_->pixels.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    copy->name = name;
    copy->wrap = wrap;
    copy->filter = filter;
    return copy;
}

std::string Texture::EncodePng() const {
    return Encode(image_->pixels, "png", -1);
}

std::string Texture::EncodeJpeg(int quality) const {
    return Encode(image_->pixels, "jpeg", quality);
}

// Drops the redraw function, since painting the art again would lose the edit, and brings the
// pixels to straight alpha, which is what the writers store.
Texture::Image& Texture::Edit() {
    version_ = NextVersion();
    image_->redraw = nullptr;
    if (image_->pixels.format() != QImage::Format_ARGB32) image_->pixels.convertTo(QImage::Format_ARGB32);
    return *image_;
}

void ParseField(FieldText field, TexturePtr& value) {
    value = field.text.empty() ? nullptr : Texture::Load(field.text);
}
