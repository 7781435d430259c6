// Where the pictures' memory lies at the peak of a run. With AMBERWICK_PICTURES=1, the pictures alive are counted each
// time resident memory reaches a new height, by who holds them, and the count at the highest is printed when the run
// ends: the scene's widgets and the popups', shown or not, the pictures kept in memory for lists, the built-in ones,
// the painter's copies and the rest.
#include "bench/Pictures.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <unordered_map>

#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/PopupPanel.h"
#include "bench/Meter.h"
#include "platform/backend/Canvas.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/data/Format.h"
#include "platform/io/Memory.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Placement.h"

namespace {

constexpr int kFramesBetweenLooks = 10;
/// A new height counts only when it is this much above the last.
constexpr double kLeastRise = 0.5;
constexpr std::size_t kListedLargest = 24;

const bool isCounting = std::getenv("AMBERWICK_PICTURES") != nullptr;
double highest = 0;
std::string countAtHighest;

double Mebibytes(std::size_t bytes) {
    return double(bytes) / (1 << 20);
}

double Rounded(double mebibytes) {
    return std::round(mebibytes * 10) / 10;
}

struct Tally {
    int count = 0;
    std::size_t bytes = 0;
    /// Of those shown, what lies beyond the size they are drawn at.
    std::size_t beyondDrawn = 0;
};

/// The popup that the node lies in, or else the top of the scene that it lies under.
std::string OwnerOf(const Node& node) {
    const Node* top = &node;
    for (const Node* above = node.Parent(); above; top = above, above = above->Parent()) {
        if (above->TryGet<PopupPanel>()) return "popup " + top->name;
    }
    return "scene " + Scene::Name() + " " + top->name;
}

/// The bytes of pixels beyond those that a picture needs to cover the widget as it is drawn.
std::size_t BeyondDrawn(const Picture& picture, const Texture& texture) {
    if (!picture.HasOwnSize() || picture.uv != Rect{0, 0, 1, 1}) return 0;
    const Affine toScreen = Placement::Of(picture.GetNode()).toScreen;
    const float scale = std::max(toScreen.xAxis.Length(), toScreen.yAxis.Length()) * Screen::Density();
    const Vec2 drawn = Texture::CoveringSize(texture.Size(), picture.Size() * std::max(1.0f, scale));
    const std::size_t needed = std::size_t(drawn.x) * std::size_t(drawn.y) * 4;
    return texture.Bytes() > needed ? texture.Bytes() - needed : 0;
}

/// The files mapped, such as libraries, by what they hold resident, the most first.
std::string LargestFiles() {
    std::ifstream maps("/proc/self/smaps");
    std::map<std::string, double> kibibytes;
    std::string file;
    for (std::string line; std::getline(maps, line);) {
        if (line.empty()) continue;
        if (std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < line.find(' ')) {
            const std::size_t slash = line.find('/');
            file = slash == std::string::npos ? line.substr(line.rfind(' ') + 1) : line.substr(slash);
        } else if (line.starts_with("Rss:")) {
            kibibytes[file] += std::stod(line.substr(4));
        }
    }
    std::vector<std::pair<double, std::string>> sorted;
    for (const auto& [name, size] : kibibytes) sorted.emplace_back(size, name);
    std::ranges::sort(sorted, std::greater());
    std::string text;
    for (std::size_t i = 0; i < std::min<std::size_t>(sorted.size(), 14); ++i)
        text += Format("    {0} MiB {1}\n", Rounded(sorted[i].first / 1024), sorted[i].second);
    return text;
}

std::string Count() {
    struct Alive {
        std::size_t bytes;
        std::int64_t pixels;
        std::string name, origin;
        Vec2 size, cover;
    };
    std::unordered_map<const Texture*, Alive> alive;
    Texture::ForEachAlive([&](const Texture& texture) {
        alive.emplace(&texture, Alive{texture.Bytes(), texture.PixelsKey(), texture.name, texture.origin,
                                      texture.Size(), texture.cover});
    });

    std::map<std::string, Tally> byOwner;
    std::unordered_map<const Texture*, std::string> ownerOf;
    std::unordered_map<const Texture*, std::string> pathOf;
    std::set<std::int64_t> counted;
    std::set<const Texture*> claimed;
    const auto claim = [&](const Texture* texture, const std::string& owner, std::size_t beyond) {
        const auto found = alive.find(texture);
        if (found == alive.end() || !claimed.insert(texture).second) return;
        ownerOf[texture] = owner;
        Tally& tally = byOwner[owner];
        ++tally.count;
        tally.beyondDrawn += beyond;
        if (counted.insert(found->second.pixels).second) tally.bytes += found->second.bytes;
    };

    // Shown first, so that a picture that a hidden widget shares counts as shown.
    const std::vector<Picture*> pictures = Scene::Root().AllBelow<Picture>(Node::Search::All);
    for (const bool isShownPass : {true, false}) {
        for (const Picture* picture : pictures) {
            const Placement placement = Placement::Of(picture->GetNode());
            const bool isShown = placement.IsVisible() && !picture->GetNode().IsParked();
            if (isShown != isShownPass) continue;
            const std::string owner = OwnerOf(picture->GetNode()) + (isShown ? ", shown" : ", not shown");
            if (picture->texture && !pathOf.contains(picture->texture.get()))
                pathOf[picture->texture.get()] = picture->GetNode().Path();
            if (picture->texture) {
                claim(picture->texture.get(), owner + (picture->texture->origin.empty() ? "" : ", fetched"),
                      isShown ? BeyondDrawn(*picture, *picture->texture) : 0);
            }
            for (const char* map : {"_AlphaMaskTex", "_PatternTex", "_PatternMaskTex", "_MaskTex"}) {
                if (const TexturePtr& texture = picture->material.GetMap(map).texture)
                    claim(texture.get(), owner + ", material", 0);
            }
        }
    }
    CommonWebRequest::ForEachKept([&](const TexturePtr& texture, bool isHeldAhead) {
        claim(texture.get(), isHeldAhead ? "held ahead for a screen" : "kept in memory for lists", 0);
    });

    for (const auto& [texture, one] : alive) {
        if (claimed.contains(texture)) continue;
        if (!one.name.empty()) {
            claim(texture, "built-in, by no widget", 0);
        } else {
            claim(texture, one.origin.empty() ? "made in memory, by no widget" : "fetched, by no widget", 0);
        }
    }

    std::ostringstream text;
    Tally all;
    for (const auto& [owner, tally] : byOwner) {
        all.count += tally.count;
        all.bytes += tally.bytes;
        all.beyondDrawn += tally.beyondDrawn;
    }
    const Canvas::Held painter = Canvas::HeldBytes();
    text << Format("At {0} MiB resident ({1} MiB of files, {2} MiB not), the heap {3} MiB, in {4}\n", Rounded(highest),
                   Rounded(Meter::Mebibytes("RssFile")), Rounded(Meter::Mebibytes("RssAnon")),
                   Rounded(Mebibytes(std::size_t(Memory::Measure().heapUsed))), Scene::Name());
    text << Format(
        "Pictures: {0} textures, {1} MiB ({2} MiB of them beyond the size drawn); the painter's copies {3} "
        "({4} MiB), of the backdrop {5} MiB, its screens {6} MiB\n",
        all.count, Rounded(Mebibytes(all.bytes)), Rounded(Mebibytes(all.beyondDrawn)), painter.copyCount,
        Rounded(Mebibytes(painter.copies)), Rounded(Mebibytes(painter.backdropCopies)),
        Rounded(Mebibytes(painter.screens)));
    text << "  the mappings that hold the most:\n" << LargestFiles();
    std::vector<std::pair<std::string, Tally>> sorted(byOwner.begin(), byOwner.end());
    std::ranges::sort(sorted, [](const auto& a, const auto& b) { return a.second.bytes > b.second.bytes; });
    for (const auto& [owner, tally] : sorted) {
        text << Format("  {0} MiB  {1} textures  {2}", Rounded(Mebibytes(tally.bytes)), tally.count, owner);
        if (tally.beyondDrawn)
            text << Format(" ({0} MiB beyond the size drawn)", Rounded(Mebibytes(tally.beyondDrawn)));
        text << '\n';
    }
    std::vector<std::pair<const Texture*, const Alive*>> largest;
    for (const auto& [texture, one] : alive) largest.emplace_back(texture, &one);
    std::ranges::sort(largest, [](const auto& a, const auto& b) { return a.second->bytes > b.second->bytes; });
    if (largest.size() > kListedLargest) largest.resize(kListedLargest);
    text << "  the largest:\n";
    for (const auto& [texture, one] : largest) {
        text << Format("    {0} KiB {1}x{2}, cover {3}x{4}, {5}: {6}\n      at {7}\n", one->bytes / 1024, one->size.x,
                       one->size.y, one->cover.x, one->cover.y, ownerOf[texture],
                       !one->origin.empty() ? one->origin
                       : !one->name.empty() ? one->name
                                            : "made in memory",
                       pathOf[texture]);
    }
    return text.str();
}

}  // namespace

void CountPicturesAtPeaks() {
    static int frames = 0;
    static std::string scene;
    if (!isCounting) return;
    if (Scene::Name() != scene) {
        // Where the run goes, as it leaves each scene.
        std::size_t bytes = 0;
        Texture::ForEachAlive([&](const Texture& texture) { bytes += texture.Bytes(); });
        std::cerr << Format("pictures: {0} MiB resident, {1} MiB of pictures, the painter {2} MiB, leaving {3}\n",
                            Rounded(Meter::Mebibytes("VmRSS")), Rounded(Mebibytes(bytes)),
                            Rounded(Mebibytes(Canvas::HeldBytes().copies)), scene);
        scene = Scene::Name();
    }
    if (++frames % kFramesBetweenLooks != 0) return;
    const double resident = Meter::Mebibytes("VmRSS");
    if (resident < highest + kLeastRise) return;
    if (countAtHighest.empty()) std::atexit([] { std::cerr << countAtHighest; });
    highest = resident;
    countAtHighest = Count();
}
