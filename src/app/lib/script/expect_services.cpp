#include "app/lib/script/expect_services.hpp"

namespace hp::script {

void add_service_expects(std::map<std::string, Command, std::less<>>&) {}

}  // namespace hp::script
