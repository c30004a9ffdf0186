// Where the interface gets its textures and fonts by name. On Windows the Direct3D
// resource getters answer (ui_host_win32); tests install named stand-ins. Until a program
// installs a source every name gives null, and the interface draws without it.
#pragma once

#include <string>

class RenderResource;

class UIResourceSource {
 public:
  virtual ~UIResourceSource() = default;
  virtual RenderResource* GetTexture(const std::string& strName) = 0;
  virtual RenderResource* GetFont(const std::string& strName) = 0;

  static UIResourceSource& Current();
  // Null goes back to the source that has nothing.
  static void Install(UIResourceSource* pSource);
};

inline RenderResource* GetUITexture(const std::string& strName) {
  return UIResourceSource::Current().GetTexture(strName);
}
inline RenderResource* GetUIFont(const std::string& strName) {
  return UIResourceSource::Current().GetFont(strName);
}
