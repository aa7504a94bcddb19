/*
 * Runs one last save of the engine's store and turns the result into a bool, writing a line to
 * `err` only when it fails.
 */
#include "app/lib/cli/save_at_exit.hpp"

#include <ostream>

#include "platform/store/store_service.hpp"

namespace hp::cli {

bool saved_at_exit(Engine& engine, const std::filesystem::path& save, std::string_view command,
                   std::ostream& err) {
    const SaveResult r = save_store(engine).save();
    if (r.ok()) return true;
    err << command << ": " << r.changes << " change(s) could not be saved to " << save.string()
        << " before exit (" << r.reason << ")\n";
    return false;
}

}  // namespace hp::cli
