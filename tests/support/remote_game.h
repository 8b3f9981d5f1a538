#pragma once

#include "drive/driver.h"
#include "support/process.h"

/// The scripted player as a program of its own, so that nothing but the disk can carry anything over, and a
/// command that never comes back can be given up.
class RemoteGame : public Process {
public:
    /// Answers that take longer than this, in seconds of the clock on the wall, are taken to be lost.
    static constexpr std::chrono::seconds Patience{120};

    explicit RemoteGame(const std::filesystem::path& store, std::uint64_t seed = 1);

    /// The value that the game answers. Throws `drive::Refusal` if it refuses, or if it gives no answer in
    /// time, when it is stopped.
    drive::Json ask(const std::string& command) const;
    /// As `wait`, and gives back the mix in stereo, as the game wrote it to a WAV file.
    std::vector<std::int16_t> listen(float seconds) const;
    /// Taps each operation, and waits after each.
    void taps(std::initializer_list<std::string> operations, float pause = 0.3f) const;
    /// From the hardware screen to the single player page of the title.
    void toSinglePlayer() const;
    /// From the hardware screen into a game, which then runs about that long.
    void toCity(float played = 12.3f) const;
};
