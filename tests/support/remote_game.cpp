/*
 * Drives the game in a separate process by sending one command per line and reading one JSON line
 * back. Everything else here is built from `ask`, which turns a refusal or silence into an
 * exception.
 */
#include "support/remote_game.h"

#include "drive/temporary_folder.h"

#include <fmt/format.h>
#include <fstream>
#include <nlohmann/json.hpp>

RemoteGame::RemoteGame(const std::filesystem::path& store, std::uint64_t seed)
    : Process(fmt::format("{}/tarvolo-drive --fps 25 --data {} --seed {}", buildFolder().string(),
                          store.string(), seed)) {}

drive::Json RemoteGame::ask(const std::string& command) const {
    writeLine(command);
    const std::optional<std::string> line = readLine(Patience);
    if (!line) {
        // The process is killed before throwing, since a late answer would otherwise be taken for
        // that of the next command.
        cutOff();
        throw drive::Refusal(
            fmt::format("{}: the game ended, or gave no answer within {} s", command, Patience.count()));
    }
    const drive::Json answer = drive::Json::parse(*line);
    if (answer.at("ok") != true) throw drive::Refusal(command + ": " + answer.dump());
    return answer.value("value", drive::Json());
}

std::vector<std::int16_t> RemoteGame::listen(float seconds) const {
    // The header of the game's WAV files, before the samples.
    constexpr std::streamoff HeaderBytes = 44;
    const drive::TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "mix.wav";
    ask(fmt::format("listen {} {}", seconds, file.string()));
    std::ifstream wav(file, std::ios::binary | std::ios::ate);
    // The file was opened at its end, so `tellg` is its size: 144 bytes leave 100 after the
    // header, which are 50 samples or 25 stereo pairs.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(wav.tellg() - HeaderBytes) / 2);
    wav.seekg(HeaderBytes).read(reinterpret_cast<char*>(samples.data()), std::ssize(samples) * 2);
    return samples;
}

void RemoteGame::taps(std::initializer_list<std::string> operations, float pause) const {
    for (const std::string& operation : operations) {
        ask("tap " + operation);
        ask(fmt::format("wait {}", pause));
    }
}

void RemoteGame::toSinglePlayer() const {
    taps({"Hard.Pula", "Hard.Pula", "TelaIni.Single"}, 1.5f);
}

void RemoteGame::toCity(float played) const {
    toSinglePlayer();
    // The city starts 0.2 s after the start button.
    taps({"TelaIni.StartTeste"}, 0.2f + played);
}
