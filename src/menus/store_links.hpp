#pragma once

#include <string>
#include <string_view>

namespace hp {

class App;

// The app store's web pages for this game. The host and the developer's
// identifier are the configuration values "storeWebHost" and
// "developerStoreId" (defaults below when unset or empty); the game's own
// page uses the package identifier as the platform gives it at the call.
// Each identifier is percent-encoded as the "id" query value, so no
// identifier can change the page's path or add query values.
inline constexpr std::string_view kDefaultStoreWebHost = "play.google.com";
inline constexpr std::string_view kDefaultDeveloperStoreId = "haulpark";

// "https://HOST/store/apps/dev?id=DEVELOPER"
std::string developer_page(const App& app);
// "https://HOST/store/apps/details?id=PACKAGE"
std::string game_page(const App& app);

}  // namespace hp
