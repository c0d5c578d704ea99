#include "platform/headless/dump.h"

#include <map>
#include <variant>

#include "core/json_writer.h"
#include "engine/component.h"
#include "platform/headless/visibility.h"

namespace quorp {
namespace {

// Element name -> JSON value, sorted by name.
using NameMap = std::map<std::string, std::string>;

void Strings(JsonWriter& json, const std::vector<std::string>& items) {
    json.BeginArray();
    for (const std::string& item : items) json.String(item);
    json.EndArray();
}

void Object(JsonWriter& json, const NameMap& entries) {
    json.BeginObject();
    for (const auto& [name, value] : entries) json.Key(name).Raw(value);
    json.EndObject();
}

void CollectButtons(const Element& element, NameMap& out) {
    if (!element.activeSelf() || element.destroyPending()) return;
    if (element.button) out.insert_or_assign(element.name, element.button->interactable ? "true" : "false");
    for (const auto& child : element.children()) CollectButtons(*child, out);
}

std::string StateJson(const StateValue& value) {
    JsonWriter json;
    std::visit(
        [&json](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>)
                json.Bool(v);
            else if constexpr (std::is_same_v<T, int>)
                json.Int(v);
            else if constexpr (std::is_same_v<T, float>)
                json.Float(v);
            else
                json.String(v);
        },
        value);
    return json.str();
}

void CollectTree(const Element& element, const ComponentRegistry& registry,
                 std::map<std::string, NameMap>& state, std::map<std::string, int>& instances) {
    if (element.destroyPending()) return;
    if (!element.templateName.empty()) ++instances[element.templateName];
    for (const auto& component : element.components()) {
        const ComponentClass* described = registry.ClassOf(*component);
        // The first live one of a class.
        if (!described || described->state.empty() || state.contains(described->name)) continue;
        NameMap& fields = state[described->name];
        for (const StateField& field : described->state)
            fields.emplace(field.name, StateJson(field.read(*component)));
    }
    for (const auto& child : element.children()) CollectTree(*child, registry, state, instances);
}

void CollectScales(const Element& element, NameMap& scales) {
    if (!element.name.empty() && IsVisible(element) &&
        (element.localScale.x != 1 || element.localScale.y != 1)) {
        JsonWriter pair;
        pair.BeginArray().Float(element.localScale.x).Float(element.localScale.y).EndArray();
        scales.insert_or_assign(element.name, pair.str());
    }
    for (const auto& child : element.children()) CollectScales(*child, scales);
}

struct Visible {
    std::vector<std::string> screens;
    NameMap labels, pictures, interactable;
    std::map<std::string, NameMap> state;
    std::vector<std::string> bound;
    NameMap scales;
    std::map<std::string, int> instances;
};

Visible Look(Engine& engine) {
    Visible seen;
    for (Element* screen : engine.screens()) {
        if (!screen->destroyPending()) seen.screens.push_back(screen->templateName);
    }
    for (const DrawItem& item : engine.DrawList()) {
        const Element& element = *item.element;
        if (!IsVisible(element)) continue;
        if (item.drawsText) seen.labels.insert_or_assign(element.name, JsonQuote(element.text->text));
        const bool plainRectangle =
            item.drawsImage && !element.image->sprite && element.image->picture.empty();
        if (item.drawsImage && !plainRectangle) {
            const Image& image = *element.image;
            const bool sprite = image.sprite && image.sprite->texture;
            seen.pictures.insert_or_assign(element.name,
                                           JsonQuote(sprite ? image.sprite->texture->name : image.picture));
        }
    }
    CollectButtons(engine.root(), seen.interactable);
    CollectTree(engine.root(), engine.templates().registry(), seen.state, seen.instances);
    for (const Element* element : VisibleBoundElements(engine)) seen.bound.push_back(element->name);
    CollectScales(engine.root(), seen.scales);
    return seen;
}

void Ads(JsonWriter& json, const ScriptedAdClient& ads) {
    json.BeginObject().Key("requests").BeginArray();
    for (const RecordedAdRequest& request : ads.requests()) {
        json.BeginObject()
            .Key("format")
            .String(AdFormatName(request.format))
            .Key("unit")
            .String(request.unit);
        NameMap extras;
        for (const auto& [key, value] : request.extras) extras.insert_or_assign(key, JsonQuote(value));
        json.Key("extras");
        Object(json, extras);
        json.EndObject();
    }
    json.EndArray().Key("shows").BeginArray();
    for (const RecordedAdShow& show : ads.shows()) {
        json.BeginObject()
            .Key("format")
            .String(AdFormatName(show.format))
            .Key("unit")
            .String(show.unit)
            .EndObject();
    }
    json.EndArray().Key("banners").BeginArray();
    for (const BannerState& banner : ads.banners()) {
        json.BeginObject()
            .Key("unit")
            .String(banner.unit)
            .Key("loaded")
            .Bool(banner.loaded)
            .Key("visible")
            .Bool(banner.visible)
            .EndObject();
    }
    json.EndArray().EndObject();
}

void Notifications(JsonWriter& json, const RecordingNotifications& notifications) {
    json.BeginObject().Key("scheduled").BeginArray();
    for (const Notification& n : notifications.scheduled()) {
        json.BeginObject()
            .Key("id")
            .Int(n.id)
            .Key("delay")
            .Float(n.delaySeconds)
            .Key("title")
            .String(n.title)
            .Key("message")
            .String(n.message)
            .Key("smallIcon")
            .String(n.smallIcon)
            .Key("sound")
            .Bool(n.sound)
            .Key("vibration")
            .Bool(n.vibration)
            .Key("callbackData")
            .String(n.callbackData)
            .EndObject();
    }
    json.EndArray().Key("pending").BeginArray();
    for (const Notification& n : notifications.pending()) json.Int(n.id);
    json.EndArray().Key("shown").BeginArray();
    for (const Notification& n : notifications.shown()) {
        json.BeginObject().Key("id").Int(n.id).Key("callbackData").String(n.callbackData).EndObject();
    }
    json.EndArray().Key("cancels").Int(notifications.cancels()).Key("clears").Int(notifications.clears());
    json.Key("openedBy");
    if (auto opened = notifications.OpenedBy()) {
        json.BeginObject()
            .Key("id")
            .Int(opened->id)
            .Key("callbackData")
            .String(opened->callbackData)
            .EndObject();
    } else {
        json.Null();
    }
    json.EndObject();
}

}  // namespace

std::string DumpJson(HeadlessSession& session) {
    const bool running = session.state() == HeadlessSession::State::Running;
    Visible seen;
    std::string data = "null";
    std::string message = "null";
    if (running) {
        Engine& engine = session.engine();
        seen = Look(engine);
        if (session.app().dumpState) {
            for (const auto& [className, fields] : session.app().dumpState(engine)) {
                NameMap& shown = seen.state[className];
                for (const auto& [name, value] : fields) shown.emplace(name, StateJson(value));
            }
        }
        if (session.app().dumpData) data = session.app().dumpData(engine);
        if (session.app().dumpMessage) message = session.app().dumpMessage(engine);
    }
    NameMap prefs;
    for (const auto& [key, value] : session.preferences().values()) prefs.emplace(key, std::to_string(value));

    JsonWriter json;
    json.BeginObject().Key("frame").Int(session.lastFrame()).Key("time").Float(session.lastTime());
    json.Key("screens");
    Strings(json, seen.screens);
    json.Key("data").Raw(data).Key("message").Raw(message);
    json.Key("labels");
    Object(json, seen.labels);
    json.Key("pictures");
    Object(json, seen.pictures);
    json.Key("interactable");
    Object(json, seen.interactable);
    json.Key("state").BeginObject();
    for (const auto& [className, fields] : seen.state) {
        json.Key(className);
        Object(json, fields);
    }
    json.EndObject();
    json.Key("visible");
    Strings(json, seen.bound);
    json.Key("scales");
    Object(json, seen.scales);
    json.Key("instances").BeginObject();
    for (const auto& [templateName, count] : seen.instances) json.Key(templateName).Int(count);
    json.EndObject();
    json.Key("prefs");
    Object(json, prefs);
    json.Key("analytics");
    Strings(json, session.analytics().events());
    json.Key("ads");
    Ads(json, session.ads());
    json.Key("notifications");
    Notifications(json, session.notifications());
    json.Key("sfx");
    Strings(json, session.audio().effectPlays());
    json.Key("music");
    Strings(json, session.audio().musicPlays());
    json.Key("vibrations").Int(session.audio().vibrations());
    json.Key("urls");
    Strings(json, session.appService().urls());
    json.Key("log");
    Strings(json, session.appService().log());
    json.EndObject();
    return json.str();
}

}  // namespace quorp
