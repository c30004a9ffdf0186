// The dice on the table: where they wait and where they show their values, their looks,
// and the throw that both dice make together.
#include "engine/scene/render_item.h"
#include "tabulon/backgammon/backgammon_game.h"
#include "tabulon/view/backgammon_view.h"
#include "tabulon/view/view_ports.h"

namespace {

constexpr float FLOAT_EPS = 1.1920929e-07f;
constexpr float REPLACE_POWER = 0.5f;

}  // namespace

// A die is placed anew when it has no place, when its value is gone or when it lies on
// the half of the side that is not to move; a waiting die whose value has come is thrown.
void BackgammonView::UpdateDice() {
  BackgammonGame* pGame = m_host.GetBackgammon();
  if (!pGame) return;
  const int nActiveSide = m_host.GetActiveSide();
  const int nState = pGame->GetState();
  bool bReplace = false, bThrow = false;
  for (int i = 0; i < 2; ++i) {
    const BgDieRecord& die = m_arrDice[i];
    const bool bWrongHalf = (die.position.x < BG_BOARD_CENTRE_X ? 0 : 1) != nActiveSide;
    const int nValue = pGame->GetDie(i);
    if (die.nState == DIE_NOT_PLACED) bReplace = true;
    if (die.nState == DIE_SHOWING && (nValue == 0 || bWrongHalf)) bReplace = true;
    if (die.nState == DIE_WAITING) {
      if (nValue != 0) bThrow = true;
      if (nState == BG_STATE_TURN && bWrongHalf) bReplace = true;
    }
  }
  const int nSeed = bReplace ? m_host.DrawLookRandom() : 0;
  float fPower = 0;
  if (bThrow) {
    fPower = GetThrowPower(m_nHoldTime);
    if (fPower < FLOAT_EPS)
      fPower = LookUniform([this] { return m_host.DrawLookRandom(); }, 0.1f, 1.0f);
  }
  const bool bMoverWhite = m_host.GetSideColour(nActiveSide) == COLOUR_WHITE;
  for (int i = 0; i < 2; ++i) {
    BgDieRecord& die = m_arrDice[i];
    if (!die.pItem) continue;
    // The opening shows one die per player; later both dice have the mover's colour.
    const bool bWhite = nState == BG_STATE_TURN ? bMoverWhite : i == 0;
    die.pItem->m_pMesh = bWhite ? m_pWhiteDiceMesh : m_pRedDiceMesh;
    die.pItem->SetTechnique(
        pGame->DieHasUses(i) || pGame->IsDiceEmpty() ? "RenderBgmDice" : "RenderBgmDiceDisabled",
        2);
    if (bThrow) {
      StartDiceThrow(i, fPower);
      continue;
    }
    if (bReplace) PlaceDie(i, pGame->GetDie(i), REPLACE_POWER, nSeed);
    die.pItem->SetPositionRotation(die.position, die.angles);
    die.pItem->m_bVisible = true;
  }
  if (bThrow) m_nHoldTime = 0;
}

void BackgammonView::PlaceDie(int i, int nValue, float fPower, int nSeed) {
  BackgammonGame* pGame = m_host.GetBackgammon();
  const int nState = pGame ? pGame->GetState() : BG_STATE_TURN;
  const bool bSideOne = m_host.GetActiveSide() == 1;
  BgDieRecord& die = m_arrDice[i];
  DieSituation situation;
  situation.bMirror = bSideOne && nState < BG_STATE_OPENING_ROLLED;
  situation.bRightTray = bSideOne && nState == BG_STATE_TURN;
  situation.fCurrentZ = die.position.z;
  const DiePose pose = ::PlaceDie(i, nValue, fPower, nSeed, situation, die.angles,
                                  [this] { return m_host.DrawLookRandom(); });
  die.position = pose.position;
  die.angles = pose.angles;
  die.nState = nValue >= 1 && nValue <= 6 ? DIE_SHOWING : DIE_WAITING;
}

void BackgammonView::StartDiceThrow(int i, float fPower) {
  BackgammonGame* pGame = m_host.GetBackgammon();
  DiceMotion& motion = m_arrDiceMotions[i];
  BgDieRecord& die = m_arrDice[i];
  motion.m_vStart = motion.m_vCurrent = die.position;
  motion.m_vStartAngles = motion.m_vCurrentAngles = die.angles;
  PlaceDie(i, pGame ? pGame->GetDie(i) : 0, fPower, 0);
  motion.m_vEnd = die.position;
  motion.m_vEndAngles = die.angles;
  motion.m_fElapsed = 0;
  motion.m_fDuration =
      DiceThrowSeconds(fPower, LookUniform([this] { return m_host.DrawLookRandom(); }, 0.1f, 0.2f));
  motion.m_fPower = fPower;
  motion.m_nSpin = m_host.GetActiveSide() == 0 ? 1 : -1;
  motion.m_bRunning = true;
}
