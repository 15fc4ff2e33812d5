// Build-time tool: prints the window's title and client size from the layout table as JSON, for
// the site, whose page takes the window's title and proportions (packaging/web/make_site.py), and
// for the site's tests.
#include "layout/window_layout.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

// A JSON string of UTF-8 text.
std::string json(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

}  // namespace

int main()
{
    std::printf("{\"title\": %s, \"width\": %d, \"height\": %d}\n", json(Layout::kTitle).c_str(),
                Layout::kClientWidth, Layout::kClientHeight);
    return 0;
}
