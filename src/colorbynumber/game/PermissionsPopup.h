#pragma once
// The popup "permissions": tells the parent that a permission is missing. Its data names
// the permission (["Storage"]), which goes into the message; OK closes it.
#include <string>

#include "colorbynumber/framework/Popup.h"
#include "common/Translate.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}

namespace Plumwick::PictureColoring {

class PermissionsPopup : public Popup {
 public:
  static constexpr const char* Message =
      N_("The required permission has not been granted to this application.\n\nPlease open your device settings and "
         "give this application the required {0} permission. Thank you!");

  engine::Ref<engine::ui::Text> messageText;

  static PermissionsPopup* Build(engine::Object* parent);
  // Message with {0} replaced by the permission's name, both in the child's language.
  static std::string MessageFor(const std::string& permission);

 protected:
  void OnShowing(const ObjectList& inData) override;
};

}  // namespace Plumwick::PictureColoring
