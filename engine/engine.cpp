/*
 * Drives the canvas tree through frames by calling into component code, which may open, destroy or
 * switch off elements at any step. The passes therefore walk lists of raw pointers by index: a
 * component that leaves has its entries set to null, and the gaps are closed only at fixed points
 * of the frame. Destroying works the same way, as a mark and a queue emptied at the frame's end.
 * The tree owns the elements, so these lists must let go of whatever leaves it. Posted events wait
 * behind a lock and are taken out in one batch per frame.
 */
#include "engine/engine.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>

#include "engine/component.h"
#include "engine/component_sequences.h"
#include "engine/grid_layout.h"

namespace quorp {

Game& Engine::game() const {
    if (game_ == nullptr) throw std::logic_error("this app has no model: the host was given none");
    return *game_;
}

namespace {

void CollectWithTag(Element& element, std::string_view tag, std::vector<Element*>& found) {
    if (element.tag == tag) found.push_back(&element);
    for (const auto& child : element.children()) CollectWithTag(*child, tag, found);
}

// Visits in the same order as CollectWithTag, parent before children, but stops at the first
// match.
Element* FirstWithTag(Element& element, std::string_view tag) {
    if (element.tag == tag) return &element;
    for (const auto& child : element.children()) {
        if (Element* found = FirstWithTag(*child, tag)) return found;
    }
    return nullptr;
}

// Blanks the entry instead of erasing it, so the places of the others hold while a pass is
// running. With {A, B, C} and B leaving at index 1, the list becomes {A, null, C} and the loop
// still finds C at index 2.
void NullOut(std::vector<Component*>& list, const Component& component) {
    std::replace(list.begin(), list.end(), const_cast<Component*>(&component),
                 static_cast<Component*>(nullptr));
}

}  // namespace

struct Engine::EventQueue {
    std::mutex mutex;
    std::vector<std::function<void()>> events;
};

Engine::Engine(Services& services, TemplateLibrary& templates)
    : services_(services),
      templates_(templates),
      root_(std::make_unique<Element>("Canvas")),
      events_(std::make_unique<EventQueue>()) {
    root_->size = {kCanvasWidth, kCanvasHeight};
    root_->engine_ = this;
}

Engine::~Engine() {
    // The tree goes without OnDestroy: ending the app is not closing its screens. Sequences and
    // delayed calls still end first, while every component and the engine are whole.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        // The size is read again on each turn, so a component registered while another one's
        // sequences end is reached too.
        if (Component* component = components_[i]) component->EndSequencesAndDelayedCalls();
    }
    components_.clear();
    pendingStart_.clear();
    endOfFrameWaiters_.clear();
    endOfFramePass_.clear();
    pendingDestroys_.clear();
    contacts_.clear();
    // Left to the implicit destruction, members would go in reverse order of declaration, and the
    // lists would be gone before the tree. Resetting here lets the elements go while the lists
    // still exist, already empty.
    root_.reset();
}

void Engine::Destroy(Element& element) {
    if (&element == root_.get()) throw std::logic_error("the canvas cannot be destroyed");
    if (element.engine() != this)
        throw std::logic_error("'" + element.name + "' is not in this engine's tree");
    // An element must be queued only once: a second entry would have RunDestroys finish and remove
    // it twice.
    if (element.destroyPending_) return;
    element.MarkDestroyPending();
    pendingDestroys_.push_back(&element);
}

void Engine::KeepAlive(Element& element) {
    element.screen().keepAlive = true;
}

Element* Engine::FindWithTag(std::string_view tag) const {
    return FirstWithTag(*root_, tag);
}

std::vector<Element*> Engine::FindAllWithTag(std::string_view tag) const {
    std::vector<Element*> found;
    CollectWithTag(*root_, tag, found);
    return found;
}

// The result is a copy of the pointers, so the caller can open or destroy screens while walking
// it. It owns nothing.
std::vector<Element*> Engine::screens() const {
    std::vector<Element*> result;
    for (const auto& child : root_->children()) result.push_back(child.get());
    return result;
}

Element* Engine::Resolve(const ElementHandle& handle) const {
    Element* element = handle.Lock();
    return element && element->engine() == this && !element->destroyPending() ? element : nullptr;
}

Component* Engine::Resolve(const ComponentHandle& handle) const {
    Component* component = handle.Lock();
    // The order of the tests matters: element_ may be null, and is checked before it is asked for
    // its engine.
    return component && !component->Ending() && component->element_ && component->element_->engine() == this
               ? component
               : nullptr;
}

void Engine::Post(std::function<void()> event) {
    std::lock_guard lock(events_->mutex);
    events_->events.push_back(std::move(event));
}

bool Engine::EventsWaiting() const {
    std::lock_guard lock(events_->mutex);
    return !events_->events.empty();
}

void Engine::PostTap(Vec2 canvasPoint) {
    // Only the point is stored. What it hits is decided when the event runs, against the screens
    // as they stand then.
    Post([this, canvasPoint] { Tap(canvasPoint); });
}

void Engine::PostPointerDown(Vec2 canvasPoint) {
    Post([this, canvasPoint] { PointerDown(canvasPoint); });
}

void Engine::PostPointerUp(std::optional<Vec2> canvasPoint) {
    Post([this, canvasPoint] { PointerUp(canvasPoint); });
}

void Engine::PostPause(bool paused) {
    Post([this, paused] { Pause(paused); });
}

void Engine::PostKey(KeyPress key) {
    Post([this, key] { Key(key); });
}

void Engine::RunFrame(double realDelta) {
    // The clocks add up in double and only the per-frame steps are narrowed to float. With
    // realDelta 0.02 and timeScale 0.5, realTime_ gains 0.02 and time_ gains 0.01.
    const double scaledDelta = realDelta * timeScale;
    realTime_ += realDelta;
    time_ += scaledDelta;
    unscaledDeltaTime_ = static_cast<float>(realDelta);
    deltaTime_ = static_cast<float>(scaledDelta);
    ++frame_;

    // Components made before this frame start before its events, so that a tap in the first frame
    // that shows a screen finds it set up; those an event made (a dialog a tap opened) start right
    // after the events, and those made from here on (by Start, Update...) before the frame is drawn.
    StartNewComponents(0, pendingStart_.size());
    // Marks where the components made by events begin. If 2 entries stood here and a tap adds 3,
    // the next call covers [2, 5).
    const std::size_t beforeEvents = pendingStart_.size();
    ProcessEvents();
    StartNewComponents(beforeEvents, pendingStart_.size());
    UpdateComponents();
    RunSequencesAndDelayedCalls();
    RunFades();
    RunLayouts();
    RunContacts();
    // What the frame made after its events (a screen opened by a Start, an Update or a sequence)
    // starts before it is drawn, so that no screen shows for a frame as its layout stood.
    for (std::size_t started = 0; started < pendingStart_.size();) {
        // Each round starts just what the round before it added: with 3 entries whose Starts make
        // 2 more, the ranges are [0, 3) and then [3, 5). Starting at 0 also gives another chance
        // to components whose element has become active during the frame.
        const std::size_t made = pendingStart_.size();
        StartNewComponents(started, made);
        started = made;
    }
    // Closing the gaps has to wait until the index ranges above are done with. What remains are
    // components that could not start yet, such as those on inactive elements, and they are tried
    // again next frame.
    std::erase(pendingStart_, nullptr);
    if (renderer_) {
        BuildDrawList(*root_, frameDrawList_, held_);
        renderer_->Render(frameDrawList_);
    }
    // What changes after the drawing shows only in the next frame.
    changedSinceDrawn_ = !endOfFrameWaiters_.empty();
    RunEndOfFrameWaits();
    // Read before RunDestroys empties the queue, and after the end-of-frame waits, which may have
    // added to it.
    changedSinceDrawn_ = changedSinceDrawn_ || !pendingDestroys_.empty();
    RunDestroys();
    DropUnregistered();
}

void Engine::ProcessEvents() {
    std::vector<std::function<void()>> events;
    {
        std::lock_guard lock(events_->mutex);
        // Swapping the queue out lets the events run without the lock. An event that posts another
        // would otherwise lock the same mutex again; as it is, the new one waits for the next
        // frame.
        events.swap(events_->events);
    }
    for (auto& event : events) event();
}

void Engine::StartNewComponents(std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        Component* component = pendingStart_[i];
        if (!component) continue;
        Element& element = component->element();
        if (element.destroyPending() || !element.activeInHierarchy()) continue;
        // The entry is cleared and the flag set before Start runs, so a nested pass over the list
        // cannot start the component twice. Start may also grow the vector, hence the index rather
        // than an iterator.
        pendingStart_[i] = nullptr;
        component->started_ = true;
        component->Start();
    }
}

void Engine::UpdateComponents() {
    // The count is fixed up front: components registered by an Update get their first one in a
    // later frame. The index stays valid because the list does not shrink before DropUnregistered.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = components_[i];
        if (!component || !component->started_) continue;
        const Element& element = component->element();
        if (element.destroyPending() || !element.activeInHierarchy()) continue;
        component->Update(deltaTime_);
    }
}

void Engine::RunSequencesAndDelayedCalls() {
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = components_[i];
        // Unlike UpdateComponents, this pass does not ask whether the element is active or the
        // component started.
        if (!component || component->element().destroyPending()) continue;
        if (!component->sequences_.empty()) component->StepSequences(false);
        // The step may have destroyed it: look again.
        component = components_[i];
        if (component && !component->delayed_.empty() && !component->element().destroyPending()) {
            // Delayed calls are measured against game time, so a timeScale of 0 holds them back.
            component->RunDueDelayedCalls(time_);
        }
    }
}

void Engine::RunLayouts() {
    ApplyGridLayouts(*root_);
}

void Engine::AddEndOfFrameWaiter(Component& component) {
    // A component is listed once however many of its sequences wait, since one StepSequences call
    // serves it.
    if (std::find(endOfFrameWaiters_.begin(), endOfFrameWaiters_.end(), &component) ==
        endOfFrameWaiters_.end()) {
        endOfFrameWaiters_.push_back(&component);
    }
}

void Engine::RunEndOfFrameWaits() {
    // Waits begun now resume at the end of the next frame, so they go to a fresh list.
    endOfFramePass_.swap(endOfFrameWaiters_);
    // While this is set, endOfFrameNumber gives the next frame: a wait begun here in frame 10 gets
    // 11 and is not resumed in the same pass.
    inEndOfFrame_ = true;
    for (std::size_t i = 0; i < endOfFramePass_.size(); ++i) {
        // The pass list is a member so that Unregister can blank entries in it while this loop
        // runs.
        Component* component = endOfFramePass_[i];
        if (!component || component->element().destroyPending()) continue;
        component->StepSequences(true);
    }
    inEndOfFrame_ = false;
    endOfFramePass_.clear();
}

void Engine::RunDestroys() {
    while (!pendingDestroys_.empty()) {
        std::vector<Element*> batch;
        batch.swap(pendingDestroys_);
        // An element inside another destroyed subtree goes with it.
        std::erase_if(batch, [](Element* element) {
            for (Element* above = element->parent(); above; above = above->parent()) {
                if (above->destroyPending()) return true;
            }
            return false;
        });
        for (Element* element : batch) {
            // OnDestroy in tree order; more destroys it asks for join the next round.
            std::vector<Element*> subtree{element};
            // The list grows as it is walked, which goes through the subtree level by level,
            // parents before their children.
            for (std::size_t i = 0; i < subtree.size(); ++i) {
                for (const auto& component : subtree[i]->components()) component->Finish();
                for (const auto& child : subtree[i]->children()) subtree.push_back(child.get());
            }
            // Removal comes after every component in the subtree has finished, so each OnDestroy
            // still finds the whole subtree in place.
            element->parent()->RemoveChild(*element);
        }
    }
}

void Engine::Register(Component& component) {
    components_.push_back(&component);
    // A component that has already started is listed for the passes but does not go through Start
    // again.
    if (!component.started_) pendingStart_.push_back(&component);
}

void Engine::Unregister(Component& component) {
    NullOut(components_, component);
    NullOut(pendingStart_, component);
    NullOut(endOfFrameWaiters_, component);
    NullOut(endOfFramePass_, component);
    unregistered_ = true;
}

void Engine::Forget(Element& element) {
    // A button that leaves while pressed is let go here, so that PointerUp does not compare or
    // fire a stale pointer.
    if (held_ == &element) held_ = nullptr;
    std::erase(pendingDestroys_, &element);
    std::erase_if(contacts_, [&element](const std::pair<Element*, Element*>& contact) {
        return contact.first == &element || contact.second == &element;
    });
}

void Engine::DropUnregistered() {
    if (!unregistered_) return;
    // Runs last in the frame, when no pass holds an index. The other two lists need nothing here:
    // RunFrame clears the nulls from pendingStart_, and endOfFramePass_ is emptied after its pass.
    std::erase(components_, nullptr);
    std::erase(endOfFrameWaiters_, nullptr);
    unregistered_ = false;
}

}  // namespace quorp
