/*
 * Lists the paths where a settings file may lie, highest precedence first, without looking whether
 * the files exist. The overload with one argument feeds the environment to the other, which
 * depends on its arguments alone.
 */
#include "desktop/settings/config_files.h"

#include <cstdlib>

namespace {

bool isAbsolute(std::string_view folder) { return !folder.empty() && folder.front() == '/'; }

void addFile(std::vector<std::string>& files, std::string_view folder, std::string_view relativePath)
{
    if (isAbsolute(folder))
        files.push_back(std::string(folder) + "/" + std::string(relativePath));
}

}  // namespace

std::vector<std::string> configFilePaths(std::string_view relativePath, const char* configHome,
                                         const char* configDirs, const char* home)
{
    std::vector<std::string> files;
    // An empty or relative XDG_CONFIG_HOME counts as unset, so the home folder's .config takes its
    // place.
    if (configHome != nullptr && isAbsolute(configHome))
        addFile(files, configHome, relativePath);
    else if (home != nullptr)
        addFile(files, std::string(home) + "/.config", relativePath);
    std::string_view dirs = configDirs != nullptr && *configDirs != '\0' ? configDirs : "/etc/xdg";
    // Runs once more after the last colon, so the last folder is taken too: "/a::/b" gives the
    // files in /a and /b, the empty piece between them being dropped by addFile.
    while (true) {
        const auto colon = dirs.find(':');
        addFile(files, dirs.substr(0, colon), relativePath);
        if (colon == std::string_view::npos)
            break;
        dirs = dirs.substr(colon + 1);
    }
    return files;
}

std::vector<std::string> configFilePaths(std::string_view relativePath)
{
    return configFilePaths(relativePath, std::getenv("XDG_CONFIG_HOME"),  // NOLINT(concurrency-mt-unsafe)
                           std::getenv("XDG_CONFIG_DIRS"),                // NOLINT(concurrency-mt-unsafe)
                           std::getenv("HOME"));                          // NOLINT(concurrency-mt-unsafe)
}
