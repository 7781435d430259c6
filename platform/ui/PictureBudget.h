// The fetched pictures that widgets hold, up to a budget of bytes. A screen under a popup, a popup under another and a
// tab that is not chosen keep their widgets, and with them their pictures; past the budget, those that have gone the
// longest without being drawn are given back (`Picture::GiveBack`), never one drawn in the last frame, and each is
// fetched again when it is drawn again, from the memory or the disk cache.
#pragma once

#include <cstddef>
#include <cstdint>

class Picture;

namespace PictureBudget {

/// What the pictures of the screens may take together. Those of a single screen always stay.
inline std::size_t mostBytes = std::size_t(32) << 20;

/// The bytes of the fetched pictures that widgets drawn at some time hold now, each picture once.
std::size_t Bytes();

// For `Picture`.

/// Notes the frame in which it is drawn.
void NoteDrawn(const Picture& picture);
void Forget(const Picture& picture);

/// Gives back what lies beyond the budget, and fetches again what was given back and is drawn. The frame loop runs it
/// before each frame is drawn.
void Trim();

}  // namespace PictureBudget
