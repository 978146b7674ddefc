#pragma once
// Whether the pointer is over any UI element (a raycast target of any canvas), so a drawing
// mode leaves the press to the interface.
namespace Plumwick {

bool PointerOverUi();

}  // namespace Plumwick
