#pragma once

#include "app/screen.h"
#include "engine/audio/audio_output.h"
#include "game/state/fields.h"

#include <nlohmann/json_fwd.hpp>

namespace drive {

using namespace engine;
using Json = nlohmann::json;

/// What was asked of the driver cannot be done; the game is unharmed.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Means over the frames of a benchmark.
struct FrameCosts {
    double simMs = 0, simP99Ms = 0, drawMs = 0, drawCalls = 0, triangles = 0;
};

/// The eye of the camera that draws the picture.
struct Eye {
    Vec3 at;
    /// Whether a solid of the world holds it, be it a wall, a trunk or a car; but not the player, nor the
    /// vehicle that the player rides.
    bool inside;
};

/// One drawing of the picture, measured.
struct Sight {
    Eye eye;
    /// Of the 3D view: how far what each pixel shows lies from the eye.
    DistanceMap distances;
    /// The share of the picture, 0 to 1, that shows the drawn model asked for (see `Driver::seen`).
    float seen;
};

/// Plays the whole game with scripted fingers and a virtual clock. Its points are screen pixels from the
/// bottom left. Whatever cannot be done throws `Refusal`.
class Driver {
public:
    struct Options {
        app::App::Options app;
        float framesPerSecond = 60;
    };

    /// Drivers that share a library make their art once.
    Driver(const Options& options, art::Library& library);

    app::App& app() { return app_; }
    game::GameState& state() { return app_.game().state; }
    Scene& scene() { return app_.scene(); }
    float frameSeconds() const { return frameSeconds_; }
    double secondsPlayed() const { return double(framesRun_) * frameSeconds_; }

    /// For tools that watch every frame, whoever runs it.
    std::function<void()> afterEachFrame;

    void runFrame();
    /// Runs frames for that many seconds of unscaled time.
    void wait(float seconds);

    /// Whether a usable control bound to the operation is on screen and uncovered.
    bool canTap(std::string_view operation);
    void tap(std::string_view operation);
    /// A hold button is named by its press operation in both.
    void press(const std::string& operation);
    void release(const std::string& operation);
    /// Puts a finger on a stick, named by its class, if there is none yet, and moves it to give a value.
    void stick(const std::string& name, Vec2 value);
    void liftStick(const std::string& name);
    /// Drags a slider to a fraction of its length, from the left or the top.
    void slide(std::string_view name, float fraction);
    void touch(std::int64_t id, PointerEvent::Kind kind, Vec2 point);
    void key(char key, bool down);
    void type(std::string_view text);

    /// A game-wide field, "pref.KEY", "scene" or "timeScale".
    Json get(std::string_view name);
    void set(std::string_view name, const Json& value);
    /// The object of that name or, failing that, the object of the component with that label.
    Object& object(std::string_view name);
    Vec3 where(std::string_view name) { return object(name).position(); }
    void place(Vec3 position);
    /// The name of the texture that the object's largest drawn mesh, on it or under it, wears.
    std::string look(std::string_view name);
    std::vector<std::string> texts() { return app_.canvas().visibleTexts(); }

    /// Draws the last frame, and waits for the GPU.
    DrawStats draw();
    Bitmap picture();
    void shot(const std::filesystem::path& file);
    /// Draws the last frame, and gives the share of its 3D view, 0 to 1, whose nearest drawn surface lies
    /// less than that many metres from the eye.
    float near(float metres);
    /// Draws the last frame, and gives how far from the eye its nearest drawn surface lies in each pixel of
    /// its 3D view.
    DistanceMap distances();
    /// Draws the last frame, and gives the share of its 3D view, 0 to 1, whose nearest drawn surface belongs
    /// to the drawn model of that object or of what hangs under it. `Player` is the body alone, wherever it
    /// sits, without the kite, its line or the reel; a vehicle counts with its rider. What a fade leaves out
    /// of the body is not drawn, and does not count.
    float seen(std::string_view name);
    /// The eye, the distances and what `seen` gives for that name, from one drawing of the picture and one
    /// of that model alone.
    Sight sight(std::string_view seenName);
    /// As the last frame left it.
    Eye eye();
    /// The camera that draws the picture.
    const Camera& drawingCamera();
    /// As `wait`, and returns the mixed sound in stereo.
    std::vector<std::int16_t> listen(float seconds);
    /// The sound of all the frames that `action` runs; with `solo`, only of the clips whose names begin so.
    std::vector<std::int16_t> listenTo(const std::function<void()>& action, std::string_view solo = {});
    FrameCosts bench(int frames);

private:
    struct Finger {
        std::int64_t id;
        Vec2 landedAt;
    };

    struct Recording {
        AudioOutput output{AudioOutput::Target::Recording};
        std::vector<std::int16_t> samples;
        long frames = 0;
    };

    void recordFrame();
    std::optional<ui::PlacedControl> uncoveredControl(std::string_view operation);
    ui::PlacedControl requireControl(std::string_view operation);
    Finger putFinger(Vec2 point);
    void liftFinger(const std::string& holding);
    const game::Field& field(std::string_view name) const;
    app::Screen& screen();
    /// Draws the last frame for its depths, at one sample to a pixel.
    void drawForDepth();
    /// The player's objects, and the vehicle that the player rides.
    std::vector<const Object*> playersOwn();
    /// The renderers of what `seen` looks for under that name.
    std::vector<Renderer*> modelOf(std::string_view name);
    /// The distances of the picture as only those renderers would draw it.
    DistanceMap distancesOfAlone(std::span<Renderer* const> model);

    // Made only when something is to be seen or heard.
    std::unique_ptr<app::Screen> screen_;
    std::unique_ptr<Recording> recording_;

    app::App app_;
    float frameSeconds_;
    long framesRun_ = 0;
    std::map<std::string, game::Field, std::less<>> fields_;
    /// By the operation or the stick that each is holding.
    std::map<std::string, Finger> fingers_;
    /// Below the numbers that scripts give their own fingers.
    std::int64_t nextFingerId_ = -1000;
};

} // namespace drive
