// Frame timing reads the performance counter, whose value may differ between processors
// on some machines; the main thread therefore stays on one of them. The Direct3D device
// is the exception: a software rasteriser counts its render threads from the creating
// thread's processors and starts them with that thread's affinity, so a device created on
// a pinned thread draws on one core.
#pragma once

#include <functional>

// Restricts the calling thread to the lowest processor of the process's affinity mask;
// nothing happens when the mask cannot be read or is 0.
void PinToOneCpu();

// Runs fnCall with the calling thread free to use every processor of the process, then
// gives the thread its own affinity back. Nothing in fnCall may read the frame timer.
void RunOnEveryCpu(const std::function<void()>& fnCall);
