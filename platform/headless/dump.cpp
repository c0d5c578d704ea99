/*
 * Turns a headless session into one JSON text. DumpJson gets a Visible from Look, which goes
 * through the draw list and then walks the element tree separately for buttons, component state
 * and scales; the app's own hooks may then add state fields, data and a message. All of that needs
 * a running engine, while what the services recorded is read from the session in either case. The
 * maps are keyed by name, so the order of the walks and the choice between insert_or_assign (later
 * wins) and emplace (earlier wins) decide which value is reported.
 */
#include "platform/headless/dump.h"

#include <map>
#include <variant>

#include "core/json.h"
#include "engine/component.h"
#include "engine/component_registry.h"
#include "engine/describe.h"
#include "engine/element.h"
#include "engine/engine.h"
#include "engine/template.h"
#include "platform/headless/visibility.h"

namespace quorp {
namespace {

// Element name -> JSON value, sorted by name.
using NameMap = std::map<std::string, Json>;

// An inactive or closing element ends the walk for its whole subtree. Where buttons share a name,
// the last one in tree order is kept.
void CollectButtons(const Element& element, NameMap& out) {
    if (!element.activeSelf() || element.destroyPending()) return;
    if (element.button) out.insert_or_assign(element.name, element.button->interactable);
    for (const auto& child : element.children()) CollectButtons(*child, out);
}

Json StateJson(const StateValue& value) {
    return std::visit(
        [](const auto& v) -> Json {
            // The decay is needed because v is a const reference, which would never compare equal
            // to plain float. Alternatives other than float convert to Json unchanged.
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>)
                return SixDecimals(v);
            else
                return v;
        },
        value);
}

// Inactive elements are included here, unlike in CollectButtons: only a pending destroy cuts a
// subtree off. Both the instance counts and the state therefore cover screens or panels that are
// switched off.
void CollectTree(const Element& element, const ComponentRegistry& registry,
                 std::map<std::string, NameMap>& state, std::map<std::string, int>& instances) {
    if (element.destroyPending()) return;
    if (!element.templateName.empty()) ++instances[element.templateName];
    for (const auto& component : element.components()) {
        // A parent is visited before its children, so the contains check makes the component
        // nearest the start of the tree win. Classes without a description or without declared
        // state get no entry at all.
        const ComponentClass* described = registry.ClassOf(*component);
        // The first live one of a class.
        if (!described || described->state.empty() || state.contains(described->name)) continue;
        NameMap& fields = state[described->name];
        for (const StateField& field : described->state)
            fields.emplace(field.name, StateJson(field.read(*component)));
    }
    for (const auto& child : element.children()) CollectTree(*child, registry, state, instances);
}

// Each element is judged on its own, and the walk goes on below one that is skipped. An unnamed
// element cannot be a key, and only x and y are compared, so a scale differing in z alone is not
// reported.
void CollectScales(const Element& element, NameMap& scales) {
    if (!element.name.empty() && IsVisible(element) &&
        (element.localScale.x != 1 || element.localScale.y != 1)) {
        scales.insert_or_assign(element.name, Json::array({SixDecimals(element.localScale.x),
                                                           SixDecimals(element.localScale.y)}));
    }
    for (const auto& child : element.children()) CollectScales(*child, scales);
}

// What the engine shows at one moment. A default-constructed one, with its empty lists and maps,
// is what the dump reports when the session is not running.
struct Visible {
    std::vector<std::string> screens;
    NameMap labels, pictures, interactable;
    std::map<std::string, NameMap> state;
    std::vector<std::string> bound;
    NameMap scales;
    std::map<std::string, int> instances;
};

// Only reads the engine. Screens that are closing are left out, in line with the tree walks below,
// which skip elements with a pending destroy.
Visible Look(Engine& engine) {
    Visible seen;
    for (Element* screen : engine.screens()) {
        if (!screen->destroyPending()) seen.screens.push_back(screen->templateName);
    }
    // The draw list runs from bottom to top, so insert_or_assign leaves the topmost element's
    // value for a shared name. An element with both an image and a text has two items here, and
    // each fills its own map.
    for (const DrawItem& item : engine.DrawList()) {
        const Element& element = *item.element;
        if (!IsVisible(element)) continue;
        if (item.drawsText) seen.labels.insert_or_assign(element.name, element.text->text);
        // A rectangle of plain colour has no picture name to report, so it gets no entry.
        const bool plainRectangle =
            item.drawsImage && !element.image->sprite && element.image->picture.empty();
        if (item.drawsImage && !plainRectangle) {
            const Image& image = *element.image;
            const bool sprite = image.sprite && image.sprite->texture;
            // The texture's name is preferred; a sprite without a texture falls back to the
            // image's own picture name, which may be empty.
            seen.pictures.insert_or_assign(element.name,
                                           sprite ? image.sprite->texture->name : image.picture);
        }
    }
    CollectButtons(engine.root(), seen.interactable);
    CollectTree(engine.root(), engine.templates().registry(), seen.state, seen.instances);
    for (const Element* element : VisibleBoundElements(engine)) seen.bound.push_back(element->name);
    CollectScales(engine.root(), seen.scales);
    return seen;
}

// Requests, shows and banners keep the order in which the client lists them; only the extras
// within a request are sorted.
Json Ads(const ScriptedAdClient& ads) {
    Json requests = Json::array();
    for (const RecordedAdRequest& request : ads.requests()) {
        // The extras sorted by key, the last of a repeated key kept.
        std::map<std::string, std::string> extras;
        for (const auto& [key, value] : request.extras) extras.insert_or_assign(key, value);
        requests.push_back(
            {{"format", AdFormatName(request.format)}, {"unit", request.unit}, {"extras", extras}});
    }
    Json shows = Json::array();
    for (const RecordedAdShow& show : ads.shows())
        shows.push_back({{"format", AdFormatName(show.format)}, {"unit", show.unit}});
    Json banners = Json::array();
    for (const BannerState& banner : ads.banners())
        banners.push_back({{"unit", banner.unit}, {"loaded", banner.loaded}, {"visible", banner.visible}});
    return {{"requests", requests}, {"shows", shows}, {"banners", banners}};
}

Json Notifications(const RecordingNotifications& notifications) {
    Json scheduled = Json::array();
    for (const Notification& n : notifications.scheduled()) {
        scheduled.push_back({{"id", n.id},
                             {"delay", SixDecimals(n.delaySeconds)},
                             {"title", n.title},
                             {"message", n.message},
                             {"smallIcon", n.smallIcon},
                             {"sound", n.sound},
                             {"vibration", n.vibration},
                             {"callbackData", n.callbackData}});
    }
    // Pending notifications are listed by id alone, since their full contents belong to the
    // scheduled list.
    Json pending = Json::array();
    for (const Notification& n : notifications.pending()) pending.push_back(n.id);
    Json shown = Json::array();
    for (const Notification& n : notifications.shown())
        shown.push_back({{"id", n.id}, {"callbackData", n.callbackData}});
    // Stays null when the app was not opened by a notification, so the key is present either way.
    Json openedBy = nullptr;
    if (auto opened = notifications.OpenedBy())
        openedBy = {{"id", opened->id}, {"callbackData", opened->callbackData}};
    return {{"scheduled", scheduled},
            {"pending", pending},
            {"shown", shown},
            {"cancels", notifications.cancels()},
            {"clears", notifications.clears()},
            {"openedBy", openedBy}};
}

}  // namespace

std::string DumpJson(HeadlessSession& session) {
    const bool running = session.state() == HeadlessSession::State::Running;
    Visible seen;
    Json data = nullptr;
    Json message = nullptr;
    // The engine and the app's hooks are used only in the Running state; otherwise data and
    // message stay null and the engine's parts stay empty.
    if (running) {
        Engine& engine = session.engine();
        seen = Look(engine);
        if (session.app().dumpState) {
            for (const auto& [className, fields] : session.app().dumpState(engine)) {
                // Creates the class if no component reported it, otherwise adds to its fields. The
                // emplace below keeps a field already read from a component: with score 3 from the
                // component and 5 from the hook, 3 is dumped.
                NameMap& shown = seen.state[className];
                for (const auto& [name, value] : fields) shown.emplace(name, StateJson(value));
            }
        }
        // Runs after dumpState, so for a field given by both hooks the value from dumpState stays.
        // Values are already JSON here and do not pass through StateJson, so this code does not
        // round their floats.
        if (session.app().dumpStateJson) {
            for (const auto& [className, fields] : session.app().dumpStateJson(engine)) {
                NameMap& shown = seen.state[className];
                for (const auto& [name, value] : fields.items()) shown.emplace(name, value);
            }
        }
        if (session.app().dumpData) data = session.app().dumpData(engine);
        if (session.app().dumpMessage) message = session.app().dumpMessage(engine);
    }
    // Built in every state with the same keys, so a reader can look up any of them without first
    // checking whether the app runs.
    const Json dump = {{"frame", session.lastFrame()},
                       {"time", SixDecimals(session.lastTime())},
                       {"screens", seen.screens},
                       {"data", data},
                       {"message", message},
                       {"labels", seen.labels},
                       {"pictures", seen.pictures},
                       {"interactable", seen.interactable},
                       {"state", seen.state},
                       {"visible", seen.bound},
                       {"scales", seen.scales},
                       {"instances", seen.instances},
                       {"prefs", session.preferences().values()},
                       {"analytics", session.analytics().events()},
                       {"ads", Ads(session.ads())},
                       {"notifications", Notifications(session.notifications())},
                       {"sfx", session.audio().effectPlays()},
                       {"music", session.audio().musicPlays()},
                       {"vibrations", session.audio().vibrations()},
                       {"urls", session.appService().urls()},
                       {"log", session.appService().log()}};
    return JsonText(dump);
}

}  // namespace quorp
