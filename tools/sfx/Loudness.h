#pragma once
// Level matching, so no effect jumps out louder than another.
#include "Clip.h"

namespace sfx {

// Scales `clip` so its loudest 50 ms window has the RMS level `rmsDb` (dBFS), unless that
// would lift the peak above `peakDb`; then the peak sits at `peakDb`.
void Normalise(Clip& clip, double rmsDb, double peakDb);

double PeakDb(const Clip& clip);
double LoudestWindowRmsDb(const Clip& clip);

}  // namespace sfx
