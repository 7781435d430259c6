/*
 * Turns layer names into indexes into one program-wide list, which only ever grows, so that an
 * index keeps its meaning.
 */
#include "platform/core/Layer.h"

#include <algorithm>
#include <vector>

#include "platform/core/Failure.h"

namespace {

constexpr std::size_t kMostLayers = 32;

std::vector<std::string>& Names() {
    static std::vector<std::string> names{"Default"};
    return names;
}

}  // namespace

Layer::Layer(std::string_view name) {
    auto& names = Names();
    const std::size_t index = std::find(names.begin(), names.end(), name) - names.begin();
    // Reached only by a new name when all 32 places are taken.
    if (index == kMostLayers) throw ContentError("Too many render layers for \"" + std::string(name) + '"');
    if (index == names.size()) names.emplace_back(name);
    index_ = static_cast<std::uint8_t>(index);
}

std::string Layer::Name() const {
    return Names()[index_];
}
