/*
 * Reads and changes the game's state by name, with JSON as the common form of values. Names with
 * the preference prefix go to the stored preferences, a few others are answered directly by `get`,
 * and the rest are looked up in the table of fields. Objects are found by their own name first and
 * then through a component. An unknown field or object, or a value that does not fit, ends in a
 * `Refusal`.
 */
#include "drive/driver.h"

#include "engine/render/mesh_renderer.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace drive {
namespace {

using Kind = game::Field::Kind;
constexpr std::string_view PreferencePrefix = "pref.";

const char* nameOf(game::SceneId id) {
    // Indexed by the number of the `SceneId`, so the names must keep the order of that enum.
    constexpr const char* Names[]{"Hardware", "IniTela", "Stage00"};
    return Names[static_cast<int>(id)];
}

/// A float as it would be written, without the noise of widening it: 0.1, not 0.10000000149.
Json shortest(float value) {
    // fmt writes the fewest digits that read back as the same float, and `stod` makes those digits
    // a double.
    return std::stod(fmt::format("{}", value));
}

Json toJson(const Preferences::Value* value) {
    if (const auto* real = std::get_if<float>(value)) return shortest(*real);
    // No stored value gives JSON null.
    return value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json();
}

Preferences::Value toPreference(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_float()) return value.get<float>();
    // The comparison catches numbers that an int cannot hold: 3000000000 would come back as a
    // negative number and is refused. The real case above goes first, so 3.0 is stored as a float
    // and 3 as an int.
    if (value.is_number_integer() && value == value.get<int>()) return value.get<int>();
    throw Refusal("a preference is a whole number, a real number or a text");
}

double toNumber(const Json& value) {
    // True counts as 1 and false as 0, so a flag can be set either way.
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number()) return value.get<double>();
    throw Refusal("a field takes a number, true or false");
}

} // namespace

const game::Field& Driver::field(std::string_view name) const {
    const auto found = fields_.find(name);
    if (found == fields_.end()) throw Refusal(fmt::format("there is no field {}", name));
    return found->second;
}

Json Driver::get(std::string_view name) {
    if (name == "scene") return nameOf(app_.sceneId());
    if (name == "timeScale") return shortest(scene().clock.timeScale);
    if (name.starts_with(PreferencePrefix))
        return toJson(app_.game().prefs.find(name.substr(PreferencePrefix.size())));

    const game::Field& found = field(name);
    if (found.kind == Kind::Flag) return found.read() != 0;
    if (found.kind == Kind::Whole) return static_cast<int>(found.read());
    return shortest(static_cast<float>(found.read()));
}

void Driver::set(std::string_view name, const Json& value) {
    // Preferences have no range to check; their type follows from the JSON value.
    if (name.starts_with(PreferencePrefix))
        return app_.game().prefs.set(name.substr(PreferencePrefix.size()), toPreference(value));

    const game::Field& found = field(name);
    const double number = toNumber(value);
    // Both limits are allowed. Flags and whole fields refuse fractions such as 2.5. The check
    // comes before the write, so a refused value leaves the field as it was.
    if (number < found.min || number > found.max ||
        (found.kind != Kind::Real && number != std::floor(number)))
        throw Refusal(fmt::format("{} cannot hold {}", name, number));
    found.write(number);
}

Object& Driver::object(std::string_view name) {
    if (Object* named = scene().findObject(name)) return *named;
    if (Component* labelled = scene().findComponent(name)) return labelled->object();
    throw Refusal(fmt::format("there is no object or component {}", name));
}

void Driver::place(Vec3 position) {
    object("Player").setPosition(position);
}

std::string Driver::look(std::string_view name) {
    // A car is a body with wheels, glass and lamps under it: the body has the most triangles.
    const MeshRenderer* largest = nullptr;
    // A `std::function`, so that the lambda can call itself by name. An object that is not shown
    // ends the search along its branch, children included. Between meshes of equal size the first
    // one found stays.
    const std::function<void(const Object&)> search = [&](const Object& at) {
        if (!at.shown()) return;
        for (const Component* component : at.components())
            if (const auto* drawn = dynamic_cast<const MeshRenderer*>(component);
                drawn && drawn->enabled() && drawn->material && drawn->material->texture && drawn->mesh &&
                (!largest || drawn->mesh->indices.size() > largest->mesh->indices.size()))
                largest = drawn;
        for (const Object* child : at.children()) search(*child);
    };
    search(object(name));
    if (!largest) throw Refusal(fmt::format("{} wears no texture", name));
    return largest->material->texture->name();
}

} // namespace drive
