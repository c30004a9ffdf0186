// Index: the item · a show's start and stop · sparks: spawn, trail, burst · drawing.
#include "engine/cinematograph/fireworks.h"

#include <cmath>

#include "engine/resources/render_resource.h"

namespace {

// Spawn scales this by 1 + u / 4 with u from -1 to 1, so a spark's burst phase lasts 3 to 5
// seconds.
constexpr float LIFETIME_BASE = 4.0f;
constexpr float RISE_TIME = 1.0f;
constexpr float DRAG = 1.8f;
constexpr Vec3 GRAVITY = {0, -9.8f, 0};
// Radians per call, not per second: StepSpark turns a spark by 0 to 0.04 each frame, so the spin
// rate follows the frame rate.
constexpr float SPIN_STEP = 0.02f;
constexpr float SPRITE_CENTRE = 32.0f;
constexpr uint32_t FIREWORKS_EFFECT_FLAGS = 2;

uint32_t Channel(float f) { return static_cast<uint32_t>(f * 255.0f) & 0xFF; }

}  // namespace

Fireworks::~Fireworks() {
  // The show holds a plain pointer to this item; clearing it makes a later Start return false
  // instead of touching a destroyed item.
  if (m_pRenderHandler) m_pRenderHandler->ForgetItem();
}

void Fireworks::Render(DrawLayer& layer) {
  if (!m_bVisible || !m_pRenderHandler) return;
  BeginEffect(layer);
  layer.SetWorld(m_matWorld);  // the sprites' object space is the room's
  m_pRenderHandler->Draw(layer);
  EndEffect(layer);
}

FireworksShow::~FireworksShow() {
  if (m_pItem) m_pItem->m_pRenderHandler = nullptr;
}

// The item has no name, so no cache holds it; the root group owns it.
bool FireworksShow::CreateHandler(RenderResource* pSprite, RenderResource* pTexture,
                                  RenderGroup& root) {
  // A linked item also refuses the call, so a show has at most one item at a time; after
  // ForgetItem a new one can be made.
  if (!pSprite || !pTexture || m_pItem) return false;
  m_pSprite = pSprite;
  m_pTexture = pTexture;
  m_pItem = new Fireworks;
  root.AddChild(m_pItem);
  m_pItem->SetTechnique("RenderFireworks", FIREWORKS_EFFECT_FLAGS);
  m_pItem->m_pRenderHandler = this;
  m_pItem->m_bVisible = false;
  return true;
}

bool FireworksShow::Start() {
  if (!m_pItem) return false;
  // Drawn once per burst, so all sparks share one rocket; it leans between -20 and 20 in x.
  Vec3 rise = {DrawU() * 20.0f, 30.0f, 0.0f};
  for (uint32_t i = 0; i < NUM_SPARKS; ++i)
    Spawn(m_arrSparks[i], static_cast<uint16_t>(i % 3), LIFETIME_BASE, {0, 0, 0}, rise);
  // The burst count is left alone, because EndBurstIfDone also calls Start between the bursts of
  // one show; Stop is what clears it.
  m_fTime = 0;
  m_pItem->m_bVisible = true;
  return true;
}

void FireworksShow::Stop() {
  if (m_pItem) m_pItem->m_bVisible = false;
  m_nBurstCount = 0;
}

// Two draws in a fixed order: the first minus the second.
float FireworksShow::DrawU() {
  // Separate statements fix the order of the draws; inside one expression the compiler could call
  // them either way round and flip the sign. The result lies between -1 and 1.
  int32_t nFirst = m_fnRand();
  int32_t nSecond = m_fnRand();
  return static_cast<float>(nFirst - nSecond) / static_cast<float>(FIREWORKS_RAND_MAX);
}

void FireworksShow::Spawn(Spark& spark, uint16_t nKind, float fLifetimeBase, Vec3 launch,
                          Vec3 rise) {
  float dx = DrawU(), dy = DrawU(), dz = DrawU();
  // Clears age and spin from the previous burst; an old age of 1 or more would end the new burst
  // during its rise.
  spark = Spark();
  spark.nKind = nKind;
  spark.riseVelocity = rise;
  spark.launchPoint = launch;
  spark.burstVelocity = rise + Normalize({dx, dy, dz}) * 15.0f;
  spark.fLifetime = (DrawU() * 0.25f + 1.0f) * fLifetimeBase;
  PlaceOnTrail(spark, -RISE_TIME);
}

// Each spark lags its rocket by a fresh 0 to 0.1 s every frame: the trail sparkles.
void FireworksShow::PlaceOnTrail(Spark& spark, float t) {
  // Before the burst t is negative, so k is too and the trail stays below the launch point. At t =
  // -0.5, k is -0.5 to -0.6, and a rise of 30 gives y from -10 to -12.
  float k = t - (1.0f + DrawU()) / 20.0f;
  spark.position = spark.launchPoint + spark.riseVelocity * (k * 2.0f / 3.0f);
}

void FireworksShow::StepSpark(Spark& spark, float t) {
  if (t < 0) return PlaceOnTrail(spark, t);
  Vec3 pull = spark.burstVelocity * DRAG + GRAVITY;
  // The position is worked out from t alone, not added up frame by frame. Both terms are zero at t
  // = 0, which puts the spark exactly on its launch point.
  spark.position = spark.launchPoint + pull * ((1.0f - std::exp(-DRAG * t)) / (DRAG * DRAG)) +
                   GRAVITY * (t / DRAG);
  spark.fAge = t / spark.fLifetime;
  if (spark.fAge >= 1.0f) return;
  // q grows from 0.25 at birth to 2.25 at death, so red falls from 0.88 to 0.32 while blue falls
  // from 0.61 to 0.01.
  float q = (spark.fAge + 0.5f) * (spark.fAge + 0.5f);
  spark.fRed = std::exp(-0.5f * q);
  spark.fGreen = std::exp(-1.8f * q);
  spark.fBlue = std::exp(-2.0f * q);
  spark.fSize = std::exp(-q);
  if (spark.nKind == 0) spark.fSpin += (1.0f + DrawU()) * SPIN_STEP;
  if (spark.nKind == 1) spark.fSpin -= (1.0f + DrawU()) * SPIN_STEP;
}

bool FireworksShow::Step(float fStep) {
  m_fTime += fStep;
  float t = m_fTime - RISE_TIME;
  for (Spark& spark : m_arrSparks) StepSpark(spark, t);
  return EndBurstIfDone();
}

bool FireworksShow::EndBurstIfDone() {
  // One live spark keeps the burst going, so the longest lifetime among them sets its length.
  for (const Spark& spark : m_arrSparks)
    if (spark.fAge < 1.0f) return true;
  ++m_nBurstCount;
  if (m_nBurstCount < NUM_BURSTS && Start()) return true;
  // The sparks stay dead after this, so callers must stop stepping once false is returned: another
  // Step would count a burst and start anew.
  Stop();
  return false;
}

Matrix4 SparkTransform(const Spark& spark) {
  Mat4 m = MatrixMultiply(MatrixRotationYawPitchRoll(0, 0, spark.fSpin),
                          MatrixScaling(spark.fSize, spark.fSize, 0));
  const Vec3& p = spark.position;
  // Translation comes last, so neither spin nor size shifts the sprite's place.
  m = MatrixMultiply(m, MatrixTranslation(5 * p.x, 5 * p.y + 50, 1500 - 100 * p.z));
  Matrix4 out;
  for (int i = 0; i < 16; ++i) out.m[i] = m.m[i];
  return out;
}

uint32_t SparkColour(const Spark& spark, uint32_t nIndex) {
  uint32_t arrRgb[3] = {Channel(spark.fRed), Channel(spark.fGreen), Channel(spark.fBlue)};
  // The mask keeps the sum from carrying into the neighbouring channel: red 225 with index 99
  // gives 324, which wraps to 68.
  arrRgb[spark.nKind % 3] = (arrRgb[spark.nKind % 3] + nIndex) & 0xFF;
  return 0xFF000000u | arrRgb[0] << 16 | arrRgb[1] << 8 | arrRgb[2];
}

void FireworksShow::Draw(DrawLayer& layer) const {
  // Cleared before the early returns, so a Draw that puts nothing on screen reports zero.
  m_nSparksDrawn = 0;
  if (!m_pSprite || !m_pTexture) return;
  if (!layer.BeginSprites(*m_pSprite, SPRITE_OBJECTSPACE | SPRITE_DONOTMODIFY_RENDERSTATE)) return;
  for (uint32_t i = 0; i < NUM_SPARKS; ++i) {
    const Spark& spark = m_arrSparks[i];
    if (spark.fAge >= 1.0f) continue;
    layer.DrawSprite(*m_pSprite, *m_pTexture, SparkTransform(spark), SPRITE_CENTRE, SPRITE_CENTRE,
                     SparkColour(spark, i));
    ++m_nSparksDrawn;
  }
  layer.EndSprites(*m_pSprite);
}
