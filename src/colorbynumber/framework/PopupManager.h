#pragma once
// Shows the popups of the color-by-number scene by id over the screens, newest on top.
// A single-instance scene component; popups are registered before Awake, which initializes
// (hides) each of them.
#include <string>
#include <vector>

#include "colorbynumber/framework/ObjectList.h"
#include "colorbynumber/framework/Popup.h"
#include "colorbynumber/framework/SingletonComponent.h"
#include "engine/core/Ref.h"

namespace Plumwick::PictureColoring {

class PopupManager : public SingletonComponent<PopupManager> {
 public:
  struct PopupInfo {
    std::string popupId;
    engine::Ref<Popup> popup;
  };
  // Scene data.
  std::vector<PopupInfo> popupInfos;

  void Show(const std::string& id) { Show(id, {}, nullptr); }
  void Show(const std::string& id, ObjectList inData) { Show(id, std::move(inData), nullptr); }
  void Show(const std::string& id, ObjectList inData, Popup::PopupClosed callback);
  // The back key: false with no popup open; else closes the newest one if it allows that,
  // and is true either way, so the key never reaches the screens while a popup is open.
  bool CloseActivePopup();

  void OnPopupHiding(Popup* popup);
  const std::vector<engine::Ref<Popup>>& ActivePopups() const { return activePopups; }

 protected:
  void OnInitialize() override;

 private:
  std::vector<engine::Ref<Popup>> activePopups;
};

}  // namespace Plumwick::PictureColoring
