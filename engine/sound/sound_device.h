// The one sound device of the process. It is opened before the render window exists and
// bound to the window afterwards; a failure in either step leaves it unavailable for the
// rest of the run, and every sound then stays silent.
#pragma once

#include <memory>

#include "engine/base/singleton.h"
#include "engine/sound/sound_port.h"

class SoundDevice : public SingletonBase {
 public:
  static SoundDevice* Instance();
  // Tests make a device of their own over a fake system.
  explicit SoundDevice(SoundSystemPort* pSystem = nullptr) : m_pSystem(pSystem) {}

  // The audio system CreateDevice opens; set before the first CreateDevice.
  void UseSystem(SoundSystemPort* pSystem) { m_pSystem = pSystem; }

  // True at once when a device exists; otherwise opens the default device and marks the
  // device not available when that fails.
  bool CreateDevice();
  // Binds the device to the window (normal cooperation, else priority) and sets the
  // primary format; false, releasing the device, when neither level is granted.
  bool Create(uintptr_t hWindow);
  void ReleaseDevice() { m_pDevice.reset(); }

  // Null while there is no device: callers test it before any sound work.
  SoundDevicePort* Get() const { return m_pDevice.get(); }
  bool IsNotAvailable() const { return m_bNotAvailable; }
  // True for the first play of the process only: that play primes its buffer silently.
  bool TakeFirstPlay();

 private:
  SoundSystemPort* m_pSystem;
  std::unique_ptr<SoundDevicePort> m_pDevice;
  bool m_bNotAvailable = false;
  bool m_bFirstPlay = true;
};
