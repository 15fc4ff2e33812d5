/*
 * Looks up the window's controls once by object name and then answers questions about them: which
 * are absent, where they lie and which cell a control belongs to. The constructor accepts controls
 * it can't find, so missing() has to be checked before the other methods are used. The cells array
 * follows the order of CardSet::cells(), and cell() depends on that.
 */
#include "window_probe.h"

#include "card_lookup.h"
#include "layout/window_layout.h"

#include "controls/utf8.h"

namespace {

// Null when no descendant has both this name and the type W, so a control of the wrong type counts
// as missing too.
template <typename W>
W* named(MainWindow& window, std::string_view name)
{
    return window.findChild<W*>(fromUtf8(name));
}

}  // namespace

WindowProbe::WindowProbe(const Drill& d, MainWindow& w)
    : drill(&d),
      window(&w),
      donePanel(named<CounterPanel>(w, Layout::kDonePanel.name)),
      errorPanel(named<CounterPanel>(w, Layout::kErrorPanel.name)),
      helpPanel(named<HelpPanel>(w, Layout::kHelpPanel.name)),
      helpButton(named<QPushButton>(w, Layout::kHelpButton.name)),
      repeatButton(named<QPushButton>(w, Layout::kRepeatButton.name)),
      exitButton(named<QPushButton>(w, Layout::kExitButton.name)),
      closeButton(named<QPushButton>(w, Layout::kCloseButton.name))
{
    const auto all = CardSet::cells();
    for (std::size_t i = 0; i < all.size(); ++i)
        cells[i] = named<BoardCellWidget>(w, CardLookup::nameOf(all[i]));
}

std::string WindowProbe::missing() const
{
    std::string missing;
    // Appends a name when its part is absent, with a comma before all but the first.
    const auto note = [&](bool found, std::string_view name) {
        if (!found)
            missing += std::string(missing.empty() ? "" : ", ") + std::string(name);
    };
    note(!window.isNull(), Layout::kWindowName);
    const auto all = CardSet::cells();
    for (std::size_t i = 0; i < all.size(); ++i) {
        // The label is asked for only once the cell is known to exist, and blank cells need none.
        note(!cells[i].isNull(), CardLookup::nameOf(all[i]));
        if (!cells[i].isNull() && all[i].role != CellRole::Blank)
            note(cells[i]->label() != nullptr, CardLookup::labelNameOf(all[i]));
    }
    note(!donePanel.isNull(), Layout::kDonePanel.name);
    note(!errorPanel.isNull(), Layout::kErrorPanel.name);
    note(!helpPanel.isNull(), Layout::kHelpPanel.name);
    note(!helpButton.isNull(), Layout::kHelpButton.name);
    note(!repeatButton.isNull(), Layout::kRepeatButton.name);
    note(!exitButton.isNull(), Layout::kExitButton.name);
    note(!closeButton.isNull(), Layout::kCloseButton.name);
    return missing;
}

// The index is the argument's distance from the start of the card set, so it must refer to an
// element of that set: the element at index 5 gives cells[5], but a copy of it would give a
// meaningless index.
BoardCellWidget* WindowProbe::cell(const BoardCell& cell) const
{
    return cells[static_cast<std::size_t>(&cell - CardSet::cells().data())];
}

// childAt() finds the topmost visible child, so a panel lying over a cell hides it here. The
// result is the control itself, cell or text, not the cell it belongs to.
QWidget* WindowProbe::clickControlAt(QPoint windowPos) const
{
    QWidget* under = window->childAt(windowPos);
    return cellOfControl(under) != nullptr ? under : nullptr;
}

const BoardCell* WindowProbe::cellOfControl(const QWidget* control) const
{
    // Without this, null would match the first cell that has no label.
    if (control == nullptr)
        return nullptr;
    for (const auto& widget : cells) {
        if (widget.isNull() || widget->cell().role == CellRole::Blank)
            continue;
        if (control == widget.data() || control == widget->label())
            return &widget->cell();
    }
    return nullptr;
}

// The full size, even where the widget reaches beyond the window or is covered. The widget must be
// a descendant of the window for mapTo() to work.
QRect WindowProbe::inWindow(const QWidget* widget) const
{
    return {widget->mapTo(window.data(), QPoint(0, 0)), widget->size()};
}
