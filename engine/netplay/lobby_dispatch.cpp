/*
 * Turns one received command into at most one session call, choosing by id and checking the body
 * first. Winner, double and draw values pass through DecodeSeat with the session's current first
 * mover before the session sees them. Only lobby states touch the caller's link state.
 */
#include "engine/netplay/lobby_dispatch.h"

#include "engine/netplay/seat_coding.h"

static void OnLobbyState(uint32_t nState, LobbySession& session, int32_t& nLinkState) {
  if (nState == LOBBY_STATE_LOST_SIDE0 || nState == LOBBY_STATE_LOST_SIDE1) {
    // The link state is written before the session is called, so a session that asks NetPlay for
    // it during the call gets the new value.
    nLinkState = LINK_RESTORING;
    session.Pause(nState);
  } else if (nState == LOBBY_STATE_RESTORED) {
    nLinkState = LINK_UP;
    session.Resume();
  } else if (nState == LOBBY_STATE_SESSION_END) {
    nLinkState = LINK_ENDED_BY_LOBBY;
    session.QuitSession();
  }
}

static void OnGameResult(ByteSpan body, LobbySession& session) {
  const GameResultBody result = DecodeGameResult(body);
  // A result of the wrong size still ends the game: it arrives here as reason 7 without a winner.
  session.GameOver(DecodeSeat(result.nWinner, session.GetFirstShooter()), result.nReason, true,
                   result.nNextGameOffer, result.nNextGameStake, result.nNextDoubleState);
}

void DispatchLobbyCommand(const ReceivedCommand& command, LobbySession& session,
                          int32_t& nLinkState) {
  const ByteSpan body(command.vecData);
  // Decoded once for the four-byte commands; the other cases ignore it.
  const std::optional<uint32_t> nWord = DecodeU32Body(body);
  switch (command.dwData) {
    case NETID_LOBBY_STATE:
      if (nWord) OnLobbyState(*nWord, session, nLinkState);
      break;
    case NETID_NEXT_GAME:
      if (nWord) session.OnNextGame(*nWord);
      break;
    case NETID_NEW_GAME:
      if (auto newGame = DecodeNewGame(body)) session.OnNewGame(*newGame);
      break;
    case NETID_TOURNAMENT_END:
      session.OnTournamentFinished(DecodeTournamentText(body));
      break;
    case NETID_GAME_DATA:
      session.OnMoveRecord(command.vecData);
      break;
    case NETID_CHAT:
      if (auto chat = DecodeChat(body)) session.OnChatLine(ChatLineOf(*chat));
      break;
    case NETID_GAME_RESULT:
      OnGameResult(body, session);
      break;
    case NETID_DOUBLE_STATE:
      if (nWord) session.OnDoubleState(DecodeSeat(*nWord, session.GetFirstShooter()));
      break;
    case NETID_DRAW_STATE:
      if (nWord) session.OnDrawState(DecodeSeat(*nWord, session.GetFirstShooter()));
      break;
    default:
      break;
  }
}
