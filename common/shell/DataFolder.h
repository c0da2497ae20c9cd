#pragma once
// The folder in which the program keeps the files that are its own (the
// macro library, the simulated mouse's memory): "$XDG_DATA_HOME/<program>"
// ("~/.local/share/orvandesk" for orvandesk), named after the application
// only, so the organisation name does not add a second level. It may not
// exist yet.

#include <filesystem>

namespace shell {

std::filesystem::path UserDataFolder();

}  // namespace shell
