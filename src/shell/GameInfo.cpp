/*
 * Fills in one game's icon, name and link, and sends a press of its button to the grown-up gate.
 */
#include "shell/GameInfo.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/GrownUpGate.h"

namespace Plumwick {

void GameInfo::Start() {
  if (!Download) return;
  Download->onClick.RemoveAllListeners();
  // The link is read at the press, so SetGameInfo may run before or after Start.
  Download->onClick.AddListener([this] { _Download(); }, this);
}

void GameInfo::SetGameInfo(std::shared_ptr<engine::Sprite> icon, const std::string& gameName,
                           const std::string& uRLGame) {
  if (Icon) Icon->SetSprite(std::move(icon));
  if (GameName) GameName->SetText(gameName);
  URLGame = uRLGame;
}

void GameInfo::_Download() {
  if (!URLGame.empty()) GrownUpGate::OpenLink(URLGame);
}

}  // namespace Plumwick
