// Build-time tool: writes as JSON (page_layout OUT.json) what the site takes from the layout
// table: the window's title and client size, which the page takes for its own
// (packaging/web/make_site.py), and the places, in the client area, of what the site's tests and benchmark press and look at (tests/web,
// bench/web): each board cell by row and column, "?", "Повторить", "выход", and "закрыть" as the
// shown help panel holds it.
#include "exercise/card_set.h"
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

std::string json(const Layout::Rect& r)
{
    return "{\"left\": " + std::to_string(r.left) + ", \"top\": " + std::to_string(r.top) +
           ", \"width\": " + std::to_string(r.width) + ", \"height\": " + std::to_string(r.height) +
           "}";
}

// A control's place inside its parent's, in the parent's parent.
Layout::Rect within(const Layout::Rect& parent, const Layout::Rect& child)
{
    return {parent.left + child.left, parent.top + child.top, child.width, child.height};
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: page_layout OUT.json\n");
        return 2;
    }
    using namespace Layout;
    std::string cells = "[";
    for (int row = 0; row < CardSet::kRows; ++row) {
        cells += row == 0 ? "[" : ", [";
        for (int column = 0; column < CardSet::kColumns; ++column)
            cells += (column == 0 ? "" : ", ") +
                     json(within(kBoardFrame.rect, CellRect(row, column)));
        cells += "]";
    }
    cells += "]";
    const Rect shownPanel{kHelpPanel.rect.left, kHelpPanel.rect.top, kHelpPanelShownWidth,
                          kHelpPanel.rect.height};
    std::FILE* out = std::fopen(argv[1], "w");
    if (out == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    std::fprintf(out, "{\"title\": %s, \"width\": %d, \"height\": %d, \"cells\": %s, \"help\": %s, "
                "\"repeat\": %s, \"exit\": %s, \"close\": %s}\n",
                json(kTitle).c_str(), kClientWidth, kClientHeight, cells.c_str(),
                json(within(within(kScoreColumn.rect, kHelpBox.rect), kHelpButton.rect)).c_str(),
                json(within(kScoreColumn.rect, kRepeatButton.rect)).c_str(),
                json(within(kScoreColumn.rect, kExitButton.rect)).c_str(),
                json(within(shownPanel, kCloseButton.rect)).c_str());
    return std::fclose(out) == 0 ? 0 : 1;
}
