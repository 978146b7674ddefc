#pragma once
// The home menu (scene "New"): the main page with the activity and side buttons, and the
// three picture lists (full, empty, glow) built from the catalog out of SetImage entries.
//
// Start, in this order: (1) no catalog -> load scene 0 (the splash) and stop; (2)
// InitialImage; (3) a handover list type other than Default reopens that list at once
// (Return_From_Coloring); (4) the sound toggle is set up; (5) the curtain opens; (6) the ad
// manager, if any, makes its first requests (once per run); (7) ResizeAreas.
//
// A list's entries are built the first time it is opened in this scene and kept while the
// scene lives. Unlocks are stored per list: "LockedImage" (full), "EmptyLockedImage" (empty)
// and "GlowLockedImage" (glow). Every transition blocks input with the curtain from its first step to its end.
// The newest GameManager becomes `instance` when it wakes; it ends with its scene.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/TypeOfImage.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Object;
class Texture;
namespace ui {
class Button;
class RawImage;
class RectTransform;
class ScrollRect;
class Toggle;
}  // namespace ui
}  // namespace engine

namespace Plumwick {

class SetImage;
struct Activity;

class GameManager : public engine::Component {
 public:
  using TypeOfImage = Plumwick::TypeOfImage;
  static constexpr float SlideSeconds = 0.3f;

  static inline engine::Ref<GameManager> instance;

  engine::Ref<engine::ui::RawImage> SelectedImage;
  int SelectedImageID = 0;
  engine::Prefab ImageTemplate, EmptyImageTemplate, GlowImageTemplate;
  engine::Ref<engine::ui::Button> MoreGameButton, SettingsButton, RateUsButton;
  engine::Ref<engine::ui::RectTransform> Logo;
  engine::Ref<engine::ui::Toggle> SoundButton;
  engine::Ref<engine::Object> RateUsPanel, OptionsPanel, MoreGamePanel;
  // The parents' corner, behind the grown-up gate: the same sound switch, "Activity tips",
  // the pictures folder and the privacy page.
  engine::Ref<engine::Object> ParentsPanel;
  engine::Ref<engine::ui::Toggle> ParentsSoundButton, ActivityTipsButton;  // on: muted, no tips
  // Every language, each named in itself; the button of the one in use is lit.
  engine::Ref<engine::Object> LanguagePanel;
  engine::Ref<engine::Object> ModeGameParent;
  engine::Ref<engine::ui::ScrollRect> ScrollRectImage, EmptyScrollRectImage, GlowScroll;
  engine::Ref<engine::Object> NotEnoughCoinsPopup;
  std::string UrlPrivacyPolicy;
  std::vector<int> LockedImageId;
  std::vector<int> GlowLockedImageId;
  std::vector<int> EmptyLockedImageId;  // unlocked empty pictures ("EmptyLockedImage")
  std::vector<engine::Ref<SetImage>> savedImages;
  TypeOfImage typeOfImage = TypeOfImage::Default;
  engine::Ref<engine::Object> HomePage;
  std::vector<engine::Ref<engine::ui::RectTransform>> SafeAreas;
  engine::Ref<engine::ui::RectTransform> canvas;

  // The saved painting of a full or empty picture (Default and Glow have none).
  static std::string SavedPaintingPath(TypeOfImage type, int id);

  void InitialImage();
  void LoadImage(TypeOfImage type);
  // An activity's home button: its picture list opens, or the menu leaves for its scene.
  void Open(const Activity& activity);
  void Return_From_Coloring();
  void BackToMain();
  void Play(bool showAds);
  // An advert-locked entry: shake it and run the rewarded flow with rewardAction as reward.
  void ShowWatchAd(bool State, std::function<void()> rewardAction);
  // Full and empty entries: the list the selection came from (typeOfImage) records it.
  void UnlockImage();
  void UnlockGlowImage();
  void ResizeAreas();
  void _PrivacyPolicy();
  void RateUS();
  void ShowRateUsPanel(bool State);
  void ShowOption(bool State);
  void ShowMoreGame(bool State);
  // The parents' corner opens once a grown-up has passed the gate.
  void ShowParentsCorner();
  void ShowParents(bool State);
  void ShowLanguages(bool State);
  // Shows every text in `code` from now on, kept for the next start, and the home menu again
  // in it.
  void ChooseLanguage(const std::string& code);
  // Stored for the next start: off, that start makes no ad objects at all.
  void SetActivityTips(bool on);
  // The album of saved pictures, in the desktop's file manager.
  void OpenGalleryFolder();
  void OpenPrivacyPage();
  void ShowNotEnoughCoins();
  void ShowSoundState();
  void HideObject(engine::Object* target);
  // One step back (Escape): the popup or panel on top closes, else an open list goes back to
  // the main page. False on the bare main page, where there is nothing to go back from.
  bool CloseTopPanel();
  void OpenURL(const std::string& link);
  void SetEffectState(bool State);
  void Make_Effect();

  // The scroll view of a list type (null for Default).
  engine::ui::ScrollRect* ListOf(TypeOfImage type) const;
  // The entry that holds SelectedImage (its grandparent), or null.
  SetImage* SelectedEntry() const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void OpenList(TypeOfImage type);
  void RecordUnlock(std::vector<int>& ids, const char* key, TypeOfImage list);
  void BuildEntries(TypeOfImage type);
  SetImage* MakeEntry(const engine::Prefab& entryTemplate, engine::ui::ScrollRect* list, int id);
  engine::Routine LoadSavedImage(TypeOfImage type);
  // The catalog picture of a full or empty entry, with its locks.
  static void ShowCatalogPicture(SetImage& entry, TypeOfImage type);
  engine::Routine AnnounceReady();
  engine::Routine Go_To_ListOfImage();
  engine::Routine SlideBack();
  void MoveSideButtonsOut(float seconds);
  void ShowList(TypeOfImage type);
  void MarkPictureCameBackFrom();
  void ShowPanel(engine::Object* panel, bool State);
  void LeaveFor(const std::string& scene, bool showAds);
  void Click();
  void BlockInput(bool State);

  engine::Vec2Int screenSeen_;
};

}  // namespace Plumwick
