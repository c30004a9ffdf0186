// Connects the interface to the client: the render window's messages go to the window
// manager before anything else, the mouse input asks it whether a modal window is up (the
// camera then stands still), the frame's interface step runs the client's update, and a
// new back buffer lays the tree out. The Direct3D fonts and textures, the frame timer and
// the Windows helpers the interface needs are installed behind its ports here.
#pragma once

#include <functional>

class RenderSystem;

// Call before the render system creates its device. fnFrame is the client's per-frame step
// (draining the event queue, updating panes); it may be empty.
void InstallInterface(RenderSystem& render, std::function<void()> fnFrame);
