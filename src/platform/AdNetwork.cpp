/*
 * Names an app state as text; anything but Foreground reads "Background".
 */
#include "platform/AdNetwork.h"

namespace Plumwick {

const char* AppStateName(AppState state) { return state == AppState::Foreground ? "Foreground" : "Background"; }

}  // namespace Plumwick
