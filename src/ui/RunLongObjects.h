#pragma once
// The objects every scene relies on and that live for the whole run: the handover object
// with its curtain (SetDisablePanel) and the sound manager. Made by the first scene that
// starts (the splash, or any scene opened directly from the command line); later calls find
// them and do nothing. The catalog is made by the splash (or by SelectPicture).
namespace Plumwick {

void EnsureRunLongObjects();

// The curtain draws above every other canvas.
inline constexpr int CurtainSortingOrder = 30000;

}  // namespace Plumwick
