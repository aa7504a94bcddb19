#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

namespace hp::web {

// Where the page keeps things: the content packed beside the module, and the
// save on the browser's persistent storage (an IndexedDB mount, docs/web.md).
inline const std::filesystem::path kContentDir = "/content";
inline const std::filesystem::path kSaveFile = "/save/haulpark.db";

// The game in the browser page, one frame per animation frame: the engine on
// the main menu, the save from the browser's storage, the window on the page's
// canvas. The browser calls `frame` back; nothing blocks.
class BrowserGame {
  public:
    // Null, with the reason on `err`, when the game cannot start.
    static std::unique_ptr<BrowserGame> start(std::ostream& err);
    ~BrowserGame();
    BrowserGame(const BrowserGame&) = delete;
    BrowserGame& operator=(const BrowserGame&) = delete;

    // One frame. False once the game is over (it quit, or a frame failed).
    bool frame();

    // What the page's checks ask the game (web/test/): "caption TEXT", the
    // centre of the topmost text reading TEXT in the page's CSS pixels ("X,Y",
    // empty when none is drawn); "object NAME", the centre of the first active
    // object of that name with a RectTransform; "touches", the fingers down;
    // "scene", the active scene's name; "player",
    // the position of the object tagged Player ("X,Y,Z"); "int KEY", a saved
    // int; "set-int KEY=VALUE", writes and saves one.
    std::string probe(std::string_view what, std::string_view arg);

    struct Parts;

  private:
    explicit BrowserGame(std::unique_ptr<Parts> parts);
    std::unique_ptr<Parts> parts_;
};

}  // namespace hp::web
