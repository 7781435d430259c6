#include "platform/core/Screen.h"

#include <algorithm>

namespace Screen {
namespace {

int currentWidth = 480;
int currentHeight = 854;
float currentDensity = 1;
Orientation currentOrientation = Orientation::Portrait;

}  // namespace

int Width() {
    return currentWidth;
}

int Height() {
    return currentHeight;
}

Orientation GetOrientation() {
    return currentOrientation;
}

void SetOrientation(Orientation orientation) {
    if (orientation != currentOrientation) std::swap(currentWidth, currentHeight);
    currentOrientation = orientation;
}

float Density() {
    return currentDensity;
}

void Resize(int width, int height, float density) {
    currentWidth = std::max(width, 1);
    currentHeight = std::max(height, 1);
    currentDensity = density;
}

}  // namespace Screen
