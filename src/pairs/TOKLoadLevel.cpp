/*
 * Carries out a menu choice after a short wait. The three public calls differ only in the Step
 * they hand to Begin, which prepares the exit and starts After, and After acts on that step once
 * the wait is over.
 */
#include "pairs/TOKLoadLevel.h"

#include "common/SetDisablePanel.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "ui/GrownUpGate.h"

namespace Plumwick::TwoOfAKindGame {

void TOKLoadLevel::Start() {
  // A tag that is set replaces any source assigned beforehand; an empty tag keeps it.
  if (!soundSourceTag.empty()) soundSource = engine::Object::FindWithTag(soundSourceTag);
}

void TOKLoadLevel::LoadURL() { Begin(Step::OpenUrl); }
void TOKLoadLevel::LoadLevel() { Begin(Step::GoHome); }
void TOKLoadLevel::RestartLevel() { Begin(Step::Reload); }

void TOKLoadLevel::Begin(Step step) {
  engine::Time::timeScale = 1;
  // Without a source, player or clip the step still runs, only silently.
  auto* player = soundSource ? soundSource->GetComponent<engine::AudioSource>() : nullptr;
  if (player && soundLoad) player->PlayOneShot(soundLoad);
  StartRoutine(After(step));
}

engine::Routine TOKLoadLevel::After(Step step) {
  co_await engine::RealSeconds{loadDelay};
  switch (step) {
    case Step::OpenUrl:
      GrownUpGate::OpenLink(urlName);
      break;
    case Step::GoHome:
      if (SetDisablePanel::instance)
        SetDisablePanel::instance->FadeOut([] { engine::SceneManager::LoadScene("New"); });
      else
        engine::SceneManager::LoadScene("New");
      break;
    case Step::Reload:
      // A reload skips the curtain and loads the scene directly.
      engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene()->name());
      break;
  }
}

}  // namespace Plumwick::TwoOfAKindGame
