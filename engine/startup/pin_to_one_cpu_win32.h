// Frame timing reads the performance counter, whose value may differ between processors
// on some machines; the main thread therefore stays on one of them.
#pragma once

// Restricts the calling thread to the lowest processor of the process's affinity mask;
// nothing happens when the mask cannot be read or is 0.
void PinToOneCpu();
