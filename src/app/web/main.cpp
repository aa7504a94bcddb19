// The browser build's entry point (haulpark_web): starts the game once the
// page has read the save folder from the browser's storage, then leaves: the
// browser calls a frame back at each animation frame (no blocking loop).

#include <emscripten.h>

#include <iostream>
#include <memory>
#include <string>

#include "app/web/browser_game.hpp"

namespace {

// Lives as long as the page: the browser's callbacks outlast main.
std::unique_ptr<hp::web::BrowserGame>& the_game() {
    static std::unique_ptr<hp::web::BrowserGame> game;
    return game;
}

void frame(void* game) {
    if (!static_cast<hp::web::BrowserGame*>(game)->frame()) emscripten_cancel_main_loop();
}

}  // namespace

// The page's checks ask the running game through this (BrowserGame::probe).
extern "C" EMSCRIPTEN_KEEPALIVE const char* hp_web_probe(const char* what, const char* arg) {
    static std::string answer;
    answer = the_game() ? the_game()->probe(what, arg) : "";
    return answer.c_str();
}

int main() {
    the_game() = hp::web::BrowserGame::start(std::cerr);
    if (!the_game()) return 1;
    emscripten_set_main_loop_arg(&frame, the_game().get(), 0, 0);
    return 0;
}
