#pragma once
// The engine: owns the canvas tree and runs frames. Every frame, in order:
//   queued platform events (taps, lifecycle, ad and notification callbacks, fetch results)
//   -> Start of new components -> Update -> due sequences and delayed calls -> grid layouts
//   -> contacts -> render -> end-of-frame waits -> deferred destroys.
// Everything runs on the main thread; Post() is the one thread-safe entry.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/draw_list.h"
#include "engine/element.h"
#include "engine/sequence.h"

namespace quorp {

class Game;  // the app's model: the engine only hands it on to the components
struct Services;
class Template;
class TemplateLibrary;

class Renderer {
  public:
    virtual ~Renderer() = default;
    virtual void Render(const std::vector<DrawItem>& items) = 0;
};

class Engine {
  public:
    Engine(Services& services, TemplateLibrary& templates);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Services& services() const { return services_; }
    // The app's model, which the host hands over when it boots the app; an app without one (the
    // sample) never asks for it.
    Game& game() const;
    void SetGame(Game* game) { game_ = game; }
    TemplateLibrary& templates() const { return templates_; }
    // The canvas: 1080 x 1920, centred at the origin. Screens and dialogs are its children.
    Element& root() const { return *root_; }

    // Screens. Instantiate places the template's root at `position` on the canvas (world units,
    // whatever the parent), and throws PackagingError for a template that is missing or broken.
    Element& Instantiate(std::string_view templateName, Vec2 position = {}, Element* parent = nullptr);
    Element& Instantiate(const Template& layout, Vec2 position = {}, Element* parent = nullptr);
    // The same, turned to `rotation` (world degrees, counter-clockwise).
    Element& Instantiate(std::string_view templateName, Vec2 position, float rotation,
                         Element* parent = nullptr);
    Element& Instantiate(const Template& layout, Vec2 position, float rotation, Element* parent = nullptr);
    // Removes the element and its subtree at the end of this frame; until then it is still there.
    void Destroy(Element& element);
    // Its screen survives ChangeScreen.
    void KeepAlive(Element& element);
    // Destroys every screen not kept alive, then instantiates the template.
    Element& ChangeScreen(std::string_view templateName);
    // First active-or-not element with the tag, in tree order; pending destroys are still found.
    Element* FindWithTag(std::string_view tag) const;
    std::vector<Element*> FindAllWithTag(std::string_view tag) const;
    // Live screens and dialogs (children of the canvas), oldest first.
    std::vector<Element*> screens() const;

    // What a handle refers to while it is in this tree and no destroy of it is pending; null after.
    Element* Resolve(const ElementHandle& handle) const;
    Component* Resolve(const ComponentHandle& handle) const;
    bool IsAlive(const ElementHandle& handle) const { return Resolve(handle) != nullptr; }
    bool IsAlive(const ComponentHandle& handle) const { return Resolve(handle) != nullptr; }

    // Time, in seconds. Game time is scaled by timeScale; real time is not.
    double time() const { return time_; }
    double realTime() const { return realTime_; }
    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    std::int64_t frameCount() const { return frame_; }
    float timeScale = 1;
    // Time the app spent suspended in the background: real time moves on, game time does not.
    void PassSuspendedTime(double seconds) { realTime_ += seconds; }

    // Fades an image's opacity, a label's, or a whole group's (groupOpacity) to a target over
    // `duration` seconds; a sequence can co_await the result until the fade ends. A new fade of the
    // same opacity replaces the one running.
    WaitForFade FadeImage(Element& element, float alpha, float duration, bool ignoreTimeScale = false);
    WaitForFade FadeText(Element& element, float alpha, float duration, bool ignoreTimeScale = false);
    WaitForFade FadeGroup(Element& element, float opacity, float duration, bool ignoreTimeScale = false);

    // Events. Thread-safe; they run at the start of the next frame, in the order posted.
    void Post(std::function<void()> event);
    void PostTap(Vec2 canvasPoint);
    void PostPointerDown(Vec2 canvasPoint);
    void PostPointerUp(std::optional<Vec2> canvasPoint);
    void PostPause(bool paused);
    void PostKey(KeyPress key);

    // The topmost raycast target at a point (what a tap there hits), or null. Topmost is the draw
    // order: by layer, then tree order. Nothing under a live modal screen is hit.
    Element* HitTest(Vec2 canvasPoint) const;
    // A tap now: a press and a release at the same point. Fires the nearest button at or above the
    // hit element when it is active and interactable. Returns the element whose button fired, or null.
    Element* Tap(Vec2 canvasPoint);
    // A pointer goes down: the button it lands on (found as for a tap) is held and drawn pressed
    // until the release. Returns the held button, or null.
    Element* PointerDown(Vec2 canvasPoint);
    // The pointer comes up: the held button fires when the release lands on it too, as on a phone
    // (a press that slides off and lets go elsewhere fires nothing). Nothing: released off the
    // canvas. Returns the element whose button fired, or null.
    Element* PointerUp(std::optional<Vec2> canvasPoint);
    // The button a pointer holds down, or null.
    Element* heldButton() const { return held_; }
    // Tells the pause listeners, in the order they were added, then calls OnApplicationPause on
    // every component.
    void Pause(bool paused);
    // Hears every trip to the background (true) and back (false), for the app's objects that live
    // beside the screens rather than on one. A listener lasts as long as the engine.
    void AddPauseListener(std::function<void(bool paused)> listener);
    // Offers a key to active components, screens from the topmost down, until one handles it; a
    // live modal screen is the last one offered.
    bool Key(const KeyPress& key);

    void SetRenderer(Renderer* renderer) { renderer_ = renderer; }
    // One frame that advances the clocks by `realDelta` seconds.
    void RunFrame(double realDelta);
    // Whether the next frame may differ from the last one: the last changed after it was drawn, an
    // event is posted, a component waits to start or to go, a fade runs, a sequence waits on frames
    // or on another that does, or an Update has something to do. False on a still screen, which a
    // backend need not draw again until an event comes or the next wait on time is due.
    bool NeedsFrames() const;
    // Real seconds until the first wait on time (a sequence's WaitForSeconds or
    // WaitForSecondsRealtime, a delayed call) is due; none when nothing waits on time.
    std::optional<double> NextWaitDueIn() const;
    // Moves the clocks on by real time in which no frame was drawn, the screen being still: the
    // waits on time come due as they would have with frames.
    void PassStillTime(double seconds);
    std::vector<DrawItem> DrawList() const { return BuildDrawList(*root_, held_); }

    // Called by the engine's own parts.
    void Register(Component& component);
    void Unregister(Component& component);
    void AddEndOfFrameWaiter(Component& component);
    // The frame at whose end an EndOfFrame wait that starts now resumes (the next one while this
    // frame's end-of-frame waits are running).
    std::int64_t endOfFrameNumber() const { return inEndOfFrame_ ? frame_ + 1 : frame_; }

  private:
    friend class Element;
    // Without a rotation, the instance turns only with its parent.
    Element& InstantiatePlaced(const Template& layout, Vec2 position, std::optional<float> rotation,
                               Element* parent);
    // Drops what the engine remembers about an element that leaves its tree.
    void Forget(Element& element);
    void DropUnregistered();
    // The nearest button at or above what a tap at the point hits, when it can fire now.
    Element* PressableAt(Vec2 canvasPoint) const;
    void ProcessEvents();
    bool EventsWaiting() const;
    // Starts the pending components at [from, to) of the list; Start may add more behind them.
    // The started ones leave the list just before the frame is drawn, so that places stay put until then.
    void StartNewComponents(std::size_t from, std::size_t to);
    // A tap or key reaches only started components: a second tap in the frame that opened a
    // screen finds it set up.
    void StartBeforeInput() { StartNewComponents(0, pendingStart_.size()); }
    void UpdateComponents();
    void RunSequencesAndDelayedCalls();
    void RunFades();
    void RunLayouts();
    void RunContacts();
    void RunEndOfFrameWaits();
    void RunDestroys();

    Services& services_;
    Game* game_ = nullptr;
    TemplateLibrary& templates_;
    std::unique_ptr<Element> root_;
    Renderer* renderer_ = nullptr;
    double time_ = 0;
    double realTime_ = 0;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    std::int64_t frame_ = 0;

    // Posted events, filled from any thread: engine.cpp keeps the lock out of this header.
    struct EventQueue;
    std::unique_ptr<EventQueue> events_;
    std::vector<std::function<void(bool)>> pauseListeners_;
    std::vector<Component*> components_;  // every live component, in creation order
    std::vector<Component*> pendingStart_;
    std::vector<Component*> endOfFrameWaiters_;
    std::vector<Component*> endOfFramePass_;  // the waiters being resumed right now
    bool inEndOfFrame_ = false;
    bool unregistered_ = false;  // some entries above are null and wait to be dropped
    std::vector<Element*> pendingDestroys_;
    std::vector<std::pair<Element*, Element*>> contacts_;  // trigger, collider pairs now overlapping
    std::vector<DrawItem> frameDrawList_;                  // kept to reuse its storage
    Element* held_ = nullptr;                              // the button under a pointer held down
    bool changedSinceDrawn_ = false;  // the last frame resumed or destroyed something after drawing
};

}  // namespace quorp
