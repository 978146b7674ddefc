/*
 * Plays a parsed Script against a running AppHost: it feeds in input, waits, saves pictures and
 * checks what the app shows. AppHost calls BeforeFrame ahead of Engine::BeginFrame; Continue first
 * carries on the command under way, then Execute takes further commands until one yields the
 * frame. A command that spans frames keeps its state in pending_ and the fields beside it, and
 * WakeAt tells the host's idle loop how long it may sleep meanwhile. Expect and ExpectPixel
 * compare the app with the script, and the first mismatch ends the script through Fail.
 */
#include "engine/app/ScriptRunner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iostream>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/app/AppHost.h"
#include "engine/app/ObjectScreenRect.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/io/AppPaths.h"
#include "engine/io/Files.h"
#include "engine/render/Png.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Names match by exact case; an unlisted one gives Key::Other, which the key commands turn into a
// failure. "z" and "Z" are the same key, with no Shift implied.
Key KeyNamed(const std::string& name) {
  static const std::pair<const char*, Key> keys[] = {
      {"Escape", Key::Escape}, {"Return", Key::Return}, {"Enter", Key::Return}, {"Space", Key::Space},
      {"Backspace", Key::Backspace}, {"Tab", Key::Tab}, {"Left", Key::Left}, {"Right", Key::Right},
      {"Up", Key::Up}, {"Down", Key::Down}, {"z", Key::Z}, {"Z", Key::Z}, {"Plus", Key::Plus}, {"+", Key::Plus},
      {"Minus", Key::Minus}, {"-", Key::Minus}, {"Ctrl", Key::Ctrl}, {"F11", Key::F11}};
  for (auto& [n, k] : keys)
    if (name == n) return k;
  return Key::Other;
}

std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string::npos) slash = path.size();
    // Empty parts are dropped: "/Menu//play/" gives Menu and play, while "/" gives no parts, which
    // FindObject answers with null.
    if (slash > start) parts.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  return parts;
}

// First active descendant (any depth, tree order) named parts[i], continuing with the rest;
// `skip` whole matches are passed over first.
Object* MatchBelow(Object* from, const std::vector<std::string>& parts, size_t i, int& skip) {
  // A whole match that is to be passed over lowers skip and reads as no match, so the search goes
  // on. With skip 2, two matches return null and the third is returned.
  if (i == parts.size()) return skip-- > 0 ? nullptr : from;
  for (int c = 0; c < from->childCount(); ++c) {
    Object* child = from->GetChild(c);
    if (child->IsDestroyed() || !child->activeInHierarchy()) continue;
    if (child->name == parts[i])
      if (Object* hit = MatchBelow(child, parts, i + 1, skip)) return hit;
    // The same part is also sought deeper down, so a path may leave out levels: "Menu/play" finds
    // Menu/Panel/play.
    if (Object* hit = MatchBelow(child, parts, i, skip)) return hit;
  }
  return nullptr;
}

// "path[N]" asks for the N-th match (1-based) and returns how many to pass over; a path
// that does not end in a whole number in brackets is a plain name.
int MatchIndex(std::string& path) {
  const size_t open = path.rfind('[');
  if (open == std::string::npos || path.back() != ']') return 0;
  int n = 0;
  const char* end = path.data() + path.size() - 1;
  // The number must fill the brackets exactly. "Image[3]" becomes "Image" and returns 2, while
  // "Image[3a]" and "Image[]" stay plain names.
  auto [stop, error] = std::from_chars(path.data() + open + 1, end, n);
  if (error != std::errc{} || stop != end) return 0;
  path.erase(open);
  return std::max(0, n - 1);
}

}  // namespace

ScriptRunner::ScriptRunner(AppHost& host, Script script) : host_(host), script_(std::move(script)) {
  // The sink holds this, so the destructor has to remove it. Lines are gathered from here on,
  // whichever command is running.
  logSink_ = Log::AddSink([this](LogLevel, std::string_view line) { logLines_.emplace_back(line); });
}

ScriptRunner::~ScriptRunner() { Log::RemoveSink(logSink_); }

Object* ScriptRunner::FindObject(const std::string& path) {
  std::string named = path;
  int skip = MatchIndex(named);
  auto parts = SplitPath(named);
  if (parts.empty()) return nullptr;
  Object* found = nullptr;
  // The one skip count is shared by every starting object, so [N] counts through the whole scene,
  // not afresh under each object named parts[0]. The visit does not stop at a hit; the test of
  // found keeps the first.
  Engine::Current().ForEachObject([&](Object* o) {
    if (found || o->name != parts[0] || !o->activeInHierarchy()) return;
    found = MatchBelow(o, parts, 1, skip);
  });
  return found;
}

// Flips y from the script's top-left origin to the engine's bottom-left one: on a screen 960 high,
// 100 becomes 860.
Vec2 ScriptRunner::ToEngine(Vec2 p) const {
  return {p.x, static_cast<float>(host_.screenSize().y) - p.y};
}

// Minus infinity is always due, so AppHost::Idle returns without sleeping and a frame runs. Plus
// infinity leaves the length of the sleep to the host's other limits.
double ScriptRunner::WakeAt() const {
  if (finished_) return -std::numeric_limits<double>::infinity();
  switch (pending_) {
    case Pending::Wait: return until_;
    case Pending::None: return std::numeric_limits<double>::infinity();
    default: return -std::numeric_limits<double>::infinity();  // goes on in the next frame
  }
}

void ScriptRunner::BeforeFrame() {
  if (finished_) return;
  if (pending_ != Pending::None && Continue() == Step::Yield) return;
  while (next_ < script_.commands().size()) {
    // next_ moves on before the command runs, so one that yields is not started again; whatever
    // remains of it is in pending_.
    const ScriptCommand& c = script_.commands()[next_++];
    if (Execute(c) == Step::Yield || finished_) return;
  }
  // Reached only once the last command has nothing pending, so a closing "tap" still gets its
  // release.
  finished_ = true;
}

ScriptRunner::Step ScriptRunner::Continue() {
  InputState& in = host_.input();
  switch (pending_) {
    case Pending::Release:
      // Runs a frame after the press, so the app sees button down and button up in separate
      // frames. The Frames state that follows holds back the next command until the frame count
      // has moved on.
      in.MouseButton(0, false, Input::mousePosition());
      pending_ = Pending::Frames;
      framesUntil_ = Time::frameCount + 1;
      return Step::Yield;
    case Pending::KeyUp:
      in.KeyEvent(static_cast<Key>(pendingKey_), false);
      // Control goes up after the key, the reverse of the order in Execute, so it is held for the
      // whole key press.
      if (pendingModifier_) in.KeyEvent(Key::Ctrl, false);
      pending_ = Pending::Frames;
      framesUntil_ = Time::frameCount + 1;
      return Step::Yield;
    case Pending::Frames:
      if (Time::frameCount < framesUntil_) {
        host_.engine().RequestFrames(0);
        return Step::Yield;
      }
      break;
    case Pending::Wait:
      // The margin absorbs rounding in the clock: 4.9999995 already counts as 5, which spares a
      // wait one extra step.
      if (host_.Now() + 1e-6 < until_) return Step::Yield;
      break;
    case Pending::Drag: {
      // Progress follows the clock, not the number of frames: 0.2 s into a drag of 0.5 s, t is
      // 0.4. A duration of zero counts as done, which also avoids the division.
      double t = dragSeconds_ <= 0 ? 1 : (Time::unscaledTime - dragStart_) / dragSeconds_;
      if (t < 1) {
        in.MouseMove(Vec2::Lerp(dragFrom_, dragTo_, static_cast<float>(t)));
        return Step::Yield;
      }
      // The pointer lands exactly on the end point and the app gets a frame with it there before
      // the button is released.
      in.MouseMove(dragTo_);
      pending_ = Pending::Release;
      return Step::Yield;
    }
    case Pending::None: break;
  }
  pending_ = Pending::None;
  return Step::Next;
}

ScriptRunner::Step ScriptRunner::Fail(const ScriptCommand& c, const std::string& what) {
  std::cerr << "script:" << c.line << ": " << what << std::endl;
  exitStatus_ = 1;
  finished_ = true;
  return Step::Yield;
}

// Fractions run from the top-left corner and may pass the edges: in a rectangle at x 100, 200
// wide, fx 0.25 gives 150 and fx 1.5 gives 400. On false, out is untouched.
bool ScriptRunner::ObjectPoint(const ScriptCommand& c, float fx, float fy, Vec2& out) {
  Object* o = FindObject(c.Text(0));
  std::optional<Rect> rect = o ? ObjectScreenRect(*o, host_.screenSize()) : std::nullopt;
  if (!rect) return false;
  out = {rect->x + rect->width * fx, rect->y + rect->height * fy};  // window pixels, top-left
  return true;
}

ScriptRunner::Step ScriptRunner::Execute(const ScriptCommand& c) {
  InputState& in = host_.input();
  const std::string& v = c.verb;
  auto tapAt = [&](Vec2 windowPoint) {
    in.MouseMove(ToEngine(windowPoint));
    in.MouseButton(0, true, ToEngine(windowPoint));
    pending_ = Pending::Release;
    return Step::Yield;
  };
  auto dragBetween = [&](Vec2 from, Vec2 to, float seconds) {
    dragFrom_ = ToEngine(from);
    dragTo_ = ToEngine(to);
    dragStart_ = Time::unscaledTime;
    dragSeconds_ = seconds;
    in.MouseMove(dragFrom_);
    in.MouseButton(0, true, dragFrom_);
    pending_ = Pending::Drag;
    return Step::Yield;
  };
  // Continue is asked at once, so "wait 0" and "frames 0" let the next command run in the same
  // frame.
  if (v == "wait") { until_ = host_.Now() + c.Number(0); pending_ = Pending::Wait; return Continue(); }
  if (v == "frames") {
    framesUntil_ = Time::frameCount + static_cast<long>(c.Number(0));
    pending_ = Pending::Frames;
    return Continue();
  }
  if (v == "tap") return tapAt({c.Number(0), c.Number(1)});
  // Nothing is left pending, so the button stays down over the following commands until a
  // "release".
  if (v == "press") { in.MouseMove(ToEngine({c.Number(0), c.Number(1)})); in.MouseButton(0, true, ToEngine({c.Number(0), c.Number(1)})); return Step::Yield; }
  if (v == "move") { in.MouseMove(ToEngine({c.Number(0), c.Number(1)})); return Step::Yield; }
  if (v == "release") { in.MouseMove(ToEngine({c.Number(0), c.Number(1)})); in.MouseButton(0, false, ToEngine({c.Number(0), c.Number(1)})); return Step::Yield; }
  if (v == "drag") return dragBetween({c.Number(0), c.Number(1)}, {c.Number(2), c.Number(3)}, c.Number(4));
  if (v == "touch") {
    const std::string& phase = c.Text(1);
    TouchPhase p = phase == "down" ? TouchPhase::Began : phase == "up" ? TouchPhase::Ended : TouchPhase::Moved;
    in.TouchEvent(static_cast<int>(c.Number(0)), p, ToEngine({c.Number(2), c.Number(3)}));
    return Step::Yield;
  }
  if (v == "wheel") { in.Wheel(c.Number(0)); return Step::Yield; }
  if (v == "key") {
    // "Ctrl+z" holds Control with the key, as a desktop shortcut is typed.
    const std::string& name = c.Text(0);
    // Something must follow the plus sign: "Ctrl++" is Control with Plus, while "Ctrl+" alone is
    // looked up as a key name and fails.
    pendingModifier_ = name.size() > 5 && name.starts_with("Ctrl+");
    Key k = KeyNamed(pendingModifier_ ? name.substr(5) : name);
    if (k == Key::Other) return Fail(c, "key: unknown key '" + name + "'");
    if (pendingModifier_) in.KeyEvent(Key::Ctrl, true);
    in.KeyEvent(k, true);
    pendingKey_ = static_cast<int>(k);
    pending_ = Pending::KeyUp;
    return Step::Yield;
  }
  if (v == "key-down" || v == "key-up") {
    Key k = KeyNamed(c.Text(0));
    if (k == Key::Other) return Fail(c, v + ": unknown key '" + c.Text(0) + "'");
    in.KeyEvent(k, v == "key-down");
    return Step::Yield;
  }
  if (v == "click" || v == "tap-in") {
    Vec2 point;
    float fx = v == "click" ? 0.5f : c.Number(1), fy = v == "click" ? 0.5f : c.Number(2);
    if (!ObjectPoint(c, fx, fy, point)) return Fail(c, v + ": no visible object '" + c.Text(0) + "'");
    return tapAt(point);
  }
  if (v == "drag-in") {
    Vec2 from, to;
    if (!ObjectPoint(c, c.Number(1), c.Number(2), from) || !ObjectPoint(c, c.Number(3), c.Number(4), to))
      return Fail(c, "drag-in: no visible object '" + c.Text(0) + "'");
    return dragBetween(from, to, c.Number(5));
  }
  if (v == "screenshot") {
    std::string error;
    if (!Files::WriteAllBytes(c.Text(0), EncodePng(host_.Capture()), &error))
      return Fail(c, "screenshot: " + error);
    return Step::Next;
  }
  if (v == "dump") { WriteDump(c.Text(0)); return Step::Next; }
  if (v == "lowmemory") { host_.engine().SendLowMemory(); return Step::Next; }
  // Tells the engine only; AppHost's background_ flag and its Settings::Save are not involved.
  if (v == "pause") { host_.engine().SendApplicationPause(true); return Step::Next; }
  if (v == "resume") { host_.engine().SendApplicationPause(false); return Step::Next; }
  if (v == "quit") { host_.Quit(); finished_ = true; return Step::Yield; }
  return Expect(c);
}

ScriptRunner::Step ScriptRunner::Expect(const ScriptCommand& c) {
  const std::string& v = c.verb;
  if (v == "expect-scene") {
    std::string active = host_.engine().activeScene()->name();
    if (active != c.Text(0)) return Fail(c, "expected scene " + c.Text(0) + ", the scene is " + active);
    return Step::Next;
  }
  if (v == "expect-object") {
    Object* o = FindObject(c.Text(0));
    if (!o) {
      // An inactive object is not found by FindObject; look for it among inactive ones too.
      Object* any = nullptr;
      auto parts = SplitPath(c.Text(0));
      host_.engine().ForEachObject([&](Object* x) {
        if (!any && x->name == parts.back()) any = x;
      });
      std::string state = any ? "inactive" : "absent";
      if (state != c.Text(1)) return Fail(c, "expected " + c.Text(0) + " " + c.Text(1) + ", it is " + state);
      return Step::Next;
    }
    // FindObject returns only active objects, so a hit can satisfy no other state.
    if (c.Text(1) != "active") return Fail(c, "expected " + c.Text(0) + " " + c.Text(1) + ", it is active");
    return Step::Next;
  }
  if (v == "expect-pref") {
    std::optional<std::string> value = Settings::GetAsText(c.Text(0));
    if (!value) return Fail(c, "expected pref " + c.Text(0) + " = " + c.Text(1) + ", it is absent");
    // Compared as text, so a stored "1" does not match "1.0".
    if (*value != c.Text(1)) return Fail(c, "expected pref " + c.Text(0) + " = " + c.Text(1) + ", it is " + *value);
    return Step::Next;
  }
  if (v == "expect-file") {
    bool wantAbsent = c.args.size() > 1;
    bool exists = Files::Exists(AppPaths::persistentDataPath() + "/" + c.Text(0));
    // Parse accepts only "absent" as the second word, so its presence is enough; equal flags mean
    // the wrong outcome both ways.
    if (exists == wantAbsent)
      return Fail(c, "expected file " + c.Text(0) + (wantAbsent ? " absent, it exists" : ", it is absent"));
    return Step::Next;
  }
  // The last argument is the index of the first colour value: 2 after x and y, 3 after an object
  // and two fractions.
  if (v == "expect-pixel") return ExpectPixel(c, {c.Number(0), c.Number(1)}, 2);
  if (v == "expect-pixel-in") {
    Vec2 point;
    if (!ObjectPoint(c, c.Number(1), c.Number(2), point)) return Fail(c, "expect-pixel-in: no visible object '" + c.Text(0) + "'");
    return ExpectPixel(c, point, 3);
  }
  if (v == "expect-text") {
    Object* o = FindObject(c.Text(0));
    auto* text = o ? o->GetComponent<ui::Text>() : nullptr;
    // The object's own Text comes first; otherwise the first one found below it is compared.
    if (!text && o) {
      const auto texts = o->GetComponentsInChildren<ui::Text>();
      if (!texts.empty()) text = texts.front();
    }
    if (!text) return Fail(c, "expect-text: no visible text in '" + c.Text(0) + "'");
    if (text->text() != c.Text(1))
      return Fail(c, "expected " + c.Text(0) + " to show \"" + c.Text(1) + "\", it shows \"" + text->text() + "\"");
    return Step::Next;
  }
  if (v == "expect-log") {
    // Searches every line since the runner was made, by substring, and does not wait for later
    // ones.
    for (auto& line : logLines_)
      if (line.find(c.Text(0)) != std::string::npos) return Step::Next;
    return Fail(c, "expected a log line with \"" + c.Text(0) + "\", none came");
  }
  // Reached by a verb that Script's signature table accepts but no branch here handles; a new
  // command needs both.
  return Fail(c, "unknown command '" + v + "'");
}

ScriptRunner::Step ScriptRunner::ExpectPixel(const ScriptCommand& c, Vec2 p, size_t at) {
  Vec2Int size = host_.screenSize();
  // Image rows count from the bottom, and the extra 1 turns a height into a row index: on a screen
  // 960 high, window row 0 is image row 959.
  int x = static_cast<int>(p.x), y = size.y - 1 - static_cast<int>(p.y);
  if (x < 0 || y < 0 || x >= size.x || y >= size.y)
    return Fail(c, "pixel " + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)) + " is outside the window");
  Image shot = host_.Capture();
  Color32 got = shot.GetPixel(x, y);
  // The tolerance applies to each channel alone and is 0 when left out: 100 with tolerance 3
  // accepts 97 to 103.
  int tol = c.args.size() > at + 3 ? static_cast<int>(c.Number(at + 3)) : 0;
  int want[3] = {static_cast<int>(c.Number(at)), static_cast<int>(c.Number(at + 1)), static_cast<int>(c.Number(at + 2))};
  int have[3] = {got.r, got.g, got.b};
  for (int i = 0; i < 3; ++i) {
    if (std::abs(want[i] - have[i]) > tol) {
      return Fail(c, "pixel " + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)) +
                         " is " + std::to_string(have[0]) + " " + std::to_string(have[1]) + " " + std::to_string(have[2]) +
                         ", expected " + std::to_string(want[0]) + " " + std::to_string(want[1]) + " " + std::to_string(want[2]) +
                         " (tolerance " + std::to_string(tol) + ")");
    }
  }
  return Step::Next;
}

// Lists inactive objects too, with a null rect. The rectangles are rounded window pixels from the
// top-left, the same coordinates that "tap" takes.
void ScriptRunner::WriteDump(const std::string& file) const {
  nlohmann::ordered_json objects = nlohmann::ordered_json::array();
  Vec2Int screen = host_.screenSize();
  host_.engine().ForEachObject([&](Object* o) {
    nlohmann::ordered_json entry;
    entry["path"] = o->Path();
    entry["active"] = o->activeInHierarchy();
    if (auto r = ObjectScreenRect(*o, screen)) entry["rect"] = {std::lround(r->x), std::lround(r->y), std::lround(r->width), std::lround(r->height)};
    else entry["rect"] = nullptr;
    objects.push_back(std::move(entry));
  });
  nlohmann::ordered_json doc;
  doc["scene"] = host_.engine().activeScene()->name();
  doc["objects"] = std::move(objects);
  std::string error;
  // A failed write is only logged and the script goes on, whereas a failed screenshot ends it.
  if (!Files::WriteAllText(file, doc.dump(2), &error)) Log::Error("dump: " + error);
}

}  // namespace engine
