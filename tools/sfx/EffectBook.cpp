/*
 * Builds the table of effects once from the PLUMWICK_EFFECT_SOUNDS list, pairing each name with a
 * callable that makes its clip when invoked. Build expands the list into Add calls, and EffectBook
 * hands out the one shared result.
 */
#include "EffectBook.h"

#include <type_traits>

#include "common/EffectSoundList.h"

namespace sfx {
namespace {

// A recipe of an effect with variants takes the variant's number; one without, nothing.
template <int Count, class Recipe>
void Add(std::vector<Effect>& effects, std::vector<Effect>& variants, const std::string& name, Recipe recipe) {
  // The untaken branch is not instantiated, so a recipe without arguments need not compile as
  // recipe(0).
  if constexpr (Count > 0) {
    static_assert(std::is_invocable_v<Recipe, int>, "an effect with variants needs a recipe taking the variant");
    effects.push_back({name, [recipe] { return recipe(0); }});
    // A count of 2 adds name_1 and name_2 besides the plain name.
    for (int i = 1; i <= Count; ++i)
      variants.push_back({name + "_" + std::to_string(i), [recipe, i] { return recipe(i); }});
  } else {
    static_assert(std::is_invocable_v<Recipe>, "an effect without variants needs a recipe of no arguments");
    effects.push_back({name, recipe});
  }
}

std::vector<Effect> Build() {
  // Variants gather separately so that they land after the plain effects.
  std::vector<Effect> effects, variants;
#define PLUMWICK_SFX_RECIPE(name, value, clip, channel, count) Add<count>(effects, variants, #name, name);
  PLUMWICK_EFFECT_SOUNDS(PLUMWICK_SFX_RECIPE)
#undef PLUMWICK_SFX_RECIPE
  effects.insert(effects.end(), variants.begin(), variants.end());
  return effects;
}

}  // namespace

const std::vector<Effect>& EffectBook() {
  static const std::vector<Effect> book = Build();
  return book;
}

}  // namespace sfx
