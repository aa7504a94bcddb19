/*
 * Builds store page addresses from configuration, falling back to built-in defaults.
 */
#include "menus/store_links.hpp"

#include "platform/engine/app.hpp"
#include "platform/engine/url.hpp"

namespace hp {

namespace {

std::string config_or(const App& app, std::string_view name, std::string_view fallback) {
    std::string value = app.config(name);
    return value.empty() ? std::string(fallback) : value;
}

std::string store_page(const App& app, std::string_view path, std::string_view id) {
    return "https://" + config_or(app, "storeWebHost", kDefaultStoreWebHost) + std::string(path) +
           "?id=" + percent_encode_query(id);
}

}  // namespace

std::string developer_page(const App& app) {
    return store_page(app, "/store/apps/dev",
                      config_or(app, "developerStoreId", kDefaultDeveloperStoreId));
}

std::string game_page(const App& app) {
    return store_page(app, "/store/apps/details", app.package_identifier());
}

}  // namespace hp
