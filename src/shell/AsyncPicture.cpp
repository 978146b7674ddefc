/*
 * Loads one texture in a routine begun at Start and, when it arrives, gives it to the Image on the
 * same object. A failed load ends the routine early and leaves the Image as it was.
 */
#include "shell/AsyncPicture.h"

#include "engine/core/Object.h"
#include "engine/io/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "shell/CoverFit.h"
#include "ui/UiFactory.h"

namespace Plumwick {

void AsyncPicture::Start() { StartRoutine(Load()); }

engine::Routine AsyncPicture::Load() {
  auto request = engine::Resources::LoadTextureAsync(path);
  co_await request;
  if (!request->succeeded() || !request->asset()) co_return;
  auto sprite = engine::Sprite::Create(request->asset());
  // Done before the Image is looked up, so the picture is shared even if this object has none.
  if (share) UiFactory::Remember(path, sprite);
  if (auto* cover = GetComponent<CoverFit>()) cover->aspect = sprite->rect.width / sprite->rect.height;
  auto* image = GetComponent<engine::ui::Image>();
  if (!image) co_return;
  image->SetSprite(sprite);
  image->SetColor(engine::Color::white());
}

}  // namespace Plumwick
