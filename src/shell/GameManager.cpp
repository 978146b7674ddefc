/*
 * Runs the home menu: it moves between the main page and the picture lists, and leaves for the
 * other scenes. A chosen list is filled from the catalog once, then shown by ShowList when the
 * main page's pieces have moved away. The choice is also kept on SetDisablePanel, where Start
 * finds it again and reopens the same list. InitialImage has to apply the stored unlocks before a
 * list is filled, because entries take their locks when they are built. Saved paintings arrive
 * later through a routine, which looks its entries up again after each wait.
 */
#include "shell/GameManager.h"

#include <algorithm>
#include <filesystem>

#include "ads/AdManager.h"
#include "ads/RewardAdButton.h"
#include "common/CreationPath.h"
#include "common/ImageManager.h"
#include "common/JsonHelper.h"
#include "common/Language.h"
#include "common/SetDisablePanel.h"
#include "common/SettingsKeys.h"
#include "common/SoundManager.h"
#include "common/Thumbnail.h"
#include "common/Translate.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Files.h"
#include "engine/io/TextureRequest.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/settings/Settings.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTweens.h"
#include "platform/AppIdentity.h"
#include "platform/DesktopMediaGallery.h"
#include "platform/ProgramLauncher.h"
#include "share/ShareManager.h"
#include "shell/PromotionSlideshow.h"
#include "shell/SetImage.h"
#include "shell/widgets/ButtonSelctHandler.h"
#include "shell/widgets/CustomAnimation.h"
#include "ui/Activities.h"
#include "ui/GrownUpGate.h"
#include "ui/Toast.h"

namespace Plumwick {
namespace {

using engine::ui::RectTransform;
using engine::ui::UiTweens;

// The anchored x positions of the main page's side pieces: home, and slid out of sight.
constexpr float kLogoHomeX = 125, kRateHomeX = 50, kMoreGameHomeX = -20, kSettingsHomeX = 20;
constexpr float kMoreGameOutX = 200;

RectTransform* RectOf(engine::Component* c) { return c ? c->GetComponent<RectTransform>() : nullptr; }
// A missing piece counts as 0 wide, so a target can still be computed for it; SlideX then ignores
// it.
float WidthOf(RectTransform* rt) { return rt ? rt->rect().width : 0; }

// Returns the running tween, or null when there is nothing to wait for: no rect, or a time of 0,
// where the piece jumps to x at once. Callers have to test the handle before they await it.
engine::TweenHandle SlideX(RectTransform* rt, float x, float seconds, engine::Ease ease) {
  if (!rt) return nullptr;
  if (seconds <= 0) {
    rt->SetAnchoredPositionX(x);
    return nullptr;
  }
  auto tween = UiTweens::AnchorPosX(rt, x, seconds);
  tween->SetEase(ease);
  return tween;
}

void SetVisible(engine::Object* o, bool visible) {
  if (o) o->SetActive(visible);
}

}  // namespace

// Types without saved files get an empty kind, for which CreationPath returns nothing, so the
// result is an empty string.
std::string GameManager::SavedPaintingPath(TypeOfImage type, int id) {
  const char* kind = type == TypeOfImage::Full ? "full" : type == TypeOfImage::Empty ? "empty" : "";
  return CreationPath(kind, id).value_or("");
}

// Both listeners check that this is still the newest manager, so one that has been replaced
// neither resizes areas nor closes the popup on behalf of the current menu.
void GameManager::Awake() {
  instance = this;
  AdManager::bannerRoomChanged.Add([this] { if (instance.get() == this) ResizeAreas(); }, this);
  RewardAdButton::coinsRewarded.Add([this] {
    if (instance.get() == this && NotEnoughCoinsPopup) NotEnoughCoinsPopup->SetActive(false);
  }, this);
}

void GameManager::Start() {
  // InitialImage depends on the catalog: ApplyUnlocks dereferences it without a check.
  if (!ImageManager::instance) {
    engine::SceneManager::LoadScene(0);
    return;
  }
  InitialImage();
  if (SetDisablePanel::instance && SetDisablePanel::instance->typeOfImage != TypeOfImage::Default) {
    // Has to be set before the call, which takes the list to fill and show from this field.
    typeOfImage = SetDisablePanel::instance->typeOfImage;
    Return_From_Coloring();
  }
  for (const auto& toggle : {SoundButton, ParentsSoundButton})
    if (SoundManager::instance && toggle) SoundManager::instance->Setup(*toggle);
  // The switch shows the reverse of the setting: a stored 1, also the default, leaves it off, and
  // a stored 0 turns it on. It is set without notice, so that showing the state does not count as
  // a change.
  if (ActivityTipsButton)
    ActivityTipsButton->SetIsOnWithoutNotify(engine::Settings::GetInt(SettingsKeys::ActivityTips, 1) == 0);
  // The curtain opens only now, with a reopened list already in place, so that the main page is
  // not seen first.
  if (SetDisablePanel::instance) SetDisablePanel::instance->FadeIN();
  if (AdManager::instance) AdManager::instance->RequestAll();
  ResizeAreas();
  StartRoutine(AnnounceReady());
}

// One line when the child can first use the menu; start-up measurements read it.
engine::Routine GameManager::AnnounceReady() {
  co_await engine::Until{[] { return !SetDisablePanel::instance || !SetDisablePanel::instance->isBlocking(); }};
  engine::Log::Info("Home menu ready");
}

// A window that changes size (desktop, or a phone turned) gets its safe areas fitted again.
void GameManager::Update() {
  if (engine::Screen::size() == screenSeen_) return;
  screenSeen_ = engine::Screen::size();
  ResizeAreas();
}

namespace {

// Clears the shipped locks of the catalog entry `id` of a list, if there is one.
template <class Entry>
void ClearLocks(std::vector<Entry>& list, int id) {
  // An id outside the list is skipped, for example 40 in a list of 40 entries, whose ids run from
  // 0 to 39.
  if (id < 0 || id >= static_cast<int>(list.size())) return;
  list[static_cast<size_t>(id)].LockedAds = false;
  list[static_cast<size_t>(id)].LockedCoin = false;
}

// Default matches none of the three lists and changes nothing.
void ClearLocks(ImageManager& catalog, TypeOfImage list, int id) {
  if (list == TypeOfImage::Full) ClearLocks(catalog.coloringImage, id);
  if (list == TypeOfImage::Empty) ClearLocks(catalog.emptyImage, id);
  if (list == TypeOfImage::Glow) ClearLocks(catalog.glowImages, id);
}

// Reads a stored unlocked list (only when its key exists) and clears those catalog locks.
void ApplyUnlocks(const char* key, std::vector<int>& ids, TypeOfImage list) {
  if (!engine::Settings::HasKey(key)) return;
  ids = StoredIdList::Read(key);
  for (int id : ids) ClearLocks(*ImageManager::instance, list, id);
}

}  // namespace

// Has to run before a list is filled, because BuildEntries copies the lock flags into the entries.
// It also loads the id vectors that RecordUnlock extends and writes back whole; without it, the
// first new unlock would replace the stored ones.
void GameManager::InitialImage() {
  ApplyUnlocks(SettingsKeys::LockedImage, LockedImageId, TypeOfImage::Full);
  ApplyUnlocks(SettingsKeys::GlowLockedImage, GlowLockedImageId, TypeOfImage::Glow);
  ApplyUnlocks(SettingsKeys::EmptyLockedImage, EmptyLockedImageId, TypeOfImage::Empty);
}

engine::ui::ScrollRect* GameManager::ListOf(TypeOfImage type) const {
  switch (type) {
    case TypeOfImage::Full: return ScrollRectImage.get();
    case TypeOfImage::Empty: return EmptyScrollRectImage.get();
    case TypeOfImage::Glow: return GlowScroll.get();
    default: return nullptr;
  }
}

void GameManager::LoadImage(TypeOfImage type) {
  engine::ui::ScrollRect* list = ListOf(type);
  // Children under the content mean that the list has been built already, so opening it again
  // keeps its entries.
  if (!list || !list->content || list->content->gameObject()->childCount() > 0 || !ImageManager::instance) return;
  BuildEntries(type);
}

// The object's name serves as a key: MarkPictureCameBackFrom finds an entry by "Image " and its
// id. The result is null when no object was made or the template has no SetImage, and callers then
// skip that id.
SetImage* GameManager::MakeEntry(const engine::Prefab& entryTemplate, engine::ui::ScrollRect* list, int id) {
  engine::Object* object = engine::Object::Instantiate(entryTemplate, list->content->gameObject());
  if (!object) return nullptr;
  object->name = "Image " + std::to_string(id);
  return object->GetComponent<SetImage>();
}

// Ids are positions in the catalog, so reordering the catalog would attach stored unlocks and
// saved paintings to other pictures. The list, its content and the catalog are used unchecked
// here; LoadImage has tested them.
void GameManager::BuildEntries(TypeOfImage type) {
  auto& catalog = *ImageManager::instance;
  engine::ui::ScrollRect* list = ListOf(type);
  if (type == TypeOfImage::Glow) {
    for (size_t i = 0; i < catalog.glowImages.size(); ++i) {
      const auto& glow = catalog.glowImages[i];
      SetImage* entry = MakeEntry(GlowImageTemplate, list, static_cast<int>(i));
      if (!entry) continue;
      entry->LoadImage(glow.GlowImage.thumbnail(), false, glow.LockedAds, glow.LockedCoin, "", true);
      entry->ID = static_cast<int>(i);
    }
    return;
  }
  const auto& pictures = type == TypeOfImage::Full ? catalog.coloringImage : catalog.emptyImage;
  const engine::Prefab& entryTemplate = type == TypeOfImage::Full ? ImageTemplate : EmptyImageTemplate;
  for (size_t i = 0; i < pictures.size(); ++i) {
    const int id = static_cast<int>(i);
    SetImage* entry = MakeEntry(entryTemplate, list, id);
    if (!entry) continue;
    entry->ID = id;
    entry->path = SavedPaintingPath(type, id);
    if (!pictures[i].Ads) entry->picture = pictures[i].OriginImage;
    // A saved painting takes the place of the catalog picture. The entry is only queued here and
    // gets its picture from LoadSavedImage, which falls back to the catalog picture if the file
    // cannot be read.
    if (engine::Files::Exists(entry->path)) {
      savedImages.push_back(entry);
      continue;
    }
    ShowCatalogPicture(*entry, type);
    if (pictures[i].Ads) PromotionSlideshow::AddTo(*entry);
  }
  StartRoutine(LoadSavedImage(type));
}

// Each list's own routine fills the entries of that list.
engine::Routine GameManager::LoadSavedImage(TypeOfImage type) {
  // Uses an index, not an iterator: opening another list while this routine waits can add to
  // savedImages and move its storage.
  for (size_t i = 0; i < savedImages.size(); ++i) {
    SetImage* entry = savedImages[i].get();
    engine::ui::ScrollRect* list = ListOf(type);
    // The queue is shared between lists, so entries under another list's content are left to that
    // list's own routine.
    if (!entry || !list || entry->gameObject()->parent() != list->content->gameObject()) continue;
    if (entry->Loaded) {
      engine::Log::Debug(entry->path + " Loaded ");
      continue;
    }
    auto request = engine::TextureRequest::Get("file://" + entry->path);
    co_await request;
    // The entry may have been destroyed during the wait, so the pointer from before it must not be
    // used again; the Ref is asked anew.
    entry = savedImages[i].get();
    if (!entry) continue;
    if (!request->succeeded() || !request->texture()) {
      SetAsideUnreadableCreation(entry->path, request->error());
      ShowCatalogPicture(*entry, type);
      continue;
    }
    // The entry gets a reduced copy, so that the list does not hold the paintings at full size.
    // The false values show it without a promotion mark or locks, whatever the catalog says about
    // the picture.
    auto thumbnail = std::make_shared<engine::Texture>(MakeThumbnail(request->texture()->image(), 512));
    entry->LoadImage(thumbnail, false, false, false, "", false);
  }
}

// Every type but Empty reads the coloring pictures, so a glow entry must not be passed in: its id
// counts in a different list.
void GameManager::ShowCatalogPicture(SetImage& entry, TypeOfImage type) {
  if (!ImageManager::instance) return;
  const auto& catalog = *ImageManager::instance;
  const auto& pictures = type == TypeOfImage::Empty ? catalog.emptyImage : catalog.coloringImage;
  if (entry.ID < 0 || entry.ID >= static_cast<int>(pictures.size())) return;
  const auto& picture = pictures[static_cast<size_t>(entry.ID)];
  entry.LoadImage(picture.OriginImage.thumbnail(), picture.Ads, picture.LockedAds, picture.LockedCoin, picture.URL, false);
}

void GameManager::Open(const Activity& activity) {
  if (activity.scene)
    LeaveFor(activity.scene, activity.interstitial);
  else
    OpenList(activity.list);
}

// The type is kept twice: in this object for the slide and for Play, and on the curtain panel for
// the Start of the next home scene. The entries are built before the slide begins, so that they
// exist when ShowList uncovers them.
void GameManager::OpenList(TypeOfImage type) {
  Click();
  BlockInput(true);
  typeOfImage = type;
  if (SetDisablePanel::instance) SetDisablePanel::instance->typeOfImage = type;
  LoadImage(type);
  StartRoutine(Go_To_ListOfImage());
}

// The targets follow from each piece's width: a logo 500 wide ends at x -600, a button 150 wide at
// -150. The tweens are not returned, so a caller that has to wait needs another one of equal
// length.
void GameManager::MoveSideButtonsOut(float seconds) {
  RectTransform* logo = Logo.get();
  SlideX(logo, -100 - WidthOf(logo), seconds, engine::Ease::InBack);
  SlideX(RectOf(RateUsButton.get()), -WidthOf(RectOf(RateUsButton.get())), seconds, engine::Ease::InBack);
  SlideX(RectOf(SettingsButton.get()), -WidthOf(RectOf(SettingsButton.get())), seconds, engine::Ease::InBack);
}

// The mode buttons shrink first, then the side pieces leave together. At 0.3 seconds for each
// step, the list appears after about 0.6 seconds, and only then is input released.
engine::Routine GameManager::Go_To_ListOfImage() {
  BlockInput(true);
  if (ModeGameParent) {
    auto shrink = engine::Tweens::Scale(ModeGameParent.get(), 0.f, SlideSeconds);
    shrink->SetEase(engine::Ease::InBack);
    co_await shrink;
  }
  MoveSideButtonsOut(SlideSeconds);
  // This slide lasts as long as the three started just before it, so waiting for it covers them
  // too.
  if (auto moreGames = SlideX(RectOf(MoreGameButton.get()), kMoreGameOutX, SlideSeconds, engine::Ease::InBack))
    co_await moreGames;
  ShowList(typeOfImage);
  BlockInput(false);
}

// Reaches the same end state as Go_To_ListOfImage, but with no tween and no wait, so the list is
// complete when this returns and Start can open the curtain on it.
void GameManager::Return_From_Coloring() {
  BlockInput(true);
  LoadImage(typeOfImage);
  if (ModeGameParent) ModeGameParent->localScale = {0, 0, 0};
  MoveSideButtonsOut(0);
  SlideX(RectOf(MoreGameButton.get()), kMoreGameOutX, 0, engine::Ease::Linear);
  ShowList(typeOfImage);
  MarkPictureCameBackFrom();
  BlockInput(false);
}

// The entry of the picture the child was painting gets its frame, in view: the child sees
// the painting there at once, however far down the list it is.
void GameManager::MarkPictureCameBackFrom() {
  engine::ui::ScrollRect* list = ListOf(typeOfImage);
  // Without a panel the id is -1, which matches no entry name, so nothing is marked.
  const int id = SetDisablePanel::instance ? SetDisablePanel::instance->SelectedImageID : -1;
  engine::Object* entry = list && list->content ? list->content->gameObject()->Find("Image " + std::to_string(id)) : nullptr;
  if (!entry) return;
  if (auto* selection = entry->GetComponent<ButtonSelctHandler>()) selection->OnSelect(id, static_cast<int>(typeOfImage));
  // Centred, so that the banner over the foot of the list never hides it.
  auto* rect = entry->GetComponent<engine::ui::RectTransform>();
  if (!rect || !list->viewport) return;
  // The space above a centred entry: a viewport 1700 high and an entry 480 high give 610. An entry
  // taller than the viewport gives 0 instead of a negative margin.
  const float room = std::max(0.f, (list->viewport->rect().height - rect->rect().height) / 2);
  list->content->SetAnchoredPosition(list->PositionShowing(*rect, room));
}

void GameManager::ShowList(TypeOfImage type) {
  for (TypeOfImage t : {TypeOfImage::Full, TypeOfImage::Empty, TypeOfImage::Glow})
    if (auto* list = ListOf(t)) SetVisible(list->gameObject(), t == type);
  SetVisible(HomePage.get(), false);
}

void GameManager::BackToMain() {
  Click();
  // Reset while the mode buttons are still shrunk away, before SlideBack scales them up again.
  if (ModeGameParent)
    for (auto* animation : ModeGameParent->GetComponentsInChildren<CustomAnimation>(true)) animation->ReseteAnimation();
  if (AdManager* ads = AdManager::instance.get()) {
    ads->LoadBanner();
    ads->ShowBanner();
  }
  BlockInput(true);
  SetVisible(HomePage.get(), true);
  for (TypeOfImage t : {TypeOfImage::Full, TypeOfImage::Empty, TypeOfImage::Glow})
    if (auto* list = ListOf(t)) SetVisible(list->gameObject(), false);
  StartRoutine(SlideBack());
}

engine::Routine GameManager::SlideBack() {
  std::vector<engine::TweenHandle> moves = {
      SlideX(Logo.get(), kLogoHomeX, SlideSeconds, engine::Ease::OutBack),
      SlideX(RectOf(RateUsButton.get()), kRateHomeX, SlideSeconds, engine::Ease::OutBack),
      SlideX(RectOf(MoreGameButton.get()), kMoreGameHomeX, SlideSeconds, engine::Ease::OutBack),
      SlideX(RectOf(SettingsButton.get()), kSettingsHomeX, SlideSeconds, engine::Ease::OutBack),
  };
  if (ModeGameParent) {
    moves.push_back(engine::Tweens::Scale(ModeGameParent.get(), 1.f, SlideSeconds));
    moves.back()->SetEase(engine::Ease::OutBack);
  }
  // The tweens all run already and are equally long, so awaiting them one after another takes 0.3
  // seconds in total. A null handle stands for a missing piece.
  for (auto& move : moves)
    if (move) co_await move;
  BlockInput(false);
}

// Climbs two levels from the thumbnail, "image" to "playButton" to the entry's root, as BuildEntry
// nests them. Another level in that layout would make this miss the SetImage.
SetImage* GameManager::SelectedEntry() const {
  engine::Object* thumb = SelectedImage ? SelectedImage->gameObject() : nullptr;
  engine::Object* entry = thumb && thumb->parent() ? thumb->parent()->parent() : nullptr;
  return entry ? entry->GetComponent<SetImage>() : nullptr;
}

// Puts the selected picture's texture on the curtain panel, then fades out into the scene for its
// type. If the catalog has no picture for the id, the panel gets null and the scene is loaded all
// the same.
void GameManager::Play(bool showAds) {
  BlockInput(true);
  if (AdManager::instance && showAds) AdManager::instance->ShowInterstitial();
  Click();
  auto* panel = SetDisablePanel::instance.get();
  auto* catalog = ImageManager::instance.get();
  if (!panel || !catalog) return;
  const char* scene = typeOfImage == TypeOfImage::Glow ? "Glow" : "Coloring";
  if (typeOfImage == TypeOfImage::Glow) {
    const auto* glow = catalog->GlowImage(SelectedImageID);
    panel->SelectedImage = glow ? glow->GlowImage.texture() : nullptr;
  } else {
    const auto* picture =
        typeOfImage == TypeOfImage::Full ? catalog->FullImage(SelectedImageID) : catalog->EmptyImage(SelectedImageID);
    panel->SelectedImage = picture ? picture->OriginImage.texture() : nullptr;
  }
  if (SetImage* entry = SelectedEntry()) engine::Tweens::ShakeScale(entry->gameObject(), 0.3f, 0.6f, 10, 90, true);
  panel->FadeOut([scene] { engine::SceneManager::LoadScene(scene); });
}


void GameManager::LeaveFor(const std::string& scene, bool showAds) {
  Click();
  if (AdManager::instance && showAds) AdManager::instance->ShowInterstitial();
  if (!SetDisablePanel::instance) return;
  // Back to Default, so that the home menu shows its main page at its next start instead of
  // reopening the last list.
  SetDisablePanel::instance->typeOfImage = TypeOfImage::Default;
  BlockInput(true);
  // The name is captured by copy, because the caller's string may be gone by the time the scene is
  // loaded.
  SetDisablePanel::instance->FadeOut([scene] { engine::SceneManager::LoadScene(scene); });
}

void GameManager::ShowWatchAd(bool State, std::function<void()> rewardAction) {
  Click();
  if (!State) return;
  if (SetImage* entry = SelectedEntry()) {
    engine::Object* object = entry->gameObject();
    engine::Tweens::ShakeScale(object, 0.3f, 0.4f, 10, 90, true)->OnComplete([object] {
      object->localScale = engine::Vec3::one();
    });
  }
  // Without a reward or an ad manager the press ends here. Otherwise the reward has to be stored
  // before WatchAd starts the advert.
  if (!rewardAction || !AdManager::instance) return;
  AdManager::instance->RewardAction = std::move(rewardAction);
  AdManager::instance->WatchAd();
}

void GameManager::UnlockImage() {
  // Every type but Empty is recorded as Full, so glow entries have to go through UnlockGlowImage.
  if (typeOfImage == TypeOfImage::Empty)
    RecordUnlock(EmptyLockedImageId, SettingsKeys::EmptyLockedImage, TypeOfImage::Empty);
  else
    RecordUnlock(LockedImageId, SettingsKeys::LockedImage, TypeOfImage::Full);
}

void GameManager::UnlockGlowImage() { RecordUnlock(GlowLockedImageId, SettingsKeys::GlowLockedImage, TypeOfImage::Glow); }

// Keeps four places in step: the id list in memory, the catalog for entries built later, the entry
// on screen, and the stored list for the next start.
void GameManager::RecordUnlock(std::vector<int>& ids, const char* key, TypeOfImage list) {
  ids.push_back(SelectedImageID);
  if (ImageManager::instance) ClearLocks(*ImageManager::instance, list, SelectedImageID);
  if (SetImage* entry = SelectedEntry()) entry->Unlock();
  StoredIdList::Write(key, ids);
}

void GameManager::ResizeAreas() {
  const float bannerHeight = SettingsKeys::ReadStored(SettingsKeys::BannerHeight, SettingsKeys::BannerHeightLimits);
  const engine::Vec2Int screen = engine::Screen::size();
  const float canvasHeight = canvas ? canvas->rect().height : 0;
  // A screen or canvas without a size would lead to a division by zero below, so the areas keep
  // their layout until a later call.
  if (screen.x <= 0 || screen.y <= 0 || canvasHeight <= 0) return;
  // Screen pixels per canvas unit: a screen 2400 pixels high on a canvas 1200 high gives 2, so a
  // banner of 150 pixels raises the lower edge of the areas by 75 units.
  const float ratio = static_cast<float>(screen.y) / canvasHeight;
  const engine::Rect safe = engine::Screen::safeArea();
  const engine::Vec2 size{static_cast<float>(screen.x), static_cast<float>(screen.y)};
  for (auto& area : SafeAreas) {
    if (!area) continue;
    // Anchors are fractions of the screen: a safe area that starts at y 100 of 2000 gives 0.05.
    // The banner's offset is added to that, and the left offset is kept.
    area->SetAnchors({safe.x / size.x, safe.y / size.y}, {safe.xMax() / size.x, safe.yMax() / size.y});
    area->SetOffsetMin({area->offsetMin().x, bannerHeight / ratio});
  }
}

void GameManager::_PrivacyPolicy() {
  Click();
  if (!UrlPrivacyPolicy.empty()) GrownUpGate::OpenLink(UrlPrivacyPolicy);
}

void GameManager::RateUS() {
  Click();
  GrownUpGate::OpenLink("market://details?id=" + AppIdentity::identifier());
}

void GameManager::ShowRateUsPanel(bool State) { ShowPanel(RateUsPanel.get(), State); }
void GameManager::ShowOption(bool State) {
  ShowSoundState();
  ShowPanel(OptionsPanel.get(), State);
}

void GameManager::ShowParentsCorner() {
  Click();
  // The answer may come after this menu has gone, so the callback holds a Ref and tests it instead
  // of using `this`.
  engine::Ref<GameManager> self(this);
  GrownUpGate::Ask([self] {
    if (!self) return;
    // Uses SetVisible rather than ShowPanel, which would play the click a second time.
    SetVisible(self->OptionsPanel.get(), false);
    self->ShowSoundState();
    SetVisible(self->ParentsPanel.get(), true);
  });
}

void GameManager::ShowParents(bool State) { ShowPanel(ParentsPanel.get(), State); }
void GameManager::ShowLanguages(bool State) { ShowPanel(LanguagePanel.get(), State); }

void GameManager::ChooseLanguage(const std::string& code) {
  if (code == Language::Current()) {
    // ShowLanguages plays the click on this path and LeaveFor on the other, so each choice clicks
    // once.
    ShowLanguages(false);
    return;
  }
  Language::Choose(code);
  engine::Settings::Save();
  // Texts are translated while the scene is built, as in HomeSceneBuilder::List, so the scene is
  // loaded anew to show them in the new language.
  LeaveFor("New", false);
}

// Either sound switch may have changed the stored choice: both show it.
void GameManager::ShowSoundState() {
  if (!SoundManager::instance) return;
  for (const auto& toggle : {SoundButton, ParentsSoundButton})
    if (toggle) toggle->SetIsOnWithoutNotify(SoundManager::instance->EffectMuet);
}

// Here `on` means that tips are wanted, the reverse of what ActivityTipsButton shows.
void GameManager::SetActivityTips(bool on) {
  Click();
  engine::Settings::SetInt(SettingsKeys::ActivityTips, on ? 1 : 0);
  engine::Settings::Save();
}

void GameManager::OpenGalleryFolder() {
  Click();
  const std::string folder = DesktopMediaGallery::PicturesFolder() + "/" + ShareManager::Album;
  std::error_code ec;
  // With an error code the call does not throw, and a failure does not stop the launch from being
  // tried.
  std::filesystem::create_directories(folder, ec);
  if (ProgramLauncher::Launch({"xdg-open", folder})) {
    engine::Log::Info("Showed the pictures folder: " + folder);
    return;
  }
  engine::Log::Warn("No handler for showing the pictures folder (xdg-open)");
  Toast::Show(_("Sorry, no program here can show the pictures folder."), Toast::LongSeconds);
}

// Already past the gate: the corner opens its page at once.
void GameManager::OpenPrivacyPage() {
  Click();
  if (!UrlPrivacyPolicy.empty()) GrownUpGate::OpenPassed(UrlPrivacyPolicy);
}
void GameManager::ShowMoreGame(bool State) { ShowPanel(MoreGamePanel.get(), State); }
void GameManager::ShowNotEnoughCoins() { ShowPanel(NotEnoughCoinsPopup.get(), true); }

// The click comes first, as for every button; the panel's card pops in by itself.
void GameManager::ShowPanel(engine::Object* panel, bool State) {
  Click();
  if (panel) panel->SetActive(State);
}

void GameManager::HideObject(engine::Object* target) { SetVisible(target, false); }

bool GameManager::CloseTopPanel() {
  auto open = [](const engine::Ref<engine::Object>& panel) { return panel && panel->activeSelf(); };
  // The method for this popup can only open it, so the click and the hiding are done separately
  // here.
  if (open(NotEnoughCoinsPopup)) {
    Make_Effect();
    HideObject(NotEnoughCoinsPopup.get());
    return true;
  }
  // The order decides which panel closes when several are open, and each call closes just one.
  // Going through the show methods keeps their side effects: the click, and for the options the
  // refreshed sound switches.
  const std::pair<const engine::Ref<engine::Object>*, void (GameManager::*)(bool)> panels[] = {
      {&MoreGamePanel, &GameManager::ShowMoreGame},
      {&LanguagePanel, &GameManager::ShowLanguages},
      {&ParentsPanel, &GameManager::ShowParents},
      {&OptionsPanel, &GameManager::ShowOption},
      {&RateUsPanel, &GameManager::ShowRateUsPanel}};
  for (auto [panel, show] : panels)
    if (open(*panel)) {
      (this->*show)(false);
      return true;
    }
  // An inactive home page means that a picture list is showing.
  if (HomePage && !HomePage->activeSelf()) {
    BackToMain();
    return true;
  }
  return false;
}
void GameManager::OpenURL(const std::string& link) { GrownUpGate::OpenLink(link); }

void GameManager::SetEffectState(bool State) {
  if (SoundManager::instance) SoundManager::instance->SetEffectState(State);
}

void GameManager::Make_Effect() { Click(); }

void GameManager::Click() {
  SoundManager::Play(SoundManager::Sound::Click);
}

// A plain switch without a count: OpenList and Go_To_ListOfImage both block, and a single false
// releases input again. A routine that blocks therefore has to unblock at its end.
void GameManager::BlockInput(bool State) {
  if (SetDisablePanel::instance) SetDisablePanel::instance->blocksRaycasts(State);
}

}  // namespace Plumwick
