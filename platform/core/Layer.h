// Render layers. A camera draws, and takes taps on, the layers in its mask.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

/// A layer comes into being when it is first named; there can be 32.
class Layer {
public:
    /// "Default"
    Layer() = default;
    Layer(std::string_view name);
    Layer(const char* name) : Layer(std::string_view(name)) {}
    Layer(const std::string& name) : Layer(std::string_view(name)) {}

    std::string Name() const;
    bool operator==(const Layer&) const = default;

private:
    friend class LayerMask;
    std::uint8_t index_ = 0;
};

class LayerMask {
public:
    LayerMask(std::initializer_list<Layer> layers = {}) {
        for (Layer layer : layers) Add(layer);
    }

    void Add(Layer layer) { bits_ |= 1u << layer.index_; }
    bool Contains(Layer layer) const { return bits_ >> layer.index_ & 1; }
    bool operator==(const LayerMask&) const = default;

private:
    std::uint32_t bits_ = 0;
};
