/*
 * Passes the main menu's buttons on to the App service. Both link addresses come from helpers that
 * are given the same App, so none is written here.
 */
#include "menus/giris.hpp"

#include "menus/store_links.hpp"
#include "platform/engine/app.hpp"
#include "platform/engine/engine.hpp"
#include "platform/reflect/type_registry.hpp"

namespace hp {

void giris::exitt() {
    engine().service<App>().quit();
}

void giris::more() {
    App& app = engine().service<App>();
    app.open_url(developer_page(app));
}

void giris::rate() {
    App& app = engine().service<App>();
    app.open_url(game_page(app));
}

void giris::reflect(TypeBuilder<giris>& t) {
    t.op("exitt", &giris::exitt).op("more", &giris::more).op("rate", &giris::rate);
}

}  // namespace hp
