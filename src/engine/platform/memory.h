#pragma once

namespace engine {

/// Has large blocks go straight back to the system when they are freed. Call it before any thread starts.
void keepHeapLean();

/// Gives back to the system what building a scene needed only for a moment.
void returnFreeMemory();

} // namespace engine
