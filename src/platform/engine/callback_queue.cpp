/*
 * Turns a failed callback into one log line. The owner's dynamic type decides how it is named and
 * whose engine's log is used, and log_callback_fault joins that name to the text of the exception.
 */
#include "platform/engine/callback_queue.hpp"

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <typeinfo>

#if defined(__GNUC__) || defined(__clang__)
#include <cxxabi.h>
#endif

#include "platform/engine/component.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"

namespace hp {

namespace {

// The class name without its namespaces: "TShop" for hp::TShop.
std::string type_name(const std::type_info& t) {
    std::string name = t.name();
#if defined(__GNUC__) || defined(__clang__)
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, hence free as the deleter; if it fails, the raw
    // name stays.
    std::unique_ptr<char, void (*)(void*)> plain(
        abi::__cxa_demangle(t.name(), nullptr, nullptr, &status), std::free);
    if (status == 0 && plain) name = plain.get();
#endif
    if (auto colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
    return name;
}

}  // namespace

std::string owner_name(const Object& o) {
    if (const auto* c = dynamic_cast<const Component*>(&o))
        return c->game_object().path() + " (" + type_name(typeid(*c)) + ")";
    if (const auto* g = dynamic_cast<const GameObject*>(&o)) return g->path();
    return type_name(typeid(o));
}

Log& owner_log(const Object& o) {
    if (const auto* c = dynamic_cast<const Component*>(&o)) return c->engine().log();
    // The reference cast throws std::bad_cast for an object that is neither a component nor a game
    // object.
    return dynamic_cast<const GameObject&>(o).engine().log();
}

void log_callback_fault(Log& log, std::string_view owner, const std::exception_ptr& fault) {
    std::string what = "an exception that is not a std::exception";
    try {
        // An exception_ptr gives no direct access to its exception, so it is rethrown and caught
        // by type. After something like throw 42, the empty catch-all leaves the default text.
        std::rethrow_exception(fault);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    log.write(std::string(owner) + " failed: " + what);
}

}  // namespace hp
