#pragma once
// The folder in which the program keeps the files that are its own (the
// macro library, the simulated mouse's memory): the user's data folder for
// the application's organisation and name, "$XDG_DATA_HOME/orvandesk/orvandesk"
// for orvandesk. It may not exist yet.

#include <filesystem>

namespace shell {

std::filesystem::path UserDataFolder();

}  // namespace shell
