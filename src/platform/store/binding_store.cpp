/*
 * Translates between Bindings and the text values in a SaveStore, one key per action. Loading lays
 * stored text over the defaults, and saving compares against those same defaults.
 */
#include "platform/store/binding_store.hpp"

#include "platform/engine/log.hpp"
#include "platform/store/save_store.hpp"

namespace hp {

std::string binding_key(Action action) {
    return std::string(kBindingKeyPrefix) + std::string(action_info(action).name);
}

Bindings load_bindings(const SaveStore& store, Log* log) {
    Bindings b = Bindings::defaults();
    for (const ActionInfo& a : all_actions()) {
        const std::string key = binding_key(a.action);
        // Tested apart from the read because get_string gives "" for an absent key, which would
        // then be parsed as a stored value.
        if (!store.has(key)) continue;
        const std::string text = store.get_string(key);
        if (!b.parse(a.action, text) && log)
            log->write("controls: " + key + " holds \"" + text + "\", kept the default");
    }
    return b;
}

void save_bindings(SaveStore& store, const Bindings& bindings) {
    const Bindings defaults = Bindings::defaults();
    for (const ActionInfo& a : all_actions()) {
        const std::string key = binding_key(a.action);
        const std::string text = bindings.text(a.action);
        // Erasing here also clears an older choice when the player goes back to the default.
        if (text == defaults.text(a.action))
            store.erase(key);
        else
            store.set_string(key, text);
    }
    // The loop changed memory alone; this one save commits all the actions together.
    store.save();
}

void reset_bindings(SaveStore& store) {
    for (const ActionInfo& a : all_actions()) store.erase(binding_key(a.action));
    store.save();
}

}  // namespace hp
