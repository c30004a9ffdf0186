// The fireworks show that celebrates a win: three bursts in a row, each a rocket whose
// 100 sparks rise as a trail for one second and then burst, fall, spin and fade. Its
// sparks are drawn as sprites by a `Fireworks` render item under the root group, visible
// only while a show runs. The physics is platform-free; random numbers come from an
// injected generator of the C library's kind (0 to 32767).
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "engine/scene/render_item.h"
#include "engine/vecmath/vec_math.h"

class RenderResource;
class FireworksShow;

constexpr int32_t FIREWORKS_RAND_MAX = 32767;
constexpr uint32_t NUM_SPARKS = 100;
constexpr uint32_t NUM_BURSTS = 3;

struct Spark {
  Vec3 position;
  Vec3 riseVelocity;   // the rocket's, shared by the sparks of a burst
  Vec3 launchPoint;    // where the burst happens
  Vec3 burstVelocity;  // rise velocity + 15 x a random unit vector
  float fRed = 0.1f, fGreen = 0.1f, fBlue = 0.1f;
  float fLifetime = 0;  // seconds of the burst phase
  float fAge = 0;       // burst time / lifetime; 1 or more is dead
  uint16_t nKind = 0;   // index modulo 3: how it spins and which channel its index tints
  float fSize = 0.1f;
  float fSpin = 0;
};

// The render item; it draws the show it is linked to.
// Item and show are linked both ways; whichever goes first unlinks the other, since the
// root group and the show's owner end in either order at exit.
class Fireworks : public RenderItem {
 public:
  ~Fireworks() override;
  void Render(DrawLayer& layer) override;
  FireworksShow* m_pRenderHandler = nullptr;
};

class FireworksShow {
 public:
  using Generator = std::function<int32_t()>;
  explicit FireworksShow(Generator fnRand) : m_fnRand(std::move(fnRand)) {}
  FireworksShow(const FireworksShow&) = delete;
  FireworksShow& operator=(const FireworksShow&) = delete;
  ~FireworksShow();

  // Makes the hidden item under pRoot; nothing without the sprite or the texture.
  bool CreateHandler(RenderResource* pSprite, RenderResource* pTexture, RenderGroup& root);
  // The first burst of a show; false without an item.
  bool Start();
  // True while the show runs; after the third burst it stops by itself.
  bool Step(float fStep);
  void Stop();
  void Draw(DrawLayer& layer) const;

  void ForgetItem() { m_pItem = nullptr; }
  bool HasItem() const { return m_pItem != nullptr; }
  const Fireworks* GetItem() const { return m_pItem; }
  const std::array<Spark, NUM_SPARKS>& GetSparks() const { return m_arrSparks; }
  uint32_t GetBurstCount() const { return m_nBurstCount; }
  // The sparks the last Draw put on screen (a trace can tell them from other sprites).
  uint32_t GetSparksDrawn() const { return m_nSparksDrawn; }
  float GetTime() const { return m_fTime; }

 private:
  float DrawU();
  void Spawn(Spark& spark, uint16_t nKind, float fLifetimeBase, Vec3 launch, Vec3 rise);
  void PlaceOnTrail(Spark& spark, float t);
  void StepSpark(Spark& spark, float t);
  bool EndBurstIfDone();

  Generator m_fnRand;
  RenderResource* m_pSprite = nullptr;
  RenderResource* m_pTexture = nullptr;
  Fireworks* m_pItem = nullptr;
  std::array<Spark, NUM_SPARKS> m_arrSparks;
  float m_fTime = 0;
  uint32_t m_nBurstCount = 0;
  mutable uint32_t m_nSparksDrawn = 0;
};

// Where a spark's sprite goes: rotation about z by its spin, scaling by its size, then
// show space to the room: (5x, 5y + 50, 1500 - 100z).
Matrix4 SparkTransform(const Spark& spark);
// Opaque ARGB of its colour, the spark's index added to one channel by its kind.
uint32_t SparkColour(const Spark& spark, uint32_t nIndex);
