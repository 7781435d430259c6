#include "platform/core/Screen.h"

#include <algorithm>

namespace Screen {
namespace {

int currentWidth = 480;
int currentHeight = 854;
float currentDensity = 1;
Orientation currentOrientation = Orientation::Portrait;
/// Whether turning to landscape swapped the sides, which turning back undoes.
bool isTurned = false;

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
    if (orientation == currentOrientation) return;
    currentOrientation = orientation;
    // A screen already wider than high, as a desktop's window may be, shows a landscape scene as it is.
    const bool isToTurn =
        orientation == Orientation::Landscape ? currentHeight > currentWidth : isTurned && currentWidth > currentHeight;
    if (isToTurn) std::swap(currentWidth, currentHeight);
    isTurned = orientation == Orientation::Landscape && isToTurn;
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
