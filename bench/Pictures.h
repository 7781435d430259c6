// An account of the pictures in memory at the peak of a run, by who holds them.
#pragma once

/// Called after every frame; does nothing unless AMBERWICK_PICTURES is set.
void CountPicturesAtPeaks();
