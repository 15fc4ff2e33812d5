#pragma once

#include <string>
#include <string_view>
#include <vector>

// Where a desktop's settings file lies, as the XDG base directories say and KDE and Qt read them:
// the user's file in XDG_CONFIG_HOME (~/.config where that is unset), then the system's in each
// folder of XDG_CONFIG_DIRS (/etc/xdg where that is unset), the first folder first. A setting in
// an earlier file holds over one in a later file. Folders given as relative paths are skipped.
std::vector<std::string> configFilePaths(std::string_view relativePath, const char* configHome,
                                         const char* configDirs, const char* home);

// The same for this process's environment.
std::vector<std::string> configFilePaths(std::string_view relativePath);
