// Build-time tool: writes the window's layout and the card set as JSON into the build tree
// (KVADRELI_WINDOW_LAYOUT_FILE), for the tests that read the real window from outside
// (tests/lib/window_layout.py). Every place is in the client area, each control's own place added
// to its parents'.
#include "exercise/card_set.h"
#include "layout/window_layout.h"

#include <cstdio>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

namespace {

// The parent must already be in client coordinates, so a control nested two deep needs the inner
// call made first. Only the offset adds up, the size stays the child's: a child at 3, 4 in a
// parent at 10, 20 lands at 13, 24.
Layout::Rect within(const Layout::Rect& parent, const Layout::Rect& child)
{
    return {parent.left + child.left, parent.top + child.top, child.width, child.height};
}

std::string json(const Layout::Rect& r)
{
    return "[" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " +
           std::to_string(r.width) + ", " + std::to_string(r.height) + "]";
}

// A JSON string of UTF-8 text: the layout's and the card set's texts hold no control characters
// but the help text's line breaks.
std::string json(std::string_view text)
{
    std::string out = "\"";
    // Going byte by byte leaves Cyrillic text whole: every byte of a multi-byte UTF-8 character is
    // above 127, so none can match the ASCII characters escaped here.
    for (const char c : text) {
        // Left bare, a quote would end the string early and a backslash would start an escape; a"b
        // goes out as "a\"b".
        if (c == '"' || c == '\\')
            out += {'\\', c};
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out + "\"";
}

// A member's name and the colon after it.
std::string member(std::string_view name) { return json(name) + ": "; }

const char* roleName(CellRole role)
{
    switch (role) {
    case CellRole::Task:
        return "task";
    case CellRole::Answer:
        return "answer";
    // Leaves the switch for the return below it, which also gives a value outside the three roles
    // a name.
    case CellRole::Blank:
        break;
    }
    return "blank";
}

}  // namespace

int main()
{
    using namespace Layout;
    const Rect board = kBoardFrame.rect;
    const Rect score = kScoreColumn.rect;
    const Rect helpBox = within(score, kHelpBox.rect);
    // The width is that of the open panel, not the one in the panel's own rect. The controls
    // inside are unaffected, as their places use only its left and top.
    const Rect panel{kHelpPanel.rect.left, kHelpPanel.rect.top, kHelpPanelShownWidth,
                     kHelpPanel.rect.height};
    const std::pair<const char*, Rect> controls[] = {
        {"board", board},
        {"score_column", score},
        {"help_button", within(helpBox, kHelpButton.rect)},
        {"owl", within(helpBox, kOwl.rect)},
        {"done_panel", within(within(score, kDoneBox.rect), kDonePanel.rect)},
        {"error_panel", within(within(score, kErrorBox.rect), kErrorPanel.rect)},
        {"repeat_button", within(score, kRepeatButton.rect)},
        {"exit_button", within(score, kExitButton.rect)},
        {"help_panel", panel},
        {"help_heading", within(panel, kHelpHeading.rect)},
        {"help_text", within(panel, kHelpText.rect)},
        {"close_button", within(panel, kCloseButton.rect)},
    };

    std::string out = "{\n";
    out += "  " + member("title") + json(kTitle) + ",\n";
    out += "  " + member("client_size") + "[" + std::to_string(kClientWidth) + ", " +
           std::to_string(kClientHeight) + "],\n";
    out += "  " + member("opens_at") + "[" + std::to_string(kScreenLeft) + ", " +
           std::to_string(kScreenTop) + "],\n";
    out += "  " + member("help_text_line_pitch") + std::to_string(kHelpTextLinePitch) + ",\n";
    out += "  " + member("cell_text_band") + "[" + std::to_string(kCellLabelTop) + ", " +
           std::to_string(kCellLabelHeight) + "],\n";
    out += "  " + member("controls") + "{\n";
    for (std::size_t i = 0; i < std::size(controls); ++i) {
        // JSON allows no comma after the last member, so the final entry gets the line break
        // alone; the cells below do the same.
        out += "    " + member(controls[i].first) + json(controls[i].second) +
               (i + 1 < std::size(controls) ? ",\n" : "\n");
    }
    out += "  },\n";
    out += "  " + member("cells") + "[\n";
    const auto cells = CardSet::rowByRow();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const BoardCell& cell = *cells[i];
        // The cell's rect is relative to the board, hence the board's offset is added.
        out += "    {" + member("row") + std::to_string(cell.row) + ", " + member("column") +
               std::to_string(cell.column) + ", " + member("role") + json(roleName(cell.role)) +
               ", " + member("tag") + std::to_string(cell.tag) + ", " + member("caption") +
               json(cell.caption) + ", " + member("rect") +
               json(within(board, cellRect(cell.row, cell.column))) + "}" +
               (i + 1 < cells.size() ? ",\n" : "\n");
    }
    out += "  ]\n}\n";

    // Binary mode keeps Windows from turning each \n into \r\n.
    std::FILE* file = std::fopen(KVADRELI_WINDOW_LAYOUT_FILE, "wb");
    if (file == nullptr) {
        std::fprintf(stderr, "window_layout_json: cannot write %s\n",
                     KVADRELI_WINDOW_LAYOUT_FILE);
        return 1;
    }
    // With an item size of 1 the result counts bytes, so a partial write shows as a smaller
    // number.
    const bool written = std::fwrite(out.data(), 1, out.size(), file) == out.size();
    // fclose comes first in the condition so that the file is closed even after a short write. It
    // also flushes what is still buffered, so its failure gives status 1 too.
    return std::fclose(file) == 0 && written ? 0 : 1;
}
