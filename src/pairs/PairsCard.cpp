/*
 * Builds the card's object tree in code and supplies the motions its animator plays. Turning comes
 * down to one number from 0 to 1: the turn recipes tween it through SetTurn, which derives from it
 * the angle, the shadow's width and which side is drawn. Recipes first settle the card, so one
 * state can cut into another. Each LateUpdate then asks whether turn or tweens still move the card
 * and switches the draw cache to match. BuildCard's child names are the paths by which the
 * recipes, the colour copy and the deal find the parts.
 */
#include "pairs/PairsCard.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/DrawCache.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "pairs/TOKPlaySound.h"
#include "ui/Shapes.h"
#include "ui/Theme.h"
#include "ui/UiFactory.h"

namespace Plumwick::TwoOfAKindGame {
namespace {

using engine::TweenHandle;
using engine::Vec2;
using engine::Vec3;
using engine::ui::Animator;

// Outer corner radius; the inset pieces subtract from it, so Paper has 22 and Inlay 20, and their
// corners follow the frame.
constexpr float kRadius = 30;
// BuildCard, Correct and LiesStill all count to this. Raising it also needs more positions in
// sparkleAt, and the size there shrinks by 20 with each sparkle.
constexpr int kSparkles = 3;

PairsCard* CardOf(engine::Object& target) { return target.GetComponent<PairsCard>(); }

// Puts the card upright and at rest, where an interrupted shake or bounce may have left it.
void Settle(engine::Object& target) {
  // Kill comes before the resets, or a running tween could write its own scale or angle over them.
  // A pop-in still under way ends here too, with the card at full size.
  engine::Tweens::Kill(&target);
  target.localScale = Vec3::one();
  target.localEulerAngles = {};
}

// Starts from the card's present turn, so a half-turned card goes on from where it is. The tween
// is keyed to the component, not its object, which is why LiesStill asks about both.
TweenHandle TurnTo(PairsCard* card, float value, float seconds) {
  return engine::Tweens::To<float>(card, [card] { return card->turn(); }, [card](float v) { card->SetTurn(v); }, value,
                                   seconds);
}

Animator::Recipe Turn(float value) {
  return [value](engine::Object& target) -> std::vector<TweenHandle> {
    Settle(target);
    PairsCard* card = CardOf(target);
    if (!card) return {};
    TweenHandle turn = TurnTo(card, value, PairsCard::TurnSeconds);
    // This ease stays between its end values; one that overshoots would carry the turn beyond 0 or
    // 1, and SetTurn does not clamp.
    turn->SetEase(engine::Ease::InOutSine);
    return {turn};
  };
}

std::vector<TweenHandle> Wrong(engine::Object& target) {
  Settle(target);
  PairsCard* card = CardOf(target);
  if (!card) return {};
  TweenHandle shake = engine::Tweens::ShakeRotation(&target, 0.35f, 14, 12, 0);
  TweenHandle turn = TurnTo(card, 0, PairsCard::TurnSeconds);
  // The turn waits until the 0.35 s shake is nearly over and ends at 0.6 s. The two may overlap
  // because the shake rotates the card's root and the turn rotates CardFront below it.
  turn->SetEase(engine::Ease::InOutSine).SetDelay(0.3f);
  return {shake, turn};
}

std::vector<TweenHandle> Correct(engine::Object& target) {
  Settle(target);
  std::vector<TweenHandle> tweens{engine::ui::UiTweens::PunchScale(&target, {0.22f, 0.22f, 0}, 0.5f, 6)};
  for (int i = 0; i < kSparkles; ++i) {
    engine::Object* sparkle = target.Find("Sparkle " + std::to_string(i));
    auto* image = sparkle ? sparkle->GetComponent<engine::ui::Image>() : nullptr;
    if (!image) continue;
    sparkle->SetActive(true);
    sparkle->localScale = Vec3{0.2f, 0.2f, 1};
    // Sets the full colour again, since the fade below leaves the image at alpha 0.
    image->SetColor(i == 1 ? Theme::White : Theme::Gold);
    const float delay = 0.08f * i;
    TweenHandle grow = engine::Tweens::Scale(sparkle, 1.1f, 0.35f);
    grow->SetEase(engine::Ease::OutBack).SetDelay(delay);
    TweenHandle spin = engine::Tweens::Rotate(sparkle, 120, 0.7f);
    spin->SetDelay(delay);
    TweenHandle fade = engine::ui::UiTweens::Fade(image, 0, 0.3f);
    // The fade starts 0.4 s after the sparkle does and lasts 0.3 s, so it ends together with the
    // 0.7 s spin. The last sparkle starts at 0.16 s and is gone at 0.86 s.
    fade->SetDelay(delay + 0.4f);
    tweens.insert(tweens.end(), {grow, spin, fade});
  }
  return tweens;
}

std::vector<TweenHandle> Remove(engine::Object& target) {
  Settle(target);
  TweenHandle shrink = engine::Tweens::Scale(&target, 0.f, 0.4f);
  shrink->SetEase(engine::Ease::InBack);
  return {shrink};
}

void AddStates(Animator& animator) {
  animator.AddState("Select", Turn(1));
  animator.AddState("Unselect", Turn(0));
  animator.AddState("Wrong", Wrong);
  animator.AddState("Correct", Correct);
  animator.AddState("Remove", Remove);
}

engine::Object* BuildCard(engine::Object* parent) {
  // The root draws nothing, yet it is the surface that catches clicks for the button, whatever the
  // turning parts above it do.
  auto* root = UiFactory::Image(parent, "Card", Place::Centered({240, 300}), nullptr, engine::Color::clear());
  engine::Object* card = root->gameObject();
  auto* shadow = UiFactory::Shadow(card, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 0}}, kRadius, 0.22f, {0, -10});
  auto* front = UiFactory::Image(card, "CardFront", Place::Fill(), Shapes::RoundedRect(), Theme::White, kRadius);
  UiFactory::Image(front->gameObject(), "Paper", Place::Fill(12), Shapes::RoundedRect(), Theme::White, kRadius - 8);
  auto* picture = UiFactory::Image(front->gameObject(), "Image", Place::Fill(24), nullptr, Theme::White);
  picture->SetPreserveAspect(true);
  auto* name = UiFactory::Label(front->gameObject(), "Text", Place::Fill(20), "", 64, Theme::Ink);
  name->gameObject()->SetActive(false);
  // A child of CardFront, so it turns with the frame, and the last one, so it covers the paper,
  // picture and name.
  auto* back = UiFactory::Image(front->gameObject(), "CardBack", Place::Fill(), Shapes::RoundedRect(), Theme::White, kRadius);
  // Translucent white, like the star, so both suit whatever colour the board gives the back.
  UiFactory::Image(back->gameObject(), "Inlay", Place::Fill(16), Shapes::RoundedRect(),
                   Theme::White.WithAlpha(0.22f), kRadius - 10);
  UiFactory::Image(back->gameObject(), "Star", Place::At({0.5f, 0.5f}, {0.5f, 0.5f}, {}, {120, 120}), Shapes::Sparkle(),
                   Theme::White.WithAlpha(0.85f));
  const Vec2 sparkleAt[kSparkles] = {{0.2f, 0.85f}, {0.85f, 0.6f}, {0.3f, 0.15f}};
  for (int i = 0; i < kSparkles; ++i) {
    auto* sparkle = UiFactory::Image(card, "Sparkle " + std::to_string(i),
                                     Place::At(sparkleAt[i], {0.5f, 0.5f}, {}, {110 - 20.f * i, 110 - 20.f * i}),
                                     Shapes::Sparkle(), Theme::Gold);
    sparkle->gameObject()->SetActive(false);
  }

  // Dozens of small pieces that mostly lie still: drawn as one picture (see LateUpdate).
  card->AddComponent<engine::ui::DrawCache>();
  auto* button = card->AddComponent<engine::ui::Button>();
  root->raycastTarget = true;
  button->targetGraphic = root;
  // The button adds no tint of its own; the card's look is left to the animator states.
  button->transition = engine::ui::Selectable::Transition::None;
  AddStates(*card->AddComponent<Animator>());
  auto* pairsCard = card->AddComponent<PairsCard>();
  pairsCard->front = front->gameObject();
  pairsCard->back = back->gameObject();
  pairsCard->shadow = shadow->gameObject();
  // Comes after the three references are set, because SetTurn reaches the parts through them.
  pairsCard->SetTurn(0);
  card->AddComponent<TOKPlaySound>()->playOnStart = false;
  return card;
}

}  // namespace

// Example: 0.25 gives 45 degrees with the back showing, 0.75 gives -45 with the face showing. At
// 0.5 the angle jumps from 90 to -90, unseen because the card is edge-on at both, and the face
// arrives unmirrored.
void PairsCard::SetTurn(float value) {
  turn_ = value;
  // 0 -> 90 degrees shows the back going edge-on; -90 -> 0 brings the face round.
  const float degrees = value < 0.5f ? value * 180 : (value - 1) * 180;
  if (front) front->localEulerAngles.y = degrees;
  // The shadow lies under the card: as wide as the card looks, edge-on or flat.
  if (shadow) shadow->localScale.x = std::abs(std::cos(degrees * engine::Mathf::Deg2Rad));
  const bool backShown = value < 0.5f;
  if (back) back->SetActive(backShown);
  // The back covers the whole face, so what lies under it costs no drawing.
  if (!front) return;
  // Only the frame's graphic is switched off, not its object: the back is a child of it and would
  // vanish too. The parts' active flags stay free for the deal's choice between picture and name.
  if (auto* frame = front->GetComponent<engine::ui::Graphic>()) frame->SetEnabled(!backShown);
  for (int i = 0; i < front->childCount(); ++i)
    if (engine::Object* part = front->GetChild(i); part != back.get())
      if (auto* graphic = part->GetComponent<engine::ui::Graphic>()) graphic->SetEnabled(!backShown);
}

// A card lying still is drawn as one picture; while it turns, pops, shakes or sparkles its
// pieces are drawn as they are, since a picture made again every frame would cost more.
// Decided by what the card is doing, so a state drawn twice looks the same both times.
void PairsCard::LateUpdate() {
  auto* cache = GetComponent<engine::ui::DrawCache>();
  if (!cache) return;
  const bool still = LiesStill();
  if (cache->enabled() != still) cache->SetEnabled(still);
}

bool PairsCard::LiesStill() const {
  // A card stopped partway counts as moving even with no tween running. Exact comparison works
  // because a resting card holds exactly 0 or 1.
  if (turn_ != 0 && turn_ != 1) return false;
  const engine::TweenManager& tweens = engine::TweenManager::Current();
  if (tweens.Animates(this) || tweens.Animates(gameObject())) return false;
  for (int i = 0; i < kSparkles; ++i) {
    const engine::Object* sparkle = gameObject()->Find("Sparkle " + std::to_string(i));
    // The fade is keyed to the image, the grow and spin to the object, so both are asked.
    if (sparkle && (tweens.Animates(sparkle) || tweens.Animates(sparkle->GetComponent<engine::ui::Image>()))) return false;
  }
  return true;
}

void PairsCard::TakeColours(const engine::Object& cardTemplate) {
  for (const char* path : {"CardFront", "CardFront/CardBack"}) {
    engine::Object* from = cardTemplate.Find(path);
    engine::Object* to = gameObject()->Find(path);
    auto* source = from ? from->GetComponent<engine::ui::Image>() : nullptr;
    auto* target = to ? to->GetComponent<engine::ui::Image>() : nullptr;
    if (source && target) target->SetColor(source->color());
  }
}

engine::Prefab PairsCard::Template() { return {PrefabName, BuildCard}; }

void PairsCard::PopIn(engine::Object* card, float delay) {
  // The present scale is taken as the resting one, so callers set the scale before calling. The
  // card then drops to zero at once and stays unseen through the delay.
  const Vec3 resting = card->localScale;
  card->localScale = Vec3{0, 0, 1};
  engine::Tweens::Scale(card, resting, 0.3f)->SetEase(engine::Ease::OutBack).SetDelay(delay);
}

}  // namespace Plumwick::TwoOfAKindGame
