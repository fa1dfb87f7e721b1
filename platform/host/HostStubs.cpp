// Placeholder until the host options, shots and speaker log land.
#include "platform/host/KeyScript.h"
#include "platform/host/ShotWriter.h"
#include "platform/host/SpeakerLog.h"
#include "platform/host/StopSignal.h"

namespace host {
// Reports success for any text with a script of no steps, leaving the error string alone.
std::optional<KeyScript> ParseKeyScript(std::string_view, std::string&) { return KeyScript{}; }
// Answers as for an unknown key, whatever the token.
std::optional<std::vector<std::uint8_t>> KeyTokenBytes(std::string_view) { return std::nullopt; }
ShotWriter::ShotWriter(std::filesystem::path folder) : folder_(std::move(folder)) {}
void ShotWriter::WriteKeyShot(int, const Screen&) const {}
void ShotWriter::WriteEndShot(const Screen&) const {}
std::string ShotWriter::KeyShotStem(int n) { return std::to_string(n); }
SpeakerLog::SpeakerLog(const std::filesystem::path& file) : out_(file) {}
void SpeakerLog::Record(std::int64_t, int) {}
void InstallStopSignalHandlers() {}
// With 0 here, OpenOrThrow in ReplacingFile.cpp tries an open again after EINTR instead of
// throwing.
int PendingStopCode() { return 0; }
}  // namespace host
