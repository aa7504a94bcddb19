#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/lib/inspector/inspector.hpp"
#include "frontend/world_lines.hpp"
#include "platform/render/frame_snapshot.hpp"

namespace hp::frontend {

// The developer's inspector window, drawn as UI over the game's in a panel
// along the right edge: time scale controls, the outline switch and the
// store button; the scene tree (click selects, the wheel scrolls); the
// selected object's components with every registered field (click a bool to
// flip it, click any other to type a new value, Return sets it, Escape
// leaves; Up and Down step a number); the last log lines. Everything
// it shows and changes goes through inspect::Inspector, so no class needs
// code of its own here. It takes only the input that falls on its panel,
// and keys while a field is typed into.
class InspectorView {
  public:
    // `store_dir`: where "Write store" puts its copy.
    InspectorView(Engine& engine, std::filesystem::path store_dir);

    bool open() const { return open_; }
    void set_open(bool on);

    // Lays the panel out and adds it to the frame's UI (nothing while closed).
    void draw(FrameSnapshot& frame);
    // Collider (cyan) and trigger (green) outlines of every active object
    // while outlines are switched on.
    std::vector<WorldLine> outlines() const;

    // Input in the screen pixels of the last draw; each returns true when it
    // was the inspector's (the game does not see it then).
    bool press(Vec2 point);
    bool scroll(Vec2 point, float amount);
    bool text(std::string_view typed);  // while a field is typed into
    // Up and Down step a number being typed into by 1 (0.1 when it has a
    // decimal point) and set it at once, for tuning while the game runs.
    enum class EditKey { Backspace, Return, Escape, Up, Down };
    bool key(EditKey key);
    bool editing() const { return edit_.has_value(); }

    void select(GameObject* object) { selected_ = object; }
    GameObject* selected() const { return selected_.get(); }
    // What the last edit or button said (empty: it went well).
    const std::string& status() const { return status_; }
    inspect::Inspector& model() { return model_; }

  private:
    struct Hot {
        Rect rect;
        std::function<void()> click;
        std::function<void(float)> wheel{};
    };
    struct Edit {
        Ref<GameObject> object;
        std::string type, field, text;
    };
    void button(FrameSnapshot& f, Rect r, std::string label, std::function<void()> click);
    void row_text(FrameSnapshot& f, Rect r, std::string s, Color c, int size = 13);
    void field_rows(FrameSnapshot& f, float x, float& y, float bottom, float w);
    void begin_edit(GameObject& object, const std::string& type, const std::string& field,
                    const json& value);
    void set(GameObject& object, const std::string& type, const std::string& field,
             const json& value);
    void step(int direction);

    Engine& engine_;
    inspect::Inspector model_;
    std::filesystem::path store_dir_;
    bool open_ = false;
    Ref<GameObject> selected_;
    std::optional<Edit> edit_;
    std::string status_;
    int tree_scroll_ = 0, field_scroll_ = 0;
    Rect panel_{};
    std::vector<Hot> hot_;
};

// How the inspector writes a field's value for editing: strings as they
// are, bools in JSON, numbers to four decimals without trailing zeros, a
// list of numbers "x,y,z" (the form a script's `set` line reads).
std::string field_text(const json& value);

}  // namespace hp::frontend
