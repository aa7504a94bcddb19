// The player's controls in the save: a rebinding survives a restart through
// the store file, only differences are stored, a reset brings the defaults.

#include "platform/store/binding_store.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/engine/engine.hpp"
#include "platform/engine/input.hpp"
#include "platform/engine/log.hpp"
#include "platform/store/save_store.hpp"

namespace hp {
namespace {

namespace fs = std::filesystem;

// Makes a new, empty directory for one test. mkdtemp writes the chosen name over the X characters
// in the string's own buffer, so tmpl holds the real path afterwards.
fs::path fresh_dir() {
    std::string tmpl = (fs::temp_directory_path() / "hp_bindings.XXXXXX").string();
    if (mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    return tmpl;
}

TEST(BindingStore, RebindingSurvivesARestart) {
    const fs::path dir = fresh_dir();
    const fs::path file = dir / "save.db";
    Log log;
    {
        // Each block opens the file anew and closes it at its end, so the next one can see only
        // what reached the disk.
        SaveStore store = SaveStore::open_file(file, log);
        store.set_int("Coins", 5);
        Bindings b = load_bindings(store);
        EXPECT_EQ(b, Bindings::defaults());
        ASSERT_FALSE(b.clashes(Action::Horn, Control::key(Key::R)).empty());  // warned
        // Rebinding adds R to Horn and takes it away from Reverse, which held it by default. One
        // call so changes two actions, and Reverse gets a stored key as well.
        b.rebind(Action::Horn, Control::key(Key::R));
        // Unlike rebind, set replaces the action's whole list of controls.
        b.set(Action::Camera, {Control::button(PadButton::RightShoulder)});
        save_bindings(store, b);
        // Only the changed actions have keys, under the program's own prefix.
        std::vector<std::string> keys;
        for (const std::string& k : store.keys())
            if (k.starts_with("haulpark.controls.")) keys.push_back(k);
        EXPECT_EQ(keys,
                  (std::vector<std::string>{"haulpark.controls.Camera", "haulpark.controls.Horn",
                                            "haulpark.controls.Reverse"}));
    }
    {
        SaveStore store = SaveStore::open_file(file, log);
        EXPECT_EQ(store.get_int("Coins"), 5);
        Engine engine;
        Input& input = engine.service<Input>();
        input.set_bindings(load_bindings(store));
        // The default controls stay in front and the new key is added at the end.
        EXPECT_EQ(input.bindings().text(Action::Horn), "H, Pad.LeftStick, R");
        EXPECT_EQ(input.bindings().text(Action::Reverse), "Pad.Y");
        input.press(Key::R);
        engine.frame(0.02);
        EXPECT_TRUE(input.get_action(Action::Horn));
        EXPECT_FALSE(input.get_action(Action::Reverse));
        // Only the controls go back to their defaults; the last block checks that Coins is still
        // 5.
        reset_bindings(store);
    }
    {
        SaveStore store = SaveStore::open_file(file, log);
        EXPECT_EQ(load_bindings(store), Bindings::defaults());
        EXPECT_EQ(store.get_int("Coins"), 5);
    }
    fs::remove_all(dir);
}

TEST(BindingStore, BadValueKeepsDefaultAndLogs) {
    SaveStore store = SaveStore::memory();
    // One control that cannot be read rejects the whole value: W is not taken on its own, and the
    // action keeps its full default list.
    store.set_string("haulpark.controls.Throttle", "W, Pad.Turbo");
    store.set_string("haulpark.controls.Brake", "");  // unbound on purpose
    Log log;
    const Bindings b = load_bindings(store, &log);
    EXPECT_EQ(b.text(Action::Throttle), Bindings::defaults().text(Action::Throttle));
    EXPECT_TRUE(b.controls(Action::Brake).empty());
    ASSERT_FALSE(log.lines().empty());
    EXPECT_EQ(log.lines().back(),
              "controls: haulpark.controls.Throttle holds \"W, Pad.Turbo\", kept the default");
}

}  // namespace
}  // namespace hp
