#pragma once

namespace engine {

/// Keeps the system's sound libraries from writing their own pages of errors where there is no device.
/// To be called before any of them is used. ALSOFT_LOGLEVEL in the environment brings OpenAL's back.
void muteSoundNotices();

} // namespace engine
