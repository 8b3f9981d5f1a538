/*
 * Turns one line of text into a call on the driver, and the outcome into one line of JSON.
 * `answer` wraps the line in `Arguments`, and `carryOut` takes the first word and looks it up
 * among the questions, which return a value, and then among the actions, which return none. The
 * handler takes its own words from the same stream, strictly from left to right. Bad input is
 * reported by throwing `Refusal`, which `answer` turns into an error reply.
 */
#include "drive/commands.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace drive {
namespace {

constexpr float LongestWait = 1e6f;
// The range for numbers that a command does not limit more tightly.
constexpr float Farthest = 1e5f;

/// The words after a command.
class Arguments {
public:
    explicit Arguments(const std::string& line) : words_(line) {}

    std::string word() {
        std::string next;
        if (!(words_ >> next)) throw Refusal("a word is missing");
        return next;
    }

    float number(float min = -Farthest, float max = Farthest) { return numberIn(word(), min, max); }

    /// The index of the next word among those allowed.
    int choice(std::initializer_list<std::string_view> allowed) {
        const std::string given = word();
        const auto* found = std::ranges::find(allowed, given);
        if (found == allowed.end())
            throw Refusal(fmt::format("{} is not {}", given, fmt::join(allowed, " or ")));
        // Callers use the index as a value, so the order of the words in their lists matters.
        return static_cast<int>(found - allowed.begin());
    }

    std::string rest() {
        std::string text;
        // Skips the space left by the last word, then keeps all others, so paths and texts may
        // contain spaces.
        if (!std::getline(words_ >> std::ws, text)) throw Refusal("a word is missing");
        return text;
    }

    static float numberIn(const std::string& text, float min = -Farthest, float max = Farthest) {
        char* end = nullptr;
        const float value = std::strtof(text.c_str(), &end);
        // The whole word has to be a number, so `12px` is refused. Written as a negated range, the
        // test refuses NaN too, which fails every comparison.
        if (*end != '\0' || !(value >= min && value <= max))
            throw Refusal(fmt::format("{} is not a number from {} to {}", text, min, max));
        return value;
    }

private:
    std::istringstream words_;
};

/// Scripts count pixels from the top left, and the game from the bottom left.
Vec2 flipped(Driver& driver, Vec2 point) {
    // On a screen 720 high, y 20 becomes 700. The same step leads back, so it serves input and
    // output alike.
    return {point.x, static_cast<float>(driver.scene().screenSize.y) - point.y};
}

void stick(Driver& driver, Arguments& args) {
    const std::string name = args.word();
    // Read as a word first, because either `off` or a number may stand here.
    const std::string x = args.word();
    if (x == "off") return driver.liftStick(name);
    driver.stick(name, {Arguments::numberIn(x), args.number()});
}

void slide(Driver& driver, Arguments& args) {
    const std::string name = args.word();
    driver.slide(name, args.number(0, 1));
}

void touch(Driver& driver, Arguments& args) {
    // The id and the kind are read into variables first, since C++ does not fix the order in which
    // a call's arguments are evaluated. The two numbers in braces below are evaluated left to
    // right.
    const auto id = static_cast<std::int64_t>(args.number(0));
    // The index is cast to the enum as it is, so these words must stay in the order of its values.
    const auto kind = static_cast<PointerEvent::Kind>(args.choice({"down", "move", "up"}));
    driver.touch(id, kind, flipped(driver, {args.number(), args.number()}));
}

void key(Driver& driver, Arguments& args) {
    const std::string name = args.word();
    // `isalpha` and `toupper` are undefined for negative values, which a plain `char` may have.
    const auto first = static_cast<unsigned char>(name[0]);
    if (name != "Space" && (name.size() != 1 || !std::isalpha(first)))
        throw Refusal("there is no key " + name);
    // Letters are passed on as capitals, so `a` and `A` are the same key.
    driver.key(name == "Space" ? ' ' : static_cast<char>(std::toupper(first)),
               args.choice({"up", "down"}) == 1);
}

void set(Driver& driver, Arguments& args) {
    const std::string name = args.word();
    // The value is JSON, so a text needs its quotes; anything malformed throws before the driver
    // is called.
    driver.set(name, Json::parse(args.rest()));
}

void listen(Driver& driver, Arguments& args) {
    const float seconds = args.number(0, 3600);
    const std::string file = args.rest();
    // The game has already run for those seconds by the time the file is written, even if that
    // fails.
    if (!writeWav(driver.listen(seconds), file)) throw Refusal("cannot write " + file);
}

Json point(Vec3 position) {
    return {position.x, position.y, position.z};
}

Json where(Driver& driver, Arguments& args) {
    return point(driver.where(args.word()));
}

Json eye(Driver& driver, Arguments&) {
    const Eye seen = driver.eye();
    return {{"at", point(seen.at)}, {"inside", seen.inside}};
}

/// [x, y, w, h] in pixels from the top left.
Json rect(Driver& driver, Vec2 min, Vec2 max) {
    // The top left corner is the smallest x with the largest y. On a screen 720 high, a box from
    // (10, 20) to (110, 50) gives [10, 670, 100, 30].
    const Vec2 corner = flipped(driver, {min.x, max.y});
    return {corner.x, corner.y, max.x - min.x, max.y - min.y};
}

Json controls(Driver& driver, Arguments&) {
    // Made an array at once, so that an empty screen answers [] and not null.
    Json list = Json::array();
    for (const auto& [control, min, max] : driver.app().canvas().visibleControls()) {
        // Controls without operations are left out, so each entry has at least one name in `ops`.
        if (const auto operations = control->operations(); !operations.empty())
            list.push_back({{"ops", operations}, {"rect", rect(driver, min, max)}});
    }
    return list;
}

Json labels(Driver& driver, Arguments&) {
    Json list = Json::array();
    for (const auto& [text, min, max] : driver.app().canvas().visibleLabels())
        list.push_back({{"text", text}, {"rect", rect(driver, min, max)}});
    return list;
}

Json bench(Driver& driver, Arguments& args) {
    const FrameCosts costs = driver.bench(static_cast<int>(args.number(1)));
    return {{"simMs", costs.simMs},
            {"simP99Ms", costs.simP99Ms},
            {"drawMs", costs.drawMs},
            {"drawCalls", costs.drawCalls},
            {"triangles", costs.triangles}};
}

// A row of the tables below. `run` is a plain function pointer, so the lambdas there cannot
// capture anything.
template <class Result>
struct Command {
    std::string_view name;
    Result (*run)(Driver&, Arguments&);
};

constexpr Command<void> Actions[]{
    {"wait", [](Driver& driver, Arguments& args) { driver.wait(args.number(0, LongestWait)); }},
    {"tap", [](Driver& driver, Arguments& args) { driver.tap(args.word()); }},
    {"press", [](Driver& driver, Arguments& args) { driver.press(args.word()); }},
    {"release", [](Driver& driver, Arguments& args) { driver.release(args.word()); }},
    {"type", [](Driver& driver, Arguments& args) { driver.type(args.rest()); }},
    {"place",
     [](Driver& driver, Arguments& args) {
         // Braces keep the reading order x, y, z, which the arguments of a call would not.
         driver.place({args.number(), args.number(), args.number()});
     }},
    {"shot", [](Driver& driver, Arguments& args) { driver.shot(args.rest()); }},
    {"stick", stick},
    {"slide", slide},
    {"touch", touch},
    {"key", key},
    {"set", set},
    {"listen", listen},
};

// A lambda converts to `run` only if it returns exactly `Json`, hence the explicit wrapping of
// other results.
constexpr Command<Json> Questions[]{
    {"get", [](Driver& driver, Arguments& args) { return driver.get(args.word()); }},
    {"texts", [](Driver& driver, Arguments&) { return Json(driver.texts()); }},
    {"where", where},
    {"controls", controls},
    {"labels", labels},
    {"look", [](Driver& driver, Arguments& args) { return Json(driver.look(args.word())); }},
    {"near", [](Driver& driver, Arguments& args) { return Json(driver.near(args.number(0))); }},
    {"seen", [](Driver& driver, Arguments& args) { return Json(driver.seen(args.word())); }},
    {"eye", eye},
    {"bench", bench},
};

Json carryOut(Driver& driver, Arguments& args) {
    const std::string name = args.word();
    for (const auto& question : Questions)
        if (question.name == name) return question.run(driver, args);
    const auto* action = std::ranges::find(Actions, name, &Command<void>::name);
    if (action == std::end(Actions)) throw Refusal("there is no command " + name);
    action->run(driver, args);
    // An action has no result, so its reply carries a null `value`.
    return nullptr;
}

} // namespace

std::string answer(Driver& driver, const std::string& line) {
    nlohmann::ordered_json reply{{"ok", true}};
    try {
        Arguments args(line);
        reply["value"] = carryOut(driver, args);
    } catch (const std::exception& error) {
        // Replaces the whole reply, so a failure never carries a `value`. The driver stays usable
        // for the next line.
        reply = {{"ok", false}, {"error", error.what()}};
    }
    // An indent of -1 keeps the reply on one line, as a reader by lines needs. Invalid UTF-8 is
    // replaced, because by default `dump` would throw here, outside the `try`.
    return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace drive
