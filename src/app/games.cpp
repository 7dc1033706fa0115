/*
 * Builds a new list on each call: four games have a class of their own, three are plain
 * platform::Game objects told apart by name.
 */
#include "app/games.h"

#include "games/ball/bolvo_game.h"
#include "games/trivia/tullik_game.h"
#include "games/wordblock/seruna_game.h"
#include "games/wordsearch/lexova_game.h"

namespace app {

std::vector<platform::Game*> MakeGames() {
  return {
      new wordsearch::LexovaGame,  new trivia::TullikGame,     new wordblock::SerunaGame, new platform::Game("Trade"),
      new platform::Game("Bingo"), new platform::Game("Cube"), new ball::BolvoGame,
  };
}

}  // namespace app
