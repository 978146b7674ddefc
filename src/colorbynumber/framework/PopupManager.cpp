/*
 * Finds popups by id and keeps the open ones in activePopups, in the order they were shown. Show
 * appends an entry; it goes when the popup's Hide calls back through OnPopupHiding, so
 * CloseActivePopup does not remove a live popup itself.
 */
#include "colorbynumber/framework/PopupManager.h"

#include "engine/core/Log.h"

namespace Plumwick::PictureColoring {

void PopupManager::OnInitialize() {
  for (const PopupInfo& info : popupInfos)
    if (info.popup && !info.popup->IsInitialized()) info.popup->Initialize();
}

void PopupManager::Show(const std::string& id, ObjectList inData, Popup::PopupClosed callback) {
  for (const PopupInfo& info : popupInfos) {
    if (info.popupId != id || !info.popup) continue;
    // A popup that is not Hidden refuses, and so is not listed twice.
    if (info.popup->Show(std::move(inData), std::move(callback))) activePopups.emplace_back(info.popup);
    return;
  }
  engine::Log::Error("[PopupController] Popup with id " + id + " does not exist");
}

bool PopupManager::CloseActivePopup() {
  while (!activePopups.empty() && !activePopups.back()) activePopups.pop_back();
  if (activePopups.empty()) return false;
  Popup* popup = activePopups.back().get();
  if (popup->canAndroidBackClosePopup) popup->Hide(true);
  return true;
}

void PopupManager::OnPopupHiding(Popup* popup) {
  for (auto it = activePopups.rbegin(); it != activePopups.rend(); ++it) {
    if (it->get() != popup) continue;
    // base() points one element past the one the reverse iterator refers to: in [A, B, C] with it
    // at B, std::next(it).base() is B itself.
    activePopups.erase(std::next(it).base());
    return;
  }
}

}  // namespace Plumwick::PictureColoring
