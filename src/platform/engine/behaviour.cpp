#include "platform/engine/behaviour.hpp"

#include "platform/engine/engine.hpp"

namespace hp {

SequenceHandle Behaviour::start_sequence(Sequence sequence) {
    Engine& e = engine();
    if (being_destroyed()) {
        e.log().write("sequence not started: " + game_object().path() + " is being destroyed");
        return {};
    }
    if (!game_object().active_in_hierarchy()) {
        e.log().write("sequence not started: " + game_object().path() + " is inactive");
        return {};
    }
    // Drop handles of finished sequences so the list stays short.
    if (sequences_.size() >= 8)
        std::erase_if(sequences_, [](const SequenceHandle& h) { return !h.running(); });
    SequenceHandle h = e.scheduler().start(*this, std::move(sequence));
    if (h.running()) sequences_.push_back(h);
    return h;
}

void Behaviour::set_update_idle(bool idle) {
    if (update_idle_ == idle) return;
    update_idle_ = idle;
    // Not live: its frame-list places are empty (or gone, once destroyed) and
    // are set from the flag when it becomes live.
    if (live_) engine().sync_running(*this);
}

void Behaviour::stop_all_sequences() {
    auto list = std::move(sequences_);
    sequences_.clear();
    for (auto& h : list) h.stop();
}

double Behaviour::time() const {
    return engine().time();
}
float Behaviour::delta_time() const {
    return static_cast<float>(engine().delta_time());
}
Log& Behaviour::log() const {
    return engine().log();
}
Random& Behaviour::random() const {
    return engine().random();
}

}  // namespace hp
